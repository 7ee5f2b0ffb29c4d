#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "Quillbook/host/features/SpecObject.h"

namespace standin {

class Feature;

// The features that one feature uses, or that use it, by their creation stamps, oldest first, each with a count.
// Most features have one at most, which is kept in place; only a second one makes a table. The table lies in one block
// in the order of the stamps, so that a list of thousands changes in one pass over it. A link taken out leaves a gap
// that the others pass over until the gaps outnumber the links: links taken out one by one then move nothing. Links
// mostly come newest, and go from either end or one after the other, and are found there without a search.
class UseTable {
 public:
  struct Link {
    Feature* feature = nullptr;  // null in a gap
    int count = 0;
  };
  struct Entry {
    YORUpdateStamp stamp = 0;
    Link link;
  };

  UseTable() = default;
  UseTable(UseTable&& other) noexcept
      : one_(std::exchange(other.one_, {})), stamp_(std::exchange(other.stamp_, 0)), more_(std::move(other.more_)) {}
  UseTable& operator=(UseTable&& other) noexcept {
    UseTable moved(std::move(other));
    std::swap(one_, moved.one_);
    std::swap(stamp_, moved.stamp_);
    std::swap(more_, moved.more_);
    return *this;
  }

  bool IsEmpty() const { return more_ ? more_->IsEmpty() : !one_.feature; }

  // Null when the stamp is not there.
  Link* Find(YORUpdateStamp stamp);

  // The link of that stamp, which is `link` when it is new. It stays where it is until the next Add or Erase.
  Link& Add(YORUpdateStamp stamp, Link link);

  // Whether the stamp was there.
  bool Erase(YORUpdateStamp stamp);

  // As Add of each, whose counts add up, or are where the stamp is new. The entries are ascending, each stamp once.
  // Answers the links that are new, oldest first.
  std::vector<Link> AddAll(std::span<const Entry> entries);

  // Counts down the link of each stamp once for each time that it comes; a stamp that is not there is passed over.
  // The stamps are ascending. Answers the links that reached nought and went, oldest first.
  std::vector<Link> CountDown(std::span<const YORUpdateStamp> stamps);

  // Whether `test` holds for one, asking them oldest first until it does. `test` must neither add nor erase.
  template <class Test>
  bool AnyOf(Test test) const {
    if (!more_) return one_.feature && test(one_);
    return std::ranges::any_of(more_->entries,
                               [&](const Entry& entry) { return entry.link.feature && test(entry.link); });
  }

  // The oldest; the table must not be empty.
  const Link& First() const { return more_ ? more_->First() : one_; }

  // Oldest first. `visit` must neither add nor erase.
  template <class Visit>
  void ForEach(Visit visit) const {
    if (!more_) {
      if (one_.feature) visit(one_);
      return;
    }
    for (const Entry& entry : more_->entries) {
      if (entry.link.feature) visit(entry.link);
    }
  }

 private:
  // Ascending stamps, gaps among them; `first` is the first link that is no gap.
  struct Table {
    std::vector<Entry> entries;
    std::size_t gaps = 0;
    std::size_t first = 0;
    std::size_t next = 0;  // after the last that Locate found: links taken out in the order of their stamps lie there

    using Place = std::vector<Entry>::iterator;

    bool IsEmpty() const { return gaps == entries.size(); }
    const Link& First() const { return entries[first].link; }
    Place LowerBound(Place from, YORUpdateStamp stamp);
    Place Locate(YORUpdateStamp stamp);  // as LowerBound from the beginning
    Link* Held(Place at, YORUpdateStamp stamp);
    Link& Insert(Place at, const Entry& entry);
    void Empty(Entry& entry);
    void InsertAll(std::vector<Entry> added);
    void DropGapsAtEnd();  // of a table that holds a link
    void CloseGapsIfMany();
  };

  Table& MadeTable();
  void Tidy();  // after links went

  Link one_;
  YORUpdateStamp stamp_ = 0;
  std::unique_ptr<Table> more_;  // all of them, once there were two
};

}  // namespace standin
