#pragma once

#include <functional>
#include <vector>

#include "Quillbook/host/text/UnicodeString.h"

// A label that hangs on an object in the 3D view.
struct YORIndicator {
  enum class Style { Link = 0xf4, Note = 0xf6 };

  YORBaseUnknown_var object;
  YORUnicodeString label;
  Style style = Style::Note;
  std::function<void()> onActivation;
};

YOR_HANDLE(YORISymbolManager);

// What an editor answers.
class YORISymbolManager : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORISymbolManager)
  virtual void ShowIndicator(YORIndicator indicator) = 0;
  virtual void ClearIndicators() = 0;
  virtual const std::vector<YORIndicator>& GetIndicators() const = 0;
};
