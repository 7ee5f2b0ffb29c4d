/*
 * Implements lookups along a path of nested objects, and a set of such paths that keeps the order
 * of insertion. The set holds its paths in a list and finds them through a table of slots: a slot
 * holds a position in the list, counted from 1, and 0 means free. Callbacks go out after the set
 * has changed, once per call.
 */
#include <algorithm>
#include <cstdint>
#include <utility>

#include "Quillbook/host/visualization.h"

YORBaseUnknown_var YORPathElement::SearchObject(const IID& id) const {
  // Goes from the leaf upwards, so the innermost object that has the interface wins.
  for (int position = objects_.Size(); position >= 1; --position) {
    if (objects_[position]->QueryInterface(id)) return objects_[position];
  }
  return nullptr;
}

YORPathElement YORPathElement::SubPathTo(const YORBaseUnknown_var& object) const {
  YORPathElement upper;
  const int last = objects_.Locate(object);
  upper.objects_.Reserve(last);
  for (int position = 1; position <= last; ++position) upper.objects_.Append(objects_[position]);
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

void YORObjectSet::AddElements(YORListValYORPathElement&& paths) {
  // The slots are laid out once for all; those that the set holds already leave some unused.
  Grow(elements_.Size() + paths.Size());
  bool changed = false;
  for (YORPathElement& path : paths) changed |= Insert(std::move(path));
  if (changed) DispatchCallbacks(ChangedEvent());
}

void YORObjectSet::Empty(bool notify) {
  if (elements_.IsEmpty()) return;
  elements_.RemoveAll();
  // Slots left behind would still point at positions that the list no longer has.
  slots_ = {};
  slotBits_ = 0;
  if (notify) DispatchCallbacks(ChangedEvent());
}

void YORObjectSet::SetElements(const YORListValYORPathElement& paths) {
  if (paths == elements_) return;
  // Silent, so that listeners hear of one change instead of two.
  Empty(/*notify=*/false);
  elements_.Reserve(paths.Size());
  Grow(paths.Size());
  for (const YORPathElement& path : paths) Insert(path);
  DispatchCallbacks(ChangedEvent());
}

bool YORObjectSet::Contains(const YORPathElement& path) const {
  if (slots_.empty()) return false;
  const std::size_t mask = slots_.size() - 1;
  // Ends at the first free slot. Paths with the same leaf start at the same slot, hence the
  // comparison of whole paths.
  for (std::size_t slot = FirstSlot(path); slots_[slot]; slot = (slot + 1) & mask) {
    if (elements_[slots_[slot]] == path) return true;
  }
  return false;
}

bool YORObjectSet::Insert(const YORPathElement& path) {
  if (!IsNew(path)) return false;
  Append(path);
  return true;
}

bool YORObjectSet::Insert(YORPathElement&& path) {
  if (!IsNew(path)) return false;
  Append(std::move(path));
  return true;
}

void YORObjectSet::Append(YORPathElement path) {
  elements_.Append(std::move(path));
  // If Grow lays out the slots again, it has placed the new path too; placing it twice would waste
  // a slot.
  if (!Grow(elements_.Size())) Place(elements_.Size());
}

// At most half of the slots are taken. Answers whether the slots were laid out again, with every element placed.
bool YORObjectSet::Grow(int count) {
  // With 16 slots, 8 paths still fit, while a ninth gives 18 > 16 and doubles them to 32.
  if (std::size_t(count) * 2 <= slots_.size()) return false;
  constexpr int kFewestBits = 4;
  slotBits_ = std::max(kFewestBits, slotBits_);
  while ((std::size_t(1) << slotBits_) < std::size_t(count) * 2) ++slotBits_;
  slots_.assign(std::size_t(1) << slotBits_, 0);
  for (int position = 1; position <= elements_.Size(); ++position) Place(position);
  return true;
}

// The address of the leaf, spread over the slots by a multiplicative hash.
std::size_t YORObjectSet::FirstSlot(const YORPathElement& path) const {
  constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15;
  const auto address = reinterpret_cast<std::uintptr_t>(path.Objects().Last().Object());
  // Takes the top slotBits_ bits, so 4 bits give 0 to 15. At 0 bits the shift by 64 would be
  // undefined, so the slots must be laid out before this is called.
  return static_cast<std::size_t>((address * kSpread) >> (64 - slotBits_));
}

void YORObjectSet::Place(int position) {
  const std::size_t mask = slots_.size() - 1;
  std::size_t slot = FirstSlot(elements_[position]);
  while (slots_[slot]) slot = (slot + 1) & mask;
  slots_[slot] = position;
}
