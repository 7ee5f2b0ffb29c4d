#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

namespace standin {

// Entries in a row, the first few of which lie in place, as most tables hold no more; all of them move to a block of
// their own while there are more. None moves unless the row grows past its capacity or is cut to fit in place again.
template <class Entry, std::size_t kInPlace>
class FewInPlace {
 public:
  FewInPlace() = default;
  FewInPlace(FewInPlace&& other) noexcept
      : inPlace_(std::move(other.inPlace_)), apart_(std::move(other.apart_)), size_(std::exchange(other.size_, 0)) {}
  FewInPlace& operator=(FewInPlace&&) = delete;
  ~FewInPlace() { Truncate(0); }

  std::size_t size() const { return size_; }
  std::size_t capacity() const { return IsApart() ? apart_.capacity() : kInPlace; }
  Entry* begin() { return Data(); }
  Entry* end() { return Data() + size_; }
  const Entry* begin() const { return Data(); }
  const Entry* end() const { return Data() + size_; }
  Entry& operator[](std::size_t at) { return Data()[at]; }
  const Entry& operator[](std::size_t at) const { return Data()[at]; }
  const Entry& back() const { return Data()[size_ - 1]; }

  Entry& push_back(Entry entry) {
    if (size_ < kInPlace) return inPlace_[size_++] = std::move(entry);
    if (size_ == kInPlace) {
      apart_.reserve(2 * kInPlace);
      for (Entry& each : inPlace_) apart_.push_back(std::move(each));
    }
    ++size_;
    return apart_.emplace_back(std::move(entry));
  }

  // Keeps the first `count`, and lets the others go in their order, as a vector would.
  void Truncate(std::size_t count) {
    if (!IsApart()) {
      if constexpr (!std::is_trivially_destructible_v<Entry>) {
        for (std::size_t at = count; at < size_; ++at) inPlace_[at] = Entry{};
      }
      size_ = count;
      return;
    }
    apart_.erase(apart_.begin() + static_cast<std::ptrdiff_t>(count), apart_.end());
    size_ = count;
    if (IsApart()) return;
    std::ranges::move(apart_, inPlace_.begin());
    apart_.clear();
  }

  template <class Predicate>
  void EraseIf(Predicate isErased) {
    Truncate(static_cast<std::size_t>(std::remove_if(begin(), end(), isErased) - begin()));
  }

  // All of them, which are no more here.
  FewInPlace Take() { return FewInPlace(std::move(*this)); }

 private:
  // Told by the count alone, which is at hand wherever the entries are read.
  bool IsApart() const { return size_ > kInPlace; }
  Entry* Data() { return IsApart() ? apart_.data() : inPlace_.data(); }
  const Entry* Data() const { return IsApart() ? apart_.data() : inPlace_.data(); }

  std::array<Entry, kInPlace> inPlace_{};
  std::vector<Entry> apart_;  // all of them, while there are more than fit in place
  std::size_t size_ = 0;
};

}  // namespace standin
