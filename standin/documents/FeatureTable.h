#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "standin/documents/Feature.h"

namespace standin {

// The features of a container by their identifiers, each held. Identifiers are given one after another, so most lie in
// one block indexed by them, with a gap where a feature went; a walk over it follows the order of their making. Those
// far beyond the others, which only a file can give, are kept apart, so that a few of them cost no block of their
// size. Walks go in the order of the identifiers.
class FeatureTable {
 public:
  Feature* Find(int identifier) const;

  // The identifier is positive and holds no feature yet.
  void Insert(int identifier, Feature_var feature);
  void Erase(int identifier);

  std::size_t Size() const { return size_; }
  void Reserve(std::size_t count);

  // `visit` must not add or take away any.
  template <class Visit>
  void ForEach(Visit visit) const {
    for (const Feature_var& feature : dense_) {
      if (feature) visit(*feature);
    }
    for (const auto& [identifier, feature] : sparse_) visit(*feature);
  }

  // Empties the table, answering what it held.
  std::vector<Feature_var> TakeAll();

 private:
  bool IsNearTheOthers(int identifier) const;
  void GrowTo(std::size_t slots);

  std::vector<Feature_var> dense_;     // by identifier
  std::map<int, Feature_var> sparse_;  // each beyond the end of `dense_`
  std::size_t size_ = 0;
  std::size_t reserved_ = 0;
};

}  // namespace standin
