#pragma once

#include "Quillbook/parameter-frames/YORRymParamFrame.h"

// With YORRymWithApply, edits a copy of a parameter, follows the parameter meanwhile, and writes back on Apply.
// The copy is volatile until the menu or Apply needs one that the document holds; it goes with the frame.
class YORRymParamCopyFrame : public YORRymParamFrame {
  YOR_CLASS(YORRymParamCopyFrame, YORRymParamFrame)
  // The frame stays empty for a null parameter.
  YORRymParamCopyFrame(const YORIParmPublisher_var& publisher, YORDialog* father, const YORIRymParm_var& parm,
                       const YORString& name, YORRymStyle style);
  ~YORRymParamCopyFrame() override;

  YORIRymParm_var CurrentParm() const override { return copyParm_; }
  void Apply() override;

 protected:
  virtual void SaveInMacroOnApply(bool apply);
  void NotifyWithApplyCanMakeDocDirty() override;

  // The menu offers these for a volatile copy as it would for the parameter.
  bool IsMultipleValuesSubMenuAvailable() override;
  bool IsRangesSubMenuAvailable() override;
  bool IsCommentPushItemAvailable() override;
  bool IsLockUnlockPushItemAvailable() override;
  bool IsHideShowPushItemAvailable() override;
  bool IsUnsetPushItemAvailable() override;

 private:
  YORScopedValue<bool> AsIfStored() { return YORScopedValue(isVolatile_, false); }
  bool IsEditedParmDriven() const { return editedParm_->DrivingRelation() != nullptr; }

  void CopyFrom(const YORIRymParm_var& source);
  void AddEditedParmCallbacks();
  void RemoveEditedParmCallbacks() { RemoveSubscriberCallbacks(this, editedParm_.get()); }
  void OnEditedParmChanged();

  YORIRymParm_var editedParm_;
  YORIRymParm_var copyParm_;
};
