#include "Quillbook/host/component/BaseUnknown.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>

#include "Quillbook/host/component/AddressMap.h"
#include "standin/component/Dictionary.h"
#include "standin/component/Ties.h"

namespace {

// Given to an object under destruction, so that a handle made on it meanwhile cannot destroy it again.
constexpr int kImmortal = std::numeric_limits<int>::max() / 2;

// Where an interface lies within the objects of one layout, or kAbsent where they lack it.
constexpr std::ptrdiff_t kAbsent = std::numeric_limits<std::ptrdiff_t>::min();

struct Placement {
  const void* layout = nullptr;
  std::ptrdiff_t offset = kAbsent;
};

// Where one interface lies within the objects of each layout met so far. A walk over a list may meet objects of
// several layouts in turn, and an interface that an extension answers meets the extension's layout beside the
// object's, so the layouts met lately keep their places in a few slots chosen by address: each is found with one or
// two comparisons, whatever the order. Each address may lie in either of two neighbouring slots, so that two layouts
// met in turn whose addresses choose the same slot do not take it from each other at every look-up. A layout that
// lies in neither slot is found by address in the map.
constexpr std::size_t kRecentSlots = 16;
struct Offsets {
  std::array<Placement, kRecentSlots> recent;
  YORAddressMap<std::ptrdiff_t> byLayout;
};

// One entry for each interface, at its index, in chunks that are made as needed and never move: an interface may be
// met for the first time while another one is looked up. Zero-initialised, so ready before any static constructor.
constexpr std::size_t kChunk = 64;
constexpr std::size_t kMostChunks = 256;
std::array<Offsets*, kMostChunks> offsetChunks;
std::size_t interfaceCount;

std::size_t AddInterface() {
  const std::size_t index = interfaceCount++;
  YOR_ASSERT(index / kChunk < kMostChunks);
  if (index % kChunk == 0) offsetChunks[index / kChunk] = new Offsets[kChunk];
  return index;
}

Offsets& OffsetsOf(std::size_t index) { return offsetChunks[index / kChunk][index % kChunk]; }

// Objects with the same virtual table have the same layout, also while they are under construction.
const void* LayoutOf(const YORBaseUnknown* object) {
  const void* virtualTable = nullptr;
  std::memcpy(&virtualTable, static_cast<const void*>(object), sizeof virtualTable);
  return virtualTable;
}

void* At(YORBaseUnknown* object, std::ptrdiff_t offset) {
  return offset == kAbsent ? nullptr : reinterpret_cast<char*>(object) + offset;
}

// Virtual tables are aligned, and those of related classes lie close together: a multiplicative hash spreads their
// addresses over the slots. The first of the layout's two slots; the second is its neighbour.
std::size_t FirstSlot(const void* layout) {
  constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15;
  constexpr int kSlotBits = std::countr_zero(kRecentSlots);
  const std::uint64_t hash = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(layout)) * kSpread;
  return hash >> (64 - kSlotBits);
}

std::size_t SecondSlot(std::size_t first) { return first ^ 1; }

// The slot that holds the layout, or null.
const Placement* RecentPlacement(const Offsets& offsets, const void* layout) {
  const std::size_t first = FirstSlot(layout);
  if (offsets.recent[first].layout == layout) return &offsets.recent[first];
  const Placement& second = offsets.recent[SecondSlot(first)];
  return second.layout == layout ? &second : nullptr;
}

// The layout goes into its first slot, and the one that it finds there, if any, into the second.
void Remember(Offsets& offsets, const Placement& placement) {
  const std::size_t first = FirstSlot(placement.layout);
  if (offsets.recent[first].layout) offsets.recent[SecondSlot(first)] = offsets.recent[first];
  offsets.recent[first] = placement;
}

// The layout's offset, found by a cast the first time, and kept in its slot.
[[gnu::noinline]] std::ptrdiff_t Learn(Offsets& offsets, YORBaseUnknown* object, const void* layout, IID::Cast cast) {
  const std::ptrdiff_t* offset = offsets.byLayout.Find(layout);
  if (!offset) {
    void* const found = cast(object);
    offset = offsets.byLayout
                 .TryEmplace(layout, found ? static_cast<char*>(found) - reinterpret_cast<char*>(object) : kAbsent)
                 .first;
  }
  Remember(offsets, {layout, *offset});
  return *offset;
}

// The interface as an extension of the object answers it, or null.
void* FromExtension(YORBaseUnknown& object, const IID& id) {
  static standin::Dictionary& dictionary = standin::Dictionary::Instance();
  YORBaseUnknown* adapter = dictionary.AdapterFor(object, id);
  return adapter ? id.FindIn(adapter) : nullptr;
}

}  // namespace

IID::IID(const char* name, Cast cast) : name_(name), cast_(cast), index_(AddInterface()) {}

