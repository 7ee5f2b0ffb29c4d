/*
 * Labels a loop's tree node with its alias and decorates it with a pixmap, adding a mask when the
 * loop is also a relation and is inactive.
 */
#include "Quillbook/collections/YORLoopNodes.h"

#include "Quillbook/host/knowledge/Relation.h"

YORListValYORUnicodeString YORLoopGraphNavig::GetNodeLabels() {
  const YORIAlias_var alias = this;
  return {alias ? alias->GetAlias() : YORUnicodeString()};
}

void YORLoopGraphModify::UpdateElem(YORNavigInstance* instance) {
  const YORBaseUnknown_var loop = BeginDecoration(instance, Underline::Never);
  if (!loop) return;
  ShowPixmap("I_Loop");
  if (loop.Answers<YORIRymRelation>() && YORNodeStatus::IsInactive(loop)) AddMask(YORNodeMasks::kInactive, kMaskAside);
}
