// Lists and combos. Lines and columns count from 0; a line that does not exist is harmless and reads as empty.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "Quillbook/host/toolkit/Controls.h"

inline constexpr int YORNoLine = -1;

// Lines of cells, and a selection that follows its lines as others come and go.
class YORDlgListControl : public YORDlgControl {
  YOR_CLASS(YORDlgListControl, YORDlgControl)
  using Cells = std::vector<YORUnicodeString>;
  using SharedCells = std::shared_ptr<const Cells>;
  using YORDlgControl::YORDlgControl;

  int GetLineCount() const { return static_cast<int>(lines_.size()); }
  bool HasLine(int line) const { return line >= 0 && line < GetLineCount(); }
  const YORUnicodeString& GetCell(int line, int column) const;

  // The text of the first column.
  const YORUnicodeString& GetLine(int line) const { return GetCell(line, 0); }
  int FindLine(const YORUnicodeString& text) const;

  void RemoveLine(int line) { RemoveLines({line}); }
  void RemoveLines(const std::vector<int>& lines);
  void ClearLines();

  // As ClearLines followed by adding `count` lines, the cells of each given by `cellsOf`. A text that a line had
  // already is kept where it is, so that rewriting a long list costs little where few of its texts change.
  void RewriteLines(int count, const std::function<Cells(int line)>& cellsOf);

  // As RewriteLines, with lines that show the cells given, which they share with whoever else keeps them: those must
  // not change afterwards. A line that gets the cells that it shows already costs nothing.
  void ShareLines(std::vector<SharedCells> lines);

  // As adding a line, one that shows the cells given, under the same rule as ShareLines.
  void AddSharedLine(SharedCells cells);

  // Those that the line shares, or none.
  SharedCells GetSharedCells(int line) const { return HasLine(line) ? lines_[line].shared : nullptr; }

  // Where several lines may be selected it adds to the selection. A notification that is asked for is sent even
  // when the line was selected already.
  void SetSelect(int line, YORNotify notify = YORNotify::No);

  // Replaces the selection.
  void SetSelectedLines(const std::vector<int>& lines, YORNotify notify = YORNotify::No);
  void ClearSelect() { SetSelectedLines({}); }

  // The first selected line, or YORNoLine; and all of them, ascending.
  int GetSelect() const { return selected_.empty() ? YORNoLine : selected_.front(); }
  std::vector<int> GetSelectedLines() const { return selected_; }
  const YORUnicodeString& GetSelectedText() const { return GetLine(GetSelect()); }
  virtual bool IsMultiSelect() const { return HasStyle(YORDlgLstMultiSelect); }

  void SetFirstVisibleLine(int line) { Change(firstVisibleLine_, line); }
  int GetFirstVisibleLine() const { return firstVisibleLine_; }

  // Grows with each change of the lines, but not of the selection; for views.
  unsigned LinesRevision() const { return linesRevision_; }

  YOR_SENDS(GetSelectNotification)
  YOR_SENDS(GetActivateNotification)  // a double click
  static YORNotification* GetMainNotification() { return GetSelectNotification(); }

 protected:
  // Cells shared with their giver become the line's own before they change.
  struct Line {
    Cells cells;
    SharedCells shared;  // where set, shown instead of `cells`
    std::vector<YORString> iconNames;

    const Cells& Shown() const { return shared ? *shared : cells; }

    // Part by part, with no third line to move through.
    friend void swap(Line& first, Line& second) noexcept {
      first.cells.swap(second.cells);
      first.shared.swap(second.shared);
      first.iconNames.swap(second.iconNames);
    }
  };

  // A position that is no line means the end.
  virtual void Insert(int position, Cells cells);
  void LinesChanged();
  // The selected lines from `from` on move down by `count`.
  void ShiftSelection(int from, int count);

  // The line's own cells, which it may change.
  static Cells& CellsToChange(Line& line);

  std::vector<Line> lines_;

 private:
  Line LineWith(Cells cells);

  // Those of the lines last cleared, whose storage the next lines added take over: a list is often cleared to be
  // filled again.
  std::vector<Line> spareLines_;
  std::vector<int> selected_;  // ascending, so that thousands of selected lines lie together
  int firstVisibleLine_ = 0;
  unsigned linesRevision_ = 0;
};

// Cells that take the texts given, without the copy of each that a braced list makes.
template <class... Texts>
YORDlgListControl::Cells YORCellsOf(Texts&&... texts) {
  YORDlgListControl::Cells cells;
  cells.reserve(sizeof...(texts));
  (cells.emplace_back(std::forward<Texts>(texts)), ...);
  return cells;
}

