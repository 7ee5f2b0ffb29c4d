// Where an object may stand, and moving it there.
#include <algorithm>

#include "Quillbook/core/YORPuxHybridBodyServices.h"
#include "Quillbook/host/knowledge/Sets.h"
#include "Quillbook/host/knowledge/Switches.h"

using YORUILevelManager::RYM_HYBRIDBODY;

namespace {

using Services = YORPuxHybridBodyServices;
using Features = YORListValYORISpecObject_var;
using Absorption = Services::Absorption;
using AuthorizedRange = Services::AuthorizedRange;
using ImpactedFeatures = Services::ImpactedFeatures;
using Position = Services::ReorderPosition;

// That of the body's child that is the feature or holds it; 0 when there is none.
int PositionIn(const YORIDescendants_var& body, const YORISpecObject_var& feature) {
  // A feature deep in the third child gives 3. Callers rely on 0 for a feature outside the body,
  // since children count from 1.
  return body->GetPosition(Services::GetParentFeatureUnderGivenShapeBody(feature, body).feature);
}

void AddAbsorptionLinks(const YORIMmiAbsorptionServices& links, ImpactedFeatures& impacted) {
  // The absorbing features are collected apart and join the users last. Added before the second
  // loop, they would be searched for absorbed features too, and these would join the used ones.
  Features absorbing;
  for (const YORISpecObject_var& used : impacted.used) absorbing.AppendAll(links.GetAbsorbingFeatures(used));
  for (const YORISpecObject_var& user : impacted.users) impacted.used.AppendAll(links.GetAbsorbedFeatures(user));
  impacted.users.AppendAll(absorbing);
}

void FollowAbsorptionLinks(const YORIMmiAbsorptionServices& links, ImpactedFeatures& impacted) {
  // Let the object use child 2, which child 6 absorbs. AddAbsorptionLinks keeps 2 as used and
  // makes 6 a user, for a range of 2 to 6; here 6 takes the place of 2, and the lower bound
  // becomes 6.
  for (YORISpecObject_var& used : impacted.used) {
    if (const Features absorbing = links.GetAbsorbingFeatures(used); !absorbing.IsEmpty()) used = absorbing.Last();
  }
  for (YORISpecObject_var& user : impacted.users) {
    if (const Features absorbed = links.GetAbsorbedFeatures(user); !absorbed.IsEmpty()) user = absorbed.First();
  }
}

void ApplyAbsorption(Absorption absorption, ImpactedFeatures& impacted) {
  const YORIMmiAbsorptionServices_var links = YORMmiImplementServicesAccess::CreateMmiAbsorptionServices();
  if (!links) return;
  absorption == Absorption::Narrows ? AddAbsorptionLinks(*links, impacted) : FollowAbsorptionLinks(*links, impacted);
}

void KeepThoseInTheSetOf(const YORISpecObject_var& object, ImpactedFeatures& impacted) {
  const YORIMmiSetServices_var sets = YORMmiImplementServicesAccess::CreateMmiSetServices();
  if (!sets) return;
  const YORISpecObject_var own = sets->GetOrderedSet(object);
  const auto isElsewhere = [&](const YORISpecObject_var& feature) {
    // An object in no ordered set loses all its links here, so that RangeOf then gives it the
    // whole body.
    return !own || sets->GetOrderedSet(feature) != own;
  };
  impacted.used.RemoveIf(isElsewhere);
  impacted.users.RemoveIf(isElsewhere);
}

// Without its features, which few callers need.
AuthorizedRange RangeOf(const YORISpecObject_var& object, const YORISpecObject_var& body, Absorption absorption) {
  ImpactedFeatures impacted = Services::ComputeListOfImpactedFeatures(object, body);
  AuthorizedRange range{.code = impacted.code, .body = impacted.body};
  const YORIDescendants_var children = impacted.body;
  // The bounds stay at -1 on failure, which leaves no room and no features to list. S_FALSE is no
  // failure: an object without links goes on, if it has a body, and gets the whole of it.
  if (FAILED(range.code) || !children) return range;

  ApplyAbsorption(absorption, impacted);
  // The set filter comes after the absorption links, so linked features from another set are
  // dropped as well.
  KeepThoseInTheSetOf(object, impacted);
  range.lower = 0;
  range.upper = children->GetNumberOfChildren();
  for (const YORISpecObject_var& used : impacted.used) range.lower = std::max(range.lower, PositionIn(children, used));
  for (const YORISpecObject_var& user : impacted.users) {
    // Position 0 must be skipped here, as the minimum would pull the upper bound down to it, while
    // the maximum above ignores it by itself. Used features at 2 and 4 and users at 7 and 9 give
    // the range 4 to 7.
    if (const int position = PositionIn(children, user)) range.upper = std::min(range.upper, position);
  }
  return range;
}

// The comparison is strict: equal bounds leave no room, and neither do the -1 and -1 of a failed
// range.
bool HasRoom(const AuthorizedRange& range) { return range.lower < range.upper; }

bool Covers(const AuthorizedRange& range, int position) { return range.lower <= position && position <= range.upper; }

Features FeaturesCoveredBy(const AuthorizedRange& range) {
  Features features;
  const YORIDescendants_var body = range.body;
  // Position 0 is no child, so the loop begins at 1 at the earliest; for a failed range it does
  // not run, and a null body is not touched.
  for (int position = std::max(range.lower, 1); position <= range.upper; ++position) {
    const YORIDescendants_var child = body->GetChildAtPosition(position);
    if (!child) continue;
    features.AppendAll(child->AllChildren<YORISpecObject>());
    // The child at the upper bound adds only what it holds: a range of 2 to 4 lists children 2 and
    // 3 and the contents of 2, 3 and 4.
    if (position != range.upper) features.Append(child);
  }
  return features;
}

YORIOrderedOperation_var OrderedToolFor(const Features& objects, const YORISpecObject_var& tool) {
  if (!RYM_HYBRIDBODY() || objects.IsEmpty()) return nullptr;
  return tool.Answers<YORIOrderedOperation>() ? tool : Services::GetHighestPublicTool(objects.First());
}

YORISpecObject_var ChildBefore(const YORIDescendants_var& body, const YORISpecObject_var& target) {
  const int position = body->GetPosition(target);
  return position == 1 ? target : body->GetChildAtPosition(position - 1);
}

// The feature that the ordered tool must list for the position to be authorized, or null.
YORISpecObject_var AnchorOf(Position position, const YORISpecObject_var& target, const YORIDescendants_var& body) {
  if (position == Position::After) return target;
  if (!body) return nullptr;
  if (position == Position::Start) return body;
  if (position == Position::End) return body->GetChildAtPosition(body->GetNumberOfChildren());
  return position == Position::BeforeReference ? ChildBefore(body, target) : nullptr;
}

std::optional<YORIOrderedOperation::MoveMode> MoveModeOf(Position position) {
  using enum YORIOrderedOperation::MoveMode;
  if (position == Position::After) return After;
  if (position == Position::Start) return ToStart;
  if (position == Position::End) return ToEnd;
  // Before and BeforeReference have no move mode, so MoveObject refuses them, even where
  // CheckIfPositionIsAuthorized would accept the second.
  return std::nullopt;
}

bool AppendAtCurrentFeature(const YORISpecObject_var& object, const YORISpecObject_var& current) {
  const YORIParmPublisher_var publisher = current;
  if (!publisher || !Services::IsUnderShapeBody(current)) return false;
  const YORIParmPublisher_var father = current->GetFather();
  // Behind a current feature at position 3 the object goes to position 4. Where the father is no
  // public shape body, the object goes into the current feature instead.
  if (Services::IsAShapeBody(father) > 0) return father->InsertAt(father->GetPosition(current) + 1, object);
  return publisher->Append(object);
}

bool AppendToTool(const YORISpecObject_var& object, const YORIParmPublisher_var& tool) {
  return tool && tool->Append(object);
}

}  // namespace

