#include "Quillbook/tools/YORVudDebugWidgets.h"

#include <algorithm>

#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/host/documents/Files.h"
#include "Quillbook/host/frame/Boxes.h"

namespace {

using enum ExecutionStepLevel;

constexpr YORMsgCatalog kTexts("YORVudDebugRelationFrm");

enum LevelRow { kHighRow, kMediumRow, kLowRow };

}  // namespace

void YORVudDebugLevelButtons::Build(YORDialog& frame, const Names& names, std::function<void()> onChoice) {
  preference_ = names.preference;
  buttons_ = {{{High, frame.Add<YORDlgRadioButton>({kHighRow, 0}, names.high)},
               {Medium, frame.Add<YORDlgRadioButton>({kMediumRow, 0}, names.medium)},
               {Low, frame.Add<YORDlgRadioButton>({kLowRow, 0}, names.low)}}};
  for (const Button& button : buttons_) {
    frame.On(button.widget, [this, button, onChoice] {
      if (!button.widget->IsChecked()) return;
      Apply();
      YORPuxServices::SetDialogPreference(preference_, static_cast<int>(button.level));
      if (onChoice) onChoice();
    });
  }
}

void YORVudDebugLevelButtons::Choose(ExecutionStepLevel level) {
  const auto button = std::ranges::find(buttons_, level, &Button::level);
  if (button != buttons_.end()) button->widget->SetChecked(true, YORNotify::Yes);
}

void YORVudDebugLevelButtons::ChoosePreferred() {
  const auto preferred = static_cast<ExecutionStepLevel>(YORPuxServices::DialogPreferenceOr(preference_, 0));
  Choose(preferred == Medium || preferred == High ? preferred : Low);
}

void YORVudDebugLevelButtons::LimitTo(ExecutionStepLevel level) {
  if (level < Low || level > High) return;
  for (const Button& button : buttons_) button.widget->SetSensitive(button.level <= level);
  Choose(level);
}

ExecutionStepLevel YORVudDebugLevelButtons::Chosen() const {
  const auto chosen = std::ranges::find_if(buttons_, &YORDlgRadioButton::IsChecked, &Button::widget);
  return chosen == buttons_.end() ? None : chosen->level;
}

void YORVudDebugLevelButtons::Apply() const {
  if (Chosen() != None) YORRymExecutionManagerInternal::SetLevelOfdetails(Chosen());
}

YORIFmuDialogBox* YORVudDebugSaving::CreateBox(YORDialog* father) {
  YORIFmuDialogBox* box = YORFileMenuMethods::CreateCurrentDocEnvDialogBox(
      father, "Select File", YORDlgFileSave | YORDlgWndHelp | YORDlgWndModal);
  if (box) box->SetFilters({{kTexts("TextFile"), "*.txt"}, {kTexts("AllFile"), "*.*"}});
  return box;
}

void YORVudDebugSaving::Save(const YORIFmuDialogBox& box, std::string_view text) {
  try {
    YORWriteFile(box.GetSelection().Utf8(), text);
  } catch (const YORError& error) {
    YORShowError(kTexts("NotSaved", error.what()), kTexts("Error.Title"));
  }
}
