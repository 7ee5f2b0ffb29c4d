/*
 * Computes the labels and children of set nodes on demand and keeps no state in the navigation
 * objects. Children are fetched through ChildrenOf and then filtered by type and visibility. For
 * parameter and relation sets, ChooseGroupingByKind first picks document order or grouping; it
 * also writes the record version, so a listing has a side effect. Lists has to give for one
 * feature the answer that GetChildren gives for the whole set, which is why both rest on the same
 * predicates.
 */
#include "Quillbook/document-integration/YORSetGraphNavig.h"

#include <map>
#include <utility>

#include "Quillbook/document-integration/YORParmGraphNavig.h"
#include "Quillbook/host/knowledge/KnowledgeObjects.h"
#include "Quillbook/host/knowledge/Relation.h"
#include "Quillbook/host/knowledge/Sets.h"
#include "Quillbook/host/knowledge/Switches.h"
#include "Quillbook/host/text/Catalog.h"

namespace {

constexpr YORMsgCatalog kMethodTexts("YORMethodName");
constexpr YORMsgCatalog kLiteralTexts("LiteralsNLS");

// Records before this version were made with the members grouped by kind.
constexpr int kDocumentOrderRecordVersion = 1;

// Only a missing alias interface selects the catalog text; an alias that is itself empty is
// returned as it is.
YORUnicodeString AliasOr(const YORIAlias_var& set, const YORMsgCatalog& texts, std::string_view key) {
  return set ? set->GetAlias() : texts(key);
}

// A count of 3 gives " [...] (3)"; zero or a negative count adds nothing to the label.
YORUnicodeString HiddenMarker(int count) {
  return count < 1 ? YORUnicodeString() : " [...] (" + YORUnicodeString::FromNumber(count) + ")";
}

template <YORInterface Set>
YORUnicodeString LabelOf(const YORBaseUnknown_var& set, const YORMsgCatalog& texts, std::string_view key) {
  // Hidden objects are counted only if the object answers Set, and not recursively, so what is
  // hidden in a nested set does not show in this label.
  const int hidden = set.Answers<Set>() ? YORVudServices::HasHiddenObjectsInside(set, /*recursively=*/false) : 0;
  return AliasOr(set, texts, key) + HiddenMarker(hidden);
}

// Accepts null, so callers can pass the result of an interface query without testing it first.
YORListValYORBaseUnknown_var ChildrenOf(const YORIParmPublisher_var& publisher, const IID& id = YORISpecObject::Id()) {
  return publisher ? publisher->GetDirectChildren(id) : YORListValYORBaseUnknown_var();
}

YORListValYORBaseUnknown_var ShownKnowledgeObjects(const YORIParmPublisher_var& set, const IID& id) {
  YORListValYORBaseUnknown_var members = ChildrenOf(set, id);
  members.RemoveIf([](const YORBaseUnknown_var& member) {
    return !member.Answers<OrvelKnowledgeObject>() || YORPuxIsHidden(member);
  });
  return members;
}

// Also marks the record as one of the present version.
bool ChooseGroupingByKind() {
  // Outside a replay this is 1, so the comparison below is false and only VUD_TREE_REORDER can
  // turn grouping on. Replaying a record of version 0 gives 0 < 1, which groups the members as
  // they were when the record was made.
  const int version =
      YORVudRecServices::IsReplaying() ? YORVudRecServices::GetRecordVersion() : kDocumentOrderRecordVersion;
  YORVudRecServices::SetRecordVersion(kDocumentOrderRecordVersion);
  return version < kDocumentOrderRecordVersion || YORGetEnv("VUD_TREE_REORDER");
}

// Parameter sets

bool IsExternalSet(const YORBaseUnknown_var& set) { return set->IsA() == YORRYM_SPEC_ExternalParameterSet; }

// The father whose materials the set shows, or null.
YORISpecObject_var FatherWithMaterials(const YORBaseUnknown_var& set) {
  // The external set and a set nested in another parameter set get null here, which ChildrenOf
  // turns into an empty list of materials.
  YORISpecObject_var father = YORRym_GetFather(set);
  return IsExternalSet(set) || father.Answers<YORIRymParameterSet>() ? nullptr : father;
}

bool IsShownMaterial(const YORIRymParm_var& parameter) {
  return parameter && !parameter->IsHidden() && YORParmGraphNavig::IsMaterial(parameter);
}

YORListValYORBaseUnknown_var MaterialsBeside(const YORBaseUnknown_var& set) {
  YORListValYORBaseUnknown_var materials = ChildrenOf(FatherWithMaterials(set), YORIRymParm::Id());
  materials.RemoveIf([](const YORIRymParm_var& parameter) { return !IsShownMaterial(parameter); });
  return materials;
}

// A hidden parameter is not rejected at once but falls through to the later tests, whereas for a
// relation its own hidden flag is final.
bool IsShownInParameterSet(const YORBaseUnknown_var& member, const YORINavigateObject_var& set) {
  if (const YORIRymParm_var parameter = member; parameter && !parameter->IsHidden()) return true;
  if (const YORIRymRelation_var relation = member) return !relation->IsHidden();
  return YORPuxIsShownUnder(member, set) || (member.Answers<YORIRymParameterSet>() && !YORPuxIsHidden(member));
}

// Of a feature of the set.
bool IsListedMember(const YORBaseUnknown_var& member, const YORINavigateObject_var& set, bool setsComeLast) {
  // When sets come last, GetChildren appends nested parameter sets without a visibility test, so
  // the same has to hold here or the two would disagree.
  if (setsComeLast && member.Answers<YORIRymParameterSet>()) return true;
  return IsShownInParameterSet(member, set);
}

// Relation sets

// In the order in which they are listed.
enum class Group {
  Formulas,
  Rules,
  Checks,
  DesignTables,
  EquationsAndLaws,
  Actions,
  EquivalentDimensions,
  PatternsAndRuleBases,
  OptimizationSets,
  MacrosSets,
  Loops,
  DocumentTemplates,
  RelationSets,
  Others,
};

// Holds accessor functions, so each type is fetched when GroupOf compares it and not when the
// table is built.
constexpr std::pair<const YORIRymType_var& (*)(), Group> kGroupsByType[] = {
    {YORRymContext::RelationExpFctType, Group::Formulas},
    {YORRymContext::RelationExpPgType, Group::Rules},
    {YORRymContext::RelationExpCtrType, Group::Checks},
    {YORRymContext::DesignTableType, Group::DesignTables},
    {YORRymContext::SetOfEquationType, Group::EquationsAndLaws},
    {YORRymContext::ConstraintSatisfactionType, Group::EquationsAndLaws},
    {YORRymContext::LawType, Group::EquationsAndLaws},
    {YORRymContext::ActionType, Group::Actions},
    {YORRymContext::EquivalentDimensionsType, Group::EquivalentDimensions},
    {YORRymContext::KnowledgePatternType, Group::PatternsAndRuleBases},
};

// Searched from the top, and the first interface the member answers decides, so the order of rows
// matters for an object that answers several.
constexpr std::pair<const IID& (*)(), Group> kGroupsByInterface[] = {
    {YORIRuleBase::Id, Group::PatternsAndRuleBases},
    {YORIRymOptimizationSet::Id, Group::OptimizationSets},
    {YORIRymMacrosSet::Id, Group::MacrosSets},
    {YORILoop::Id, Group::Loops},
    {YORIDocumentTemplate::Id, Group::DocumentTemplates},
    {YORIRymRelationSet::Id, Group::RelationSets},
};

// None for a member that is not listed.
std::optional<Group> GroupOf(const YORBaseUnknown_var& member, const YORINavigateObject_var& set) {
  if (YORPuxIsHidden(member)) return std::nullopt;
  const YORIRymRelation_var relation = member;
  // A relation that is not shown, or whose type has no row, still goes on to the table of
  // interfaces.
  if (relation && relation->IsShown()) {
    for (const auto& [type, group] : kGroupsByType) {
      if (relation->Type() == type()) return group;
    }
  }
  for (const auto& [id, group] : kGroupsByInterface) {
    if (member->QueryInterface(id())) return group;
  }
  // A relation that matched neither table is left out; any other object joins Others if it is
  // shown under the set.
  return !relation && YORPuxIsShownUnder(member, set) ? std::optional(Group::Others) : std::nullopt;
}

YORListValYORBaseUnknown_var GroupedByKind(const YORListValYORBaseUnknown_var& members,
                                           const YORINavigateObject_var& set) {
  // The map iterates in ascending key order, so the enumerators of Group fix the order of the
  // listing, while members of one group keep their relative order. Rule A, formula B, rule C come
  // out as B, A, C.
  std::map<Group, YORListValYORBaseUnknown_var> groups;
  for (const YORBaseUnknown_var& member : members) {
    const std::optional<Group> group = GroupOf(member, set);
    // Belonging to a group is not enough for a loop: it must also be shown under the set.
    if (group && (group != Group::Loops || YORPuxIsShownUnder(member, set))) groups[*group].Append(member);
  }
  YORListValYORBaseUnknown_var listed;
  for (const auto& [group, objects] : groups) listed.AppendAll(objects);
  return listed;
}

}  // namespace

