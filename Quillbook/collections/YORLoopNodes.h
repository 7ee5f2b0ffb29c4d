// Loops in the specification tree.
#pragma once

#include "Quillbook/document-integration/YORRymGraphModify.h"
#include "Quillbook/document-integration/YORVudGraphNavig.h"

class YORLoopGraphNavig : public YORVudGraphNavig {
 public:
  // Returns one label, the alias, which is an empty string for a loop that does not answer as an
  // alias.
  YORListValYORUnicodeString GetNodeLabels() override;
};

class YORLoopGraphModify : public YORRymGraphModify {
 public:
  void UpdateElem(YORNavigInstance* instance) override;
};
