#pragma once

#include "Quillbook/document-integration/YORPuxNavigAdapter.h"

YOR_HANDLE(YORIRymParm);

// A parameter is a leaf, whose label may carry its link to another document, its value and its formula.
class YORParmGraphNavig : public YORINavigateObject,
                          public YORINavigateFilter,
                          public YORPuxObjectPath,
                          public YORIVisuGraph {
 public:
  // By its name relative to its father, or by its late type.
  static bool IsMaterial(const YORIRymParm_var& parameter);

  YORListValYORUnicodeString GetNodeLabels() override;
  YORListValYORBaseUnknown_var GetChildren() override { return {}; }

  // The user's own parameters and materials are shown, under any parent.
  bool IsShownUnder(const YORINavigateObject_var& parent) override;

  std::optional<YORString> GetIconName() const override;
  std::optional<YORString> GetMaskName() const override;
  bool IsUpToDate() const override;
};
