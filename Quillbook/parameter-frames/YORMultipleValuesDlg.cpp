#include "Quillbook/parameter-frames/YORMultipleValuesDlg.h"

#include "Quillbook/host/knowledge/Errors.h"
#include "Quillbook/parameter-frames/YORMultipleValuesFrame.h"

namespace {

constexpr YORMsgCatalog kTexts("YORMultipleValuesFrame");
constexpr YORDlgStyle kStyle = YORDlgWndButtonsBelow | YORDlgWndFitContents | YORDlgWndOKCancel | YORDlgWndModal;

}  // namespace

YORMultipleValuesDlg::YORMultipleValuesDlg(YORDialog* father, const YORIRymParm_var& parameter,
                                           const YORIParmPublisher_var& publisher, const YORUnicodeString& shownName,
                                           CloseHandler onClose)
    : YORFrmDialog(father, "MultipleValues", kStyle),
      frame_(new YORMultipleValuesFrame(this, parameter, publisher)),
      onClose_(std::move(onClose)) {
  SetTitle(kTexts("Title", shownName));
  SetShortHelp(kTexts("ShortHelp", shownName));
  SetDefaultButton(kNoDefaultButton);
  Attach4Sides(frame_);
  On(this, GetDiaOKNotification(), [this] { Close(true); });
  On(this, GetDiaCANCELNotification(), [this] { Close(false); });
  On(this, GetWindCloseNotification(), [this] { Close(false); });
  Show();
}

void YORMultipleValuesDlg::Close(bool confirmed) {
  const YORErrorScope errors;
  RequestDelayedDestruction();
  if (confirmed) frame_->OnOK();
  onClose_(confirmed);
}
