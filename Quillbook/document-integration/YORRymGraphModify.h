#pragma once

#include <span>
#include <string_view>

#include "Quillbook/document-integration/YORNodeStatus.h"
#include "Quillbook/host/tree.h"

// The base of the decorations of knowledge objects' nodes. It gives the tooltip; a subclass overrides UpdateElem.
class YORRymGraphModify : public YORNodeExtension {
 public:
  // When the node of a part's in-work object is underlined.
  enum class Underline { Never, WithHybridBodies, Always };

  // How far to the side the mask of a relation's activity lies, where it has a place of its own.
  static constexpr int kMaskAside = 12;

  // The message of a failing check, or else the object's comment with its value in the place of "\V".
  HRESULT ModifyShortHelp(YORUnicodeString& text) override;

 protected:
  // Resets and underlines the node. Answers the object that it shows, or null when there is nothing to decorate.
  YORINavigateObject_var BeginDecoration(YORNavigInstance* instance, Underline underline);

  // Also takes away the masks.
  void ShowPixmap(const YORString& iconName);

  // A name that the host does not know gives no mask.
  void AddMask(const YORString& name, int x = 0);
  void AddFirstMask(const YORBaseUnknown_var& object, std::span<const YORNodeStatus::Rule> rules, int x = 0);

  // From now on a node of this tree opens without its children.
  void OpenOneLevelOnly();
};
