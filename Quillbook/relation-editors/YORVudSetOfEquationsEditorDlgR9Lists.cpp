// The lists of the inputs and the outputs.
#include <algorithm>
#include <ranges>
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
constexpr int kNoRank = -1;

// Adds to the selection and leaves rows that are already selected as they are. Rows that share a
// name are all selected.
void SelectRowsNamed(YORDlgMultiList& list, const std::unordered_set<YORUnicodeString>& names) {
  for (int line = 0; line < list.GetLineCount(); ++line) {
    if (names.contains(list.GetLine(line))) list.SetSelect(line);
  }
}

bool HasSelection(const YORDlgMultiList& list) { return list.GetSelect() != YORNoLine; }

YORUnicodeString WithUnit(const YORUnicodeString& text, const YORIRymParm_var& parameter) {
  // Only a dimension gets a unit: with the symbol mm, a typed 12 becomes 12mm, while 12mm stays as
  // it is. Text for other types passes unchanged.
  if (!parameter->Type()->IsKindOf(YORRymContext::DimensionType())) return text;
  const YORUnicodeString symbol = YORRymValueServices::GetUnitSymbolOfParm(parameter);
  return text.Contains(symbol) ? text : text + symbol;
}

}  // namespace

// Such a parameter is in neither widget.
bool YORVudSetOfEquationsEditorDlgR9::IsFeatureBound(const YORIRymParm_var& parameter) {
  // The owner decides, not the parameter: it counts as bound when the object that owns it is a
  // feature.
  return parameter->OwningObject().Answers<YORISpecObject>();
}

// Layout

