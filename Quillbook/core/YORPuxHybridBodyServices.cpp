// Shape bodies and tools, and what an object may refer to from its place.
#include "Quillbook/core/YORPuxHybridBodyServices.h"

#include "Quillbook/host/features/Attributes.h"
#include "Quillbook/host/knowledge/Relation.h"
#include "Quillbook/host/knowledge/Sets.h"
#include "Quillbook/host/knowledge/Switches.h"
#include "Quillbook/host/knowledge/UnderlyingSpec.h"

using YORUILevelManager::RYM_HYBRIDBODY;

namespace {

using Services = YORPuxHybridBodyServices;

YORIPrtPart_var PartOf(const YORBaseUnknown_var& feature) {
  const YORIPrtContainer_var container = YORRym_GetFeatContainer(feature);
  return container ? container->GetPart() : nullptr;
}

bool IsInOrIsShapeBody(const YORISpecObject_var& feature) {
  return Services::IsAShapeBody(feature) || Services::IsUnderShapeBody(feature);
}

// The last child of a shape body that an object in it may refer to.
class Horizon {
 public:
  // None where nothing can be decided.
  static std::optional<Horizon> Of(const YORISpecObject_var& context, Services::UsableFeatures mode, int position) {
    using enum Services::UsableFeatures;
    // No body means no horizon, and so no restriction: IsSpecUsableInContext then answers true,
    // and FilterListOfAuthorizedFeatures returns E_FAIL.
    const YORIDescendants_var body = Services::GetCurrentShapeBody(context);
    if (!body || mode < UpToInWorkObject || mode > BeforeContext) return std::nullopt;

    if (position <= 0) {
      const bool followsInWork = mode == UpToInWorkObject || mode == BeforeInWorkObject;
      // The in-work object counts only where it is a shape body or lies in one; without this test
      // GetIWOFromSpecReference would give a null handle to look up.
      if (followsInWork && !Services::IsSpecInAShapeBodyContext(context)) return std::nullopt;
      position = body->GetPosition(followsInWork ? Services::GetIWOFromSpecReference(context) : context);
    }
    // With the reference at position 5, the two modes that include it leave 5 as the last usable
    // child, and the two Before modes leave 4.
    return Horizon(body, mode == UpToInWorkObject || mode == UpToContext ? position : position - 1);
  }

  bool Hides(const YORISpecObject_var& candidate) const {
    // Parameters of an atom or list type get position 0 and so are never hidden, and neither is a
    // candidate for which the body reports 0.
    const int position = IsPlainParameter(candidate) ? 0 : body_->GetPosition(candidate);
    return position > 0 && position > lastUsable_;
  }

 private:
  Horizon(YORIDescendants_var body, int lastUsable) : body_(std::move(body)), lastUsable_(lastUsable) {}

  static bool IsPlainParameter(const YORIRymParm_var& parameter) {
    return parameter && (parameter->Type()->IsKindOf(YORRymContext::AtomType()) ||
                         parameter->Type()->IsKindOf(YORParmDictionary::ListType()));
  }

  YORIDescendants_var body_;
  int lastUsable_;
};

YORISpecObject_var AsTool(const YORISpecObject_var& feature) {
  return feature.Answers<YORIBasicTool>() ? feature : nullptr;
}

YORISpecObject_var HolderOf(const YORIMechanicalTool_var& tool) { return tool ? tool->GetHolder() : nullptr; }

// The climb also ends at the stop tool, so the result can be the stop tool itself, which
// GetHighestPublicTool tests for.
YORISpecObject_var NearestToolAbove(const YORISpecObject_var& feature, const YORBaseUnknown_var& stopTool) {
  YORISpecObject_var father = feature->GetFather();
  while (father && father != stopTool && !AsTool(father)) father = father->GetFather();
  return AsTool(father);
}

// Climbs through fathers, and from a tool that is an operand to its holder.
YORISpecObject_var LastToolFrom(YORISpecObject_var current, const YORIPrtPart_var& part,
                                const YORBaseUnknown_var& stopTool) {
  YORISpecObject_var candidate = AsTool(current);
  while (current) {
    const YORISpecObject_var father = current->GetFather();
    if (father && father == stopTool) return AsTool(father);
    // The candidate changes before its holder is looked up, so the climb leaves a held father at
    // once for the holder and skips the fathers in between.
    if (AsTool(father)) candidate = father;

    // A holder that lies directly in no tool leaves its operand the candidate, and must not be gone to again.
    if (const YORISpecObject_var holder = HolderOf(candidate); holder && holder != current) {
      current = holder;
    } else if (father == part) {
      break;
    } else {
      candidate = AsTool(father);
      current = father;
    }
  }
  return candidate;
}

}  // namespace

