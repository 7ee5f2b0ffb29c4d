#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

// A value for each of many objects, by the object's address. The slots lie side by side, so that most look-ups read
// one line of memory, and the whole map is freed at once: lists of thousands are looked up in again and again. Nothing
// is ever taken out, and no object (a null address) never has a value.
template <class Value>
class YORAddressMap {
 public:
  YORAddressMap() = default;
  explicit YORAddressMap(std::size_t count) { Reserve(count); }

  // Null when the object has none.
  const Value* Find(const void* object) const {
    if (slots_.empty() || !object) return nullptr;
    const Slot& slot = slots_[SlotOf(object)];
    return slot.object ? &slot.value : nullptr;
  }
  bool Contains(const void* object) const { return Find(object) != nullptr; }

  // The object's value, and whether it is new; an object that has one keeps it.
  std::pair<Value*, bool> TryEmplace(const void* object, Value value) {
    if (!object) return {nullptr, false};
    Reserve(size_ + 1);
    Slot& slot = slots_[SlotOf(object)];
    if (slot.object) return {&slot.value, false};
    slot = {object, std::move(value)};
    ++size_;
    return {&slot.value, true};
  }

  void Assign(const void* object, Value value) {
    const auto [held, isNew] = TryEmplace(object, value);
    if (held && !isNew) *held = std::move(value);
  }

  std::size_t Size() const { return size_; }

  // Room for so many objects with a quarter of the slots at least left free: the runs that a look-up walks stay short,
  // and the tables of the lists of thousands that it serves stay small enough to be cleared and read from the cache.
  void Reserve(std::size_t count) {
    const std::size_t wanted = std::bit_ceil(count + count / kObjectsPerFreeSlot + kFreeSlotsAtLeast);
    if (wanted <= slots_.size()) return;
    std::vector<Slot> former = std::exchange(slots_, std::vector<Slot>(wanted));
    for (Slot& slot : former) {
      if (slot.object) slots_[SlotOf(slot.object)] = std::move(slot);
    }
  }

 private:
  static constexpr std::size_t kObjectsPerFreeSlot = 3;
  // Two: the look-up of an absent object ends at a free slot, and the hash always has a bit to pick a slot by.
  static constexpr std::size_t kFreeSlotsAtLeast = 2;

  struct Slot {
    const void* object = nullptr;
    Value value{};
  };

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