ImpactedFeatures YORPuxHybridBodyServices::ComputeListOfImpactedFeatures(const YORISpecObject_var& object,
                                                                         const YORISpecObject_var& body) {
  const YORIStructureAnalyse_var structure = object;
  if (!RYM_HYBRIDBODY() || !structure) return {};

  ImpactedFeatures impacted{.used = structure->GetUsedFeatures(),
                            .users = structure->GetUsingFeatures(),
                            .body = IsAShapeBody(body) ? body : GetCurrentShapeBody(object)};
  const auto isOutside = [&impacted](const YORISpecObject_var& feature) {
    // Without a body the test gives no answer and value_or takes that as outside, so both lists
    // come out empty and the code is S_FALSE.
    return !IsUnderASpecificShapeBody(feature, impacted.body).value_or(true);
  };
  impacted.used.RemoveIf(isOutside);
  impacted.users.RemoveIf(isOutside);
  impacted.code = impacted.used.IsEmpty() && impacted.users.IsEmpty() ? S_FALSE : S_OK;
  return impacted;
}

AuthorizedRange YORPuxHybridBodyServices::ComputeListOfAuthorizedFeatures(const YORISpecObject_var& object,
                                                                          const YORISpecObject_var& body,
                                                                          Absorption absorption) {
  AuthorizedRange range = RangeOf(object, body, absorption);
  range.features = FeaturesCoveredBy(range);
  return range;
}

