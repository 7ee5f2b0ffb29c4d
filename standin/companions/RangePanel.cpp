// The panel in which another module would bound the value of a picked parameter.
#include "Quillbook/core/YORRymSelectionCmd.h"
#include "Quillbook/host/component/Dictionary.h"
#include "Quillbook/host/toolkit.h"
#include "Quillbook/parameter-frames/YORRangeFrame.h"
#include "standin/frame/Frame.h"

namespace {

// Lets the user pick a writable parameter of a real type and edit its range in a YORRangeFrame.
// The OK button stays insensitive until the first accepted pick, so that OnOK has a frame to call.
// A later pick replaces the frame, while a refused one leaves the current subject in place. The
// father hears of OK only when the frame accepts its input.
class RangePanel : public YORRymSelectionDlg {
  YOR_RESOURCES(RangePanel, YORRymSelectionDlg)
  RangePanel() : YORRymSelectionDlg(YORMainWindow(), "RangePanel", YORDlgWndStandard) {
    SetButtonSensitive(YORDlgButton::OK, false);
    On(this, GetDiaOKNotification(), &RangePanel::OnOK);
  }

  void OnLiteralSelection(const YORIRymParm_var& parameter) override {
    if (!parameter->Type()->IsKindOf(YORParmDictionary::RealType()) || parameter->IsReadOnly()) return;
    // The old frame goes first, as its successor takes the same grid cell.
    YORDiscard(frame_);
    frame_ = new YORRangeFrame(this, parameter);
    frame_->SetGridConstraints({1, 0});
    subject_->SetTitle(parameter->Name());
    SetButtonSensitive(YORDlgButton::OK, true);
  }

 private:
  void OnOK() {
    if (frame_->OnOK()) SendToFather(GetDiaOKNotification());
  }

  YORDlgLabel* subject_ = Add<YORDlgLabel>({0, 0}, "Subject");
  YORRangeFrame* frame_ = nullptr;
};

class RangePanelCmd : public YORRymSelectionCmd {
 public:
  RangePanelCmd() : YORRymSelectionCmd(new RangePanel, "RangePanel", YORDlgEngDefault, YORCommandMode::Exclusive) {}
};

const standin::WorkbenchEntry kEntry(standin::WorkbenchEntry::Group::Panels, "RangePanel", "RangePanelCmd");

}  // namespace

YOR_REGISTER_COMMAND(RangePanelCmd);
