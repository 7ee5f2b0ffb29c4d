#pragma once

#include "Quillbook/host/toolkit/Controls.h"
#include "Quillbook/parameter-frames/YORRymValueControl.h"

// Edits a Boolean parameter, which it writes before its father hears of the click.
class YORRymCheckButton : public YORDlgCheckButton, public YORRymValueControl {
  YOR_CLASS(YORRymCheckButton, YORDlgCheckButton)
  YORRymCheckButton(YORDialog* father, const YORString& name, const YORIRymParm_var& parameter, bool noJournaling);

  void Refresh() override;
  YORUnicodeString GetCurrentText() override { return IsChecked() ? "true" : "false"; }
  void SetCurrentText(const YORUnicodeString& text) override { SetChecked(text.Contains("true")); }

 private:
  void OnStateChange();
};
