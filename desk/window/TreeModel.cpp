/*
 * Presents the host's trees to Qt as a model of Items that mirrors the nodes listed at the last
 * sync. SyncRows compares the mirror with the host and sends Qt only the differences; SyncMarks
 * gathers the objects to be marked, which Describe and IsSelected look up when a row is drawn. An
 * index carries the address of its Item, and since Items are held by pointer, that address stays
 * good while rows around it move. SyncMarks announces nothing to Qt, so the view must repaint
 * after it.
 */
#include "desk/window/TreeModel.h"

#include <QColor>
#include <QFont>
#include <algorithm>

#include "Quillbook/host/documents/Document.h"
#include "desk/views/Conversions.h"
#include "standin/frame/Frame.h"
#include "standin/visualization/Scene.h"

namespace desk {
namespace {

using standin::TreeNode;
using standin::TreeNode_var;

constexpr YORMsgCatalog kTexts("Desk");
constexpr QRgb kHighlight = 0xffe9a8;
constexpr QRgb kShownDimension = 0xcdeedb;

// Nodes are read outside the host's loop, where an extension's error would end the program.
std::vector<TreeNode_var> ChildrenOf(TreeNode& node) {
  try {
    return node.Children();
  } catch (const std::exception&) {
    return {};
  }
}

YORUnicodeString LabelOf(TreeNode& node) {
  const YORUnicodeString label = node.GetLook().label.ReplacedAll("\n", " ");
  // Only a root that belongs to a tree also names its document. One never saved shows the
  // NeverSaved text and is not marked as modified, since there is no file it could differ from.
  if (node.Father() || !node.GetTree()) return label;
  const YORDocument_var& document = node.GetTree()->Editor().GetDocument();
  const YORUnicodeString file = document->StorageName().IsEmpty() ? kTexts("NeverSaved") : document->DisplayName();
  const bool differsFromFile = document->IsModified() && !document->StorageName().IsEmpty();
  return kTexts(differsFromFile ? "ModifiedRoot" : "Root", label, file);
}

QIcon IconOf(const TreeNode::Look& look) {
  std::vector<IconLayer> layers{{look.pixmap}};
  for (const YORNodeMask& mask : look.masks) layers.push_back({mask.name, {mask.x, mask.y}});
  return Icon(layers);
}

QFont FontOf(TreeNode& node) {
  QFont font;
  font.setUnderline(node.GetLook().underlined);
  font.setBold(node.GetReference() == YORCurrentUIActivePath().Leaf());
  return font;
}

void Reveal(YORFrmEditor& editor, const YORBaseUnknown_var& object) {
  const TreeNode* node = standin::Tree::Of(editor).NodeOf(object);
  for (TreeNode* above = node ? node->Father() : nullptr; above; above = above->Father()) above->SetExpanded(true);
}

void InsertLeaves(YORIdentitySet& set, const YORObjectSet& paths) {
  for (const YORPathElement& path : paths.Elements()) set.Insert(path.Leaf());
}

}  // namespace

bool TreeModel::SyncRows() {
  Nodes roots;
  for (const auto& editor : standin::Frame::Current().Editors()) roots.emplace_back(&standin::Tree::Of(*editor).Root());
  // Roots are compared as well as the revision; a difference in either leads to a walk through the
  // rows.
  const bool sameRoots = std::ranges::equal(roots, top_.children, {}, {}, &Item::node);
  if (std::exchange(revision_, standin::Tree::Revision()) == standin::Tree::Revision() && sameRoots) return false;
  Reconcile(top_, {}, roots);
  return true;
}

// A dimension that has just been shown is brought into sight, so that it can be picked.
void TreeModel::SyncMarks() {
  // If D1 was shown before and D1 and D2 are now, only D2 is revealed, so a branch that the user
  // closes above D1 is not opened again by the next sync.
  const YORIdentitySet shownBefore = std::exchange(shownDimensions_, {});
  selected_.Clear();
  highlighted_.Clear();
  for (const auto& editor : standin::Frame::Current().Editors()) {
    if (editor.get() == YORFrmEditor::GetCurrentEditor()) {
      InsertLeaves(selected_, *editor->GetCSO());
      InsertLeaves(highlighted_, *editor->GetHSO());
      InsertLeaves(highlighted_, *editor->GetPSO());
    }
    for (const YORPathElement& path : standin::Scene::Current().ShownIn(*editor)) {
      shownDimensions_.Insert(path.Leaf());
      if (!shownBefore.Contains(path.Leaf())) Reveal(*editor, path.Leaf());
    }
  }
}

void TreeModel::Reconcile(Item& item, const QModelIndex& at, const Nodes& wanted) {
  Splice(item, at, wanted);
  for (const auto& child : item.children) {
    const bool open = child->node->IsExpanded();
    // A closed node that still has rows is given an empty list, which removes them; a closed node
    // without rows is passed over, so its children are not read here.
    if (open || !child->children.empty())
      Reconcile(*child, index(child->row, 0, at), open ? ChildrenOf(*child->node) : Nodes());
  }
}

// Replaces what lies between the rows that are right at the start and those that are right at the end.
void TreeModel::Splice(Item& item, const QModelIndex& at, const Nodes& wanted) {
  auto& items = item.children;
  const int had = static_cast<int>(items.size());
  const int wants = static_cast<int>(wanted.size());
  // With rows A B C D and A X D wanted, head and tail are both 1: rows 1 to 2 go, X is appended to
  // A D, and the rotation puts it before D. The bound on head + tail keeps one row from being
  // counted at both ends, as when A A becomes A.
  int head = 0;
  int tail = 0;
  while (head < std::min(had, wants) && items[head]->node == wanted[head]) ++head;
  while (head + tail < std::min(had, wants) && items[had - 1 - tail]->node == wanted[wants - 1 - tail]) ++tail;
  const auto renumber = [&] {
    for (int row = head; row < std::ssize(items); ++row) items[row]->row = row;
  };

  if (head + tail < had) {
    beginRemoveRows(at, head, had - tail - 1);
    items.erase(items.begin() + head, items.end() - tail);
    // Comes before endRemoveRows, since its signal lets views call parent(), which reads the row
    // numbers.
    renumber();
    endRemoveRows();
  }
  if (head + tail < wants) {
    beginInsertRows(at, head, wants - tail - 1);
    for (int row = head; row < wants - tail; ++row) items.push_back(std::make_unique<Item>(wanted[row], &item));
    std::rotate(items.begin() + head, items.begin() + head + tail, items.end());
    renumber();
    endInsertRows();
  }
}

const TreeModel::Item& TreeModel::ItemAt(const QModelIndex& at) const {
  return at.isValid() ? *static_cast<const Item*>(at.constInternalPointer()) : top_;
}

QModelIndex TreeModel::index(int row, int column, const QModelIndex& parent) const {
  return hasIndex(row, column, parent) ? createIndex(row, column, ItemAt(parent).children[row].get()) : QModelIndex();
}

QModelIndex TreeModel::parent(const QModelIndex& at) const {
  const Item* father = ItemAt(at).father;
  return father && father != &top_ ? createIndex(father->row, 0, father) : QModelIndex();
}

int TreeModel::rowCount(const QModelIndex& parent) const { return static_cast<int>(ItemAt(parent).children.size()); }

bool TreeModel::hasChildren(const QModelIndex& parent) const {
  // A closed node has no rows here, so the host is asked whether it can be opened.
  return rowCount(parent) > 0 || (parent.isValid() && !ChildrenOf(*NodeAt(parent)).empty());
}

QVariant TreeModel::data(const QModelIndex& at, int role) const {
  try {
    return at.isValid() ? Describe(*NodeAt(at), role) : QVariant();
  } catch (const std::exception& error) {
    // The message stands in for the label, so the row shows what failed while the other roles fall
    // back to nothing.
    return role == Qt::DisplayRole ? QVariant(QString(error.what())) : QVariant();
  }
}

QVariant TreeModel::Describe(TreeNode& node, int role) const {
  switch (role) {
    case Qt::DisplayRole: return ToQt(LabelOf(node));
    case Qt::DecorationRole: return IconOf(node.GetLook());
    case Qt::FontRole: return FontOf(node);
    case Qt::ToolTipRole: return ToolTip(node.Tooltip());
    case Qt::BackgroundRole:
      if (node.IsHighlighted() || highlighted_.Contains(node.GetReference())) return QColor(kHighlight);
      return shownDimensions_.Contains(node.GetReference()) ? QColor(kShownDimension) : QVariant();
    default: return {};
  }
}

}  // namespace desk
