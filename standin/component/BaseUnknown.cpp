#include "Quillbook/host/component/BaseUnknown.h"

#include <cstring>
#include <deque>
#include <limits>
#include <optional>
#include <unordered_map>

#include "standin/component/Dictionary.h"
#include "standin/component/Ties.h"
#include "standin/host/Forever.h"

namespace {

// Given to an object under destruction, so that a handle made on it meanwhile cannot destroy it again.
constexpr int kImmortal = std::numeric_limits<int>::max() / 2;

using Offset = std::optional<std::ptrdiff_t>;

// Where one interface lies within the objects of each layout met so far; none where they lack it. Lists hold
// objects of one layout in a row, so the last layout asked about is kept at hand.
struct Offsets {
  std::unordered_map<const void*, Offset> byLayout;
  const void* lastLayout = nullptr;
  Offset lastOffset;
};

std::deque<Offsets>& OffsetsByInterface() { return standin::Forever<std::deque<Offsets>>(); }

// Objects with the same virtual table have the same layout, also while they are under construction.
const void* LayoutOf(const YORBaseUnknown* object) {
  const void* virtualTable = nullptr;
  std::memcpy(&virtualTable, static_cast<const void*>(object), sizeof virtualTable);
  return virtualTable;
}

}  // namespace

IID::IID(const char* name, Cast cast) : name_(name), cast_(cast), index_(OffsetsByInterface().size()) {
  OffsetsByInterface().emplace_back();
}

// A dynamic_cast across twenty virtual bases is too slow for lists of thousands, so its result is remembered.
void* IID::FindIn(YORBaseUnknown* object) const {
  char* const start = reinterpret_cast<char*>(object);
  Offsets& offsets = OffsetsByInterface()[index_];
  if (const void* layout = LayoutOf(object); layout != offsets.lastLayout) {
    const auto [entry, isNew] = offsets.byLayout.try_emplace(layout);
    if (isNew) {
      if (void* found = cast_(object)) entry->second = static_cast<char*>(found) - start;
    }
    offsets.lastLayout = layout;
    offsets.lastOffset = entry->second;
  }
  return offsets.lastOffset ? start + *offsets.lastOffset : nullptr;
}

YORBaseUnknown::YORBaseUnknown() = default;

YORBaseUnknown::~YORBaseUnknown() {
  if (!ties_) return;
  ties_->Retire();
  ties_->DropSubscribers();
  const auto extensions = std::move(ties_->extensions);
}

void YORBaseUnknown::Release() const {
  if (--impl_->references_ > 0) return;
  impl_->references_ = kImmortal;
  if (impl_->ties_) impl_->ties_->Retire();
  delete impl_;
}

void* YORBaseUnknown::QueryInterface(const IID& id) const {
  if (impl_->Declines(id)) return nullptr;
  if (void* own = id.FindIn(impl_)) return own;
  YORBaseUnknown* adapter = standin::Dictionary::Instance().AdapterFor(*impl_, id);
  return adapter ? id.FindIn(adapter) : nullptr;
}

const YORMetaClass& YORBaseUnknown::MetaObject() {
  static const YORMetaClass& meta = fct_FindMetaObject("YORBaseUnknown");
  return meta;
}

std::weak_ptr<const void> YORBaseUnknown::Lifetime() const {
  Ties& ties = GetTies();
  if (!ties.lifetime && !ties.retired) ties.lifetime = std::make_shared<char>();
  return ties.lifetime;
}

YORBaseUnknown::Ties& YORBaseUnknown::GetTies() const {
  if (!ties_) ties_ = std::make_unique<Ties>();
  return *ties_;
}

YORBaseUnknown* YORBaseUnknown::Ties::Attach(YORBaseUnknown& object, const YORMetaClass& implementation,
                                             std::unique_ptr<YORBaseUnknown> extension) {
  extension->impl_ = &object;
  auto& extensions = object.GetTies().extensions;
  extensions.push_back({&implementation, std::move(extension)});
  return extensions.back().object.get();
}

void YORBaseUnknown::Ties::Retire() {
  retired = true;
  lifetime.reset();
  for (const auto& [callback, publisher] : std::exchange(publishers, {})) publisher->ties_->subscribers.erase(callback);
  for (const Extension& extension : extensions) extension.object->GetTies().Retire();
}

void YORBaseUnknown::Ties::DropSubscribers() {
  for (const auto& [callback, subscription] : std::exchange(subscribers, {})) {
    subscription.subscriber->ties_->publishers.erase(callback);
  }
}
