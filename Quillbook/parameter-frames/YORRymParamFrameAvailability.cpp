// Which items the frame's contextual menu offers.
#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/host/frame/ApplicationFrame.h"
#include "Quillbook/parameter-frames/YORRymParamFrame.h"

using AccessMode = YORIRymParm::UserAccessMode;

// Answers, for each entry of the contextual menu, whether it applies to the parameter as it now
// stands, from the style, the access mode, the control kind and the driver. The public style
// switch and the hidden shared literal are settled here, and the other menu predicates build on
// this through IsSubMenuAvailable. Submenus for tolerances, multiple values and ranges each have a
// create and a modify test that exclude each other. Nothing is stored, so the answers follow the
// frame's state at the time of the call.
bool YORRymParamFrame::OffersMenu() const {
  if (TestFrameStyle(YORRymNoCxtMenu)) return false;
  return !TestFrameStyle(YORRymLiteralShared) || !HasAccessMode(AccessMode::NotSeen);
}

bool YORRymParamFrame::IsLengthOrAngle() const {
  return IsOfKind(YORParmDictionary::LengthType()) || IsOfKind(YORParmDictionary::AngleType());
}

// Shared by multiple values and ranges, so a condition added here affects both submenus.
bool YORRymParamFrame::MayRestrictValue() const {
  return !HasAccessMode(AccessMode::ReadOnly) && !parm_->DrivingRelation() && !IsOfKind(YORRymContext::ListType()) &&
         controlKind_ != ControlKind::RadioButtons;
}

bool YORRymParamFrame::IsSubMenuAvailable() { return OffersMenu(); }

bool YORRymParamFrame::IsToleranceSubMenuAvailable() {
  return IsSubMenuAvailable() && !isVolatile_ && IsLengthOrAngle() && !TestFrameStyle(YORRymNoTolerance) &&
         YORApplicationFrame::GetFrame() && parm_.Answers<YORIParmTolerance>();
}

bool YORRymParamFrame::IsModifyToleranceSubMenuAvailable() {
  return IsToleranceSubMenuAvailable() && !IsCreateTolerancePushItemAvailable();
}

bool YORRymParamFrame::IsCreateTolerancePushItemAvailable() {
  const YORIParmTolerance_var tolerance = parm_;
  // The tolerance may be null at this point, as it is fetched before the submenu test has run.
  return IsToleranceSubMenuAvailable() && !(tolerance && tolerance->HasTolerance());
}

bool YORRymParamFrame::IsMeasureBetweenPushItemAvailable() {
  return IsSubMenuAvailable() && !driver_.Measure() && !TestFrameStyle(YORRymNoMeasure) && !parm_->IsReadOnly() &&
         IsLengthOrAngle() && !IsListOfValues();
}

bool YORRymParamFrame::IsMeasureItemPushItemAvailable() { return IsMeasureBetweenPushItemAvailable(); }

bool YORRymParamFrame::IsMultipleValuesSubMenuAvailable() {
  return IsSubMenuAvailable() && !TestFrameStyle(YORRymNoCxtMenuMultipleValues) &&
         (!isVolatile_ || TestFrameStyle(YORRymEditMultipleForVolatile)) && MayRestrictValue();
}

bool YORRymParamFrame::IsCreateMultipleValuesPushItemAvailable() {
  // An enumeration shown in a combo is not a list of values, so it gets neither the create nor the
  // modify item, even when the submenu test passes.
  const bool isEnumerationCombo = controlKind_ == ControlKind::Combo && !IsListOfValues();
  return IsMultipleValuesSubMenuAvailable() && !IsModifyMultipleValuesSubMenuAvailable() && !isEnumerationCombo;
}

bool YORRymParamFrame::IsModifyMultipleValuesSubMenuAvailable() {
  return IsMultipleValuesSubMenuAvailable() && IsListOfValues();
}

// The test for options is what lets IsCreateRangesPushItemAvailable dereference them; an override
// must not answer true without them.
bool YORRymParamFrame::IsRangesSubMenuAvailable() {
  return IsSubMenuAvailable() && IsOfKind(YORParmDictionary::RealType()) && !TestFrameStyle(YORRymNoRange) &&
         parm_->Options() && MayRestrictValue();
}

bool YORRymParamFrame::IsCreateRangesPushItemAvailable() {
  if (!IsRangesSubMenuAvailable()) return false;
  const YORRange range = parm_->Options()->Range();
  // One bound is enough to count as an existing range: a lower bound of 0 with no upper one offers
  // modify, not create.
  return !range.lower.Exists() && !range.upper.Exists();
}

bool YORRymParamFrame::IsModifyRangesSubMenuAvailable() {
  return IsRangesSubMenuAvailable() && !IsCreateRangesPushItemAvailable();
}

bool YORRymParamFrame::IsCommentPushItemAvailable() { return IsSubMenuAvailable() && !isVolatile_; }

bool YORRymParamFrame::IsLockUnlockPushItemAvailable() {
  return IsSubMenuAvailable() && !HasAccessMode(AccessMode::ReadOnly) && !parm_->DrivingRelation() && !isVolatile_ &&
         !IsOriginalParmDrivenByEqDim();
}

bool YORRymParamFrame::IsHideShowPushItemAvailable() {
  return IsSubMenuAvailable() && !isVolatile_ && YORPuxServices::IsHideShowSubMenuAvailable(parm_);
}

// The style here has to ask for the item, unlike the styles that suppress others.
bool YORRymParamFrame::IsUnsetPushItemAvailable() {
  return IsSubMenuAvailable() && parm_->HasValue() && TestFrameStyle(YORRymWithUnsetMenu);
}

// Either style bit removes the item. Volatile parameters need no test of their own, because Init
// gives them YORRymNoRename.
bool YORRymParamFrame::IsRenamePushItemAvailable() {
  return IsSubMenuAvailable() && !(style_ & (YORRymNoRename | YORRymNoCxtMenuEdit));
}

bool YORRymParamFrame::IsDissociatePushItemAvailable() {
  const YORIDesignTable_var table = driver_.DesignTable();
  // The parameter that selects the table's configuration is excluded, even though the table is its
  // driver.
  return IsSubMenuAvailable() && table && table->ConfigurationParameter() != parm_;
}
