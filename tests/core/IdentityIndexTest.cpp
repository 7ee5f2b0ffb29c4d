#include <gtest/gtest.h>

#include "Quillbook/core/YORIdentityIndex.h"

namespace {

// Grown one object at a time past several sizes, each object keeps its place; a second place for one is refused.
TEST(IdentityIndex, KeepsEachPlaceWhileItGrows) {
  std::vector<int> objects(5000);
  YORIdentityIndex index;
  for (int place = 0; place < std::ssize(objects); ++place) ASSERT_TRUE(index.Insert(&objects[place], place));
  EXPECT_FALSE(index.Insert(&objects[7], 1));

  EXPECT_EQ(index.Size(), objects.size());
  for (int place = 0; place < std::ssize(objects); ++place) ASSERT_EQ(index.Find(&objects[place]), place);
  const int elsewhere = 0;
  EXPECT_EQ(index.Find(&elsewhere), YORIdentityIndex::kAbsent);
  EXPECT_FALSE(YORIdentityIndex().Contains(&elsewhere));
}

}  // namespace
