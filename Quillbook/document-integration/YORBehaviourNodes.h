/*
 * Declares how a behaviour's node is decorated and a filter that shows it under any parent.
 */
#pragma once

#include "Quillbook/host/tree.h"

// It keeps the host's tooltip.
class YORBehaviourGraphModify : public YORNodeExtension {
 public:
  void UpdateElem(YORNavigInstance* instance) override;
};

class YORBehaviourNavigateFilter : public YORINavigateFilter {
 public:
  bool IsShownUnder(const YORINavigateObject_var&) override { return true; }
};
