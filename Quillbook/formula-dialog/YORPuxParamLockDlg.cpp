#include "Quillbook/formula-dialog/YORPuxParamLockDlg.h"

#include <algorithm>
#include <utility>

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/formula-dialog/YORCurrentSelection.h"
#include "Quillbook/host/text/Catalog.h"
#include "Quillbook/registration/Traces.h"

namespace {

constexpr YORMsgCatalog kTexts("YORPuxParamLockDlg");

enum GridRow { kLabelRow, kEditorRow };
constexpr int kColumns = 2;

// Each number once, as its first occurrence.
void DropRepeats(std::vector<int>& numbers, std::size_t count) {
  std::vector<bool> met(count);
  std::erase_if(numbers, [&](int number) {
    if (met[static_cast<std::size_t>(number)]) return true;
    met[static_cast<std::size_t>(number)] = true;
    return false;
  });
}

void AppendNumberOf(const YORBaseUnknown* object, YORParameterNames& names, std::vector<int>& numbers) {
  const int number = names.NumberOf(object);
  if (number != YORParameterNames::kNoParameter) numbers.push_back(number);
}

// The numbers of the picked parameter, of the one that a picked constraint stands for, or of those that a picked
// publisher shows.
void AppendNumbersOn(const YORPathElement& path, YORParameterNames& names, std::vector<int>& numbers) {
  const auto append = [&](const YORBaseUnknown* object) { AppendNumberOf(object, names, numbers); };
  if (const YORIRymParm_var parameter = path.Find<YORIRymParm>()) return append(parameter.Object());
  if (const YORIParmSelector_var selector = path.Find<YORIParmSelector>()) {
    return append(selector->GetSelectedParameter().Object());
  }
  for (const YORBaseUnknown_var& object :
       YOREditorContext::current_.VisibleParameters(path.Find<YORIParmPublisher>())) {
    append(object.Object());
  }
}

}  // namespace

YORPuxParamLockDlg::YORPuxParamLockDlg(YORDialog* father, YORString name, bool lock, bool visible, YORDlgStyle style)
    : YORRymSelectionDlg(father, std::move(name), style), lock_(lock), visible_(visible) {
  YORParameterLockTrace.Print("YORPuxParamLockDlg - Constructor");
}

YORPuxParamLockDlg::~YORPuxParamLockDlg() { YORParameterLockTrace.Print("YORPuxParamLockDlg - Destructor"); }

void YORPuxParamLockDlg::Build() {
  SetTitle(kTexts(lock_ ? "LockTitle" : "UnlockTitle"));
  Add<YORDlgLabel>({.row = kLabelRow, .columnSpan = kColumns}, "LockParamLabel")
      ->SetTitle(kTexts(lock_ ? "LockParamLabel.Title" : "UnLockParamLabel.Title"));
  editor_ = Add<YORDlgEditor>({.row = kEditorRow, .columnSpan = kColumns}, "LockParamEditor",
                              YORDlgEdtReadOnly | YORDlgEdtMultiline);
  SetGridRowResizable(kEditorRow);
  SetGridColumnResizable(1);
  On(this, GetDiaOKNotification(), &YORPuxParamLockDlg::OnOK);

  FillFromSelection();
  SetShown(visible_);
  YORRymSelectionDlg::Build();
}

void YORPuxParamLockDlg::FillFromSelection() {
  YORParameterNames& names = Names();
  std::vector<int> numbers;
  for (const YORPathElement& path : YORSelectedPaths()) AppendNumbersOn(path, names, numbers);
  DropRepeats(numbers, names.Size());
  listed_ = std::move(numbers);
  UpdateList();
}

void YORPuxParamLockDlg::OnLiteralSelection(const YORIRymParm_var& parameter) {
  if (parameter) Toggle({parameter});
}

void YORPuxParamLockDlg::OnPublisherSelection(const YORIParmPublisher_var& publisher) {
  if (!publisher) return;
  Toggle(YOREditorContext::current_.VisibleParameters(publisher));
}

// Each picked parameter counts once, as its first occurrence: those listed leave the list, and the others join it at
// its end in the order picked. A publisher's thousands are told apart by their numbers alone.
void YORPuxParamLockDlg::Toggle(const YORListValYORBaseUnknown_var& picked) {
  YORParameterNames& names = Names();
  std::vector<int> numbers;
  numbers.reserve(static_cast<std::size_t>(picked.Size()));
  for (const YORBaseUnknown_var& object : picked) AppendNumberOf(object.Object(), names, numbers);
  DropRepeats(numbers, names.Size());

  std::vector<bool> isPicked(names.Size());
  for (const int number : numbers) isPicked[static_cast<std::size_t>(number)] = true;
  std::vector<bool> wasListed(names.Size());
  for (const int number : listed_) wasListed[static_cast<std::size_t>(number)] = true;
  std::erase_if(listed_, [&](int number) { return isPicked[static_cast<std::size_t>(number)]; });
  for (const int number : numbers) {
    if (!wasListed[static_cast<std::size_t>(number)]) listed_.push_back(number);
  }
  UpdateList();
  ValidateIfInvisible();
}

YORParameterNames& YORPuxParamLockDlg::Names() {
  const YORIParmPublisher_var root = YOREditorContext::current_.ResetRoot();
  if (names_ && names_->ServesFor(root)) return *names_;
  const std::shared_ptr<YORParameterNames> former = std::exchange(names_, YORParameterNames::For(root));
  if (former) {
    for (int& number : listed_) number = names_->NumberOf(former->ParameterOf(number).Object());
  }
  return *names_;
}

void YORPuxParamLockDlg::UpdateList() {
  if (editor_) editor_->SetText(names_->Lines(listed_));
}

void YORPuxParamLockDlg::ValidateIfInvisible() {
  if (!visible_) Notify(GetDiaOKNotification());
}

void YORPuxParamLockDlg::OnOK() {
  for (const int number : listed_) names_->ParameterOf(number)->SetLocked(lock_);
  SendToFather(GetDiaOKNotification());
  RequestDelayedDestruction();
}
