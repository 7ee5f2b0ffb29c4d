/*
 * Shows the URLs and the comment of one object, and lets an editing user change them. The object
 * is the one handed in or, failing that, the first of the current selection, then of the
 * preselection. ChangeSelectedfeature settles which it is and has ModifyDlg refill the fields from
 * it. Edits are written straight into the object, after which the list is refilled and the summary
 * frame, if one is attached, is told. Lines of the list and selectedIndex_ count from 0, positions
 * of URLs from 1. Depending on the mode the URL or the comment part is not built, and its pointers
 * stay null.
 */
#include "Quillbook/tools/YORPuxURL.h"

#include "Quillbook/core/YORFrameStyles.h"
#include "Quillbook/host/documents/FileDocuments.h"
#include "Quillbook/host/features/Rights.h"
#include "Quillbook/host/knowledge/Names.h"
#include "Quillbook/tools/YORPuxAllURL.h"
#include "Quillbook/tools/YORPuxNameOfURL.h"

namespace {

constexpr YORMsgCatalog kTexts("YORPuxURL");
constexpr int kListWidth = 25;
constexpr int kCommentWidth = 30;
constexpr int kCommentHeight = 4;

// The frame: the feature and its links above, the comment below.
enum GridRow { kLinksRow, kCommentRow };

// The links part: the feature's name, a spacer, the address and the list, with the buttons beside those two.
enum LinksRow { kFeatureRow, kSpacerRow, kAddressRow, kListRow };
constexpr int kFieldColumn = 1;
constexpr int kButtonsColumn = 2;
constexpr int kButtonsRows = 2;

// The buttons, one a row; GO and Add trade places for one who only reads.
enum ButtonRow { kFirstButtonRow, kSecondButtonRow, kRemoveRow, kModifyRow };

// The comment part: its label above it.
constexpr int kCommentFieldRow = 1;

// The entry at exceptAt is passed over, so that a modified URL may keep its own name. With "a" and
// "b", changing position 2 may keep "b" but not take "a".
bool IsNameTaken(const YORListVal<YORUserURL>& urls, const YORUnicodeString& name, int exceptAt) {
  for (int position = 1; position <= urls.Size(); ++position) {
    if (position != exceptAt && urls[position].name == name) return true;
  }
  return false;
}

// An object that does not offer the rights interface counts as modifiable.
bool CanModify(const YORIObjectRightsRuntime_var& rights) { return !rights || rights->CanModify(); }

}  // namespace

YORPuxURL::YORPuxURL(YORDialog* parent, UserMode userMode, CBMode cbMode, VisuMode visuMode,
                     YORIAllowUserInfo_var object)
    : YORDlgFrame(parent, "YORPuxURL", YORBorderlessGridFrame),
      userMode_(userMode),
      visuMode_(visuMode),
      followsSelection_(cbMode == CBMode::FollowsSelection),
      object_(std::move(object)) {}

// The callbacks of an open name dialog hold this frame, so the dialog must not outlive it.
YORPuxURL::~YORPuxURL() { YORDiscard(nameDialog_); }

void YORPuxURL::Build() {
  SetGridRowResizable(kCommentRow);
  SetGridColumnResizable(0);
  auto* top = Add<YORDlgFrame>({kLinksRow, 0}, "Frame021", YORBorderlessGridFrame);
  top->SetGridColumnResizable(kFieldColumn);
  top->Add<YORDlgLabel>({kFeatureRow, 0}, "LabelName");
  featureName_ = top->Add<YORDlgLabel>({kFeatureRow, kFieldColumn}, "LabelFeatureName", YORDlgLabEmphasis);
  if (visuMode_ != VisuMode::Comment) BuildUrlPart(*top);
  if (visuMode_ != VisuMode::URLs) BuildCommentPart();

  if (followsSelection_ && editor_) {
    AddCallback(this, editor_->GetCSO(), YORCSO::ChangedEvent(), &YORPuxURL::CSOGloballyChanged);
    AddCallback(this, editor_->GetPSO(), YORPSO::ChangedEvent(), &YORPuxURL::PSOGloballyChanged);
  }
  // Comes last, since it fills the fields built above.
  ChangeSelectedfeature(object_);
}

