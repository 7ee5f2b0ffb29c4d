/*
 * Queues messages, by throwing errors or straight through the value services, and checks whether
 * they reach the user as a line in the panel, as a box or not at all. Work runs inside user.Do,
 * which gives back the panel that came up, and Answering lists beforehand the boxes the user will
 * meet. Where no panel is opened, the queue is read with TakeMessages.
 */
#include "Quillbook/host/frame/DelayedMessages.h"
#include "tests/support/DelayedMessages.h"
#include "tests/support/UserTest.h"

namespace {

using Severity = YORErrorSeverity;

class Messages : public UserTest {
 protected:
  static void Queue(const std::string& from, const char* type = "W") {
    YORRymValueServices::AddDelayedMessage(nullptr, from, "Text of " + from, "Summary of " + from, type);
  }

  static void QueuePopup(const std::string& from, const char* type = "W") {
    // The mode is a static switch that later calls would see too, so it is put back as soon as the
    // message is queued.
    YORDelayedMsgCmd::SetNoMultiMsgPanelMode(true);
    Queue(from, type);
    YORDelayedMsgCmd::SetNoMultiMsgPanelMode(false);
  }

  static YORDelayedMsgCmd* Command() { return YORRymRelationFeatureFactory::GetDelayedMsgCmd(); }

  TestParameter depth = part.AddFeature("Block.1").AddLength("Depth");
};

TEST_F(Messages, SingleErrorIsQueuedUnderItsSource) {
  user.Do([&] {
    YORThrowError("Too deep.", depth, Severity::Warning);
    YORThrowError("Broken.", part.Find("Block.1"));
    YORThrowError("Noted.", nullptr, Severity::Information);
    // The cast value leaves nothing in the queue: four errors go in and three messages come out.
    YORThrowError("Unheard of.", depth, static_cast<Severity>(3));
  });
  EXPECT_THAT(TakeMessages(), ElementsAre(MessageFrom("Block.1\\Depth", "Warning", "Too deep."),
                                          MessageFrom("Block.1", "Error"), MessageFrom("", "Information")));
}

TEST_F(Messages, SingleErrorIsShownAtOnceDuringARecord) {
  answers.record.capturing = true;
  user.Do([&] { YORThrowError("Too deep.", depth, Severity::Warning, "Depth"); }, Answering(Told("Too deep.")));
  EXPECT_EQ(user.boxes.back().kind, standin::Box::Kind::Warning);
  EXPECT_EQ(user.boxes.back().title, "Depth");
}

TEST_F(Messages, ForcedPanelTakesSingleErrorsButNotLists) {
  const ScopedEnvironment forced("ForceDelayedPanel", "");
  answers.record.replaying = true;
  YORThrowError("Too deep.", depth);
  EXPECT_THAT(TakeMessages(), SizeIs(1));

  const Answering box(Ok);
  // The null beside the error adds nothing to the box, whose text has one entry.
  YORVUDErrorManagerEvent event({YORMake<YORVUDError>("First."), nullptr});
  YOREventBus::YOREventBusInstance()->DispatchCallbacks(event.Name(), &event);
  EXPECT_EQ(user.LastBoxText(), " First. (error)\n\n");
}

TEST_F(Messages, PanelListsEachMessageOnceAndKeepsItsSelection) {
  auto panel = user.Do([] {
    for (const char* from : {"Formula.1", "Rule.1", "Formula.1"}) Queue(from, "I");
  });
  auto list = panel.List("MessagesList");
  EXPECT_THAT(list.Row(0), ElementsAre("Formula.1", "Summary of Formula.1", "Information"));
  EXPECT_EQ(panel.Text("MessageEditor"), "Text of Formula.1");

  list.SelectRow("Rule.1");
  // A different type makes a different message. Rule.1 is already listed as I, so its W gets a
  // line of its own and the second W gets none: four queued, two lines added.
  user.Do([] { Queue("Rule.1", "I"), Queue("Rule.1", "W"), Queue("Check.1"), Queue("Rule.1", "W"); });
  EXPECT_THAT(list.Lines(), ElementsAre("Formula.1", "Rule.1", "Rule.1", "Check.1"));
  EXPECT_THAT(list.Column(2), ElementsAre("Information", "Information", "Warning", "Warning"));
  EXPECT_EQ(panel.Text("MessageEditor"), "Text of Rule.1");

  panel.Ok();
  part.Close();
  panel = user.Do([] { Queue("Late"); });
  EXPECT_EQ(panel.Title(), "Application Messages");
  EXPECT_THAT(panel.List("MessagesList").Lines(), ElementsAre("Late"));
  panel.Close();
}

TEST_F(Messages, PopupsHaveNoLineAndComeAgainAtEachFill) {
  // Lost, of type Odd, is expected neither as a box nor as a line.
  auto panel = user.Do([] { QueuePopup("Boxed", "E"), QueuePopup("Lost", "Odd"), Queue("Listed"); },
                       Answering(Told("Text of Boxed")));
  EXPECT_EQ(user.boxes.back().kind, standin::Box::Kind::Error);
  EXPECT_EQ(panel.Text("MessageEditor"), "Text of Listed");

  // The open panel keeps the popup although it has no line, so the fill caused by More raises its
  // box again and the user must answer it a second time.
  user.Do([] { Queue("More"); }, Answering(Told("Text of Boxed")));
  EXPECT_THAT(panel.List("MessagesList").Lines(), ElementsAre("Listed", "More"));
  panel.Ok();
}

TEST_F(Messages, MessageQueuedWhileABoxIsOpenIsSeen) {
  const auto none = user.Do([] { QueuePopup("First"); },
                            Answering(Told("First").After([] { QueuePopup("Second"); }), Told("Second")));
  EXPECT_FALSE(none.Exists());
  EXPECT_THAT(TakeMessages(), IsEmpty());
}

TEST_F(Messages, PanelStopsReadingWhenItsCommandDies) {
  const auto panel = user.Do([] { Queue("Listed"); });
  user.Do([] { Command()->RequestDelayedDestruction(); });
  EXPECT_FALSE(panel.Exists());

  const auto kill = [] { Command()->Release(); };
  // The release comes while the first box is open. Reading must stop there, so Second has no box
  // in the answers and Listed brings up no panel.
  user.Do([] { QueuePopup("First"), QueuePopup("Second"), Queue("Listed"); }, Answering(Told("First").After(kill)));
  EXPECT_THAT(user.ShownDialogs(), IsEmpty());
}

TEST_F(Messages, NoPanelIsShownWithoutAFrame) {
  answers.frame.hasApplicationFrame = false;
  for (const char* panelClass : {"YORVudDelayedInfosDlg", "YORVudDelayedInfosDlg2"}) {
    EXPECT_FALSE(user.Start(panelClass).Exists());
  }
}

}  // namespace
