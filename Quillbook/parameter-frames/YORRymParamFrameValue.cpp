// How the frame shows its parameter's value and keeps it shown.
#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/host/features/UserInfo.h"
#include "Quillbook/host/knowledge.h"
#include "Quillbook/parameter-frames/YORRymParamFrame.h"
#include "Quillbook/parameter-frames/YORRymValueChange.h"
#include "Quillbook/parameter-frames/YORRymValueControl.h"

namespace {

using Kind = YORRymParmDriver::Kind;
using ControlKind = YORRymParamFrame::ControlKind;

YORNotification* ModifyNotificationOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::Editor: return YORDlgEditor::GetEditModifyNotification();
    case ControlKind::Spinner: return YORDlgSpinner::GetSpinnerModifyNotification();
    case ControlKind::Slider: return YORDlgSlider::GetSliderModifyNotification();
    case ControlKind::CheckButton: return YORDlgCheckButton::GetChkBModifyNotification();
    default: return nullptr;
  }
}

YORUnicodeString DimensionHelp(double value, const YORIRymUnit_var& unit) {
  // A unit without a symbol, or one in degrees, minutes and seconds, does not fit the pattern of
  // one number followed by a symbol, so it formats the value itself.
  if (unit->Symbol().IsEmpty() || unit->Symbol() == "DegMinSec") return unit->Show(value);
  return YORRymNumbersDisplay::DoubleToUStringPlusUnit(unit->FromInternal(value), YORRymNumbersDisplay::kShownDigits,
                                                       unit->Symbol());
}

}  // namespace

void YORRymParamFrame::OnParameterChanged(const YOREvent& event) {
  const auto* change = dynamic_cast<const YORParmChangeNotification*>(event.notification);
  if (!change) return;
  if (!change->EffectiveChange()) {
    // Only a parameter that is free, or driven by a table, is spared the refresh.
    const bool wasDriven =
        (driver_.kind != Kind::None && driver_.kind != Kind::SetOfEquations) || IsOriginalParmDrivenByEqDim();
    // A formula just removed gives wasDriven true and a new kind of None, which differs from
    // DesignTable, so the frame refreshes. A parameter that was free and still is gives None on
    // both sides and returns.
    if (TestDrivingRelation().kind == (wasDriven ? Kind::DesignTable : Kind::None)) return;
  }
  UpdateFrameFromValue();
}

// The driver is read first, since NeedsRebuild, the button, the helps and the sensitivity depend
// on driver_. When the existing widgets no longer fit, ChangeParameter takes over with the same
// parameter and the remaining steps are skipped; otherwise the widgets are updated in place.
void YORRymParamFrame::UpdateFrameFromValue() {
  if (!control_) return;
  const YORErrorScope errors;
  UpdateDriver();
  if (NeedsRebuild()) return ChangeParameter(parm_);

  UpdateParameterValue();
  control_->Refresh();
  ManageRelationButton();
  UpdateLabel();
  SetEditorHelps();
  UpdateSensitivity();
}

// Compares what the frame would need now with what it holds. Only the presence of the button and
// the lock counts, not their icons, as ManageRelationButton can swap an icon without a rebuild.
bool YORRymParamFrame::NeedsRebuild() const {
  if (ParameterToShow(parm_) != parm_ || EditorShouldBeReadOnly() != editorReadOnly_) return true;
  if (NeedsRelationButton() != (relationButton_ != nullptr)) return true;
  if ((LockIconName() != nullptr) != (lockLabel_ != nullptr)) return true;

  const bool takesAnyValue = controlKind_ == ControlKind::Editor || controlKind_ == ControlKind::Spinner ||
                             controlKind_ == ControlKind::Slider;
  // Authorized values added to a parameter shown in an editor, spinner or slider force a rebuild.
  // So does a combo of such values once the list is empty or a relation drives the parameter.
  return HasAuthorizedValuesToOffer() ? takesAnyValue : IsListOfValues();
}

bool YORRymParamFrame::HasAuthorizedValuesToOffer() const {
  const YORValueOptions* options = parm_->Options();
  return options && options->AuthorizedCount() > 0 && !parm_->DrivingRelation();
}

// Enumerations may use a combo too. They must not count here, or NeedsRebuild would answer true at
// each refresh for an enumeration without authorized values.
bool YORRymParamFrame::IsListOfValues() const {
  return controlKind_ == ControlKind::Combo && !IsOfKind(YORRymContext::EnumType());
}

void YORRymParamFrame::UpdateSensitivity() {
  if (!IsOfKind(YORRymContext::AtomType())) return valueControl_->SetSensitive(false);

  const bool isConfiguration =
      driver_.kind == Kind::DesignTable && driver_.DesignTable()->ConfigurationParameter() == parm_;
  // Writability is asked of the parameter that YORParameterToWrite gives, which may differ from
  // the one shown.
  const bool readOnly = isConfiguration || YORParameterToWrite(parm_)->IsReadOnly();
  // A read-only editor is left as it is, neither enabled nor disabled; its state is tracked by
  // editorReadOnly_ instead, which NeedsRebuild checks.
  if (!readOnly || controlKind_ != ControlKind::Editor) valueControl_->SetSensitive(!readOnly);
}

