#include "Quillbook/collections/YORListDialog2.h"

#include "Quillbook/core/YORFrameStyles.h"

#include <algorithm>
#include <utility>

#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/host/component/LastError.h"
#include "Quillbook/host/documents/Document.h"
#include "Quillbook/host/frame.h"
#include "Quillbook/host/knowledge/Errors.h"
#include "Quillbook/host/knowledge/Restore.h"

namespace {

constexpr YORMsgCatalog kTexts("YORListDialog2");
constexpr YORMsgCatalog kErrorTexts("YORListDialog2Errors");
constexpr YORMsgCatalog kEditorTexts("YORVudEditorDlg");

constexpr YORDlgStyle kReadOnlyStyle = YORDlgWndClose | YORDlgWndButtonsBelow | YORDlgWndHelp | YORDlgGridLayout;
constexpr int kListRows = 6;
constexpr int kCountRow = 6;
constexpr int kButtonsColumn = 1;
constexpr int kNameWidth = 20;
constexpr int kValueWidth = 25;

// Why an object was not added. The built-in words stand in for a catalog that lacks them.
struct Refusal {
  const char* textKey;
  const char* titleKey;
  const char* builtInText;
};

constexpr const char* kBuiltInRefusalTitle = "Unable to add element";
constexpr Refusal kOtherRoot{
    "ElemBelongsNotToSameRoot", "ElemBelongsNotToSameRootTitle",
    "Unable to add element to the list. The element to add had to be placed in the same document than the list."};
constexpr Refusal kInsertionFailed{"UnableToAddElem", "UnableToAddElemTitle", "Unable to add element to the list."};

void ShowRefusal(const Refusal& refusal, const YORIAlias_var& object) {
  const auto textOr = [name = object ? object->GetAlias() : YORUnicodeString()](const char* key, const char* builtIn) {
    const YORUnicodeString text = kErrorTexts(key, name);
    return text.IsEmpty() ? YORUnicodeString(builtIn) : text;
  };
  YORShowError(textOr(refusal.textKey, refusal.builtInText), textOr(refusal.titleKey, kBuiltInRefusalTitle));
}

// Shows what the host has to say about a failure.
bool Succeeds(HRESULT code) {
  if (SUCCEEDED(code)) return true;
  const YORUnicodeString reason = YORTakeLastError();
  if (!reason.IsEmpty()) YORShowError(reason, kErrorTexts("ListUnchangedTitle"));
  return false;
}

// Tells which picks belong to the same model as a list.
class ListRoot {
 public:
  explicit ListRoot(const YORIList_var& list) : listPath_(list) {
    const YORIParmPublisher_var root = YORRymParmServices::GetLocalLiteralsRoot(list);
    document_ = YORRymParmServices::GetDocument(root);
    listPath_.AddFatherElement(root);
  }

  bool IsKnown() const { return document_ != nullptr; }

  // The feature is the one that the pick shows.
  bool Holds(const YORPathElement& picked, const YORISpecObject_var& feature) const {
    if (YORRymParmServices::GetDocument(feature) == document_) return true;
    // The service tells whether the pick is under the root product only when it can; otherwise the path decides.
    if (document_->IsA() == YORProductDocumentType &&
        YORPuxServices::IsElementUnderTheRootProduct(picked, listPath_) == YORPuxServices::UnderRootProduct::Yes) {
      return true;
    }
    return std::ranges::any_of(picked.Objects(),
                               [this](const YORBaseUnknown_var& step) { return listPath_.Objects().Contains(step); });
  }

 private:
  YORPathElement listPath_;
  const YORDocument* document_;
};

// The user is told about each of the others.
YORListValYORISpecObject_var Insertable(const YORListValYORPathElement& picks, const YORIList_var& list) {
  const ListRoot root(list);
  YORListValYORISpecObject_var features;
  for (const YORPathElement& picked : picks) {
    const YORISpecObject_var feature = picked.Find<YORISpecObject>();
    if (!feature || !root.IsKnown()) continue;
    if (!root.Holds(picked, feature)) {
      ShowRefusal(kOtherRoot, feature);
    } else if (!Succeeds(list->CheckInsertion(feature))) {
      ShowRefusal(kInsertionFailed, feature);
    } else {
      features.Append(feature);
    }
  }
  return features;
}

YORUnicodeString NameOf(const YORISpecObject_var& member) {
  if (const YORIAlias_var alias = member) return alias->GetAlias();
  if (const YORIRymParm_var parameter = member) return parameter->RelativeName(member->GetFather());
  return member ? member->GetName() : YORUnicodeString();
}

YORUnicodeString ValueOf(const YORISpecObject_var& member) {
  if (const YORIRymParm_var parameter = member) return parameter->Show();
  return member ? YORUnicodeString("<" + member->GetType() + ">") : YORUnicodeString();
}

YORPathElement PathOf(const YORISpecObject_var& member) {
  if (const YORIBuildPath_var builder = member) return builder->BuildPath();
  YORPathElement path;
  for (YORISpecObject_var step = member; step; step = step->GetFather()) path.AddFatherElement(step);
  return path;
}

void SetHighlighted(const YORListValYORPathElement& paths) {
  if (YORFrmEditor* editor = YORFrmEditor::GetCurrentEditor()) editor->GetHSO()->SetElements(paths);
}

}  // namespace

