/*
 * Draws the host's trees and turns mouse and key events into host gestures. Sync carries the
 * host's state into the view, while clicks and keys run the other way: Click and ActOn resolve an
 * index to its node and act through ActInMainWindow, and a change of selection shows up only with
 * the next Sync. Qt's own selection is switched off, so only its current row and its expansion are
 * used. While syncing_ is set, expansion signals come from the view following the host and are not
 * reported back.
 */
#include "desk/window/TreeView.h"

#include <QKeyEvent>
#include <QMenu>
#include <QStyledItemDelegate>
#include <QTimer>

#include "desk/window/Headers.h"
#include "standin/commands/Loop.h"
#include "standin/frame/Gestures.h"

namespace desk {
namespace {

namespace gestures = standin::gestures;
using standin::TreeNode;

constexpr int kRowPadding = 8;
constexpr int kLabelPadding = 8;

// Marks only the label, not the whole row.
class NodePainter : public QStyledItemDelegate {
 public:
  explicit NodePainter(TreeModel* model) : QStyledItemDelegate(model), model_(model) {}

  // The height comes from the view's font, not from a node's bold one, so all rows are equally
  // high, as setUniformRowHeights requires.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& at) const override {
    return {QStyledItemDelegate::sizeHint(option, at).width() + kLabelPadding,
            option.fontMetrics.height() + kRowPadding};
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& row, const QModelIndex& at) const override {
    QStyleOptionViewItem label = row;
    label.rect.setWidth(std::min(row.rect.width(), sizeHint(row, at).width()));
    label.state.setFlag(QStyle::State_Selected, model_->IsSelected(at));
    QStyledItemDelegate::paint(painter, label, at);
  }

 private:
  const TreeModel* model_;
};

YORListValYORPathElement Toggled(const YORCSO& selection, const YORPathElement& path) {
  YORListValYORPathElement paths = selection.Elements();
  if (selection.Contains(path)) {
    paths.RemoveValue(path);
  } else {
    paths.Append(path);
  }
  return paths;
}

}  // namespace

TreeView::TreeView() {
  setModel(model_);
  setItemDelegate(new NodePainter(model_));
  setHeaderHidden(true);
  setUniformRowHeights(true);
  setSelectionMode(NoSelection);
  setFrameShape(NoFrame);
  connect(this, &QTreeView::expanded, [this](const QModelIndex& at) { ReportExpansion(at, true); });
  connect(this, &QTreeView::collapsed, [this](const QModelIndex& at) { ReportExpansion(at, false); });
}

void TreeView::Sync() {
  const YORScopedValue syncing(syncing_, true);
  // Marks come first, since showing a dimension can open the nodes above it, and SyncRows then
  // lists their children in the same pass.
  model_->SyncMarks();
  if (model_->SyncRows()) {
    scheduleDelayedItemsLayout();  // a closed node may have gained or lost its children
    FollowExpansion({});
  }
  viewport()->update();
}

void TreeView::FollowExpansion(const QModelIndex& parent) {
  for (int row = 0; row < model_->rowCount(parent); ++row) {
    const QModelIndex at = model_->index(row, 0, parent);
    const bool open = model_->NodeAt(at)->IsExpanded();
    if (open != isExpanded(at)) setExpanded(at, open);
    if (open) FollowExpansion(at);
  }
}

// From the event loop, since Qt is still laying out the rows that the host is about to replace.
void TreeView::ReportExpansion(const QModelIndex& at, bool expanded) {
  if (syncing_) return;
  // Captures the node instead of the index, which may no longer fit the rows when the timer fires.
  QTimer::singleShot(0, this, [node = model_->NodeAt(at), expanded] {
    standin::Loop::Current().Perform([&] { node->SetExpanded(expanded); });
  });
}

QModelIndex TreeView::LabelAt(const QPoint& position) const {
  const QModelIndex at = indexAt(position);
  // Left of the label lie the indentation and the expander. With a label starting at x = 40, a
  // press at 25 gives no index and one at 60 gives the row, even beyond the text.
  return position.x() >= visualRect(at).left() ? at : QModelIndex();
}

void TreeView::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton ? LabelAt(event->pos()) : QModelIndex();
  QTreeView::mousePressEvent(event);

  const bool onNothing = event->button() == Qt::LeftButton && !indexAt(event->pos()).isValid();
  if (!onNothing || gestures::WaitsForPick()) return;
  ActInMainWindow([] {
    if (YORFrmEditor* editor = YORFrmEditor::GetCurrentEditor()) gestures::Select(*editor, {});
  });
}

