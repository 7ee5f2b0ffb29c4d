#include "Quillbook/host/toolkit/Lists.h"

#include <algorithm>
#include <iterator>
#include <numeric>

const YORUnicodeString& YORDlgListControl::GetCell(int line, int column) const {
  static const YORUnicodeString empty;
  if (!HasLine(line)) return empty;
  const Cells& cells = lines_[line].Shown();
  return column >= 0 && column < std::ssize(cells) ? cells[column] : empty;
}

int YORDlgListControl::FindLine(const YORUnicodeString& text) const {
  for (int line = 0; line < GetLineCount(); ++line) {
    if (GetLine(line) == text) return line;
  }
  return YORNoLine;
}

// The kept lines move up in place, and the selection is walked beside them, both in order.
void YORDlgListControl::RemoveLines(const std::vector<int>& lines) {
  std::vector<bool> doomed(lines_.size());
  for (const int line : lines) {
    if (HasLine(line)) doomed[line] = true;
  }
  std::vector<int> selected;
  auto nextSelected = selected_.begin();
  int kept = 0;
  for (int line = 0; line < GetLineCount(); ++line) {
    const bool isSelected = nextSelected != selected_.end() && *nextSelected == line;
    if (isSelected) ++nextSelected;
    if (doomed[line]) continue;
    if (isSelected) selected.push_back(kept);
    if (kept != line) lines_[kept] = std::move(lines_[line]);
    ++kept;
  }
  lines_.erase(lines_.begin() + kept, lines_.end());
  selected_ = std::move(selected);
  LinesChanged();
}

void YORDlgListControl::ClearLines() {
  spareLines_.clear();
  spareLines_.swap(lines_);
  selected_.clear();
  firstVisibleLine_ = 0;
  LinesChanged();
}

void YORDlgListControl::RewriteLines(int count, const std::function<Cells(int line)>& cellsOf) {
  selected_.clear();
  firstVisibleLine_ = 0;
  const int kept = std::min(count, GetLineCount());
  lines_.resize(std::max(count, 0));
  for (int line = 0; line < count; ++line) {
    Cells cells = cellsOf(line);
    if (!HasLine(line)) break;  // the cells' owner emptied the list meanwhile
    Line& target = lines_[line];
    target.iconNames.clear();
    target.shared.reset();
    if (line >= kept || target.cells.size() != cells.size()) {
      target.cells = std::move(cells);
      continue;
    }
    // Copying into a text of the same line reuses its storage; the fresh one goes at once.
    for (std::size_t column = 0; column < cells.size(); ++column) {
      if (target.cells[column] != cells[column]) target.cells[column] = cells[column];
    }
  }
  LinesChanged();
}

void YORDlgListControl::ShareLines(std::vector<SharedCells> lines) {
  selected_.clear();
  firstVisibleLine_ = 0;
  lines_.resize(lines.size());
  for (std::size_t line = 0; line < lines.size(); ++line) {
    Line& target = lines_[line];
    target.iconNames.clear();
    target.cells.clear();
    target.shared = std::move(lines[line]);
  }
  LinesChanged();
}

void YORDlgListControl::AddSharedLine(SharedCells cells) {
  lines_.push_back(Line{.shared = std::move(cells)});
  LinesChanged();
}

YORDlgListControl::Cells& YORDlgListControl::CellsToChange(Line& line) {
  if (line.shared) line.cells = *std::exchange(line.shared, nullptr);
  return line.cells;
}

void YORDlgListControl::SetSelect(int line, YORNotify notify) {
  if (!HasLine(line)) return;
  if (!IsMultiSelect()) selected_.clear();
  if (const auto at = std::ranges::lower_bound(selected_, line); at == selected_.end() || *at != line) {
    selected_.insert(at, line);
  }
  Changed();
  NotifyIf(notify, GetSelectNotification());
}

// As selecting the lines one after the other: where only one may be selected, the last stays.
void YORDlgListControl::SetSelectedLines(const std::vector<int>& lines, YORNotify notify) {
  selected_.clear();
  std::ranges::copy_if(lines, std::back_inserter(selected_), [this](int line) { return HasLine(line); });
  if (!IsMultiSelect() && selected_.size() > 1) selected_.erase(selected_.begin(), selected_.end() - 1);
  if (!std::ranges::is_sorted(selected_)) std::ranges::sort(selected_);
  selected_.erase(std::ranges::unique(selected_).begin(), selected_.end());
  Changed();
  NotifyIf(notify, GetSelectNotification());
}

void YORDlgListControl::ShiftSelection(int from, int count) {
  for (int& line : selected_) line += line < from ? 0 : count;
}

void YORDlgListControl::Insert(int position, Cells cells) {
  if (HasLine(position)) ShiftSelection(position, 1);
  // The cells move in: a braced list of lines would copy them.
  lines_.insert(HasLine(position) ? lines_.begin() + position : lines_.end(), LineWith(std::move(cells)));
  LinesChanged();
}

// A spare line's texts take the new ones in their own storage, and the fresh copies go at once.
YORDlgListControl::Line YORDlgListControl::LineWith(Cells cells) {
  if (spareLines_.empty()) return Line{.cells = std::move(cells)};
  Line line = std::move(spareLines_.back());
  spareLines_.pop_back();
  line.shared.reset();
  line.iconNames.clear();
  if (line.cells.size() != cells.size()) {
    line.cells = std::move(cells);
  } else {
    std::ranges::copy(cells, line.cells.begin());
  }
  return line;
}

