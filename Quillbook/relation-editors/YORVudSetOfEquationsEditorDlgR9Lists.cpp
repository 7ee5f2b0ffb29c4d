// The lists of the inputs and the outputs.
#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "Quillbook/host/frame/ApplicationFrame.h"

#include "Quillbook/core/YORFrameStyles.h"
#include "Quillbook/host/knowledge/ParameterServices.h"
#include "Quillbook/relation-editors/YORVudSetOfEquationsEditorDlgR9.h"

namespace {

constexpr int kListWidth = 30;
constexpr int kMostVisibleLines = 5;

enum FrameRow { kLabelRow, kListRow };
enum FrameColumn { kInputsColumn, kButtonsColumn, kOutputsColumn };
enum ListColumn { kNameColumn, kValueColumn, kColumnCount };

void SelectRowsNamed(YORDlgMultiList& list, const std::unordered_set<YORUnicodeString>& names) {
  for (int line = 0; line < list.GetLineCount(); ++line) {
    if (names.contains(list.GetLine(line))) list.SetSelect(line);
  }
}

bool HasSelection(const YORDlgMultiList& list) { return list.GetSelect() != YORNoLine; }

// By the objects, which a set may name by the thousand, without holding them.
using Identities = std::unordered_set<const YORBaseUnknown*>;

template <class Handles>
Identities IdentitiesOf(const Handles& handles) {
  Identities identities;
  identities.reserve(handles.Size());
  for (const auto& handle : handles) identities.insert(handle.Object());
  return identities;
}

// The parameters of a set by their row names, for sets of thousands. Those that share a name are chained in the set's
// order, and each name is handed out once. An empty name stands for a parameter that no row shows.
class RowNameIndex {
 public:
  explicit RowNameIndex(std::vector<YORUnicodeString> names)
      : names_(std::move(names)), next_(names_.size(), kNoIndex) {
    chains_.reserve(names_.size());
    for (int index = 0; index < std::ssize(names_); ++index) {
      if (names_[index].IsEmpty()) continue;
      const auto [found, isNew] = chains_.try_emplace(names_[index].Characters(), Chain{index, index});
      if (!isNew) found->second.last = next_[found->second.last] = index;
    }
  }
  RowNameIndex(const RowNameIndex&) = delete;
  RowNameIndex& operator=(const RowNameIndex&) = delete;

  // Calls `each` with the index, from 0, of every parameter of that name.
  template <class Each>
  void Take(const YORUnicodeString& name, const Each& each) {
    const auto found = chains_.find(name.Characters());
    if (found == chains_.end()) return;
    for (int index = found->second.first; index != kNoIndex; index = next_[index]) each(index);
    chains_.erase(found);
  }

 private:
  static constexpr int kNoIndex = -1;

  struct Chain {
    int first;
    int last;
  };

  const std::vector<YORUnicodeString> names_;  // the keys of chains_ view them
  std::vector<int> next_;
  std::unordered_map<std::u32string_view, Chain> chains_;
};

YORUnicodeString WithUnit(const YORUnicodeString& text, const YORIRymParm_var& parameter) {
  if (!parameter->Type()->IsKindOf(YORRymContext::DimensionType())) return text;
  const YORUnicodeString symbol = YORRymValueServices::GetUnitSymbolOfParm(parameter);
  return text.Contains(symbol) ? text : text + symbol;
}

}  // namespace

// Such a parameter is in neither widget.
bool YORVudSetOfEquationsEditorDlgR9::IsFeatureBound(const YORIRymParm_var& parameter) {
  return parameter->OwningObject().Answers<YORISpecObject>();
}

// Layout

void YORVudSetOfEquationsEditorDlgR9::BuildInputFrame() {
  inputsList_ = AddList(kInputsColumn, "Inputs");
  inputsList_->SetColumnEditable(kValueColumn, true);

  auto* buttons = inputsFrame_->Add<YORDlgFrame>({kListRow, kButtonsColumn}, "ButtonFrame", YORBorderlessGridFrame);
  auto addButton = [buttons, row = 0](const char* name, const char* icon, const YORString& helpKey) mutable {
    auto* button = buttons->Add<YORDlgPushButton>({.row = row++}, name);
    button->SetIconName(icon);
    button->SetShortHelp(kTexts("ButtonFrame." + helpKey + ".ShortHelp"));
    SetHelps(*button, "ButtonFrame." + helpKey);
    return button;
  };
  parseButton_ = addButton("ParseIOPushButton", "I_ParseIO", "ParsePushButton");
  moveToInputsButton_ = addButton("MoveToInputsPushButton", "I_MoveLeft", "MoveToInputsPushButton");
  moveToOutputsButton_ = addButton("MoveToOutputsPushButton", "I_MoveRight", "MoveToOutputsPushButton");
  switchButton_ = addButton("SwitchIOPushButton", "I_SwitchIO", "SwitchPushButton");

  outputsList_ = AddList(kOutputsColumn, "Outputs");
  inputsFrame_->SetGridRowResizable(kListRow);
}