int YORPuxHybridBodyServices::IsAShapeBody(const YORISpecObject_var& feature) {
  if (!feature || !RYM_HYBRIDBODY()) return 0;
  if (feature->IsAKindOf(YORBodyLateType) && YORVudEnvVarServices::PART_BODIES_HYBRID_FOR_KNOWLEDGE()) return 1;

  const YORISpecAttrAccess_var set = feature->IsAKindOf(YORGeometricSetLateType) ? feature : nullptr;
  if (!set) return 0;
  // A set marked private gives -1 whatever its tool type is, and a set whose tool type is 0 is no
  // shape body. Callers that test for nonzero thus accept private sets, and those that test for
  // more than 0 do not.
  return set->GetInteger(YORPrivateToolAttribute) > 0 ? kPrivateShapeBody : set->GetInteger(YORToolTypeAttribute);
}

int YORPuxHybridBodyServices::IsUnderShapeBody(const YORISpecObject_var& feature) {
  for (YORISpecObject_var father = YORRym_GetFather(feature); father; father = father->GetFather()) {
    if (const int value = IsAShapeBody(father)) return value;
    if (father.Answers<YORIRymRelationSet>()) break;
  }
  return 0;
}

std::optional<bool> YORPuxHybridBodyServices::IsUnderASpecificShapeBody(const YORISpecObject_var& feature,
                                                                        const YORISpecObject_var& body) {
  if (!feature || !IsAShapeBody(body)) return std::nullopt;
  return bool(YORRymParmServices::IsUnder(body, feature->GetFather()));
}

YORISpecObject_var YORPuxHybridBodyServices::GetCurrentShapeBody(const YORISpecObject_var& feature) {
  // Unlike IsUnderShapeBody, this climb does not stop at a relation set, so a feature in such a
  // set below a body still gets that body here.
  return YORRym_GetFather(GetParentFeatureUnderCurrentShapeBody(feature).feature);
}

Services::Ancestor YORPuxHybridBodyServices::GetParentFeatureUnderGivenShapeBody(const YORISpecObject_var& feature,
                                                                                 const YORISpecObject_var& body) {
  Ancestor ancestor{feature, 1};
  // For a feature in a group G, with G in body B and B in body C, a search for C goes from depth 1
  // to G at 2 and to B at 4, since B is itself a shape body, and returns B with 4. With a null
  // body the first shape body met ends the climb, here B, and the result is G with 2. A climb that
  // never meets the body gives an empty Ancestor.
  while (const YORISpecObject_var father = YORRym_GetFather(ancestor.feature)) {
    const bool isShapeBody = IsAShapeBody(father) != 0;
    if (isShapeBody && (!body || father == body)) return ancestor;
    ancestor = {father, ancestor.depth + (isShapeBody ? 2 : 1)};
  }
  return {};
}

Services::Ancestor YORPuxHybridBodyServices::GetParentFeatureUnderCurrentShapeBody(const YORISpecObject_var& feature) {
  return GetParentFeatureUnderGivenShapeBody(feature, nullptr);
}

YORIPrtPart_var YORPuxHybridBodyServices::GetPartInAShapeBodyContext(const YORISpecObject_var& feature) {
  return RYM_HYBRIDBODY() ? PartOf(feature) : nullptr;
}

bool YORPuxHybridBodyServices::IsSpecInAShapeBodyContext(const YORISpecObject_var& feature,
                                                         const YORISpecObject_var& other) {
  const YORIPrtPart_var part = GetPartInAShapeBodyContext(feature);
  // The feature only leads to the part and is not tested itself: one that lies in a shape body
  // still gets false unless the in-work object or the other one is a shape body or lies in one.
  return part && (IsInOrIsShapeBody(part->GetCurrentFeature()) || IsInOrIsShapeBody(other));
}

