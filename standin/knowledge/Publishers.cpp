/*
 * Finds the root under which the parameters and relations of an object are published, and lists
 * those that are visible below a publisher. Both lists come from one template, which is given a
 * test for what is wanted and a test for the sets whose members count as direct children. The late
 * types of parts, products and their containers are extended so that each can be asked for its
 * root.
 */
#include "standin/knowledge/Publishers.h"
#include "Quillbook/host/component/Dictionary.h"
#include "Quillbook/host/documents/Part.h"
#include "standin/documents/Part.h"
#include "standin/documents/Product.h"
#include "standin/knowledge/Parameter.h"
#include "standin/knowledge/Sets.h"

using standin::Container;
using standin::Feature;

namespace {

// Extends the containers of documents, and parts and products.
class LiteralsRoot : public YORILiteralsRoot {
 public:
  // Passes itself in both roles, as it extends features as well as containers: a feature leads to
  // its container, and a container is found through the second argument.
  YORIParmPublisher_var GetRoot() const override { return YORRymParmServices::GetLocalLiteralsRoot(this, this); }

  std::string_view GetContextName() const override {
    // Whatever root does not answer as a part counts as a product.
    return GetRoot().Answers<YORIPrtPart>() ? kPartContext : kProductContext;
  }
};

// Those of a kind that are not removed: below the publisher, or among its children and the members of its own sets.
template <Feature::KindTest isWanted>
YORListValYORBaseUnknown_var Collect(const YORIParmPublisher_var& publisher, bool recursively,
                                     bool (*isOwnSet)(const Feature&)) {
  YORListValYORBaseUnknown_var found;
  const Feature* holder = Feature::Of(publisher);
  // A publisher that is no feature gives an empty list.
  if (!holder) return found;

  if (recursively) {
    // The feature keeps this list itself, so it is copied for the caller.
    const std::vector<Feature*>& descendants = holder->DescendantsOfKind(isWanted);
    found.Reserve(static_cast<int>(descendants.size()));
    for (Feature* descendant : descendants) found.Append(descendant);
    return found;
  }
  const auto consider = [&](Feature& feature) {
    if (isWanted(feature)) found.Append(&feature);
  };
  for (Feature* child : holder->Children()) {
    consider(*child);
    // Goes one level down only: the members of a set are listed, but not those of a set within
    // that set. The set itself has been considered like any other child.
    if (!isOwnSet(*child)) continue;
    for (Feature* member : child->Children()) consider(*member);
  }
  return found;
}

// A parameter tells its fathers when its access mode changes.
bool IsVisibleParameter(const Feature& feature) {
  // Null for a feature that is not a parameter.
  const YORIRymParm* parameter = YORQuery<standin::Parameter>(&feature);
  return parameter && parameter->GetUserAccessMode() != YORIRymParm::UserAccessMode::NotSeen && !feature.IsRemoved();
}

bool IsRelation(const Feature& feature) { return feature.IsAKindOf("Relation") && !feature.IsRemoved(); }

bool IsRelationSet(const Feature& feature) { return feature.IsAKindOf("RelationSet"); }

}  // namespace

YOR_REGISTER_CLASS(LiteralsRoot, CodeExtension, YORBaseUnknown, Container::kPartLateType, Container::kProductLateType,
                   standin::Part::kLateType, standin::Product::kLateType);
YOR_REGISTER_TIE(LiteralsRoot, YORILiteralsRoot);

YORIParmPublisher_var YORRymParmServices::GetLocalLiteralsRoot(const YORBaseUnknown_var& object,
                                                               const YORIContainer_var& container) {
  const Feature* feature = Feature::Of(object);
  const Container* own = feature ? feature->GetContainer() : nullptr;
  // The container of the object goes first; the one passed in serves only when the object is no
  // feature or has no container.
  const Container* searched = own ? own : Container::Of(container.Object());
  return searched ? searched->Root() : nullptr;
}

YORIContainer_var YORRymParmServices::GetFactory(const YORBaseUnknown_var& publisher) {
  const OrvelProduct_var product = publisher;
  // A product does not hold its parameters itself, so its parameter publisher is asked for the
  // container.
  return YORRym_GetFeatContainer(product ? YORBaseUnknown_var(product->GetParameterPublisher()) : publisher);
}

// The reference goes to the list that the feature keeps, not to a copy.
const std::vector<Feature*>& standin::VisibleParametersBelow(const Feature& publisher) {
  return publisher.DescendantsOfKind(IsVisibleParameter);
}

YORListValYORBaseUnknown_var YORParmDictionary::VisibleParms(const YORIParmPublisher_var& publisher, bool recursively) {
  return Collect<IsVisibleParameter>(publisher, recursively, standin::IsOwnParameterSet);
}

YORListValYORBaseUnknown_var YORParmDictionary::VisibleRelations(const YORIParmPublisher_var& publisher,
                                                                 bool recursively) {
  return Collect<IsRelation>(publisher, recursively, IsRelationSet);
}
