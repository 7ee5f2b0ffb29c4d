// What an object offers when the user opens its menu or double-clicks it. The object is selected by then.
#pragma once

#include <utility>
#include <vector>

#include "Quillbook/host/text.h"
#include "Quillbook/host/visualization/PathElement.h"

class YORCommand;

// An entry of a menu or a toolbar.
struct YORCmdAccess {
  enum class Kind { Starter, Container, Separator };

  Kind kind = Kind::Starter;
  YORString name;
  YORUnicodeString title;
  std::vector<YORCmdAccess> children;
};

using YORCmdAccesses = std::vector<YORCmdAccess>;

// Starts the command of the header of that name. It is skipped while there is no such header.
inline YORCmdAccess YORCmdStarter(YORString headerName) { return {YORCmdAccess::Kind::Starter, std::move(headerName)}; }

inline YORCmdAccess YORCmdSeparator(YORString name = {}) { return {YORCmdAccess::Kind::Separator, std::move(name)}; }

inline YORCmdAccess YORCmdContainer(YORString name, YORUnicodeString title, YORCmdAccesses children) {
  return {YORCmdAccess::Kind::Container, std::move(name), std::move(title), std::move(children)};
}

YOR_HANDLE(YORIContextualSubMenu);
class YORIContextualSubMenu : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIContextualSubMenu)
  virtual YORCmdAccesses GetContextualSubMenu() = 0;
};

YOR_HANDLE(YORIEdit);
class YORIEdit : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIEdit)
  // The new command that edits the object, or null.
  virtual YORCommand* Activate(const YORPathElement& path) = 0;
};

// The bases of the extensions that implement the two.
class YORExtIContextualSubMenu : public YORIContextualSubMenu {};
class YORExtIEdit : public YORIEdit {};