// In a body of 10 children, bounds written as lower to upper: 0 to 10 gives End, 0 to 7 Start, 4
// to 7 AfterLowerIndex, 0 to 0 Start, 10 to 10 End, and 4 to 4 None. The upper bound comes first
// among the parameters, and as both are int, a call with the two swapped would still compile.
Position YORPuxHybridBodyServices::DeducePositionFromIndexes(int upper, int lower, const YORISpecObject_var& body) {
  const YORIDescendants_var children = body;
  if (!children || lower < 0 || upper < lower) return Position::None;

  const int count = children->GetNumberOfChildren();
  if (upper == lower) return upper == 0 ? Position::Start : upper == count ? Position::End : Position::None;
  if (lower == 0) return upper == count ? Position::End : Position::Start;
  return lower <= count ? Position::AfterLowerIndex : Position::None;
}

bool YORPuxHybridBodyServices::CheckCurrentPosition(const YORISpecObject_var& object) {
  const AuthorizedRange range = RangeOf(object, nullptr, Absorption::Narrows);
  return HasRoom(range) && Covers(range, PositionIn(range.body, object));
}

bool YORPuxHybridBodyServices::CheckIfFeatureIsAuthorized(const YORISpecObject_var& object,
                                                          const YORISpecObject_var& feature, ReorderPosition position,
                                                          Absorption absorption) {
  const bool goesInto = position == Position::Into || position == Position::Under;
  const YORIDescendants_var body = goesInto && IsAShapeBody(feature) ? feature : GetCurrentShapeBody(feature);
  // With the switch off no body is found, so everything is authorized here, while
  // CheckCurrentPosition answers false.
  if (!object || !body) return true;

  const AuthorizedRange range = RangeOf(object, body, absorption);
  if (!HasRoom(range)) return false;
  // Only Into and Under reach this with a shape body as the feature. The upper bound must then be
  // the last child: a user in child 7 of 10 makes it 7 and refuses the move.
  if (feature == body) return range.upper == body->GetNumberOfChildren();

  const int place = PositionIn(body, feature);
  // For a range of 4 to 7, After child 6 asks about 7 and is allowed, After child 7 asks about 8
  // and is not, and Before child 4 asks about 3 and is not.
  if (position == Position::After) return Covers(range, place + 1);
  if (position == Position::Before) return Covers(range, place - 1);
  return goesInto && Covers(range, place);
}

Features YORPuxHybridBodyServices::ComputeListOfAuthorizedPositions(const Features& objects,
                                                                    const YORISpecObject_var& tool) {
  const YORIOrderedOperation_var ordered = OrderedToolFor(objects, tool);
  return ordered ? ordered->GetAuthorizedPositions(objects) : Features();
}

bool YORPuxHybridBodyServices::CheckIfPositionIsAuthorized(const Features& objects, const YORISpecObject_var& target,
                                                           ReorderPosition position, const YORISpecObject_var& tool) {
  if (objects.IsEmpty() || !target) return false;
  // The body is that of the first object, not of the target, so Start and End mean the ends of the
  // body that this object is in now.
  const YORISpecObject_var anchor = AnchorOf(position, target, GetCurrentShapeBody(objects.First()));
  return anchor && ComputeListOfAuthorizedPositions(objects, tool).Contains(anchor);
}

