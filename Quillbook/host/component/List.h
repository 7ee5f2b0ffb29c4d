#pragma once

#include <algorithm>
#include <initializer_list>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Quillbook/host/component/Handle.h"

// The host's value list. Positions count from 1; 0 means "absent", and a position out of range raises.
template <class T>
class YORListVal {
 public:
  using value_type = T;
  using const_iterator = typename std::vector<T>::const_iterator;

  YORListVal() = default;
  YORListVal(std::initializer_list<T> items) : items_(items) {}

  int Size() const { return static_cast<int>(items_.size()); }
  bool IsEmpty() const { return items_.empty(); }
  bool HasPosition(int position) const { return position >= 1 && position <= Size(); }

  T& operator[](int position) { return items_[IndexOf(position)]; }
  const T& operator[](int position) const { return items_[IndexOf(position)]; }
  const T& First() const { return (*this)[1]; }
  const T& Last() const { return (*this)[Size()]; }

  int Locate(const T& item) const {
    const auto found = std::find(begin(), end(), item);
    return found == end() ? 0 : static_cast<int>(found - begin()) + 1;
  }
  bool Contains(const T& item) const { return Locate(item) != 0; }

  void Append(T item) { items_.push_back(std::move(item)); }

  template <class Range>
  void AppendAll(const Range& items) {
    items_.insert(items_.end(), items.begin(), items.end());
  }

  // The item takes `position`, which may be one past the end.
  void InsertAt(int position, T item) {
    items_.insert(position == Size() + 1 ? end() : begin() + IndexOf(position), std::move(item));
  }

  void RemovePosition(int position) { items_.erase(begin() + IndexOf(position)); }
  void RemoveAll() { items_.clear(); }
  void Reserve(int count) { items_.reserve(count); }

  // Room for `count` more, growing at least as appending would: a list filled in steps of known sizes moves its items
  // no more often than one filled item by item, and one filled in a single step never moves them.
  void ReserveMore(int count) {
    const std::size_t needed = items_.size() + static_cast<std::size_t>(count);
    if (needed > items_.capacity()) items_.reserve(std::max(needed, 2 * items_.capacity()));
  }

  // Removes the first occurrence and answers the position that it had.
  int RemoveValue(const T& item) {
    const int position = Locate(item);
    if (position) RemovePosition(position);
    return position;
  }

  // Answers how many items went.
  template <class Predicate>
  int RemoveIf(Predicate isUnwanted) {
    return static_cast<int>(std::erase_if(items_, isUnwanted));
  }

  // Keeps the first occurrence of each item. Handles are told apart by their objects' addresses, sorted together with
  // their places, so that neither the objects nor a table of addresses need be touched.
  void RemoveDuplicates() {
    if (items_.size() < 2) return;
    if constexpr (std::is_base_of_v<YORAnyHandle, T>) {
      std::vector<std::pair<const void*, std::size_t>> byObject;
      byObject.reserve(items_.size());
      for (std::size_t index = 0; index < items_.size(); ++index) byObject.emplace_back(items_[index].Object(), index);
      std::sort(byObject.begin(), byObject.end());
      std::vector<bool> repeated(items_.size());
      bool anyRepeated = false;
      for (std::size_t k = 1; k < byObject.size(); ++k) {
        if (byObject[k].first != byObject[k - 1].first) continue;
        repeated[byObject[k].second] = true;
        anyRepeated = true;
      }
      if (anyRepeated) KeepUnmarked(repeated);
    } else {
      std::unordered_set<T> seen;
      seen.reserve(items_.size());
      RemoveIf([&](const T& item) { return !seen.insert(item).second; });
    }
  }

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }

  friend bool operator==(const YORListVal& a, const YORListVal& b) { return a.items_ == b.items_; }

 private:
  int IndexOf(int position) const {
    if (!HasPosition(position)) YORRaiseInternalError("A list has no item at that position.");
    return position - 1;
  }

  void KeepUnmarked(const std::vector<bool>& unwanted) {
    std::size_t kept = 0;
    for (std::size_t index = 0; index < items_.size(); ++index) {
      if (unwanted[index]) continue;
      if (kept != index) items_[kept] = std::move(items_[index]);
      ++kept;
    }
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(kept), items_.end());
  }

  std::vector<T> items_;
};

using YORListValYORBaseUnknown_var = YORListVal<YORBaseUnknown_var>;
using YORListValYORString = YORListVal<YORString>;
using YORRawCollint = YORListVal<int>;
using YORRawColldouble = YORListVal<double>;

// Those of the objects that answer I, in order: for (const YORIRymParm_var& parameter : YOROnly<YORIRymParm>(list))
template <class I, class Handles>
YORListVal<YORHandle<I>> YOROnly(const Handles& objects) {
  YORListVal<YORHandle<I>> answering;
  for (const auto& object : objects) {
    if (YORHandle<I> view = object) answering.Append(std::move(view));
  }
  return answering;
}