bool YORRymParamFrame::ShowsReference() const {
  return TestFrameStyle(YORRymLiteralShared) && HasAccessMode(YORIRymParm::UserAccessMode::User);
}

void YORRymParamFrame::UpdateParameterValue() {
  if (!control_) return;
  if (!parm_->HasValue()) return SetText(NlsFile_("Unset"));
  SetText(ShowsReference() ? parm_->RelativeName(publisher_) : ShowParamIntelligently());
}

void YORRymParamFrame::SetText(const YORUnicodeString& text, YORNotify notify) {
  if (control_) control_->SetCurrentText(text);
  // The handler runs as if the user had changed the control, but with null data, so it does not
  // itself pass a notification on to the father.
  if (notify == YORNotify::Yes) OnValueControlChanged(nullptr, ModifyNotificationOf(controlKind_), nullptr);
}

YORUnicodeString YORRymParamFrame::GetCurrentText() { return control_ ? control_->GetCurrentText() : ""; }

void YORRymParamFrame::OnValueControlChanged(YORCommand*, YORNotification*, void* data) {
  if (!YORRymValueChange(*this).Handle()) return;
  SetEditorHelps();
  if (data) SendToFather(static_cast<YORNotification*>(data));
}

YORUnicodeString YORRymParamFrame::ShowParamIntelligently() const {
  YORIRymUnit_var unit;
  if (!UserDefinedUnitToDisplayShouldBeUsed(unit, parm_)) return parm_->Show();
  const YORUnicodeString text = YORVudServices::ShowParameterWithGivenUnit(parm_, unit);
  return text.IsEmpty() ? parm_->Show() : text;
}

YORUnicodeString YORRymParamFrame::ParamValueForCombo() const {
  const YORIParmAsStored_var number = parm_;
  return number && parm_->HasValue() ? ShowModelNumber(number->ValueAsStored()) : parm_->Show();
}

// The number comes in model units, as ValueAsStored gives it, and is converted to MKS before the
// unit formats it. Without a unit, as for a type that is no magnitude, the number is written as it
// is.
YORUnicodeString YORRymParamFrame::ShowModelNumber(double number) const {
  const YORIRymUnit_var unit = DisplayUnit();
  return unit ? unit->Show(YORVudServices::ModelToMKS(number, type_)) : YORRymNumbersDisplay::DoubleToUString(number);
}

YORIRymUnit_var YORRymParamFrame::DisplayUnit() const {
  const YORIRymMagnitude_var magnitude = type_;
  if (!magnitude) return nullptr;
  YORIRymUnit_var unit;
  return UserDefinedUnitToDisplayShouldBeUsed(unit, parm_) ? unit : magnitude->DisplayUnit();
}

HRESULT YORRymParamFrame::SetUserDefinedUnitToDisplay(const YORIRymUnit_var& unit) {
  // A null unit is accepted and clears the choice. An inconsistent one leaves the previous unit in
  // force and returns E_FAIL, yet the frame is refreshed in both cases.
  const bool suits = !unit || YORVudServices::IsUnitConsistentWithParm(parm_, unit);
  if (suits) displayUnit_ = unit;
  UpdateFrameFromValue();
  return suits ? S_OK : E_FAIL;
}

// S_FALSE, which SUCCEEDED accepts, means that no unit is set, so callers must test the unit
// itself or compare the result with S_OK.
HRESULT YORRymParamFrame::GetUserDefinedUnitToDisplay(YORIRymUnit_var& unit) const {
  unit = displayUnit_;
  return unit ? S_OK : S_FALSE;
}

// Writes to unit only when it returns true. The kept unit is tested against the parameter at each
// call, so one that suited an earlier parameter is ignored while it does not fit the present one.
bool YORRymParamFrame::UserDefinedUnitToDisplayShouldBeUsed(YORIRymUnit_var& unit,
                                                            const YORIRymParm_var& parameter) const {
  if (!TestFrameStyle(YORRymDisplayWithUserDefinedUnit)) return false;
  if (!YORVudServices::IsUnitConsistentWithParm(parameter ? parameter : parm_, displayUnit_)) return false;
  unit = displayUnit_;
  return true;
}

void YORRymParamFrame::SetLabelName(const YORUnicodeString& name) {
  if (!label_) return;
  labelName_ = name;
  UpdateLabel();
}

void YORRymParamFrame::UpdateLabel() {
  if (!label_) return;
  // The label names originalParm_, which may differ from parm_, unless SetLabelName gave a text;
  // an empty text given there counts too.
  label_->SetTitle(labelName_.value_or(originalParm_->Name()));
  if (labelName_) valueControl_->SetTitle(*labelName_);
}

