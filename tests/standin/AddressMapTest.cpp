/*
 * Checks a map from object addresses to values: lookup across growth, insertion against
 * assignment, a start with no room, and the null address.
 */
#include "Quillbook/host/component/AddressMap.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Enough objects for the map to grow several times, at addresses that differ in only a few low bits.
TEST(AddressMap, FindsEveryValueAcrossGrowthAndKeepsTheFirstUnlessAssigned) {
  static std::array<int, 5'000> objects;
  YORAddressMap<int> map;
  for (int index = 0; index < static_cast<int>(objects.size()); ++index) {
    EXPECT_TRUE(map.TryEmplace(&objects[index], index).second);
  }
  // Inserting at a known address reports false and keeps the 7, whereas assigning replaces the 9
  // with -9.
  EXPECT_FALSE(map.TryEmplace(&objects[7], -1).second);
  map.Assign(&objects[9], -9);

  EXPECT_EQ(map.Size(), objects.size());
  for (int index = 0; index < static_cast<int>(objects.size()); ++index) {
    const int* value = map.Find(&objects[index]);
    ASSERT_NE(value, nullptr) << index;
    EXPECT_EQ(*value, index == 9 ? -9 : index);
  }
  int outside = 0;
  EXPECT_EQ(map.Find(&outside), nullptr);
}

TEST(AddressMap, MadeForNoObjectsStillTakesAndFindsThem) {
  int object = 0;
  int other = 0;
  // Zero is a valid size hint: a lookup in the empty map must end, and the first insertion has to
  // make room.
  YORAddressMap<int> map(0);
  EXPECT_EQ(map.Find(&object), nullptr);
  EXPECT_TRUE(map.TryEmplace(&object, 1).second);
  EXPECT_EQ(*map.Find(&object), 1);
  EXPECT_EQ(map.Find(&other), nullptr);
}

TEST(AddressMap, NoObjectHasNoValue) {
  YORAddressMap<int> map;
  EXPECT_EQ(map.Find(nullptr), nullptr);
  EXPECT_FALSE(map.TryEmplace(nullptr, 1).second);
  // Null never becomes a key. The insertion reports false, and this assignment is dropped without
  // a sign, so the size stays 0.
  map.Assign(nullptr, 2);
  EXPECT_EQ(map.Size(), 0u);
  EXPECT_EQ(map.Find(nullptr), nullptr);
}

}  // namespace
