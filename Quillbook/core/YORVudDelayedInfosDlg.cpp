/*
 * Presents the messages of the delayed message command, reading them by position, from 1, in the
 * command's parallel lists. Construction subscribes to the command, builds the widgets and fills
 * them; each new message fills them again, boxes first and the list after. Selecting a line puts
 * the full message in the editor. The panel ends itself by a delayed request, so code still
 * running in it can finish.
 */
#include "Quillbook/core/YORVudDelayedInfosDlg.h"

#include <algorithm>

#include "Quillbook/host/frame/Boxes.h"

namespace {

constexpr YORMsgCatalog kTexts("YORVudDelayedInfosDlg");
constexpr YORMsgCatalog kTypeTexts("YORRymImportServices");

constexpr int kColumnWidths[] = {10, 28, 8};
constexpr int kEditorHeight = 5;
constexpr int kEditorWidth = 40;

constexpr int kListRow = 0;
constexpr int kMessageLabelRow = 1;
constexpr int kMessageRow = 2;

// The texts are copies, since the lists may change while the box is open.
void ShowPopup(const YORUnicodeString& type, YORUnicodeString text, YORUnicodeString summary) {
  // The type is compared with the catalog's texts, not with the keys; one that matches none of the
  // three opens no box.
  if (type == kTypeTexts("E")) return YORShowError(text, summary);
  if (type == kTypeTexts("W")) return YORShowWarning(text, summary);
  if (type == kTypeTexts("I")) YORShowInformation(text, summary, "Info");
}

YORDialog* ApplicationDocument() {
  YORApplicationFrame* frame = YORApplicationFrame::GetFrame();
  return frame ? frame->GetApplicationDocument() : nullptr;
}

}  // namespace

YORVudDelayedInfosDlg::YORVudDelayedInfosDlg(YORDialog* father)
    : YORVudRememberSizePositionDlg(father, "YORVudDelayedInfosDlg", YORDlgWndOK | YORDlgGridLayout),
      command_(YORRymRelationFeatureFactory::GetDelayedMsgCmd()) {
  // The constructor stops before Build, so the list and the editor stay null on this path.
  if (!command_) {
    RequestDelayedDestruction();
    return;
  }
  AddCallback(this, command_, command_->GetNewMessageNotification(), &YORVudDelayedInfosDlg::OnNewMessage);
  AddCallback(this, command_, command_->GetCommandKilledNotification(), &YORVudDelayedInfosDlg::OnCommandKilled);
  YORDelayedMsgCmd::RemoveDuplicates();
  YORDelayedMsgCmd::UseExistingPanel();

  // A virtual call made here would not reach a subclass, and the qualified name makes that plain.
  // Fill runs inside Build and may already have requested destruction, in which case the panel is
  // not shown.
  YORVudDelayedInfosDlg::Build();
  if (!IsDestructionRequested()) Show();
}

YORVudDelayedInfosDlg::~YORVudDelayedInfosDlg() {
  // OnCommandKilled clears the pointer, so the cleaning is skipped once the command has died.
  if (command_) YORDelayedMsgCmd::Clean();
}

void YORVudDelayedInfosDlg::Build() {
  list_ = Add<YORDlgMultiList>({kListRow, 0}, "MessagesList");
  list_->SetColumnTitles({kTexts("MessagesList.ColumnTitle1")});
  list_->SetVisibleColumnCount(1);
  Add<YORDlgLabel>({kMessageLabelRow, 0}, "MessageLabel");
  editor_ = Add<YORDlgEditor>({kMessageRow, 0}, "MessageEditor", YORDlgEdtMultiline | YORDlgEdtReadOnly);
  editor_->SetVisibleTextHeight(kEditorHeight);
  editor_->SetVisibleTextWidth(kEditorWidth);
  SetGridRowResizable(kListRow);
  SetGridRowResizable(kMessageRow);
  SetGridColumnResizable(0);

  On(this, GetDiaOKNotification(), &YORVudDelayedInfosDlg::OnClose);
  On(this, GetWindCloseNotification(), &YORVudDelayedInfosDlg::OnClose);
  On(list_, &YORVudDelayedInfosDlg::OnMessageSelect);

  // The widgets and callbacks must exist by now: filling writes to the list and selects a line
  // with notification.
  Fill();
  YORVudRememberSizePositionDlg::Build();
}

void YORVudDelayedInfosDlg::Fill() {
  // An open box can let a new message in, whose callback calls Fill again. The flag, shared by all
  // panels, makes that inner call return at once; the outer one computes its list only after the
  // last box has closed, so it still takes the newcomer in.
  static bool anyPanelIsFilling = false;
  if (anyPanelIsFilling) return;
  const YORScopedValue filling(anyPanelIsFilling, true);

  ShowPopups();
  const std::vector<int> listed = ListedMessages();
  if (listed.empty()) return RequestDelayedDestruction();
  ListMessages(listed);
}

// While a box is open, messages may be added and the command may die.
void YORVudDelayedInfosDlg::ShowPopups() const {
  for (int i = 1; command_ && i <= command_->GetMessages().Size(); ++i) {
    if (command_->GetInPopupsFlag()[i]) {
      ShowPopup(command_->GetTypes()[i], command_->GetMessages()[i], command_->GetSummarys()[i]);
    }
  }
}

std::vector<int> YORVudDelayedInfosDlg::ListedMessages() const {
  std::vector<int> positions;
  for (int i = 1; command_ && i <= command_->GetMessages().Size(); ++i) {
    if (!command_->GetInPopupsFlag()[i]) positions.push_back(i);
  }
  return positions;
}

void YORVudDelayedInfosDlg::ListMessages(const std::vector<int>& positions) {
  // Read before the lines are cleared, so that the refilled list can select the same line number
  // again; with no line selected, it starts at the first.
  const int selectedLine = std::max(list_->GetSelect(), 0);
  list_->ClearLines();
  list_->SetColumnTitles({kTexts("From"), kTexts("Summary"), kTexts("Type")});
  for (int column = 0; column < std::ssize(kColumnWidths); ++column) {
    list_->SetColumnTextWidth(column, kColumnWidths[column]);
  }
  for (const int i : positions) {
    list_->AddLine({command_->GetFroms()[i], command_->GetSummarys()[i], command_->GetTypes()[i]});
  }
  list_->SetSelect(selectedLine, YORNotify::Yes);
}

void YORVudDelayedInfosDlg::OnMessageSelect() {
  const std::vector<int> listed = ListedMessages();
  const int line = list_->GetSelect();
  // Lines count from 0 and messages from 1, and the position list translates between them. A dead
  // command yields no positions, so the bound check also keeps the null pointer from being used.
  if (line != YORNoLine && line < std::ssize(listed)) editor_->SetText(command_->GetMessages()[listed[line]]);
}

void YORVudDelayedInfosDlg::OnCommandKilled() {
  RequestDelayedDestruction();
  // The callbacks can only be removed while the pointer still names the command, hence before it
  // is cleared.
  if (command_) RemoveSubscriberCallbacks(this, command_);
  command_ = nullptr;
}

YORVudDelayedInfosDlg2::YORVudDelayedInfosDlg2() : YORVudDelayedInfosDlg(ApplicationDocument()) {}
