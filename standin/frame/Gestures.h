// What the user can do in the main window. The desk and the test driver have no other way in.
#pragma once

#include "Quillbook/host/frame.h"

namespace standin::gestures {

void Start(YORCommandHeader& header);

// A click on an object in the editor's tree. The running command gets it as a pick when it waits for one;
// otherwise the editor becomes the current one and the object its selection.
void Click(YORFrmEditor& editor, const YORPathElement& path);

// The second click of a double click: a double pick, or else the object's edition or its activation.
void DoubleClick(YORFrmEditor& editor, const YORPathElement& path);

// Selects several objects at once, whatever command runs.
void Select(YORFrmEditor& editor, const YORListValYORPathElement& paths);

// Ends the command that the user is in.
void Escape();

bool WaitsForPick();

// What the status bar says: why the last pick was refused, or else the running command's prompt.
YORUnicodeString StatusText();

// The menu of an object, for as long as it is open. Opening it selects the object, unless it is selected already.
class ObjectMenu {
 public:
  ObjectMenu(YORFrmEditor& editor, const YORPathElement& path);
  ObjectMenu(const ObjectMenu&) = delete;
  ObjectMenu& operator=(const ObjectMenu&) = delete;

  // Gives back the edit commands, which an object may withdraw for the time of its menu.
  ~ObjectMenu();

  // Without the starters that have no header.
  const YORCmdAccesses& Entries() const { return entries_; }

 private:
  YORCmdAccesses entries_;
};

}  // namespace standin::gestures
