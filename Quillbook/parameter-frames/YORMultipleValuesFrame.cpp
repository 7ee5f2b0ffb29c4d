#include "Quillbook/parameter-frames/YORMultipleValuesFrame.h"

#include "Quillbook/core/YORFrameStyles.h"

#include <algorithm>

#include "Quillbook/host/knowledge/Automation.h"
#include "Quillbook/host/knowledge/ParameterEditor.h"
#include "Quillbook/parameter-frames/YORModelNumbers.h"
#include "Quillbook/parameter-frames/YORRymParamFrame.h"

namespace {

constexpr YORRymStyle kValueStyle = YORRymRightAttachment | YORRymNoLabel | YORRymNoRename | YORRymNoFormula;

constexpr int kLabelRow = 0;
constexpr int kNewValueRow = 1;
constexpr int kListRow = 2;
constexpr int kOrderColumn = 1;
constexpr int kRemoveButtonsRow = 1;  // below the list, in its frame

bool AreSame(const YORRymValue& a, const YORRymValue& b) {
  return a.IsNumber() ? YORAreSameNumber(a.AsReal(), b.AsReal()) : a == b;
}

YORUnicodeString ShowNumber(double number, const YORIRymMagnitude_var& magnitude) {
  if (!magnitude) return YORRymNumbersDisplay::DoubleToUString(number);
  return magnitude->DisplayUnit()->Show(magnitude->ReferenceUnit()->ToInternal(number));
}

}  // namespace

YORMultipleValuesFrame::YORMultipleValuesFrame(YORDialog* father, YORIRymParm_var parameter,
                                               YORIParmPublisher_var publisher)
    : YORDlgFrame(father, "MultipleValues", YORDlgFraBare),
      parameter_(std::move(parameter)),
      publisher_(std::move(publisher)) {
  if (!parameter_) {
    RequestDelayedDestruction();
    return;
  }
  Add<YORDlgLabel>({.row = kLabelRow, .columnSpan = 2}, "Label_");
  BuildValueField();
  BuildList();
  SetGridRowResizable(kListRow);
  SetGridColumnResizable(0);
  RefreshDialogWithParmMultipleValues();
}

void YORMultipleValuesFrame::BuildValueField() {
  newValue_ = YORParmDictionary::GetVolatileFactory()->CreateParameter(parameter_->Type(), "NewValue");
  // The value that it happens to hold can then be added too.
  YORIParmEvents_var(newValue_)->SetEventsMode(YORIParmEvents::Mode::OnEveryValuation);

  valueFrame_ = YORIRymParamFrame_var(newValue_)->CreateParamFrame(publisher_, this, kValueStyle);
  valueFrame_->SetGridConstraints({kNewValueRow, 0});
  valueFrame_->ClearValue();
  valueFrame_->SetFocusOnNT();
  AddCallback(this, newValue_.get(), YORIParmEvents::ValueChangeEvent(), &YORMultipleValuesFrame::AddValue);
}

void YORMultipleValuesFrame::BuildList() {
  auto* removeFrame = Add<YORDlgFrame>({kListRow, 0}, "RemoveFrame_", YORBareGridFrame);
  list_ = removeFrame->Add<YORDlgSelectorList>({.row = 0, .columnSpan = 2}, "List_");
  On(removeFrame->Add<YORDlgPushButton>({kRemoveButtonsRow, 0}, "RemovePBt_"), &YORMultipleValuesFrame::OnRemove);
  On(removeFrame->Add<YORDlgPushButton>({kRemoveButtonsRow, 1}, "RemoveAllPBt_"), &YORMultipleValuesFrame::OnRemoveAll);
  removeFrame->SetGridRowResizable(0);
  removeFrame->SetGridColumnResizable(0);

  auto* orderFrame = Add<YORDlgFrame>({.row = kListRow, .column = kOrderColumn, .attachment = YORGridFillWidth},
                                      "ListFrame_", YORBareGridFrame);
  On(orderFrame->Add<YORDlgPushButton>({0, 0}, "Up_"), &YORMultipleValuesFrame::OnUp);
  On(orderFrame->Add<YORDlgPushButton>({1, 0}, "Down_"), &YORMultipleValuesFrame::OnDown);
}

