/*
 * Turns features into link names, made of a document, an object identifier and a publication name,
 * and turns such names back into features. Names are made from live features and stored as
 * attribute values; following one looks only in documents already loaded, except through the
 * binding function at the end, which loads first. The attribute extension builds on both
 * directions, and the walk over publications runs the other way, from a feature to what publishes
 * it.
 */
#include "standin/documents/ExternalReference.h"

#include <algorithm>

#include "Quillbook/host/component/Dictionary.h"
#include "Quillbook/host/documents/Part.h"
#include "Quillbook/host/documents/TechnoLinks.h"
#include "standin/documents/Container.h"
#include "standin/documents/FileId.h"

namespace standin {
namespace {

// For a root that is no part, the root itself is taken as the product; the result may be null,
// which FindPublication checks.
OrvelProduct_var ReferenceProductOf(const Document& document) {
  const YORIPrtPart_var part = document.Root();
  return part ? part->GetProduct() : document.Root();
}

// As the users that a feature lists leave out.
bool IsOnClipboard(const Feature& feature) {
  const Container* container = feature.GetContainer();
  return container && container->IsClipboard();
}

class ExternalAttributes : public YORIExternalAttrAccess {
 public:
  std::optional<YORLinkName> GetExternalIdentifier(std::string_view name) const override {
    const Property* value = Self().Attributes().Find(name);
    // get_if accepts a null pointer, so a missing attribute ends as nullopt without a test of its
    // own.
    const auto* held = std::get_if<YORLinkName>(value);
    if (const auto* link = std::get_if<YORISpecObject_var>(value)) {
      // The attribute holds a link object here, so the name is read from that object's own context
      // attribute.
      held = Feature::Of(*link)->Attributes().FindAs<YORLinkName>(YORRYM_SPECATTR_Context);
    }
    return held ? std::optional(*held) : std::nullopt;
  }

  YORISpecObject_var GetExternalObject(std::string_view name, bool load) const override {
    const std::optional<YORLinkName> held = GetExternalIdentifier(name);
    if (!held) return nullptr;
    // Without `load`, a link into a document that is not loaded gives null.
    return load ? YORBindInterface_B(*held) : FindObject(*held);
  }

  void SetExternalObject(std::string_view name, const YORISpecObject_var& object) override {
    Self().SetAttribute(name, NameOf(*Feature_var(object)));
  }

 private:
  Feature& Self() const { return *YORQuery<Feature>(this); }
};

}  // namespace

YOR_REGISTER_CLASS(ExternalAttributes, CodeExtension, YORBaseUnknown, Feature::kLateType);
YOR_REGISTER_TIE(ExternalAttributes, YORIExternalAttrAccess);

YORLinkName NameOf(const Feature& feature) {
  YOR_ASSERT(feature.GetDocument());
  // The document field comes back null and is filled in on the next line.
  YORLinkName name = NameInItsDocument(feature);
  name.document = YORDocumentServices::GetDocId(*feature.GetDocument());
  return name;
}

YORLinkName NameInItsDocument(const Feature& feature) {
  const YORIPrdPublication_var publication = &feature;
  return {nullptr, feature.Identifier(), publication ? publication->GetPublicationName() : YORUnicodeString()};
}

// The identifier spares the search, as long as it is still that of the publication.
Feature* FindPublication(const YORLinkName& name) {
  const Document* document = FileId::Of(name.document).Loaded();
  if (!document) return nullptr;
  const auto isNamed = [&](const YORIPrdPublication_var& publication) {
    return publication && publication->GetPublicationName() == name.publication;
  };
  // With object 12 and publication "Axis", feature 12 is returned at once if it is still a
  // publication called "Axis". If it was renamed and feature 40 now bears that name, the search
  // below returns 40.
  if (Feature* likely = document->Content().Find(name.object); isNamed(likely)) return likely;

  const OrvelProduct_var product = ReferenceProductOf(*document);
  const auto publications = product ? product->GetPublications() : YORListVal<YORIPrdPublication_var>();
  const auto found = std::ranges::find_if(publications, isNamed);
  return found == publications.end() ? nullptr : Feature::Of(*found);
}

Feature* FindObject(const YORLinkName& name) {
  // Without a publication name the identifier alone decides; with one, it is merely
  // FindPublication's shortcut.
  if (name.publication.IsEmpty()) {
    const Document* document = FileId::Of(name.document).Loaded();
    return document ? document->Content().Find(name.object) : nullptr;
  }
  const YORIPrdPublication_var publication = FindPublication(name);
  const YORBaseUnknown_var published = publication ? publication->GetValuation() : nullptr;
  const YORIConnector_var connector = published;
  return Feature::Of(connector ? connector->GetTarget() : published);
}

YORListVal<Feature_var> PublicationsOf(const Feature& feature) {
  YORListVal<Feature_var> publications;
  ForEachPublicationOf(feature, [&](Feature& publication) { publications.Append(&publication); });
  return publications;
}

void ForEachPublicationOf(const Feature& feature, const std::function<void(Feature&)>& visit) {
  feature.ForEachUser([&](Feature& user) {
    // Skipping a connector here also skips the publications behind it.
    if (IsOnClipboard(user)) return;
    if (YORQuery<YORIPrdPublication>(&user)) visit(user);
    // A publication that uses both the feature and a connector on it is visited twice.
    if (YORQuery<YORIConnector>(&user)) ForEachPublicationOf(user, visit);
  });
  // The constraint's publications come last, after those of the feature's own users.
  if (feature.GetFather().Answers<YORIDimCst>()) ForEachPublicationOf(*feature.Father(), visit);
}

}  // namespace standin

YORISpecObject_var YORBindInterface_B(const YORLinkName& name) {
  // Loading must come first, since FindObject gives null for a document that is not loaded.
  standin::FileId::Of(name.document).Load();
  return standin::FindObject(name);
}
