/*
 * Drives edit commands as a user does: it selects the objects first, then starts the command or
 * drags the selection.
 */
#include "tests/support/EditMenu.h"

#include "standin/paste/Clipboard.h"

void EditMenu::Choose(const std::string& header, const Targets& objects) const {
  user.Select(objects);
  user.Start(header);
}

void EditMenu::Drag(const Targets& objects, const Target& target, const Answering&) const {
  user.Select(objects);
  user.Do([&] { standin::DragAndDrop(user.Selection(), target.path); });
}
