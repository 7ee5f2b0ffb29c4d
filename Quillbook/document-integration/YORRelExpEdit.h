#pragma once

#include "Quillbook/host/frame/ObjectMenu.h"

// A double click on a formula opens its editor, unless the formula is temporarily broken.
class YORRelExpEdit : public YORExtIEdit {
 public:
  YORCommand* Activate(const YORPathElement& path) override;
};