class YORDlgSelectorList : public YORDlgListControl {
  YOR_CLASS(YORDlgSelectorList, YORDlgListControl)
  using YORDlgListControl::YORDlgListControl;

  void AddLine(const YORUnicodeString& text) { InsertLine(YORNoLine, text); }
  void AddLine(YORUnicodeString&& text) { InsertLine(YORNoLine, std::move(text)); }
  void InsertLine(int position, const YORUnicodeString& text) { Insert(position, {text}); }
  void InsertLine(int position, YORUnicodeString&& text) {
    Cells cells;  // a braced list would copy the text
    cells.push_back(std::move(text));
    Insert(position, std::move(cells));
  }
  void SetLine(int line, const YORUnicodeString& text);
  void SetLines(const YORListValYORUnicodeString& texts);
  void SetLines(YORListValYORUnicodeString&& texts);  // the texts move in
  YORListValYORUnicodeString GetLines() const;
};

// The first line that an empty combo gets is selected.
class YORDlgCombo : public YORDlgSelectorList {
  YOR_CLASS(YORDlgCombo, YORDlgSelectorList)
  using YORDlgSelectorList::YORDlgSelectorList;

  bool IsMultiSelect() const override { return false; }

  // With YORDlgCmbEntry: the text in the field, typed or chosen. Committing it sends the modify notification.
  void SetField(const YORUnicodeString& text, YORNotify notify = YORNotify::No);
  const YORUnicodeString& GetField() const { return field_; }

  // The least width of the open list, in characters.
  void SetDropDownTextWidth(int characters) { Change(dropDownTextWidth_, characters); }
  int GetDropDownTextWidth() const { return dropDownTextWidth_; }

  YOR_SENDS(GetComboModifyNotification)

 private:
  void Insert(int position, Cells cells) override;

  YORUnicodeString field_;
  int dropDownTextWidth_ = 0;
};

class YORDlgMultiList : public YORDlgListControl {
  YOR_CLASS(YORDlgMultiList, YORDlgListControl)
  struct Column {
    YORUnicodeString title;
    int textWidth = 0;
    bool editable = false;
    bool hidden = false;
  };
  struct Position {
    int line = YORNoLine;
    int column = 0;
  };
  using YORDlgListControl::YORDlgListControl;

  // The titles give the number of columns.
  void SetColumnTitles(const YORListValYORUnicodeString& titles);
  void SetColumnTextWidth(int column, int characters);
  void SetColumnEditable(int column, bool editable);
  void SetColumnHidden(int column, bool hidden);
  const std::vector<Column>& GetColumns() const { return columns_; }

  // How many columns the list is at least wide enough for.
  void SetVisibleColumnCount(int count) { Change(visibleColumnCount_, count); }
  int GetVisibleColumnCount() const { return visibleColumnCount_; }

  void AddLine(Cells cells) { Insert(YORNoLine, std::move(cells)); }
  // As adding the lines one after the other from `line` on, or at the end where that is no line.
  void InsertLines(int line, std::vector<Cells> lines);
  // The two lines trade places; the selection stays on the lines where it is.
  void ExchangeLines(int first, int second);
  void InsertLine(int position, Cells cells) { Insert(position, std::move(cells)); }
  void SetLine(int line, Cells cells);

  // A line that does not exist is appended.
  void SetColumnItem(int column, int line, const YORUnicodeString& text);

  // Ascending and stable. With YORDlgLstSortable, a click on a column's title does it too.
  void SortLines(int column);

  // Shown before the cell's text; a line's is that of its first cell.
  void SetCellIcon(const Position& cell, const YORString& iconName);
  YORString GetCellIcon(const Position& cell) const;
  void SetLineIcon(int line, const YORString& iconName) { SetCellIcon({line, 0}, iconName); }
  YORString GetLineIcon(int line) const { return GetCellIcon({line, 0}); }

  // What the last title click and the last modify notification were about.
  int GetClickedColumn() const { return clickedColumn_; }
  const Position& GetModifiedCell() const { return modifiedCell_; }

  // The user's side.
  void ClickTitle(int column);
  void EditCell(const Position& cell, const YORUnicodeString& text);

  YOR_SENDS(GetColumnTitleNotification)
  YOR_SENDS(GetCellModifyNotification)

 private:
  Column& ColumnAt(int column);

  std::vector<Column> columns_;
  int visibleColumnCount_ = 0;
  int clickedColumn_ = 0;
  Position modifiedCell_;
};