bool YORPuxHybridBodyServices::CheckIfPositionIsAuthorized(const YORISpecObject_var& object,
                                                           const YORISpecObject_var& target, ReorderPosition position,
                                                           const YORISpecObject_var& tool) {
  return CheckIfPositionIsAuthorized(Features{object}, target, position, tool);
}

HRESULT YORPuxHybridBodyServices::MoveObject(const Features& objects, const YORISpecObject_var& target,
                                             ReorderPosition position, const MoveOptions& options) {
  const YORIOrderedOperation_var ordered = OrderedToolFor(objects, options.tool);
  const auto mode = MoveModeOf(position);
  if (!ordered || !target || !mode) return E_FAIL;
  if (options.check && !CheckIfPositionIsAuthorized(objects, target, position, ordered)) return E_FAIL;
  return ordered->Move(objects, target, *mode, options.makeInWork);
}

HRESULT YORPuxHybridBodyServices::MoveObject(const YORISpecObject_var& object, const YORISpecObject_var& target,
                                             ReorderPosition position, const MoveOptions& options) {
  return MoveObject(Features{object}, target, position, options);
}

Services::AutomaticMove YORPuxHybridBodyServices::MoveObjectAutomaticallyToBestLocation(
    const YORISpecObject_var& object, const YORISpecObject_var& body) {
  const AuthorizedRange range = RangeOf(object, body, Absorption::Narrows);
  // S_FALSE with a body passes: an object without links has the whole body as its range and is
  // sent to the end.
  if (FAILED(range.code) || !range.body) return {.code = range.code};
  const YORIDescendants_var children = range.body;
  if (!children) return {.code = E_FAIL};

  const auto moveBehind = [&](int index, Position position) {
    const YORISpecObject_var target = children->GetChildAtPosition(index);
    // The move is checked first, so the code may be E_FAIL while the target and index still tell
    // where the object was to go.
    return AutomaticMove{MoveObject(object, target, position, {.check = true}), target, index};
  };
  switch (DeducePositionFromIndexes(range.upper, range.lower, range.body)) {
    case Position::Start: return {MoveObject(object, range.body, Position::Start, {}), range.body, 0};
    case Position::End: return moveBehind(children->GetNumberOfChildren(), Position::End);
    case Position::AfterLowerIndex: return moveBehind(range.lower, Position::After);
    // No place is left, for example where a used feature and a user share child 4 of 10, or where
    // the user comes first.
    default: return {.code = S_FALSE};
  }
}

HRESULT YORPuxHybridBodyServices::MoveObjectToRelationSet(const YORISpecObject_var& object,
                                                          const YORIParmPublisher_var& publisher, bool report) {
  if (!RYM_HYBRIDBODY() || !object || !publisher) return E_FAIL;
  const YORISpecObject_var set = YORRymParmServices::GetRelationSet(publisher);
  if (!set || !object->GetFather()) return E_FAIL;

  // The former body and the names are read before the move; afterwards the climb would start from
  // the relation set.
  const YORISpecObject_var formerBody = GetCurrentShapeBody(object);
  const MoveDescription move{kTexts("Relation"), NameInReports(object), kTexts("RSet"), NameInReports(set),
                             kTexts("in")};
  if (!object->MoveUnder(set)) {
    if (report) MoveObjectFailedReport(object, move);
    return E_FAIL;
  }
  YORRedraw(formerBody);
  YORRedraw(set);
  if (report) MoveObjectReport(object, move);
  return S_OK;
}

bool YORPuxHybridBodyServices::AppendInShapeBody(const YORISpecObject_var& object,
                                                 const YORIPrtContCCPManagement_var& management, bool atCurrent) {
  if (!RYM_HYBRIDBODY() || !management) return false;
  // A refusal at the current feature is not followed by a try at the tool.
  const bool appended = atCurrent ? AppendAtCurrentFeature(object, management->GetCurrentFeature())
                                  : AppendToTool(object, management->GetCurrentTool());
  if (appended) management->OnFeatureAppended(object);
  return appended;
}
