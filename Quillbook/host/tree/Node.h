// A node of the specification tree answers all the interfaces of this file but for the controller's.
#pragma once

#include <string_view>

#include "Quillbook/host/component.h"
#include "Quillbook/host/text/UnicodeString.h"

YOR_HANDLE(YORNavigInstance);
YOR_HANDLE(YORNavigController);
YOR_HANDLE(YORIGraphNode);
YOR_HANDLE(YORINavigElement);
YOR_HANDLE(YORINavigModify);

// One place at which an object is shown.
class YORNavigInstance : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORNavigInstance)
  virtual YORBaseUnknown_var GetReference() const = 0;

  // Null at the top.
  virtual YORNavigInstance* GetFather() const = 0;
};

// The tree of an editor.
class YORNavigController : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORNavigController)
  // How many levels below a node open along with it.
  virtual void SetDepth(int depth) = 0;

  // The nodes that show the object, open to view or not. Of a part that is used twice, only those in the instance that
  // is being designed, or else in the first.
  virtual YORListValYORBaseUnknown_var GetAssociatedElements(const YORBaseUnknown_var& object) = 0;
};

// The tree in the current window; null when there is none.
YORNavigController* YORCurrentNavigController();

// A small picture laid over a node's pixmap, `x` and `y` pixels from its usual place.
struct YORNodeMask {
  YORString name;
  int x = 0;
  int y = 0;
  int layer = 1;

  friend bool operator==(const YORNodeMask&, const YORNodeMask&) = default;
};

class YORIGraphNode : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIGraphNode)
  // Takes away the pixmap and the masks.
  virtual void Reset() = 0;
  virtual void ClearMasks() = 0;

  virtual void SetPixmap(const YORString& iconName) = 0;
  virtual void AddMask(const YORNodeMask& mask) = 0;

  virtual bool IsUnderlined() const = 0;
  virtual void SetUnderlined(bool underlined) = 0;

  // Apart from the editor's highlighted objects.
  virtual void SetHighlighted(bool highlighted) = 0;
};

namespace YORGraphNode {
// Whether there is an icon of that name.
bool isPixmapNameValid(std::string_view name);
}  // namespace YORGraphNode

namespace YORVudDocServices {
// Adds what the host has to say about a set: a mask while an active relation in it is not up to date.
void ManageNodeDecoration(const YORIGraphNode_var& node, const YORBaseUnknown_var& set);
}  // namespace YORVudDocServices

// What a node does when the user acts on it.
class YORINavigElement : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORINavigElement)
  virtual void ProcessAfterSelect() = 0;  // a click
  virtual void ProcessAfterAction() = 0;  // a double click, before the object is edited

  virtual YORNavigInstance* GetAssociatedInstance() const = 0;

  // Null once the editor is closed.
  virtual YORNavigController* GetController() const = 0;
};

// How a node looks.
class YORINavigModify : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORINavigModify)
  virtual void UpdateElem(YORNavigInstance* instance) = 0;

  // May replace the tooltip.
  virtual HRESULT ModifyShortHelp(YORUnicodeString& text) = 0;
};

// The base of the extensions of nodes, and the behaviour of a node that has none.
class YORNodeExtension : public YORINavigElement, public YORINavigModify {
 public:
  // Selects the node, or hands it to the command that waits for a pick.
  void ProcessAfterSelect() override;

  // Opens the node.
  void ProcessAfterAction() override;

  YORNavigInstance* GetAssociatedInstance() const override;
  YORNavigController* GetController() const override;

  // Shows the object's icon, and underlines the in-work object of a part.
  void UpdateElem(YORNavigInstance* instance) override;

  // Keeps the text, which is the node's label.
  HRESULT ModifyShortHelp(YORUnicodeString&) override { return S_OK; }
};