void TreeView::mouseReleaseEvent(QMouseEvent* event) {
  QTreeView::mouseReleaseEvent(event);
  const QModelIndex pressed = std::exchange(pressed_, {});
  if (pressed == LabelAt(event->pos())) Click(pressed, event->modifiers());
}

void TreeView::mouseDoubleClickEvent(QMouseEvent* event) {
  const QModelIndex at = LabelAt(event->pos());
  if (!at.isValid() || event->button() != Qt::LeftButton) return mousePressEvent(event);
  // Leaves pressed_ empty, so the release that follows does not count as another click.
  ActOn(at, [](TreeNode& node, YORFrmEditor&) { node.DoubleClick(); });
}

// Moving selects, except while a command waits for a pick: then Space picks.
void TreeView::keyPressEvent(QKeyEvent* event) {
  const QPersistentModelIndex former = currentIndex();
  if (event->key() == Qt::Key_Space) return Click(former, event->modifiers());
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    Click(former, {});
    return ActOn(former, [](TreeNode& node, YORFrmEditor&) { node.DoubleClick(); });
  }
  QTreeView::keyPressEvent(event);
  // With Ctrl the current row moves alone, and Ctrl+Space then adds it to the selection or takes
  // it out.
  const bool onlyMoves = gestures::WaitsForPick() || event->modifiers() & Qt::ControlModifier;
  if (currentIndex() != former && !onlyMoves) Click(currentIndex(), event->modifiers());
}

void TreeView::contextMenuEvent(QContextMenuEvent* event) {
  const bool byMouse = event->reason() == QContextMenuEvent::Mouse;
  const QModelIndex at = byMouse ? indexAt(event->pos()) : currentIndex();
  const QPoint position = byMouse ? event->globalPos() : viewport()->mapToGlobal(visualRect(at).bottomLeft());
  ActOn(at, [&](TreeNode& node, YORFrmEditor& editor) {
    {
      // The inner block ends the menu and then objectMenu, in reverse order of declaration, before
      // Settle runs.
      const gestures::ObjectMenu objectMenu(editor, node.Path());
      QMenu menu(this);
      AddEditEntries(menu);
      menu.addSeparator();
      AddEntries(menu, objectMenu.Entries());
      if (!menu.isEmpty()) menu.exec(position);
    }
    standin::Loop::Current().Settle();  // the menu's end gives headers back
  });
}

void TreeView::Click(const QModelIndex& at, Qt::KeyboardModifiers modifiers) {
  // A range needs Shift and an anchor under the same father, so roots never form one. The anchor
  // stays put while extending: from row 2, Shift at row 5 takes 2 to 5, and Shift at row 0 then
  // takes 0 to 2. An invalid index only clears the anchor, as ActOn finds no node for it.
  const bool extends = modifiers & Qt::ShiftModifier && at.isValid() && anchor_.isValid() &&
                       anchor_.parent() == at.parent() && at.parent().isValid();
  const YORListValYORPathElement range = extends ? SiblingsBetween(anchor_, at) : YORListValYORPathElement();
  if (!extends) anchor_ = at;
  ActOn(at, [&](TreeNode& node, YORFrmEditor& editor) {
    if (gestures::WaitsForPick()) return node.Click();
    if (extends) return gestures::Select(editor, range);
    modifiers& Qt::ControlModifier ? gestures::Select(editor, Toggled(*editor.GetCSO(), node.Path())) : node.Click();
  });
}

YORListValYORPathElement TreeView::SiblingsBetween(const QModelIndex& from, const QModelIndex& to) const {
  YORListValYORPathElement paths;
  for (int row = std::min(from.row(), to.row()); row <= std::max(from.row(), to.row()); ++row) {
    paths.Append(model_->NodeAt(to.siblingAtRow(row))->Path());
  }
  return paths;
}

void TreeView::ActOn(const QModelIndex& at, const std::function<void(TreeNode&, YORFrmEditor&)>& gesture) {
  const standin::TreeNode_var node = model_->NodeAt(at);
  if (!node) return;
  ActInMainWindow([&] {
    // The node is taken from the index beforehand, but its tree is asked for only here, after the
    // focus has moved.
    if (node->GetTree()) gesture(*node, node->GetTree()->Editor());
  });
}

}  // namespace desk
