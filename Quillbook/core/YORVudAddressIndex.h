#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// Numbers by object address, for thousands of objects met in a row. The slots lie in one array that is probed in
// place, so a lookup chases no nodes; nothing is ever removed.
class YORVudAddressIndex {
 public:
  // The number already given to the address, and false; or the one given now, and true.
  std::pair<int, bool> TryAdd(const void* address, int number) {
    if (IsCrowdedAt(count_ + 1)) Grow(2 * slots_.size());
    Slot& slot = SlotOf(address);
    if (slot.address) return {slot.number, false};
    slot = {address, number};
    ++count_;
    return {number, true};
  }

  // Room for this many addresses in all, so that adding them moves nothing.
  void Reserve(std::size_t count) {
    if (IsCrowdedAt(count)) Grow(std::bit_ceil(count + count / 2));
  }

 private:
  struct Slot {
    const void* address = nullptr;
    int number = 0;
  };
  static constexpr std::size_t kFirstSize = 64;
  static constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15U;  // the golden ratio, in 64 bits

  // At three quarters full, probes grow long.
  bool IsCrowdedAt(std::size_t count) const { return 4 * count > 3 * slots_.size(); }

  // The address's own slot, or the empty one where it would go.
  Slot& SlotOf(const void* address) {
    const std::size_t mask = slots_.size() - 1;
    const auto bits = reinterpret_cast<std::uintptr_t>(address);
    for (std::size_t at = static_cast<std::size_t>((bits * kSpread) >> shift_);; at = (at + 1) & mask) {
      if (!slots_[at].address || slots_[at].address == address) return slots_[at];
    }
  }

  void Grow(std::size_t size) {
    std::vector<Slot> former = std::exchange(slots_, std::vector<Slot>(std::max(kFirstSize, size)));
    shift_ = 64 - std::countr_zero(slots_.size());
    for (const Slot& slot : former) {
      if (slot.address) SlotOf(slot.address) = slot;
    }
  }

  std::vector<Slot> slots_;
  std::size_t count_ = 0;
  int shift_ = 64;
};
