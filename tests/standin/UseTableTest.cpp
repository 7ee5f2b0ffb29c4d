/*
 * Runs a UseTable and an ordered map side by side through scripts of adding and erasing, and
 * compares them after each step. The table maps an update stamp to a link with a feature and a
 * count, and must visit its links by ascending stamp. Checking after each step shows at which one
 * the two first differ.
 */
#include "standin/documents/UseTable.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using standin::UseTable;

// Stand-ins for features, which the table never reads.
struct alignas(64) Slot {};
// A stamp is the index of its slot, so a script must stay below 16. The addresses are converted
// and compared but never read through as features.
Slot slots[16];
standin::Feature* FeatureOf(YORUpdateStamp stamp) { return reinterpret_cast<standin::Feature*>(&slots[stamp]); }

std::vector<YORUpdateStamp> StampsIn(const UseTable& table) {
  std::vector<YORUpdateStamp> stamps;
  // Subtracting the start of the array turns the address back into the stamp. The stamps are not
  // sorted here, so that a wrong order shows.
  table.ForEach([&](const UseTable::Link& link) { stamps.push_back(reinterpret_cast<Slot*>(link.feature) - slots); });
  return stamps;
}

struct Script {
  std::string name;
  std::vector<int> steps;  // a stamp to add, or its negative to erase
};

// Each step is checked against an ordered map: what the table holds, in which order, and what it finds.
TEST(UseTable, HoldsAndFindsWhatAnOrderedMapWouldInEveryOrderOfComingAndGoing) {
  const Script scripts[] = {
      {"the newest come and the oldest go", {1, 2, 3, 4, -1, -2, 5, -3, -4, -5}},
      {"the newest goes and comes back", {1, 2, 3, -3, 3, -3, -2, 2, 4}},
      {"the newest go first, past the gaps of others", {1, 2, 3, 4, 5, -3, -5, -4, 6, -6, -2, -1}},
      {"an older one takes its gap back", {1, 2, 3, 4, -2, 2, -1, 1, -4, -3}},
      {"those in the middle go one after the other", {1, 2, 3, 4, 5, 6, -3, -4, -5, 4, -6, -1, 5}},
      {"they come and go in any order", {5, 1, 3, -5, 4, -1, 2, -9, -3, 6, 1}},
      {"one is left of two", {2, 1, -2, -1, 1, 1, -7}},
  };
  for (const Script& script : scripts) {
    SCOPED_TRACE(script.name);
    UseTable table;
    std::map<YORUpdateStamp, int> model;
    for (const int step : script.steps) {
      const YORUpdateStamp stamp = step > 0 ? step : -step;
      if (step > 0) {
        const bool isHeld = model.contains(stamp);
        // For a stamp already held, Add returns the link that is there and leaves its count alone,
        // so the caller raises it. Adding 1 twice gives 1 and then 2.
        UseTable::Link& link = table.Add(stamp, {FeatureOf(stamp), 1});
        if (isHeld) ++link.count;
        EXPECT_EQ(link.count, ++model[stamp]) << step;
      } else {
        // Erasing a stamp that was never added, such as 9 or 7 in the scripts, must answer false
        // and change nothing.
        EXPECT_EQ(table.Erase(stamp), model.erase(stamp) == 1) << step;
      }
      std::vector<YORUpdateStamp> expected;
      for (const auto& [held, count] : model) expected.push_back(held);
      EXPECT_EQ(StampsIn(table), expected) << step;
      EXPECT_EQ(table.IsEmpty(), model.empty()) << step;
      // Stamps not held are looked up too, so a gap left by an erased link must not be found as if
      // it were still filled.
      for (YORUpdateStamp each = 1; each < 10; ++each) {
        const UseTable::Link* found = table.Find(each);
        EXPECT_EQ(found ? found->feature : nullptr, model.contains(each) ? FeatureOf(each) : nullptr) << step;
      }
    }
  }
}

}  // namespace