YORListValYORUnicodeString YORParamSetGraphNavig::GetNodeLabels() {
  const YORISpecObject_var set = this;
  if (!set) return {};
  // The external set has its fixed catalog text even when it carries an alias.
  const YORUnicodeString name =
      IsExternalSet(set) ? kMethodTexts("ExternalParameters") : AliasOr(set, kMethodTexts, "Parameters");
  if (!set.Answers<YORIRymParameterSet>()) return {name};
  return {name + HiddenMarker(YORVudServices::HasHiddenParametersInside(set, /*recursively=*/false))};
}

YORListValYORBaseUnknown_var YORParamSetGraphNavig::GetChildren() {
  // Asked once, so that the skip in the loop and the append after it agree; otherwise nested sets
  // could be listed twice or lost.
  const bool setsComeLast = ChooseGroupingByKind();
  const YORINavigateObject_var set = this;
  YORListValYORBaseUnknown_var children = MaterialsBeside(set);
  for (const YORBaseUnknown_var& member : ChildrenOf(set)) {
    if (setsComeLast && member.Answers<YORIRymParameterSet>()) continue;
    if (IsShownInParameterSet(member, set)) children.Append(member);
  }
  // Brings back the nested sets that the loop skipped. Members p, S, q, with S a parameter set,
  // are listed as p, q, S.
  if (setsComeLast) children.AppendAll(ChildrenOf(set, YORIRymParameterSet::Id()));
  return children;
}

