// The commands that hide, lock, reorder, rename and otherwise work on what is selected in the tree.
#include "Quillbook/core/YOREditorContext.h"
#include "standin/commands/CommandStack.h"
#include "standin/language/Vocabulary.h"
#include "tests/support/DelayedMessages.h"
#include "tests/support/TreeDriver.h"
#include "tests/support/UserTest.h"

namespace {

// Gives the tests a part with two lengths in its parameter set. Commands are started by name or
// from the menu of a tree node, and most tests end by checking that no command was left running.
class ObjectCommands : public UserTest {
 protected:
  // A command that acts at once must have left the stack by the time the call returns. One that
  // still waits for a pick or shows a dialog is on it.
  static bool NothingRuns() { return standin::CommandStack::Current().Commands().empty(); }

  TestParameter width = part.AddLength("Width", "10mm");
  TestParameter height = part.AddLength("Height", "5mm");
  TestFeature parameters = part.ParameterSet();
};

// Hiding

TEST_F(ObjectCommands, HiddenParameterComesBackFromTheMenuOfItsSet) {
  user.MenuOf(width).Choose("HideParam");
  EXPECT_FALSE(IsInTree(width));

  // Accepting without a selected line must show nothing again, so Width is still there for the
  // second dialog.
  user.MenuOf(parameters).Choose("HiddenParams").Ok();
  EXPECT_TRUE(width->IsHidden());
  auto dialog = user.MenuOf(parameters).Choose("HiddenParams");
  EXPECT_THAT(dialog.List("ParmLstDlg").Lines(), ElementsAre("Width"));
  dialog.List("ParmLstDlg").SelectRow("Width");
  dialog.Ok();
  EXPECT_TRUE(IsInTree(width));

  // With nothing hidden there is nothing to choose from: no dialog opens and the command ends by
  // itself.
  EXPECT_FALSE(user.MenuOf(parameters).Choose("HiddenParams").Exists());
  EXPECT_TRUE(NothingRuns());
}

TEST_F(ObjectCommands, HidingInvertsEachParameterAndWaitsForAPickWithoutAny) {
  user.Start("YORHideShowParamCmd");
  // A set is not a parameter, so this pick is passed over and the command goes on waiting for the
  // next one.
  user.Pick(parameters);
  user.Pick(width);
  EXPECT_TRUE(width->IsHidden());

  user.Select({width, height});
  user.Start("YORHideShowParamCmd");
  // Each parameter is inverted on its own, not set to a common state: Width was hidden and
  // appears, Height was visible and disappears.
  EXPECT_FALSE(width->IsHidden());
  EXPECT_TRUE(height->IsHidden());
}

TEST_F(ObjectCommands, ApplyEditsTheFirstChosenItemIfItIsOfTheSetsKind) {
  const TestFeature dims = parameters.AddParameterSet("Dims");
  // A relation may lie in a parameter set. It is listed there with the hidden parameters but is
  // not of the set's kind, which the first Apply depends on.
  const TestRelation stray = dims.AddFormula(height, "Width");
  stray->SetHidden(true);
  width->SetHidden(true);
  dims.AddParameter(YORParmDictionary::ListType(), "Holes")->SetHidden(true);
  const auto open = [&] {
    // Dims lies inside the other selected set, so its items are reached twice and must still be
    // listed once.
    user.Select({parameters, dims});
    return user.MenuOf(dims).Choose("HiddenParams");
  };

  auto dialog = open();
  EXPECT_THAT(dialog.List("ParmLstDlg").Lines(), ElementsAre("Width", "Dims\\Holes", "Formula.1"));
  dialog.List("ParmLstDlg").SelectRow("Formula.1");
  // Formula.1 is the first chosen item and no parameter, so Apply opens no editor and just ends
  // the command.
  dialog.Apply();
  EXPECT_TRUE(NothingRuns());

  dialog = open();
  // Two parameters are chosen, but only the first, Width, gets an editor.
  dialog.List("ParmLstDlg").SelectLines({0, 1});
  dialog.Apply();
  EXPECT_THAT(user.ShownDialogs(), ElementsAre("RenameParam"));
  EXPECT_EQ(user.TopDialog().Text("Name"), "Width");
}

TEST_F(ObjectCommands, HiddenRelationsAreListedBySet) {
  const TestFeature relations = part.RelationSet();
  const TestParameter note = relations.AddString("Note");
  const TestRelation check = part.AddCheck("Check", "true");
  const TestFeature macros = relations.AddFeature("Macros", "VudMacrosSet");
  const TestFeature script = macros.AddFeature("Script", "vudVBScript");
  const TestFeature optimizations = relations.AddFeature("Optimizations", "OptOptimizationSet");
  // Note is a parameter in a relation set, so it is hidden directly here while the others go
  // through the relation menu.
  note->SetHidden(true);
  user.Select({check, script, optimizations.AddFeature("Lighter", "OptOptimization")});
  user.MenuOf(check).Choose("HideRel");

  answers.journal.isActive = true;
  // The macro and optimization sets lie in the relation set and are selected as well; each hidden
  // item must still appear only once.
  user.Select({relations, macros, optimizations});
  auto dialog = user.MenuOf(relations).Choose("HiddenRels");
  // Check comes before Note although Note was added first.
  EXPECT_THAT(dialog.List("RelLstDlg").Lines(), ElementsAre("Check", "Note", "Script", "Lighter"));
  // Listing alone writes nothing to the journal. Only acceptance does, with one line for each of
  // the three items shown again.
  EXPECT_THAT(answers.journal.lines, IsEmpty());
  dialog.List("RelLstDlg").SelectLines({0, 1, 2});
  dialog.Ok();
  EXPECT_THAT(answers.journal.lines, SizeIs(3));
  EXPECT_THAT(user.MenuOf(relations).Choose("HiddenRels").List("RelLstDlg").Lines(), ElementsAre("Lighter"));
  // The dialog opened for the last check is still there and would keep its command on the stack.
  user.TopDialog().Close();
  EXPECT_TRUE(NothingRuns());
}

// Locking

TEST_F(ObjectCommands, PicksChangeWhatIsLocked) {
  auto dialog = user.MenuOf(width).Choose("LockParam");
  // A pick toggles membership in the list: Height is added, and Width, listed from the start, is
  // taken out below. OK then locks just what remains.
  user.Pick(height);
  EXPECT_EQ(dialog.Text("LockParamEditor"), "Width\nHeight");
  user.Pick(width);
  dialog.Ok();
  EXPECT_FALSE(width->IsLocked());
  EXPECT_TRUE(height->IsLocked());

  user.MenuOf(height).Choose("UnLockParam").Cancel();
  EXPECT_TRUE(height->IsLocked());
  dialog = user.MenuOf(height).Choose("UnLockParam");
  EXPECT_EQ(dialog.Title(), "Unlock Parameters");
  dialog.Ok();
  EXPECT_FALSE(height->IsLocked());
  // Runs with the dialog are recorded as version 2. A replay of version 1 must do without it, as
  // LockWithoutDialogAppliesAndEnds shows.
  EXPECT_EQ(answers.record.version, 2);
}

TEST_F(ObjectCommands, ParameterIsListedOnceAndPublisherTogglesItsOwn) {
  const TestFeature block = part.AddFeature("Block");
  const TestFeature depth = block.AddDimension("Depth", "1mm");
  // Width is reached directly and through its set but listed once. The dimension stands for the
  // parameter it owns.
  user.Select({width, parameters, depth});
  auto dialog = user.MenuOf(width).Choose("LockParam");
  EXPECT_EQ(dialog.Text("LockParamEditor"), "Width\nHeight\n" + depth.Parameter().Name());

  user.Pick(width);
  // Picking the part toggles each parameter it publishes. Width was just taken out and comes back,
  // while Height and Depth were listed and go, so Width alone is left.
  user.Pick(part);
  EXPECT_EQ(dialog.Text("LockParamEditor"), "Width");
}

// Each list names its parameters as they are then, whatever names an earlier list found.
TEST_F(ObjectCommands, LockListNamesParametersAsTheyAreNow) {
  const TestFeature block = part.AddFeature("Block");
  const TestParameter depth = block.AddDimension("Depth", "1mm").Parameter();
  // Selects and opens anew for each reading, and cancels so that reading never locks anything.
  const auto listed = [&] {
    user.Select({width, parameters, block});
    DialogDriver dialog = user.MenuOf(width).Choose("LockParam");
    const std::string text = dialog.Text("LockParamEditor");
    dialog.Cancel();
    return text;
  };
  EXPECT_EQ(listed(), "Width\nHeight\n" + depth.Name());

  width->Rename("Breadth");
  EXPECT_EQ(listed(), "Breadth\nHeight\n" + depth.Name());
  block->SetName("Slab");
  EXPECT_EQ(listed(), "Breadth\nHeight\n" + depth.Name());
  // The expectation before this one takes the name from the same parameter, so it would hold even
  // if nothing had changed. This line proves that the name follows its feature.
  EXPECT_TRUE(depth.Name().starts_with("Slab"));
  height->Remove();
  EXPECT_EQ(listed(), "Breadth\n" + depth.Name());
  const TestParameter length = parameters.AddLength("Length");
  EXPECT_EQ(listed(), "Breadth\nLength\n" + depth.Name());
  // The parameter still exists, but one the user may not see must not be offered for locking.
  length->SetUserAccessMode(YORIRymParm::UserAccessMode::NotSeen);
  EXPECT_EQ(listed(), "Breadth\n" + depth.Name());

  user.Select({width});
  DialogDriver dialog = user.MenuOf(width).Choose("LockParam");
  // Renamed while the dialog is open. The next pick writes the whole list afresh, so the entry
  // that was already there changes its name too.
  width->Rename("Span");
  user.Pick(depth);
  EXPECT_EQ(dialog.Text("LockParamEditor"), "Span\n" + depth.Name());
}

TEST_F(ObjectCommands, LockWithoutDialogAppliesAndEnds) {
  // A replayed command of the older version has nobody to answer a dialog, so it locks the
  // selection at once.
  answers.record = {.replaying = true, .version = 1};
  EXPECT_FALSE(user.MenuOf(width).Choose("LockParam").Exists());
  EXPECT_TRUE(width->IsLocked());
  EXPECT_TRUE(NothingRuns());

  answers.record = {};
  const ScopedEnvironment noDialog("VUD_NO_LOCK_DIALOG");
  // With an empty selection the command has to wait, and the first pick is then applied
  // immediately and ends it.
  user.Select({});
  user.Start("YORPuxParamLockCmd");  // without an argument it unlocks
  EXPECT_THAT(user.ShownDialogs(), IsEmpty());
  user.Pick(width);
  EXPECT_FALSE(width->IsLocked());
  EXPECT_TRUE(NothingRuns());
}

// Reordering

class Reordering : public ObjectCommands {
 protected:
  // The position is chosen before any target is picked, because whether a pick fits depends on it.
  DialogDriver Reorder(const char* command, const std::vector<Target>& objects, const char* position) {
    user.Select(objects);
    return user.Start(command).Choose("AfterCombo", position);
  }
  // Besides giving the answer, each call checks a rule of the dialog: OK can be pressed exactly
  // when the target field is filled.
  static bool HasTarget(const DialogDriver& dialog) {
    EXPECT_EQ(dialog.CanPress(YORDlgButton::OK), !dialog.Text("_AfterEditor").empty());
    return dialog.CanPress(YORDlgButton::OK);
  }

