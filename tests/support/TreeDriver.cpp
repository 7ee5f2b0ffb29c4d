/*
 * Finds the tree node of a target and reads its look, children and icons as text that a test can
 * compare. Each reading asks the node again, so a driver shows later changes too. A missing icon
 * is only a test failure, while a missing node throws Refused.
 */
#include "tests/support/TreeDriver.h"

#include <gtest/gtest.h>

namespace {

std::string ExistingIcon(const YORString& name) {
  EXPECT_TRUE(name.empty() || YORGraphNode::isPixmapNameValid(name)) << "There is no icon " << name;
  return name;
}

standin::TreeNode* FindNode(const Target& target) {
  standin::Tree& tree = standin::Tree::Of(target.Editor());
  standin::TreeNode* const node = tree.NodeAt(target.path);
  // The exact path is tried first; a node that stands elsewhere in the tree for the same leaf
  // object is the second choice.
  return node ? node : tree.NodeOf(target.path.Leaf());
}

}  // namespace

std::string NodeDriver::Pixmap() const { return ExistingIcon(node_->GetLook().pixmap); }

Texts NodeDriver::Masks() const {
  Texts names;
  for (const YORNodeMask& mask : node_->GetLook().masks) names.push_back(ExistingIcon(mask.name));
  return names;
}

Texts NodeDriver::ChildLabels() const {
  Texts labels;
  for (const standin::TreeNode_var& child : node_->Children()) labels.push_back(NodeDriver(*child).Label());
  return labels;
}

YORListValYORBaseUnknown_var NodeDriver::ChildObjects() const {
  YORListValYORBaseUnknown_var objects;
  for (const standin::TreeNode_var& child : node_->Children()) objects.Append(child->GetReference());
  return objects;
}

// Of several children with the same label, the first is answered.
NodeDriver NodeDriver::Child(const std::string& label) const {
  for (const standin::TreeNode_var& child : node_->Children()) {
    if (NodeDriver(*child).Label() == label) return NodeDriver(*child);
  }
  throw Refused("There is no node " + label + " under " + Label() + ".");
}

DialogDriver NodeDriver::DoubleClick(const Answering&) const {
  // The single click comes first, as it does when a person double-clicks.
  node_->Click();
  node_->DoubleClick();
  return User::TopDialog();
}

NodeDriver NodeOf(const Target& target) {
  standin::TreeNode* const node = FindNode(target);
  if (!node) throw Refused("The tree does not show that object.");
  return NodeDriver(*node);
}

// False means that the tree lacks the object. A target in no open document still throws, from
// Editor().
bool IsInTree(const Target& target) { return FindNode(target) != nullptr; }
