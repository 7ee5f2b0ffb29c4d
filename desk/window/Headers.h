// Command headers in menus and toolbars, and the way into the host for what is done in the main window.
#pragma once

#include <QAction>
#include <functional>

#include "Quillbook/host/frame.h"

namespace desk {

// Commits the field that the user leaves, and acts; neither behind a modal dialog nor while the host is busy.
void ActInMainWindow(const std::function<void()>& action);

// Stands for the header of a name, which may come, go and be replaced.
class HeaderAction : public QAction {
 public:
  HeaderAction(YORString headerName, QObject* parent);

  // Invisible while there is no such header.
  void Sync();

 private:
  YORString headerName_;
  YORString iconName_;
};

// Adds actions for the entries to a menu or a toolbar, which owns them.
void AddEntries(QWidget& holder, const YORCmdAccesses& entries);

// Cut, Copy and their kin, with the usual shortcuts.
void AddEditEntries(QWidget& holder);

// Syncs the header actions that `holder` owns, at any depth.
void SyncEntries(const QWidget& holder);

}  // namespace desk
