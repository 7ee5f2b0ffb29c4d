/*
 * Holds both ends of event subscriptions: what an object has subscribed to, and who has subscribed
 * to a publisher. Both tables stay sorted by callback number, so an entry is found by halving, and
 * removal only nulls a pointer until a sweep. While a dispatch runs, the publisher's entries keep
 * their places and their handlers; additions without room go to waiting_, and the outermost
 * DispatchScope settles both when it closes.
 */
#include "standin/component/Subscriptions.h"

#include <array>
#include <cstdint>
#include <functional>
#include <unordered_set>
#include <utility>

#include "standin/component/NameHash.h"
#include "standin/host/Forever.h"

namespace standin {
namespace {

// The set's elements do not move when it grows, and none is erased here, so subscriptions can keep
// the pointer.
const YORString* Intern(std::string_view event) {
  auto& names = Forever<std::unordered_set<YORString, NameHash, std::equal_to<>>>();
  const auto found = names.find(event);
  return found != names.end() ? &*found : &*names.emplace(event).first;
}

// A name mostly comes as the same constant text, again and again: the name last met at the text's address is compared
// before any is hashed.
const YORString* Interned(std::string_view event) {
  constexpr std::size_t kRecentNames = 16;
  constexpr int kAlignmentBits = 3;
  static std::array<const YORString*, kRecentNames> recent{};
  const auto address = reinterpret_cast<std::uintptr_t>(event.data());
  // An address 0x1008 gives 513 after the shift and so place 1, which 0x1088 shares. Sharing costs
  // only a new hash, because the text itself is compared and not its address.
  const YORString*& last = recent[(address >> kAlignmentBits) % kRecentNames];
  if (!last || *last != event) last = Intern(event);
  return last;
}

bool IsTakenOut(const MadeSubscriptions::Made& made) { return !made.publisher; }

}  // namespace

YORBaseUnknown* MadeSubscriptions::Remove(YORCallback callback) {
  Made* const made = FindNumbered(made_, callback);
  if (!made || !made->publisher) return nullptr;
  YORBaseUnknown* const publisher = std::exchange(made->publisher, nullptr);
  // Among four entries two removals leave only marks; the third, with 6 over 4, sweeps them.
  if (++removed_ * 2 > made_.size()) {
    made_.EraseIf(IsTakenOut);
    removed_ = 0;
  }
  return publisher;
}

FewCallbacks MadeSubscriptions::To(const YORBaseUnknown* publisher) const {
  FewCallbacks callbacks;
  for (const Made& made : made_) {
    if (made.publisher == publisher) callbacks.push_back(made.callback);
  }
  return callbacks;
}

MadeSubscriptions::Table MadeSubscriptions::TakeAll() {
  removed_ = 0;
  Table all = made_.Take();
  all.EraseIf(IsTakenOut);
  return all;
}

class Subscriptions::DispatchScope {
 public:
  explicit DispatchScope(Subscriptions& subscriptions) : subscriptions_(subscriptions) { ++subscriptions_.dispatches_; }
  ~DispatchScope() {
    // An outer dispatch still walks the table by position, so only the last scope to close may
    // move entries. As a destructor this also runs when a handler throws.
    if (--subscriptions_.dispatches_ == 0 && subscriptions_.IsUnsettled()) subscriptions_.Settle();
  }
  DispatchScope(const DispatchScope&) = delete;
  DispatchScope& operator=(const DispatchScope&) = delete;

