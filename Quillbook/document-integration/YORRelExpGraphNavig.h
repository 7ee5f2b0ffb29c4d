#pragma once

#include "Quillbook/document-integration/YORPuxNavigAdapter.h"

// The navigation of relations with a body.
class YORRelExpGraphNavig : public YORPuxNavigAdapter, public YORINavigateFilter {
 public:
  // "Formula.1: Width=Height*2" for a formula, and the name alone for any other.
  YORListValYORUnicodeString GetNodeLabels() override;

  // Only the user's relations are shown, under any parent.
  bool IsShownUnder(const YORINavigateObject_var& parent) override;
};

// An expression is a leaf.
class YORExpGraphNavig : public YORINavigateObject {
 public:
  YORListValYORUnicodeString GetNodeLabels() override;
  YORListValYORBaseUnknown_var GetChildren() override { return {}; }
};
