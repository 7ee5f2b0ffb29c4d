#pragma once

#include <QTreeView>

#include "desk/window/TreeModel.h"

namespace desk {

// The host keeps what is selected and which nodes are open; this only shows it, and reports the user's gestures.
class TreeView : public QTreeView {
 public:
  TreeView();

  void Sync();

 private:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

  QModelIndex LabelAt(const QPoint& position) const;
  void FollowExpansion(const QModelIndex& parent);
  void ReportExpansion(const QModelIndex& at, bool expanded);
  void Click(const QModelIndex& at, Qt::KeyboardModifiers modifiers);
  YORListValYORPathElement SiblingsBetween(const QModelIndex& from, const QModelIndex& to) const;

  // Unless the node's document has been closed meanwhile.
  void ActOn(const QModelIndex& at, const std::function<void(standin::TreeNode&, YORFrmEditor&)>& gesture);

  TreeModel* model_ = new TreeModel(this);
  QPersistentModelIndex pressed_;
  QPersistentModelIndex anchor_;  // where a range of selected rows starts
  bool syncing_ = false;
};

}  // namespace desk
