/*
 * Builds the main window around the document tree and keeps its menus, toolbar and prompt in step
 * with the host. The constructor lays everything out once; later changes come through Sync, which
 * reads the host's state afresh and stores none of it. File actions, Escape and closing the window
 * reach the host through ActInMainWindow, so they are refused with a beep while it is busy or a
 * modal dialog is open.
 */
#include "desk/window/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include "desk/views/Conversions.h"
#include "desk/window/Headers.h"
#include "standin/commands/CommandStack.h"
#include "standin/frame/FileMenu.h"
#include "standin/frame/Frame.h"
#include "standin/frame/Gestures.h"

namespace desk {
namespace {

namespace file_menu = standin::file_menu;

constexpr YORMsgCatalog kTexts("Desk");
constexpr QSize kFirstSize(1200, 780);
constexpr QSize kToolbarIconSize(24, 24);

YORUnicodeString Prompt() {
  if (standin::CommandStack::Current().Active()) return standin::gestures::StatusText();
  return kTexts(YORFrmEditor::GetCurrentEditor() ? "Ready" : "NoDocument");
}

}  // namespace

MainWindow::MainWindow()
    : toolbar_(addToolBar(QString())),
      fileMenu_(menuBar()->addMenu(ToQt(kTexts("File")))),
      editMenu_(menuBar()->addMenu(ToQt(kTexts("Edit")))) {
  setWindowTitle(ToQt(kTexts("Title")));
  QApplication::setWindowIcon(Icon("I_Quillbook"));
  // Bounds each dimension by itself: with 1024 by 740 available the window starts at 1024 by 740,
  // and with 1920 by 740 at 1200 by 740.
  resize(kFirstSize.boundedTo(screen()->availableSize()));
  setCentralWidget(tree_);
  tree_->setFocus();

  toolbar_->setMovable(false);
  toolbar_->setIconSize(kToolbarIconSize);
  toolbar_->toggleViewAction()->setVisible(false);
  // File actions go first, so their icons stand ahead of the separator and the workbench's
  // entries.
  BuildFileMenu();
  AddEditEntries(*editMenu_);
  const YORCmdAccesses& workbench = standin::Frame::Current().Toolbar();
  AddEntries(*menuBar()->addMenu(ToQt(kTexts("Knowledge"))), workbench);
  toolbar_->addSeparator();
  AddEntries(*toolbar_, workbench);

  prompt_->setObjectName("Prompt");
  prompt_->setTextFormat(Qt::PlainText);
  // Ignoring the text's width keeps a long prompt from widening the window.
  prompt_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  statusBar()->addWidget(prompt_, 1);
}

void MainWindow::BuildFileMenu() {
  AddFileAction("NewPart", "I_NewDocument", QKeySequence("Ctrl+N"), file_menu::NewPart);
  AddFileAction("Open", "I_OpenDocument", QKeySequence("Ctrl+O"), [] { file_menu::Open(); });
  fileMenu_->addSeparator();
  save_ = AddFileAction("Save", "I_SaveDocument", QKeySequence("Ctrl+S"), file_menu::Save);
  saveAs_ = AddFileAction("SaveAs", {}, QKeySequence("Ctrl+Shift+S"), file_menu::SaveAs);
  fileMenu_->addSeparator();
  close_ = AddFileAction("Close", {}, QKeySequence("Ctrl+W"), file_menu::Close);
  AddFileAction("Quit", {}, QKeySequence("Ctrl+Q"), [this] { Quit(); });
}

// Those with an icon are on the toolbar too.
QAction* MainWindow::AddFileAction(const char* key, const YORString& icon, const QKeySequence& keys,
                                   std::function<void()> act) {
  QAction* action = fileMenu_->addAction(Icon(icon), ToQt(kTexts(key)), keys, [act] { ActInMainWindow(act); });
  if (!icon.empty()) toolbar_->addAction(action);
  return action;
}

void MainWindow::Sync() {
  tree_->Sync();
  SyncEntries(*menuBar());
  SyncEntries(*toolbar_);
  // Must follow the sync of the menu bar: isEmpty counts only visible actions, and that sync
  // decides which are visible.
  editMenu_->menuAction()->setVisible(!editMenu_->isEmpty());
  save_->setEnabled(file_menu::CanSave());
  saveAs_->setEnabled(file_menu::CanSave());
  close_->setEnabled(YORFrmEditor::GetCurrentEditor() != nullptr);
  prompt_->setText(ToQt(Prompt()).simplified());
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The event is refused in any case; the window goes only when file_menu::Quit runs the callback
  // that Quit passes.
  event->ignore();
  ActInMainWindow([this] { Quit(); });
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  event->key() == Qt::Key_Escape ? ActInMainWindow(standin::gestures::Escape) : QMainWindow::keyPressEvent(event);
}

void MainWindow::Quit() {
  file_menu::Quit([this] {
    hide();
    QApplication::exit();
  });
}

}  // namespace desk