void YORRymParamFrame::SetFocusOnNT() {
  if (valueControl_ && dynamic_cast<YORDlgDialog*>(GetFatherWindow())) valueControl_->SetFocus();
}

void YORRymParamFrame::SetEditorHelps(const YORUnicodeString& shortHelp, const YORUnicodeString& help,
                                      const YORUnicodeString& longHelp) {
  // An empty argument keeps the earlier custom text, so a call can change one help without
  // touching the other two, but none can be reset to its default this way.
  if (!shortHelp.IsEmpty()) customShortHelp_ = shortHelp;
  if (!help.IsEmpty()) customHelp_ = help;
  if (!longHelp.IsEmpty()) customLongHelp_ = longHelp;
  SetEditorHelps();
}

void YORRymParamFrame::SetEditorHelps() {
  if (!valueControl_) return;
  // The texts made for a type are kept until type_ changes. Emptying them here makes TypeHelp look
  // them up again with the new type's name.
  if (helpsType_ != type_) {
    helpsType_ = type_;
    typeHelp_ = typeLongHelp_ = YORUnicodeString();
  }
  const YORUnicodeString& help = customHelp_ ? *customHelp_ : TypeHelp("YORRymParamFrame.ParamValue_.Help", typeHelp_);
  const YORUnicodeString& longHelp = customLongHelp_ ? *customLongHelp_
                                     : TestFrameStyle(YORRymNoCxtMenu)
                                         ? help
                                         : TypeHelp("YORRymParamFrame.ParamValue_.LongHelp", typeLongHelp_);
  valueControl_->SetShortHelp(customShortHelp_ ? *customShortHelp_ : DefaultShortHelp());
  valueControl_->SetHelp(help);
  valueControl_->SetLongHelp(longHelp);
}

const YORUnicodeString& YORRymParamFrame::TypeHelp(std::string_view key, YORUnicodeString& kept) {
  if (kept.IsEmpty()) kept = NlsFile_(key, type_->UserName());
  return kept;
}

// The first source that applies wins: the user's comment, the body of an active formula, the value
// in its unit, the enumeration's description, then the plain text. An unset value or a type that
// is no atom gets no help beyond the first two.
YORUnicodeString YORRymParamFrame::DefaultShortHelp() const {
  if (const YORIAllowUserInfo_var info = parm_; info && !info->GetComment().IsEmpty()) return info->GetComment();

  const YORIRymRelationExp_var relation = driver_.RelationExp();
  if (relation && relation->Type() == YORRymContext::RelationExpFctType() && relation->IsActive()) {
    return NlsFile_("YORRymParamFrame.widget1.ShortHelp", relation->Body());
  }
  if (!parm_->HasValue() || !IsOfKind(YORRymContext::AtomType())) return {};
  if (const YORIRymUnit_var unit = DisplayUnit()) return DimensionHelp(parm_->Value().AsReal(), unit);

  const YORIEnumere_var enumeration = type_;
  const int position = parm_->Value().AsInteger();
  if (!enumeration || !enumeration->ValueDescriptions().HasPosition(position)) return ShowParamIntelligently();
  return enumeration->ValueDescriptions()[position];
}

bool YORRymParamFrame::IsJournaled() const {
  return !isVolatile_ && !(style_ & (YORRymLiteralShared | YORRymNoJournaling));
}

void YORRymParamFrame::SaveInMacro(const YORIRymParm_var& parameter) {
  const YORIRymType_var& type = parameter->Type();
  const YORRymValue& value = parameter->Value();
  if (!type || !value.IsSet() || YORRym_IsVolatile(parameter)) return;

  const auto log = [&](const char* automationInterface, const YORRymValue& argument) {
    YORIExecLogEnv::LogCall(parameter, automationInterface, "put_Value", {argument});
  };
  // The dimension test must stay before the one for reals: a type that answers to both is then
  // logged as OrvelDimension with its stored value, not as OrvelRealParam. A type that matches no
  // branch leaves no trace in the macro.
  if (type->IsKindOf(YORParmDictionary::StringType())) {
    log("OrvelStrParam", YORRymContext::RemoveDoubleCote(value.AsText()));
  } else if (type->IsKindOf(YORParmDictionary::BooleanType())) {
    log("OrvelBoolParam", value.AsBoolean());
  } else if (type->IsKindOf(YORParmDictionary::IntegerType())) {
    log("OrvelIntParam", value.AsInteger());
  } else if (type->IsKindOf(YORRymContext::DimensionType())) {
    log("OrvelDimension", YORIParmAsStored_var(parameter)->ValueAsStored());
  } else if (type->IsKindOf(YORParmDictionary::RealType())) {
    log("OrvelRealParam", value.AsReal());
  }
}

void YORRymParamFrame::DispatchModifyEvent(const YORIRymParm_var& parameter) {
  YOREditorContext::current_.DispatchCallbacks(YORRymServices::ParameterChangedAndRelationsEvaluated(), nullptr,
                                               parameter.Object());
}
