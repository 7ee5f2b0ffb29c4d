#include "standin/documents/FeatureTable.h"

#include <algorithm>

namespace standin {
namespace {

// How far the block may run beyond the features that it holds: removals leave gaps, and a file may skip identifiers.
constexpr std::size_t kSlotsPerFeature = 8;
constexpr std::size_t kFewestSlots = 64;

}  // namespace

Feature* FeatureTable::Find(int identifier) const {
  if (identifier <= 0) return nullptr;
  const auto slot = static_cast<std::size_t>(identifier);
  if (slot < dense_.size()) return dense_[slot].get();
  const auto found = sparse_.find(identifier);
  return found == sparse_.end() ? nullptr : found->second.get();
}

void FeatureTable::Insert(int identifier, Feature_var feature) {
  YOR_ASSERT(identifier > 0 && !Find(identifier));
  ++size_;
  const auto slot = static_cast<std::size_t>(identifier);
  if (slot >= dense_.size() && !IsNearTheOthers(identifier)) {
    sparse_.emplace(identifier, std::move(feature));
    return;
  }
  if (slot >= dense_.size()) GrowTo(slot + 1);
  dense_[slot] = std::move(feature);
}

void FeatureTable::Erase(int identifier) {
  if (!Find(identifier)) return;
  --size_;
  const auto slot = static_cast<std::size_t>(identifier);
  if (slot < dense_.size()) {
    dense_[slot] = nullptr;
  } else {
    sparse_.erase(identifier);
  }
}

void FeatureTable::Reserve(std::size_t count) {
  reserved_ = std::max(reserved_, count);
  dense_.reserve(reserved_ + 1);  // identifiers start at 1
}

// The handles move, so that no feature is reached before its turn comes. The block becomes the list, since a new one
// of its size would have the allocator sort out all that was freed before.
std::vector<Feature_var> FeatureTable::TakeAll() {
  std::vector<Feature_var> taken = std::move(dense_);
  std::erase_if(taken, [](const Feature_var& feature) { return !feature; });
  for (auto& [identifier, feature] : sparse_) taken.push_back(std::move(feature));
  *this = {};
  return taken;
}

bool FeatureTable::IsNearTheOthers(int identifier) const {
  const std::size_t counted = std::max(size_, reserved_);
  return static_cast<std::size_t>(identifier) < std::max(kFewestSlots, kSlotsPerFeature * counted);
}

// Those kept apart that now fall within the block move into it.
void FeatureTable::GrowTo(std::size_t slots) {
  dense_.resize(slots);
  while (!sparse_.empty() && static_cast<std::size_t>(sparse_.begin()->first) < dense_.size()) {
    const auto first = sparse_.begin();
    dense_[first->first] = std::move(first->second);
    sparse_.erase(first);
  }
}

}  // namespace standin