YORDlgMultiList* YORVudSetOfEquationsEditorDlgR9::AddList(int column, const YORString& side) {
  inputsFrame_->Add<YORDlgLabel>({kLabelRow, column}, side + "Label")->SetTitle(kTexts(side + "Label.Title"));
  inputsFrame_->SetGridColumnResizable(column);

  const YORString name = side + "SelectorList";
  auto* list = inputsFrame_->Add<YORDlgMultiList>({kListRow, column}, name, YORDlgLstMultiSelect | YORDlgLstEditable);
  list->SetColumnTitles({kTexts(name + ".ColumnTitle1"), kTexts(name + ".ColumnTitle2")});
  list->SetVisibleColumnCount(kColumnCount);
  list->SetVisibleTextWidth(kListWidth);
  SetHelps(*list, name);
  return list;
}

// From the set to the widgets

YORVudSetOfEquationsEditorDlgR9::Parameters YORVudSetOfEquationsEditorDlgR9::ParametersOfSet() const {
  return YOROnly<YORIRymParm>(relation_->Parameters());
}

void YORVudSetOfEquationsEditorDlgR9::UpdateInputsPanel(bool reparse) {
  if (reparse && !IsBodyEmpty()) {
    const YORErrorScope errors;
    relation_->ChangeBody({textArea_->GetText(), knownParameters_, publisher_});
    SetBody(textArea_->GetText());
  }
  RefillLists(ParametersOfSet());
}

// `all` are the set's parameters, as the caller has just fetched them.
void YORVudSetOfEquationsEditorDlgR9::RefillLists(const Parameters& all) {
  YORApplicationFrame::SetBusyCursor();
  inputsList_->ClearLines();
  outputsList_->ClearLines();
  if (IsBodyEmpty()) return;

  FollowParametersOfSet(all);
  Fill(*inputsList_, inputs_);
  Fill(*outputsList_, outputs_);

  const int lines = outputs_.IsEmpty() ? kMostVisibleLines : std::min(outputs_.Size(), kMostVisibleLines);
  inputsList_->SetVisibleTextHeight(lines);
  outputsList_->SetVisibleTextHeight(lines);
}

// The inputs that the set still names stay inputs; all else that it names is an output.
void YORVudSetOfEquationsEditorDlgR9::FollowParametersOfSet(const Parameters& all) {
  const Identities named = IdentitiesOf(all);
  inputs_.RemoveIf([&](const YORIRymParm_var& input) { return !named.contains(input.Object()); });
  const Identities known = IdentitiesOf(inputs_);
  outputs_ = all;
  outputs_.RemoveIf([&](const YORIRymParm_var& parameter) { return known.contains(parameter.Object()); });
}

// Sorted on the names, as the widget would sort them, before they reach it.
void YORVudSetOfEquationsEditorDlgR9::Fill(YORDlgMultiList& list, const Parameters& parameters) const {
  std::vector<YORDlgMultiList::Cells> rows;
  rows.reserve(parameters.Size());
  for (const YORIRymParm_var& parameter : parameters) {
    if (!IsFeatureBound(parameter)) rows.push_back({parameter->RelativeName(publisher_), parameter->Show()});
  }
  std::ranges::stable_sort(
      rows, {}, [](const YORDlgMultiList::Cells& row) -> const YORUnicodeString& { return row[kNameColumn]; });
  for (YORDlgMultiList::Cells& row : rows) list.AddLine(std::move(row));
}

// From the widgets to the lists

// Parameters that share a name follow its rows together, and count once.
void YORVudSetOfEquationsEditorDlgR9::UpdateInputs(const Parameters& all) {
  std::vector<YORUnicodeString> names(all.Size());
  Parameters featureBound;
  for (int position = 1; position <= all.Size(); ++position) {
    const YORIRymParm_var& parameter = all[position];
    if (IsFeatureBound(parameter)) {
      featureBound.Append(parameter);
    } else {
      names[position - 1] = parameter->RelativeName(publisher_);
    }
  }
  RowNameIndex byName(std::move(names));
  const auto take = [&](const YORDlgMultiList& list) {
    Parameters listed;
    for (int line = 0; line < list.GetLineCount(); ++line) {
      byName.Take(list.GetLine(line), [&](int index) { listed.Append(all[index + 1]); });
    }
    return listed;
  };
  inputs_ = take(*inputsList_);
  outputs_ = take(*outputsList_);
  inputs_.AppendAll(featureBound);
}

