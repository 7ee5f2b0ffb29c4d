/*
 * Shows the toolkit's lists, tables and combo boxes in Qt widgets that share one kind of item
 * model. LinesModel holds no texts, just the row and column counts it last announced to Qt, and
 * CatchUp brings these in line with the list. On Refresh a view first lets the model catch up,
 * then fits widths and sets the selection from the toolkit's side. User input takes the opposite
 * way: callbacks and signals pass it through Deliver to the input functions, after which the view
 * refreshes again.
 */
#include <QAbstractTableModel>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <algorithm>

#include "desk/views/View.h"
#include "standin/toolkit/Input.h"

namespace desk {
namespace {

namespace input = standin::input;

constexpr int kCellPadding = 14;
constexpr int kRowPadding = 4;
constexpr int kScrollBarRoom = 20;
constexpr int kIconRoom = 20;
constexpr int kWidestColumn = 44;  // characters; a longer text is elided, and whole in the tooltip

// Reads the cells straight from the list, so that only those in sight cost anything.
class LinesModel : public QAbstractTableModel {
 public:
  // For a list that is no table, table_ is null, and the model has one column without a title.
  LinesModel(YORDlgListControl& list, QObject* parent)
      : QAbstractTableModel(parent), list_(&list), table_(dynamic_cast<YORDlgMultiList*>(&list)) {}

  // Answers whether anything has changed. Lines come and go at the end, which leaves the scroll position alone.
  bool CatchUp() {
    // The revision is empty at first, so the first call counts as a change whatever the list's
    // number is.
    if (std::exchange(revision_, list_->LinesRevision()) == list_->LinesRevision()) return false;
    SetColumnCount(table_ ? PositiveOr(static_cast<int>(table_->GetColumns().size()), 1) : 1);
    SetRowCount(list_->GetLineCount());
    // Covers the lines whose texts changed in place. An empty list has no last row to name.
    if (rows_ > 0) Q_EMIT dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1));
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
    return true;
  }

  YORDlgMultiList::Column Column(int column) const {
    // An unknown column yields a default one, so callers need no check of their own.
    const bool exists = table_ && column >= 0 && column < std::ssize(table_->GetColumns());
    return exists ? table_->GetColumns()[column] : YORDlgMultiList::Column();
  }

  // Judged by the first lines.
  int TextWidth(int column, const QFontMetrics& metrics) const {
    constexpr int kSampledLines = 200;
    int width = metrics.horizontalAdvance(ToQt(Column(column).title));
    for (int line = 0; line < std::min(rows_, kSampledLines); ++line) {
      const int icon = table_ && !table_->GetCellIcon({line, column}).empty() ? kIconRoom : 0;
      width = std::max(width, icon + metrics.horizontalAdvance(ToQt(list_->GetCell(line, column))));
    }
    // With a digit 8 pixels wide, no column asks for more than 44 * 8 = 352 pixels for its texts.
    return std::min(width, kWidestColumn * metrics.horizontalAdvance('0'));
  }

  // A valid parent is a line, and lines have no children; otherwise the tree view would look for
  // rows beneath each one.
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : columns_; }

  QVariant data(const QModelIndex& at, int role) const override {
    // Qt may still ask for cells after the list is gone.
    if (!list_) return {};
    const YORUnicodeString& text = list_->GetCell(at.row(), at.column());
    switch (role) {
      // A line break would not fit the uniform row height, so it is shown as a space; the edit
      // role keeps it.
      case Qt::DisplayRole: return ToQt(text).replace('\n', ' ');
      case Qt::EditRole: return ToQt(text);
      // The limit is half the widest column, 22, because the user may have narrowed the column: a
      // text of length 23 gets a tooltip.
      case Qt::ToolTipRole: return text.Length() > kWidestColumn / 2 ? ToolTip(text) : QVariant();
      case Qt::DecorationRole: return CellIcon(at);
      default: return {};
    }
  }

  QVariant headerData(int column, Qt::Orientation, int role) const override {
    return role == Qt::DisplayRole ? ToQt(Column(column).title) : QVariant();
  }

  Qt::ItemFlags flags(const QModelIndex& at) const override {
    return QAbstractTableModel::flags(at).setFlag(Qt::ItemIsEditable, Column(at.column()).editable);
  }

  // Stores nothing. The text goes to onEdit, which must be set by then, and the cell goes on
  // showing what the list holds, so a refused edit leaves no trace.
  bool setData(const QModelIndex& at, const QVariant& value, int) override {
    onEdit({at.row(), at.column()}, FromQt(value.toString()));
    return true;
  }

  std::function<void(const YORDlgMultiList::Position&, const YORUnicodeString&)> onEdit;

 private:
  QVariant CellIcon(const QModelIndex& at) const {
    const YORString name = table_ ? table_->GetCellIcon({at.row(), at.column()}) : YORString();
    return name.empty() ? QVariant() : QVariant(Icon(name));
  }

  // A reset costs the view its selection and scroll position, so it happens just when the count
  // really differs.
  void SetColumnCount(int columns) {
    if (columns == columns_) return;
    beginResetModel();
    columns_ = columns;
    endResetModel();
  }

  // Qt wants the first and last row concerned, and the count changed between begin and end. From 3
  // rows to 5 it inserts rows 3 to 4; from 5 to 3 it removes rows 3 to 4.
  void SetRowCount(int rows) {
    if (rows == rows_) return;
    const bool grows = rows > rows_;
    grows ? beginInsertRows({}, rows_, rows - 1) : beginRemoveRows({}, rows, rows_ - 1);
    rows_ = rows;
    grows ? endInsertRows() : endRemoveRows();
  }

  YORWeak<YORDlgListControl> list_;
  YORWeak<YORDlgMultiList> table_;
  std::optional<unsigned> revision_;
  int rows_ = 0;
  int columns_ = 1;
};

