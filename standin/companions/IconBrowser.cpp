// A client of the icon browser, as another module would be. It tells the user which icon it was given.
#include "Quillbook/host/component/Dictionary.h"
#include "Quillbook/tools/YORVudIconBrowserDlg.h"
#include "standin/frame/Frame.h"

namespace {

constexpr YORMsgCatalog kTexts("IconBrowserCmd");

class IconBrowserCmd : public YORCommand {
 public:
  IconBrowserCmd() : YORCommand("IconBrowser", YORCommandMode::Shared) {
    // The dialog exists by now, because members are initialised before the constructor's body
    // runs.
    AddCallback(this, browser_.get(), YORVudIconBrowserDlg::ICON_BROWSER_OK(), &IconBrowserCmd::OnChosen);
    AddCallback(this, browser_.get(), YORVudIconBrowserDlg::ICON_BROWSER_CANCEL(),
                [this] { RequestDelayedDestruction(); });
    browser_->Show();
  }

  YORStatusChange Cancel(YORCommand*, YORNotification*) override {
    // The dialog is discarded here alone; both OK and Cancel in it only ask for the command's
    // destruction, which leads to this call.
    YORDiscard(browser_);
    return YORStatusChange::Completed;
  }

 private:
  void OnChosen() {
    // Hidden rather than discarded, because the chosen icon and the title are still read from it.
    browser_->Hide();
    YORShowInformation(kTexts("Chosen", browser_->GetIconSelected()), browser_->GetTitle());
    RequestDelayedDestruction();
  }

  YORWeak<YORVudIconBrowserDlg> browser_ = new YORVudIconBrowserDlg(YORMainWindow());
};

const standin::WorkbenchEntry kEntry(standin::WorkbenchEntry::Group::Tools, "IconBrowser", "IconBrowserCmd");

}  // namespace

YOR_REGISTER_COMMAND(IconBrowserCmd);
