/*
 * Opens a frame on one parameter, changes what drives that parameter, and checks the frame's text,
 * button, icons and menu against the model. Open shows the frame in the owner window, which is
 * hidden while a dialog or command started from the frame runs and has to come back afterwards.
 * Direct changes to the frame and many of those to the model run inside user.Do, while typed input
 * goes through DialogDriver. The journal tells values handled as typed input from values that a
 * relation supplies. Several tests discard the frame while its dialog is still open, so whatever
 * ends that dialog must not rely on the frame.
 */
#include "Quillbook/host/knowledge/EquivalentDimensions.h"
// What drives a frame's parameter, its contextual menu, and the frames that the factories make.
#include "Quillbook/host/component/Dictionary.h"
#include "standin/documents/Container.h"
#include "standin/knowledge/Relation.h"
#include "standin/knowledge/Types.h"
#include "tests/parameter-frames/FrameTest.h"
#include "tests/support/Tables.h"

namespace {

using standin::Parameter_var;
using State = YORIRymNaming::State;

// Stands for the editor that a header starts.
class WaitingCommand : public YORStateCommand {
 public:
  // Its single state has no transition, so the command runs until Escape ends it, which lets a
  // test look at the window in between.
  WaitingCommand() : YORStateCommand("Waiting", YORDlgEngDefault, YORCommandMode::Shared) {}
  void BuildGraph() override { GetInitialState("Waiting"); }
};
const YORFillDictionary kEntry("WaitingCommand", YORNewCommand<WaitingCommand>);

class FrameMenu : public FrameTest {
 protected:
  // Evaluates last, once the relation is in the part and has its output. The frame then edits the
  // relation's value parameter in place of the member.
  YORIEquivalentDimensions_var AddEquivalence(const TestParameter& member) {
    const auto relation = YORRymRelationFactory::CreateEquivalentDimensions(part->GetFeatContainer());
    part.RelationSet()->Append(relation);
    relation->SetOutputs({member});
    relation->Evaluate();
    return relation;
  }

  // Looks the widget up under the owner window at each call, so it also works after the frame has
  // rebuilt its widgets.
  std::string Icon(const std::string& widget) { return DialogDriver(&Owner()).Widget(widget).GetIconName(); }

