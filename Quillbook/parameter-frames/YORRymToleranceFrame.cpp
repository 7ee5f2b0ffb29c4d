#include "Quillbook/parameter-frames/YORRymToleranceFrame.h"

#include "Quillbook/host/knowledge/Automation.h"
#include "Quillbook/host/knowledge/ParameterEditor.h"
#include "Quillbook/parameter-frames/YORModelNumbers.h"
#include "Quillbook/parameter-frames/YORRymParamFrame.h"

namespace {
constexpr YORMsgCatalog kTexts("YORRymToleranceFrame");
}

YORRymToleranceFrame::YORRymToleranceFrame(YORDialog* father, const YORIRymParm_var& parameter, YORDlgStyle style,
                                           const YORString& name)
    : YORDlgFrame(father, name, style),
      parameter_(parameter),
      tolerance_(parameter),
      minimum_(YORParmDictionary::GetVolatileFactory()->CreateParameter(parameter->Type(), "minimum")),
      maximum_(YORParmDictionary::GetVolatileFactory()->CreateParameter(parameter->Type(), "maximum")) {
  // For another type the fields keep the values their parameters were created with.
  if (parameter->Type()->IsKindOf(YORRymContext::DimensionType())) Refresh();

  SetDefaultOrientation(YOROrientation::Vertical);
  // The layout is vertical, so the maximum, added first, stands above the minimum.
  AddField(maximum_, "ParamFrame1", "YORRymToleranceFrame.MaximumTolerance");
  AddField(minimum_, "ParamFrame2", "YORRymToleranceFrame.MinimumTolerance");

  // Registered last, so that filling the fields above does not write the tolerance back.
  AddCallback(this, minimum_.get(), YORIParmEvents::ValueChangeEvent(), &YORRymToleranceFrame::ModifyMinimumTolerance);
  AddCallback(this, maximum_.get(), YORIParmEvents::ValueChangeEvent(), &YORRymToleranceFrame::ModifyMaximumTolerance);
}

// The key is a stem: it is completed with .Label and .LongHelp to find the two texts.
void YORRymToleranceFrame::AddField(const YORIRymParm_var& value, const YORString& name, const YORString& key) {
  YORRymParamFrame* field =
      YORIRymParamFrame_var(value)->CreateParamFrame(nullptr, this, YORRymNoCxtMenu | YORRymWithSpinner, name);
  field->SetLabelName(kTexts(key + ".Label"));
  field->SetLongHelp(kTexts(key + ".LongHelp"));
}

// Writes both limits even if neither field was touched, so a parameter without a tolerance can get
// one here.
void YORRymToleranceFrame::Apply() {
  ModifyMinimumTolerance();
  ModifyMaximumTolerance();
}

void YORRymToleranceFrame::Refresh() {
  if (!tolerance_) return;
  SetDoubleMinimumTolerance(tolerance_->MinimumTolerance());
  SetDoubleMaximumTolerance(tolerance_->MaximumTolerance());
}

void YORRymToleranceFrame::SetDoubleMinimumTolerance(double tolerance) { YORSetModelValue(minimum_, tolerance); }

void YORRymToleranceFrame::SetDoubleMaximumTolerance(double tolerance) { YORSetModelValue(maximum_, tolerance); }

// A document's parameter is written through automation, so that the change is journaled.
template <class Setter>
void YORRymToleranceFrame::Write(Setter set) {
  // Nothing is written if the interface needed for the chosen route is null.
  if (YORRym_IsVolatile(parameter_)) {
    if (tolerance_) set(*tolerance_);
  } else if (const OrvelRealParam_var automation = parameter_) {
    set(*automation);
  }
}

void YORRymToleranceFrame::ModifyMinimumTolerance() {
  // The target is a tolerance or an automation object, hence auto; both must offer setters of
  // these names.
  Write([this](auto& target) { target.SetMinimumTolerance(YORModelValueOf(minimum_)); });
}

void YORRymToleranceFrame::ModifyMaximumTolerance() {
  Write([this](auto& target) { target.SetMaximumTolerance(YORModelValueOf(maximum_)); });
}
