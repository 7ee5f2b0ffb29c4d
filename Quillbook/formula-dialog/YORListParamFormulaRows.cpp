// Which rows the list has, and what they say.
#include <algorithm>
#include <unordered_map>

#include "Quillbook/core/YORChangesSince.h"
#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/formula-dialog/YORListParamFormula.h"
#include "Quillbook/host/knowledge/Publications.h"
#include "Quillbook/parameter-frames/YORModifyParamFrame.h"

namespace {

using Relations = YORListVal<YORIRymRelationExp_var>;
using FormulasByOutput = std::unordered_map<YORIRymParm_var, Relations>;

enum Column { kName, kValue, kRelation, kActivity, kColumnCount };

// As YORListParamFormula::IsFormula, without asking the relation for an interface that its handle already has.
bool IsFormulaExp(const YORIRymRelationExp_var& relation) {
  if (!relation) return false;
  const YORIRymType_var& type = relation->Type();
  return type && type->IsKindOf(YORRymContext::RelationExpFctType());
}

template <class Unlisted>
FormulasByOutput FormulasAmong(const Relations& relations, const Unlisted& unlisted) {
  FormulasByOutput formulas;
  for (const YORIRymRelationExp_var& relation : relations) {
    if (!unlisted.Contains(relation) || !relation->IsShown() || !IsFormulaExp(relation)) continue;
    const YORIRymParm_var output = relation->FirstOutput();
    if (output && YORRym_GetFather(relation)) formulas[output].Append(relation);
  }
  return formulas;
}

bool IsRemoved(const YORISpecObject_var& feature) { return feature && feature->IsRemoved(); }

const YORBaseUnknown* ObjectOf(const YORBaseUnknown_var& handle) { return handle.Object(); }
const YORBaseUnknown* ObjectOf(const YORBaseUnknown* object) { return object; }

}  // namespace

YORListVal<YORIRymParm_var> YORListParamFormula::Parms() const {
  YORListVal<YORIRymParm_var> parameters;
  for (const Row* row : rows_) parameters.Append(row->parameter);
  return parameters;
}

// A parameter's first row has what drives it, or else its oldest formula; its other formulas follow, newest first.
void YORListParamFormula::ChangeParms(const YORListValYORBaseUnknown_var& parameters) {
  if (TakeFromMemo(parameters)) return Update();

  const std::int64_t changes = YORSpecObjServices::ChangeCount();
  const Relations& relations = RelationsUnder();
  Unlisted unlisted(relations);
  Reach reach;
  std::vector<Row> firstRows;
  firstRows.reserve(parameters.Size());
  for (const YORBaseUnknown_var& object : parameters) {
    YORIRymParm_var parameter = object;
    if (!parameter) continue;
    YORBaseUnknown_var driver = TakeDriverOf(parameter, unlisted, reach);
    firstRows.push_back({std::move(parameter), std::move(driver)});
  }

  FormulasByOutput others = FormulasAmong(relations, unlisted);
  std::vector<Row> rows;
  rows.reserve(firstRows.size() + others.size());
  std::vector<int> groupEnds;  // after the rows of each first row
  groupEnds.reserve(firstRows.size());
  for (Row& first : firstRows) {
    const auto found = others.extract(first.parameter);
    if (!found) {
      rows.push_back(std::move(first));
      groupEnds.push_back(static_cast<int>(rows.size()));
      continue;
    }
    const Relations& formulas = found.mapped();
    const bool isDriven = static_cast<bool>(first.relation);
    if (!isDriven) first.relation = formulas.First();
    const YORIRymParm_var parameter = first.parameter;
    rows.push_back(std::move(first));
    for (int position = formulas.Size(); position > (isDriven ? 0 : 1); --position) {
      rows.push_back({parameter, formulas[position]});
    }
    groupEnds.push_back(static_cast<int>(rows.size()));
  }
  const bool isRemembered = Remember(parameters, rows, groupEnds, reach.takesOthers ? -1 : changes);
  rowsMemo_->followsPublished = reach.standsForPublished;
  ShowRows(std::move(rows));
  if (isRemembered) rowsMemo_->store = rowStore_;
  Update();
}

void YORListParamFormula::ShowRows(std::vector<Row> rows) {
  rowStore_ = std::make_shared<const std::vector<Row>>(std::move(rows));
  laterRows_.clear();
  rows_.clear();
  rows_.reserve(rowStore_->size());
  for (const Row& row : *rowStore_) rows_.push_back(&row);
}

