#pragma once

#include <cstddef>

#include "Quillbook/host/component/AddressMap.h"

// Where each of many objects stands among them, by the object's address.
class YORIdentityIndex {
 public:
  static constexpr int kAbsent = -1;

  YORIdentityIndex() = default;
  explicit YORIdentityIndex(std::size_t count) : places_(count) {}

  // False, changing nothing, where the object has its place already or is none.
  bool Insert(const void* object, int place) { return places_.TryEmplace(object, place).second; }

  int Find(const void* object) const {
    const int* place = places_.Find(object);
    return place ? *place : kAbsent;
  }
  bool Contains(const void* object) const { return places_.Contains(object); }
  std::size_t Size() const { return places_.Size(); }

 private:
  YORAddressMap<int> places_;
};