// What GetChildren asks of each member and material, which reads nothing else that a change of a feature's own state
// can alter.
std::optional<bool> YORParamSetGraphNavig::Lists(const YORBaseUnknown_var& feature) {
  const YORINavigateObject_var set = this;
  const YORISpecObject_var father = YORRym_GetFather(feature);
  // Each path gives a definite answer; the empty optional that the return type allows is not used.
  if (!set || !father || !feature.Answers<YORISpecObject>()) return false;
  if (father == set) return IsListedMember(feature, set, ChooseGroupingByKind());
  // The father is known to be non-null here, so a set without materials to show, for which
  // FatherWithMaterials is null, cannot match.
  return father == FatherWithMaterials(set) && IsShownMaterial(feature);
}

YORListValYORUnicodeString YORRelSetGraphNavig::GetNodeLabels() {
  return {LabelOf<YORIRymRelationSet>(this, kMethodTexts, "Relations")};
}

YORListValYORBaseUnknown_var YORRelSetGraphNavig::GetChildren() {
  const YORINavigateObject_var set = this;
  YORListValYORBaseUnknown_var members = ChildrenOf(set);
  if (ChooseGroupingByKind()) return GroupedByKind(members, set);
  // In document order GroupOf serves only as a filter, and the group it finds is dropped.
  members.RemoveIf([&](const YORBaseUnknown_var& member) { return !GroupOf(member, set); });
  return members;
}

YORListValYORUnicodeString YORMacrosSetGraphNavig::GetNodeLabels() {
  return {LabelOf<YORIRymMacrosSet>(this, kLiteralTexts, "VudMacrosSet")};
}

YORListValYORBaseUnknown_var YORMacrosSetGraphNavig::GetChildren() {
  return ShownKnowledgeObjects(this, YORIVudVBScript::Id());
}

YORListValYORUnicodeString YOROptSetGraphNavig::GetNodeLabels() {
  return {LabelOf<YORIRymOptimizationSet>(this, kLiteralTexts, "Optimizations")};
}

YORListValYORBaseUnknown_var YOROptSetGraphNavig::GetChildren() {
  YORListValYORBaseUnknown_var children = ShownKnowledgeObjects(this, YORIOptOptimization::Id());
  // A second query keeps these after all the optimizations, wherever the document holds them.
  children.AppendAll(ShownKnowledgeObjects(this, YORIOptCntSatisfaction::Id()));
  return children;
}
