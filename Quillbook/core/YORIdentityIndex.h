#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

// Where each of many objects stands among them, by the object's address. The slots lie side by side, so that most
// look-ups read one line of memory: lists of thousands are looked up in again and again.
class YORIdentityIndex {
 public:
  static constexpr int kAbsent = -1;

  YORIdentityIndex() = default;
  explicit YORIdentityIndex(std::size_t count) { Reserve(count); }

  // False, changing nothing, where the object has its place already or is none.
  bool Insert(const void* object, int place) {
    if (!object) return false;
    if ((size_ + 1) * 2 > slots_.size()) Reserve(size_ + 1);
    Slot& slot = slots_[SlotOf(object)];
    if (slot.object) return false;
    slot = {object, place};
    ++size_;
    return true;
  }

  int Find(const void* object) const {
    if (slots_.empty()) return kAbsent;
    const Slot& slot = slots_[SlotOf(object)];
    return slot.object ? slot.place : kAbsent;
  }
  bool Contains(const void* object) const { return Find(object) != kAbsent; }
  std::size_t Size() const { return size_; }

 private:
  struct Slot {
    const void* object = nullptr;
    int place = kAbsent;
  };

  // At least twice as many slots as objects.
  void Reserve(std::size_t count) {
    const std::size_t wanted = std::bit_ceil(count * 2 + 2);
    if (wanted <= slots_.size()) return;
    std::vector<Slot> former = std::exchange(slots_, std::vector<Slot>(wanted));
    for (const Slot& slot : former) {
      if (slot.object) slots_[SlotOf(slot.object)] = slot;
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