YORListDialog2::YORListDialog2(Mode mode)
    : YORVudRememberSizePositionDlg(YORMainWindow(), ClassName(),
                                    mode == Mode::Editable ? YORDlgWndStandard : kReadOnlyStyle),
      mode_(mode) {
  Build();
}

void YORListDialog2::Build() {
  rows_ = Add<YORDlgMultiList>({.rowSpan = kListRows}, "ListElements", YORDlgLstMultiSelect);
  rows_->SetColumnTitles({kTexts("ListName.Title"), kTexts("ListValue.Title")});
  rows_->SetColumnTextWidth(0, kNameWidth);
  rows_->SetColumnTextWidth(1, kValueWidth);
  rows_->SetVisibleTextWidth(kNameWidth + kValueWidth);
  SetGridRowResizable(kListRows - 1);
  SetGridColumnResizable(0);

  menu_ = rows_->Add<YORDlgContextualMenu>("ListContextualMenu", YORDlgMenuPopUp);
  On(menu_, &YORListDialog2::BuildContextualMenu);

  if (mode_ == Mode::Editable) {
    BuildButtons();
    On(rows_, &YORListDialog2::Select);
  }
  BuildCount();
  YORVudRememberSizePositionDlg::Build();
}

void YORListDialog2::BuildButtons() {
  const auto addButton = [this](int row, const char* name, void (YORListDialog2::*onPush)()) {
    On(buttons_.emplace_back(Add<YORDlgPushButton>({row, kButtonsColumn}, name)), onPush);
  };
  addButton(0, "AddButton", &YORListDialog2::AddPicks);
  addButton(1, "RemoveButton", &YORListDialog2::Remove);
  addButton(3, "MoveUpButton", &YORListDialog2::MoveUp);
  addButton(4, "MoveDownButton", &YORListDialog2::MoveDown);
}

void YORListDialog2::BuildCount() {
  auto* frame = Add<YORDlgFrame>({kCountRow, 0}, "NumberLabel Frame", YORBorderlessGridFrame);
  frame->Add<YORDlgLabel>({0, 0}, "NumberLabel");
  count_ = frame->Add<YORDlgLabel>({0, 1}, "ValueLabel");
  count_->SetTitle(YORUnicodeString::FromNumber(0));
  frame->SetGridColumnResizable(1);
}

void YORListDialog2::SetList(const YORIList_var& list) {
  if (list == list_) return;
  if (list_) RemoveSubscriberCallbacks(this, list_.Object());
  list_ = list;
  AddCallback(this, list_.Object(), YORIParmEvents::ValueChangeEvent(), &YORListDialog2::ShowMembers);

  const YORIRymParm_var parameter = list_;
  for (YORDlgPushButton* button : buttons_) button->SetSensitive(!parameter || !parameter->DrivingRelation());
  ShowMembers();
}

// A member that is no feature gets a blank row, so that rows and positions agree.
void YORListDialog2::ShowMembers() {
  const int size = list_ ? list_->GetSize() : 0;
  const int firstVisible = rows_->GetFirstVisibleLine();
  if (!TakeOwnChange(size)) rows_->RewriteLines(size, [this](int line) { return CellsOf(line); });
  if (rows_->HasLine(firstVisible)) rows_->SetFirstVisibleLine(firstVisible);
  count_->SetTitle(YORUnicodeString::FromNumber(size));
  writtenAt_ = YORSpecObjServices::ChangeCount();
}

YORDlgMultiList::Cells YORListDialog2::CellsOf(int line) const { return CellsOf(list_->GetMember(line + 1)); }

YORDlgMultiList::Cells YORListDialog2::CellsOf(const YORISpecObject_var& member) {
  // The texts move in: a braced list would copy them.
  YORDlgMultiList::Cells cells;
  cells.reserve(2);
  cells.push_back(NameOf(member));
  cells.push_back(ValueOf(member));
  return cells;
}

// While the rows are right, a button's change of the list alone is carried into them.
void YORListDialog2::Expect(OwnChange change) {
  if (YORSpecObjServices::ChangeCount() != writtenAt_) return;
  change.changes = writtenAt_;
  ownChange_ = std::move(change);
}

