/*
 * Tests the life of a script in a part: running it with inputs, editing it, copying it and saving
 * it. No script is really executed; the simulated engine notes its calls and can be told to fail
 * at a given line, which lets the tests check how errors are shown. Running leads to a panel when
 * the script has arguments, and there the user types values or picks objects. The editor opens the
 * same panel, and also helps to write code by inserting lines for picked objects.
 */
#include "Quillbook/host/features/CutAndPaste.h"
#include "Quillbook/tools/YORPuxScriptDlg.h"
#include "Quillbook/tools/YORPuxScriptSelectInputsCmd.h"
#include "tests/support/DelayedMessages.h"
#include "tests/support/EditMenu.h"
#include "tests/support/UserTest.h"

namespace {

constexpr int kFocusDelay = 350;

class Scripts : public UserTest {
 protected:
  // The script comes from the factory before this body runs, and is put among the macros and named
  // here, so the tests can refer to it as Drill.
  Scripts() {
    answers.scripts.hasEngine = true;
    YORPuxScriptDlg::AppendToMacroSet(script, part);
    YORIAlias_var(script)->SetAlias("Drill");
    script->SetProcedureName("main");
  }

  DialogDriver Edit(const YORUnicodeString& body, const YORUnicodeString& arguments = {}) {
    script->SetBody(body);
    script->SetArguments(arguments);
    return user.DoubleClick(script);
  }

  // The second parameter isn't used in the body. A temporary passed for it lives until the
  // caller's full expression ends, and so is there while the command runs.
  DialogDriver RunFromMenu(const YORUnicodeString& arguments, const Answering& = Answering()) {
    script->SetArguments(arguments);
    return user.MenuOf(script).Choose("VudVBScriptRun");
  }

  static YORDlgEditor& BodyOf(const DialogDriver& editor) { return editor.Widget<YORDlgEditor>("BodyEditor"); }
  static std::string PlaceIn(const DialogDriver& editor) {
    return editor.Text("LineEditor") + ":" + editor.Text("ColumnEditor");
  }

