/*
 * Draws nodes and lists their children only when read. GetLook and Children each compare the stamp
 * of their last work with the content revision in Redraws, and redo the work only if Redraws
 * cannot rule out a change. Relisting keeps the nodes of objects that are still listed. A node
 * that goes leaves its children with the Tree for the next node of its object, and because
 * siblings share one TreeFather, a single assignment moves them all.
 */
#include <algorithm>
#include <unordered_map>

#include "standin/component/Dictionary.h"
#include "standin/documents/Feature.h"
#include "standin/frame/Gestures.h"
#include "standin/host/Forever.h"
#include "standin/tree/Redraws.h"
#include "standin/tree/Tree.h"

namespace standin {
namespace {

constexpr const char* kAnyNode = "YORNavigNode";

// The late types of nodes inherit as those of their objects do.
const YORMetaClass& NodeTypeOf(const YORMetaClass& objectType) {
  // The recursion below may add to this same map; references to elements of an unordered_map
  // survive that. For a type A derived from B, it declares B_node first and then A_node upon it.
  const YORMetaClass*& nodeType = Forever<std::unordered_map<const YORMetaClass*, const YORMetaClass*>>()[&objectType];
  if (!nodeType) {
    const YORString base = objectType.base ? NodeTypeOf(*objectType.base).name : kAnyNode;
    nodeType = &DeclareLateType(objectType.name + "_node", base);
  }
  return *nodeType;
}

YORUnicodeString LabelOf(const YORINavigateObject_var& object) {
  const YORListValYORUnicodeString labels = object ? object->GetNodeLabels() : YORListValYORUnicodeString();
  return labels.IsEmpty() ? YORUnicodeString() : labels.First();
}

// Registered on kAnyNode, from which the node types descend, so the queries for YORINavigModify
// and YORINavigElement below find at least this one.
class PlainNode : public YORNodeExtension {};

}  // namespace

YOR_REGISTER_CLASS(PlainNode, DataExtension, YORNodeExtension, kAnyNode);
YOR_REGISTER_TIE(PlainNode, YORINavigElement);
YOR_REGISTER_TIE(PlainNode, YORINavigModify);

// The object must not be null, as its type is read here. That is read from object_, which is
// declared before lateType_ and so already set, while the parameter has been moved from. A node
// without a father starts expanded.
TreeNode::TreeNode(Tree& tree, TreeNode* father, YORBaseUnknown_var object)
    : object_(std::move(object)),
      expanded_(!father),
      father_(father ? father->FatherOfChildren() : nullptr),
      lateType_(NodeTypeOf(object_->GetMetaObject())),
      tree_(&tree) {}

TreeNode::~TreeNode() {
  // When the tree has gone first, there is nobody to keep the children and they go too.
  if (Tree* const tree = tree_; tree && !children_.empty()) {
    tree->KeepOrphans({object_, std::move(children_), std::move(childPlaces_), childrenListed_, leftOutAFather_,
                       std::move(fatherOfChildren_)});
  }
}

YORPathElement TreeNode::Path() const {
  const TreeNode* const father = Father();
  YORPathElement path = father ? father->Path() : YORPathElement();
  path.AddChildElement(object_);
  return path;
}

const TreeNode::Look& TreeNode::GetLook() {
  Redraws& redraws = Redraws::Current();
  // Drawn at 12 with content at 12, the look holds. With content at 13, Redraws is asked; if the
  // change lies elsewhere the old look stays, now stamped 13. A new node has stamp 0, below the
  // first content revision 1, so it draws.
  if (drawn_.revision == redraws.OfContent()) return look_;
  const TreeDrawing former = std::exchange(drawn_, redraws.Now());  // a decoration may read the look
  if (!redraws.MayShowChangeSince(object_, document_, former)) return look_;
  Draw();
  drawn_ = redraws.Now();  // what the drawing changed, it has seen
  return look_;
}

void TreeNode::Draw() {
  // Must live until the end of the method: requests for redraws that reach Redraws meanwhile are
  // ignored.
  const auto drawing = Redraws::Current().Drawing();
  YORQuery<YORINavigModify>(this)->UpdateElem(this);
  look_.label = LabelOf(object_);
  const Feature* const feature = Feature::Of(object_);
  // Kept for the next MayShowChangeSince, which takes a null document as a reason to draw again
  // after any change of content.
  document_ = feature ? feature->GetDocument() : nullptr;
}

YORUnicodeString TreeNode::Tooltip() {
  // A copy, so that the extension's changes do not reach the label.
  YORUnicodeString text = GetLook().label;
  YORQuery<YORINavigModify>(this)->ModifyShortHelp(text);
  return text;
}

const std::vector<TreeNode_var>& TreeNode::Children() {
  if (!tree_) return children_;
  // Revision 0 means never listed, the one moment to adopt children: later this node has its own.
  if (childrenListed_.revision == 0) TakeOverOrphans();
  Redraws& redraws = Redraws::Current();
  if (childrenListed_.revision == redraws.OfContent()) return children_;
  // The new stamp is set before the listing, so a call to Children() from within returns at once;
  // the old stamp is what the changes are measured from.
  if (MayListOthersSince(std::exchange(childrenListed_, redraws.Now()))) ListChildren();
  return children_;
}

// They are this node's children as they were the former's: unless nothing since they were listed can have changed
// them, ListChildren keeps those that its object still lists. A listing that left out a father of the former node is
// made again here. They learn of their new father all at once.
void TreeNode::TakeOverOrphans() {
  Tree::Orphans orphans = tree_->TakeOrphans(object_);
  // Before the shared father is set below, which would otherwise make this node the father of its
  // own fathers' nodes.
  const bool leftOut = LeaveOrphansAtOrAbove(orphans.nodes, orphans.places);
  if (orphans.nodes.empty()) return;
  fatherOfChildren_ = std::move(orphans.fatherOfNodes);
  fatherOfChildren_->node = this;
  children_ = std::move(orphans.nodes);
  childPlaces_ = std::move(orphans.places);
  // An empty TreeDrawing is older than any change of all, so Children() goes on to list again.
  childrenListed_ = orphans.leftOutAFather ? TreeDrawing() : orphans.listed;
  leftOutAFather_ = leftOut || orphans.leftOutAFather;
}

// Those whose objects are this node's or its fathers' would lie below themselves. Where the places tell, only the few
// fathers are looked for; the nodes left go fatherless, as they were. True when any is left.
bool TreeNode::LeaveOrphansAtOrAbove(std::vector<TreeNode_var>& orphans, std::vector<TreeChildPlace>& places) const {
  // Equal sizes mean that the places cover these nodes; otherwise they were not made yet, and each
  // node is looked at.
  if (places.size() == orphans.size() && !HasItselfOrAFatherIn(places)) return false;
  const auto isLeft = [this](const TreeNode_var& node) { return IsAtOrBelow(node->object_); };
  for (const TreeNode_var& node : orphans) {
    // Someone may still hold the node after it is erased here, and through the shared father it
    // would find this node.
    if (isLeft(node)) node->father_ = nullptr;
  }
  if (std::erase_if(orphans, isLeft) == 0) return false;
  // Erasing shifted the positions. ListedChildFor makes the places again when the sizes differ.
  places.clear();
  return true;
}

bool TreeNode::HasItselfOrAFatherIn(const std::vector<TreeChildPlace>& places) const {
  for (const TreeNode* node = this; node; node = node->Father()) {
    // The places must be sorted by address. One search for each level replaces a pass over all
    // children.
    if (std::ranges::binary_search(places, node->object_.Object(), {}, &TreeChildPlace::object)) return true;
  }
  return false;
}

const std::shared_ptr<TreeFather>& TreeNode::FatherOfChildren() {
  if (!fatherOfChildren_) fatherOfChildren_ = std::make_shared<TreeFather>(this);
  return fatherOfChildren_;
}

// An object that chooses its children by each one's own state may be asked only about the few that changed.
bool TreeNode::MayListOthersSince(const TreeDrawing& listed) {
  const YORINavigateObject_var navigation = object_;
  const std::optional<std::vector<Feature*>> changed = Redraws::Current().FewChangedSince(listed);
  if (!navigation || !changed) return true;
  return std::ranges::any_of(*changed, [&](const YORBaseUnknown_var& feature) {
    if (object_ == feature) return true;
    const std::optional<bool> lists = navigation->Lists(feature);
    // Lists again if the object cannot tell, or if what it should list differs from what is
    // listed. A feature that is now wanted but has no node gives true != false; one that is wanted
    // and has a node changes nothing. Fathers count as unwanted because ListChildren leaves them
    // out.
    return !lists || (*lists && !IsAtOrBelow(feature)) != (ListedChildFor(feature) != nullptr);
  });
}

// As listed last, without listing them again.
TreeNode* TreeNode::ListedChildFor(const YORAnyHandle& object) {
  // Differing sizes tell that the places are out of date, which is why whoever changes the
  // children must clear them.
  if (childPlaces_.size() != children_.size()) {
    childPlaces_.clear();
    for (std::size_t position = 0; position < children_.size(); ++position) {
      childPlaces_.push_back({children_[position]->object_.Object(), position});
    }
    std::ranges::sort(childPlaces_);
  }
  // Places sort by address, then position, so an object listed twice yields its first node.
  const auto place = std::ranges::lower_bound(childPlaces_, object.Object(), {}, &TreeChildPlace::object);
  return place != childPlaces_.end() && place->object == object.Object() ? children_[place->position].get() : nullptr;
}

void TreeNode::ListChildren() {
  const YORINavigateObject_var navigation = object_;
  if (!navigation) return;
  const auto drawing = Redraws::Current().Drawing();
  const YORListValYORBaseUnknown_var objects = navigation->GetChildren();
  leftOutAFather_ = false;
  // Same objects in the same order: nodes and places stay valid. A left out father makes the lists
  // differ, so the flag is right to be false here.
  if (std::ranges::equal(objects, children_, {}, {}, &TreeNode::object_)) return;
  childPlaces_.clear();

  std::unordered_map<YORBaseUnknown_var, TreeNode_var> former;
  // Nodes still in this map at the end lose their place here; when nobody else holds one, its
  // destructor leaves its children to the tree.
  for (const TreeNode_var& child : std::exchange(children_, {})) former.emplace(child->object_, child);
  for (const YORBaseUnknown_var& object : objects) {
    if (!object) continue;
    // An object that lists itself or one of its fathers would make the tree endless.
    if (IsAtOrBelow(object)) {
      leftOutAFather_ = true;
      continue;
    }
    // Extracting gives the former node away once; a second listing of the same object gets a new
    // node.
    const auto kept = former.extract(object);
    children_.push_back(kept ? kept.mapped() : YORMake<TreeNode>(*tree_, this, object));
  }
}

bool TreeNode::IsAtOrBelow(const YORAnyHandle& object) const {
  const TreeNode* const father = Father();
  return object_ == object || (father && father->IsAtOrBelow(object));
}

TreeNode* TreeNode::ChildFor(const YORAnyHandle& object) {
  // Brings the list up to date first, since ListedChildFor looks only at what is there.
  Children();
  return ListedChildFor(object);
}

void TreeNode::SetExpanded(bool expanded) {
  if (std::exchange(expanded_, expanded) == expanded) return;
  // Only the view's revision grows, so nodes need not be drawn again.
  Redraws::Current().NoteViewChange();
  GetLook();  // a decoration may set the depth
  if (expanded && tree_) Open(tree_->Depth());
}

// With 1 further level, this node and its children are opened, and the children return at 0
// without listing their own. Closing a node does not close those below.
void TreeNode::Open(int furtherLevels) {
  expanded_ = true;
  if (furtherLevels <= 0) return;
  for (const TreeNode_var& child : Children()) child->Open(furtherLevels - 1);
}

void TreeNode::Click() { YORINavigElement_var(this)->ProcessAfterSelect(); }

void TreeNode::DoubleClick() {
  const YORINavigElement_var element = this;
  // While a pick is awaited the node's own action is left out, but the gesture is still passed on.
  if (!gestures::WaitsForPick()) element->ProcessAfterAction();
  if (tree_) gestures::DoubleClick(tree_->Editor(), Path());
}

void TreeNode::Reset() {
  look_.pixmap.clear();
  ClearMasks();
}

void TreeNode::SetHighlighted(bool highlighted) {
  // Setting the same state again does not make views read the tree anew.
  if (std::exchange(highlighted_, highlighted) != highlighted) Redraws::Current().NoteViewChange();
}

}  // namespace standin
