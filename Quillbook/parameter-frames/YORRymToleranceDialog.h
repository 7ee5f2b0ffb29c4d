#pragma once

#include <optional>

#include "Quillbook/host/frame/ApplicationFrame.h"
#include "Quillbook/host/knowledge/Parameter.h"

class YORRymToleranceFrame;

// Edits a parameter's tolerance, and puts it back on Cancel. It shows and destroys itself: make one with `new`.
class YORRymToleranceDialog : public YORFrmDialog {
  YOR_CLASS(YORRymToleranceDialog, YORFrmDialog)
  static inline YORDlgStyle _sStyle = YORDlgWndButtonsBelow | YORDlgWndFitContents | YORDlgWndOKCancel | YORDlgWndModal;

  explicit YORRymToleranceDialog(const YORIRymParm_var& parameter);

 private:
  struct Tolerance {
    double minimum;
    double maximum;
  };

  void OnOk();
  void OnCancel();

  YORIParmTolerance_var tolerance_;
  std::optional<Tolerance> saved_;  // as the dialog found it
  YORRymToleranceFrame* frame_;
};