// A dynamic_cast across twenty virtual bases is too slow for lists of thousands, so its result is remembered.
void* IID::FindIn(YORBaseUnknown* object) const {
  const void* const layout = LayoutOf(object);
  Offsets& offsets = OffsetsOf(index_);
  const Placement* placement = RecentPlacement(offsets, layout);
  return At(object, placement ? placement->offset : Learn(offsets, object, layout, cast_));
}

YORBaseUnknown::YORBaseUnknown() = default;

YORBaseUnknown::~YORBaseUnknown() {
  if (!ties_) return;
  ties_->Retire();
  ties_->DropSubscribers();
  const auto extensions = std::move(ties_->extensions);
}

void YORBaseUnknown::Destroy() const {
  references_ = kImmortal;
  if (ties_) ties_->Retire();
  delete this;
}

bool YORBaseUnknown::MayDecline(std::initializer_list<const IID*> ids) {
  for (const IID* id : ids) id->mayBeDeclined_ = true;
  return true;
}

// Kept apart from what it calls, so that the common answers save no registers.
void* YORBaseUnknown::QueryInterface(const IID& id) const {
  if (id.MayBeDeclined()) return impl_->QueryFurther(id);
  const Placement* known = RecentPlacement(OffsetsOf(id.Index()), LayoutOf(impl_));
  if (!known) return impl_->QueryFurther(id);
  return known->offset == kAbsent ? FromExtension(*impl_, id) : At(impl_, known->offset);
}

// Refused, learnt, or else answered by an extension.
[[gnu::noinline]] void* YORBaseUnknown::QueryFurther(const IID& id) const {
  if (id.MayBeDeclined() && Declines(id)) return nullptr;
  if (void* own = id.FindIn(impl_)) return own;
  return FromExtension(*impl_, id);
}

const YORMetaClass& YORBaseUnknown::MetaObject() {
  static const YORMetaClass& meta = fct_FindMetaObject("YORBaseUnknown");
  return meta;
}

// An extension retires with its object, also when it had no ties of its own then.
std::weak_ptr<const void> YORBaseUnknown::Lifetime() const {
  Ties& ties = GetTies();
  const bool retired = ties.retired || (impl_ != this && impl_->ties_ && impl_->ties_->retired);
  if (!ties.lifetime && !retired) ties.lifetime = std::make_shared<char>();
  return ties.lifetime;
}

YORBaseUnknown::Ties& YORBaseUnknown::GetTies() const {
  if (!ties_) ties_ = std::make_unique<Ties>();
  return *ties_;
}

YORBaseUnknown* YORBaseUnknown::Ties::Attach(YORBaseUnknown& object, const YORMetaClass& implementation,
                                             std::unique_ptr<YORBaseUnknown> extension) {
  extension->impl_ = &object;
  return object.GetTies().extensions.push_back({&implementation, std::move(extension)}).object.get();
}

struct YORBaseUnknown::Ties::WithEventTables final : Ties {
  WithEventTables() {
    eventsInBlock_ = true;
    events_ = &tables;
  }

  EventTables tables;
};

YORBaseUnknown::Ties::~Ties() {
  if (!eventsInBlock_) delete events_;
}

YORBaseUnknown::Ties& YORBaseUnknown::Ties::ForEvents(const YORBaseUnknown& object) {
  if (!object.ties_) object.ties_.reset(new WithEventTables);
  return *object.ties_;
}

void YORBaseUnknown::Ties::operator delete(Ties* ties, std::destroying_delete_t) {
  if (ties->eventsInBlock_) {
    auto* const whole = static_cast<WithEventTables*>(ties);
    whole->~WithEventTables();
    ::operator delete(whole, sizeof(WithEventTables));
    return;
  }
  ties->~Ties();
  ::operator delete(ties, sizeof(Ties));
}

YORBaseUnknown::Ties::EventTables& YORBaseUnknown::Ties::MakeEvents() {
  events_ = new EventTables;
  return *events_;
}

const standin::Subscriptions& YORBaseUnknown::Ties::Subscribers() const {
  static const standin::Subscriptions none;
  return events_ ? events_->subscribers : none;
}

const standin::MadeSubscriptions& YORBaseUnknown::Ties::Publishers() const {
  static const standin::MadeSubscriptions none;
  return events_ ? events_->publishers : none;
}

void YORBaseUnknown::Ties::Retire() {
  retired = true;
  lifetime.reset();
  if (events_ && events_->publishers.Size() != 0) {
    for (const auto& [callback, publisher] : events_->publishers.TakeAll()) {
      const YOREventHandler released = publisher->ties_->Subscribers().Remove(callback);
    }
  }
  // One without ties has neither weak pointers nor subscriptions to end.
  for (const Extension& extension : extensions) {
    if (extension.object->HasTies()) extension.object->GetTies().Retire();
  }
}

void YORBaseUnknown::Ties::DropSubscribers() {
  if (!events_ || events_->subscribers.Size() == 0) return;
  for (const auto& subscription : events_->subscribers.TakeAll()) {
    if (subscription.subscriber) subscription.subscriber->ties_->Publishers().Remove(subscription.callback);
  }
}
