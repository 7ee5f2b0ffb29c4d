#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "Quillbook/host/component/Events.h"
#include "standin/component/FewInPlace.h"

namespace standin {

// Entries in the order of their numbers, which only grow, found by halving. One taken out is only marked, and the
// marked ones are swept once they are as many as the others, so that thousands may come and go in linear time.
template <class Entry, std::size_t kInPlace>
Entry* FindNumbered(FewInPlace<Entry, kInPlace>& entries, YORCallback callback) {
  const auto found = std::ranges::lower_bound(entries, callback, {}, &Entry::callback);
  return found != entries.end() && found->callback == callback ? found : nullptr;
}

// Room for the first two, as objects that subscribe or are subscribed to mostly have a few.
inline constexpr std::size_t kFirstRoom = 2;

// Callbacks gathered to act on once the table that listed them is no more read. Two parties mostly share a few
// subscriptions, which then need no block of their own.
using FewCallbacks = FewInPlace<YORCallback, 8>;

// The subscriptions that one object has made, with their publishers.
class MadeSubscriptions {
 public:
  struct Made {
    YORCallback callback;
    YORBaseUnknown* publisher;  // null once taken out
  };
  using Table = FewInPlace<Made, kFirstRoom>;

  void Add(YORCallback callback, YORBaseUnknown* publisher) { made_.push_back({callback, publisher}); }

  // The publisher of the subscription, which is no more here; null when it was not.
  YORBaseUnknown* Remove(YORCallback callback);

  // Those to the publisher.
  FewCallbacks To(const YORBaseUnknown* publisher) const;

  // All of them, which are no more here.
  Table TakeAll();

  std::size_t Size() const { return made_.size() - removed_; }

 private:
  Table made_;
  std::size_t removed_ = 0;
};

// The subscriptions to one publisher, in the order of their arrival, which is also that of their numbers.
//
// They lie side by side, and none moves while a dispatch runs, since a handler that runs may add subscriptions or
// remove any, itself included: one added then waits aside when there is no room, and one removed keeps its handler
// until the dispatch ends.
class Subscriptions {
 public:
  struct Subscription {
    YORCallback callback;
    const YORString* event;      // kept for the process, as few names are used by many subscriptions
    YORBaseUnknown* subscriber;  // null once removed
    YOREventHandler handler;
  };
  using Table = FewInPlace<Subscription, kFirstRoom>;

  void Add(YORCallback callback, YORBaseUnknown* subscriber, std::string_view event, YOREventHandler handler);

  // The removed subscription's handler, to be let go by the caller, since letting it go may end objects that take
  // their own subscriptions out of this table; empty while a dispatch runs, which lets it go at its end.
  [[nodiscard]] YOREventHandler Remove(YORCallback callback);

  // Calls the handlers of those to the event, in their order, once each: those added meanwhile wait for the next
  // dispatch and those removed are skipped. The caller keeps the publisher alive.
  void Dispatch(const YOREvent& event);

  // Those made by the subscriber.
  FewCallbacks From(const YORBaseUnknown* subscriber) const;

  // All of them, which are no more here; not while a dispatch runs.
  Table TakeAll();

  std::size_t Size() const { return subscriptions_.size() + waiting_.size() - removed_; }
  std::size_t Count(std::string_view event) const;

 private:
  class DispatchScope;

  // Whether some came or went during the dispatches, which the table then takes in.
  bool IsUnsettled() const { return !waiting_.empty() || removedWithHandler_ != 0; }

  Subscription* Find(YORCallback callback);
  YORCallback Newest() const;
  void Settle();
  std::vector<YOREventHandler> Sweep();

  Table subscriptions_;
  std::vector<std::unique_ptr<Subscription>> waiting_;  // added during a dispatch, in which there was no room
  std::size_t removed_ = 0;
  std::size_t removedWithHandler_ = 0;
  int dispatches_ = 0;  // that run, one within another
};

}  // namespace standin
