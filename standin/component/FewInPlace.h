#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace standin {

// Entries in a row, the first few of which lie in place, as most tables hold no more; all of them move to a block of
// their own once there are more. None moves unless the row grows past its capacity.
template <class Entry, std::size_t kInPlace>
class FewInPlace {
 public:
  FewInPlace() = default;
  FewInPlace(FewInPlace&& other) noexcept
      : inPlace_(std::move(other.inPlace_)), apart_(std::move(other.apart_)), size_(std::exchange(other.size_, 0)) {}
  FewInPlace& operator=(FewInPlace&&) = delete;
  ~FewInPlace() { Truncate(0); }

  std::size_t size() const { return size_; }
  std::size_t capacity() const { return apart_.empty() ? kInPlace : apart_.capacity(); }
  Entry* begin() { return Data(); }
  Entry* end() { return Data() + size_; }
  const Entry* begin() const { return Data(); }
  const Entry* end() const { return Data() + size_; }
  Entry& operator[](std::size_t at) { return Data()[at]; }
  const Entry& operator[](std::size_t at) const { return Data()[at]; }
  const Entry& back() const { return Data()[size_ - 1]; }

  Entry& push_back(Entry entry) {
    if (apart_.empty() && size_ < kInPlace) return inPlace_[size_++] = std::move(entry);
    if (apart_.empty()) {
      apart_.reserve(2 * kInPlace);
      for (Entry& each : inPlace_) apart_.push_back(std::move(each));
    }
    ++size_;
    return apart_.emplace_back(std::move(entry));
  }

  // Keeps the first `count`, and lets the others go in their order, as a vector would.
  void Truncate(std::size_t count) {
    if (apart_.empty()) {
      for (std::size_t at = count; at < size_; ++at) inPlace_[at] = Entry{};
    } else {
      apart_.erase(apart_.begin() + static_cast<std::ptrdiff_t>(count), apart_.end());
    }
    size_ = count;
  }

  template <class Predicate>
  void EraseIf(Predicate isErased) {
    Truncate(static_cast<std::size_t>(std::remove_if(begin(), end(), isErased) - begin()));
  }

  // All of them, which are no more here.
  FewInPlace Take() { return FewInPlace(std::move(*this)); }

 private:
  Entry* Data() { return apart_.empty() ? inPlace_.data() : apart_.data(); }
  const Entry* Data() const { return apart_.empty() ? inPlace_.data() : apart_.data(); }

  std::array<Entry, kInPlace> inPlace_{};
  std::vector<Entry> apart_;  // all of them, once there are more than fit in place
  std::size_t size_ = 0;
};

}  // namespace standin