void YORMultipleValuesFrame::SetParam(YORIRymParm_var parameter) {
  if (!parameter || !parameter_) return;
  const Content formerContent = GetContent();
  parameter_ = std::move(parameter);

  RemoveSubscriberCallbacks(this, newValue_.get());
  ResetAttachment(valueFrame_);
  YORDiscard(valueFrame_);
  BuildValueField();
  if (GetContent() != formerContent) OnRemoveAll();
}

HRESULT YORMultipleValuesFrame::RefreshDialogWithParmMultipleValues() {
  if (!parameter_) return E_FAIL;
  list_->ClearLines();
  values_.RemoveAll();
  if (const YORValueOptions* options = parameter_->Options()) {
    for (const YORUnicodeString& text : options->AuthorizedTexts()) {
      values_.Append(text);
      list_->AddLine(text);
    }
    for (const double number : options->AuthorizedNumbers()) {
      values_.Append(number);
      list_->AddLine(ShowNumber(number, parameter_->Type()));
    }
  }
  currentValueListed_ = !values_.IsEmpty();
  return S_OK;
}

void YORMultipleValuesFrame::AddValue() {
  const YORRymValue value = ValueOf(newValue_);
  const auto isSame = [&](const YORRymValue& listed) { return AreSame(listed, value); };
  if (GetContent() != Content::None && std::ranges::none_of(values_, isSame)) {
    const int line = list_->GetSelect() == YORNoLine ? values_.Size() : list_->GetSelect();
    values_.InsertAt(line + 1, value);
    list_->InsertLine(line, newValue_->Show());
    list_->ClearSelect();
  }
  valueFrame_->ClearValue();
}

void YORMultipleValuesFrame::OnRemove() {
  const int line = list_->GetSelect();
  if (line == YORNoLine) return;
  if (AreSame(values_[line + 1], ValueOf(parameter_))) currentValueListed_ = false;
  values_.RemovePosition(line + 1);
  list_->RemoveLine(line);
}

void YORMultipleValuesFrame::OnRemoveAll() {
  values_.RemoveAll();
  list_->ClearLines();
  currentValueListed_ = false;
  valueFrame_->ClearValue();
}

void YORMultipleValuesFrame::MoveSelectedBy(int offset) {
  const int from = list_->GetSelect();
  const int to = from + offset;
  if (!list_->HasLine(from) || !list_->HasLine(to)) return;

  std::swap(values_[from + 1], values_[to + 1]);
  const YORUnicodeString moved = list_->GetLine(from);
  list_->SetLine(from, list_->GetLine(to));
  list_->SetLine(to, moved);
  list_->SetSelect(to);
}

void YORMultipleValuesFrame::OnOK() {
  if (GetContent() == Content::Texts) WriteTexts();
  if (GetContent() == Content::Numbers) WriteNumbers();
}

void YORMultipleValuesFrame::WriteTexts() {
  YORListValYORUnicodeString texts;
  for (const YORRymValue& value : values_) texts.Append(value.AsText());
  if (const OrvelStrParam_var automation = parameter_) {
    texts.IsEmpty() ? automation->RemoveAuthorizedValues() : automation->SetAuthorizedValues(texts);
  }
  if (!currentValueListed_ && !texts.IsEmpty()) parameter_->Valuate(texts.First());
}

void YORMultipleValuesFrame::WriteNumbers() {
  YORRawColldouble numbers;
  for (const YORRymValue& value : values_) numbers.Append(value.AsReal());
  if (const OrvelRealParam_var automation = parameter_) {
    numbers.IsEmpty() ? automation->RemoveAuthorizedValues() : automation->SetAuthorizedValues(numbers);
  }
  if (!currentValueListed_ && !numbers.IsEmpty()) YORSetModelValue(parameter_, numbers.First());
}

YORMultipleValuesFrame::Content YORMultipleValuesFrame::GetContent() const {
  if (!parameter_) return Content::None;
  if (parameter_->Type()->IsKindOf(YORParmDictionary::StringType())) return Content::Texts;
  return parameter_->Type()->IsKindOf(YORParmDictionary::RealType()) ? Content::Numbers : Content::None;
}

YORRymValue YORMultipleValuesFrame::ValueOf(const YORIRymParm_var& parameter) const {
  return GetContent() == Content::Numbers ? YORRymValue(YORModelValueOf(parameter)) : parameter->Value();
}
