#pragma once

#include <vector>

#include "Quillbook/host/visualization/PathElement.h"

// Paths in the order of their arrival, each once: an editor's selection, highlight or preselection.
class YORObjectSet : public YORCallbackManager {
  YOR_CLASS(YORObjectSet, YORCallbackManager)
  static constexpr const char* ChangedEvent() { return "ObjectSetChanged"; }

  const YORListValYORPathElement& Elements() const { return elements_; }
  int GetSize() const { return elements_.Size(); }
  bool Contains(const YORPathElement& path) const;

  // Each publishes ChangedEvent when it changes the set, unless told not to.
  void AddElement(const YORPathElement& path, bool notify = true);
  void AddElements(const YORListValYORPathElement& paths);
  void AddElements(YORListValYORPathElement&& paths);  // the paths move in
  void Empty(bool notify = true);
  void SetElements(const YORListValYORPathElement& paths);

 private:
  // Whether the path was new to the set, and so added.
  bool Insert(const YORPathElement& path);
  bool Insert(YORPathElement&& path);
  bool IsNew(const YORPathElement& path) const { return path && !Contains(path); }
  void Append(YORPathElement path);
  bool Grow(int count);
  std::size_t FirstSlot(const YORPathElement& path) const;
  void Place(int position);

  YORListValYORPathElement elements_;
  // The positions of the elements, by the addresses of their leaves, probed in turn from the first slot; 0 is a free
  // slot. It holds no handles, so that filling and emptying a set of thousands touches none of their objects.
  std::vector<int> slots_;
  int slotBits_ = 0;
};

using YORCSO = YORObjectSet;  // the current selection
using YORHSO = YORObjectSet;  // the highlighted objects
using YORPSO = YORObjectSet;  // the objects under the pointer