// Takes the row height from the font alone, so icons do not change it. HeightFor in ListView
// counts with the same padding.
class RoomyRows : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& at) const override {
    return {QStyledItemDelegate::sizeHint(option, at).width(), option.fontMetrics.lineSpacing() + kRowPadding};
  }
};

// Tells of a gesture only when Qt has finished with it, since the model may answer by refilling the list.
class Table : public QTreeView {
 public:
  // The argument is true for a left click that ends on a line, and false where just a changed
  // selection matters.
  std::function<void(bool clickedLine)> onSelect;
  std::function<void()> onActivate;

 private:
  // A double click ends with a second release, which the flag skips because the double click has
  // been dealt with.
  void mouseReleaseEvent(QMouseEvent* event) override {
    QTreeView::mouseReleaseEvent(event);
    if (!std::exchange(inDoubleClick_, false))
      onSelect(event->button() == Qt::LeftButton && indexAt(event->pos()).isValid());
  }

  void mousePressEvent(QMouseEvent* event) override {
    // Clears a flag left over from a double click whose release never arrived, for instance
    // because a new window took it.
    inDoubleClick_ = false;
    QTreeView::mousePressEvent(event);
    // Qt has selected the line under the pointer by now, so the model learns of it before a
    // context menu opens for it.
    if (event->button() == Qt::RightButton) onSelect(false);
  }

  // Replaces Qt's own handling: an editable cell opens its editor, and another cell activates the
  // line. The flag is set before the early return, so the release is skipped in either case.
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    inDoubleClick_ = true;
    const QModelIndex at = indexAt(event->pos());
    if (!at.isValid() || event->button() != Qt::LeftButton) return;
    at.flags() & Qt::ItemIsEditable ? edit(at) : onActivate();
  }

  void keyPressEvent(QKeyEvent* event) override {
    QTreeView::keyPressEvent(event);
    onSelect(false);
  }

  bool inDoubleClick_ = false;
};

// Keeps the widget's columns, size, selection and scroll position in step with the model. The
// selection is reported from the mouse and key handlers of Table rather than from Qt's selection
// signals, so setting it from here reports nothing.
class ListView : public ViewOf<YORDlgListControl, Sized<Table>> {
 public:
  explicit ListView(YORDlgListControl& model) : ViewOf(model), table_(dynamic_cast<YORDlgMultiList*>(&model)) {
    qt_->setModel(lines_);
    qt_->setItemDelegate(new RoomyRows(qt_));
    qt_->setRootIsDecorated(false);
    qt_->setUniformRowHeights(true);
    qt_->setAllColumnsShowFocus(true);
    qt_->setHeaderHidden(true);
    // Double clicks are left out, since Table starts the editor for them itself.
    qt_->setEditTriggers(QAbstractItemView::EditKeyPressed);
    qt_->setSelectionMode(model.IsMultiSelect() ? QAbstractItemView::ExtendedSelection
                                                : QAbstractItemView::SingleSelection);
    qt_->header()->setSectionsClickable(true);
    qt_->header()->setSectionsMovable(false);
    // In a scrolling widget the mouse events, and with them the requests for a context menu,
    // arrive at the viewport.
    Watch(qt_->viewport());

    qt_->onSelect = [this](bool clickedLine) { ReportSelection(clickedLine); };
    qt_->onActivate = [this] { Deliver([&] { input::Activate(*model_); }); };
    lines_->onEdit = [this](const auto& cell, const auto& text) {
      Deliver([&] { input::EditCell(*table_, cell, text); });
    };
    // The header stays hidden for a list that is no table, so table_ is set when a title is
    // clicked.
    connect(qt_->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { Deliver([&] { input::ClickTitle(*table_, column); }); });
  }

