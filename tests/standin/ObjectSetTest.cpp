/*
 * Fills sets with a hundred one-parameter paths, path by path and in bulk, and checks that both
 * ways give the same members in the same order. It then empties one set and checks that the former
 * members are no longer found.
 */
#include "Quillbook/host/visualization.h"
#include "tests/support/HostTest.h"
#include "tests/support/Model.h"

namespace {

struct ObjectSets : HostTest {
  TestPart part;

  // Enough for the set to lay out its slots again several times.
  YORListValYORPathElement PathsOfLengths(int count) const {
    YORListValYORPathElement paths;
    for (int number = 0; number < count; ++number) {
      YORPathElement path(part.AddLength(""));
      path.AddFatherElement(part);
      paths.Append(path);
    }
    return paths;
  }
};

TEST_F(ObjectSets, EachPathIsFoundOnceInOrderHoweverItCameIn) {
  const YORListValYORPathElement paths = PathsOfLengths(100);
  // The same leaf on another path is another member.
  const YORPathElement shorter(paths.First().Leaf());

  YORObjectSet one;
  for (const YORPathElement& path : paths) one.AddElement(path);
  // All hundred paths are members by now, so this call must add nothing; the size below is 100 + 1
  // for the shorter path.
  one.AddElements(paths);
  YORObjectSet other;
  other.SetElements(paths);

  for (const YORObjectSet* set : {&one, &other}) {
    EXPECT_EQ(set->Elements(), paths);
    for (const YORPathElement& path : paths) EXPECT_TRUE(set->Contains(path));
    EXPECT_FALSE(set->Contains(shorter));
  }
  one.AddElement(shorter);
  EXPECT_EQ(one.GetSize(), 101);
  EXPECT_TRUE(one.Contains(shorter) && one.Contains(paths.First()));

  one.Empty();
  EXPECT_FALSE(one.Contains(paths.First()));
  // A former member can come in again after Empty, and it is then the only one.
  one.AddElement(paths.Last());
  EXPECT_THAT(one.Elements(), ElementsAre(paths.Last()));
  EXPECT_TRUE(one.Contains(paths.Last()) && !one.Contains(paths.First()));
}

}  // namespace
