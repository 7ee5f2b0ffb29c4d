#pragma once

#include "Quillbook/host/toolkit.h"
#include "Quillbook/parameter-frames/YORRymMenuItems.h"
#include "Quillbook/parameter-frames/YORRymValueControl.h"

class YORRymParamFrame;
class YORRymUnitFrame;

// Edits a number with buttons that add and subtract its step. It writes what they give itself, and journals it
// whatever the frame's style; a typed text is the frame's to handle.
class YORRymSpinner : public YORDlgSpinner, public YORRymValueControl {
  YOR_CLASS(YORRymSpinner, YORDlgSpinner)
  YOR_RESOURCES(YORRymSpinner, YORDlgSpinner)
  YORRymSpinner(YORDialog* father, const YORString& name, const YORIRymParm_var& parameter,
                const YORIParmPublisher_var& publisher, YORRymParamFrame& frame);

  void Refresh() override;
  YORUnicodeString GetCurrentText() override { return GetText(); }
  void SetCurrentText(const YORUnicodeString& text) override { SetText(text); }

  // The sub-menus of the steps and of the previous values.
  void AddStepMenu(YORDlgMenu& menu);
  void RemoveStepMenuCallbacks() { menuItems_.Unbind(); }

 private:
  bool IsParameterReadOnly() const;
  // Whether a step that way stays within the range, for a parameter that the buttons may step.
  bool CanStep(const YORValueOptions& options, Direction direction) const;
  double Stepped(const YORIRymParm_var& target, Direction direction) const;
  void OnButtonUp() { OnButton(Direction::Up, GetSpinnerBtnUpNotification()); }
  void OnButtonDown() { OnButton(Direction::Down, GetSpinnerBtnDownNotification()); }
  void OnButton(Direction direction, YORNotification* notification);

  void OnStepChosen(double step);
  void OnPreviousValue(double value);
  void OnNewStep();
  void CreateStepDialog();
  void OnNewStepOK();
  void HideStepDialog() { stepDialog_->Hide(); }

  YORRymParamFrame& frame_;
  YORIParmPublisher_var publisher_;
  YORRymMenuItems menuItems_{*this};
  YORDlgDialog* stepDialog_ = nullptr;  // made on first use, and kept
  YORRymUnitFrame* unitField_ = nullptr;
};
