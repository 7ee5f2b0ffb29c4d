#pragma once

#include "Quillbook/host/component.h"
#include "Quillbook/host/text/UnicodeString.h"

// What a state command answers. The identifier names the page that the host's Help opens while the command is active.
YOR_HANDLE(YORICCHelp);
class YORICCHelp : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORICCHelp)
  // The empty one stands for the command's own page.
  virtual void SetLongHelpId(const YORUnicodeString& identifier) = 0;
};