YORISpecObject_var YORPuxHybridBodyServices::GetIWOFromSpecReference(const YORISpecObject_var& feature) {
  // The context test has already found a part, so PartOf is not null here.
  return IsSpecInAShapeBodyContext(feature) ? PartOf(feature)->GetCurrentFeature() : nullptr;
}

bool YORPuxHybridBodyServices::IsObjectConcernedByHybridBodyBehavior(const YORISpecObject_var& object) {
  using namespace YORRymContext;
  const YORIRymRelation_var relation = object;
  if (!RYM_HYBRIDBODY() || !relation || relation->GetState() != YORIRymNaming::State::User) return false;

  const YORIRymType_var& type = relation->Type();
  return type->IsKindOf(RelationExpFctType()) || (type->IsKindOf(RelationExpPgType()) && !type->IsKindOf(LawType())) ||
         type->IsKindOf(RelationExpCtrType()) || type->IsKindOf(EquivalentDimensionsType());
}

YORISpecObject_var YORPuxHybridBodyServices::GetHighestPublicTool(const YORBaseUnknown_var& object,
                                                                  const YORBaseUnknown_var& stopTool) {
  const YORIPrtPart_var part = YORVudEnvVarServices::RYM_HYBRIDBODY_PHASE2() ? PartOf(object) : nullptr;
  if (!part) return nullptr;

  // A tool that lies directly in the part is left only through its holder, from which the search
  // starts over with the same stop tool; a chain of holders must therefore not form a ring.
  if (YORRym_GetFather(object) == part && AsTool(object)) {
    const YORISpecObject_var holder = HolderOf(object);
    return holder && holder != stopTool ? GetHighestPublicTool(holder, stopTool) : AsTool(object);
  }

  const YORISpecObject_var tool = NearestToolAbove(object, stopTool);
  const YORISpecObject_var holder = HolderOf(tool);
  // Where the stop tool is the one found, it is returned itself; where it is the holder, its
  // operand is returned, so the climb does not pass it.
  if (!tool || tool == stopTool || (holder && holder == stopTool)) return tool;

  const YORISpecObject_var start = holder ? holder : tool;
  // A start that lies directly in the part is the answer. From a deeper one the climb begins at
  // its father.
  return start->GetFather() == part ? start : LastToolFrom(start->GetFather(), part, stopTool);
}

bool YORPuxHybridBodyServices::FilterShouldBeApplied(const YORISpecObject_var& object) {
  const YORIRymRelationExp_var relation = object;
  return relation &&
         (object.Answers<YORIRymCheck>() || relation->Type()->IsKindOf(YORRymContext::RelationExpFctType()));
}

bool YORPuxHybridBodyServices::IsSpecUsableInContext(const YORISpecObject_var& context,
                                                     const YORISpecObject_var& candidate, UsableFeatures mode,
                                                     int referencePosition) {
  const std::optional<Horizon> horizon = Horizon::Of(context, mode, referencePosition);
  return !horizon || !horizon->Hides(candidate);
}

HRESULT YORPuxHybridBodyServices::FilterListOfAuthorizedFeatures(const YORISpecObject_var& context,
                                                                 YORListValYORBaseUnknown_var& list,
                                                                 UsableFeatures mode) {
  if (!RYM_HYBRIDBODY()) return E_FAIL;
  // Duplicates go first, so the list may have changed even where E_FAIL is returned below.
  list.RemoveDuplicates();
  const std::optional<Horizon> horizon = Horizon::Of(context, mode, kNoIndex);
  if (!horizon || list.IsEmpty()) return E_FAIL;

  list.RemoveIf(
      [&](const YORIRymParm_var& element) { return horizon->Hides(YORVudServices::UnderlyingSpec(element)); });
  return S_OK;
}

YORIParmPublisher_var YORPuxHybridBodyServices::DestinationAt(const YORISpecObject_var& inWork) {
  // A private set gives -1 here and is passed over, so the object goes to the nearest publisher
  // above it.
  if (IsAShapeBody(inWork) > 0) return inWork;
  YORISpecObject_var father = YORRym_GetFather(inWork);
  while (father && !father.Answers<YORIParmPublisher>()) father = father->GetFather();
  return father;
}
