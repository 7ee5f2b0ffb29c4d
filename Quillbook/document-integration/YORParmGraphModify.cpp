/*
 * Decorates a parameter's node with one icon and up to two masks. The base class starts the
 * decoration and yields the parameter, or null when there is nothing to draw.
 */
#include "Quillbook/document-integration/YORParmGraphModify.h"

#include "Quillbook/host/knowledge/Relation.h"
#include "Quillbook/host/knowledge/Switches.h"

namespace {

bool IsResultOfActiveCheck(const YORIRymParm_var& parameter) {
  const YORIRymCheck_var check = YORRym_GetFather(parameter);
  return check && check->ResultParameter() == parameter && !YORNodeStatus::IsInactive(check);
}

// The first match wins, so a locked parameter that is also driven shows the lock. A check's result
// shows a light only while the check is active and the value is set.
const char* PixmapOf(const YORIRymParm_var& parameter) {
  if (YORRymVersion12() && parameter->IsLocked()) return "I_LockedParameter";
  if (YORRymVersion12() && parameter->DrivingRelation()) return "I_ParameterGraduate";
  if (!IsResultOfActiveCheck(parameter) || !parameter->HasValue()) return "I_NewParameter";
  return parameter->Value().AsBoolean() ? "I_GreenLight" : "I_RedLight";
}

}  // namespace

void YORParmGraphModify::UpdateElem(YORNavigInstance* instance) {
  const YORIRymParm_var parameter = BeginDecoration(instance, Underline::WithHybridBodies);
  if (!parameter) return;

  ShowPixmap(PixmapOf(parameter));
  const YORIRymRelationExp_var driver = parameter->DrivingRelation();
  // The driver may be null, for which the test is false.
  if (YORNodeStatus::AwaitsUpdateOrPropagation(driver)) AddMask(YORNodeMasks::kToUpdate);

  const YORIVisuGraph_var look = parameter;
  if (const auto mask = look ? look->GetMaskName() : std::nullopt) AddMask(*mask);
}
