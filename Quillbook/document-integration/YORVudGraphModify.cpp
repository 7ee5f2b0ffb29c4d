/*
 * Decorates a node in two independent steps: the icon follows from the type name that IsA gives,
 * and the status mask from the interface that the object answers.
 */
#include "Quillbook/document-integration/YORVudGraphModify.h"

#include <utility>

#include "Quillbook/host/knowledge/KnowledgeObjects.h"
#include "Quillbook/host/knowledge/Relation.h"

namespace {

using namespace YORNodeStatus;

constexpr std::pair<std::string_view, const char*> kIcons[] = {
    {"vudVBScript_node", "I_VudMacro"},
    {"vudAction_node", "I_vudAction"},
    {"vudReaction_node", "I_vudReaction"},
    {"vudPattern_node", "I_vudPattern"},
};

// A type name without a row in kIcons gives an empty string, which UpdateElem passes on to
// ShowPixmap.
YORString IconOf(std::string_view nodeType) {
  for (const auto& [lateType, icon] : kIcons) {
    if (lateType == nodeType) return icon;
  }
  return {};
}

bool IsPatternOutOfDate(const YORBaseUnknown_var& object) {
  return object.Answers<YORIVudPattern>() && IsOutOfDate(object);
}

constexpr Rule kActionRules[] = {kBroken, kUnresolved, {IsPatternOutOfDate, YORNodeMasks::kToUpdate}};
constexpr Rule kActivableRules[] = {kInactive, kBroken};

}  // namespace

void YORVudGraphModify::UpdateElem(YORNavigInstance* instance) {
  // Comes before the object is resolved, so the limit applies even when BeginDecoration yields
  // null.
  OpenOneLevelOnly();
  const YORBaseUnknown_var object = BeginDecoration(instance, Underline::WithHybridBodies);
  if (!object) return;

  ShowPixmap(IconOf(IsA()));
  // Actions are tested first, so an object that answers both interfaces gets only the action
  // rules.
  if (object.Answers<YORIVudAction>()) {
    AddFirstMask(object, kActionRules);
  } else if (object.Answers<YORIVudActivable>()) {
    AddFirstMask(object, kActivableRules);
  }
}

void YORVudGraphModify::ProcessAfterAction() {
  const YORNavigInstance* const instance = GetAssociatedInstance();
  if (!instance) return;
  // For a pattern the action is handled as a mere selection.
  instance->GetReference().Answers<YORIVudPattern>() ? ProcessAfterSelect() : YORRymGraphModify::ProcessAfterAction();
}
