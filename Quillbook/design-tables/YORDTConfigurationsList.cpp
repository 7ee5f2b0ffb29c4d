/*
 * Fills a multi-column list from a design table's sheet and turns clicks into a new order or a
 * choice of configuration. SetDesignTable and ApplyFilter both lead to Fill, which takes the
 * accepted rows, makes a line of cells for each, sets the titles and selects the configuration.
 * rowOrder_ and descends_ together give the order; RowOfLine and LineOfRow translate between lines
 * and rows through both. shownRows_ keeps the order last put on screen, and a click on a title
 * starts its sort from there.
 */
#include "Quillbook/design-tables/YORDTConfigurationsList.h"

#include <algorithm>

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/design-tables/YORDTColumns.h"
#include "Quillbook/design-tables/YORDTConfigurations.h"
#include "Quillbook/host/documents/Document.h"
#include "Quillbook/host/frame/Boxes.h"
#include "Quillbook/host/knowledge/Errors.h"

namespace {

using YORDTConfigurations::SheetLineOf;

constexpr YORMsgCatalog kTexts("YORDTConfigurationsList");

constexpr int kListWidth = 60;
constexpr int kListHeight = 15;
constexpr int kNoticeWidth = 58;

// With 5 as the current row, row 5 reads "<5>" and row 4 reads "4".
YORUnicodeString IndexText(int row, int currentRow) {
  const YORUnicodeString number = YORUnicodeString::FromNumber(row);
  return row == currentRow ? "<" + number + ">" : number;
}

// Stably, and asking for each key once.
template <class KeyOfRow>
void SortRows(std::vector<int>& rows, KeyOfRow keyOf) {
  using Key = decltype(keyOf(0));
  // Each key travels with the position of its row, and only the key is compared. Rows with equal
  // keys therefore keep the order in which they came.
  std::vector<std::pair<Key, int>> keyed;
  keyed.reserve(rows.size());
  for (int position = 0; position < std::ssize(rows); ++position) keyed.emplace_back(keyOf(rows[position]), position);
  std::ranges::stable_sort(keyed, {}, &std::pair<Key, int>::first);

  std::vector<int> sorted;
  sorted.reserve(rows.size());
  for (const auto& [key, position] : keyed) sorted.push_back(rows[position]);
  rows = std::move(sorted);
}

}  // namespace

YORDTConfigurationsList::YORDTConfigurationsList(YORDialog* parent, YORString name)
    : YORDlgMultiList(parent, std::move(name)), root_(YOREditorContext::current_.ResetRoot()) {}

void YORDTConfigurationsList::Build() {
  SetVisibleTextWidth(kListWidth);
  SetVisibleTextHeight(kListHeight);
  On(this, GetSelectNotification(), &YORDTConfigurationsList::OnConfigurationChange);
  On(this, GetColumnTitleNotification(), &YORDTConfigurationsList::OnSortColumn);
}

// The table must not be null, as its configuration is read before Fill makes its own check. That
// configuration is kept twice: as the first choice, and as the one to return to when a choice is
// refused.
void YORDTConfigurationsList::SetDesignTable(const YORIDesignTable_var& table, Mode mode, bool filters) {
  table_ = table;
  mode_ = mode;
  initialConfiguration_ = chosenConfiguration_ = table_->GetConfiguration();
  ApplyFilter(filters);
}

void YORDTConfigurationsList::ApplyFilter(bool filters) {
  filters_ = filters;
  Fill(Sorting::Reset);
}

// Filling

void YORDTConfigurationsList::Fill(Sorting sorting) {
  if (!table_ || !table_->GetSheet()) return;
  ClearLines();
  shownRows_.clear();
  // The notices leave shownRows_ empty, which makes OnSortColumn ignore clicks on their titles.
  if (YORDTConfigurations::Count(table_) == 0) return ShowNotice("NoDataMessage");

  const std::vector<int> sheetColumns = SheetColumnsOfAssociations();
  // ShowTitles steps through the sheet columns and the outputs side by side, so unequal sizes
  // would take its iterator past the end. The list stays without lines instead.
  if (sheetColumns.size() != table_->Outputs().size()) return;
  if (sheetColumns.empty()) return ShowNotice("NoAssociationsMessage");

  if (sorting == Sorting::Reset) {
    sortColumn_ = kIndexColumn;
    descends_ = false;
  }
  // In index order the rows are taken afresh from the table, so a changed filter or row count
  // shows here. For another sort column, rowOrder_ stays as SortBy left it.
  if (sortColumn_ == kIndexColumn) rowOrder_ = AcceptedRows();
  ShowRows(sheetColumns);
  ShowTitles(sheetColumns);
  ShowConfiguration();
}

