// What the frame tells of the relation or measure that drives its parameter.
#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/host/features/Instance.h"
#include "Quillbook/host/knowledge/Switches.h"
#include "Quillbook/parameter-frames/YORRymParamEditors.h"
#include "Quillbook/parameter-frames/YORRymParamFrame.h"

namespace {

using Kind = YORRymParmDriver::Kind;
using AccessMode = YORIRymParm::UserAccessMode;

struct ButtonLook {
  const char* icon;
  const char* helpKey;
};

// A check's icon follows the parameter's own boolean value and a measure's follows its measure
// kind, so the look can change while the driver stays the same. ManageRelationButton therefore
// asks again at each refresh.
ButtonLook LookOf(const YORRymParmDriver& driver, const YORIRymParm_var& parameter) {
  switch (driver.kind) {
    case Kind::DesignTable: return {"I_SmallDT", "RelButtonDTHelp"};
    case Kind::Formula: return {"I_SmallFormula", "RelButtonFormHelp"};
    case Kind::Rule: return {"I_SmallRule", "RelButtonRuleHelp"};
    case Kind::Check:
      return {parameter->Value().AsBoolean() ? "I_SmallCheckOK" : "I_SmallCheckKO", "RelButtonCheckHelp"};
    case Kind::SetOfEquations: return {"I_SmallSetOfEquations", "RelButtonSetOfEquationsHelp"};
    case Kind::Measure: {
      const bool isItem = driver.Measure()->GetKind() == YORMeasureKind::Item;
      return {isItem ? "I_SmalMeasureItem" : "I_SmallMeasureBetween", "MeasureHelp"};
    }
    default: return {"I_vudSEquivalentDimensions", "RelButtonRuleHelp"};
  }
}

// Gives the table's first output only when the parameter is that table's configuration parameter.
// Otherwise, or when the table has no outputs, the parameter itself comes back, which
// ParameterToShow reads as no change.
YORIRymParm_var FirstOutputInPlaceOf(const YORIRymParm_var& configuration) {
  const YORIDesignTable_var table = YORRymParmDriver::Of(configuration).DesignTable();
  if (!table || table->ConfigurationParameter() != configuration) return configuration;
  const YORListVal<YORIRymParm_var> outputs = table->Outputs();
  return outputs.IsEmpty() ? configuration : outputs.First();
}

}  // namespace

YORIRymParm_var YORRymParamFrame::ParameterToShow(const YORIRymParm_var& parm) const {
  YORIdentitySet passed;
  for (YORIRymParm_var shown = parm; passed.Insert(shown);) {
    YORIRymParm_var next = TestFrameStyle(YORRymDTConfigFirstOutParameter) ? FirstOutputInPlaceOf(shown) : shown;
    if (next == shown) next = YORParameterToWrite(shown);
    if (next == shown) return shown;
    shown = next;
  }
  return parm;  // the parameters stand for each other in a circle
}

YORRymParmDriver YORRymParamFrame::TestDrivingRelation() const {
  return YORRymParmDriver::Of(parm_, /*seesFormulas=*/!TestFrameStyle(YORRymNoFormula));
}

void YORRymParamFrame::UpdateDriver() {
  driver_ = TestDrivingRelation();
  // This method only raises the flag and does not lower it, so one driver that is not editable
  // keeps it set through later updates.
  relationNotEditable_ |= !driver_.IsEditable();
  // From here on, tests of driver_.kind see no driver for such a relation or table; a measure
  // keeps its kind.
  if (relationNotEditable_ && (driver_.RelationExp() || driver_.DesignTable())) driver_.kind = Kind::None;
}

bool YORRymParamFrame::IsOriginalParmDrivenByEqDim() const {
  return originalParm_ && YORDrivingEquivalentDimensions(originalParm_);
}

bool YORRymParamFrame::IsDrivenByEquivalentDimensions() const {
  return driver_.kind == Kind::EquivalentDimensions || IsOriginalParmDrivenByEqDim();
}