// Rows of the store stay as they are, for the memo may share them.
const YORListParamFormula::Row& YORListParamFormula::ReplaceRow(int line, Row row) {
  row.memo = kNoMemo;
  return *(rows_[line] = &laterRows_.emplace_back(std::move(row)));
}

// The rows of each parameter given, in the order of ChangeParms, end at groupEnds. Remembered rows learn their place.
bool YORListParamFormula::Remember(const YORListValYORBaseUnknown_var& parameters, std::vector<Row>& rows,
                                   const std::vector<int>& groupEnds, std::int64_t changes) {
  rowsMemo_ = std::make_shared<RowsMemo>();
  if (changes < 0) return false;
  RowsMemo memo;
  memo.publisher = publisher_;
  memo.groupOf = YORIdentityIndex(parameters.Size());
  memo.groups.reserve(parameters.Size());
  int group = 0;
  int first = 0;
  for (const YORBaseUnknown_var& object : parameters) {
    const bool isParameter = group < std::ssize(groupEnds) && rows[first].parameter == object;
    const int count = isParameter ? groupEnds[group] - first : 0;
    // Of a parameter listed twice, the second has rows of its own.
    if (!memo.groupOf.Insert(object.Object(), static_cast<int>(memo.groups.size()))) return false;
    memo.groups.push_back({.first = first, .count = count});
    if (isParameter) ++group;
    first += count;
  }
  for (int line = 0; line < std::ssize(rows); ++line) rows[line].memo = line;
  memo.cells = std::make_shared<std::vector<KeptCells>>(rows.size());
  memo.isOutdated.resize(rows.size());
  memo.changes = changes;
  *rowsMemo_ = std::move(memo);
  YOREditorContext::current_.KeptFormulaRows_ = rowsMemo_;
  return true;
}

// That of the last list under the publisher, while it holds; else a blank one.
std::shared_ptr<YORListParamFormula::RowsMemo> YORListParamFormula::KeptRowsOf(const YORIParmPublisher_var& publisher) {
  auto kept = std::static_pointer_cast<RowsMemo>(YOREditorContext::current_.KeptFormulaRows_);
  const bool holds = kept && kept->publisher == publisher && kept->Holds();
  return holds ? kept : std::make_shared<RowsMemo>();
}

bool YORListParamFormula::RowsMemo::Holds() {
  const std::int64_t now = YORSpecObjServices::ChangeCount();
  if (changes == now) return true;
  const auto leavesRows = [this](const YORISpecObject_var& changed) { return LeavesRows(changed); };
  if (followsPublished || !YORHoldsSince(changes, leavesRows)) return false;

  const YORListValYORISpecObject_var changed = *YORSpecObjServices::ChangedSince(changes);
  for (const YORISpecObject_var& parameter : changed) Outdate(parameter);
  changes = now;
  return true;
}

// A parameter's state is its own, and which rows it has depends on its relations only; but the path of a parameter
// below it would change with its name.
bool YORListParamFormula::RowsMemo::LeavesRows(const YORISpecObject_var& changed) const {
  return changed.Answers<YORIRymParm>() && !changed.Answers<YORIParmPublisher>() &&
         changed.Answers<YORIStructureAnalyse>();
}

// Its own rows, and those of the formulas that read it, which name it.
void YORListParamFormula::RowsMemo::Outdate(const YORISpecObject_var& parameter) {
  const auto outdateRowsOf = [this](const YORBaseUnknown* object) {
    const int found = groupOf.Find(object);
    if (found == YORIdentityIndex::kAbsent) return;
    const Group& group = groups[found];
    std::fill_n(isOutdated.begin() + group.first, group.count, true);
  };
  outdateRowsOf(parameter.Object());
  const YORIStructureAnalyse_var uses = parameter;
  for (const YORIRymRelationExp_var& formula : YOROnly<YORIRymRelationExp>(uses->GetUsingFeatures())) {
    if (const YORIRymParm_var output = formula->FirstOutput()) outdateRowsOf(output.Object());
  }
}

