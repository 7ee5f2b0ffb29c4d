/*
 * Builds the menu and toolbar actions that stand for command headers, and gates what they start.
 * MakeAction and AddEntries call each other to turn a tree of entries into nested menus. A
 * HeaderAction keeps only the header's name and looks the header up anew at each sync and each
 * trigger, so nothing here holds on to a header. Handlers go through ActInMainWindow, which runs
 * the action before it returns or not at all, so they may capture locals by reference.
 */
#include "desk/window/Headers.h"

#include <QApplication>
#include <QMenu>

#include "desk/views/Conversions.h"
#include "standin/commands/Loop.h"
#include "standin/frame/Gestures.h"
#include "standin/toolkit/Display.h"
#include "standin/toolkit/Input.h"

namespace desk {
namespace {

constexpr std::pair<const char*, const char*> kEditHeadersAndKeys[] = {{"Cut", "Ctrl+X"},
                                                                       {"Copy", "Ctrl+C"},
                                                                       {"Paste", "Ctrl+V"},
                                                                       {"PasteAsLinkedResult", "Ctrl+Shift+V"},
                                                                       {"Delete", "Del"}};

// An entry that is neither a starter nor a container becomes a separator. Actions and submenus are
// children of the holder, which is how SyncEntries finds nested ones.
QAction* MakeAction(QWidget& holder, const YORCmdAccess& entry) {
  if (entry.kind == YORCmdAccess::Kind::Starter) return new HeaderAction(entry.name, &holder);
  if (entry.kind == YORCmdAccess::Kind::Container) {
    auto* subMenu = new QMenu(Caption(entry.title), &holder);
    AddEntries(*subMenu, entry.children);
    subMenu->setEnabled(!subMenu->isEmpty());
    return subMenu->menuAction();
  }
  auto* separator = new QAction(&holder);
  separator->setSeparator(true);
  return separator;
}

}  // namespace

void ActInMainWindow(const std::function<void()>& action) {
  standin::Display& display = standin::Display::Current();
  if (standin::Loop::Current().IsBusy() || display.ModalDialog()) return QApplication::beep();
  standin::input::Focus(display.MainWindow());
  action();
}

HeaderAction::HeaderAction(YORString headerName, QObject* parent)
    : QAction(parent), headerName_(std::move(headerName)) {
  setObjectName(QString::fromStdString(headerName_));
  connect(this, &QAction::triggered, [this] {
    ActInMainWindow([&] {
      if (YORCommandHeader* header = YORCommandHeader::GetHeaderFromList(headerName_))
        standin::gestures::Start(*header);
    });
  });
  Sync();
}

void HeaderAction::Sync() {
  const YORCommandHeader* header = YORCommandHeader::GetHeaderFromList(headerName_);
  setVisible(header != nullptr);
  if (!header) return;
  setEnabled(header->IsAvailable() && YORFrmEditor::GetCurrentEditor());
  setText(Caption(header->GetTitle()));
  // A title "Open..." with the help "Opens a file" gives "Open" above "Opens a file"; trimming
  // drops the line break when there is no help.
  setToolTip(ToolTip((header->GetTitle().ReplacedAll("...", "") + "\n" + header->GetHelp()).Trimmed()));
  setStatusTip(ToQt(header->GetHelp()));
  // The icon is made only when its name has changed since the last sync.
  if (std::exchange(iconName_, header->GetIconName()) != header->GetIconName()) setIcon(Icon(iconName_));
}

void AddEntries(QWidget& holder, const YORCmdAccesses& entries) {
  for (const YORCmdAccess& entry : entries) holder.addAction(MakeAction(holder, entry));
}

void AddEditEntries(QWidget& holder) {
  for (const auto& [name, keys] : kEditHeadersAndKeys) {
    auto* action = new HeaderAction(name, &holder);
    action->setShortcut(QKeySequence(keys));
    holder.addAction(action);
  }
}

void SyncEntries(const QWidget& holder) {
  for (QAction* action : holder.findChildren<QAction*>()) {
    if (auto* header = dynamic_cast<HeaderAction*>(action)) header->Sync();
  }
}

}  // namespace desk
