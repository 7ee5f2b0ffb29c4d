#pragma once

#include "Quillbook/host/features/SpecObject.h"

YOR_HANDLE(YORIDescendants);
YOR_HANDLE(YORIStructureAnalyse);

// A feature's children, in order. Positions count from 1.
class YORIDescendants : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIDescendants)
  virtual int GetNumberOfChildren() const = 0;

  // 0 for a feature that is not a child; null for a position out of range.
  virtual int GetPosition(const YORISpecObject_var& child) const = 0;
  virtual YORISpecObject_var GetChildAtPosition(int position) const = 0;

  // Those that answer an interface: among the children, or at any depth with fathers first.
  virtual YORListValYORBaseUnknown_var GetDirectChildren(const IID& id) const = 0;
  virtual YORListValYORBaseUnknown_var GetAllChildren(const IID& id) const = 0;

  // Both take the child from its present father, and refuse a feature of another container or one that would come
  // to lie below itself. The position is counted before the child is taken out; past the end it appends.
  virtual bool Append(const YORISpecObject_var& child) = 0;
  virtual bool InsertAt(int position, const YORISpecObject_var& child) = 0;

  template <YORInterface I>
  YORListVal<YORHandle<I>> DirectChildren() const {
    return YOROnly<I>(GetDirectChildren(I::Id()));
  }

  template <YORInterface I>
  YORListVal<YORHandle<I>> AllChildren() const {
    return YOROnly<I>(GetAllChildren(I::Id()));
  }
};

// Who refers to whom, directly. Each feature is listed once.
class YORIStructureAnalyse : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIStructureAnalyse)
  virtual YORListValYORISpecObject_var GetUsedFeatures() const = 0;
  virtual YORListValYORISpecObject_var GetUsingFeatures() const = 0;
};