// The rows come from the memo's store, and are not copied. `objects` are handles, or pointers to their objects.
template <class Objects>
bool YORListParamFormula::TakeFromMemo(const Objects& objects) {
  RowsMemo& memo = *rowsMemo_;
  if (!memo.Holds()) return false;
  const unsigned taking = ++memo.takings;
  std::vector<const Row*> rows;
  rows.reserve(std::distance(objects.begin(), objects.end()));
  for (const auto& object : objects) {
    const int found = memo.groupOf.Find(ObjectOf(object));
    if (found == YORIdentityIndex::kAbsent) return false;
    RowsMemo::Group& group = memo.groups[found];
    if (std::exchange(group.takenBy, taking) == taking) return false;
    for (int line = group.first; line < group.first + group.count; ++line) rows.push_back(&(*memo.store)[line]);
  }
  rowStore_ = memo.store;
  laterRows_.clear();
  rows_ = std::move(rows);
  return true;
}

// A key typed in the name filter picks some of the objects shown, whose handles need not be copied while the memo
// holds their rows.
void YORListParamFormula::ChangeParms(const YORListValYORBaseUnknown_var& objects, const std::vector<int>& picked) {
  std::vector<const YORBaseUnknown*> pickedObjects;
  pickedObjects.reserve(picked.size());
  for (const int position : picked) pickedObjects.push_back(objects[position].Object());
  if (TakeFromMemo(pickedObjects)) return Update();

  YORListValYORBaseUnknown_var parameters;
  parameters.Reserve(static_cast<int>(picked.size()));
  for (const int position : picked) parameters.Append(objects[position]);
  ChangeParms(parameters);
}

// Those handed over at the start, once; else the publisher's, walked for again only once a feature changed.
const YORListVal<YORIRymRelationExp_var>& YORListParamFormula::RelationsUnder() {
  if (auto atInit = YOREditorContext::current_.GetRelationsAtInit()) {
    relations_ = {.changes = -1, .relations = YOROnly<YORIRymRelationExp>(*atInit)};
  } else if (const std::int64_t changes = YORSpecObjServices::ChangeCount(); relations_.changes != changes) {
    relations_ = {.changes = changes, .relations = publisher_->AllChildren<YORIRymRelationExp>()};
  }
  return relations_.relations;
}

// Null when the driver is not to be shown, as a formula from outside the publisher is not.
YORBaseUnknown_var YORListParamFormula::TakeDriverOf(const YORIRymParm_var& parameter, Unlisted& unlisted,
                                                     Reach& reach) const {
  const YORIRymParm_var source = SourceOf(parameter, publisher_);
  reach.standsForPublished = reach.standsForPublished || source != parameter;
  const YORIParmValuator_var driver = source->DrivingRelation();
  if (const YORIRymNaming_var naming = driver; naming && !naming->IsShown()) return nullptr;

  const YORIRymRelationExp_var formula = driver;
  if (!IsFormulaExp(formula)) return driver;
  const YORIRymParm_var output = formula->FirstOutput();
  const bool comesThroughPublication = source == parameter && YORRym_IsTechno(output);
  if (comesThroughPublication) return driver;
  reach.takesOthers = reach.takesOthers || output != parameter;
  return unlisted.Take(formula) ? driver : nullptr;
}

YORListParamFormula::Unlisted::Unlisted(const YORListVal<YORIRymRelationExp_var>& relations)
    : places_(relations.Size()), isTaken_(relations.Size()) {
  for (int place = 0; const YORIRymRelationExp_var& relation : relations) places_.Insert(relation.Object(), place++);
}

bool YORListParamFormula::Unlisted::Contains(const YORAnyHandle& relation) const {
  const int place = places_.Find(relation.Object());
  return place != YORIdentityIndex::kAbsent && !isTaken_[place];
}

bool YORListParamFormula::Unlisted::Take(const YORAnyHandle& relation) {
  if (!Contains(relation)) return false;
  isTaken_[places_.Find(relation.Object())] = true;
  return true;
}

void YORListParamFormula::AddNewParm(const YORIRymParm_var& parameter) {
  const YORIRymRelationExp_var formula = parameter->DrivingRelation();
  rows_.push_back(&laterRows_.emplace_back(Row{parameter, formula}));
  lines_->AddLine({parameter->RelativeName(publisher_), YORPuxServices::Show(parameter), Describe(formula), {}});
}

// The value field can give its parameter a formula, of which nobody else tells the list.
void YORListParamFormula::OnParameterChange() {
  const int line = LineOfCurrent();
  const YORIRymRelationExp_var driver = currentParameter_->DrivingRelation();
  const bool isToBeListed = IsFormulaExp(driver) && driver->IsShown() && driver->Publisher() == publisher_;
  if (isToBeListed && line != YORNoLine && !rows_[line]->relation) ReplaceRow(line, {currentParameter_, driver});
  Update();
}

