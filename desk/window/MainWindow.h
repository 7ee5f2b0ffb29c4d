#pragma once

#include <QLabel>
#include <QMainWindow>

#include "desk/window/TreeView.h"

namespace desk {

// The menus, the toolbar, the trees of the open documents and the status bar.
class MainWindow : public QMainWindow {
 public:
  MainWindow();

  void Sync();

 private:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

  void BuildFileMenu();
  QAction* AddFileAction(const char* key, const YORString& icon, const QKeySequence& keys, std::function<void()> act);
  void Quit();

  TreeView* tree_ = new TreeView;
  QLabel* prompt_ = new QLabel;
  QToolBar* toolbar_;
  QMenu* fileMenu_;
  QMenu* editMenu_;
  QAction* save_ = nullptr;
  QAction* saveAs_ = nullptr;
  QAction* close_ = nullptr;
};

}  // namespace desk
