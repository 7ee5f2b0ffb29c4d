/*
 * Checks three parts on their own: a tree walk that pauses by the clock, a check list whose lines
 * carry a state, and an HTML page that highlights what is searched for. The walk tests choose how
 * fast the simulated clock advances and then let time pass, so the point where a slice ends is
 * exact. The list tests send gestures and read the states back as a string. The page tests compare
 * the full text, markup included, since a search must leave the tags as they were.
 */
#include "Quillbook/tools/YORVudDlgCheckList.h"
#include "Quillbook/tools/YORVudRecursiveTimerVisitor.h"
#include "Quillbook/tools/YORVudTracePage.h"
#include "standin/debugging/Sections.h"
#include "tests/support/UserTest.h"

namespace {

// A walk whose slices last two readings of the clock.
class Walk : public YORIVisitor {
 public:
  explicit Walk(std::string stopAt = {}) : stopAt_(std::move(stopAt)) {}

  // `expected` is the number of objects that the walk is told to expect.
  YORVudRecursiveTimerVisitor_var Start(const TestFeature& top, int expected = 10) {
    constexpr int kSlice = 1;
    constexpr int kTimeOut = 10;
    // The visitor is handed this walk, which lives on the stack, and calls it again in later
    // slices. The tests declare the walk before the visitor, so the visitor handle is destroyed
    // first.
    const auto visitor = YORMake<YORVudRecursiveTimerVisitor>(this, expected, kSlice, kTimeOut);
    answer = visitor->Visit(top.Object());
    return visitor;
  }

  Texts seen;
  HRESULT answer = E_FAIL;

 private:
  HRESULT Visit(YORBaseUnknown* object) override {
    seen.push_back(TestFeature(object).Name());
    return seen.back() == stopAt_ ? E_FAIL : S_OK;
  }

  std::string stopAt_;
};

class TimerVisitor : public UserTest {
 protected:
  TimerVisitor() {
    const TestFeature block = body.AddFeature("A");
    for (const char* name : {"A1", "A2", "A3"}) block.AddFeature(name);
    for (const char* name : {"B", "C", "D", "E"}) body.AddFeature(name);

    using Visitor = YORVudRecursiveTimerVisitor;
    // The manager belongs to the class and not to a visitor, so these callbacks can be attached
    // before a walk exists, and they don't tell one walk from another.
    AddCallback(&listener_, Visitor::GetCBManager(), Visitor::GetUpdateNotification(), [this] { ++updates; });
    AddCallback(&listener_, Visitor::GetCBManager(), Visitor::GetEndNotification(), [this] { ended = true; });
    answers.system.ticksPerClockReading = 1;
  }

  const Texts kWholeTree{"Body", "A", "A1", "A2", "A3", "B", "C", "D", "E"};
  TestFeature body = part.AddBody("Body");
  int updates = 0;
  bool ended = false;

 private:
  YOREventSubscriber listener_;
};

// Expecting fewer objects than there are, the walk makes room for the others as it meets them.
TEST_F(TimerVisitor, SmallTreeEndsWithinTheFirstVisitAndNothingIsVisitedTwice) {
  // With a clock that stands still no slice runs out, so one call covers all nine objects, even
  // when told to expect 1.
  answers.system.ticksPerClockReading = 0;
  for (const int expected : {10, 1}) {
    Walk walk;
    const auto visitor = walk.Start(body, expected);
    EXPECT_EQ(walk.answer, S_OK);
    // The exchange clears the flag, so the second round can't pass on the end reported in the
    // first.
    EXPECT_TRUE(std::exchange(ended, false));
    EXPECT_EQ(updates, 0);

    visitor->Visit(body.Find("A").Object());
    visitor->Visit(body.Find("E").Object());
    EXPECT_EQ(walk.seen, kWholeTree) << expected;
  }
}

TEST_F(TimerVisitor, ResumesWhereItPausedAndPausesAgainBetweenLeaves) {
  Walk walk;
  const auto visitor = walk.Start(body);
  // S_FALSE marks a paused walk, S_OK a finished one. The pause falls among the children of A, so
  // resuming must go on with A3 and not begin A again.
  EXPECT_EQ(walk.answer, S_FALSE);
  EXPECT_THAT(walk.seen, ElementsAre("Body", "A", "A1", "A2"));

  user.Wait(10);
  EXPECT_THAT(walk.seen, ElementsAre("Body", "A", "A1", "A2", "A3", "B"));
  EXPECT_EQ(updates, 2);
  EXPECT_FALSE(ended);

  user.Wait(100);
  EXPECT_EQ(walk.seen, kWholeTree);
  EXPECT_TRUE(ended);
}

TEST_F(TimerVisitor, StoppedWalkStillReportsItsEnd) {
  // The walk fails at its first object, inside its first slice, and at its last object, which a
  // resumed slice reaches.
  for (const char* last : {"Body", "A1", "E"}) {
    ended = false;
    Walk walk(last);
    const auto visitor = walk.Start(body);
    user.Wait(100);
    EXPECT_EQ(walk.seen.back(), last);
    EXPECT_TRUE(ended) << last;
  }
}

TEST_F(TimerVisitor, AbandonedWalkStrandsNoOther) {
  Walk kept;
  Walk abandoned;
  const auto visitor = kept.Start(body);
  // The returned handle is dropped at the end of this statement, so this walk stays at the four
  // objects of its first slice. The walk started earlier must still get its later slices.
  abandoned.Start(body);
  user.Wait(100);
  EXPECT_EQ(kept.seen, kWholeTree);
  EXPECT_THAT(abandoned.seen, SizeIs(4));
}

class CheckList : public UserTest {
 protected:
  using List = YORVudDlgCheckList;

