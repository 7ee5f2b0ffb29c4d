/*
 * Checks how the host runs commands: their start from the event loop, suspension, end and
 * destruction, and how picks, notifications and time-outs reach them. Constructing a command is
 * enough to queue it, and the host destroys it, so the tests keep plain references or weak
 * handles. A probe command writes what happens to it into a shared log, and the tests take that
 * log after each step and compare the order.
 */
#include "Quillbook/host/commands.h"

#include "Quillbook/host/component/Dictionary.h"
#include "tests/support/UserTest.h"

// Notes each thing that the host does to it, as "name:event". It ends on OK or Cancel, and notes picked parameters.
class ProbeCmd : public YORStateCommand {
 public:
  // Static, because it must outlive the commands to hold their "gone". The fixture clears it
  // before each test.
  static inline Texts log;

  explicit ProbeCmd(YORString name = "probe", YORCommandMode mode = YORCommandMode::Exclusive)
      : YORStateCommand(std::move(name), YORDlgEngDefault, mode) {}
  ~ProbeCmd() override { Note("gone"); }

  void BuildGraph() override {
    // The header's argument is part of the entry: "build1" for the argument 1, plain "build"
    // without one.
    Note("build" + YORCommandHeader::GetCurrentArgument());
    dialog = new YORFrmDialog(YORMainWindow(), GetName());
    dialog->SetTitle(GetName());
    dialog->SetFather(this);

    state = GetInitialState("Pick a parameter");
    picks = new YORPathElementAgent("Picks");
    picks->AddElementTypes<YORIRymParm>();
    state->AddDialogAgent(picks);
    AddCSOClient(picks);
    auto* ok = AddNotificationAgent(state, "Ok", dialog, dialog->GetDiaOKNotification());
    auto* cancel = AddNotificationAgent(state, "Cancel", dialog, dialog->GetDiaCANCELNotification());
    // Leads back to the same state, so the command takes pick after pick until OK or Cancel.
    AddTransition(state, state, IsLastModifiedAgentCondition(picks), Action(&ProbeCmd::OnPick));
    AddTransition(state, kEnd, IsOutputSetCondition(ok), [this] { return Note("ok"); });
    AddTransition(state, GetCancelState(), IsOutputSetCondition(cancel));
  }

  YORStatusChange Activate(YORCommand*, YORNotification*) override { return Turn("activate", true); }
  YORStatusChange Desactivate(YORCommand*, YORNotification*) override { return Turn("suspend", false); }
  // Runs after OK too, so this is the one place that discards the dialog. A command that ends
  // before its start gets here with no dialog built.
  YORStatusChange Cancel(YORCommand*, YORNotification*) override {
    Note("cancel");
    YORDiscard(dialog);
    return YORStatusChange::Completed;
  }

  YORFrmDialog* dialog = nullptr;
  YORDialogState* state = nullptr;
  YORPathElementAgent* picks = nullptr;
  // Does nothing by default, since calling an empty std::function would throw.
  std::function<void()> afterPick = [] {};

 private:
  // Returns true so that it can serve as the whole action of a transition.
  bool Note(const std::string& event) {
    log.push_back(GetName() + ":" + event);
    return true;
  }
  YORStatusChange Turn(const char* event, bool shown) {
    Note(event);
    dialog->SetShown(shown);
    return YORStatusChange::Completed;
  }
  bool OnPick() {
    // Comes before the notes, so a test can see whether what it triggers waits until the action is
    // over.
    afterPick();
    for (const YORPathElement& path : picks->GetListOfValues()) Note(TestParameter(path.Leaf()).Name());
    return true;
  }
};

YOR_REGISTER_COMMAND(ProbeCmd);

namespace {

struct Commands : UserTest {
  Commands() { ProbeCmd::log.clear(); }

