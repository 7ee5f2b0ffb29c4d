/*
 * Makes and follows link objects, features whose attribute holds the name of a target in another
 * document. The factory creates them for the host, preferring a publication of the target to the
 * target itself. Update stores how the source reads at that moment, and IsUpToDate compares this
 * with how it reads now. Neither changes the source.
 */
#include "standin/documents/DocumentLink.h"

#include "Quillbook/host/component/Dictionary.h"
#include "Quillbook/host/documents/LinkObjects.h"
#include "Quillbook/host/documents/ParameterImport.h"
#include "standin/component/Dictionary.h"
#include "standin/documents/Document.h"
#include "standin/documents/ExternalReference.h"
#include "standin/host/Answers.h"

namespace standin {
namespace {

// An attribute, so the last reading is saved and loaded together with the link.
constexpr const char* kLastReading = "LastReading";

const FeatureClass kLinks(DeclareLateType(DocumentLink::kLateType, Feature::kLateType).name,
                          FeatureClass::Blank<DocumentLink>);

// A simple value, or else the stamp of what has none.
YORUnicodeString ReadingOf(const Feature& source) {
  const YORIRymParm_var parameter = YORRymResolveLiteralReference(&source);
  const bool isSimple = parameter && parameter->Type()->IsKindOf(YORRymContext::AtomType());
  // For a source without a simple value, a stamp of 42 reads as #42, so any change of the stamp
  // makes the link out of date.
  return isSimple ? parameter->Value().AsLiteral(parameter->Type())
                  : "#" + YORUnicodeString::FromNumber(source.GetUpdateStamp());
}

class LinkFactory : public YORIXDLLinkFactory {
 public:
  YORISpecObject_var CreateLink(const YORIContainer_var& targetContainer, const YORISpecObject_var& target,
                                std::string_view kind, std::string_view category) override {
    const Feature* feature = Feature::Of(target);
    const bool canBeMade = TheAnswers().links.canBeCreated && kind == kRefRef && category == kParameters;
    // The caller must name the container that really holds the target, and the target must belong
    // to a document; otherwise no link is made.
    if (!canBeMade || !feature || !feature->GetDocument() || feature->GetFeatContainer() != targetContainer) {
      return nullptr;
    }
    const YORListVal<Feature_var> publications = PublicationsOf(*feature);
    // The link goes into the container that this factory extends, the pointing side, and not into
    // the target's container.
    return DocumentLink::Create(*Container::Of(this), publications.IsEmpty() ? *feature : *publications.First());
  }

  void RemoveLink(const YORIXDLInput_var& link) override { YORISpecObject_var(link)->Remove(); }
};

}  // namespace

YOR_REGISTER_CLASS(LinkFactory, CodeExtension, YORBaseUnknown, Container::kLateType);
YOR_REGISTER_TIE(LinkFactory, YORIXDLLinkFactory);

DocumentLink_var DocumentLink::Create(Container& container, const Feature& target) {
  const YORLinkName name = NameOf(target);
  const DocumentLink_var link = container.Create<DocumentLink>(kLateType, "Link");
  link->SetAttribute(YORRYM_SPECATTR_Context, name);
  // The path exists only for a published target; a link straight to a feature goes without this
  // attribute.
  if (!name.publication.IsEmpty())
    link->SetString(YORRYM_SPECATTR_TechnoLink, "(!Parameters:" + name.publication + ")");
  return link;
}

const bool kDeclines = YORBaseUnknown::MayDecline({&YORIXDLInput::Id()});

// Asked at each query, so the name is read in place.
bool DocumentLink::Declines(const IID& id) const {
  // A link without a publication does not answer as a YORIXDLInput. As the name can change, the
  // answer can change with it.
  return &id == &YORIXDLInput::Id() && Target().publication.IsEmpty();
}

HRESULT DocumentLink::GetLinkContext(YORBaseUnknown_var& context) const {
  context = GetSpecObject(YORRYM_SPECATTR_LinkContext);
  return context ? S_OK : E_FAIL;
}

HRESULT DocumentLink::GetPointedElement(YORBaseUnknown_var& element, bool load) {
  // The flag chooses between binding the name and merely looking for its object. A null element
  // gives E_FAIL in both cases.
  element = load ? YORBindInterface_B(Target()) : FindObject(Target());
  return element ? S_OK : E_FAIL;
}

std::optional<YORDocumentIdentifier> DocumentLink::GetPointedDocumentIdentifier() {
  return YORDocIdServices::GetIdentifier(Target().document);
}

YORDocument* DocumentLink::GetPointedDocument() const {
  return YORDocumentServices::GetDocumentInSession(Target().document);
}

std::optional<YORUnicodeString> DocumentLink::GetPublicationPath() const {
  return Target().publication.IsEmpty() ? std::nullopt : std::optional(Target().publication);
}

HRESULT DocumentLink::ChangeDocument(YORDocument& document) {
  // The name is tried in the new document before anything is changed, so a failure leaves the link
  // pointing where it did.
  const Feature* publication = FindPublication(YORReplaceDocInfo(Target(), YORDocumentServices::GetDocId(document)));
  if (!publication) return E_FAIL;
  // The last reading is left alone, so the link counts as up to date only if the new source reads
  // the same as the old one did.
  SetAttribute(YORRYM_SPECATTR_Context, NameOf(*publication));
  return S_OK;
}

bool DocumentLink::IsUpToDate() const {
  const Feature* source = FindObject(Target());
  // A link that was never updated, or whose source is not found, is out of date.
  return source && IsValuated(kLastReading) && GetString(kLastReading) == ReadingOf(*source);
}

bool DocumentLink::Update() {
  const Feature* source = FindObject(Target());
  // When the source is not found, the earlier reading is kept and the result is false.
  if (source) SetString(kLastReading, ReadingOf(*source));
  return source != nullptr;
}

}  // namespace standin

YORIContainer_var YORXDLLinkServices::GetLinkContainer(YORDocument* document) {
  return document ? &standin::Document::Of(*document).Content() : nullptr;
}
