#pragma once

#include "Quillbook/document-integration/YORRymGraphModify.h"

// The decoration of scripts, actions, reactions and patterns.
class YORVudGraphModify : public YORRymGraphModify {
 public:
  void UpdateElem(YORNavigInstance* instance) override;

  // A double click does not open a pattern's node.
  void ProcessAfterAction() override;
};