  ProbeCmd& Run(const char* name, YORCommandMode mode = YORCommandMode::Exclusive) {
    auto* command = new ProbeCmd(name, mode);
    // Lets the loop build and activate the command. The reference is good until the host destroys
    // it.
    user.Wait(0);
    return *command;
  }
  static Texts TakeLog() { return std::exchange(ProbeCmd::log, {}); }
};

TEST_F(Commands, StartFromTheLoopAndAreCancelledOnceAtEveryEnd) {
  const std::function<void()> ends[] = {
      [&] { user.TopDialog().Ok(); },
      [&] { user.TopDialog().Cancel(); },
      [&] { user.Escape(); },
      [&] { part.Close(); },
  };
  for (const auto& end : ends) {
    user.Do([] {
      new ProbeCmd("a");
      EXPECT_THAT(ProbeCmd::log, IsEmpty());
    });
    EXPECT_THAT(TakeLog(), ElementsAre("a:build", "a:activate"));
    end();
    // One of the four endings notes an OK first; without that entry they all leave the same log.
    std::erase(ProbeCmd::log, "a:ok");
    EXPECT_THAT(TakeLog(), ElementsAre("a:cancel", "a:gone"));
  }
}

TEST_F(Commands, SharedOneSuspendsAndExclusiveOneEndsTheOthers) {
  Run("a");
  TakeLog();
  Run("b", YORCommandMode::Shared);
  // The shared command leaves "a" suspended and gives control back when it ends; the exclusive "c"
  // below cancels "a" for good.
  user.TopDialog().Ok();
  EXPECT_THAT(TakeLog(), ElementsAre("a:suspend", "b:build", "b:activate", "b:ok", "b:cancel", "b:gone", "a:activate"));

  Run("c");
  EXPECT_THAT(TakeLog(), ElementsAre("a:cancel", "a:gone", "c:build", "c:activate"));
}

TEST_F(Commands, OneThatDiesBeforeItsStartIsNeverBuiltButReactivatesItsCreator) {
  Run("a");
  TakeLog();
  user.Do([] {
    auto* stillborn = new ProbeCmd("b", YORCommandMode::Shared);
    stillborn->RequestDelayedDestruction();
    // The second request must not cancel or destroy the command twice.
    stillborn->RequestDelayedDestruction();
  });
  EXPECT_THAT(TakeLog(), ElementsAre("a:suspend", "b:cancel", "b:gone", "a:activate"));

  // As a panel does that finds nothing to show.
  struct Unwanted : ProbeCmd {
    Unwanted() : ProbeCmd("c", YORCommandMode::Shared) { RequestDelayedDestruction(); }
  };
  user.Do([] {
    const YORWeak<ProbeCmd> unwanted = new Unwanted;
    // The destruction is delayed even when requested in the constructor, so the pointer stays
    // valid for the code that created the command.
    EXPECT_TRUE(unwanted);
  });
  EXPECT_THAT(TakeLog(), ElementsAre("a:suspend", "c:cancel", "c:gone", "a:activate"));
}

TEST_F(Commands, NothingIsDestroyedInsideAModalBox) {
  const YORWeak<ProbeCmd> command = &Run("a");
  user.Do(
      [&] {
        command->RequestDelayedDestruction();
        YORShowWarning("Wait", "Title");
        EXPECT_TRUE(command);
      },
      Answering(Told("Wait").After([&] { user.Wait(10); })));
  EXPECT_FALSE(command);
}

TEST_F(Commands, OnlyExecuteUndoAtEndTakesChangesBack) {
  const auto width = part.AddLength("Width", "10mm");
  Run("keeps");
  // This change outlives the Cancel, so the second run has to return to 20mm and not to the first
  // 10mm. It takes back the new name as well.
  width.Set("20mm");
  user.TopDialog().Cancel();

  Run("undoes").ExecuteUndoAtEnd();
  width.Set("30mm");
  width->Rename("Span");
  user.TopDialog().Cancel();
  EXPECT_EQ(width.Text(), "20mm");
  EXPECT_EQ(width.Name(), "Width");
}

TEST_F(Commands, TakeTheSelectionAndThenEachPickOnce) {
  const auto a = part.AddLength("A");
  const auto b = part.AddLength("B");
  const auto block = part.AddFeature("Block.1");
  // The block is not a parameter and is passed over, in the selection as in the pick. The log has
  // B and A from the selection, in its order, and a second A from the pick.
  user.Select({b, block, a});
  Run("c");
  user.Pick(block);
  user.Pick(a);
  EXPECT_THAT(TakeLog(), ElementsAre("c:build", "c:activate", "c:B", "c:A", "c:A"));
  EXPECT_EQ(user.StatusText(), "Pick a parameter");
}

TEST_F(Commands, NotificationSentInsideAnActionWaitsForItsEnd) {
  ProbeCmd& command = Run("c");
  // The OK is sent before the pick is noted, yet the log shows "A" first: the transition waits for
  // the running action.
  command.afterPick = [&] { command.dialog->SendToFather(command.dialog->GetDiaOKNotification()); };
  TakeLog();
  user.Pick(part.AddLength("A"));
  EXPECT_THAT(TakeLog(), ElementsAre("c:A", "c:ok", "c:cancel", "c:gone"));
}

TEST_F(Commands, EscapingErrorIsShownAndEndsTheCommandOnly) {
  Run("below");
  // Using a null handle throws out of the action. The host shows the error and ends "c", but
  // "below" must live on.
  Run("c", YORCommandMode::Shared).afterPick = [] { YORIRymParm_var()->GetImpl(); };
  user.Pick(part.AddLength("A"), Answering(Told("Host", "CommandFailed").Saying("null handle")));
  EXPECT_THAT(user.ShownDialogs(), ElementsAre("below"));
}

TEST_F(Commands, DialogThatBindsItsOwnOkHoldsItUntilItSendsItOn) {
  YORFrmDialog* dialog = Run("c").dialog;
  bool valid = false;
  // This callback takes the dialog's OK, so the command hears of it only through SendToFather. The
  // OK of the child dialog does not count as the parent's.
  dialog->On(dialog, dialog->GetDiaOKNotification(), [&] {
    if (valid) dialog->SendToFather(dialog->GetDiaOKNotification());
  });
  auto* child = new YORFrmDialog(dialog, "child");
  child->SetTitle("child");
  child->Show();

  user.Dialog("child").Ok();
  user.Dialog("c").Ok();
  EXPECT_THAT(TakeLog(), Not(Contains("c:ok")));
  valid = true;
  user.Dialog("c").Ok();
  EXPECT_THAT(TakeLog(), Contains("c:ok"));
}

TEST_F(Commands, AgentOffTheClimbHearsOnlyWhatNoCallbackHasHeard) {
  YORFrmDialog* dialog = Run("c").dialog;
  // Notifications now climb to the owner and no longer to the command. The owner listens for OK,
  // so the agent misses it; nothing takes Cancel, so the agent gets that one.
  dialog->SetFather(&Owner());
  Owner().ListenTo(dialog, dialog->GetDiaOKNotification(), "ok");

  user.Dialog("c").Ok();
  EXPECT_THAT(Owner().heard, ElementsAre("ok"));
  EXPECT_TRUE(user.ActiveCommand());
  user.Dialog("c").Cancel();
  EXPECT_FALSE(user.ActiveCommand());
}

TEST_F(Commands, OneActionReachesEachCallbackOnceNearestFirst) {
  auto* frame = Owner().Add<YORDlgFrame>("Frame");
  auto* button = frame->Add<YORDlgPushButton>("Button");
  Owner().ListenTo(nullptr, button->GetMainNotification(), "owner");
  frame->On(button, [&](YORCommand*, YORNotification* push, void*) {
    Owner().heard.push_back("frame");
    // Both sends repeat the push that is being handled. They must not call anyone twice, so each
    // push gives one "frame" and one "owner".
    frame->SendToFather(push);
    button->SendNotification(button, push);
  });

  DialogDriver(&Owner()).Push("Button").Push("Button");
  EXPECT_THAT(Owner().heard, ElementsAre("frame", "owner", "frame", "owner"));
}

TEST_F(Commands, HeaderArgumentIsNeverStaleAndAvailabilityComesBackWithAnotherEditor) {
  auto* header = new YORCommandHeader("Probe", "AnyLibrary", "ProbeCmd");
  header->SetTitle("Probe");
  header->SetArgument("1");
  user.Start("Probe");
  // Started by the command's own name, so the argument left by the header must not show up here.
  user.Start("ProbeCmd");
  EXPECT_THAT(TakeLog(), testing::IsSupersetOf({"probe:build1", "probe:build"}));

  header->BecomeUnavailable();
  EXPECT_FALSE(header->StartCommand());
  // Another document brings another editor, which ends the unavailability.
  const TestPart other("Other");
  EXPECT_TRUE(header->IsAvailable());
}

TEST_F(Commands, TimeOutsFireOnceOnTheClockAndDieWithTheirClient) {
  YORApplication* application = YORApplication::MainApplication();
  YOREventSubscriber client;
  std::string fired;
  application->AddTimeOut(1000, &client, [&] { fired += "late "; });
  application->AddTimeOut(500, &client, [&] { fired += "removed "; });
  // This client is a temporary that dies at the end of the statement, and its time-out dies with
  // it.
  application->AddTimeOut(10, YORMake<YOREventSubscriber>().get(), [&] { fired += "orphan "; });
  application->RemoveTimeOut(500, &client);
  application->Subscribe(YORApplication::Subscription::Idle, &client, [&] {
    fired += "idle ";
    // Unsubscribes from inside its own callback, so that it runs once and not at every idle
    // moment.
    application->RemoveSubscribe(YORApplication::Subscription::Idle, &client);
  });

  // One unit short of 1000, so "late" must not have fired; the next step reaches it, and the long
  // wait after that shows that it does not repeat.
  user.Wait(999);
  EXPECT_EQ(fired, "idle ");
  user.Wait(1);
  user.Wait(5000);
  EXPECT_EQ(fired, "idle late ");
}

}  // namespace