void YORDTConfigurationsList::ShowNotice(std::string_view key) {
  SetColumnTitles({kTexts(key)});
  SetColumnTextWidth(0, kNoticeWidth);
}

YORDTConfigurationsList::Rows YORDTConfigurationsList::AcceptedRows() const {
  const int count = YORDTConfigurations::Count(table_);
  // One place more than there are rows, so that a row's number, which starts at 1, is its index;
  // place 0 is not used. A rejected row beyond the count makes at() throw.
  std::vector<bool> isRejected(count + 1);
  if (const YORIRymRelationExp_var filter = table_->GetFilter(); filters_ && filter && filter->IsActive()) {
    for (const int row : table_->RejectedRows()) isRejected.at(row) = true;
  }
  Rows rows;
  for (int row = YORDTConfigurations::kFirst; row <= count; ++row) {
    if (!isRejected[row]) rows.push_back(row);
  }
  return rows;
}

std::vector<int> YORDTConfigurationsList::SheetColumnsOfAssociations() const {
  const YORDTColumns columns(table_);
  std::vector<int> positions;
  for (const YORUnicodeString& name : table_->AssociationNames()) positions.push_back(columns.PositionOf(name));
  return positions;
}

// An association whose column the sheet has lost keeps its place, blank.
void YORDTConfigurationsList::ShowTitles(const std::vector<int>& sheetColumns) {
  // Without a common root the names are relative to the list's own.
  const YORIParmPublisher_var commonRoot = GetCommonRootForNaming();
  const YORIParmPublisher_var& namingRoot = commonRoot ? commonRoot : root_;

  YORListValYORUnicodeString titles;
  if (showsIndex_) titles.Append(kTexts("FirstColumnMessage"));
  auto sheetColumn = sheetColumns.begin();
  for (const YORIRymParm_var& parameter : table_->Outputs()) {
    titles.Append(*sheetColumn++ == YORDTColumns::kAbsent ? YORUnicodeString() : parameter->RelativeName(namingRoot));
  }
  SetColumnTitles(titles);
}

void YORDTConfigurationsList::ShowRows(const std::vector<int>& sheetColumns) {
  // The table's configuration gets the mark, even in Recorded mode when the user has chosen
  // another row.
  const int currentRow = markedRow_ = table_->GetConfiguration();
  for (int line = 0; line < std::ssize(rowOrder_); ++line) {
    const int row = RowOfLine(line);
    Cells cells;
    cells.reserve(sheetColumns.size() + 1);
    if (showsIndex_) {
      // Rows are noted only with the index column. Without it shownRows_ stays empty, and that is
      // what turns sorting off.
      shownRows_.push_back(row);
      cells.push_back(IndexText(row, currentRow));
    }
    for (const int column : sheetColumns) cells.push_back(table_->GetCellToShow(SheetLineOf(row), column));
    AddLine(std::move(cells));
  }
}

YORIParmPublisher_var YORDTConfigurationsList::GetCommonRootForNaming() const {
  const YORListVal<YORIRymParm_var> parameters = table_->Outputs();
  const YORDocument* common = nullptr;
  for (const YORIRymParm_var& parameter : parameters) {
    const YORDocument* document = YORRymParmServices::GetDocument(YORRym_GetFeatContainer(parameter));
    if (!document) return nullptr;
    if (common && document != common) return root_;
    common = document;
  }
  return common ? YORVudServices::GetLocalLiteralsRoot(parameters.First()) : nullptr;
}

// Choosing

int YORDTConfigurationsList::RowOfLine(int line) const {
  return rowOrder_.at(descends_ ? rowOrder_.size() - 1 - line : line);
}

int YORDTConfigurationsList::LineOfRow(int row) const {
  const auto found = std::ranges::find(rowOrder_, row);
  // A row that the filter hides has no line.
  if (found == rowOrder_.end()) return YORNoLine;
  return static_cast<int>(descends_ ? rowOrder_.end() - 1 - found : found - rowOrder_.begin());
}

int YORDTConfigurationsList::GetChoosenConfiguration() const {
  // In Direct mode the table is asked again, so the answer is what it really holds, even if it did
  // not take the choice.
  return mode_ == Mode::Direct && table_ ? table_->GetConfiguration() : chosenConfiguration_;
}

void YORDTConfigurationsList::ShowConfiguration() { SetSelectedLines({LineOfRow(GetChoosenConfiguration())}); }

