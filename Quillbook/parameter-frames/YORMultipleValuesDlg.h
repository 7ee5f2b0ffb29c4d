#pragma once

#include <functional>

#include "Quillbook/host/frame/ApplicationFrame.h"
#include "Quillbook/host/knowledge/Parameter.h"

class YORMultipleValuesFrame;

// A modal dialog around a YORMultipleValuesFrame. It shows and destroys itself: make one with `new`.
class YORMultipleValuesDlg : public YORFrmDialog {
  YOR_CLASS(YORMultipleValuesDlg, YORFrmDialog)
  // Told whether the user pressed OK, in which case the values are written by then.
  using CloseHandler = std::function<void(bool confirmed)>;

  // `shownName` is the parameter's in the title.
  YORMultipleValuesDlg(YORDialog* father, const YORIRymParm_var& parameter, const YORIParmPublisher_var& publisher,
                       const YORUnicodeString& shownName, CloseHandler onClose);

 private:
  void Close(bool confirmed);

  YORMultipleValuesFrame* frame_;
  CloseHandler onClose_;
};