// The list's own change is the only one since the rows were written: the lines removed go, those inserted come, and
// the others keep their texts. As a rewrite would, it leaves no line selected.
bool YORListDialog2::TakeOwnChange(int size) {
  const std::optional<OwnChange> change = std::exchange(ownChange_, std::nullopt);
  if (!change || YORSpecObjServices::ChangeCount() != change->changes + 1) return false;
  if (rows_->GetLineCount() - std::ssize(change->removedLines) + change->inserted.Size() != size) return false;
  if (!change->removedLines.empty()) rows_->RemoveLines(change->removedLines);
  std::vector<YORDlgMultiList::Cells> inserted;
  inserted.reserve(change->inserted.Size());
  for (const YORISpecObject_var& member : change->inserted) inserted.push_back(CellsOf(member));
  rows_->InsertLines(change->insertedAt, std::move(inserted));
  for (const auto& [first, second] : change->exchanges) rows_->ExchangeLines(first - 1, second - 1);
  rows_->ClearSelect();
  rows_->SetFirstVisibleLine(0);
  return true;
}

void YORListDialog2::Ok() {
  if (!list_) return;
  YORRedraw(list_);
  if (const YORIParmRestore_var restorable = list_) restorable->Restore();
  const YORErrorScope errors;
  YORVudServices::Update(list_);
}

void YORListDialog2::AddPicks() {
  YORFrmEditor* editor = YORFrmEditor::GetCurrentEditor();
  if (!list_ || !editor) return;
  const std::vector<int> selected = rows_->GetSelectedLines();
  const int position = selected.size() == 1 ? selected.front() + 1 : YORIList::kAtEnd;

  const YORListValYORISpecObject_var features = Insertable(YORListVal(editor->GetHSO()->Elements()), list_);
  if (!features.IsEmpty()) {
    Expect({.insertedAt = position == YORIList::kAtEnd ? rows_->GetLineCount() : position - 1, .inserted = features});
    Succeeds(list_->InsertMembers(position, features));
    ownChange_.reset();
  }
  SetHighlighted({});
}

void YORListDialog2::Remove() {
  const std::vector<int> lines = rows_->GetSelectedLines();
  if (lines.empty()) return;
  std::vector<int> positions = lines;
  for (int& position : positions) ++position;
  Expect({.removedLines = lines});
  Succeeds(list_->RemoveMembers(positions));
  ownChange_.reset();
  SetHighlighted({});
}

// The rows nearest to the edge move first. One that is stuck there holds up its selected neighbour.
void YORListDialog2::Move(Direction direction) {
  std::vector<int> lines = rows_->GetSelectedLines();
  if (lines.empty()) return;
  if (direction == Direction::Down) std::ranges::reverse(lines);

  const int step = static_cast<int>(direction);
  int obstacle = direction == Direction::Up ? -1 : rows_->GetLineCount();
  std::vector<YORIList::Exchange> exchanges;
  for (int& line : lines) {
    if (line + step != obstacle) {
      exchanges.emplace_back(line + 1, line + step + 1);
      line += step;
    }
    obstacle = line;
  }
  Expect({.exchanges = exchanges});
  const bool exchanged = Succeeds(list_->ExchangeMembers(exchanges));
  ownChange_.reset();
  if (exchanged) rows_->SetSelectedLines(lines);
  SetHighlighted({});
}

void YORListDialog2::Select() {
  YORListValYORPathElement paths;
  for (const int line : rows_->GetSelectedLines()) paths.Append(PathOf(list_->GetMember(line + 1)));
  SetHighlighted(paths);
}

// The last selected member is highlighted alone while the menu is open; its items act on what is highlighted.
void YORListDialog2::BuildContextualMenu() {
  for (const YORCallback callback : std::exchange(menuCallbacks_, {})) RemoveAnalyseNotificationCB(callback);
  const std::vector<int> selected = rows_->GetSelectedLines();
  if (list_ && !selected.empty()) {
    YORPuxServices::HighlightElement(list_->GetMember(selected.back() + 1), /*emptyFirst=*/true);
  }
  if (!menu_->IsShown()) return;
  AddMenuItem("ReframeOnMenu", "Reframe", &YORListDialog2::OnReframeOn);
  AddMenuItem("CenterGraphMenu", "CenterGraph", &YORListDialog2::OnCenterGraph);
}

void YORListDialog2::AddMenuItem(const YORString& name, std::string_view titleKey, void (YORListDialog2::*onPush)()) {
  auto* item = menu_->Add<YORDlgPushItem>(name);
  item->SetTitle(kEditorTexts(titleKey));
  menuCallbacks_.push_back(On(item, onPush));
}

void YORListDialog2::OnReframeOn() { StartHeader("ReframeOnHSO"); }
void YORListDialog2::OnCenterGraph() { StartHeader("CenterGraph"); }

void YORListDialog2::StartHeader(const char* name) {
  if (YORCommandHeader* header = YORCommandHeader::GetHeaderFromList(name)) header->StartCommand();
}
