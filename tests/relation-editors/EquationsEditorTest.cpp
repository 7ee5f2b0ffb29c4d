/*
 * Drives the editor for sets of equations through a scripted user and checks its dialog, the
 * relation it stores and the values of a, b and c. Tests start from Create, Parsed or a double
 * click on what Existing built, then push widgets. A message box that a step should raise is
 * passed to that same step through Answering, while the fields of answers change the surroundings,
 * such as solver timing or recording. Order matters: the lists are filled by parsing, so
 * parameters can be moved to the inputs only afterwards, and the relation changes only when the
 * editor hands its state over.
 */
#include "Quillbook/host/knowledge/ParameterEditor.h"
#include "Quillbook/host/tree/Navigation.h"
#include "Quillbook/parameter-frames/YORRymParamFrame.h"
#include "Quillbook/relation-editors/YORVudSetOfEquationsEditorDlgR9.h"
#include "Quillbook/relation-editors/YORVudStopSolvingSetOfEquationsDlg.h"
#include "tests/relation-editors/RelationEditorTest.h"

namespace {

constexpr const char* kInputs = "InputsSelectorList";
constexpr const char* kOutputs = "OutputsSelectorList";
constexpr const char* kParse = "ParseIOPushButton";
constexpr const char* kStopDialog = "YORVudStopSolvingSetOfEquationsDlg";

std::string Outcome(const char* key) { return YORGetNlsString("YORRymWispRootTerm", key).Utf8(); }

Reply ToldSolved() { return Told("YORRymWispRootTerm", "SolvingSuccess"); }
// Builds the message key around the argument: "IOParameters" gives
// "MissingIOParametersWarning.Explanation".
Reply ToldMissing(const std::string& what) {
  return Told("YORVudGeneralMessages", "Missing" + what + "Warning.Explanation");
}

// Reads three separate fields and adds no padding itself, so a result such as 0:01:02 also proves
// that the dialog pads. With the prefix "exp" it reads expHours, expMinutes and expSeconds
// instead.
std::string TimeIn(const DialogDriver& dialog, const std::string& prefix = {}) {
  return dialog.Text(prefix + "Hours") + ":" + dialog.Text(prefix + "Minutes") + ":" + dialog.Text(prefix + "Seconds");
}

struct EquationsEditor : RelationEditorTest {
  DialogDriver Create() {
    user.Start("SetOfEquations").Enter("eName", "System").Ok();
    return user.TopDialog();
  }
  // After this push the parameters found in the text are listed as outputs. Inputs have to be
  // moved over explicitly.
  DialogDriver Parsed(const std::string& text) { return Create().Enter(kText, text).Push(kParse); }

  // The names must be rows of the output list at this moment, so the text has to be parsed first.
  static void MoveToInputs(DialogDriver& editor, const Texts& names) {
    editor.List(kOutputs).SelectRows(names);
    editor.Push("MoveToInputsPushButton");
  }

  // a + b == c; a - b == 2, with c as its input.
  TestRelation Existing() {
    // The solution is a = (c + 2) / 2 and b = (c - 2) / 2. With c still 0 a solve gives a = 1 and
    // b = -1, but OK alone does not solve, so a stays 0 until something does.
    auto editor = Parsed("a + b == c; a - b == 2");
    MoveToInputs(editor, {"c"});
    editor.Ok();
    return System();
  }

  // Looks the set up by name at each call instead of keeping a handle from before an edit.
  TestRelation System() const { return TestRelation(part.Find("System")); }
  YORIRymSetOfEquations_var Solver() const { return System(); }

