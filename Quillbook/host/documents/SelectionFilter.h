#pragma once

#include <string_view>

#include "Quillbook/host/visualization/ObjectSet.h"

YOR_HANDLE(YORICSOFilter);

// Lets a selected object say whether one of the host's commands may act on the selection.
class YORICSOFilter : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORICSOFilter)
  virtual HRESULT IsAvailableFor(std::string_view command, const YORCSO* selection) const = 0;

  // Asked only when that fails: the elements on which it may act even so.
  virtual HRESULT FilterElements(std::string_view command, const YORCSO* selection,
                                 YORListValYORPathElement& elements) const = 0;
};
