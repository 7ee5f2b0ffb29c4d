// What a parameter's frame starts.
#include "Quillbook/host/knowledge/ParameterEditor.h"
#include "Quillbook/parameter-frames/YORRymParamFrame.h"
#include "Quillbook/relation-editors/YORQuickFormulaCmd.h"
#include "tests/relation-editors/RelationEditorTest.h"

namespace {

// Typing a lone sign into a frame's Value field starts a command: "=" opens Quick Formula and "&"
// opens Quick Replace. The tests then pick a parameter and read back the frame, the target and the
// relation set.
class QuickFormula : public RelationEditorTest {
 protected:
  static Reply Refusing(const std::string& key) { return Told("YORQuickFormulaCmd", "YORQuickFormulaCmd." + key); }

  DialogDriver Open(const YORIRymParamFrame_var& parameter, YORRymStyle style = YORRymLabel) {
    // The driver that is returned works on the owner, so fields are found by name there; the frame
    // itself is reached through the member.
    user.Do([&] { frame = parameter->CreateParamFrame(part, &Owner(), style); });
    return DialogDriver(&Owner());
  }

  // The part is then designed within an assembly. Answers the other component's instance.
  TestFeature DesignBeside(const TestPart& other) {
    const TestProduct assembly;
    // The part is activated through its own instance, so the other component's instance is a
    // sibling and not the place where the user works.
    user.Activate(In(assembly.AddInstance(part), part));
    return assembly.AddInstance(other);
  }

