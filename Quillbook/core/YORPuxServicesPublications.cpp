// Publications, and the instances through which they are reached.
#include <algorithm>
#include <ranges>

#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/host/documents/Part.h"
#include "Quillbook/host/frame/Editor.h"
#include "Quillbook/host/knowledge/Publications.h"
#include "Quillbook/host/knowledge/Relation.h"

namespace {

// Makes the technological parameters through which one object sees what is published below its root product.
class PublicationView {
 public:
  explicit PublicationView(const YORBaseUnknown_var& context)
      : root_(YORVudServices::GetLiteralsRootInUIContext(context)), context_(context) {}

  const OrvelProduct_var& Root() const { return root_; }

  std::optional<YORPickedPublication> PickedOn(const YORPathElement& path) const {
    return links_ ? links_->FindPublication(path) : std::nullopt;
  }

  // Null when no link leads there.
  YORIRymParm_var ParameterFor(const YORIRymParm_var& published, const YORIPrdPublication_var& publication,
                               const OrvelProduct_var& product) const {
    // Null here covers a context that cannot carry technological links and a publication that does
    // not publish a parameter.
    if (!links_ || !context_ || !published || !published->Type()) return nullptr;
    // The chain leads from the root to the product that publishes. It yields both the link text
    // and the displayed name, so without it no parameter can be made.
    const YORTechnoChain chain = links_->GetChain(root_, product, publication->GetPublicationName());
    const std::optional<YORUnicodeString> linkText = chain.IsEmpty() ? std::nullopt : context_->GetLinkText(chain);
    if (!linkText) return nullptr;

    const YORIRymTechnoFactory_var factory = YORParmDictionary::GetVolatileFactory();
    const YORIRymParm_var parameter = factory->CreateTechnoParameter(
        published->Type(), YORVudServices::ComputePublicationName(publication, chain), *linkText, published);
    // The new parameter receives the type at creation and its value only here; without this step
    // it would not show what is published.
    parameter->Valuate(published->Value());
    return parameter;
  }

  // Goes depth first: the publications of a product come before those of its children. The list is
  // added to, not replaced.
  void Collect(const OrvelProduct_var& product, YORListValYORBaseUnknown_var& list) const {
    YORListVal<YORIPrdPublication_var> publications = product->GetPublications();
    list.ReserveMore(publications.Size());
    // Taken by non-const reference because each entry is cleared inside the loop.
    for (YORIPrdPublication_var& publication : publications) {
      const YORIRymParm_var published = YORVudServices::GetParameterFromPublication(publication);
      if (const YORIRymParm_var parameter = ParameterFor(published, publication, product)) list.Append(parameter);
      // Let go while it is at hand: among thousands, letting them all go at the end reads each one afresh.
      publication = nullptr;
    }
    for (const OrvelProduct_var& child : product->GetProducts()) Collect(child, list);
  }

 private:
  const OrvelProduct_var root_;
  // Null when the context does not offer this interface, in which case ParameterFor makes nothing.
  const YORITechnoLinkableVudRelToProd_var context_;
  const YORIPrdTechnoLinksObject_var links_ = YORMake<YORPrdTLObject>();
};

// A publication may hold the object directly or through a connector that points to it; both count.
bool Publishes(const OrvelProduct_var& product, const YORBaseUnknown_var& object) {
  return std::ranges::any_of(product->GetPublications(), [&](const YORIPrdPublication_var& publication) {
    const YORBaseUnknown_var valuation = publication->GetValuation();
    const YORIConnector_var connector = valuation;
    return valuation == object || (connector && connector->GetTarget() == object);
  });
}

YORBaseUnknown_var ReferenceProductOf(const YORIPrtPart_var& part) {
  const OrvelProduct_var product = part ? part->GetProduct() : nullptr;
  return product ? product->GetReferenceProduct() : nullptr;
}

bool LiesBelow(const YORBaseUnknown_var& ancestor, const YORBaseUnknown_var& object) {
  // Starts from the father, so that an object does not count as lying below itself.
  return bool(YORRymParmServices::IsUnder(ancestor, YORRym_GetFather(object)));
}

// Of the product and what it is an instance of, the first that lies in the reference; otherwise the product.
OrvelProduct_var ModelWithin(const OrvelProduct_var& reference, const OrvelProduct_var& product) {
  // Climbs from an instance to what it instantiates until a model lies in the reference or the
  // chain ends.
  for (OrvelProduct_var model = product; model; model = model->GetInstantiatedProduct()) {
    if (LiesBelow(reference, model)) return model;
  }
  return product;
}

// Searches depth first, through instances of instances, and returns the first that lies below the
// root, or null.
OrvelProduct_var SelfOrInstanceBelow(const OrvelProduct_var& root, const OrvelProduct_var& product) {
  if (LiesBelow(root, product)) return product;
  for (const YORISpecObject_var& instance : YORSpecListInstances(product)) {
    if (const OrvelProduct_var found = SelfOrInstanceBelow(root, instance)) return found;
  }
  return nullptr;
}

}  // namespace

