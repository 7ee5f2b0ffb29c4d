#pragma once

#include <optional>

#include "Quillbook/formula-dialog/YORPuxReorderBaseCmd.h"
#include "Quillbook/host/documents/Reorder.h"

// Moves any knowledge objects; the target's YORIVudReorderObject checks and performs each move. Each goes right after
// the target in turn, so several arrive there in reverse order.
class YORPuxReorderCmd : public YORPuxReorderBaseCmd {
  YOR_CLASS(YORPuxReorderCmd, YORPuxReorderBaseCmd)
  YOR_RESOURCES(YORPuxReorderCmd, YORPuxReorderBaseCmd)
  YORPuxReorderCmd() : YORPuxReorderBaseCmd("ReorderParam", "ElemToReorderAgent") {}
  void BuildGraph() override;

 private:
  YORBaseUnknown_var ObjectOn(const YORPathElement& path) const override { return path.Find<YORIVudReorderObject>(); }
  YORUnicodeString NameOf(const YORBaseUnknown_var& object) const override;
  bool FilterNewLocation(const YORPathElement& candidate) override;
  bool CanBeTarget(const YORBaseUnknown_var& object) const override { return !RefusalOf(object); }
  bool SurvivesCombo(const YORBaseUnknown_var& target) const override { return !MovesInside() && CanBeTarget(target); }
  void MoveTo(const YORBaseUnknown_var& target) override;

  // Why the target does not take one of the objects; none when it takes them all.
  std::optional<YORUnicodeString> RefusalOf(const YORIVudReorderObject_var& target) const;
  void ReportUnmoved(const YORIVudReorderObject_var& object) const;
};
