#include "Quillbook/tools/YORVudDebugConsoleFrm.h"

#include <algorithm>

#include "Quillbook/host/commands/Application.h"

namespace {

constexpr int kVisibleLines = 6;
constexpr auto kIdle = YORApplication::Subscription::Idle;

enum GridRow { kButtonsRow, kConsoleRow };
enum ButtonColumn { kActivateColumn, kSaveColumn, kClearColumn, kSearchColumn, kFindColumn };

}  // namespace

YORVudDebugConsoleFrm::YORVudDebugConsoleFrm(YORDialog* father)
    : YORDlgFrame(father, "YORVudDebugConsoleFrm", YORBorderlessGridFrame) {
  Build();
}

YORVudDebugConsoleFrm::~YORVudDebugConsoleFrm() {
  if (activateTraces_->IsChecked()) YORVudDebugServices::SetConsoleActivated(false);
}

void YORVudDebugConsoleFrm::Build() {
  using Self = YORVudDebugConsoleFrm;
  SetGridColumnResizable(0);
  SetGridRowResizable(kConsoleRow);

  auto* buttons = Add<YORDlgFrame>({kButtonsRow, 0}, "PushButtonsFrame", YORBorderlessGridFrame);
  activateTraces_ = buttons->Add<YORDlgCheckButton>({0, kActivateColumn}, "CheckButtonActivateTraces");
  On(buttons->Add<YORDlgPushButton>({0, kSaveColumn}, "PushButtonFileSave"),
     &Self::OnPushButtonFileSavePushBActivateNotification);
  On(buttons->Add<YORDlgPushButton>({0, kClearColumn}, "PushButtonClearTraces"),
     &Self::OnPushButtonClearTracesPushBActivateNotification);
  searchField_ = buttons->Add<YORDlgEditor>({0, kSearchColumn}, "SearchField");
  On(buttons->Add<YORDlgPushButton>({0, kFindColumn}, "PushButtonFind"),
     &Self::OnPushButtonFindPushBActivateNotification);

  auto* area = Add<YORDlgFrame>({kConsoleRow, 0}, "VudDebugConsoleFrame", YORBorderlessGridFrame);
  console_ = area->Add<YORDlgEditor>("VudDebugConsole", YORDlgEdtReadOnly | YORDlgEdtMultiline);
  console_->SetVisibleTextHeight(kVisibleLines);
  area->Attach4Sides(console_);

  On(activateTraces_, &Self::OnCheckButtonActivateTracesChkBModifyNotification);
  On(searchField_, searchField_->GetFocusInNotification(), &Self::OnEditorTraceEditFocusInNotification);
  AddCallback(this, YOREventBus::YOREventBusInstance(), YORVudConsoleTrace::ClassName(), &Self::OnTrace);
  OnCheckButtonActivateTracesChkBModifyNotification();
}

void YORVudDebugConsoleFrm::OnCheckButtonActivateTracesChkBModifyNotification() {
  const bool activated = activateTraces_->IsChecked();
  YORVudDebugServices::SetConsoleActivated(activated);
  activateTraces_->SetIconName(activated ? "I_TracesActivated" : "I_TracesDeactivated");
}

// One change may bring thousands of lines, so they reach the text area together.
void YORVudDebugConsoleFrm::OnTrace(const YOREvent& event) {
  if (!activateTraces_->IsChecked()) return;
  if (newTraces_.IsEmpty()) YORApplication::MainApplication()->Subscribe(kIdle, this, [this] { ShowNewTraces(); });
  newTraces_ += static_cast<const YORVudConsoleTrace*>(event.notification)->Line();
  newTraces_ += U'\n';
}

void YORVudDebugConsoleFrm::ShowNewTraces() {
  YORApplication::MainApplication()->RemoveSubscribe(kIdle, this);
  console_->SetText(console_->GetText() + std::exchange(newTraces_, {}));
  console_->SetCaret(console_->GetText().Length());
}

void YORVudDebugConsoleFrm::OnPushButtonFindPushBActivateNotification() {
  const YORUnicodeString& wanted = searchField_->GetText();
  if (wanted.IsEmpty()) return;
  const YORUnicodeString& text = console_->GetText();
  findPosition_ = text.Find(wanted, findPosition_ + 1);
  if (findPosition_ == YORUnicodeString::kNotFound) findPosition_ = text.Find(wanted);
  if (findPosition_ == YORUnicodeString::kNotFound) return;

  if (dynamic_cast<YORDlgDialog*>(GetFatherWindow())) console_->SetFocus();
  console_->SetSelection({findPosition_, findPosition_ + wanted.Length()});
  ScrollTo(findPosition_);
}

void YORVudDebugConsoleFrm::ScrollTo(int position) {
  const int line =
      static_cast<int>(std::ranges::count(console_->GetText().Characters().substr(0, position + 1), U'\n'));
  const int first = console_->GetFirstVisibleLine();
  const bool isInView = line >= first && line < first + console_->GetVisibleTextHeight();
  if (!isInView) console_->SetFirstVisibleLine(std::max(line - 1, 0));
}

void YORVudDebugConsoleFrm::OnEditorTraceEditFocusInNotification() {
  const YORTextSpan& selection = searchField_->GetSelection();
  findPosition_ = std::min(selection.start, selection.end);
}

void YORVudDebugConsoleFrm::OnPushButtonFileSavePushBActivateNotification() {
  YORIFmuDialogBox* const _SaveAsBrowser = YORVudDebugSaving::CreateBox(this);
  YOR_ASSERT(_SaveAsBrowser);
  saveBox_ = _SaveAsBrowser;
  On(saveBox_, saveBox_->GetDiaOKNotification(), &YORVudDebugConsoleFrm::OnBrowserOK);
  On(saveBox_, saveBox_->GetDiaCANCELNotification(), &YORVudDebugConsoleFrm::OnBrowserCancel);
  saveBox_->Show();
}

void YORVudDebugConsoleFrm::OnBrowserOK() {
  YORVudDebugSaving::Save(*saveBox_, console_->GetText().Utf8());
  YORDiscard(saveBox_);
}
