// The navigations of the four kinds of sets. A set's label counts the objects that are hidden in it. The members of
// parameter and relation sets come in the document's order, or grouped by kind when VUD_TREE_REORDER is defined.
#pragma once

#include "Quillbook/document-integration/YORPuxNavigAdapter.h"

class YORParamSetGraphNavig : public YORINavigateObject, public YORPuxHiddenFlagFilter {
 public:
  YORListValYORUnicodeString GetNodeLabels() override;

  // The materials of the set's father come first.
  YORListValYORBaseUnknown_var GetChildren() override;
  std::optional<bool> Lists(const YORBaseUnknown_var& feature) override;
};

class YORRelSetGraphNavig : public YORINavigateObject, public YORINavigateFilter {
 public:
  YORListValYORUnicodeString GetNodeLabels() override;
  YORListValYORBaseUnknown_var GetChildren() override;
  bool IsShownUnder(const YORINavigateObject_var&) override { return true; }
};

class YORMacrosSetGraphNavig : public YORINavigateObject {
 public:
  YORListValYORUnicodeString GetNodeLabels() override;
  YORListValYORBaseUnknown_var GetChildren() override;
};

class YOROptSetGraphNavig : public YORINavigateObject {
 public:
  YORListValYORUnicodeString GetNodeLabels() override;
  YORListValYORBaseUnknown_var GetChildren() override;
};
