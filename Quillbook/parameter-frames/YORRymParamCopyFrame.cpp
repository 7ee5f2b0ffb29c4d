/*
 * Shows a parameter directly or, with YORRymWithApply, through a copy that callbacks keep in step
 * with it. Changes to the edited parameter overwrite the copy, and Apply carries the copy's
 * content back. On the way a volatile copy can be exchanged for a stored one, to which the frame
 * is then bound anew.
 */
#include "Quillbook/parameter-frames/YORRymParamCopyFrame.h"

#include <utility>

#include "Quillbook/host/knowledge/Errors.h"
#include "Quillbook/host/knowledge/ParameterServices.h"

YORRymParamCopyFrame::YORRymParamCopyFrame(const YORIParmPublisher_var& publisher, YORDialog* father,
                                           const YORIRymParm_var& parm, const YORString& name, YORRymStyle style)
    : YORRymParamFrame(father, name), editedParm_(parm) {
  if (!(style & YORRymWithApply)) {
    // copyParm_ stays null on this path, which is how Apply knows that it has nothing to do.
    CommonPartForConstructors(publisher, parm, style);
    return;
  }
  if (!parm) return;

  copyParm_ = YORParmDictionary::GetVolatileFactory()->CreateParameter(parm->Type(), parm->RelativeName(publisher));
  CopyFrom(parm);
  AddEditedParmCallbacks();
  CommonPartForConstructors(publisher, copyParm_,
                            (style & ~YORRymWithApply) | YORRymNoCxtMenuEdit | YORRymNoMeasure | YORRymNoFormula);
}

YORRymParamCopyFrame::~YORRymParamCopyFrame() {
  // Both sets of callbacks go before the copy does, so its removal cannot call back into a frame
  // that is being destroyed.
  RemoveEditedParmCallbacks();
  RemoveParameterCallbacks();
  if (const YORISpecObject_var copy = copyParm_) copy->Remove();
}

// The copy of a driven parameter is read-only, and shows its value all the same.
void YORRymParamCopyFrame::CopyFrom(const YORIRymParm_var& source) {
  YORVudServices::CopyContentOfParm(source, copyParm_, /*withValue=*/true);
  if (IsEditedParmDriven()) copyParm_->SetUserAccessMode(YORIRymParm::UserAccessMode::ReadOnly);
}

void YORRymParamCopyFrame::AddEditedParmCallbacks() {
  for (const char* event : {YORIParmEvents::ValueChangeEvent(), YORIParmEvents::VisualizationChangeEvent()}) {
    AddCallback(this, editedParm_.get(), event, &YORRymParamCopyFrame::OnEditedParmChanged);
  }
}

void YORRymParamCopyFrame::OnEditedParmChanged() {
  // While the parameter has no value, the copy keeps what it last held.
  if (editedParm_->HasValue()) CopyFrom(editedParm_);
}

void YORRymParamCopyFrame::NotifyWithApplyCanMakeDocDirty() {
  if (!YORRym_IsVolatile(copyParm_) || YORRym_IsVolatile(editedParm_)) return;
  if (const YORIRymParmFactory_var factory = YORRym_GetFeatContainer(editedParm_)) {
    const YORIRymParm_var stored = factory->CreateParameter(editedParm_->Type(), editedParm_->RelativeName(publisher_));
    // The exchange is done before CopyFrom starts, so the former copy is the source and the stored
    // one, now in copyParm_, the target.
    CopyFrom(std::exchange(copyParm_, stored));
  }
  ChangeParameter(copyParm_);
}

void YORRymParamCopyFrame::Apply() {
  if (!copyParm_) return;
  // A driven parameter gets its value from its relation, so the value is left out of both the
  // comparison and the write.
  const bool withValue = !IsEditedParmDriven();
  if (!YORVudServices::CompareContentOfParm(copyParm_, editedParm_, withValue)) return;

  // The frame stops following while it writes, or its own change would come back as a copy in the
  // other direction. The scope exit resumes following on the early return below as well.
  RemoveEditedParmCallbacks();
  const YORScopeExit followAgain([this] { AddEditedParmCallbacks(); });
  NotifyWithApplyCanMakeDocDirty();
  if (isVolatile_ || driver_.kind == YORRymParmDriver::Kind::DesignTable) return;

  const YORErrorScope errors;
  YORVudServices::CopyContentOfParm(copyParm_, editedParm_, withValue);
  SaveInMacroOnApply(true);
}

void YORRymParamCopyFrame::SaveInMacroOnApply(bool apply) {
  if (apply && IsJournaled()) SaveInMacro(parm_);
}

bool YORRymParamCopyFrame::IsMultipleValuesSubMenuAvailable() {
  // The guard holds isVolatile_ at false until it goes out of scope, so it must stay a named
  // local: a temporary would end before the base class looks. The overrides below rely on the same
  // thing.
  const auto stored = AsIfStored();
  return YORRymParamFrame::IsMultipleValuesSubMenuAvailable();
}

bool YORRymParamCopyFrame::IsRangesSubMenuAvailable() {
  const auto stored = AsIfStored();
  return YORRymParamFrame::IsRangesSubMenuAvailable();
}

bool YORRymParamCopyFrame::IsCommentPushItemAvailable() {
  const auto stored = AsIfStored();
  return YORRymParamFrame::IsCommentPushItemAvailable();
}

bool YORRymParamCopyFrame::IsLockUnlockPushItemAvailable() {
  const auto stored = AsIfStored();
  return YORRymParamFrame::IsLockUnlockPushItemAvailable();
}

bool YORRymParamCopyFrame::IsHideShowPushItemAvailable() {
  const auto stored = AsIfStored();
  return YORRymParamFrame::IsHideShowPushItemAvailable();
}

bool YORRymParamCopyFrame::IsUnsetPushItemAvailable() {
  const auto stored = AsIfStored();
  return YORRymParamFrame::IsUnsetPushItemAvailable();
}
