/*
 * Draws the tree nodes of relations. Most UpdateElem methods hand a constant Look to Decorate,
 * which begins the decoration, sets the pixmap and adds the mask of the first rule that holds, so
 * the order within a rule table is its priority. Checks go their own way, since their pixmap
 * depends on a result that may have to be evaluated first. Sets of equations add further masks
 * after the common part.
 */
#include "Quillbook/document-integration/YORRelationGraphModify.h"

#include "Quillbook/host/knowledge/Errors.h"
#include "Quillbook/host/knowledge/Relation.h"
#include "Quillbook/host/knowledge/Switches.h"

namespace {

using namespace YORNodeStatus;
using Look = YORRelationGraphModify::Look;
using Underline = YORRymGraphModify::Underline;

// The test is a template argument so that each instance is a plain function, which a constexpr
// Rule can hold. The converted handle is used without a test, so the object must be a relation.
template <bool (*awaitsUpdate)(const YORBaseUnknown_var&)>
bool InUpdateContext(const YORBaseUnknown_var& relation) {
  return YORIRymRelation_var(relation)->UpdateContext() && awaitsUpdate(relation);
}

bool IsDueInItsContext(const YORBaseUnknown_var& relation) {
  const std::optional<YORRymUpdateContext> context = YORIRymRelation_var(relation)->UpdateContext();
  return context && context->alwaysUpdates && IsOutOfDate(relation);
}

constexpr Rule kFormulaToUpdate{InUpdateContext<AwaitsUpdateOrPropagation>, YORNodeMasks::kToUpdate};
constexpr Rule kRuleToUpdate{InUpdateContext<AwaitsUpdate>, YORNodeMasks::kToUpdate};
constexpr Rule kCheckToUpdate{AwaitsUpdate, YORNodeMasks::kToUpdate};
constexpr Rule kDueInItsContext{IsDueInItsContext, YORNodeMasks::kToUpdate};

// The first match wins, so the order matters: a formula that is both inactive and unresolved, but
// not broken, gets the inactive mask, while a rule in the same state gets the unresolved one.
constexpr Rule kFormulaRules[] = {kBrokenAndInactive, kBroken, kInactive, kUnresolved, kFormulaToUpdate};
constexpr Rule kRuleRules[] = {kBrokenAndInactive, kBroken, kUnresolved, kInactive, kRuleToUpdate};
constexpr Rule kCheckRules[] = {kBrokenAndInactive, kBroken, kUnresolvedOrInvalid, kInactive, kCheckToUpdate};
constexpr Rule kEquationsRules[] = {kBrokenAndInactive, kBroken, kUnresolvedOrInvalid, kDueInItsContext};
constexpr Rule kLawRules[] = {kBroken, kUnresolved, kDueInItsContext};
constexpr Rule kSatisfactionRules[] = {kBroken, kUnresolved};

constexpr Look kFormula{"I_BlankFormula", Underline::WithHybridBodies, kFormulaRules};
constexpr Look kRule{"I_Rules", Underline::WithHybridBodies, kRuleRules};
constexpr Look kEquations{"I_SetOfEquations", Underline::Never, kEquationsRules};
constexpr Look kLaw{"I_BlankRymLaw", Underline::Never, kLawRules};
constexpr Look kSatisfaction{"I_CntSatisfactionR10", Underline::Never, kSatisfactionRules};

void EvaluateSilently(const YORIRymRelation_var& relation) {
  const bool wereEnabled = YORRymValueServices::AreVUDMessagesEnabled();
  // Set up before the messages are switched off, so the earlier setting comes back on every way
  // out. Messages that were already off stay off.
  const YORScopeExit restore([&] { YORRymValueServices::EnableVUDMessages(wereEnabled); });
  YORRymValueServices::EnableVUDMessages(false);
  relation->Evaluate();
}

bool Holds(const YORIRymRelation_var& relation) {
  const YORErrorScope errors;
  // Skipped only for a relation that is not synchronous while the version 12 switch is on; the
  // result that it already has is then shown.
  if (!YORRymVersion12() || relation->IsSynchronous()) EvaluateSilently(relation);
  const YORIRymCheck_var check = relation;
  const YORIRymParm_var result = check ? check->ResultParameter() : nullptr;
  // A relation that is no check, or has no result parameter, counts as not holding and gets the
  // red light.
  return result && result->Value().AsBoolean();
}

}  // namespace

YORBaseUnknown_var YORRelationGraphModify::Decorate(YORNavigInstance* instance, const Look& look) {
  const YORIRymRelationExp_var relation = BeginDecoration(instance, look.underline);
  if (!relation) return nullptr;
  ShowPixmap(look.pixmap);
  AddFirstMask(relation, look.rules);
  return relation;
}

void YORRelExpFctGraphModify::UpdateElem(YORNavigInstance* instance) { Decorate(instance, kFormula); }

void YORRelExpPgGraphModify::UpdateElem(YORNavigInstance* instance) { Decorate(instance, kRule); }

void YORRymLawGraphModify::UpdateElem(YORNavigInstance* instance) { Decorate(instance, kLaw); }

void YORRymCntSatisfactionGraphModify::UpdateElem(YORNavigInstance* instance) { Decorate(instance, kSatisfaction); }

// These masks come on top of the first, even when that is the same.
void YORRelExpEquGraphModify::UpdateElem(YORNavigInstance* instance) {
  const YORBaseUnknown_var equations = Decorate(instance, kEquations);
  if (IsOutOfDate(equations)) AddMask(YORNodeMasks::kToUpdate);
  if (IsBroken(equations)) AddMask(YORNodeMasks::kUnknownStatus);
  // Lies 12 to the side, where the other masks lie at 0.
  if (IsInactive(equations)) AddMask(YORNodeMasks::kInactive, kMaskAside);
}

void YORRelExpCtrGraphModify::UpdateElem(YORNavigInstance* instance) {
  // Looked up before the decoration begins, so the node of any other object is left as it was, not
  // reset.
  const YORIRymRelationExp_var check = instance ? instance->GetReference() : nullptr;
  if (!check || !BeginDecoration(instance, Underline::Always)) return;
  ShowPixmap(Holds(check) ? "I_GreenLight" : "I_RedLight");
  AddFirstMask(check, kCheckRules);
}

void YORExpGraphModify::UpdateElem(YORNavigInstance* instance) {
  if (BeginDecoration(instance, Underline::WithHybridBodies)) ShowPixmap("I_Relations");
}

// Taken from the Look, so the icon and the tree node cannot differ.
YORString YORRymCntSatisfactionIcon::GetIconName() const { return kSatisfaction.pixmap; }
