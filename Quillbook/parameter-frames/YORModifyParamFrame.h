#pragma once

#include "Quillbook/host/knowledge/FrameStyles.h"
#include "Quillbook/host/knowledge/Parameter.h"
#include "Quillbook/host/toolkit.h"

class YORRymParamFrame;

// A parameter's name in a field, beside the frame of its value. A committed name is checked, applied and journaled
// at once, so the owner's OK has nothing left to do.
class YORModifyParamFrame : public YORDlgFrame {
  YOR_CLASS(YORModifyParamFrame, YORDlgFrame)
  YOR_RESOURCES(YORModifyParamFrame, YORDlgFrame)
  // The parameter may be null. Names are shown and checked relative to the publisher. Call Build next.
  YORModifyParamFrame(YORDialog* father, const YORIRymParm_var& parameter, const YORIParmPublisher_var& publisher,
                      YORRymStyle parameterFrameStyle, const YORString& name, YORDlgStyle frameStyle, int nameWidth,
                      YORDlgStyle editorStyle);

  void Build();

  // A null parameter empties both fields. With `updateDisplay` the host repaints at once.
  void ChangeParm(const YORIRymParm_var& parameter, bool updateDisplay);

  // For when the parameter was renamed elsewhere.
  void UpdateParamName();

  virtual void EditName(YORCommand* sender, YORNotification* notification, void* data);

 private:
  void ShowValueOf(const YORIRymParm_var& parameter);
  YORUnicodeString ShownName() const;
  YORUnicodeString HelpName() const;

  YORDlgEditor* nameEditor_ = nullptr;
  YORRymParamFrame* parameterFrame_ = nullptr;
  YORRymStyle parameterFrameStyle_;
  YORIRymParm_var currentParameter_;
  YORIRymParm_var initialParameter_;
  YORIRymParm_var placeholder_;  // what the value frame shows in place of no parameter
  YORIParmPublisher_var publisher_;
  int nameWidth_;
  YORDlgStyle editorStyle_;
};
