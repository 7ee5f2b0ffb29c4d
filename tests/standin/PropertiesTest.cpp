#include "standin/documents/Properties.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// A name read from a buffer that later holds another name of its length, as a file's reader does.
class ReusedBuffer {
 public:
  std::string_view Holding(std::string_view name) {
    std::ranges::copy(name, characters_.begin());
    return {characters_.data(), name.size()};
  }

 private:
  std::array<char, 16> characters_{};
};

TEST(Properties, NamesReadInTurnFromOnePlaceStayApart) {
  ReusedBuffer buffer;
  standin::Properties state;
  state.Set(buffer.Holding("Width"), 1);
  state.Set(buffer.Holding("Depth"), 2);
  state.Set(buffer.Holding("Width"), 3);

  EXPECT_EQ(state.Size(), 2u);
  EXPECT_EQ(state.Get<int>("Width"), 3);
  EXPECT_EQ(state.Get<int>("Depth"), 2);
  EXPECT_EQ(standin::KeptName(buffer.Holding("Depth")), "Depth");
  EXPECT_EQ(standin::KeptName(buffer.Holding("Width")), "Width");
  EXPECT_EQ(standin::KeptName(buffer.Holding("Width")).data(), standin::KeptName("Width").data());
}

// Names that start alike or end alike are told apart whatever their length.
TEST(Properties, FindsEachOfNamesThatDifferInOneLetter) {
  const std::pair<std::string_view, int> named[] = {{"Step", 1}, {"Stem", 2},  {"step", 3},
                                                    {"Ste", 4},  {"Steps", 5}, {"", 6}};
  standin::Properties state;
  for (const auto& [name, value] : named) state.Set(name, value);

  for (const auto& [name, value] : named) EXPECT_EQ(state.Get<int>(name), value) << name;
  EXPECT_EQ(state.Find("Stop"), nullptr);
  EXPECT_EQ(state.Find("St"), nullptr);
}

}  // namespace