// A table, rule or check keeps the button even when equivalent dimensions drive the original
// parameter. Anything else, such as a formula or no driver at all, gives way to those dimensions.
YORRymParmDriver YORRymParamFrame::DriverBehindButton() const {
  const bool comesFirst =
      driver_.kind == Kind::DesignTable || driver_.kind == Kind::Rule || driver_.kind == Kind::Check;
  if (comesFirst || !IsOriginalParmDrivenByEqDim()) return driver_;
  return {Kind::EquivalentDimensions, YORDrivingEquivalentDimensions(originalParm_)};
}

bool YORRymParamFrame::EditorShouldBeReadOnly() const {
  return parm_->IsReadOnly() && driver_.kind != Kind::EquivalentDimensions;
}

bool YORRymParamFrame::DoManageFormulas() const {
  using State = YORIRymNaming::State;
  if (TestFrameStyle(YORRymLiteralShared) && HasAccessMode(AccessMode::NotSeen)) return false;
  if (!publisher_ || (style_ & (YORRymNoFormula | YORRymRelationButtonDisabled))) return false;
  if (!parm_->AcceptsFormula() || HasAccessMode(AccessMode::ReadOnly)) return false;

  const YORIRymRelation_var relation = parm_->DrivingRelation();
  // Having no relation passes. A relation in a state other than Applicative or User, for instance
  // Internal, blocks the formula commands.
  if (relation && relation->GetState() != State::Applicative && relation->GetState() != State::User) return false;
  return YORPuxServices::DataManagementAllowsChanges(parm_);
}

bool YORRymParamFrame::NeedsRelationButton() const {
  return !relationNotEditable_ && DriverBehindButton().kind != Kind::None;
}

const char* YORRymParamFrame::LockIconName() const {
  // The lock and the relation button exclude each other: whenever the button is needed there is no
  // lock icon. NeedsRebuild compares both answers with the widgets that exist.
  if (TestFrameStyle(YORRymNoBitmap) || isVolatile_ || NeedsRelationButton()) return nullptr;
  if (HasAccessMode(AccessMode::ReadOnly) || parm_->IsLocked()) return "I_LockedParameter";

  const YORIRymRelationExp_var relation = driver_.RelationExp();
  const bool isInternal = relation && relation->GetState() == YORIRymNaming::State::Internal;
  return isInternal && relation->IsActive() ? "I_LockedFormula" : nullptr;
}

void YORRymParamFrame::CreateRelationButton() {
  relationButton_ = Row()->Add<YORDlgPushButton>("RelationButton");
  // The driver is worked out at the push, not captured here, so the button opens whatever drives
  // the parameter by then. Repeated pushes arrive as a separate notification and share the
  // handler.
  const auto onPush = [this] { editors_->OnRelationButtonPushed(DriverBehindButton()); };
  On(relationButton_, onPush);
  On(relationButton_, YORDlgPushButton::GetPushBRepeatNotification(), onPush);
}

void YORRymParamFrame::CreateBitmapLabel() { lockLabel_ = Row()->Add<YORDlgLabel>("ParmLabel"); }

void YORRymParamFrame::ManageRelationButton() {
  if (lockLabel_) lockLabel_->SetIconName(LockIconName());
  if (!relationButton_) return;

  const YORRymParmDriver driver = DriverBehindButton();
  const ButtonLook look = LookOf(driver, parm_);
  const YORUnicodeString help = NlsFile_(look.helpKey);
  relationButton_->SetIconName(look.icon);
  relationButton_->SetHelp(help);
  relationButton_->SetLongHelp(help);
  relationButton_->SetShortHelp(help);
  relationButton_->SetSensitive(CanOpen(driver));
}

// A table needs a publisher but ignores the disabled style, while a measure respects that style
// and ignores the publisher. The kinds under default need both, and an object that is not
// temporarily broken.
bool YORRymParamFrame::CanOpen(const YORRymParmDriver& driver) const {
  const bool isDisabled = TestFrameStyle(YORRymRelationButtonDisabled);
  switch (driver.kind) {
    case Kind::EquivalentDimensions: return true;
    case Kind::DesignTable: return publisher_ != nullptr;
    case Kind::Measure: return !isDisabled;
    default: return publisher_ && !isDisabled && !YORVudServices::IsTemporarilyBroken(driver.object);
  }
}