void YORPuxURL::BuildUrlPart(YORDlgFrame& frame) {
  const bool edits = userMode_ == UserMode::Editing;
  frame.Add<YORDlgLabel>({kSpacerRow, 0}, "Label029");
  frame.Add<YORDlgLabel>({kAddressRow, 0}, "LabelURL");
  addressField_ = frame.Add<YORDlgEditor>({kAddressRow, kFieldColumn}, "EditorURL");
  urlList_ = frame.Add<YORDlgSelectorList>({.row = kListRow, .columnSpan = 2}, "SelectorListURL");
  urlList_->SetVisibleTextHeight(1);
  urlList_->SetVisibleTextWidth(kListWidth);

  auto* buttons = frame.Add<YORDlgFrame>({.row = kAddressRow, .column = kButtonsColumn, .rowSpan = kButtonsRows},
                                         "Frame022", YORBorderlessGridFrame);
  // For one who only reads, GO heads the column.
  auto* add = buttons->Add<YORDlgPushButton>({edits ? kFirstButtonRow : kSecondButtonRow, 0}, "PushButtonAdd");
  auto* go = buttons->Add<YORDlgPushButton>({edits ? kSecondButtonRow : kFirstButtonRow, 0}, "PushButtonGO");
  auto* remove = buttons->Add<YORDlgPushButton>({kRemoveRow, 0}, "PushButtonRemove");
  auto* modify = buttons->Add<YORDlgPushButton>({kModifyRow, 0}, "PushButtonModify");
  // Add is left out because it needs no selected URL. These three are switched off until a line is
  // selected.
  urlButtons_ = {go, remove, modify};
  // GO stays visible for one who only reads.
  for (YORDlgPushButton* button : {add, remove, modify}) button->SetShown(edits);

  On(add, &YORPuxURL::OnAdd);
  On(go, &YORPuxURL::OnGo);
  On(remove, &YORPuxURL::OnRemove);
  On(modify, &YORPuxURL::OnModify);
  On(urlList_, &YORPuxURL::OnURLSelected);
  On(urlList_, urlList_->GetActivateNotification(), &YORPuxURL::OnGo);
}

void YORPuxURL::BuildCommentPart() {
  const bool edits = userMode_ == UserMode::Editing;
  auto* frame = Add<YORDlgFrame>({kCommentRow, 0}, "Frame024", YORBorderlessGridFrame);
  frame->SetGridRowResizable(kCommentFieldRow);
  frame->SetGridColumnResizable(0);
  frame->Add<YORDlgLabel>({0, 0}, "LabelComment");
  commentField_ = frame->Add<YORDlgEditor>({kCommentFieldRow, 0}, "EditorComment",
                                           YORDlgEdtMultiline | (edits ? YORDlgEdtWrap : YORDlgEdtReadOnly));
  commentField_->SetVisibleTextHeight(kCommentHeight);
  commentField_->SetVisibleTextWidth(kCommentWidth);
  // The text goes into the object as it is entered, with no button to confirm it.
  if (edits) commentField_->SetInputCallback([this](const YORUnicodeString& text) { SetComment(text); });
}

void YORPuxURL::SetAllURLFrame(YORPuxAllURL* frame) { allUrlFrame_ = frame; }

void YORPuxURL::SetComment(const YORUnicodeString& comment) {
  if (!object_) return;
  const bool wasEmpty = object_->GetComment().IsEmpty();
  object_->SetComment(comment);
  // The line in the summary is refreshed only when a comment appears or vanishes: "" to "a" does
  // it, "a" to "ab" does not. The old state has to be read before SetComment.
  if (wasEmpty != comment.IsEmpty()) RefreshSummary(object_);
}

void YORPuxURL::RunURL(const YORUnicodeString& address) {
  // An address for which no real path is found opens nothing.
  if (const auto realPath = YORGetRealPath(address)) YOROpenAddress(*realPath);
}

void YORPuxURL::ChangeSelectedfeature(const YORIAllowUserInfo_var& object) {
  // Goes first, because the indicators and the fields below are both drawn from object_.
  UpdateSelectedFeature(object);
  ChangeIndicatorFeature(nullptr);
  ModifyDlg();
}

void YORPuxURL::ChangeIndicatorFeature(const YORIAllowUserInfo_var& object) {
  indicators_.Clear();
  // Null stands for the object of the frame. RunURL is what an indicator calls with its address.
  indicators_.Show(object ? object : object_, &YORPuxURL::RunURL);
}

void YORPuxURL::ModifyDlg() {
  // Nothing has been built yet, so there is nothing to fill.
  if (!featureName_) return;
  featureName_->SetTitle(object_ ? YORRymParmServices::GetObjectPathname(object_) : YORUnicodeString());
  if (commentField_) commentField_->SetText(object_ ? object_->GetComment() : YORUnicodeString());
  // Emptied before a line is selected, as OnURLSelected puts in the address of that line. An
  // object without URLs leaves it empty.
  if (addressField_) addressField_->SetText({});
  FillURLList();
  SelectCurrentURL();
  // The whole frame is disabled when there is no object or when its rights forbid changes.
  SetSensitive(object_ && CanModify(object_));
}

// The selection wins, and the frame must never hold another object than the one that it shows.
void YORPuxURL::PSOGloballyChanged() {
  if (editor_->GetCSO()->GetSize() > 0) return;
  // With the selection empty, null makes this take the first preselected object, or none if that
  // set is empty too.
  UpdateSelectedFeature(nullptr);
  ModifyDlg();
}

