/*
 * Gives knowledge objects' nodes their tooltip, and subclasses the steps for drawing a node. A
 * subclass calls BeginDecoration first and stops if that answers null, then ShowPixmap, and then
 * adds masks, because ShowPixmap clears those already there. The tooltip is worked out apart from
 * this, from the object that the node refers to.
 */
#include "Quillbook/document-integration/YORRymGraphModify.h"

#include <algorithm>

#include "Quillbook/core/YORPuxHybridBodyServices.h"
#include "Quillbook/host/features/UserInfo.h"
#include "Quillbook/host/knowledge/Relation.h"
#include "Quillbook/host/knowledge/Switches.h"

namespace {

// The object itself, or the check that a parameter belongs to; null unless its result is false.
YORIRymCheck_var FailingCheckOf(const YORBaseUnknown_var& object) {
  const YORIRymCheck_var check = object.Answers<YORIRymParm>() ? YORBaseUnknown_var(YORRym_GetFather(object)) : object;
  const YORIRymParm_var result = check ? check->ResultParameter() : nullptr;
  // A result without a value is not a failure, so a check that has none yet gives no message.
  return result && result->HasValue() && !result->Value().AsBoolean() ? check : nullptr;
}

YORIRymParm_var FirstParameterOfFormula(const YORIRymRelation_var& relation) {
  if (!relation || !relation->Type()->IsKindOf(YORRymContext::RelationExpFctType())) return nullptr;
  const YORListValYORBaseUnknown_var parameters = relation->Parameters();
  return parameters.IsEmpty() ? nullptr : parameters.First();
}

// Replaces the first mark only: "Length: \V" with a value shown as 12mm becomes "Length: 12mm".
// Without a parameter or a mark the text comes back unchanged.
YORUnicodeString WithValueOf(const YORIRymParm_var& parameter, const YORUnicodeString& text) {
  const YORUnicodeString mark = "\\V";
  const int offset = text.Find(mark);
  if (!parameter || offset == YORUnicodeString::kNotFound) return text;
  return text.Replaced(offset, mark.Length(), parameter->Show());
}

YORUnicodeString TooltipOf(const YORBaseUnknown_var& object) {
  if (const YORIRymCheck_var check = FailingCheckOf(object)) return check->Message();
  const YORIAllowUserInfo_var userInfo = object;
  if (!userInfo) return {};
  // The inner call serves an object that is itself a parameter, the outer one a formula, whose
  // first parameter gives the value. The call that does not apply gets a null parameter and
  // changes nothing.
  return WithValueOf(FirstParameterOfFormula(object), WithValueOf(object, userInfo->GetComment()));
}

}  // namespace

HRESULT YORRymGraphModify::ModifyShortHelp(YORUnicodeString& text) {
  const YORNavigInstance* const instance = GetAssociatedInstance();
  if (!YORRymVersion15() || !instance) return S_OK;
  // An empty tooltip leaves the text that was passed in.
  if (const YORUnicodeString tooltip = TooltipOf(instance->GetReference()); !tooltip.IsEmpty()) text = tooltip;
  return S_OK;
}

YORINavigateObject_var YORRymGraphModify::BeginDecoration(YORNavigInstance* instance, Underline underline) {
  const YORINavigateObject_var object = instance ? instance->GetReference() : nullptr;
  const YORIGraphNode_var node = this;
  // Tested before the reset, so a node that cannot be decorated is not touched.
  if (!object || !node) return nullptr;

  node->Reset();
  if (underline == Underline::Always ||
      (underline == Underline::WithHybridBodies && YORVudEnvVarServices::RYM_HYBRIDBODY_PHASE2())) {
    YORPuxHybridBodyServices::UnderlineIWO(node, object);
  }
  return object;
}

void YORRymGraphModify::ShowPixmap(const YORString& iconName) {
  // Used without a test: BeginDecoration must have succeeded before.
  const YORIGraphNode_var node = this;
  node->ClearMasks();
  node->SetPixmap(iconName);
}

void YORRymGraphModify::AddMask(const YORString& name, int x) {
  if (YORGraphNode::isPixmapNameValid(name)) YORIGraphNode_var(this)->AddMask({name, x});
}

void YORRymGraphModify::AddFirstMask(const YORBaseUnknown_var& object, std::span<const YORNodeStatus::Rule> rules,
                                     int x) {
  // At most one mask comes of this. If the host does not know the name in the matching rule, no
  // later rule is tried.
  const auto rule = std::ranges::find_if(rules, [&](const auto& candidate) { return candidate.holds(object); });
  if (rule != rules.end()) AddMask(rule->mask, x);
}

void YORRymGraphModify::OpenOneLevelOnly() {
  if (YORNavigController* controller = GetController()) controller->SetDepth(0);
}
