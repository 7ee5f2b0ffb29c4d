/*
 * Answers yes-or-no questions about an object's state, without keeping any state. Each test
 * converts the object to the interface it needs and gives false if that yields null, so callers
 * may pass null or an unrelated object. The compound tests are built from the simpler ones.
 */
#include "Quillbook/document-integration/YORNodeStatus.h"

#include "Quillbook/host/features/Instance.h"
#include "Quillbook/host/knowledge/Relation.h"
#include "Quillbook/host/knowledge/Switches.h"

namespace YORNodeStatus {

bool IsBroken(const YORBaseUnknown_var& object) {
  const YORIInstance_var instance = object;
  return instance && YORVudServices::IsTemporarilyBroken(instance);
}

bool IsInactive(const YORBaseUnknown_var& object) {
  const YORIVudActivable_var activable = object;
  return activable && !activable->IsActive();
}

bool IsBrokenAndInactive(const YORBaseUnknown_var& object) { return IsBroken(object) && IsInactive(object); }

bool IsUnresolved(const YORBaseUnknown_var& object) {
  const YORIRymRelationExp_var relation = object;
  return relation && relation->IsUnresolved();
}

bool IsUnresolvedOrInvalid(const YORBaseUnknown_var& object) {
  const YORIRymRelationExp_var relation = object;
  return relation && (relation->IsUnresolved() || !relation->IsValid());
}

bool IsOutOfDate(const YORBaseUnknown_var& object) {
  const YORISpecObject_var feature = object;
  return feature && !feature->IsUpToDate();
}

bool AwaitsUpdate(const YORBaseUnknown_var& object) {
  const YORIRymRelation_var relation = object;
  if (!relation || !IsOutOfDate(object)) return false;
  // A relation with features inside always waits when out of date. One without them waits only if
  // it is asynchronous and the version 12 switch is on.
  return relation->HasFeaturesInside() || (!relation->IsSynchronous() && YORRymVersion12());
}

bool AwaitsUpdateOrPropagation(const YORBaseUnknown_var& object) {
  const YORIRymRelation_var relation = object;
  if (!relation || !IsOutOfDate(object)) return false;
  // An out-of-date synchronous user relation without features inside does not await an update, yet
  // it counts here while propagation is off, unless it is a "RelationSymetric".
  const bool isLeftBehind = YORRymNoPropag() && relation->GetState() == YORIRymNaming::State::User &&
                            !relation->IsAKindOf("RelationSymetric");
  return isLeftBehind || AwaitsUpdate(object);
}

}  // namespace YORNodeStatus
