#pragma once

#include <QAbstractItemModel>
#include <memory>
#include <vector>

#include "standin/tree/Tree.h"

namespace desk {

// The trees of all editors, one below the other. It lists the children of open nodes only, and reads a node's look
// only when it is drawn.
class TreeModel : public QAbstractItemModel {
 public:
  explicit TreeModel(QObject* parent) : QAbstractItemModel(parent) {}

  // Each catches up with the host; the first answers whether any row may have changed.
  bool SyncRows();
  void SyncMarks();

  // Null for an index that is not valid.
  standin::TreeNode_var NodeAt(const QModelIndex& at) const { return ItemAt(at).node; }
  bool IsSelected(const QModelIndex& at) const { return selected_.Contains(NodeAt(at)->GetReference()); }

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& at) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex&) const override { return 1; }
  bool hasChildren(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& at, int role) const override;

 private:
  struct Item {
    standin::TreeNode_var node;
    Item* father = nullptr;
    int row = 0;
    std::vector<std::unique_ptr<Item>> children;
  };
  using Nodes = std::vector<standin::TreeNode_var>;

  const Item& ItemAt(const QModelIndex& at) const;
  void Reconcile(Item& item, const QModelIndex& at, const Nodes& wanted);
  void Splice(Item& item, const QModelIndex& at, const Nodes& wanted);
  QVariant Describe(standin::TreeNode& node, int role) const;

  Item top_;
  standin::TreeRevision revision_ = 0;
  YORIdentitySet selected_;
  YORIdentitySet highlighted_;
  YORIdentitySet shownDimensions_;
};

}  // namespace desk