void YORListParamFormula::Update() {
  if (updateDeferred_) return;
  std::erase_if(rows_, [this](const Row* row) { return leaving_.Contains(row->parameter); });
  leaving_.Clear();
  WriteLines();

  const int line = LineOfCurrent();
  if (line == YORNoLine) {
    SetParm(rows_.empty() ? Row() : *rows_.front());
  } else {
    InitParm(*rows_[line]);
    if (valueField_) valueField_->UpdateParamName();
  }
  ShowLine(std::max(line, 0));
}

// What a row shows is kept while no feature changes, its value included, and shared with the list.
void YORListParamFormula::WriteLines() {
  const ActivityTexts activity{kTexts("YORListParamFormula.active.Title"),
                               kTexts("YORListParamFormula.inactive.Title")};
  std::vector<YORDlgMultiList::SharedCells> lines;
  lines.reserve(rows_.size());
  rowsMemo_->Holds();  // takes in the changes since, once for all the rows
  for (int line = 0; line < std::ssize(rows_); ++line) {
    const bool continues = line > 0 && rows_[line - 1]->parameter == rows_[line]->parameter;
    KeptCells* kept = KeptCellsOf(*rows_[line]);
    if (kept && kept->isWritten && kept->continues != continues) kept = nullptr;  // shown otherwise now
    if (kept && kept->isWritten) {
      lines.emplace_back(rowsMemo_->cells, &kept->cells);
      continue;
    }
    YORDlgMultiList::Cells cells = CellsOf(line, continues, activity);
    if (kept) {
      *kept = {.cells = std::move(cells), .isWritten = true, .continues = continues};
      lines.emplace_back(rowsMemo_->cells, &kept->cells);
    } else if (YORDlgMultiList::SharedCells shown = lines_->GetSharedCells(line); shown && *shown == cells) {
      lines.push_back(std::move(shown));  // as most lines are after a value changed
    } else {
      lines.push_back(std::make_shared<const YORDlgMultiList::Cells>(std::move(cells)));
    }
  }
  lines_->ShareLines(std::move(lines));
}

// A removed relation leaves its row as the row is written, while the relation is at hand. What the memo knows of a row
// was written while the relation was there, and no feature has gone since.
YORDlgMultiList::Cells YORListParamFormula::CellsOf(int line, bool continues, const ActivityTexts& activity) {
  const Row& row =
      IsRemoved(rows_[line]->relation) ? ReplaceRow(line, {rows_[line]->parameter, nullptr}) : *rows_[line];
  YORDlgMultiList::Cells cells(kColumnCount);
  if (!continues) {
    cells[kName] = row.parameter->RelativeName(publisher_);
    cells[kValue] = YORPuxServices::Show(row.parameter);
  }
  cells[kRelation] = Describe(row.relation);
  if (const YORIVudActivable_var activable = row.relation) {
    cells[kActivity] = activable->IsActive() ? activity.active : activity.inactive;
  }
  return cells;
}

// The memo's store holds the row while the memo holds, as it was brought up to date with the changes since.
YORListParamFormula::KeptCells* YORListParamFormula::KeptCellsOf(const Row& row) {
  const bool holds = row.memo != kNoMemo && rowsMemo_->changes == YORSpecObjServices::ChangeCount() &&
                     rowStore_ == rowsMemo_->store && !rowsMemo_->isOutdated[row.memo];
  return holds ? &(*rowsMemo_->cells)[row.memo] : nullptr;
}

YORUnicodeString YORListParamFormula::Describe(const YORBaseUnknown_var& relation) const {
  if (!relation) return {};
  if (const YORIRymRelationExp_var formula = relation; IsFormulaExp(formula)) return "= " + formula->Body(publisher_);

  const YORISpecObject_var owner = YORRymParmServices::GetLocalLiteralsRoot(relation);
  const YORUnicodeString name = YORPuxServices::DisplayNameOf(relation);
  return owner && owner != publisher_ ? owner->GetName() + ":" + name : name;
}

// That of the current formula, or else the current parameter's first.
int YORListParamFormula::LineOfCurrent() const {
  const auto hasFormula = [this](const Row* row) { return currentFormula_ && row->relation == currentFormula_; };
  const auto isOfParameter = [this](const Row* row) { return row->parameter == currentParameter_; };
  auto found = std::ranges::find_if(rows_, hasFormula);
  if (found == rows_.end()) found = std::ranges::find_if(rows_, isOfParameter);
  return found == rows_.end() ? YORNoLine : static_cast<int>(found - rows_.begin());
}
