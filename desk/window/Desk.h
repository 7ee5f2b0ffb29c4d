#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <vector>

#include "desk/views/DialogView.h"
#include "desk/window/MainWindow.h"
#include "standin/toolkit/Display.h"

namespace desk {

// Shows the running host's main window, dialogs and boxes, and turns its clock with Qt's loop.
class Desk : public standin::Presenter {
 public:
  Desk();
  ~Desk() override;

  MainWindow& Window() { return window_; }

 private:
  YORAnswer ShowBox(const standin::Box& box) override;
  void UpdateDisplay() override;
  void Settled() override;

  void Sync();
  void SyncDialogs();
  void ShowBusyCursor(bool shown);
  void WindClock();
  void Tick();

  MainWindow window_;
  std::vector<DialogView*> dialogs_;
  QTimer ticker_;
  QElapsedTimer sinceTick_;
  bool syncing_ = false;
};

}  // namespace desk