void YORDlgListControl::LinesChanged() {
  ++linesRevision_;
  Changed();
}

void YORDlgSelectorList::SetLine(int line, const YORUnicodeString& text) {
  if (!HasLine(line)) return;
  lines_[line].shared.reset();
  lines_[line].cells = {text};
  LinesChanged();
}

void YORDlgSelectorList::SetLines(const YORListValYORUnicodeString& texts) {
  ClearLines();
  lines_.reserve(texts.size());
  for (const YORUnicodeString& text : texts) AddLine(text);
}

void YORDlgSelectorList::SetLines(YORListValYORUnicodeString&& texts) {
  ClearLines();
  lines_.reserve(texts.size());
  for (YORUnicodeString& text : texts) AddLine(std::move(text));
}

YORListValYORUnicodeString YORDlgSelectorList::GetLines() const {
  YORListValYORUnicodeString texts;
  for (int line = 0; line < GetLineCount(); ++line) texts.Append(GetLine(line));
  return texts;
}

void YORDlgCombo::SetField(const YORUnicodeString& text, YORNotify notify) {
  if (Change(field_, text)) NotifyIf(notify, GetComboModifyNotification());
}

void YORDlgCombo::Insert(int position, Cells cells) {
  YORDlgSelectorList::Insert(position, std::move(cells));
  if (GetLineCount() == 1) SetSelect(0);
}

void YORDlgMultiList::SetColumnTitles(const YORListValYORUnicodeString& titles) {
  columns_.resize(titles.size());
  for (int column = 0; column < titles.Size(); ++column) columns_[column].title = titles[column + 1];
  LinesChanged();
}

void YORDlgMultiList::InsertLines(int line, std::vector<Cells> lines) {
  if (lines.empty()) return;
  const int at = HasLine(line) ? line : GetLineCount();
  const int count = static_cast<int>(lines.size());
  ShiftSelection(at, count);
  // The cells move into empty lines made in place.
  lines_.insert(lines_.begin() + at, lines.size(), Line{});
  for (int index = 0; index < count; ++index) lines_[at + index].cells = std::move(lines[index]);
  LinesChanged();
}

void YORDlgMultiList::ExchangeLines(int first, int second) {
  if (!HasLine(first) || !HasLine(second) || first == second) return;
  swap(lines_[first], lines_[second]);
  LinesChanged();
}

void YORDlgMultiList::SetColumnTextWidth(int column, int characters) { ColumnAt(column).textWidth = characters; }

void YORDlgMultiList::SetColumnEditable(int column, bool editable) { ColumnAt(column).editable = editable; }

void YORDlgMultiList::SetColumnHidden(int column, bool hidden) { ColumnAt(column).hidden = hidden; }

YORDlgMultiList::Column& YORDlgMultiList::ColumnAt(int column) {
  YOR_ASSERT(column >= 0);
  if (column >= std::ssize(columns_)) columns_.resize(column + 1);
  LinesChanged();
  return columns_[column];
}

void YORDlgMultiList::SetLine(int line, Cells cells) {
  if (!HasLine(line)) return;
  lines_[line].shared.reset();
  lines_[line].cells = std::move(cells);
  LinesChanged();
}

void YORDlgMultiList::SetColumnItem(int column, int line, const YORUnicodeString& text) {
  YOR_ASSERT(column >= 0);
  Cells& cells = CellsToChange(HasLine(line) ? lines_[line] : lines_.emplace_back());
  if (column >= std::ssize(cells)) cells.resize(column + 1);
  cells[column] = text;
  LinesChanged();
}

void YORDlgMultiList::SortLines(int column) {
  std::vector<int> order(lines_.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, {}, [&](int line) -> const YORUnicodeString& { return GetCell(line, column); });

  const std::vector<int> formerlySelected = GetSelectedLines();
  std::vector<Line> sorted;
  std::vector<int> selected;
  for (const int line : order) {
    if (std::ranges::binary_search(formerlySelected, line)) selected.push_back(static_cast<int>(sorted.size()));
    sorted.push_back(std::move(lines_[line]));
  }
  lines_ = std::move(sorted);
  SetSelectedLines(selected);
  LinesChanged();
}

void YORDlgMultiList::SetCellIcon(const Position& cell, const YORString& iconName) {
  YOR_ASSERT(cell.column >= 0);
  if (!HasLine(cell.line)) return;
  std::vector<YORString>& icons = lines_[cell.line].iconNames;
  if (cell.column >= std::ssize(icons)) icons.resize(cell.column + 1);
  icons[cell.column] = iconName;
  LinesChanged();
}

YORString YORDlgMultiList::GetCellIcon(const Position& cell) const {
  const bool exists = HasLine(cell.line) && cell.column >= 0 && cell.column < std::ssize(lines_[cell.line].iconNames);
  return exists ? lines_[cell.line].iconNames[cell.column] : YORString();
}

void YORDlgMultiList::ClickTitle(int column) {
  clickedColumn_ = column;
  if (HasStyle(YORDlgLstSortable)) SortLines(column);
  Notify(GetColumnTitleNotification());
}

void YORDlgMultiList::EditCell(const Position& cell, const YORUnicodeString& text) {
  if (!HasLine(cell.line) || text == GetCell(cell.line, cell.column)) return;
  SetColumnItem(cell.column, cell.line, text);
  modifiedCell_ = cell;
  Notify(GetCellModifyNotification());
}
