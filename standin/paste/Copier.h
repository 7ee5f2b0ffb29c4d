#pragma once

#include <deque>
#include <functional>
#include <unordered_map>
#include <vector>

#include "Quillbook/host/component/AddressMap.h"
#include "standin/documents/Container.h"
#include "standin/knowledge/Relation.h"

namespace standin {

// Copies features by way of the state that they would save, so whatever can be saved can be copied.
class Copier {
 public:
  struct Entry {
    Feature_var original;  // until the copy has finished loading
    Feature_var copy;
    Properties state{};
    std::unique_ptr<Relation::CopiedState> relationState{};  // taken over typed, in the place of `state`
    std::size_t awaited = 0;  // the last entry to load before this one finishes: its descendants, and what it refers to
  };

  explicit Copier(Container& container) : container_(container) {}

  // Room for the copies of so many originals at least, so that the tables are not made again as they grow.
  void Reserve(std::size_t originals) { copies_.Reserve(originals); }

  // With its descendants, but as yet without attributes and states.
  Feature_var CopyBlank(const Feature& original);

  // For a copy that was made in another way.
  void Substitute(const Feature& original, const Feature_var& copy) {
    substitutes_.push_back(copy);
    copies_.Assign(&original, {copy.get(), kMadeElsewhere});
  }

  // What the originals refer to among themselves, the copies do too; a feature that lies nowhere in the tree is copied
  // with the one that refers to it. `adjust` may change the state of the first feature before it is loaded.
  void LoadStates(const std::function<void(Properties&)>& adjust = {});

  // Fathers first.
  const std::deque<Entry>& Entries() const { return entries_; }

  // A copy of a parameter whose original a relation drives, with that relation.
  struct Driven {
    Valuator* originalDriver;
    Parameter* copy;  // held by its entry
  };

  // In the order of the entries, noted as they were made, so that the originals need not be visited again.
  const std::vector<Driven>& DrivenCopies() const { return driven_; }

 private:
  Feature_var Blank(const Feature& original);
  void LoadState(Entry& entry, std::size_t& stateSize, bool isAdjusted, const std::function<void(Properties&)>& adjust);
  void Map(YORISpecObject_var& reference, const Feature& holder);
  Property Mapped(Property value, const Feature& holder);
  void Finish(Entry& entry);

  static constexpr std::size_t kMadeElsewhere = static_cast<std::size_t>(-1);

  // Found by its original.
  struct Copy {
    Feature* feature;   // held by its entry, or else by the substitutes
    std::size_t place;  // of its entry, or kMadeElsewhere
  };

  Container& container_;
  std::deque<Entry> entries_;
  YORAddressMap<Copy> copies_;
  std::vector<Feature_var> substitutes_;  // made in another way
  std::size_t* awaited_ = nullptr;        // of the entry being mapped
  bool hasUserFunction_ = false;          // among the originals
  std::vector<Driven> driven_;
  std::unordered_map<const YORMetaClass*, FeatureClass::Maker> makers_;
};

// False for what has a meaning only where it is: a root, an instance, a publication, a measure.
bool CanBeCopied(const Feature& feature);

}  // namespace standin