void YORPuxURL::UpdateSelectedFeature(const YORIAllowUserInfo_var& object) {
  object_ = object ? object : PointedObject();
  // The old line belonged to the list of the previous object.
  selectedIndex_ = 0;
}

YORIAllowUserInfo_var YORPuxURL::PointedObject() const {
  if (!editor_) return nullptr;
  // The order gives the selection precedence over the preselection. Of several elements just the
  // first one counts.
  for (const YORObjectSet* set : {editor_->GetCSO(), editor_->GetPSO()}) {
    if (set->GetSize() > 0) return set->Elements().First().Leaf();
  }
  return nullptr;
}

void YORPuxURL::FillURLList() {
  if (!urlList_) return;
  urlList_->ClearLines();
  // Stays so until OnURLSelected finds a URL, which is why callers follow up with
  // SelectCurrentURL.
  SetUrlButtonsSensitive(false);
  if (!object_) return;
  for (const YORUserURL& url : object_->GetURLs()) urlList_->AddLine(url.name);
}

void YORPuxURL::SelectCurrentURL() {
  // The notification leads to OnURLSelected, which fills the address field and enables the
  // buttons.
  if (urlList_) urlList_->SetSelect(selectedIndex_, YORNotify::Yes);
}

void YORPuxURL::SetUrlButtonsSensitive(bool sensitive) {
  for (YORDlgPushButton* button : urlButtons_) button->SetSensitive(sensitive);
}

void YORPuxURL::RefreshSummary(const YORIAllowUserInfo_var& object) const {
  if (allUrlFrame_) allUrlFrame_->RefreshLine(object);
}

void YORPuxURL::OnURLSelected() {
  const int line = urlList_->GetSelect();
  if (!object_ || !object_->GetURLs().HasPosition(line + 1)) return;
  selectedIndex_ = line;
  addressField_->SetText(object_->GetURLs()[line + 1].address);
  SetUrlButtonsSensitive(true);
}

void YORPuxURL::OnGo() {
  // Opens what the field holds, so an address typed there works without being in the list.
  if (!addressField_->GetText().IsEmpty()) RunURL(addressField_->GetText());
}

void YORPuxURL::OnAdd() {
  // Starts from the address in the field and an empty name, which falls back to the address if the
  // user leaves it so.
  OpenNameDialog("TitleAdd", {.address = addressField_->GetText()}, YORIAllowUserInfo::kAppend);
}

void YORPuxURL::OnModify() {
  if (urlList_->GetSelect() == YORNoLine) return;
  selectedIndex_ = urlList_->GetSelect();
  OpenNameDialog("TitleModify", {addressField_->GetText(), urlList_->GetSelectedText()}, selectedIndex_ + 1);
}

void YORPuxURL::OnRemove() {
  if (!object_ || urlList_->GetSelect() == YORNoLine) return;
  selectedIndex_ = urlList_->GetSelect();
  object_->RemoveURL(selectedIndex_ + 1);
  FillURLList();
  if (selectedIndex_ > 0) --selectedIndex_;
  SelectCurrentURL();
  RefreshSummary(object_);
  if (selectedIndex_ == 0) SetUrlButtonsSensitive(false);
}

// The object and the position are fixed here, since the frame may follow the selection while the dialog is open.
void YORPuxURL::OpenNameDialog(const char* titleKey, const YORUserURL& proposed, int position) {
  // One name dialog at a time: while it is open, Add and Modify do nothing.
  if (!object_ || nameDialog_) return;
  YORPuxNameOfURL* dialog = new YORPuxNameOfURL;
  nameDialog_ = dialog;
  dialog->SetFather(this);
  dialog->SetTitle(kTexts(titleKey));
  dialog->Build();
  dialog->SetURL(proposed);
  On(dialog, dialog->GetDiaOKNotification(),
     [this, object = object_, position] { SetURLInListOfURL(object, position); });
  On(dialog, dialog->GetDiaCANCELNotification(), [this] { YORDiscard(nameDialog_); });
  On(dialog, dialog->GetWindCloseNotification(), [this] { YORDiscard(nameDialog_); });
  dialog->Show();
}

// A refusal is silent, and leaves the name dialog open.
void YORPuxURL::SetURLInListOfURL(const YORIAllowUserInfo_var& object, int position) {
  YORUserURL url = nameDialog_->GetURL();
  // Must precede the check below, so that the address standing in for a name is also compared with
  // the names in use.
  if (url.name.IsEmpty()) url.name = url.address;
  if (url.address.IsEmpty() || IsNameTaken(object->GetURLs(), url.name, position)) return;

  object->SetURL(url, position);
  YORDiscard(nameDialog_);
  // Refills from object_, which may by now be another object than the one just written to.
  FillURLList();
  SelectCurrentURL();
  // A change in place leaves the number of URLs as it was, so only an added one refreshes the
  // summary.
  if (position == YORIAllowUserInfo::kAppend) RefreshSummary(object);
}