 private:
  void Refresh() override {
    // Must come first, since sizes, selection and scrolling below all rely on the new row and
    // column counts.
    if (lines_->CatchUp() && table_) FitColumns();
    // Once visible, the list keeps its size, so that a dialog does not grow as lines come in.
    if (!qt_->isVisible() || !qt_->sizeHint().isValid()) FitWhole();
    RefreshSelection();
    const int line = model_->GetFirstVisibleLine();
    // Scrolls just when the model's line has moved; otherwise each refresh would undo the user's
    // scrolling.
    if (std::exchange(firstVisibleLine_, line) != line)
      qt_->scrollTo(lines_->index(line, 0), QAbstractItemView::PositionAtTop);
  }

  // With a digit 8 pixels wide, no width asked for and a widest text of 100 pixels, this is max(6
  // * 8, 100) + 14 = 114.
  int WantedWidth(int column) const {
    constexpr int kNarrowestColumn = 6;
    const int asked = WidthOf(PositiveOr(lines_->Column(column).textWidth, kNarrowestColumn));
    return std::max(asked, lines_->TextWidth(column, qt_->fontMetrics())) + kCellPadding;
  }

  // A column that the user has narrowed stays so until its texts grow.
  void FitColumns() {
    qt_->setHeaderHidden(
        std::ranges::all_of(table_->GetColumns(), &YORUnicodeString::IsEmpty, &YORDlgMultiList::Column::title));
    // With another number of columns the old widths mean nothing, so all are fitted afresh.
    if (std::ssize(fittedWidths_) != lines_->columnCount()) fittedWidths_.assign(lines_->columnCount(), 0);
    for (int column = 0; column < lines_->columnCount(); ++column) {
      qt_->setColumnHidden(column, lines_->Column(column).hidden);
      const int width = WantedWidth(column);
      // A column fitted to 114 is left alone while its texts want 90, and is set again once they
      // want 130.
      if (width <= fittedWidths_[column]) continue;
      fittedWidths_[column] = width;
      qt_->setColumnWidth(column, width);
    }
  }

  // The cap of 120 characters holds for the columns' sum, not for the model's own wish: columns of
  // 150 characters give 120, but a model that asks for 130 gets 130.
  void FitWhole() {
    constexpr int kUsualWidth = 22;
    constexpr int kWidest = 120;
    constexpr int kLeastWidth = 12;
    constexpr int kUsualHeight = 8;
    constexpr int kLeastHeight = 3;
    int columns = 0;
    for (int column = 0; column < lines_->columnCount(); ++column)
      columns += qt_->isColumnHidden(column) ? 0 : WantedWidth(column);
    const int width =
        std::max(std::min(columns, WidthOf(kWidest)), WidthOf(PositiveOr(model_->GetVisibleTextWidth(), kUsualWidth)));
    qt_->SetSizes({width + kScrollBarRoom, HeightFor(PositiveOr(model_->GetVisibleTextHeight(), kUsualHeight))},
                  {WidthOf(kLeastWidth), HeightFor(kLeastHeight)});
  }

  // With a line spacing of 16 pixels, 8 lines take 8 * 16 + 9 * 4 = 164, plus the header if it is
  // shown.
  int HeightFor(int lines) const {
    return HeightOf(lines) + (lines + 1) * kRowPadding +
           (qt_->isHeaderHidden() ? 0 : qt_->header()->sizeHint().height());
  }

  std::vector<int> SelectedLines() const {
    std::vector<int> lines;
    for (const QItemSelectionRange& range : qt_->selectionModel()->selection()) {
      for (int line = range.top(); line <= range.bottom(); ++line) lines.push_back(line);
    }
    std::ranges::sort(lines);
    // Ranges may cover different cells of the same line, which must count once.
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
  }

