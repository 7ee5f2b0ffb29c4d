/*
 * Draws an optimization's node and supplies its label, children and icon name by querying the
 * object itself for the interfaces it needs. When a query yields null, a default icon or an empty
 * result takes its place.
 */
#include "Quillbook/document-integration/YORSagOptimizationNodes.h"

#include "Quillbook/host/knowledge/KnowledgeObjects.h"

void YORSagOptimizationGraphModify::UpdateElem(YORNavigInstance* instance) {
  if (const YORBaseUnknown_var optimization = BeginDecoration(instance, Underline::Never)) {
    const YORIOptimizationVisualization_var look = optimization;
    ShowPixmap(look ? look->GetOptimizationIcon() : "I_OptimizeInGraph");
    if (YORNodeStatus::IsBroken(optimization)) AddMask(YORNodeMasks::kUnknownStatus);
  }
  // Stands outside the if, so the node is limited to one level even when BeginDecoration yields
  // null.
  OpenOneLevelOnly();
}

YORListValYORUnicodeString YORSagOptimizationGraphNavig::GetNodeLabels() {
  const YORIAlias_var alias = this;
  return {alias ? alias->GetAlias() : YORUnicodeString()};
}

YORListValYORBaseUnknown_var YORSagOptimizationGraphNavig::GetChildren() {
  const YORIOptimizationVisualization_var look = this;
  return look ? look->GetShownChildren() : YORListValYORBaseUnknown_var();
}

YORString YORSagOptimizationIcon::GetIconName() const {
  const YORIOptimizationVisualization_var look = this;
  // Unlike the graph node, which falls back to I_OptimizeInGraph, this gives an empty name when
  // the interface is absent.
  return look ? look->GetOptimizationIcon() : YORString();
}
