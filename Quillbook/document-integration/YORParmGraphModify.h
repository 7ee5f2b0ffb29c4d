#pragma once

#include "Quillbook/document-integration/YORRymGraphModify.h"

// A parameter's icon tells whether it is locked, driven or a check's result, and its mask the state of its link.
class YORParmGraphModify : public YORRymGraphModify {
 public:
  void UpdateElem(YORNavigInstance* instance) override;
};