 private:
  Subscriptions& subscriptions_;
};

void Subscriptions::Add(YORCallback callback, YORBaseUnknown* subscriber, std::string_view event,
                        YOREventHandler handler) {
  Subscription subscription{callback, Interned(event), subscriber, std::move(handler)};
  // With two entries in place there is no room for a third, and a push would move both, one of
  // whose handlers may be running.
  const bool wouldMoveOthers = subscriptions_.size() == subscriptions_.capacity();
  if (!waiting_.empty() || (dispatches_ > 0 && wouldMoveOthers)) {
    // Each waits in a block of its own, so waiting_ may grow while one of its handlers runs.
    waiting_.push_back(std::make_unique<Subscription>(std::move(subscription)));
    return;
  }
  subscriptions_.push_back(std::move(subscription));
}

YOREventHandler Subscriptions::Remove(YORCallback callback) {
  Subscription* const subscription = Find(callback);
  if (!subscription || !subscription->subscriber) return {};
  subscription->subscriber = nullptr;
  ++removed_;
  // The handler may be the very one that is running, so it is left for Settle to let go.
  if (dispatches_ > 0) {
    ++removedWithHandler_;
    return {};
  }
  YOREventHandler handler = std::move(subscription->handler);
  if (removed_ * 2 > subscriptions_.size()) Sweep();
  return handler;
}

void Subscriptions::Dispatch(const YOREvent& event) {
  if (Size() == 0) return;
  // The limit for this dispatch: with 4 and 9 in the table, a 12 added by a handler is passed over
  // here, though a dispatch begun inside a handler after that can reach it.
  const YORCallback newest = Newest();
  const DispatchScope scope(*this);
  const auto deliver = [&event](Subscription& subscription) {
    if (subscription.subscriber && *subscription.event == event.name) subscription.handler(event);
  };
  // By position, as a handler may add to either list; neither moves what it holds meanwhile.
  for (std::size_t at = 0; at < subscriptions_.size() && subscriptions_[at].callback <= newest; ++at) {
    deliver(subscriptions_[at]);
  }
  for (std::size_t at = 0; at < waiting_.size() && waiting_[at]->callback <= newest; ++at) deliver(*waiting_[at]);
}

FewCallbacks Subscriptions::From(const YORBaseUnknown* subscriber) const {
  FewCallbacks callbacks;
  for (const Subscription& subscription : subscriptions_) {
    if (subscription.subscriber == subscriber) callbacks.push_back(subscription.callback);
  }
  for (const auto& subscription : waiting_) {
    if (subscription->subscriber == subscriber) callbacks.push_back(subscription->callback);
  }
  return callbacks;
}

Subscriptions::Table Subscriptions::TakeAll() {
  Table all = subscriptions_.Take();
  for (const auto& subscription : std::exchange(waiting_, {})) all.push_back(std::move(*subscription));
  removed_ = removedWithHandler_ = 0;
  return all;
}

std::size_t Subscriptions::Count(std::string_view event) const {
  const auto isTo = [event](const Subscription& subscription) {
    return subscription.subscriber && *subscription.event == event;
  };
  return std::ranges::count_if(subscriptions_, isTo) +
         std::ranges::count_if(waiting_, [&isTo](const auto& subscription) { return isTo(*subscription); });
}

Subscriptions::Subscription* Subscriptions::Find(YORCallback callback) {
  if (Subscription* const found = FindNumbered(subscriptions_, callback)) return found;
  const auto waiting =
      std::ranges::lower_bound(waiting_, callback, {}, [](const auto& subscription) { return subscription->callback; });
  return waiting != waiting_.end() && (*waiting)->callback == callback ? waiting->get() : nullptr;
}

YORCallback Subscriptions::Newest() const {
  // What waits is newer than the whole table. One of the two must hold an entry, which Dispatch
  // ensures by testing Size first.
  return waiting_.empty() ? subscriptions_.back().callback : waiting_.back()->callback;
}

// Those that came during the dispatches join the others, and the handlers of those removed meanwhile are let go once
// the table is whole again.
void Subscriptions::Settle() {
  for (const auto& subscription : std::exchange(waiting_, {})) subscriptions_.push_back(std::move(*subscription));
  if (removedWithHandler_ == 0) return;
  const std::vector<YOREventHandler> released = Sweep();
}

std::vector<YOREventHandler> Subscriptions::Sweep() {
  std::vector<YOREventHandler> released;
  released.reserve(removedWithHandler_);
  std::size_t kept = 0;
  for (Subscription& subscription : subscriptions_) {
    if (!subscription.subscriber) {
      // Set aside instead of destroyed, since ending a handler may run code that comes back to
      // this half-moved table.
      if (subscription.handler) released.push_back(std::move(subscription.handler));
      continue;
    }
    // With 4, a removed 7 and 9, the 4 stays, the 9 moves to position 1 and the table is cut to
    // two.
    if (&subscription != &subscriptions_[kept]) subscriptions_[kept] = std::move(subscription);
    ++kept;
  }
  subscriptions_.Truncate(kept);
  removed_ = removedWithHandler_ = 0;
  return released;
}

}  // namespace standin