  // Created in the order c, b, a, so a list that shows a, b, c is not simply repeating the order
  // of creation.
  TestParameter c = part.AddReal("c");
  TestParameter b = part.AddReal("b");
  TestParameter a = part.AddReal("a");
};

TEST_F(EquationsEditor, NewSetIsParsedSolvedAndStaysActive) {
  auto editor = Create();
  EXPECT_EQ(editor.Title(), "Set of Equations Editor: System");
  EXPECT_FALSE(IsAvailable("SetOfEquations"));
  // The leading line break separates the equations from the comment that a new set starts with.
  // The stored body checked below still has that break but has lost the final semicolon.
  editor.Type("\na + b == c; a - b == 2;").Push(kParse);
  EXPECT_THAT(editor.List(kOutputs).Lines(), ElementsAre("a", "b", "c"));

  MoveToInputs(editor, {"c"});
  EXPECT_THAT(editor.List(kInputs).Selected(), ElementsAre("c"));
  editor.List(kInputs).EditCell("c", 1, "10");
  editor.Push("Solve", Answering(ToldSolved()));
  // With c = 10 the sum is 10 and the difference 2, hence 6 and 4. There are two values because c
  // has left the output list.
  EXPECT_THAT(editor.List(kOutputs).Column(1), ElementsAre("6", "4"));
  EXPECT_EQ(editor.Text("MsgText"), Outcome("SolvingSuccess"));
  EXPECT_FALSE(user.Dialog(kStopDialog).Exists());
  EXPECT_TRUE(YORVudServices::IsParseForced());

  editor.Ok();
  EXPECT_TRUE(IsAvailable("SetOfEquations"));
  EXPECT_THAT(relations.ChildNames(), ElementsAre("System"));
  EXPECT_THAT(System().Body(), testing::EndsWith("*/\na + b == c; a - b == 2"));
  EXPECT_EQ(YORIIcon_var(System())->GetIconName(), "I_SetOfEquations");

  editor = user.DoubleClick(System());
  // The set is inactive while its editor is open. Cancel has to activate it again, or the change
  // of c below would not reach a: (20 + 2) / 2 = 11.
  EXPECT_FALSE(System()->IsActive());
  EXPECT_THAT(editor.List(kInputs).Row("c"), ElementsAre("c", "10"));
  editor.Cancel();
  c.Set(20.0);
  EXPECT_EQ(a.Text(), "11");
}

TEST_F(EquationsEditor, EveryEndRestoresTheOpeningActivity) {
  const auto system = Existing();
  // The last entry ignores its driver because Escape goes to the user's session and not to a
  // widget of the dialog.
  const std::function<void(DialogDriver)> ends[] = {
      [](DialogDriver editor) { editor.Ok(); },
      [](DialogDriver editor) { editor.Close(); },
      [this](DialogDriver) { user.Escape(); },
  };
  for (const bool active : {true, false}) {
    // Deactivated once for all three ends of the second round. An end that wrongly activated the
    // set would therefore fail at its own check.
    if (!active) system->Deactivate();
    for (const auto& end : ends) {
      end(user.DoubleClick(system));
      EXPECT_EQ(system->IsActive(), active);
    }
  }
}

TEST_F(EquationsEditor, OkStoresTheTextWithoutSolving) {
  const auto system = Existing();
  // The text goes straight to OK without a parse by hand, so OK must work out the outputs itself.
  // With c = 0 a solve would set a to 1; the 0 below shows that none took place, and yet the set
  // counts as up to date.
  user.DoubleClick(system).Enter(kText, "a == c + 1;").Ok();
  EXPECT_EQ(system.Body(), "a == c + 1");
  EXPECT_THAT(NamesOf(system->Outputs()), ElementsAre("a"));
  EXPECT_EQ(a.Text(), "0");
  EXPECT_TRUE(system->IsUpToDate());
}

TEST_F(EquationsEditor, CancelledNewSetLeavesNothing) {
  // Taken before the editor opens, so that the comparison also covers whatever opening the editor
  // creates.
  const std::string before = part.Snapshot();
  Parsed("a == 1").Cancel(Answering(Discarding()));
  EXPECT_EQ(part.Snapshot(), before);
  EXPECT_THAT(a->Relations(YORIRymParm::Role::Any), IsEmpty());
}

TEST_F(EquationsEditor, SetThatCannotBeSolvedIsRefusedWithAReason) {
  // Nothing has been parsed yet, so there are neither inputs nor outputs. Solve and OK give the
  // same reason, and the refused OK leaves the dialog open for the next steps.
  auto editor = Create().Enter(kText, "a == 1");
  editor.Push("Solve", Answering(ToldMissing("IOParameters")));
  editor.Ok(Answering(ToldMissing("IOParameters")));

  // The first push parses the valid text. The second text names d, which does not exist, on its
  // second line. The failed parse leaves the list as the last good one filled it, with a alone,
  // and OK is still refused.
  editor.Push(kParse).Enter(kText, "a == 1;\nb == d").Push(kParse, Answering(Told(": 2\n")));
  EXPECT_THAT(editor.List(kOutputs).Lines(), ElementsAre("a"));
  editor.Ok(Answering(ToldMissing("Parameters")));

  // Now the text is fine and the solver's own answer is the obstacle. The refusal must come before
  // any value is written, so a keeps 0.
  answers.solver.setsAreComplete = false;
  editor.Enter(kText, "a == 1").Push("Solve", Answering(ToldMissing("Parameters")));
  EXPECT_EQ(a.Text(), "0");
  editor.Cancel(Answering(Discarding()));
}

TEST_F(EquationsEditor, SetThatIsUnsafeToSaveKeepsItsText) {
  const auto system = Existing();
  // Set after Existing has stored its set, so only the later edit is blocked.
  answers.storage.whySavingIsUnsafe = "Checked in";
  auto editor = user.DoubleClick(system).Enter(kText, "a == 7");
  editor.Push("Solve", Answering(Told("Checked in")));
  editor.Ok(Answering(Told("Checked in")));
  EXPECT_EQ(editor.Text("MsgText"), "");
  // A refused OK does not end the edit, so the set is still inactive here. Cancel activates it
  // again with its old text and inputs.
  EXPECT_FALSE(system->IsActive());
  editor.Cancel(Answering(Discarding()));
  EXPECT_EQ(system.Body(), "a + b == c; a - b == 2");
  EXPECT_THAT(NamesOf(system->Inputs()), ElementsAre("c"));
  EXPECT_TRUE(system->IsActive());
}

TEST_F(EquationsEditor, OutputOfAnotherRelationIsNoSuccess) {
  // As an input b may be driven by this formula: a becomes 3 + 1 = 4. Exchanging the lists makes b
  // an output, which the formula already drives, so the next solve must not report success.
  part.AddFormula(b, "3");
  auto editor = Parsed("a == b + 1");
  MoveToInputs(editor, {"b"});
  editor.Push("Solve", Answering(ToldSolved()));

  editor.Push("SwitchIOPushButton").Push("Solve", Answering(Told("another relation drives b")));
  EXPECT_EQ(editor.Text("MsgText"), "");
  editor.Cancel(Answering(Discarding()));
}

TEST_F(EquationsEditor, RelationButtonOfAnOutputOpensItsSet) {
  Existing();
  user.Do([&] { YORIRymParamFrame_var(a)->CreateParamFrame(part, &Owner(), YORRymLabel); });
  DialogDriver owner(&Owner());
  // The button opens the editor of the set that drives a and hides the owner for that time.
  // Cancelling the editor brings the owner back.
  EXPECT_FALSE(owner.Push("RelationButton").IsShown());
  EXPECT_FALSE(IsAvailable("SetOfEquationsEdit"));
  user.TopDialog().Cancel();
  EXPECT_TRUE(owner.IsShown());
  EXPECT_TRUE(IsAvailable("SetOfEquationsEdit"));

  // A selected rule is a relation too, but not a set of equations, so the command must open
  // nothing.
  user.Select({part.AddRule("Limit", "Height = 5mm")});
  user.Start("YORVudSetOfEquationsEditorCmd");
  EXPECT_FALSE(user.Dialog("SetOfEquationsEditorDlgR9").Exists());
}

TEST_F(EquationsEditor, SetOfAnotherDocumentCanOnlyBeRead) {
  const auto system = Existing();
  const TestProduct assembly;
  const auto instance = assembly.AddInstance(part);
  user.Activate(assembly);
  // The set is reached through an instance in the active product, which makes it part of another
  // document. The warning comes at opening, and after that the widgets are locked.
  auto editor = user.DoubleClick(In(instance, system), Answering(Warned("YORVudRelationEditorCmd.NotEditable.Text")));
  for (const char* widget : {kText, kInputs, kParse, "Solve"}) EXPECT_FALSE(editor.CanUse(widget)) << widget;
  editor.Cancel();
}

TEST_F(EquationsEditor, ParameterChosenInTheDictionaryGoesToTheCaret) {
  // An empty selection at position 0 puts the caret in front of the text. The name is inserted
  // there with a space after it: "b " and "== c" give "b == c".
  auto editor = Create().Enter(kText, "== c").SelectText(kText, {0, 0});
  editor.List("parameters_list").DoubleClick("b");
  EXPECT_EQ(editor.Text(kText), "b == c");
  editor.SelectText(kText, {0, 0});
  // Calls the handler directly while b is still chosen in the dictionary, so the same name goes in
  // a second time.
  user.Do([&] { editor.As<YORVudSetOfEquationsEditorDlgR9>().OnParameterSelectInWizard(); });
  EXPECT_EQ(editor.Text(kText), "b b == c");
  editor.Cancel(Answering(Discarding()));
}

// The lists

TEST_F(EquationsEditor, ListsAreExchangedUnlessBothHaveASelection) {
  // The equation also reads Block.Name through a method call, yet that parameter appears in
  // neither list.
  part.AddFeature("Block");
  auto editor = Parsed("a + b == c + Block.Name->Length()");
  editor.List(kOutputs).DoubleClick("b");
  editor.Push("SwitchIOPushButton");
  EXPECT_THAT(editor.List(kInputs).Lines(), ElementsAre("a", "c"));
  EXPECT_THAT(editor.List(kOutputs).Lines(), ElementsAre("b"));

  // The picks select a in the inputs and b in the outputs. With a selection on both sides the
  // button changes nothing.
  user.Pick(a);
  user.Pick(b);
  editor.Push("SwitchIOPushButton");
  EXPECT_THAT(editor.List(kInputs).Lines(), ElementsAre("a", "c"));

  editor.List(kInputs).DoubleClick("a");
  EXPECT_THAT(editor.List(kOutputs).Lines(), ElementsAre("a", "b"));
  editor.Cancel(Answering(Discarding()));
}

TEST_F(EquationsEditor, MovesAndExchangesReachTheSetThoughValuesChangeBetweenThem) {
  auto editor = Parsed("a + b == c; a - b == 2");
  MoveToInputs(editor, {"c"});
  // Values are changed from outside between the moves. Refreshing the lists for the new value must
  // not undo moves that the set has not received yet.
  c.Set(10.0);
  MoveToInputs(editor, {"a"});
  EXPECT_THAT(editor.List(kInputs).Lines(), ElementsAre("a", "c"));
  b.Set(3.0);
  editor.Push("SwitchIOPushButton");
  EXPECT_THAT(editor.List(kInputs).Lines(), ElementsAre("b"));
  EXPECT_THAT(editor.List(kOutputs).Lines(), ElementsAre("a", "c"));

  editor.Ok();
  EXPECT_THAT(NamesOf(System()->Inputs()), ElementsAre("b"));
  EXPECT_THAT(NamesOf(System()->Outputs()), ElementsAre("a", "c"));
}

TEST_F(EquationsEditor, ListsShowAsManyLinesAsThereAreOutputsUpToFive) {
  // Makes seven parameters with a, b and c, enough to go past the limit of five lines.
  for (const char* name : {"d", "e", "f", "g"}) part.AddReal(name);
  auto editor = Create();
  // Measures both lists together, because the input list follows the number of outputs even when
  // it is empty. Three outputs give 3 and 3, seven give 5 and 5, and so does a dialog that has not
  // parsed anything.
  const auto heights = [&] {
    return std::pair{editor.List(kInputs)->GetVisibleTextHeight(), editor.List(kOutputs)->GetVisibleTextHeight()};
  };
  EXPECT_EQ(heights(), std::pair(5, 5));
  editor.Enter(kText, "a + b == c").Push(kParse);
  EXPECT_EQ(heights(), std::pair(3, 3));
  editor.Enter(kText, "a + b + c + d == e + f + g").Push(kParse);
  EXPECT_EQ(heights(), std::pair(5, 5));
  editor.Cancel(Answering(Discarding()));
}

TEST_F(EquationsEditor, TypedInputGetsItsUnit) {
  auto editor = Parsed("Height == 2 * Width");
  MoveToInputs(editor, {"Width"});
  auto inputs = editor.List(kInputs);
  inputs.EditCell("Width", 1, "12");
  EXPECT_EQ(width.Text(), "12mm");
  // "13mm" already has its unit and is taken as it is. "2in" gets mm appended, and the message
  // quotes the result, 2inmm. The refused entry leaves 13mm in place, as the last check of the row
  // shows.
  inputs.EditCell("Width", 1, "13mm").EditCell("Width", 1, "2in", Answering(Told("2inmm")));

  width->SetLocked(true);
  inputs.EditCell("Width", 1, "14", Answering(Told("YORVudSetOfEquationsEditorDlg", "ReadOnlyInput")));
  EXPECT_THAT(inputs.Row("Width"), ElementsAre("Width", "13mm"));
  editor.Cancel(Answering(Discarding()));
}

// The options

TEST_F(EquationsEditor, OptionsReachTheSetOnlyWhenHandedOver) {
  auto editor = user.DoubleClick(Existing()).SelectPage("Options");
  // Entries are held between 1e-10 and 1: 5 becomes 1 and 1e-12 becomes 1e-10. A value inside the
  // range keeps the spelling the user typed, here 0.50, and is the one that OK hands over.
  const std::pair<const char*, const char*> precisions[] = {{"5", "1"}, {"1e-12", "1e-10"}, {"0.50", "0.50"}};
  for (const auto& [typed, shown] : precisions) {
    EXPECT_EQ(editor.Enter("EpsBaseValue", typed).Text("EpsBaseValue"), shown);
  }
  editor.Check("GaussValue").Uncheck("StopValue").StepUp("TimeValue").Ok();
  EXPECT_EQ(Solver()->GetStopTime(), 10u);

  editor = user.DoubleClick(System()).SelectPage("Options");
  EXPECT_TRUE(editor.IsChecked("GaussValue"));
  // The defaults only fill the widgets. After Cancel the set still has the stop mode that was
  // unchecked and stored before.
  editor.Push("SetDefault");
  EXPECT_EQ(editor.Text("EpsBaseValue"), "0.0001");
  EXPECT_TRUE(editor.IsChecked("StopValue"));
  editor.Cancel();
  EXPECT_FALSE(Solver()->StopMode());

  // An empty precision is not handed over, so the 0.5 stored earlier stays.
  user.DoubleClick(System()).SelectPage("Options").Enter("EpsBaseValue", "").Ok();
  EXPECT_EQ(Solver()->GetPrecision(), 0.5);
}

TEST_F(EquationsEditor, RestoringCancelTakesBackListsAndOptions) {
  auto editor = user.DoubleClick(Existing());
  // Parsing already hands the exchanged lists to the set, so c is its output before any OK. That
  // is the state the cancel below has to take back.
  editor.SelectPage("Options").Check("GaussValue").SelectPage("Editors").Push("SwitchIOPushButton").Push(kParse);
  EXPECT_THAT(NamesOf(System()->Outputs()), ElementsAre("c"));

  // Calls the notification itself, which must restore the inputs and the Gauss option as they were
  // when the editor opened.
  user.Do([&] { editor.As<YORVudSetOfEquationsEditorDlgR9>().OnCANCELNotification(); });
  EXPECT_FALSE(editor.Exists());
  EXPECT_THAT(NamesOf(System()->Inputs()), ElementsAre("c"));
  EXPECT_FALSE(Solver()->GaussMode());
}

// Solving

TEST_F(EquationsEditor, ApplySolvesOnlyWhereThereIsNoSolveButton) {
  answers.record.hasRecorder = false;
  const auto system = Existing();
  // An asynchronous set does not solve by itself, so a value in a can only come from the button
  // under test.
  system->SetSynchronous(false);
  auto editor = user.DoubleClick(system);
  editor.Apply();
  EXPECT_EQ(a.Text(), "0");
  editor.Push("Solve");
  EXPECT_EQ(a.Text(), "1");
  EXPECT_EQ(YORISpecAttrAccess_var(system)->GetInteger(YORRYM_SPECATTR_relsynchrone), 0);
  editor.Cancel();
  // Puts back 0, so that the 1 expected below must come from Apply.
  a.Set(0.0);

  // At this level the editor has no Solve button, and Apply takes over the solving. It also makes
  // the set synchronous, which Solve above did not.
  answers.switches.knowledgeLevel = 11;
  System()->SetSynchronous(false);
  editor = user.DoubleClick(System());
  EXPECT_FALSE(editor.Has("Solve") || editor.Has("ErrorsValue"));
  editor.Apply();
  EXPECT_EQ(a.Text(), "1");
  EXPECT_TRUE(System()->IsSynchronous());
  editor.Cancel();
}

TEST_F(EquationsEditor, SolveWhileAJournalIsRecordedOrReplayedTellsOnlyTheEditor) {
  auto editor = user.DoubleClick(Existing());
  // Each pair holds the flag to raise and the value for c, a name that hides the fixture's
  // parameter inside the loop. The inputs differ so that the final a = 11, from c = 20, proves
  // that the second round solved too.
  const std::pair<bool*, const char*> journals[] = {{&answers.record.capturing, "10"},
                                                    {&answers.record.replaying, "20"}};
  for (const auto& [journal, c] : journals) {
    *journal = true;
    editor.List(kInputs).EditCell("c", 1, c);
    // No answer is passed, because no message box may appear; the result is read from the editor's
    // own text.
    editor.Push("Solve");
    EXPECT_EQ(editor.Text("MsgText"), Outcome("SolvingSuccess"));
    *journal = false;
  }
  EXPECT_EQ(a.Text(), "11");
  editor.Cancel();
}

TEST_F(EquationsEditor, ReportMarksTheEquationsThatFail) {
  // No real b has the square -1, while the second equation can be met. That gives 1 of 2.
  auto editor = Parsed("b * b == -1;\na == 1");
  editor.SelectPage("Options").Check("ErrorsValue").Push("Solve", Answering(Told("SetOfEquations", "NoSolution")));
  EXPECT_THAT(editor.Text("MsgText"), HasSubstr("Only some"));

  auto report = user.Dialog("YORVudSoEResults");
  EXPECT_FALSE(report.Has("StateIconOK") || report.Shows("AllConstraintList"));
  EXPECT_EQ(report.Text("StateText2"), "Equations satisfied: 1 of 2");
  EXPECT_EQ(report.Text("StateText8"), "");
  // The list of equations stays hidden until this button is pushed, and the button is then
  // disabled.
  auto list = report.Push("MoreButton").List("AllConstraintList");
  EXPECT_THAT(list.Row(0), ElementsAre("x", "2", "b * b == -1"));
  EXPECT_THAT(list.Row(1), ElementsAre(" ", "2", "a == 1"));
  // Clicking the title of the third column sorts by the text of the equations, which puts the
  // satisfied one first.
  EXPECT_THAT(list.ClickTitle(2).Column(2), ElementsAre("a == 1", "b * b == -1"));
  EXPECT_FALSE(report.CanUse("MoreButton"));
  report.Ok();

  // One equation for two unknowns can be met, so the report has no failure icon. It opens again
  // because the option is still checked, and it is closed before the editor.
  editor.SelectPage("Editors").Enter(kText, "b + a == 1").Push("Solve");
  EXPECT_EQ(editor.Text("MsgText"), Outcome("AllSolutionsFound"));
  EXPECT_FALSE(user.TopDialog().Has("StateIconKO"));
  user.TopDialog().Close();
  editor.Cancel(Answering(Discarding()));
}

TEST_F(EquationsEditor, LongSolveShowsAStopDialogThatInterruptsIt) {
  // Each evaluation takes 350 ms, so the repaints come at 350, 700 and 1050 ms. The dialog is
  // first visible at the last of these and then shows one full second.
  answers.solver.evaluationDuration = 350;
  auto editor = user.DoubleClick(Existing());
  int repaintsUnseen = 0;
  user.onDisplayUpdate = [&] {
    auto stop = user.Dialog(kStopDialog);
    if (!stop.IsShown()) return void(++repaintsUnseen);
    EXPECT_FALSE(editor.CanUse("Solve"));
    EXPECT_EQ(TimeIn(stop), "0:00:01");
    EXPECT_EQ(TimeIn(stop, "exp"), "0:00:19");
    // Pressed from within the repaint, while the solve is still running; this is what interrupts
    // it.
    stop.Ok();
  };
  editor.Push("Solve", Answering(Told("SetOfEquations", "Interrupted")));
  EXPECT_EQ(repaintsUnseen, 3);  // as it is built, and at 350 and 700 ms
  EXPECT_EQ(editor.Text("MsgText"), Outcome("Interruption"));
  EXPECT_EQ(a.Text(), "0");

  // Removed so that the next solve can run to its end, and because the callback refers to local
  // variables of this test.
  user.onDisplayUpdate = nullptr;
  editor.Push("Solve", Answering(ToldSolved()));
  EXPECT_EQ(a.Text(), "1");
  EXPECT_FALSE(user.Dialog(kStopDialog).Exists());
  editor.Ok();
}

TEST_F(EquationsEditor, StopDialogCountsHoursAndPadsMinutesAndSeconds) {
  YORVudStopSolvingSetOfEquationsDlg* stop = nullptr;
  user.Do([&] {
    stop = new YORVudStopSolvingSetOfEquationsDlg(nullptr);
    stop->Build();
  });
  EXPECT_FALSE(user.Dialog(kStopDialog).IsShown());
  // The limit is exclusive: at 700 ms the dialog stays hidden. Milliseconds are cut off, 62 s is 1
  // min 2 s, and 5405 s is 3600 + 1800 + 5.
  const std::pair<unsigned, const char*> times[] = {{700, "0:00:00"}, {62'000, "0:01:02"}, {5'405'000, "1:30:05"}};
  for (const auto& [milliseconds, shown] : times) {
    user.Do([&] { stop->UpdateElapsedTimeLabel(milliseconds); });
    EXPECT_EQ(TimeIn(user.Dialog(kStopDialog)), shown);
    EXPECT_EQ(user.Dialog(kStopDialog).IsShown(), milliseconds > 700) << shown;
  }
  EXPECT_FALSE(user.Dialog(kStopDialog).Has("expHours"));
  // OK destroys the dialog, so stop must not be used after this.
  user.Dialog(kStopDialog).Ok();
  EXPECT_FALSE(user.Dialog(kStopDialog).Exists());
}

TEST_F(EquationsEditor, ThreadIsAwaitedForASecondAndThenWatched) {
  answers.record.hasRecorder = false;
  auto editor = user.DoubleClick(Existing());
  // The thread ends just within the second that the editor waits, so no stop dialog is needed.
  answers.solver.threadDuration = 1000;
  editor.Push("Solve");
  EXPECT_FALSE(user.Dialog(kStopDialog).Exists());
  EXPECT_THAT(editor.List(kOutputs).Row("a"), ElementsAre("a", "1"));

  // The push returns after the first second with the thread still running. Another 61 s make 62,
  // shown as 0:01:02, and one more reaches the 63 s at which the thread ends, the dialog closes
  // and a becomes 6.
  answers.solver.threadDuration = 63'000;
  editor.List(kInputs).EditCell("c", 1, "10");
  editor.Push("Solve");
  auto stop = user.Dialog(kStopDialog);
  EXPECT_EQ(TimeIn(stop), "0:00:00");
  user.Wait(61'000);
  EXPECT_EQ(TimeIn(stop), "0:01:02");
  user.Wait(1000);
  EXPECT_FALSE(stop.Exists());
  EXPECT_THAT(editor.List(kOutputs).Row("a"), ElementsAre("a", "6"));

  editor.List(kInputs).EditCell("c", 1, "20");
  editor.Push("Solve");
  user.Dialog(kStopDialog).Close();
  // Waits well beyond the thread's duration, to show that a late result is dropped: c = 20 would
  // give 11, but a keeps 6.
  user.Wait(100'000);
  EXPECT_TRUE(Solver()->StopRequest());
  EXPECT_EQ(editor.Text("MsgText"), Outcome("Interruption"));
  EXPECT_EQ(a.Text(), "6");
  editor.Cancel();
}

}  // namespace