void YORDTConfigurationsList::OnConfigurationChange() {
  if (GetSelect() == YORNoLine) return;
  const YORIRymParm_var configuration = table_->ConfigurationParameter();
  // The refusal comes before anything is noted or sent, so neither the table nor the father sees
  // the attempt.
  if (configuration && configuration->IsReadOnly()) return RefuseChoice();

  chosenConfiguration_ = RowOfLine(GetSelect());
  if (mode_ == Mode::Direct) {
    const YORErrorScope errors;
    table_->SetConfiguration(chosenConfiguration_);
  }
  SendToFather(&changeNotification_);
}

void YORDTConfigurationsList::RefuseChoice() {
  YORShowInformation(kTexts("ReadOnly"), kTexts("ReadOnlyHd"), "Info");
  if (std::ranges::count(shownRows_, initialConfiguration_) > 0) SetSelect(LineOfRow(initialConfiguration_));
}

// Sorting

void YORDTConfigurationsList::OnSortColumn() {
  const int column = GetClickedColumn();
  if (column < 0 || shownRows_.empty()) return;

  // A second click on the same title only turns the direction; rowOrder_ stays ascending.
  if (column == sortColumn_) {
    descends_ = !descends_;
  } else if (column == kIndexColumn) {
    return Fill(Sorting::Reset);
  } else if (Rows rows = shownRows_; SortBy(column, rows)) {
    rowOrder_ = std::move(rows);
  } else {
    return;
  }
  // RearrangeLines finds the old lines through shownRows_, so it needs the index column. Index
  // order goes through Fill, which reads the rows again.
  sortColumn_ != kIndexColumn&& showsIndex_ ? RearrangeLines() : Fill(Sorting::Keep);
}

// The rows are the same in a new order, so their cells need not be read again. Only the marks of the current row can
// have changed since the lines were made.
void YORDTConfigurationsList::RearrangeLines() {
  // Indexed by row number, hence the largest row plus one. The caller has made sure that there is
  // at least one row.
  std::vector<int> oldLineOfRow(std::ranges::max(shownRows_) + 1);
  for (int line = 0; line < GetLineCount(); ++line) oldLineOfRow[shownRows_[line]] = line;
  for (int line = 0; line < GetLineCount(); ++line) shownRows_[line] = RowOfLine(line);

  // Gathered into new storage: the places to read from are known in advance, so that the reads of a long list
  // overlap, where following the permutation's cycles would wait for each line in turn.
  std::vector<Line> arranged;
  arranged.reserve(lines_.size());
  for (const int row : shownRows_) arranged.push_back(std::move(lines_[oldLineOfRow[row]]));
  lines_ = std::move(arranged);
  // LineOfRow already answers for the new order, so the marks may be set only once lines_ has it
  // too.
  MarkCurrentRow();
  LinesChanged();
  SetFirstVisibleLine(0);
  ShowConfiguration();
}

void YORDTConfigurationsList::MarkCurrentRow() {
  const int currentRow = table_->GetConfiguration();
  // If the mark was on row 2 and the table is now at 5, row 2 goes back to "2" and row 5 becomes
  // "<5>". A row that is not listed is passed over.
  for (const int row : {markedRow_, currentRow}) {
    if (const int line = LineOfRow(row); line != YORNoLine)
      lines_[line].cells[kIndexColumn] = IndexText(row, currentRow);
  }
  markedRow_ = currentRow;
}

// False for a column whose type has no order. One that has no parameter leaves the rows as they are.
bool YORDTConfigurationsList::SortBy(int column, Rows& rows) {
  const YORListValYORUnicodeString names = table_->AssociationNames();
  // The index column is column 0, so the number of the clicked column is also the position of its
  // association's name.
  const YORIRymParm_var parameter = names.HasPosition(column) ? table_->ParameterOfColumn(names[column]) : nullptr;
  if (!parameter) return true;

  const int sheetColumn = table_->ColumnNames().Locate(names[column]);
  // Text and numbers need different keys: as numbers 9 comes before 10, as text "10" comes before
  // "9".
  if (parameter->Type() == YORParmDictionary::StringType()) {
    SortRows(rows, [&](int row) { return table_->GetCellText(SheetLineOf(row), sheetColumn); });
  } else if (parameter->Type()->IsKindOf(YORParmDictionary::RealType())) {
    SortRows(rows, [&](int row) { return table_->GetCellValue(SheetLineOf(row), sheetColumn); });
  } else {
    return false;
  }
  // Set only after a sort has been made, so a refused column leaves the earlier sort column and
  // direction in force.
  sortColumn_ = column;
  descends_ = false;
  return true;
}
