#pragma once

#include <unordered_set>

#include "Quillbook/host/visualization/PathElement.h"

// Paths in the order of their arrival, each once: an editor's selection, highlight or preselection.
class YORObjectSet : public YORCallbackManager {
  YOR_CLASS(YORObjectSet, YORCallbackManager)
  static constexpr const char* ChangedEvent() { return "ObjectSetChanged"; }

  const YORListValYORPathElement& Elements() const { return elements_; }
  int GetSize() const { return elements_.Size(); }
  bool Contains(const YORPathElement& path) const { return members_.contains(path); }

  // Each publishes ChangedEvent when it changes the set, unless told not to.
  void AddElement(const YORPathElement& path, bool notify = true);
  void AddElements(const YORListValYORPathElement& paths);
  void Empty(bool notify = true);
  void SetElements(const YORListValYORPathElement& paths);

 private:
  bool Insert(const YORPathElement& path);

  YORListValYORPathElement elements_;
  std::unordered_set<YORPathElement> members_;
};

using YORCSO = YORObjectSet;  // the current selection
using YORHSO = YORObjectSet;  // the highlighted objects
using YORPSO = YORObjectSet;  // the objects under the pointer