void YORVudSetOfEquationsEditorDlgR9::Move(YORDlgMultiList& from, YORDlgMultiList& to) {
  const std::vector<int> lines = from.GetSelectedLines();
  if (lines.empty()) return;
  std::unordered_set<YORUnicodeString> names;
  for (const int line : lines) {
    to.AddLine({from.GetCell(line, kNameColumn), from.GetCell(line, kValueColumn)});
    names.insert(from.GetCell(line, kNameColumn));
  }
  from.RemoveLines(lines);
  const Parameters all = ParametersOfSet();
  UpdateInputs(all);
  RefillLists(all);
  SelectRowsNamed(to, names);
}

void YORVudSetOfEquationsEditorDlgR9::OnMoveToOutputsNotification() {
  Move(*inputsList_, *outputsList_);
  MarkAsNotUpdated();
}

void YORVudSetOfEquationsEditorDlgR9::OnMoveToInputsNotification() {
  Move(*outputsList_, *inputsList_);
  MarkAsNotUpdated();
}

void YORVudSetOfEquationsEditorDlgR9::OnSwitchIO() {
  const Parameters all = ParametersOfSet();
  if (HasSelection(*inputsList_) && HasSelection(*outputsList_)) {
    UpdateInputs(all);
  } else {
    std::swap(inputs_, outputs_);
  }
  RefillLists(all);
}

void YORVudSetOfEquationsEditorDlgR9::OnLiteralSelection(const YORIRymParm_var& picked) {
  if (picked) {
    for (YORDlgMultiList* list : {inputsList_, outputsList_})
      SelectRowsNamed(*list, {picked->RelativeName(publisher_)});
  }
  YORVudRuleCheckEditorDlg::OnLiteralSelection(picked);
}

// Parsing

void YORVudSetOfEquationsEditorDlgR9::OnParseIO() {
  const YORErrorScope errors;
  SetAllAttributes();
  YORApplicationFrame::SetBusyCursor();
  relation_->Deactivate();
  RemoveLastSemiColon();
  if (inputs_.IsEmpty() && outputs_.IsEmpty()) return UpdateInputsPanel(/*reparse=*/true);

  set_->ClearEditFlag();
  StoreText(YORValidateKeepingErrors) ? HandOverLists(inputs_, outputs_) : ReportParseError();
  SetFocusOnTextArea();
  UpdateInputsPanel();
}

void YORVudSetOfEquationsEditorDlgR9::ReportParseError() {
  const int line = textArea_->GetLastLineErrorNumber(/*show=*/true);
  YORUnicodeString message = textArea_->GetLastTextError() + ": " + YORUnicodeString::FromNumber(line) + "\n";
  for (const char* part : {"Message", "Message1", "Message2"}) {
    message += NLS_FILE2(YORString("Parse.ErrorExplanation.") + part);
  }
  YORThrowError(message, relation_, YORErrorSeverity::Error, " ");
}

// Typed values

// From 1; 0 when there is none.
int YORVudSetOfEquationsEditorDlgR9::FindParmInInputListByItsName(const YORUnicodeString& name) const {
  for (int position = 1; position <= inputs_.Size(); ++position) {
    if (inputs_[position]->RelativeName(publisher_) == name) return position;
  }
  return 0;
}

void YORVudSetOfEquationsEditorDlgR9::OnInputValueChange() {
  const int line = inputsList_->GetModifiedCell().line;
  if (const int position = FindParmInInputListByItsName(inputsList_->GetLine(line))) {
    const YORErrorScope errors(YORErrorDisposal::Drop);
    GiveTypedValue(inputs_[position], line);
    YORDovErrorManager::Instance()->Clear<YORVUDDovWrongFormat>(YORErrorDisposal::Report);
  }
  MarkAsNotUpdated();
}

void YORVudSetOfEquationsEditorDlgR9::GiveTypedValue(const YORIRymParm_var& input, int line) {
  if (!input->IsReadOnly()) {
    input->Valuate(WithUnit(inputsList_->GetCell(line, kValueColumn), input));
    return;
  }
  inputsList_->SetColumnItem(kValueColumn, line, input->Show());
  YORThrowError<YORVUDDovWrongFormat>(kTexts("ReadOnlyInput", inputsList_->GetLine(line)), input);
}