void YORPuxServices::AddPublications(const YORBaseUnknown_var& context, const YORIParmPublisher_var& publisher,
                                     YORListValYORBaseUnknown_var& list) {
  // A publisher that is not a product has nothing to add.
  if (const OrvelProduct_var product = publisher) PublicationView(context).Collect(product, list);
}

void YORPuxServices::AddRelationInOutParameters(const YORIParmPublisher_var& publisher,
                                                YORListValYORBaseUnknown_var& list, bool keepFeatures) {
  const YORIRymRelation_var relation = publisher;
  // Laws are left out although they are relations too.
  if (!relation || publisher.Answers<YORIRymLaw>()) return;

  YORListVal<YORIRymParm_var> parameters = relation->Inputs();
  parameters.AppendAll(relation->Outputs());
  parameters.RemoveIf([keepFeatures](const YORIRymParm_var& parameter) {
    return YORRym_IsVolatile(parameter) ||
           (!keepFeatures && parameter->Type()->IsKindOf(YORParmDictionary::FeatureType()));
  });
  list.AppendAll(parameters);
  // A parameter can be both input and output. The whole list is cleared of duplicates, including
  // what the caller had put in it before.
  list.RemoveDuplicates();
}

YORIRymParm_var YORPuxServices::GetPublication(const YORBaseUnknown_var& context, const YORPathElement& path) {
  const YORIRymParm_var parameter = path.Find<YORIRymParm>();
  // The path must hold both the parameter and a publication; one without the other is not a picked
  // publication.
  if (!context || !parameter || !path.Find<YORIPrdPublication>()) return nullptr;

  const PublicationView view(context);
  const std::optional<YORPickedPublication> picked = view.PickedOn(path);
  if (!picked) return nullptr;
  // The picked product may be a model or another instance, while the chain starts at the root of
  // the view. So it is first replaced by the instance that lies below that root.
  return view.ParameterFor(parameter, picked->publication, FindInstance(picked->product, view.Root()));
}

bool YORPuxServices::IsSelectionPublished(YORPathElement& path) {
  // Changes the caller's path. A path that starts at a part would otherwise contain no product
  // that could be asked about its publications, so the part's reference product is put above it.
  path.AddFatherElement(ReferenceProductOf(path.Top()));
  const YORBaseUnknown_var leaf = path.Leaf();
  // Goes from the leaf upwards. It is enough that one element is a publication, or is a product
  // that publishes the leaf.
  return std::ranges::any_of(path.Objects() | std::views::reverse, [&leaf](const YORBaseUnknown_var& element) {
    return element.Answers<YORIPrdPublication>() || (element.Answers<OrvelProduct>() && Publishes(element, leaf));
  });
}

// Finds the occurrence of a product below the root in two moves: first to the model that lies in
// the root's reference, then down to an instance of that model below the root itself.
OrvelProduct_var YORPuxServices::FindInstance(const OrvelProduct_var& product, const OrvelProduct_var& root) {
  if (!product || !root) return nullptr;
  const OrvelProduct_var reference = root->GetReferenceProduct();
  if (const OrvelProduct_var instance = SelfOrInstanceBelow(root, ModelWithin(reference, product))) return instance;
  // The reference does not lie below itself, so the search misses it and it is returned as it
  // stands. Any other product not found gives null.
  return product == reference ? product : nullptr;
}

YORContextualLinkVerdict YORPuxServices::CheckContextualLink(const YORBaseUnknown_var& picked,
                                                             const YORBaseUnknown_var& active) {
  const YORIPrdTechnoLinksObject_var links = YORMake<YORPrdTLObject>();
  // If the links object cannot be made, the verdict carries a failure code, so the caller has one
  // result to examine in either case.
  return links ? links->CheckContextualLink(picked, active) : YORContextualLinkVerdict{.code = E_FAIL};
}
