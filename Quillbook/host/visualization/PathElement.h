#pragma once

#include <utility>

#include "Quillbook/host/component.h"

// The way from the top of a model down to one object. It is a value: copy it freely. An empty path stands for none.
class YORPathElement {
 public:
  YORPathElement() = default;
  explicit YORPathElement(const YORBaseUnknown_var& object) { AddChildElement(object); }

  // A null object is not added.
  void AddChildElement(const YORBaseUnknown_var& object) {
    if (object) objects_.Append(object);
  }
  void AddFatherElement(const YORBaseUnknown_var& object) {
    if (object) objects_.InsertAt(1, object);
  }

  explicit operator bool() const { return !objects_.IsEmpty(); }

  // From the top down to the leaf.
  const YORListValYORBaseUnknown_var& Objects() const { return objects_; }
  YORListValYORBaseUnknown_var& Objects() { return objects_; }

  YORBaseUnknown_var Top() const { return *this ? objects_.First() : nullptr; }
  YORBaseUnknown_var Leaf() const { return *this ? objects_.Last() : nullptr; }

  // The first object that answers the interface, going up from the leaf.
  YORBaseUnknown_var SearchObject(const IID& id) const;

  template <YORInterface I>
  YORHandle<I> Find() const {
    return SearchObject(I::Id());
  }

  // The path from the top down to `object`; empty when it is not on this one.
  YORPathElement SubPathTo(const YORBaseUnknown_var& object) const;

  friend bool operator==(const YORPathElement&, const YORPathElement&) = default;

 private:
  YORListValYORBaseUnknown_var objects_;
};

template <>
struct std::hash<YORPathElement> {
  std::size_t operator()(const YORPathElement& path) const { return std::hash<YORBaseUnknown_var>()(path.Leaf()); }
};

using YORListValYORPathElement = YORListVal<YORPathElement>;

YOR_HANDLE(YORIBuildPath);

// An object that knows its own path.
class YORIBuildPath : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIBuildPath)
  // Below the instances of `context` where it holds some, otherwise from the top of the object's own document.
  virtual YORPathElement BuildPath(const YORPathElement& context = {}) const = 0;
};
