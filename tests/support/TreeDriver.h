// The specification tree as the user sees it:
//   EXPECT_THAT(NodeOf(part.ParameterSet()).ChildLabels(), ElementsAre("Width=20mm"));
#pragma once

#include <string>

#include "standin/tree/Tree.h"
#include "tests/support/User.h"

// The test fails when it reads an icon that does not exist.
class NodeDriver {
 public:
  explicit NodeDriver(standin::TreeNode& node) : node_(&node) {}

  std::string Label() const { return node_->GetLook().label.Utf8(); }
  std::string Pixmap() const;
  Texts Masks() const;
  bool IsUnderlined() const { return node_->GetLook().underlined; }
  std::string Tooltip() const { return node_->Tooltip().Utf8(); }

  Texts ChildLabels() const;
  YORListValYORBaseUnknown_var ChildObjects() const;
  NodeDriver Child(const std::string& label) const;

  // Both clicks. Answers the dialog that is then in front.
  DialogDriver DoubleClick(const Answering& = Answering()) const;

  standin::TreeNode* operator->() const { return node_.get(); }

 private:
  standin::TreeNode_var node_;
};

// In the target's editor; refused when its tree does not show it.
NodeDriver NodeOf(const Target& target);
bool IsInTree(const Target& target);