  TestParameter height = part.AddLength("Height", "40mm");
};

TEST_F(FrameMenu, TypedNameMakesAFormulaWhichTheMenuDeactivates) {
  auto dialog = Open(width).Enter("Value", "= Height ");
  const TestRelation formula(width->DrivingRelation());
  EXPECT_EQ(formula->Body(), "Height");
  EXPECT_EQ(formula->GetFather(), part.RelationSet());
  EXPECT_EQ(dialog.Text("Value"), "40mm");
  EXPECT_TRUE(dialog.Widget<YORDlgEditor>("Value").IsReadOnly());
  EXPECT_EQ(Icon("RelationButton"), "I_SmallFormula");
  EXPECT_EQ(frame->GetControl()->GetVisibleTextWidth(), 8);
  EXPECT_THAT(dialog.Menu("Value").Titles("Formula"), ElementsAre("Edit...", "Deactivate", "Delete"));

  EXPECT_FALSE(dialog.Push("RelationButton").IsShown());
  user.TopDialog().Cancel();
  EXPECT_TRUE(dialog.IsShown());

  // Deactivating the formula frees the parameter: the menu offers a new formula and moves the old
  // one to ModifyEquMenu, with Activate in place of Deactivate.
  dialog.Menu("Value").Choose("Formula/Deactivate");
  EXPECT_FALSE(dialog.Has("RelationButton"));
  EXPECT_EQ(frame->GetControl()->GetVisibleTextWidth(), 10);
  EXPECT_TRUE(dialog.Menu("Value").Has("Newformula"));
  EXPECT_THAT(dialog.Menu("Value").Titles("ModifyEquMenu"), ElementsAre("Edit...", "Activate", "Delete"));

  // 1mm can be typed while the formula is inactive, and activating it brings back 40mm. The
  // wildcard in the journal check stands for the entry that typing makes.
  dialog.Enter("Value", "1mm").Menu("Value").Choose("ModifyEquMenu/Activate");
  EXPECT_EQ(dialog.Text("Value"), "40mm");
  EXPECT_THAT(TakeJournal(),
              ElementsAre("OrvelRelation Formula.1.Deactivate()", testing::_, "OrvelRelation Formula.1.Activate()"));

  dialog.Menu("Value").Choose("Formula/Delete");
  EXPECT_TRUE(formula->IsRemoved());
  EXPECT_FALSE(dialog.Has("RelationButton"));
}

TEST_F(FrameMenu, OwnOrUnknownNameMakesNoFormula) {
  auto dialog = Open(width);
  // Width would depend on itself and Depth does not exist, so both give an error that quotes the
  // typed text, and the old value returns.
  for (const char* text : {"=Width", "=Depth"}) {
    dialog.Enter("Value", text);
    EXPECT_THAT(TakeMessages(), ElementsAre(MessageFrom("Width", "Error", text)));
    EXPECT_EQ(dialog.Text("Value"), "10mm");
  }
  EXPECT_THAT(width->Relations(YORIRymParm::Role::Any), IsEmpty());
}

TEST_F(FrameMenu, EqualsSignAloneStartsTheQuickFormulaWhereFormulasAreAllowedOrForced) {
  // With formulas forbidden, the sign is taken as a wrong value. YORRymForceQuickFormula wins over
  // YORRymNoFormula when both are set, so the second style in the loop opens the same dialog as a
  // plain label.
  Open(width, YORRymNoFormula).Enter("Value", "=");
  EXPECT_THAT(TakeMessages(), ElementsAre(MessageFrom("Width", "Error", "=")));
  EXPECT_THAT(user.ShownDialogs(), ElementsAre("Owner"));

  for (const YORRymStyle style : {YORRymLabel, YORRymNoFormula | YORRymForceQuickFormula}) {
    Open(width, style).Enter("Value", "=");
    EXPECT_EQ(user.TopDialog().Title(), "Quick Formula") << style;
    user.TopDialog().Cancel();
  }
  EXPECT_EQ(width.Text(), "10mm");
}

TEST_F(FrameMenu, DeactivatedFormulasAreListedByName) {
  part.AddFormula(width, "1mm")->Deactivate();
  part.AddFormula(width, "2mm")->Deactivate();
  auto dialog = Open(width);
  {
    // Set for this block only. The same frame shows the other layout afterwards, so the variable
    // is read when the menu opens and not when the frame is built.
    const ScopedEnvironment newMenu("FORMULA_NEW_CTX_MENU");
    EXPECT_FALSE(dialog.Menu("Value").Has("ModifyEquMenu"));
    EXPECT_THAT(dialog.Menu("Value").Titles("Formula"), ElementsAre("Edit...", "Activate"));
  }
  EXPECT_THAT(dialog.Menu("Value").Titles("ModifyEquMenu"), ElementsAre("Formula.1", "Formula.2"));

  // Once Formula.1 is active, a single deactivated formula remains, so its commands stand directly
  // in the submenu, without a name level and without Activate.
  dialog.Menu("Value").Choose("ModifyEquMenu/Formula.1/Activate");
  EXPECT_EQ(width.Text(), "1mm");
  EXPECT_THAT(dialog.Menu("Value").Titles("ModifyEquMenu"), ElementsAre("Edit...", "Delete"));
}

TEST_F(FrameMenu, ButtonIsOnlyForARelationThatCanBeEdited) {
  const auto formula = part.AddFormula(width, "Height");
  EXPECT_TRUE(Open(width).CanUse("RelationButton"));
  EXPECT_FALSE(Open(width, YORRymNoFormula).Has("RelationButton"));
  EXPECT_FALSE(Open(width, YORRymRelationButtonDisabled).CanUse("RelationButton"));

  answers.relations.temporarilyBroken = {formula.Name()};
  EXPECT_FALSE(Open(width).CanUse("RelationButton"));

  // An internal formula is left out of the menu but still shows: the label carries the locked
  // formula icon.
  formula->SetState(State::Internal);
  EXPECT_FALSE(Open(width).Menu("Value").Has("Formula"));
  EXPECT_EQ(Icon("ParmLabel"), "I_LockedFormula");

  // Goes back to User first, so that the last case depends on the template holding the formula and
  // not on the internal state.
  formula->SetState(State::User);
  part.AddFeature("Template", "UdfFeature")->Append(formula);
  EXPECT_FALSE(Open(width).Has("RelationButton"));
}

TEST_F(FrameMenu, DataManagementCanWithholdFormulas) {
  auto dialog = Open(width);
  for (const auto& [mode, offered] : {std::pair(3, false), {4, true}, {5, true}}) {
    // The context changes under an open frame, so it must be read anew for each menu: mode 3
    // withholds the item, 4 and 5 offer it.
    answers.dataManagementContext = {.inContext = true, .mode = mode};
    EXPECT_EQ(dialog.Menu("Value").Has("Newformula"), offered) << mode;
  }
}

TEST_F(FrameMenu, ResultOfACheckShowsItsState) {
  const YORIRymCheck_var check = part.AddCheck("Fits", "Width < Height");
  Open(check->ResultParameter());
  EXPECT_EQ(Icon("RelationButton"), "I_SmallCheckOK");
  width.Set("50mm");
  EXPECT_EQ(Icon("RelationButton"), "I_SmallCheckKO");
}

TEST_F(FrameMenu, WindowIsHiddenForAsLongAsTheRuleEditorRuns) {
  const auto rule = part.AddRule("Sizes", "Width = Height");
  auto dialog = Open(width);
  // Height is selected so that two things can be seen: the rule taking its place while the editor
  // runs, and its return after Escape.
  user.Select({height});
  EXPECT_EQ(Icon("RelationButton"), "I_SmallRule");

  // This header names a command that cannot be started, so the window must stay and the selection
  // must not change.
  new YORCommandHeader("ProgramEdit", "Tests", "NoSuchCommand");
  EXPECT_TRUE(dialog.Push("RelationButton").IsShown());
  EXPECT_THAT(user.Selection(), ElementsAre(height));

  const auto* header = new YORCommandHeader("ProgramEdit", "Tests", "WaitingCommand");
  EXPECT_FALSE(dialog.Push("RelationButton").IsShown());
  EXPECT_THAT(user.Selection(), ElementsAre(rule));
  EXPECT_FALSE(header->IsAvailable());
  user.Escape();
  EXPECT_TRUE(dialog.IsShown());
  EXPECT_THAT(user.Selection(), ElementsAre(height));

  dialog.Push("RelationButton");
  // The window was hidden on behalf of the frame, so showing it again must not depend on the frame
  // still being there.
  user.Do([&] { YORDiscard(frame); });
  user.Escape();
  EXPECT_TRUE(dialog.IsShown()) << "also when the frame has gone";
}

TEST_F(FrameMenu, MemberOfEquivalentDimensionsIsEditedThroughTheirValue) {
  auto dialog = Open(width);
  YORIEquivalentDimensions_var relation;
  // The relation is added while the frame is open, so the frame has to switch to the value
  // parameter without being opened again.
  user.Do([&] { relation = AddEquivalence(width); });
  EXPECT_EQ(frame->CurrentParm(), relation->ValueParameter());
  EXPECT_EQ(Icon("RelationButton"), "I_vudSEquivalentDimensions");
  EXPECT_FALSE(dialog.Menu("Value").Has("Newformula"));
  EXPECT_FALSE(dialog.Menu("Value").Has("Lock"));
  dialog.Enter("Value", "7mm");
  EXPECT_EQ(width.Text(), "7mm");

  EXPECT_FALSE(dialog.Push("RelationButton").IsShown());
  EXPECT_THAT(user.TopDialog().List("EquivalentDimensionsElements").Lines(), ElementsAre("Width"));
  user.TopDialog().Enter("Spinner", "9mm").Ok();
  EXPECT_TRUE(dialog.IsShown());
  EXPECT_EQ(dialog.Text("Value"), "9mm");

  user.Do([&] { frame->ChangeParameter(part.AddLength("Depth")); });
  EXPECT_FALSE(dialog.Has("RelationButton"));

  const auto alone = part.AddLength("Alone");
  // Without its value parameter the relation has nothing to edit in place of Alone, so the frame
  // must stay on the parameter it was given.
  YORISpecObject_var(AddEquivalence(alone)->ValueParameter())->Remove();
  Open(alone);
  EXPECT_EQ(frame->CurrentParm(), alone) << "the relation lists the parameter itself first";
}

TEST_F(FrameMenu, ActiveDesignTableDrivesItsOutputsUntilTheyAreDissociated) {
  const TestTable table(part, "Sizes", folder.Write("sizes.txt", kThreeRows), {width});
  auto dialog = Open(table->ConfigurationParameter());
  EXPECT_EQ(Icon("RelationButton"), "I_SmallDT");
  EXPECT_FALSE(dialog.Menu(frame->GetControl()->GetName()).Has("DissociateMenu"));

  // With this style the frame is given the configuration but edits the table's first output, which
  // is where the dissociation is offered.
  Open(table->ConfigurationParameter(), YORRymDTConfigFirstOutParameter);
  EXPECT_EQ(frame->CurrentParm(), width);
  user.Do([&] { table->Deactivate(); });
  EXPECT_FALSE(dialog.Has("RelationButton"));
  user.Do([&] { table->Activate(); });

  dialog.Menu("Value").Choose("DissociateMenu", Answering(No));
  EXPECT_TRUE(dialog.Has("RelationButton"));
  // Only Yes cuts the link. Width then keeps the 30mm that the table gave it and does not return
  // to its earlier 10mm.
  dialog.Menu("Value").Choose("DissociateMenu", Answering(Yes));
  EXPECT_THAT(table.Associations(), IsEmpty());
  EXPECT_FALSE(dialog.Has("RelationButton"));
  EXPECT_EQ(dialog.Text("Value"), "30mm");
}

TEST_F(FrameMenu, ResultOfAMeasureIsHandledAsIfTyped) {
  // A declared type with length as its base gets the measure items too, and it takes the 12mm and
  // not the 90deg of the same measure.
  const auto gap = part.AddParameter(standin::DeclareType("Clearance", YORParmDictionary::LengthType()), "Gap");
  auto dialog = Open(gap);
  dialog.Menu("Value").Choose("Measure between...");
  EXPECT_FALSE(dialog.IsShown());
  user.TopDialog().Enter("Length", "12mm").Enter("Angle", "90deg").Ok();
  EXPECT_TRUE(dialog.IsShown());
  EXPECT_THAT(TakeJournal(), ElementsAre("OrvelDimension Gap.put_Value(12)"));

  dialog.Menu("Value").Choose("Measure item...");
  user.TopDialog().Enter("Length", "1mm").Cancel();
  EXPECT_EQ(dialog.Text("Value"), "12mm");

  dialog.Menu("Value").Choose("Measure item...");
  user.Do([&] { YORDiscard(frame); });
  EXPECT_THAT(user.ShownDialogs(), ElementsAre("Owner"));
}

TEST_F(FrameMenu, KeptMeasureDrivesTheParameterUntilItsLinkIsRemoved) {
  auto dialog = Open(width);
  dialog.Menu("Value").Choose("Measure item...");
  // Keep turns the measure into a relation that drives Width, so the later 13mm arrives without a
  // journal entry, unlike a value handled as typed.
  user.TopDialog().Enter("Length", "12mm").Check("Keep").Ok();
  EXPECT_EQ(Icon("RelationButton"), "I_SmalMeasureItem");
  EXPECT_FALSE(dialog.Menu("Value").Has("Newformula"));

  dialog.Push("RelationButton");
  user.TopDialog().Enter("Length", "13mm").Ok();
  EXPECT_THAT(TakeJournal(), IsEmpty());
  // Saved while the link exists. The file is opened again at the end to show that the link was
  // stored, although it has by then been removed from the part in memory.
  part.SaveAs(folder / "Bracket.part");

  dialog.Menu("Value").Choose("RemoveLinkWithMeasure");
  EXPECT_FALSE(width->IsReadOnly());
  EXPECT_EQ(dialog.Text("Value"), "13mm");

  part.Close();
  EXPECT_TRUE(TestPart::Open(folder / "Bracket.part").Parameter("Width")->DrivingRelation().Answers<YORIMeasure>());
}

TEST_F(FrameMenu, RenamingHidesTheWindowAndIsUndoneUnlessConfirmed) {
  auto dialog = Open(width);
  // Leaves the dialog open with the name typed in, so that each case can end it in its own way:
  // Cancel, Close, Ok, Escape, or Ok after the frame was discarded.
  const auto rename = [&](const char* name) {
    dialog.Menu("Value").Choose("Rename...");
    EXPECT_FALSE(dialog.IsShown());
    return user.TopDialog().Enter("Name", name);
  };
  rename("W2").Enter("Value", "3mm").Cancel();
  EXPECT_EQ(width.Name(), "Width");
  EXPECT_TRUE(dialog.IsShown());
  rename("W3").Close();
  EXPECT_EQ(width.Name(), "Width");
  EXPECT_EQ(dialog.Text("Value"), "10mm");

  rename("W4").Ok();
  EXPECT_EQ(dialog.Text("Label"), "W4");
  rename("W5");
  user.Escape();
  EXPECT_THAT(user.ShownDialogs(), ElementsAre("Owner"));

  auto renaming = rename("W6");
  user.Do([&] { YORDiscard(frame); });
  renaming.Ok();
  EXPECT_EQ(width.Name(), "W6");
  EXPECT_THAT(user.ShownDialogs(), ElementsAre("Owner")) << "also when the frame has gone";
}

TEST_F(FrameMenu, CommentBecomesTheShortHelpOnOk) {
  auto dialog = Open(width);
  dialog.Menu("Value").Choose("Comment and URLs...");
  user.TopDialog().Enter("EditorComment", "From the wall").Ok();
  EXPECT_EQ(width->GetComment(), "From the wall");
  EXPECT_EQ(frame->GetControl()->GetShortHelp(), "From the wall");

  dialog.Menu("Value").Choose("Comment and URLs...");
  auto comment = user.TopDialog().Enter("EditorComment", "Inside");
  user.Do([&] { YORDiscard(frame); });
  comment.Ok();
  EXPECT_EQ(width->GetComment(), "Inside");
  EXPECT_THAT(user.ShownDialogs(), ElementsAre("Owner")) << "also when the frame has gone";
}

TEST_F(FrameMenu, ItemsFollowTheTypeAndTheStyle) {
  EXPECT_THAT(Open(width, YORRymWithSpinner | YORRymWithUnsetMenu).Menu("Spinner").Titles(),
              testing::IsSupersetOf({"Add formula...", "Rename...", "Add tolerance...", "Change step",
                                     "Measure between...", "Add allowed values...", "Add range...", "Lock", "Unset"}));

  // The first rows withhold an item by style, the last three by the parameter's type. A misspelt
  // title would pass here unnoticed, so keep the titles equal to those that this test or others
  // find in a menu.
  const std::tuple<TestParameter, YORRymStyle, const char*> withheld[] = {
      {width, YORRymNoFormula, "Add formula..."},
      {width, YORRymNoRename, "Rename..."},
      {width, YORRymNoCxtMenuEdit, "Rename..."},
      {width, YORRymNoTolerance, "Add tolerance..."},
      {width, YORRymNoMeasure, "Measure item..."},
      {width, YORRymNoCxtMenuMultipleValues, "Add allowed values..."},
      {width, YORRymNoRange, "Add range..."},
      {width, YORRymLabel, "Unset"},
      {part.AddReal("Ratio"), YORRymLabel, "Add tolerance..."},
      {part.AddString("Note"), YORRymLabel, "Add range..."},
      {part.AddBoolean("Flag"), YORRymLabel, "Add allowed values..."},
  };
  for (const auto& [parameter, style, item] : withheld) {
    const DialogDriver dialog = Open(parameter, style);
    EXPECT_FALSE(dialog.Menu(frame->GetControl()->GetName()).Has(item)) << parameter.Name() << ": " << item;
  }
}

TEST_F(FrameMenu, DialogsOfTheMenuChangeTheParameterAndTheFrame) {
  auto dialog = Open(width, YORRymWithSpinner);
  dialog.Menu("Spinner").Choose("Add tolerance...");
  user.TopDialog().Enter("ParamFrame1/Spinner", "0.2mm").Ok();
  EXPECT_TRUE(dialog.Menu("Spinner").Has("Tolerance/Edit..."));

  width.SetRange(0, 50);
  dialog.Menu("Spinner").Choose("Range/Edit...");
  // Lowers the upper bound from 50 to the current value of 10mm, so the next step up has nowhere
  // to go and is refused.
  user.TopDialog().Enter("SupRangeEditor/Value", "10mm").Ok();
  EXPECT_THROW(dialog.StepUp("Spinner"), Refused);

  // Close drops 5mm, so after the second dialog 7mm is the only allowed value. The frame swaps its
  // spinner for a combo, and the parameter itself moves to 7.
  dialog.Menu("Spinner").Choose("Add allowed values...");
  user.TopDialog().Enter("Value", "5mm").Close();
  dialog.Menu("Spinner").Choose("Add allowed values...");
  user.TopDialog().Enter("Value", "7mm").Ok();
  EXPECT_THAT(dialog.List("Combo").Lines(), ElementsAre("7mm"));
  EXPECT_EQ(TakeJournal().back(), "OrvelDimension Width.put_Value(7)");
  EXPECT_THAT(user.ShownDialogs(), ElementsAre("Owner"));
}

TEST_F(FrameMenu, LockedControlStillOpensItsMenu) {
  auto dialog = Open(width, YORRymWithSpinner);
  dialog.Menu("Spinner").Choose("Lock");
  EXPECT_FALSE(dialog.CanUse("Spinner"));
  EXPECT_EQ(Icon("ParmLabel"), "I_LockedParameter");

  // A weak reference shows whether the control was replaced: it would become empty if hiding the
  // parameter rebuilt the widgets.
  const YORWeak<YORDialog> spinner = frame->GetTheChildDialog();
  dialog.Menu("Spinner").Choose("Hide");
  EXPECT_TRUE(width->IsHidden());
  EXPECT_TRUE(spinner) << "a change that needs no other widget rebuilds nothing";

  dialog.Menu("Spinner").Choose("Unlock");
  EXPECT_TRUE(dialog.CanUse("Spinner"));
  EXPECT_FALSE(dialog.Has("ParmLabel"));

  frame->SetSensitive(false);
  EXPECT_THAT(dialog.Menu("Spinner").Titles(), IsEmpty());
}

TEST_F(FrameMenu, RangeAndToleranceAreRemovedUnlessFixed) {
  using enum YORBoundKind;
  auto dialog = Open(width);
  // The two kinds of fixed lower bound behave differently: FixedInclusive makes the item
  // unavailable, while FixedExclusive lets it be chosen, then gives a message and leaves the upper
  // bound in place.
  width->Options()->SetRange({{0, FixedInclusive}, {50, Inclusive}});
  EXPECT_FALSE(dialog.Menu("Value").CanChoose("Range/Remove"));

  width->Options()->SetRange({{0, FixedExclusive}, {50, Inclusive}});
  dialog.Menu("Value").Choose("Range/Remove", Answering(Told("its lower bound is fixed")));
  EXPECT_TRUE(width->Options()->Range().upper.Exists());

  width.SetRange(0, 50);
  dialog.Menu("Value").Choose("Range/Remove");
  EXPECT_EQ(width->Options()->Range(), (YORRange{{0, None}, {50, None}}));

  width->SetMaximumTolerance(0.1);
  dialog.Menu("Value").Choose("Tolerance/Remove");
  EXPECT_FALSE(width->HasTolerance());
}

TEST_F(FrameMenu, CopyFrameWritesOnlyOnApplyAndLeavesNoCopy) {
  // Taken before the frame makes its working copy, so the count at the end shows that the copy was
  // removed with the frame.
  const std::size_t features = part->GetContainer()->FeatureCount();
  auto dialog = Open(width, YORRymWithApply);
  user.Do([&] { frame->Apply(); });
  width.Set("11mm");
  EXPECT_EQ(dialog.Text("Value"), "11mm");

  // From here the edits reach only the copy: Width stays at 11mm and unlocked, with nothing in the
  // journal, until Apply writes the value and the lock together.
  dialog.Enter("Value", "12mm");
  EXPECT_EQ(width.Text(), "11mm");
  EXPECT_THAT(TakeJournal(), IsEmpty());
  EXPECT_FALSE(dialog.Menu("Value").Has("Newformula"));
  dialog.Menu("Value").Choose("Lock");
  EXPECT_FALSE(width->IsLocked());

  user.Do([&] { frame->Apply(); });
  EXPECT_EQ(width.Text(), "12mm");
  EXPECT_TRUE(width->IsLocked());
  EXPECT_THAT(TakeJournal(), ElementsAre("OrvelDimension Width.put_Value(12)"));

  user.Do([&] { YORDiscard(frame); });
  EXPECT_EQ(part->GetContainer()->FeatureCount(), features);
}

TEST_F(FrameMenu, CopyOfADrivenParameterIsReadOnlyAndFollowsIt) {
  part.AddFormula(width, "Height");
  auto dialog = Open(width, YORRymWithApply);
  // Changing Height updates Width through the formula, and the copy has to follow although nothing
  // is applied.
  height.Set("41mm");

  EXPECT_EQ(dialog.Text("Value"), "41mm");
  EXPECT_TRUE(dialog.Widget<YORDlgEditor>("Value").IsReadOnly());
  EXPECT_FALSE(dialog.Menu("Value").Has("Lock"));
}

TEST_F(FrameMenu, ParameterEditorKeepsItsOptionsAcrossParameters) {
  const YORIParameterEditorFactory_var factory = YORApplicationFrame::GetFrame();
  YORIParameterEditor_var editor;
  EXPECT_EQ(factory->CreateParameterEditor(nullptr, "Editor", true, editor), E_FAIL);
  EXPECT_EQ(factory->CreateParameterEditor(&Owner(), "", true, editor), E_FAIL);
  // Stops the test on failure, because the lines below dereference editor, which the two refused
  // calls above do not supply.
  ASSERT_EQ(factory->CreateParameterEditor(&Owner(), "Editor", true, editor), S_OK);
  DialogDriver dialog(editor->GetFrame());

  user.Do([&] { editor->SetParameter(width); });
  EXPECT_EQ(dialog.Text("Spinner"), "10mm");
  EXPECT_FALSE(dialog.Has("Label"));

  user.Do([&] {
    // The label, absent until now, appears with these options, so they replace the starting set
    // and do not add to it. They also outlast the later change to no parameter.
    editor->SetOptions(YORIParameterEditor::NoSpinner | YORIParameterEditor::NoMenu);
    editor->SetParameter(height);
  });
  EXPECT_EQ(dialog.Text("Value"), "40mm");
  EXPECT_TRUE(dialog.Has("Label"));
  EXPECT_THAT(dialog.Menu("Value").Titles(), IsEmpty());

  user.Do([&] { editor->SetParameter(nullptr); });
  EXPECT_FALSE(editor->GetParameter());
  EXPECT_EQ(dialog.Text("Value"), "");
}

}  // namespace
