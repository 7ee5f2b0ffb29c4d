#include "Quillbook/host/knowledge/UnitFrame.h"

#include "Quillbook/host/knowledge/Value.h"

YORRymUnitFrame::YORRymUnitFrame(YORDialog* parent, YORString name)
    : YORDlgFrame(parent, std::move(name), YORDlgFraBare | YORDlgGridLayout), field_(Add<YORDlgEditor>("Value")) {
  Attach4Sides(field_);
  On(field_, &YORRymUnitFrame::Read);
  ShowValue();
}

void YORRymUnitFrame::Set(const YORIRymMagnitude_var& magnitude, double value, const YORIRymUnit_var& unit) {
  type_ = magnitude ? YORIRymType_var(magnitude) : YORParmDictionary::RealType();
  unit_ = unit;
  value_ = value;
  ShowValue();
}

void YORRymUnitFrame::Read() {
  if (const auto value = YORRymValue::Parse(field_->GetText(), type_, unit_)) value_ = value->AsReal();
  ShowValue();
}

void YORRymUnitFrame::ShowValue() { field_->SetText(YORRymValue(value_).Show(type_, unit_)); }
