#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace standin {

// A value for each of many objects, by the object's address, in slots that lie side by side: a look-up mostly reads
// one line of memory, and the whole map is freed at once. Nothing is ever taken out.
template <class Value>
class IdentityMap {
 public:
  // Null when the object has none.
  const Value* Find(const void* object) const {
    if (slots_.empty() || !object) return nullptr;
    const Slot& slot = slots_[SlotOf(object)];
    return slot.object ? &slot.value : nullptr;
  }

  // The object's value, and whether it is new; an object that has one keeps it. None has no value.
  std::pair<Value*, bool> TryEmplace(const void* object, const Value& value) {
    if (!object) return {nullptr, false};
    if ((size_ + 1) * 2 > slots_.size()) Grow();
    Slot& slot = slots_[SlotOf(object)];
    if (slot.object) return {&slot.value, false};
    slot = {object, value};
    ++size_;
    return {&slot.value, true};
  }

  void Assign(const void* object, const Value& value) {
    const auto [held, isNew] = TryEmplace(object, value);
    if (held && !isNew) *held = value;
  }

  std::size_t Size() const { return size_; }

 private:
  struct Slot {
    const void* object = nullptr;
    Value value{};
  };

  // At least twice as many slots as values.
  void Grow() {
    constexpr std::size_t kFirstSlots = 64;
    std::vector<Slot> former = std::exchange(slots_, std::vector<Slot>(std::max(kFirstSlots, slots_.size() * 2)));
    for (Slot& slot : former) {
      if (slot.object) slots_[SlotOf(slot.object)] = std::move(slot);
    }
  }

  // The object's slot, or the free one where it would go.
  std::size_t SlotOf(const void* object) const {
    const std::size_t mask = slots_.size() - 1;
    constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15;  // scatters addresses that differ only in a few bits
    constexpr int kHashBits = std::numeric_limits<std::uint64_t>::digits;
    const int shift = kHashBits - std::countr_zero(slots_.size());  // the top bits, as many as pick a slot
    std::size_t slot = static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(object) * kSpread) >> shift) & mask;
    while (slots_[slot].object && slots_[slot].object != object) slot = (slot + 1) & mask;
    return slot;
  }

  std::vector<Slot> slots_;
  std::size_t size_ = 0;
};

}  // namespace standin