void YORVudSetOfEquationsEditorDlgR9::BuildInputFrame() {
  inputsList_ = AddList(kInputsColumn, "Inputs");
  // Only the inputs' values can be typed; their change notification leads to OnInputValueChange.
  // The outputs are what the solver finds.
  inputsList_->SetColumnEditable(kValueColumn, true);

  auto* buttons = inputsFrame_->Add<YORDlgFrame>({kListRow, kButtonsColumn}, "ButtonFrame", YORBorderlessGridFrame);
  // The lambda keeps its own row counter, so the buttons stand from top to bottom in the order of
  // the calls below, in rows 0 to 3.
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
  // Widget names and text keys both grow from the side: "Inputs" gives InputsLabel and
  // InputsSelectorList.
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

// Fetched again, with their rows, once a feature has changed.
YORVudSetOfEquationsEditorDlgR9::SharedRows YORVudSetOfEquationsEditorDlgR9::ParametersOfSet() {
  const std::int64_t changes = YORSpecObjServices::ChangeCount();
  // While nothing has changed, the same object is returned. FollowParametersOfSet compares these
  // pointers to see whether its places still fit the rows.
  if (parameterRows_ && parameterRows_->changes == changes && parameterRows_->relation == relation_.Object()) {
    return parameterRows_;
  }
  auto set = std::make_shared<ParameterRows>();
  set->changes = changes;
  set->relation = relation_.Object();
  set->all = YOROnly<YORIRymParm>(relation_->Parameters());
  const int count = set->all.Size();
  set->indexOf = YORIdentityIndex(count);
  set->firstIndices.reserve(count);
  set->nameRanks.assign(count, kNoRank);
  // One row for each parameter, even for those that no list shows, so that a row's position is its
  // parameter's index. The vector gets its full size here because list lines point into it, and
  // growth would move the rows.
  set->rows = std::make_shared<std::vector<YORDlgMultiList::Cells>>(count);
  std::vector<YORDlgMultiList::Cells>& rows = *set->rows;
  std::vector<int> shown;
  shown.reserve(count);
  for (int index = 0; index < count; ++index) {
    // The parameter list counts from 1, while every index kept here counts from 0.
    const YORIRymParm_var& parameter = set->all[index + 1];
    set->indexOf.Insert(parameter.Object(), index);
    // A parameter named again gets the index of its first naming: for a set that names a, b, a,
    // firstIndices becomes 0, 1, 0.
    set->firstIndices.push_back(set->indexOf.Find(parameter.Object()));
    // Leaves an empty row and no rank. Fill skips such a parameter for that reason, and
    // UpdateInputs adds it to the inputs.
    if (IsFeatureBound(parameter)) continue;
    rows[index] = {parameter->RelativeName(publisher_), parameter->Show()};
    shown.push_back(index);
  }
  RankByName(*set, std::move(shown));
  parameterRows_ = std::move(set);
  return parameterRows_;
}

// The shown rows in the order of their names; namesakes share a rank, and keep the set's order within it.
void YORVudSetOfEquationsEditorDlgR9::RankByName(ParameterRows& set, std::vector<int> shown) {
  const std::vector<YORDlgMultiList::Cells>& rows = *set.rows;
  const auto nameOf = [&rows](int index) -> const YORUnicodeString& { return rows[index][kNameColumn]; };
  // Suppose rows 0, 1 and 2 are named b, a, b. The stable sort gives 1, 0, 2; the ranks are then
  // 1, 0, 1 by index, and rankStarts becomes 0, 1, 3.
  std::ranges::stable_sort(shown, {}, nameOf);
  for (int place = 0; place < std::ssize(shown); ++place) {
    const bool startsRank = place == 0 || nameOf(shown[place]) != nameOf(shown[place - 1]);
    if (startsRank) set.rankStarts.push_back(place);
    set.nameRanks[shown[place]] = static_cast<int>(set.rankStarts.size()) - 1;
  }
  // Closes the last rank, so the members of any rank r lie from rankStarts[r] up to, but not
  // including, rankStarts[r + 1]. The vector thus has one entry more than there are ranks.
  set.rankStarts.push_back(static_cast<int>(shown.size()));
  // An empty name sorts before all others, so looking at the first row is enough.
  if (!shown.empty() && nameOf(shown.front()).IsEmpty()) set.emptyNameRank = 0;
  set.byName = std::move(shown);
}

void YORVudSetOfEquationsEditorDlgR9::UpdateInputsPanel(bool reparse) {
  // Only with `reparse` does the relation get the text from the text area; otherwise the lists
  // show the parameters that it already has. Either way the parameters are fetched after that
  // step, as a new body can name others.
  if (reparse && !IsBodyEmpty()) {
    const YORErrorScope errors;
    relation_->ChangeBody({textArea_->GetText(), knownParameters_, publisher_});
    SetBody(textArea_->GetText());
  }
  RefillLists(ParametersOfSet());
}

// `set` holds the set's parameters, as the caller has just fetched them.
void YORVudSetOfEquationsEditorDlgR9::RefillLists(const SharedRows& set) {
  YORApplicationFrame::SetBusyCursor();
  // The places are left alone here, so the division into inputs and outputs is still known when
  // there is a text again.
  if (IsBodyEmpty()) {
    inputsList_->ClearLines();
    outputsList_->ClearLines();
    return;
  }

  FollowParametersOfSet(set);
  Fill(*inputsList_, *set, places_.inputs);
  Fill(*outputsList_, *set, places_.outputs);

  const int outputs = static_cast<int>(places_.outputs.size());
  // Both lists take their height from the outputs: 3 outputs give 3 lines, 12 give 5, and none
  // gives 5 as well, so that the lists do not collapse.
  const int lines = outputs == 0 ? kMostVisibleLines : std::min(outputs, kMostVisibleLines);
  inputsList_->SetVisibleTextHeight(lines);
  outputsList_->SetVisibleTextHeight(lines);
}

// The inputs that the set still names stay inputs, in their order; all else that it names is an output, in the set's
// order. Both are left as places in the set's rows.
void YORVudSetOfEquationsEditorDlgR9::FollowParametersOfSet(const SharedRows& set) {
  std::vector<int> inputs;
  // The places already count in these very rows and can be kept. Otherwise the former inputs are
  // looked up by identity in the new set, and those that it no longer names drop out.
  if (places_.set == set) {
    inputs = std::move(places_.inputs);
  } else {
    const Parameters& former = Inputs();
    inputs.reserve(former.Size());
    for (const YORIRymParm_var& input : former) {
      const int found = set->indexOf.Find(input.Object());
      if (found != YORIdentityIndex::kAbsent) inputs.push_back(found);
    }
  }
  std::vector<bool> isInput(set->all.Size());
  // Marked at the first naming, so that a parameter named twice cannot be an input and an output
  // at once. With the set a, b, c and c as the only former input, inputs becomes 2 and outputs
  // becomes 0, 1.
  for (const int place : inputs) isInput[set->firstIndices[place]] = true;
  std::vector<int> outputs;
  outputs.reserve(set->all.Size());
  for (int index = 0; index < set->all.Size(); ++index) {
    if (!isInput[set->firstIndices[index]]) outputs.push_back(index);
  }
  places_ = {set, std::move(inputs), std::move(outputs)};
}

const YORVudSetOfEquationsEditorDlgR9::Parameters& YORVudSetOfEquationsEditorDlgR9::Inputs() {
  ListsFromPlaces();
  return inputs_;
}

const YORVudSetOfEquationsEditorDlgR9::Parameters& YORVudSetOfEquationsEditorDlgR9::Outputs() {
  ListsFromPlaces();
  return outputs_;
}

void YORVudSetOfEquationsEditorDlgR9::ListsFromPlaces() {
  if (!places_.set) return;
  // Clearing places_ makes the parameter lists the valid form again. The local copy holds the
  // set's rows and parameters until both lists are built.
  const Places places = std::exchange(places_, {});
  const auto parametersAt = [&places](const std::vector<int>& at) {
    Parameters parameters;
    parameters.Reserve(static_cast<int>(at.size()));
    for (const int place : at) parameters.Append(places.set->all[place + 1]);
    return parameters;
  };
  inputs_ = parametersAt(places.inputs);
  outputs_ = parametersAt(places.outputs);
}

// Sorted on the names, as the widget would sort them, before they reach it; parameters of the same name keep their
// order. The rows are the set's, and the list shares them. A parameter that the set names twice shows its first row.
void YORVudSetOfEquationsEditorDlgR9::Fill(YORDlgMultiList& list, const ParameterRows& set,
                                           const std::vector<int>& parameters) {
  struct Place {
    int rank;
    int index;
  };
  std::vector<Place> places;
  places.reserve(parameters.size());
  for (const int parameter : parameters) {
    const int index = set.firstIndices[parameter];
    // A parameter without a rank has no row to show.
    if (set.nameRanks[index] != kNoRank) places.push_back({set.nameRanks[index], index});
  }
  std::ranges::stable_sort(places, {}, &Place::rank);
  std::vector<YORDlgMultiList::SharedCells> lines;
  lines.reserve(places.size());
  // Each line points at a single row but shares ownership of the whole vector, so the rows outlive
  // the dialog's cached set for as long as the list shows them.
  for (const Place& place : places) lines.emplace_back(set.rows, &(*set.rows)[place.index]);
  list.ShareLines(std::move(lines));
}

// From the widgets to the lists

// The rank of the name that the line shows, known without reading it where the line shares a row of the set.
int YORVudSetOfEquationsEditorDlgR9::RankOfLine(const YORDlgMultiList& list, int line, const ParameterRows& set) {
  const YORDlgMultiList::Cells* cells = list.GetSharedCells(line).get();
  const std::vector<YORDlgMultiList::Cells>& rows = *set.rows;
  // A line that points into these rows gives its index by subtraction. A line filled from an
  // earlier fetch points elsewhere and is looked up by name below.
  if (cells >= rows.data() && cells < rows.data() + rows.size()) return set.nameRanks[cells - rows.data()];

  // Made at the first such lookup, with one entry per rank. The keys are views into the rows' own
  // names, so they hold as long as the rows do.
  if (set.rankOfName.empty()) {
    for (int rank = 0; rank + 1 < std::ssize(set.rankStarts); ++rank) {
      set.rankOfName.try_emplace(rows[set.byName[set.rankStarts[rank]]][kNameColumn].Characters(), rank);
    }
  }
  const auto found = set.rankOfName.find(list.GetLine(line).Characters());
  return found == set.rankOfName.end() ? kNoRank : found->second;
}

std::vector<int> YORVudSetOfEquationsEditorDlgR9::RanksOfLines(const YORDlgMultiList& list, const ParameterRows& set) {
  std::vector<int> ranks(list.GetLineCount());
  for (int line = 0; line < list.GetLineCount(); ++line) ranks[line] = RankOfLine(list, line, set);
  return ranks;
}

void YORVudSetOfEquationsEditorDlgR9::UpdateInputs(const SharedRows& set) {
  UpdateInputs(set, RanksOfLines(*inputsList_, *set), RanksOfLines(*outputsList_, *set));
}

// Parameters that share a name follow its rows together, and count once. No row stands for those of no name.
void YORVudSetOfEquationsEditorDlgR9::UpdateInputs(const SharedRows& set, const std::vector<int>& inputRanks,
                                                   const std::vector<int>& outputRanks) {
  // Shared by both calls of `take`, and the inputs go first: a name that stands in both lists
  // becomes an input.
  std::vector<bool> isTaken(set->rankStarts.size());
  // Counting the empty name as taken keeps its rows out of both lists here. The next refill then
  // makes them outputs, like all that is not an input.
  if (set->emptyNameRank != kNoRank) isTaken[set->emptyNameRank] = true;
  const auto take = [&](const std::vector<int>& ranks) {
    std::vector<int> listed;
    for (const int rank : ranks) {
      if (rank == kNoRank || isTaken[rank]) continue;
      isTaken[rank] = true;
      // Takes every parameter of the rank at once. With byName 1, 0, 2 and rankStarts 0, 1, 3,
      // rank 1 adds the indices 0 and 2.
      listed.insert(listed.end(), set->byName.begin() + set->rankStarts[rank],
                    set->byName.begin() + set->rankStarts[rank + 1]);
    }
    return listed;
  };
  std::vector<int> inputs = take(inputRanks);
  std::vector<int> outputs = take(outputRanks);
  for (int index = 0; index < set->all.Size(); ++index) {
    // No line stands for these, so the widgets cannot tell their side; they join the inputs.
    if (set->nameRanks[index] == kNoRank) inputs.push_back(index);
  }
  places_ = {set, std::move(inputs), std::move(outputs)};
}

// The selected rows go to the end of the other list, and the lists are filled again from the set: the rows that moved
// stay selected, with any others of the same names.
void YORVudSetOfEquationsEditorDlgR9::Move(YORDlgMultiList& from, YORDlgMultiList& to) {
  const std::vector<int> lines = from.GetSelectedLines();
  if (lines.empty()) return;
  const SharedRows set = ParametersOfSet();
  // Ranks are read before the lists are refilled, for the refill replaces the lines that they come
  // from. A rank stays valid across it, while a line number does not.
  const std::vector<int> ranks = RanksOfLines(from, *set);
  std::vector<int> fromRanks;
  std::vector<int> toRanks = RanksOfLines(to, *set);
  std::vector<bool> isMoved(set->rankStarts.size());
  for (auto moved = lines.begin(); const int line : std::views::iota(0, std::ssize(ranks))) {
    const bool moves = moved != lines.end() && *moved == line;  // the selected lines ascend
    if (!moves) {
      fromRanks.push_back(ranks[line]);
      continue;
    }
    ++moved;
    toRanks.push_back(ranks[line]);
    if (ranks[line] != kNoRank) isMoved[ranks[line]] = true;
  }

  const bool toInputs = &to == inputsList_;
  // UpdateInputs expects the inputs first, so the two vectors are ordered by the direction of the
  // move.
  UpdateInputs(set, toInputs ? toRanks : fromRanks, toInputs ? fromRanks : toRanks);
  RefillLists(set);
  // The refilled list is sorted by name, so the moved rows are found again by rank and not by
  // position.
  for (int line = 0; line < to.GetLineCount(); ++line) {
    const int rank = RankOfLine(to, line, *set);
    if (rank != kNoRank && isMoved[rank]) to.SetSelect(line);
  }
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
  const SharedRows set = ParametersOfSet();
  if (HasSelection(*inputsList_) && HasSelection(*outputsList_)) {
    UpdateInputs(set);
  } else {
    // Either the places or the parameter lists hold the current division, so both pairs are
    // swapped and it does not matter which.
    std::swap(places_.inputs, places_.outputs);
    std::swap(inputs_, outputs_);
  }
  RefillLists(set);
}

void YORVudSetOfEquationsEditorDlgR9::OnLiteralSelection(const YORIRymParm_var& picked) {
  if (picked) {
    // A name can stand in either list, so both are searched, with the name written as the rows
    // write it. A null pick goes straight to the base class.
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
  // With both lists empty there is no division to hand over; the text is given to the set, and the
  // lists are filled from what it then names.
  if (Inputs().IsEmpty() && Outputs().IsEmpty()) return UpdateInputsPanel(/*reparse=*/true);

  set_->ClearEditFlag();
  // The lists go to the set only after it has accepted the text.
  StoreText(YORValidateKeepingErrors) ? HandOverLists(Inputs(), Outputs()) : ReportParseError();
  SetFocusOnTextArea();
  // Comes last, so that parameters new in the text appear among the outputs.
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
int YORVudSetOfEquationsEditorDlgR9::FindParmInInputListByItsName(const YORUnicodeString& name) {
  // Lines are sorted by name while the inputs keep their own order, so a line number is no
  // position here. With inputs y, x the name x gives 2; among namesakes the first one is returned.
  const Parameters& inputs = Inputs();
  for (int position = 1; position <= inputs.Size(); ++position) {
    if (inputs[position]->RelativeName(publisher_) == name) return position;
  }
  return 0;
}

void YORVudSetOfEquationsEditorDlgR9::OnInputValueChange() {
  const int line = inputsList_->GetModifiedCell().line;
  // A position of 0 means that no input bears the name; no value is given then, but the set is
  // still marked as not updated.
  if (const int position = FindParmInInputListByItsName(inputsList_->GetLine(line))) {
    // Errors from giving the value are dropped at the end of this scope, except those of a wrong
    // format, which are reported before it closes.
    const YORErrorScope errors(YORErrorDisposal::Drop);
    GiveTypedValue(Inputs()[position], line);
    YORDovErrorManager::Instance()->Clear<YORVUDDovWrongFormat>(YORErrorDisposal::Report);
  }
  MarkAsNotUpdated();
}

void YORVudSetOfEquationsEditorDlgR9::GiveTypedValue(const YORIRymParm_var& input, int line) {
  if (!input->IsReadOnly()) {
    input->Valuate(WithUnit(inputsList_->GetCell(line, kValueColumn), input));
    return;
  }
  // Puts the parameter's real value back over the typed one before the error is raised, so that
  // the cell does not show a value that was not taken.
  inputsList_->SetColumnItem(kValueColumn, line, input->Show());
  YORThrowError<YORVUDDovWrongFormat>(kTexts("ReadOnlyInput", inputsList_->GetLine(line)), input);
}