  // Weak, because one test discards the frame while its command is still running.
  YORWeak<YORRymParamFrame> frame;
};

TEST_F(QuickFormula, PickMakesTheFormulaAndEndsTheCommand) {
  answers.journal.isActive = answers.relations.update = true;
  auto panel = Open(height).Enter("Value", "=");
  EXPECT_EQ(user.TopDialog().Title(), "Quick Formula");
  user.Pick(width, Answering(Asked("YORVudEditorDlg", "NonFeatureSyncQuestion", Yes)));

  const TestRelation formula(height->DrivingRelation());
  EXPECT_EQ(formula.Body(), "Width");
  EXPECT_EQ(formula->GetFather(), relations);
  EXPECT_TRUE(formula->IsIntegratedToUpdate());
  // Height had no value of its own, so 10mm can only have come from Width through the new formula.
  EXPECT_EQ(panel.Text("Value"), "10mm");
  EXPECT_EQ(user.ActiveCommand(), nullptr);
  EXPECT_THAT(answers.journal.lines,
              ElementsAre(R"(OrvelRelations Relations.CreateFormula("Formula.1", "", Height, "Width"))"));
}

TEST_F(QuickFormula, RefusedPickOrCancelBringsTheValueBack) {
  // The target itself, an angle offered to a length, and Cancel. The two refusals end this
  // command, whereas Quick Replace goes on waiting after a refused pick.
  const std::function<void()> endings[] = {
      [&] { user.Pick(height, Answering(Refusing("Error.Text"))); },
      [&] { user.Pick(part.AddAngle("Slope"), Answering(Told("Angle"))); },
      [&] { user.TopDialog().Cancel(); },
  };
  auto panel = Open(height);
  for (const auto& end : endings) {
    panel.Enter("Value", "=");
    end();
    EXPECT_EQ(user.ActiveCommand(), nullptr);
    // The "=" had replaced the shown text, so the old value has to be put back.
    EXPECT_EQ(panel.Text("Value"), "0mm");
  }
  EXPECT_THAT(relations.ChildNames(), IsEmpty());
}

TEST_F(QuickFormula, ReadOnlyTargetTakesThePickButGetsNoFormula) {
  height->SetUserAccessMode(YORIRymParm::UserAccessMode::ReadOnly);
  user.Do([&] { new YORQuickFormulaCmd(height, YORCurrentUIActivePath()); });
  // The pick ends the command just as a successful one does; the missing relation is the only
  // difference.
  user.Pick(width);
  EXPECT_EQ(user.ActiveCommand(), nullptr);
  EXPECT_FALSE(height->DrivingRelation());
  EXPECT_THAT(relations.ChildNames(), IsEmpty());
}

TEST_F(QuickFormula, StartedByNameItHasNothingToWorkOn) {
  // Without a target the formula command ends with a message, while Quick Replace opens, takes a
  // pick and still has a dialog to cancel.
  EXPECT_FALSE(
      user.Start("YORQuickFormulaCmd", Answering(Refusing("NoQuickFormulaBetweenDifferentDocs.Text"))).Exists());
  auto dialog = user.Start("YORQuickReplaceCmd");
  user.Pick(width);
  dialog.Cancel();
}

TEST_F(QuickFormula, WithoutLinksATextOfAnotherComponentIsQuoted) {
  answers.partInfrastructure.keepsLinks = false;
  const TestPart other("Other");
  // The text contains quotes itself, so it must survive being quoted inside the formula and
  // evaluated again.
  const auto source = other.AddString("Source", "Width \"1\"");
  const auto instance = DesignBeside(other);
  const auto label = part.AddString("Label");
  user.Do([&] { new YORQuickFormulaCmd(label, YORCurrentUIActivePath()); });
  user.Pick(In(instance, source));
  EXPECT_EQ(label.Text(), "Width \"1\"");
  // The formula is a constant without inputs: it holds the text and does not refer to the other
  // component.
  EXPECT_THAT(TestRelation(label->DrivingRelation())->Inputs(), IsEmpty());
}

TEST_F(QuickFormula, ParameterOfAnotherComponentIsImported) {
  const TestPart other("Other");
  const auto gap = other.AddLength("wall gap", "3mm");
  const auto instance = DesignBeside(other);
  Open(height).Enter("Value", "=");
  user.Pick(In(instance, gap));
  EXPECT_THAT(part.Find("External parameters").ChildNames(), ElementsAre("wall gap"));
  // The name contains a space, so the formula has to write it in backquotes.
  EXPECT_EQ(TestRelation(height->DrivingRelation()).Body(), "`wall gap`");
  EXPECT_EQ(height.Text(), "3mm");
  EXPECT_EQ(part.Parameter("wall gap")->GetUserAccessMode(), YORIRymParm::UserAccessMode::ReadOnly);

  // When the link fails the user is told, yet Width still goes from 10mm to the picked 2mm.
  answers.links.canBeCreated = false;
  user.Do([&] { new YORQuickFormulaCmd(width, YORCurrentUIActivePath()); });
  user.Pick(In(instance, other.AddLength("Lip", "2mm")),
            Answering(Told("YORListDialog2Errors", "UnableToCreateRealImportedParameter")));
  EXPECT_EQ(width.Text(), "2mm");
}

TEST_F(QuickFormula, QuickReplaceWaitsForAParameterThatTheFrameAccepts) {
  auto panel = Open(part.AddFeature("Block").AddLength("Depth"), YORRymLiteralShared).Enter("Value", "&");
  EXPECT_EQ(user.TopDialog().Title(), "Quick Replace");
  // The angle does not fit a length. The command stays alive after the message, so the next pick
  // goes to the same command.
  user.Pick(part.AddAngle("Slope"), Answering(Told("YORQuickReplaceCmd", "YORQuickReplaceCmd.Error.Text")));
  user.Pick(width);
  EXPECT_EQ(frame->CurrentParm(), width);
  EXPECT_EQ(user.ActiveCommand(), nullptr);

  panel.Enter("Value", "&");
  // The frame dies while the command still waits for a pick. The command must neither use it
  // afterwards nor lose its own dialog, which still takes the Cancel.
  user.Do([&] { YORDiscard(frame); });
  user.Pick(height);
  user.TopDialog().Cancel();
}

TEST_F(QuickFormula, ReferencePanelComesBackWithThePickedParameter) {
  auto panel = user.Start("ReferencePanel").Enter("Value", "&");
  user.Pick(height);
  EXPECT_TRUE(panel.IsShown());
  // The field shows the name of the picked parameter here, not its value.
  EXPECT_EQ(panel.Text("Value"), "Height");
}

TEST_F(QuickFormula, MenuOfTheFrameOpensTheFormulaEditor) {
  const auto block = part.AddFeature("Block");
  auto panel = Open(height);
  // Without this the formula would not go below the block; the check of the block's children
  // relies on it.
  frame->SetNewFormulaFather(block);
  panel.Menu("Value").Choose("Newformula");
  EXPECT_FALSE(panel.IsShown());
  user.TopDialog().Enter(kText, "Width / 2").Ok();
  EXPECT_EQ(panel.Text("Value"), "5mm");
  EXPECT_THAT(block.ChildNames(), ElementsAre("Formula.1"));

  // Height now has a formula, so this entry changes the existing one: 10mm / 5 gives 2mm, after
  // 10mm / 2 gave 5mm.
  panel.Menu("Value").Choose("Formula/Edit...");
  user.TopDialog().Enter(kText, "Width / 5").Ok();
  EXPECT_EQ(panel.Text("Value"), "2mm");
}

TEST_F(QuickFormula, ButtonOfTheFrameOpensTheRuleEditor) {
  // The rule drives Height, which is why the frame's button leads to this rule's editor.
  part.AddRule("Limit", "Height = 1mm");
  auto panel = Open(height).Push("RelationButton");
  EXPECT_FALSE(panel.IsShown());
  user.TopDialog().Enter(kText, "Height = 2mm").Ok();
  EXPECT_EQ(panel.Text("Value"), "2mm");
  EXPECT_TRUE(IsAvailable("ProgramEdit"));
}

}  // namespace