  const TestFeature block = part.AddFeature("Block.1");
  const YORIVudVBScript_var script = YORIVudScriptFactory_var(YORRymParmServices::GetFactory(part))->CreateScript();
};

TEST_F(Scripts, RunAsksForEveryInputFirst) {
  auto panel = RunFromMenu("a,b");
  EXPECT_THAT(panel.List("InputsList").Selected(), ElementsAre("a"));
  // The spaces around 5 are dropped. OK is refused as long as b has no value, and nothing is run.
  panel.TypeIn("ValueEditor", " 5 ").Ok(Answering(Told("YORPuxSelectScriptInputs", "InputsLacking")));
  EXPECT_THAT(answers.calls, IsEmpty());

  user.Pick(block);
  EXPECT_THAT(panel.List("InputsList").Column(1), ElementsAre("5", "Block.1"));
  panel.Ok();
  // Typed values are passed as quoted strings, a picked object without quotes.
  EXPECT_THAT(answers.calls, ElementsAre(R"(Run Drill(a="5", b=Block.1))"));
  EXPECT_FALSE(panel.Exists());
  EXPECT_EQ(user.ActiveCommand(), nullptr);
}

TEST_F(Scripts, TypedValueReplacesAPickAndTheLastLineStays) {
  auto panel = RunFromMenu("a, b");
  user.Pick(block);
  // The pick filled a and moved on to b. The first text goes to b, and as there is no further line
  // the second replaces it. Back on a, typing x replaces the picked block and moves on to b again,
  // which shows 2.
  panel.Enter("ValueEditor", "1").Enter("ValueEditor", "2");
  panel.List("InputsList").SelectRow("a");
  panel.Enter("ValueEditor", "x");
  EXPECT_EQ(panel.Text("ValueEditor"), "2");

  answers.scripts.failingLine = 3;
  panel.Ok();
  EXPECT_THAT(answers.calls, ElementsAre(R"(Run Drill(a="x", b="2"))"));
  EXPECT_THAT(TakeMessages(), ElementsAre(MessageFrom("Drill", "Error", "line 3")));
  EXPECT_EQ(script->GetLastError()->GetScriptName(), "Drill");
}

TEST_F(Scripts, RunCommandEndsAtOnceWhenThereIsNothingToAsk) {
  // None of these attempts may run the script: a selection that is not a script, an empty argument
  // between two commas, a command made without a script, and a cancelled panel.
  user.Select({block});
  EXPECT_FALSE(user.Start("YORPuxRunVBScriptCmd").Exists());
  EXPECT_FALSE(RunFromMenu("a,,b", Answering(Told("YORTibScriptCatalogExt", "ErrorArgs"))).Exists());
  user.Do([] { new YORPuxScriptSelectInputsCmd; });
  RunFromMenu("a").Cancel();
  EXPECT_THAT(answers.calls, IsEmpty());

  EXPECT_FALSE(RunFromMenu("").Exists());
  EXPECT_THAT(answers.calls, ElementsAre("Run Drill()"));
  EXPECT_EQ(user.ActiveCommand(), nullptr);
}

TEST_F(Scripts, WithoutAnEngineARunFailsAndSaysSoUnlessSilenced) {
  answers.scripts.hasEngine = false;
  RunFromMenu("");
  EXPECT_THAT(TakeMessages(), ElementsAre(MessageFrom("Drill", "Error", "no script engine")));
  EXPECT_EQ(script->GetLastError()->GetScriptName(), "Drill");

  // The variable suppresses the message, but the script still has an error to ask for.
  const ScopedEnvironment silenced("NO_VB_ERROR_SHOWN");
  RunFromMenu("a").Enter("ValueEditor", "1").Ok();
  EXPECT_THAT(TakeMessages(), IsEmpty());
  EXPECT_TRUE(script->GetLastError());
}

TEST_F(Scripts, NewScriptShowsTheLineOfItsError) {
  auto editor = user.Start("ScriptEditor");
  EXPECT_THAT(part.Find("Macros").ChildNames(), ElementsAre("Drill", "Macro.1"));
  const YORIVudVBScript_var created = part.Find("Macro.1");
  EXPECT_EQ(created->GetProcedureName(), "main");
  EXPECT_TRUE(created->GetBody().StartsWith("\n' Insert the code"));
  EXPECT_THAT(editor.Text("CommentEditor"), testing::StartsWith("Macro"));
  // The placeholder is selected, so whatever the user types first replaces it.
  EXPECT_EQ(BodyOf(editor).GetSelectedText(), "' Insert the code of your main procedure here");

  answers.scripts.failingLine = 4;
  editor.Enter("NameEditor", "Bore").Push("RunButton");
  EXPECT_THAT(TakeMessages(), SizeIs(1));
  EXPECT_EQ(BodyOf(editor).GetSelectedText(), "End Sub");
  EXPECT_EQ(created->GetLastError()->GetScriptName(), "Bore");

  answers.scripts.failingLine = 1;
  editor.SelectText("BodyEditor", {0, 0}).Push("RunButton");
  EXPECT_THAT(TakeMessages(), SizeIs(1));
  EXPECT_EQ(BodyOf(editor).GetSelectedText(), "");
}

TEST_F(Scripts, EditsSurviveCancelAndAreSaved) {
  auto editor = Edit("old");
  editor.Enter("SubEditor", "start").Enter("BodyEditor", "x = 1\nEnd Sub").Enter("CommentEditor", "Holes");
  // The empty place between the commas is reported by its number, 2. The corrected text counts as
  // two arguments.
  editor.Enter("ArgumentsEditor", "a,,c", Answering(Told("Argument 2 ")));
  editor.Enter("ArgumentsEditor", "a, c");
  EXPECT_EQ(editor.Text("ArgumentsLabel"), "Arguments: 2");
  editor.Cancel();

  part.SaveAs(folder / "Bracket.part");
  part.Close();
  // The file is read back into a new part, so the values come from what was saved and not from the
  // objects edited above. Cancelling the editor had not undone them.
  editor = user.DoubleClick(TestPart::Open(folder / "Bracket.part").Find("Drill"));
  EXPECT_EQ(editor.Text("SubEditor"), "start");
  EXPECT_EQ(editor.Text("ArgumentsEditor"), "a, c");
  EXPECT_EQ(editor.Text("BodyEditor"), "x = 1\nEnd Sub");
  EXPECT_EQ(editor.Text("CommentEditor"), "Holes");

  const RedrawLog redraws;
  editor.Ok();
  EXPECT_THAT(redraws.names, Contains("Drill"));
  EXPECT_FALSE(editor.Exists());
}

TEST_F(Scripts, GoingToAPlaceStaysWithinTheLine) {
  auto editor = Edit("one\nthree\r\n\nlast");
  const struct {
    const char* line;
    const char* column;
    int caret;
    const char* shown;
  } cases[] = {{"1", "9", 3, "1:4"},  {"2", "9", 9, "2:6"},  {"2", "0", 4, "2:1"}, {"2", "-1", 4, "2:1"},
               {"3", "5", 11, "3:1"}, {"9", "3", 14, "4:3"}, {"0", "1", 14, "0:1"}};
  for (const auto& [line, column, caret, shown] : cases) {
    editor.Enter("LineEditor", line).Enter("ColumnEditor", column);
    EXPECT_EQ(BodyOf(editor).GetCaret(), caret) << line << ":" << column;
    EXPECT_EQ(PlaceIn(editor), shown);
  }
  // The selection runs backwards, and the place shown is that of its second offset: 6 is the third
  // character of the line that begins at 4.
  EXPECT_EQ(PlaceIn(editor.SelectText("BodyEditor", {13, 6})), "2:3");
}

TEST_F(Scripts, BodyGetsTheFocusLaterUnlessRecording) {
  auto editor = Edit("one\ntwo");
  answers.record.capturing = true;
  // Waiting for the full delay shows that the focus is withheld while recording, and is not merely
  // late.
  editor.Enter("LineEditor", "2");
  user.Wait(kFocusDelay);
  EXPECT_FALSE(BodyOf(editor).HasFocus());

  answers.record.capturing = false;
  editor.Enter("LineEditor", "1");
  user.Wait(kFocusDelay - 1);
  EXPECT_FALSE(BodyOf(editor).HasFocus());
  user.Wait(1);
  EXPECT_TRUE(BodyOf(editor).HasFocus());

  editor.Enter("LineEditor", "2");
  user.Escape();
  user.Start("ScriptEditor");
  user.Wait(kFocusDelay);  // the time-out of the former editor must have gone with it
}

TEST_F(Scripts, PickInsertsTheMissingLinesOnlyWhenAskedFor) {
  const YORUnicodeString root = "Set Bracket = Orvel.Item(\"Bracket\")\n";
  auto editor = Edit(root + "here\nEnd Sub");
  editor.SelectText("BodyEditor", {root.Length() + 5, root.Length()});
  // The button hasn't been pushed, so this pick must leave the body and its selected line alone.
  user.Pick(block);
  for (const auto& [isBusy, hasContext] : {std::pair(true, true), std::pair(false, false)}) {
    // With the manager busy or without a context, the button is pushed but the pick still inserts
    // nothing.
    answers.scripts = {.managerIsBusy = isBusy, .managerHasContext = hasContext};
    editor.Push("InsertResolutionButton");
    user.Pick(block);
  }
  EXPECT_EQ(script->GetBody(), root + "here\nEnd Sub");

  answers.scripts = {};
  editor.Enter("BodyEditor", (root + "End Sub").Utf8()).SelectText("BodyEditor", {root.Length(), root.Length()});
  editor.Push("InsertResolutionButton");
  user.Pick(block);
  user.Pick(script);
  // The line for the root was in the body already, so just the one for the block is added, with
  // the dot of its name turned into an underscore. The second pick adds nothing, as the button
  // wasn't pushed again.
  const YORUnicodeString resolved = root + "Set Block_1 = Bracket.Item(\"Block.1\")\n";
  EXPECT_EQ(script->GetBody(), resolved + "End Sub");
  EXPECT_EQ(BodyOf(editor).GetCaret(), resolved.Length() + 1);

  // "Set Block_1" begins a line of the body, and "End" occurs in it but not as a line of its own.
  YORUnicodeString text = "a1\n\n\nEnd\nSet Block_1\n" + root + "b2\nunterminated";
  editor.As<YORPuxScriptDlg>().RemoveDuplicates(text);
  // Empty lines go, the line of the root goes because the body has it, and the last piece goes
  // because no line break ends it.
  EXPECT_EQ(text, "a1\nEnd\nSet Block_1\nb2\n");
}

TEST_F(Scripts, EditorComesBackHoweverItsInputsEnd) {
  auto editor = Edit("End Sub", "target");
  const std::function<void()> endings[] = {[] { User::TopDialog().Cancel(); }, [] { User::TopDialog().Close(); },
                                           [&] { user.Escape(); },
                                           [&] {
                                             user.Pick(block);
                                             User::TopDialog().Ok();
                                           }};
  for (const auto& end : endings) {
    editor.Push("RunButton");
    // The editor is hidden while the panel asks for inputs, and must return after each of the four
    // endings. Of these, OK alone leads to a run.
    EXPECT_THAT(user.ShownDialogs(), ElementsAre("YORPuxSelectScriptInputs"));
    end();
    EXPECT_THAT(user.ShownDialogs(), ElementsAre("YORPuxScriptDlg"));
  }
  EXPECT_THAT(answers.calls, ElementsAre("Run Drill(target=Block.1)"));

  editor.Push("RunButton");  // both are left for the document to close
}

TEST_F(Scripts, SyntaxTestChecksWithoutRunning) {
  auto editor = Edit("one\ntwo");
  editor.Widget("TestSyntaxButton").Show();
  editor.Push("TestSyntaxButton", Answering(Told("YORPuxScriptDlg", "Syntax")));
  answers.scripts.failingLine = 3;
  editor.Push("TestSyntaxButton");
  EXPECT_THAT(TakeMessages(), SizeIs(1));
  EXPECT_EQ(BodyOf(editor).GetSelectedText(), "two");
  EXPECT_THAT(answers.calls, ElementsAre("Check Drill()", "Check Drill()"));
}

TEST_F(Scripts, RunButtonCanBeHidden) {
  auto editor = Edit("End Sub");
  user.Do([&] { editor.As<YORPuxScriptDlg>().HideRunButton(); });
  EXPECT_FALSE(editor.Shows("RunButton"));
}

TEST_F(Scripts, EditorWithoutAScriptDoesNothing) {
  auto editor = user.Do([] {
    auto* dialog = new YORPuxScriptDlg;
    dialog->Build();
    new YORRymStandardCmd(dialog);
  });
  // Each of these fields would normally change the script, so each must cope with there being
  // none.
  for (const char* field : {"NameEditor", "CommentEditor", "SubEditor", "ArgumentsEditor", "BodyEditor"}) {
    editor.Enter(field, "x");
  }
  editor.Push("RunButton").Ok();
  EXPECT_FALSE(editor.Exists());
}

TEST_F(Scripts, PastedScriptGoesToTheMacrosSetUnderAFreeName) {
  script->SetBody("x = 1");
  const EditMenu edit{user};
  edit.Copy({script});
  edit.Paste(block);
  // The block was the target, yet the script goes to the macros of its part. Drill is taken there,
  // so the copy gets a number; in the other part the name is free.
  EXPECT_THAT(part.Find("Macros").ChildNames(), ElementsAre("Drill", "Drill.1"));

  const TestPart cover("Cover");
  edit.Paste(cover);
  EXPECT_THAT(cover.Find("Macros").ChildNames(), ElementsAre("Drill"));
  EXPECT_EQ(YORIVudVBScript_var(cover.Find("Drill"))->GetBody(), "x = 1");

  YORListValYORBaseUnknown_var objects{script};
  const YORFormat* other = YORFormat::GetRegisteredFormat(YORFormat::kProduct);
  // A script can't be extracted in a format that is not its own, and the call reports this by
  // returning false.
  EXPECT_FALSE(YORICutAndPastable_var(script)->BoundaryExtract(objects, nullptr, other));
}

}  // namespace
