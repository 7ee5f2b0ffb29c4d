// An optimization's icon and children are those that its YORIOptimizationVisualization gives.
#pragma once

#include "Quillbook/document-integration/YORPuxNavigAdapter.h"
#include "Quillbook/document-integration/YORRymGraphModify.h"

// Changes only how the node is decorated; its other behaviour is inherited from YORRymGraphModify.
class YORSagOptimizationGraphModify : public YORRymGraphModify {
 public:
  void UpdateElem(YORNavigInstance* instance) override;
};

class YORSagOptimizationGraphNavig : public YORINavigateObject, public YORPuxHiddenFlagFilter, public YORPuxObjectPath {
 public:
  // The list has exactly one label, which is empty when the object has no alias interface.
  YORListValYORUnicodeString GetNodeLabels() override;
  YORListValYORBaseUnknown_var GetChildren() override;
};

class YORSagOptimizationIcon : public YORIIcon {
 public:
  YORString GetIconName() const override;
};
