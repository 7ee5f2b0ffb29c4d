#pragma once

#include <QPushButton>
#include <map>

#include "desk/views/ContainerViews.h"

namespace desk {

// A dialog's window, with its buttons below its contents.
class DialogView : public ViewOf<YORDlgDialog, QWidget> {
 public:
  // The window stays above `owner`, which may be null, and goes with it.
  DialogView(YORDlgDialog& model, QWidget* owner);

  // Syncs, and then shows, hides, places and sizes the window as the model now wants it.
  void Present();

 private:
  void Refresh() override;
  void SyncChildren() override { grid_.Sync(*model_); }
  bool eventFilter(QObject* watched, QEvent* event) override;

  QLayout* MakeButtons();
  void Open();
  void FollowContents();
  void OrderTabStops();
  bool HandleKey(int key);
  void ReportPlace();

  QWidget* contents_ = new QWidget(qt_);
  Grid grid_{contents_};
  std::map<YORDlgButton, QPushButton*> buttons_;
  std::vector<QWidget*> tabStops_;
  DRECT knownPlace_;
  QSize wantedSize_;
};

}  // namespace desk
