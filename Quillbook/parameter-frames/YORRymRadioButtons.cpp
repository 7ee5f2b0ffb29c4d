/*
 * Offers a parameter's possible values as radio buttons and writes the one the user picks. A
 * position counted from 1 ties together a title, its number if it has one, and its button. Refresh
 * rebuilds the buttons when the titles differ, then checks the one whose title equals the
 * parameter's shown text. A click writes first and shows the parameter's value afterwards, so the
 * buttons follow the parameter rather than the click.
 */
#include "Quillbook/parameter-frames/YORRymRadioButtons.h"

#include "Quillbook/host/knowledge/Errors.h"
#include "Quillbook/parameter-frames/YORRymParamFrame.h"

YORRymRadioButtons::YORRymRadioButtons(YORDialog* father, const YORString& name, const YORIRymParm_var& parameter,
                                       bool horizontal, bool noJournaling)
    : YORDlgFrame(father, name),
      YORRymValueControl(parameter, noJournaling),
      orientation_(horizontal ? YOROrientation::Horizontal : YOROrientation::Vertical),
      choices_(ComputeTitlesAndValues()) {
  SetHelp(SelfHelp(YORMsgCatalog(ClassName())));
  // Without titles no button is made here; a later Refresh that finds some makes them.
  if (!choices_.titles.IsEmpty()) CreateButtons();
  ShowValue();
}

YORRymRadioButtons::Choices YORRymRadioButtons::ComputeTitlesAndValues() const {
  // The values stay empty for an enumeration, which sends Write down its position branch.
  if (const YORIEnumere_var enumeration = parameter_->Type()) return {enumeration->ValueNames(), {}};
  const YORValueOptions* options = parameter_->Options();
  if (!options) return {};

  Choices choices = {options->AuthorizedTexts(), options->AuthorizedNumbers()};
  const YORIRymMagnitude_var magnitude = Magnitude();
  for (const double value : choices.values) {
    // ShowValue looks a title up by the parameter's shown text, so the number goes from the
    // reference unit to the internal one and is shown in the display unit.
    choices.titles.Append(magnitude ? magnitude->DisplayUnit()->Show(magnitude->ReferenceUnit()->ToInternal(value))
                                    : YORRymNumbersDisplay::DoubleToUString(value));
  }
  return choices;
}

void YORRymRadioButtons::CreateButtons() {
  ResetAttachment(buttonsFrame_);
  YORDiscard(buttonsFrame_);
  // The list holds raw pointers to buttons of the discarded frame, so it must be emptied with it.
  buttons_.RemoveAll();

  buttonsFrame_ = Add<YORDlgFrame>("ButtonsFrame", YORDlgFraBare);
  buttonsFrame_->SetDefaultOrientation(orientation_);
  Attach4Sides(buttonsFrame_);
  for (const YORUnicodeString& title : choices_.titles) {
    auto* button = buttonsFrame_->Add<YORDlgRadioButton>(title.Utf8());
    button->SetTitle(title);
    buttons_.Append(button);
    // The position is copied after the append, so the first button gets 1, as in the titles.
    On(button, [this, position = buttons_.Size()] { OnButtonSelected(position); });
  }
  // Reached when a Refresh finds that the titles have all gone.
  if (buttons_.IsEmpty()) CreateSingleValueButton();
}

void YORRymRadioButtons::CreateSingleValueButton() {
  auto* button = buttonsFrame_->Add<YORDlgRadioButton>("SingleValue");
  button->SetTitle(parameter_->HasValue() ? parameter_->Show() : "???");
  button->SetSensitive(false);
  buttons_.Append(button);
  SelectButton(1);
}

void YORRymRadioButtons::Refresh() {
  if (Choices choices = ComputeTitlesAndValues(); choices.titles != choices_.titles) {
    choices_ = std::move(choices);
    CreateButtons();
  }
  ShowValue();
}

void YORRymRadioButtons::ShowValue() {
  if (isReference_) return;
  // A text that matches no title gives position 0, which SelectButton ignores.
  if (parameter_->HasValue()) return SelectButton(choices_.titles.Locate(parameter_->Show()));
  if (buttons_.HasPosition(current_)) buttons_[current_]->SetChecked(false);
}

void YORRymRadioButtons::SelectButton(int position) {
  if (!buttons_.HasPosition(position)) return;
  buttons_[position]->SetChecked(true);
  current_ = position;
}

YORUnicodeString YORRymRadioButtons::GetCurrentText() {
  return choices_.titles.HasPosition(current_) ? choices_.titles[current_] : YORUnicodeString();
}

void YORRymRadioButtons::SetCurrentText(const YORUnicodeString& text) {
  const YORIEnumere_var enumeration = parameter_->Type();
  const int position = choices_.titles.Locate(text);
  // Descriptions are tried only when no title matches; they share the positions of the titles.
  SelectButton(position == 0 && enumeration ? enumeration->ValueDescriptions().Locate(text) : position);
}

void YORRymRadioButtons::OnButtonSelected(int position) {
  // A button that is not checked writes nothing, but the father is still notified.
  if (buttons_.HasPosition(position) && buttons_[position]->IsChecked()) {
    const YORErrorScope errors;
    current_ = position;
    if (Write(position)) {
      YORRymParamFrame::DispatchModifyEvent(parameter_);
      Journal(parameter_);
    }
    // After a refused write, this checks the button of the value the parameter still has.
    ShowValue();
  }
  SendToFather(YORDlgRadioButton::GetRadBModifyNotification());
}

// A number goes through WriteNumber, which can refuse it. An enumeration takes the position itself
// as its value, and other choices take the title.
bool YORRymRadioButtons::Write(int position) {
  if (choices_.values.HasPosition(position)) return WriteNumber(parameter_, choices_.values[position]);
  const bool isEnumeration = parameter_->Type().Answers<YORIEnumere>();
  parameter_->Valuate(isEnumeration ? YORRymValue(position) : YORRymValue(choices_.titles[position]));
  return true;
}
