#include "Quillbook/host/visualization.h"

YORBaseUnknown_var YORPathElement::SearchObject(const IID& id) const {
  for (int position = objects_.Size(); position >= 1; --position) {
    if (objects_[position]->QueryInterface(id)) return objects_[position];
  }
  return nullptr;
}

YORPathElement YORPathElement::SubPathTo(const YORBaseUnknown_var& object) const {
  YORPathElement upper;
  const int last = objects_.Locate(object);
  for (int position = 1; position <= last; ++position) upper.AddChildElement(objects_[position]);
  return upper;
}

void YORObjectSet::AddElement(const YORPathElement& path, bool notify) {
  if (Insert(path) && notify) DispatchCallbacks(ChangedEvent());
}

void YORObjectSet::AddElements(const YORListValYORPathElement& paths) {
  bool changed = false;
  for (const YORPathElement& path : paths) changed |= Insert(path);
  if (changed) DispatchCallbacks(ChangedEvent());
}

void YORObjectSet::Empty(bool notify) {
  if (elements_.IsEmpty()) return;
  elements_.RemoveAll();
  members_.clear();
  if (notify) DispatchCallbacks(ChangedEvent());
}

void YORObjectSet::SetElements(const YORListValYORPathElement& paths) {
  if (paths == elements_) return;
  Empty(/*notify=*/false);
  for (const YORPathElement& path : paths) Insert(path);
  DispatchCallbacks(ChangedEvent());
}

bool YORObjectSet::Insert(const YORPathElement& path) {
  if (!path || !members_.insert(path).second) return false;
  elements_.Append(path);
  return true;
}