  TestFeature dims = parameters.AddParameterSet("Dims");
  TestFeature relations = part.RelationSet();
  TestRelation a = part.AddCheck("A", "true");
  TestRelation b = part.AddCheck("B", "true");
  TestFeature more = relations.AddRelationSet("More");
  TestRelation t = more.AddCheck("T", "true");
};

TEST_F(Reordering, ExternalSetIsRefusedAndOnlyOkMoves) {
  const TestFeature externals = parameters.AddParameterSet(YORRYM_SPEC_ExternalParameterSet);
  const std::string before = part.Snapshot();
  auto dialog = user.MenuOf(width).Choose("ReorderParam");
  // Kept to see that a good pick replaces the error in the status line by the normal prompt.
  const std::string prompt = user.StatusText();
  user.Pick(externals);
  EXPECT_EQ(user.StatusText(), YORGetNlsString("YORVudReorder", "ErrorDestExtSetSel.Text"));
  EXPECT_FALSE(HasTarget(dialog));

  dialog.Choose("AfterCombo", "after");
  user.Pick(height);
  EXPECT_EQ(user.StatusText(), prompt);
  dialog.Cancel();
  // Height was a valid target by then, so this shows that picking alone moves nothing.
  EXPECT_EQ(part.Snapshot(), before);

  dialog = user.MenuOf(width).Choose("ReorderParam").Choose("AfterCombo", "after");
  user.Pick(height);
  dialog.Ok();
  EXPECT_THAT(parameters.ChildNames(), ElementsAre("Height", "Width", "Dims", "External parameters"));
}

TEST_F(Reordering, OneCommandReversesTheOrderAndTheOtherKeepsIt) {
  // This command puts each object directly behind the target in turn: A gives T, A, and then B
  // gives T, B, A.
  auto dialog = Reorder("YORPuxReorderCmd", {a, b}, "after");
  user.Pick(t);
  dialog.Ok();
  EXPECT_THAT(more.ChildNames(), ElementsAre("T", "B", "A"));

  // This one keeps the order of the selection, starting from T, B, A and ending with T, A, B.
  dialog = Reorder("YORPuxRelReorderCmd", {a, b}, "after");
  user.Pick(t);
  dialog.Ok();
  EXPECT_THAT(more.ChildNames(), ElementsAre("T", "A", "B"));

  dialog = Reorder("YORPuxRelReorderCmd", {a, b}, "in");
  // T is a check and cannot hold anything, so it is no target for going in.
  user.Pick(t);
  EXPECT_FALSE(HasTarget(dialog));
  user.Pick(relations);
  dialog.Ok();
  // Objects that go into a set are placed before what it already holds, here More.
  EXPECT_THAT(relations.ChildNames(), ElementsAre("A", "B", "More"));
}

TEST_F(Reordering, TargetMustSuitEveryObject) {
  // Width could go into Dims, but Dims cannot go into itself. One object that does not fit is
  // enough to refuse the target for the whole selection.
  auto dialog = Reorder("YORPuxReorderCmd", {width, dims}, "in");
  user.Pick(dims);
  EXPECT_EQ(user.StatusText(), YORGetNlsString("YORVudReorder", "ErrorUnder.Text"));
  EXPECT_FALSE(HasTarget(dialog));

  const TestPart other("Plate");
  const TestProduct assembly;
  const YORPathElement here = assembly.AddInstance(part)->BuildPath();
  const YORPathElement there = assembly.AddInstance(other)->BuildPath();
  for (const char* command : {"YORPuxReorderCmd", "YORPuxRelReorderCmd"}) {
    // The two checks belong to different components, so no single set suits both, and the target
    // from the first component is refused.
    dialog = Reorder(command, {a->BuildPath(here), other.AddCheck("Far", "true")->BuildPath(there)}, "in");
    user.Pick(more->BuildPath(here));
    EXPECT_FALSE(HasTarget(dialog)) << command;
  }
}

TEST_F(Reordering, ComboForgetsATargetThatNoLongerFits) {
  for (const char* command : {"YORPuxReorderCmd", "YORPuxRelReorderCmd"}) {
    auto dialog = Reorder(command, {a}, "after");
    user.Pick(t);
    EXPECT_TRUE(HasTarget(dialog));
    // T can be followed but not entered. Changing the position judges the present target again and
    // clears it if it no longer fits.
    EXPECT_FALSE(HasTarget(dialog.Choose("AfterCombo", "in"))) << command;
  }
  auto dialog = Reorder("YORPuxReorderCmd", {width}, "in");
  user.Pick(dims);
  // A parameter set fits both ways for a parameter, so here the target outlives the change.
  EXPECT_TRUE(HasTarget(dialog.Choose("AfterCombo", "after")));
  dialog.Choose("AfterCombo", "in");
  user.Pick(relations);
  // There is no place for a parameter directly behind the relation set.
  EXPECT_FALSE(HasTarget(dialog.Choose("AfterCombo", "after")));
}

TEST_F(Reordering, PickUnderAMovedObjectClearsTheTarget) {
  auto dialog = Reorder("YORPuxRelReorderCmd", {more}, "after");
  user.Pick(a);
  // T lies in More, which is being moved, so the move would put More under itself. The refusal
  // comes as a message and also drops A, the target picked before.
  user.Pick(t, Answering(Told("YORPuxRelReorderCmd", "ReorderUnderError.Text")));
  EXPECT_FALSE(HasTarget(dialog));
}

TEST_F(Reordering, WhatCannotMoveIsReportedAndTheRestMoves) {
  const TestFeature block = part.AddFeature("Block");
  // Depth belongs to Block and cannot leave it. The target is accepted all the same, and the
  // failure is reported only when OK carries out the move.
  auto dialog = Reorder("YORPuxReorderCmd", {width, block.AddLength("Depth")}, "in");
  user.Pick(dims);
  dialog.Ok();
  EXPECT_THAT(dims.ChildNames(), ElementsAre("Width"));
  EXPECT_THAT(TakeMessages(), ElementsAre(MessageFrom("Bracket\\Block\\Depth", "Error")));

  dialog = Reorder("YORPuxRelReorderCmd", {a, block.AddCheck("Outside", "true")}, "in");
  user.Pick(more);
  dialog.Ok();
  EXPECT_THAT(more.ChildNames(), ElementsAre("A", "T"));
  EXPECT_THAT(TakeMessages(), ElementsAre(MessageFrom("Outside", "Error")));
}

// Renaming

TEST_F(ObjectCommands, RenameIsImmediateAndOnlyADoubleClickUpdates) {
  // The set comes first but is no parameter, so the command takes Height, the first parameter in
  // the selection.
  user.Select({parameters, height, width});
  user.Start("RenameParameter").Enter("Name", "Depth").Ok();
  EXPECT_EQ(height.Name(), "Depth");
  // The name is applied as it is entered, so Cancel does not take it back.
  user.DoubleClick(width).Enter("Name", "Span").Cancel();
  EXPECT_EQ(width.Name(), "Span");
  EXPECT_THAT(answers.calls, Not(Contains(HasSubstr("AutoUpdate"))));

  // Only OK in the dialog opened by a double click asks for an update, and just once.
  user.DoubleClick(width).Ok();
  EXPECT_THAT(answers.calls, Contains(HasSubstr("AutoUpdate")).Times(1));

  user.Select({});
  user.Start("RenameParameter").Close();
  EXPECT_TRUE(NothingRuns());
}

// Functions

TEST_F(ObjectCommands, RelationUsedAsFunctionIsCallableAlsoAfterLoading) {
  const TestRelation formula = part.AddFormula(height, "Width * 2");
  user.Select({formula, width, part.AddLaw("Square", {"x", "y"}, "y = x * x")});
  user.Start("UseAsFunction");
  // The function must outlive the relation it was made from.
  formula->Remove();
  part.AddFormula(height, "Formula.1(Width + 1mm) * Square(3)");
  // Formula.1 doubles its argument, 2 * (10mm + 1mm) = 22mm, and Square(3) is 9, so the result is
  // 198mm.
  EXPECT_EQ(height.Text(), "198mm");
  EXPECT_THAT(NodeOf(part.RelationSet()).ChildLabels(), Contains("Formula.1"));

  part.SaveAs(folder / "Bracket.part");
  part.Close();
  // Empties the functions known to this process. Otherwise the loaded part could find them there
  // without having brought them along.
  standin::language::Vocabulary::Current() = {};
  const TestPart loaded = TestPart::Open(folder / "Bracket.part");
  loaded.Parameter("Width").Set("1mm");
  // 2 * (1mm + 1mm) * 9 = 36mm.
  EXPECT_EQ(loaded.Parameter("Height").Text(), "36mm");
}

TEST_F(ObjectCommands, RelationWithoutOneValueMakesNoFunction) {
  // The rule sets two parameters, so there is no one value that a function could return.
  user.Select({part.AddRule("Both", "Width = 1mm\nHeight = 2mm")});
  user.Start("UseAsFunction");
  EXPECT_THAT(TakeMessages(), ElementsAre(MessageFrom("Both", "Error", "no single value")));
  EXPECT_THAT(part.RelationSet().ChildNames(), ElementsAre("Both"));
}

// Sets

TEST_F(ObjectCommands, SetsAreAddedUnderEachPublisherUntilOneRefuses) {
  const TestFeature block = part.AddFeature("Block");
  const TestFeature refusing = parameters.AddParameterSet(YORRYM_SPEC_ExternalParameterSet);
  const TestFeature last = part.AddFeature("Last");
  user.Select({block, refusing, last});
  user.Start("AddParameterSet", Answering(Told("YORPuxAddSet", "ParamError.Text")));
  user.Start("AddRelationSet", Answering(Told("YORPuxAddSet", "RelError.Text")));
  // The sets added before the refusal stay. The publisher after it gets none, since the command
  // stops there.
  EXPECT_THAT(block.ChildNames(), ElementsAre("Parameters.1", "Relations.1"));
  EXPECT_THAT(last.ChildNames(), IsEmpty());
  EXPECT_TRUE(NothingRuns());
}

TEST_F(ObjectCommands, RefusedParameterSetGoesToTheRootBeingDesigned) {
  const TestPart other("Plate");
  YOREditorContext::current_.SetRoot(part);
  user.Select({other.AddParameterSet(YORRYM_SPEC_ExternalParameterSet)});
  user.Start("AddParameterSet");
  EXPECT_THAT(other.ChildNames(), Contains("Parameters.1"));
}

// The testers

TEST_F(ObjectCommands, EachTesterReportsOnTheFirstObject) {
  const TestFeature block = part.AddFeature("Block");
  block.AddLength("Depth");
  user.Select({block, parameters});
  // All three reports concern Block, which publishes only Depth; the second selected object is not
  // looked at.
  user.Start("TestInstance", Answering(Told("0 URL"), Told("publishes 1 parameter"), Told("is an instance")));

  // A tester that fails or raises must not keep the later ones from reporting, so the last report
  // is the same as before.
  answers.testers = {.failing = {"DynamicAccess"}, .raising = {"UserInfo"}};
  user.Start("TestInstance",
             Answering(Told("===> ****Then  Exception raised"), Told("YORPuxTestInstance", "UserInfo.Error.Text"),
                       Told("we cannot use SetAttributeXX"), Told("YORPuxTestInstance", "Publisher.Error.Text"),
                       Told("is an instance")));
  EXPECT_TRUE(NothingRuns());
}

}  // namespace