  void RefreshSelection() {
    const std::vector<int> lines = model_->GetSelectedLines();
    // Leaves an equal selection untouched, and with it the current line from which the arrow keys
    // go on.
    if (lines == SelectedLines()) return;
    QItemSelection selection;
    for (auto first = lines.begin(); first != lines.end();) {
      // Joins neighbouring lines into one range: 2, 3, 4, 7 become 2 to 4 and 7 to 7. This relies
      // on ascending order.
      auto last = first;
      while (last + 1 != lines.end() && last[1] == *last + 1) ++last;
      selection.select(lines_->index(*first, 0), lines_->index(*last, lines_->columnCount() - 1));
      first = last + 1;
    }
    qt_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    // NoUpdate moves the current line without changing the selection just made.
    if (!lines.empty())
      qt_->selectionModel()->setCurrentIndex(lines_->index(lines.front(), 0), QItemSelectionModel::NoUpdate);
  }

  // A click on the line that is selected already counts too.
  void ReportSelection(bool clickedLine) {
    const std::vector<int> lines = SelectedLines();
    // The model is checked here as well as in Deliver, because the comparison already reads from
    // it.
    if (model_ && (clickedLine || lines != model_->GetSelectedLines()))
      Deliver([&] { input::SelectLines(*model_, lines); });
  }

  YORWeak<YORDlgMultiList> table_;
  // The base class has set model_ and qt_ before this runs, and the Qt widget owns the lines as
  // their parent.
  LinesModel* lines_ = new LinesModel(*model_, qt_);
  std::vector<int> fittedWidths_;
  int firstVisibleLine_ = 0;
};

// Shows a combo box, with a text field if the model's style asks for one. Choosing a line and
// entering a text are reported separately.
class ComboView : public ViewOf<YORDlgCombo, Sized<QComboBox>> {
 public:
  explicit ComboView(YORDlgCombo& model) : ViewOf(model) {
    constexpr int kVisibleLines = 16;
    qt_->setModel(lines_);
    qt_->setMaxVisibleItems(kVisibleLines);
    qt_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    qt_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Entering a text must not add a line, since the lines belong to the toolkit's list.
    qt_->setInsertPolicy(QComboBox::NoInsert);
    qt_->setEditable(model.HasStyle(YORDlgCmbEntry));
    connect(qt_, &QComboBox::activated, this,
            [this](int line) { Deliver([&] { input::SelectLines(*model_, {line}); }); });
    // The line edit used below exists just in an editable combo box.
    if (!qt_->isEditable()) return;
    qt_->setCompleter(nullptr);
    connect(qt_->lineEdit(), &QLineEdit::editingFinished, this, [this] { ReportField(); });
  }

 private:
  void Refresh() override {
    constexpr int kUsualWidth = 10;
    constexpr int kArrowRoom = 36;
    // The width grows but never shrinks, so changing lines do not make the box jump.
    if (lines_->CatchUp()) textWidth_ = std::max(textWidth_, lines_->TextWidth(0, qt_->fontMetrics()));
    const int width = std::max(textWidth_, WidthOf(PositiveOr(model_->GetVisibleTextWidth(), kUsualWidth)));
    qt_->SetWidths(width + kArrowRoom, WidthOf(kUsualWidth) + kArrowRoom);
    qt_->setCurrentIndex(model_->GetSelect());
    // Comes after the index, which puts the chosen line's text into the field and would overwrite
    // this one.
    if (qt_->isEditable() && !model_->GetField().IsEmpty()) qt_->setEditText(ToQt(model_->GetField()));
  }

  void ReportField() {
    // The signal also comes when the field merely loses the focus. The mark is cleared before
    // delivery, so that a second signal during it reports nothing.
    if (!qt_->lineEdit()->isModified()) return;
    qt_->lineEdit()->setModified(false);
    Deliver([&] { input::EnterText(*model_, FromQt(qt_->currentText())); });
  }

  LinesModel* lines_ = new LinesModel(*model_, qt_);
  int textWidth_ = 0;
};

}  // namespace

// The combo is tested first because it is a list control as well. Null lets View::For try the next
// family.
View* MakeListView(YORDialog& model) {
  if (auto* combo = dynamic_cast<YORDlgCombo*>(&model)) return new ComboView(*combo);
  if (auto* list = dynamic_cast<YORDlgListControl*>(&model)) return new ListView(*list);
  return nullptr;
}

}  // namespace desk
