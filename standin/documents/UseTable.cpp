/*
 * Counts uses of features by update stamp. A single link is held in place in one_ and stamp_; a
 * second one moves it to a table sorted by stamp, which is dropped again when its last link goes.
 * Removing from the table leaves a gap that keeps its stamp, so the order holds for searching, and
 * Tidy clears gaps later. Adding, erasing and counting down can move links, so a pointer or
 * reference to one must not be kept across them.
 */
#include "standin/documents/UseTable.h"

#include <algorithm>

namespace standin {

UseTable::Link* UseTable::Find(YORUpdateStamp stamp) {
  if (more_) return more_->Held(more_->Locate(stamp), stamp);
  return one_.feature && stamp_ == stamp ? &one_ : nullptr;
}

// A stamp that is held already keeps its link and count; the new link is then ignored.
UseTable::Link& UseTable::Add(YORUpdateStamp stamp, Link link) {
  if (!more_) {
    if (!one_.feature) {
      stamp_ = stamp;
      return one_ = link;
    }
    if (stamp_ == stamp) return one_;
  }
  Table& table = MadeTable();
  const Table::Place at = table.Locate(stamp);
  if (Link* held = table.Held(at, stamp)) return *held;
  return table.Insert(at, {stamp, link});
}

bool UseTable::Erase(YORUpdateStamp stamp) {
  if (!more_) {
    if (!one_.feature || stamp_ != stamp) return false;
    one_ = {};
    stamp_ = 0;
    return true;
  }
  const Table::Place at = more_->Locate(stamp);
  if (!more_->Held(at, stamp)) return false;
  more_->Empty(*at);
  Tidy();
  return true;
}

// Entries must come in rising order of stamp without repeats, since each search starts where the
// last one ended. The result lists only the links that were not held before.
std::vector<UseTable::Link> UseTable::AddAll(std::span<const Entry> entries) {
  std::vector<Link> added;
  if (entries.size() == 1 && !more_) {
    // Added with a count of 0, which tells a new link from a held one; this relies on held links
    // having a count above 0.
    Link& held = Add(entries.front().stamp, {entries.front().link.feature, 0});
    if (held.count == 0) added.push_back(entries.front().link);
    held.count += entries.front().link.count;
    return added;
  }
  if (entries.empty()) return added;

  Table& table = MadeTable();
  std::vector<Entry> fresh;
  Table::Place at = table.entries.begin();
  for (const Entry& entry : entries) {
    at = table.LowerBound(at, entry.stamp);
    if (Link* held = table.Held(at, entry.stamp)) {
      held->count += entry.link.count;
    } else {
      fresh.push_back(entry);
      added.push_back(entry.link);
    }
  }
  if (!fresh.empty()) table.InsertAll(std::move(fresh));
  return added;
}

// Takes one use off for each stamp, and answers the links that run out. Unknown stamps are
// skipped. With a table, the stamps must not fall, because the search only moves forward.
std::vector<UseTable::Link> UseTable::CountDown(std::span<const YORUpdateStamp> stamps) {
  std::vector<Link> gone;
  if (!more_) {
    for (const YORUpdateStamp stamp : stamps) {
      Link* held = Find(stamp);
      if (!held || --held->count > 0) continue;
      gone.push_back(*held);
      Erase(stamp);
    }
    return gone;
  }
  Table::Place at = more_->entries.begin();
  for (const YORUpdateStamp stamp : stamps) {
    at = more_->LowerBound(at, stamp);
    Link* held = more_->Held(at, stamp);
    if (!held || --held->count > 0) continue;
    gone.push_back(*held);
    more_->Empty(*at);
  }
  // Waits until the loop is over, because closing gaps would invalidate the place that the loop
  // holds.
  Tidy();
  return gone;
}

UseTable::Table& UseTable::MadeTable() {
  if (more_) return *more_;
  more_ = std::make_unique<Table>();
  // Leaves one_ empty, so that a link is never held in both places.
  if (one_.feature) more_->entries.push_back({std::exchange(stamp_, 0), std::exchange(one_, {})});
  return *more_;
}

// Gaps at the end go at once, so that the newest link is last, where one that goes newest first is found.
void UseTable::Tidy() {
  // Has to come first: DropGapsAtEnd stops only at a link, so there must be one.
  if (more_->IsEmpty()) return more_.reset();
  more_->DropGapsAtEnd();
  more_->CloseGapsIfMany();
}

UseTable::Table::Place UseTable::Table::LowerBound(Place from, YORUpdateStamp stamp) {
  return std::lower_bound(from, entries.end(), stamp,
                          [](const Entry& entry, YORUpdateStamp wanted) { return entry.stamp < wanted; });
}

// The stamps are unique, so that an entry of the same stamp is its lower bound.
UseTable::Table::Place UseTable::Table::Locate(YORUpdateStamp stamp) {
  if (entries.empty() || entries.back().stamp < stamp) return entries.end();
  const auto isAt = [&](std::size_t index) { return index < entries.size() && entries[index].stamp == stamp; };
  // Tries the last entry, the first link and the one after the previous hit before it searches.
  // With stamps 3, 5, 8 and 9, finding 5 sets next to 2, and 8 is then found at once. A stale
  // index does no harm, as isAt checks both range and stamp.
  std::size_t index = entries.size() - 1;
  if (!isAt(index) && !isAt(index = first) && !isAt(index = next)) {
    index = LowerBound(entries.begin(), stamp) - entries.begin();
  }
  next = index + 1;
  return entries.begin() + static_cast<std::ptrdiff_t>(index);
}

UseTable::Link* UseTable::Table::Held(Place at, YORUpdateStamp stamp) {
  return at != entries.end() && at->stamp == stamp && at->link.feature ? &at->link : nullptr;
}

// A gap of the same stamp takes the link back.
UseTable::Link& UseTable::Table::Insert(Place at, const Entry& entry) {
  // Taken before the insertion, which may move the entries and invalidate the place.
  const std::size_t index = at - entries.begin();
  if (at != entries.end() && at->stamp == entry.stamp) {
    at->link = entry.link;
    --gaps;
  } else {
    entries.insert(at, entry);
  }
  first = std::min(first, index);
  return entries[index].link;
}

// Only the link is cleared. If it was the first one, first moves on to the next link.
void UseTable::Table::Empty(Entry& entry) {
  entry.link = {};
  ++gaps;
  while (first < entries.size() && !entries[first].link.feature) ++first;
}

// The fresh stamps are not among the links. Where they all come after them, they are appended; otherwise the two
// are merged into a table without gaps, a fresh link taking the place of a gap of its stamp.
void UseTable::Table::InsertAll(std::vector<Entry> added) {
  // Assumes that both sides are sorted and that at least one entry is added.
  if (entries.empty() || entries.back().stamp < added.front().stamp) {
    if (IsEmpty()) first = entries.size();
    entries.insert(entries.end(), added.begin(), added.end());
    return;
  }
  std::vector<Entry> merged;
  merged.reserve(entries.size() - gaps + added.size());
  auto next = added.begin();
  for (const Entry& entry : entries) {
    // Merging 5 and 7 into 2, a gap at 5, and 9 gives 2, 5, 7, 9: the fresh 5 goes in before the
    // gap is passed over.
    for (; next != added.end() && next->stamp <= entry.stamp; ++next) merged.push_back(*next);
    if (entry.link.feature) merged.push_back(entry);
  }
  merged.insert(merged.end(), next, added.end());
  entries = std::move(merged);
  gaps = 0;
  first = 0;
}

void UseTable::Table::DropGapsAtEnd() {
  for (; !entries.back().link.feature; --gaps) entries.pop_back();
}

void UseTable::Table::CloseGapsIfMany() {
  // Closes them only when they are more than half: 2 gaps in 4 entries stay, 3 in 5 go. This
  // spares a pass over the table at each removal.
  if (gaps * 2 <= entries.size()) return;
  std::erase_if(entries, [](const Entry& entry) { return !entry.link.feature; });
  gaps = 0;
  first = 0;
}

}  // namespace standin