  List& Make(const YORListValYORString* icons, unsigned behavior) {
    auto* list = new List(icons, &Owner(), "List", 0, behavior);
    for (const unsigned long value : {1, 2, 3}) list->SetColumnItem(YORNoLine, value, List::Mode::Append);
    return *list;
  }

  // A digit gives the state of a line and a dash stands for none: 010 means that the second of
  // three lines is in state 1.
  static std::string States(const List& list) {
    std::string states;
    for (int line = 0; line < list.GetLineCount(); ++line) {
      states += list.GetState(line) ? std::to_string(static_cast<int>(*list.GetState(line))) : "-";
    }
    return states;
  }

  const YORListValYORString kIcons{"I_RelDebugOK", "I_RelDebugKO"};
};

TEST_F(CheckList, FlipsOnceForEachGestureUntilItIsDisabled) {
  List& list = Make(&kIcons, List::kFlipOnSelection);
  list.Build();
  EXPECT_EQ(States(list), "010");

  ListDriver(list).SelectLines({1});
  EXPECT_EQ(States(list), "000");
  EXPECT_EQ(list.GetLineIcon(1), "I_RelDebugOK");

  list.DisableBehavior();
  ListDriver(list).SelectLines({2});
  EXPECT_EQ(States(list), "000");
  list.OnVudCheckListSelectNotification();
  EXPECT_EQ(States(list), "001");
}

TEST_F(CheckList, StatesFollowTheirLines) {
  List& list = Make(&kIcons, List::kFlipOnActivation);
  list.ClearLines();
  list.AddLine({"plain"});
  // This line gets a state, which the text line lacks. The double-clicks leave the dash of the
  // first and flip the second from 1 to 0.
  list.SetColumnItem(1, List::kSecondIcon, List::Mode::Append);
  ListDriver(list).DoubleClick("plain").DoubleClick("");
  EXPECT_EQ(States(list), "-0");

  List& bare = Make(nullptr, List::kFlipOnSelection);
  ListDriver(bare).SelectLines({0});
  EXPECT_EQ(States(bare), "---");
}

// With [ and ] for the tags of a highlight.
std::string Marked(const YORVudTracePage& page) {
  return YORUnicodeString(page.Text()).ReplacedAll("<i class=\"HighLight\">", "[").ReplacedAll("</i>", "]").Utf8();
}

TEST(TracePage, FindsOnlyWhatTheReaderSees) {
  // Each press marks one more hit and keeps the earlier ones; presses past the last hit change
  // nothing. Attribute values and the letters of an entity don't count as hits, while a typed
  // less-than sign matches its entity.
  const struct {
    const char* text;
    const char* wanted;
    int presses;
    const char* expected;
  } cases[] = {
      {"abab ab", "ab", 1, "[ab]ab ab"},
      {"abab ab", "ab", 2, "[ab][ab] ab"},
      {"abab ab", "ab", 5, "[ab][ab] [ab]"},
      {"<div class=\"Relation\">Relation</div>", "Relation", 2, "<div class=\"Relation\">[Relation]</div>"},
      {"a &lt; alt", "lt", 2, "a &lt; a[lt]"},
      {"a &lt; b<b>", "a < b", 1, "[a &lt; b]<b>"},
      {"<b>b</b>", "<b>", 1, "<b>b</b>"},
      {"é€ é", "é", 2, "[é]€ [é]"},
      {"i i", "i", 3, "[i] [i]"},
      {"<i class=\"HighLight\">a</i> b", "b", 1, "a [b]"},
      {"a", "", 1, "a"},
  };
  for (const auto& each : cases) {
    YORVudTracePage page(each.text);
    for (int press = 0; press < each.presses; ++press) page.FindNext(each.wanted);
    EXPECT_EQ(Marked(page), each.expected);
  }
}

TEST(TracePage, NewSearchOpensOnlyTheSectionsAroundItsHit) {
  namespace sections = standin::sections;
  const auto section = [](const char* name, const std::string& content) {
    return sections::Start(name, "Relation", name) + content + std::string(sections::kEnd);
  };
  const auto pageWith = [&](const std::string& hit) {
    return section("first", "old") + section("outer", section("before", "visible fermer") + section("inner", hit));
  };
  YORVudTracePage page(pageWith("wanted"));
  page.FindNext("old");
  page.StartNewSearch();
  page.FindNext("wanted");

  std::string expected = pageWith("<i class=\"HighLight\">wanted</i>");
  // Sections are open as built, so toggling closes the two that don't enclose the hit. The word
  // found by the first search is expected without its highlight.
  for (const char* collapsed : {"first", "before"}) sections::Toggle(expected, collapsed);
  EXPECT_EQ(page.Text(), expected);
  EXPECT_THAT(sections::WithoutCollapsed(expected),
              testing::AllOf(HasSubstr("wanted"), HasSubstr("before"), Not(HasSubstr("visible fermer"))));
}

}  // namespace
