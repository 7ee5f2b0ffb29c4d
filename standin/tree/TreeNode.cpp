#include <algorithm>
#include <unordered_map>

#include "standin/component/Dictionary.h"
#include "standin/frame/Gestures.h"
#include "standin/host/Forever.h"
#include "standin/tree/Redraws.h"
#include "standin/tree/Tree.h"

namespace standin {
namespace {

constexpr const char* kAnyNode = "YORNavigNode";

// The late types of nodes inherit as those of their objects do.
const YORMetaClass& NodeTypeOf(const YORMetaClass& objectType) {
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

class PlainNode : public YORNodeExtension {};

}  // namespace

YOR_REGISTER_CLASS(PlainNode, DataExtension, YORNodeExtension, kAnyNode);
YOR_REGISTER_TIE(PlainNode, YORINavigElement);
YOR_REGISTER_TIE(PlainNode, YORINavigModify);

TreeNode::TreeNode(Tree& tree, TreeNode* father, YORBaseUnknown_var object)
    : father_(father ? father->Anchored() : nullptr),
      object_(std::move(object)),
      expanded_(!father),
      lateType_(NodeTypeOf(object_->GetMetaObject())),
      tree_(&tree) {}

TreeNode::~TreeNode() {
  if (anchor_) anchor_->node = nullptr;
  if (Tree* const tree = tree_; tree && !children_.empty()) tree->KeepOrphans(object_, std::move(children_));
}

const YORHandle<TreeNode::Anchor>& TreeNode::Anchored() {
  if (!anchor_) anchor_ = YORMake<Anchor>(this);
  return anchor_;
}

YORPathElement TreeNode::Path() const {
  const TreeNode* const father = Father();
  YORPathElement path = father ? father->Path() : YORPathElement();
  path.AddChildElement(object_);
  return path;
}

const TreeNode::Look& TreeNode::GetLook() {
  Redraws& redraws = Redraws::Current();
  if (std::exchange(lookRevision_, redraws.OfContent()) != redraws.OfContent()) Draw();
  static const Look kUndrawn;
  return look_ ? *look_ : kUndrawn;
}

// A node that nothing has changed yet takes what another node of its object was given since the last change.
void TreeNode::Draw() {
  const bool isNew = !look_;
  const Tree::Drawing* const drawn = isNew && tree_ ? tree_->DrawingOf(object_) : nullptr;
  if (drawn && drawn->look) {
    look_ = drawn->look;
    return;
  }

  const Tree::Moment before = Tree::Now();
  {
    const auto drawing = Redraws::Current().Drawing();
    YORQuery<YORINavigModify>(this)->UpdateElem(this);
    WritableLook().label = LabelOf(object_);
  }
  if (Tree::Drawing* const kept = isNew && tree_ ? tree_->DrawingToKeep(object_, before) : nullptr) kept->look = look_;
}

TreeNode::Look& TreeNode::WritableLook() {
  if (!look_ || look_.use_count() > 1) look_ = std::make_shared<Look>(look_ ? *look_ : Look());
  return *look_;
}

YORUnicodeString TreeNode::Tooltip() {
  YORUnicodeString text = GetLook().label;
  YORQuery<YORINavigModify>(this)->ModifyShortHelp(text);
  return text;
}

const std::vector<TreeNode_var>& TreeNode::Children() {
  const TreeRevision revision = Redraws::Current().OfContent();
  if (tree_ && std::exchange(childrenRevision_, revision) != revision) ListChildren();
  return children_;
}

void TreeNode::ListChildren() {
  const YORINavigateObject_var navigation = object_;
  if (!navigation) return;
  const auto drawing = Redraws::Current().Drawing();
  const Tree::Drawing* const drawn = tree_->DrawingOf(object_);
  const YORListValYORBaseUnknown_var* objects = drawn && drawn->children ? &*drawn->children : nullptr;
  YORListValYORBaseUnknown_var asked;
  if (!objects) {
    const Tree::Moment before = Tree::Now();
    asked = navigation->GetChildren();
    Tree::Drawing* const kept = tree_->DrawingToKeep(object_, before);
    objects = kept ? &kept->children.emplace(std::move(asked)) : &asked;
  }
  if (std::ranges::equal(*objects, children_, {}, {}, &TreeNode::object_)) return;
  if (children_.empty() && AdoptOrphans(*objects)) return;

  std::unordered_map<YORBaseUnknown_var, TreeNode_var> former;
  for (const TreeNode_var& child : std::exchange(children_, {})) former.emplace(child->object_, child);
  children_.reserve(objects->Size());
  for (const YORBaseUnknown_var& object : *objects) {
    if (!object || IsAtOrBelow(object)) continue;
    const auto kept = former.extract(object);
    children_.push_back(kept ? kept.mapped() : YORMake<TreeNode>(*tree_, this, object));
  }
}

// The nodes that a former node of the object left are taken when they show the same objects in the same order. Their
// father is gone, so they are told of the new one as they are compared, in a single pass.
bool TreeNode::AdoptOrphans(const YORListValYORBaseUnknown_var& objects) {
  std::vector<TreeNode_var> orphans = tree_->TakeOrphans(object_);
  if (orphans.empty()) return false;
  const YORHandle<Anchor>& self = Anchored();
  auto orphan = orphans.begin();
  const auto showsAll = [&] {
    for (const YORBaseUnknown_var& object : objects) {
      if (!object || IsAtOrBelow(object)) continue;
      if (orphan == orphans.end() || (*orphan)->object_ != object) return false;
      (*orphan++)->father_ = self;
    }
    return orphan == orphans.end();
  };
  if (!showsAll()) {
    for (auto told = orphans.begin(); told != orphan; ++told)
      (*told)->father_ = nullptr;  // as their former father left them
    return false;
  }
  children_ = std::move(orphans);
  return true;
}

bool TreeNode::IsAtOrBelow(const YORAnyHandle& object) const {
  const TreeNode* const father = Father();
  return object_ == object || (father && father->IsAtOrBelow(object));
}

TreeNode* TreeNode::ChildFor(const YORAnyHandle& object) {
  const auto found = std::ranges::find_if(Children(), [&](const auto& child) { return child->object_ == object; });
  return found == children_.end() ? nullptr : found->get();
}

void TreeNode::SetExpanded(bool expanded) {
  if (std::exchange(expanded_, expanded) == expanded) return;
  Redraws::Current().NoteViewChange();
  GetLook();  // a decoration may set the depth
  if (expanded && tree_) Open(tree_->Depth());
}

void TreeNode::Open(int furtherLevels) {
  expanded_ = true;
  if (furtherLevels <= 0) return;
  for (const TreeNode_var& child : Children()) child->Open(furtherLevels - 1);
}

void TreeNode::Click() { YORINavigElement_var(this)->ProcessAfterSelect(); }

void TreeNode::DoubleClick() {
  const YORINavigElement_var element = this;
  if (!gestures::WaitsForPick()) element->ProcessAfterAction();
  if (tree_) gestures::DoubleClick(tree_->Editor(), Path());
}

void TreeNode::Reset() {
  Look& look = WritableLook();
  look.pixmap.clear();
  look.masks.clear();
}

void TreeNode::SetHighlighted(bool highlighted) {
  if (std::exchange(highlighted_, highlighted) != highlighted) Redraws::Current().NoteViewChange();
}

}  // namespace standin
