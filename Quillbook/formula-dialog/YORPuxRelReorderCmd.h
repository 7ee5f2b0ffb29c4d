#pragma once

#include "Quillbook/formula-dialog/YORPuxReorderBaseCmd.h"
#include "Quillbook/host/features/SpecObject.h"

// Moves relations, reactions and relation sets among the relation sets of their document, and keeps their order.
class YORPuxRelReorderCmd : public YORPuxReorderBaseCmd {
  YOR_CLASS(YORPuxRelReorderCmd, YORPuxReorderBaseCmd)
  YOR_RESOURCES(YORPuxRelReorderCmd, YORPuxReorderBaseCmd)
  YORPuxRelReorderCmd() : YORPuxReorderBaseCmd("ReorderRel", "RelToReorderAgent") {}
  void BuildGraph() override;

 private:
  YORBaseUnknown_var ObjectOn(const YORPathElement& path) const override;
  YORUnicodeString NameOf(const YORBaseUnknown_var& object) const override;
  bool FilterNewLocation(const YORPathElement& candidate) override;
  bool CanBeTarget(const YORBaseUnknown_var& object) const override;
  void MoveTo(const YORBaseUnknown_var& target) override;

  void Move(const YORISpecObject_var& object, const YORISpecObject_var& target);
};
