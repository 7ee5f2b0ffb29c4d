/*
 * Plays a user who creates, renames, edits and removes parameters in a dialog, and compares the
 * list, the editors and the model afterwards. The CreateButton tests build the creation button
 * alone under the owner window, while the AddParameters tests start the command or open its dialog
 * from a feature. Input goes through user and DialogDriver, and a message box that an input must
 * raise is announced with Answering in the same call. Conditions from outside the dialog are set
 * in answers before the input that depends on them.
 */
#include "Quillbook/host/knowledge/AddParametersDialog.h"
#include "Quillbook/host/settings.h"
#include "Quillbook/parameter-frames/YORCreateParamButton.h"
#include "standin/knowledge/Types.h"
#include "tests/support/FileChooser.h"
#include "tests/support/UserTest.h"

namespace {

constexpr const char* kList = "ParametersMultilist";
constexpr const char* kValue = "ValueEditor/Spinner";

class CreateButton : public UserTest {
 protected:
  // Discards the previous button before making the next, so after a second Open in one test an
  // earlier choice can only come from the stored setting.
  DialogDriver Open(bool withFeatureTypes = false) {
    return user.Do([&] {
      YORDiscard(button);
      button = new YORCreateParamButton(&Owner(), "New", YORDlgFraBare, withFeatureTypes);
    });
  }

  YORWeak<YORCreateParamButton> button;
};

TEST_F(CreateButton, OffersBooleansAndListsButNoOtherEnumerationOrFeature) {
  standin::DeclareType("ValidEntitiesTypes", YORParmDictionary::StringType());
  const Texts types = Open().List("combo").Lines();
  EXPECT_THAT(types, testing::IsSupersetOf({"Real", "String", "Boolean", "Length"}));
  EXPECT_THAT(types, Contains("List").Times(1));
  // ValidEntitiesTypes was declared above with a string base, so its absence shows that the button
  // filters declared types and does not merely lack this one.
  EXPECT_THAT(types, Not(Contains(testing::AnyOf("Severity", "Dimension", "Feature", "ValidEntitiesTypes"))));
  EXPECT_THAT(Open(/*withFeatureTypes=*/true).List("combo").Lines(), Contains("Feature"));
}

TEST_F(CreateButton, OpensOnTheLastChoiceWhenThatIsOffered) {
  Open().Choose("combo", "Angle");
  Open();
  EXPECT_EQ(button->TypeSelected(), YORParmDictionary::AngleType());

  // List is offered by the combo and still not restored, so being on offer is not enough; each of
  // these names falls back to Real.
  for (const char* notRestored : {"Severity", "Feature", "List", "Unknown"}) {
    YORSettingRepository::GetRepository("Knowledge")->Write("PreviousParamType", YORUnicodeString(notRestored));
    EXPECT_EQ(Open().Text("combo"), "Real") << notRestored;
    EXPECT_EQ(button->TypeSelected(), YORParmDictionary::RealType()) << notRestored;
  }

  answers.frame.keepsSettings = false;
  Open().Choose("combo", "Mass");
  EXPECT_EQ(button->Button()->GetShortHelp(), "New Mass parameter");
}

TEST_F(CreateButton, LongTypeNamesGetANarrowerDropDown) {
  standin::DeclareType(YORUnicodeString(std::string(30, 'T')), YORParmDictionary::RealType());
  const auto& combo = Open().Widget<YORDlgCombo>("combo");
  EXPECT_EQ(combo.GetDropDownTextWidth(), 18);
  EXPECT_EQ(combo.GetVisibleTextWidth(), 11);
}

class AddParameters : public UserTest {
 protected:
  // Selects before starting, because the command takes its destination from the selection. Started
  // with nothing selected, it opens a dialog where bnew cannot be used.
  DialogDriver OpenOn(const Target& destination) {
    user.Select({destination});
    return user.Start("AddParameters");
  }

  static Reply NameRefused(const std::string& why) { return Told("YORModifyParamFrame", "YORModifyParamFrame." + why); }

  // Gives the part its first parameter, so Width is row 0 of the list and a new parameter is row
  // 1. The initialiser needs part, a base class member, to exist already.
  TestParameter width = part.AddLength("Width", "10mm");
};

TEST_F(AddParameters, NewParameterIsSelectedAndItsNameSurvivesCancel) {
  auto dialog = OpenOn(part).Choose("combo", "Length").Push("bnew");
  EXPECT_THAT(dialog.List(kList).Selected(), ElementsAre("Length.1"));

  // Width is already taken in this part, and a backslash separates the steps of a path such as
  // Block\Depth, so both are refused, each with its own message.
  dialog.Enter("LocalNameEditor", "Width", Answering(NameRefused("Warning.Text")));
  EXPECT_EQ(dialog.Text("LocalNameEditor"), "Length.1");
  dialog.Enter("LocalNameEditor", "a\\b", Answering(NameRefused("BackSlash.Text")));
  dialog.Enter("LocalNameEditor", "");
  EXPECT_EQ(dialog.Text("LocalNameEditor"), "Length.1");

  dialog.Enter("LocalNameEditor", "Gap").Enter(kValue, "2");
  EXPECT_THAT(dialog.List(kList).Row(1), ElementsAre("Gap", "Length", "2mm", ""));
  // Created after the edits so that only the redraws that Cancel causes are compared below.
  const RedrawLog redraws;
  dialog.Cancel();
  EXPECT_FALSE(dialog.Exists());
  EXPECT_EQ(part.Parameter("Gap").Text(), "2mm");
  EXPECT_THAT(redraws.names, ElementsAre("Bracket", "Bracket", "Gap"));
}

TEST_F(AddParameters, LinesFollowWhatTheCurrentParameterDrives) {
  // Width goes from 10mm to 4mm, so Height must show 8mm, and the rename must also rewrite the
  // formula text to Span * 2.
  part.AddFormula(part.AddLength("Height"), "Width * 2");
  auto dialog = OpenOn(part).Enter(kValue, "4").Enter("LocalNameEditor", "Span");
  EXPECT_THAT(dialog.List(kList).Row("Height"), ElementsAre("Height", "Length", "8mm", "= Span * 2"));
  EXPECT_THAT(dialog.List(kList).Selected(), ElementsAre("Span"));
}

TEST_F(AddParameters, CompleteNameReplacesThePathUntilItIsReset) {
  const auto block = part.AddFeature("Block");
  const auto depth = block.AddLength("Depth");
  auto dialog = OpenOn(block);
  EXPECT_EQ(dialog.Text("CompleteNameEditor"), "Block\\Depth");
  for (const char* widget : {"LocalNameEditor", "ResetButton", "RemoveButton", "HiddenCheckButton"}) {
    EXPECT_FALSE(dialog.CanUse(widget)) << widget;
  }

  // Width belongs to the part and not to Block, yet it clashes, because a complete name is
  // compared beyond its own feature.
  dialog.Enter("CompleteNameEditor", "Width", Answering(NameRefused("Warning.Text")));
  dialog.Enter("CompleteNameEditor", "Reach");
  EXPECT_EQ(depth.Name(), "Reach");
  dialog.Push("ResetButton");
  EXPECT_EQ(dialog.Text("CompleteNameEditor"), "Block\\Depth");
  EXPECT_THAT(dialog.List(kList).Lines(), ElementsAre("Depth"));
  EXPECT_FALSE(dialog.CanUse("ResetButton"));
}

TEST_F(AddParameters, PropertiesBelongToTheSelectedLine) {
  part.AddString("Label");
  auto dialog = OpenOn(part).TypeIn("CommentEditor", "Outer").Check("HiddenCheckButton").Check("ConstantCheckButton");
  EXPECT_EQ(width->GetComment(), "Outer");
  EXPECT_TRUE(width->IsHidden() && width->IsLocked());

  // The two check marks just set on Width must not stay on screen for Label, and a string has no
  // bounds to offer.
  dialog.List(kList).SelectRow("Label");
  EXPECT_EQ(dialog.Text("CommentEditor"), "");
  EXPECT_FALSE(dialog.IsChecked("HiddenCheckButton") || dialog.IsChecked("ConstantCheckButton"));
  EXPECT_FALSE(dialog.CanUse("InfRangeCheck"));
}

TEST_F(AddParameters, BoundsShowNothingOfTheParameterBefore) {
  using enum YORBoundKind;
  width->Options()->SetRange({{1, FixedInclusive}, {}});
  part.AddString("Label");
  const auto ratio = part.AddReal("Ratio", 5);
  auto dialog = OpenOn(part);
  dialog.List(kList).SelectRow("Label");
  EXPECT_FALSE(dialog.IsChecked("InfRangeCheck"));

  dialog.List(kList).SelectRow("Ratio");
  // The lower bound starts at 0, and clearing the second box makes it exclusive. The upper bound 3
  // lies under the current value 5, so the dialog asks first, and Yes moves the value to 3.
  dialog.Check("InfRangeCheck").Uncheck("InclusiveInfRangeCheck").Check("SupRangeCheck");
  dialog.Enter("SupRangeEditor/Value", "3", Answering(Yes));
  EXPECT_EQ(ratio->Options()->Range(), (YORRange{{0, Exclusive}, {3, Inclusive}}));
  EXPECT_FALSE(dialog.IsChecked("InclusiveInfRangeCheck"));
  EXPECT_EQ(dialog.Text(kValue), "3");
}

TEST_F(AddParameters, PicksChooseTheDestinationAndTheLine) {
  const auto block = part.AddFeature("Block");
  block.AddLength("Depth");
  const auto height = block.AddLength("Height");
  auto dialog = user.Start("AddParameters");
  EXPECT_FALSE(dialog.CanUse("bnew") || dialog.CanUse("CommentEditor"));

  // Picking a parameter makes its feature the destination and the parameter itself the current
  // line, though Depth comes before Height.
  user.Pick(height);
  EXPECT_EQ(dialog.Text("FeatureEditor"), "Bracket\\Block");
  EXPECT_THAT(dialog.List(kList).Selected(), ElementsAre("Height"));

  user.Pick(part);
  user.Pick(part.AddFeature("Empty"));
  EXPECT_EQ(dialog.Text("LocalNameEditor"), "");
  EXPECT_FALSE(dialog.CanUse("RemoveButton") || dialog.CanUse("CommentEditor"));
  dialog.Push("bnew");
  EXPECT_THAT(part.Find("Empty").ChildNames(), ElementsAre("Real.1"));
}

TEST_F(AddParameters, RemovingTheLastLineLeavesNothingCurrent) {
  auto dialog = OpenOn(part).Push("bnew").Push("RemoveButton");
  EXPECT_THAT(dialog.List(kList).Selected(), ElementsAre("Width"));

  answers.parameters.haveAutomation = false;
  user.Pick(part);
  dialog.Push("RemoveButton");
  EXPECT_THAT(part.ParameterSet().ChildNames(), IsEmpty());
  EXPECT_THAT(dialog.List(kList).Lines(), IsEmpty());
  EXPECT_FALSE(dialog.CanUse("RemoveButton"));
}

TEST_F(AddParameters, RefusedRemovalKeepsTheLine) {
  // Renaming through the model avoids the dialog's name check and leaves two parameters called
  // Width, which is what makes the removal fail.
  part.AddLength("Other")->Rename("Width");
  auto dialog = OpenOn(part);
  const YORErrorScope errors(YORErrorDisposal::Drop);
  dialog.Push("RemoveButton");
  EXPECT_THAT(MessagesOf(errors), ElementsAre(HasSubstr("Several parameters")));
  EXPECT_THAT(dialog.List(kList).Lines(), SizeIs(2));
  EXPECT_FALSE(width->IsRemoved());
}

TEST_F(AddParameters, ParameterWithAllowedValuesIsListedHoweverTheirDialogEnds) {
  // Creating a parameter with multiple values opens a second dialog at once. Ok keeps 3 and 4,
  // with the first as the value, whereas Close drops 5 but still leaves Real.2 in the list.
  auto dialog = OpenOn(part).Choose("TypeParameterCombo", "Multiple values").Push("bnew");
  EXPECT_EQ(user.TopDialog().Title(), "Allowed Values of Real.1");
  user.TopDialog().Enter("Value", "3").Enter("Value", "4").Ok();
  dialog.Push("bnew");
  user.TopDialog().Enter("Value", "5").Close();
  dialog.Choose("combo", "Boolean").Push("bnew").Choose("combo", "List").Push("bnew");

  EXPECT_FALSE(dialog.CanUse("TypeParameterCombo"));
  EXPECT_THAT(user.ShownDialogs(), SizeIs(1));
  EXPECT_THAT(dialog.List(kList).Lines(), ElementsAre("Width", "Real.1", "Real.2", "Boolean.1", "List.1"));
  EXPECT_EQ(dialog.List(kList).Row("Real.1")[2], "3");
  EXPECT_EQ(part.Parameter("Real.2")->Options()->AuthorizedCount(), 0);
}

TEST_F(AddParameters, DoubleClickEditsTheFormulaWhileTheDialogIsHidden) {
  const auto block = part.AddFeature("Block");
  block.AddLength("Depth");
  auto dialog = OpenOn(block);
  dialog.List(kList).DoubleClick("Depth");
  EXPECT_FALSE(dialog.IsShown());
  user.TopDialog().Type("Width * 2").Ok();
  EXPECT_THAT(dialog.List(kList).Row(0), ElementsAre("Depth", "Length", "20mm", "= Width * 2"));
  EXPECT_THAT(block.ChildNames(), ElementsAre("Depth", "Formula.1"));

  dialog.List(kList).DoubleClick("Depth");
  // The typed text lands in front of the existing formula, so only the prefix is entered here.
  user.TopDialog().Type("1 * ").Ok();
  EXPECT_EQ(dialog.List(kList).Row(0)[3], "= 1 * Width * 2");
  EXPECT_TRUE(dialog.IsShown());
}

TEST_F(AddParameters, OutputOfARuleGetsNoFormula) {
  part.AddRule("Sizing", "Width = 3mm");
  auto dialog = OpenOn(part);
  EXPECT_EQ(dialog.List(kList).Row("Width")[3], "Sizing");
  dialog.List(kList).DoubleClick("Width", Answering(Told("YORListParamFormula", "YORListParamFormula.Warning_.Text")));
  EXPECT_TRUE(dialog.IsShown());
}

TEST_F(AddParameters, OkAndApplyUpdateThePart) {
  auto dialog = OpenOn(part);
  dialog.Apply();
  EXPECT_THAT(answers.calls, Contains("Update AutoUpdateKeepReport").Times(1));
  // Opening and cancelling an import must not add an update: the total is 1 after Apply and 2
  // after Ok.
  dialog.Push("ImportButton");
  user.TopDialog().Cancel();
  dialog.Ok();
  EXPECT_THAT(answers.calls, Contains("Update AutoUpdateKeepReport").Times(2));
  EXPECT_FALSE(dialog.Exists());
}

TEST_F(AddParameters, ImportIsListedOnlyOnceItIsAccepted) {
  const auto block = part.AddFeature("Block");
  // Tabs separate the name, the value and an optional formula. The imported Width is 1mm, so Depth
  // becomes 3mm; with the part's own Width of 10mm it would be 30mm.
  const auto file = folder.Write("block.txt", "Width\t1mm\nDepth\t0mm\tWidth * 3\n");
  auto dialog = OpenOn(block).Push("ImportButton");
  ChooseFile(file).Close();
  EXPECT_THAT(dialog.List(kList).Lines(), IsEmpty());

  dialog.Push("ImportButton");
  ChooseFile(file).Ok();
  EXPECT_THAT(dialog.List(kList).Lines(), ElementsAre("Width", "Depth"));
  EXPECT_EQ(block.Parameter("Depth").Text(), "3mm");
  EXPECT_EQ(width.Text(), "10mm");
}

TEST_F(AddParameters, ExtractOpensTheDialogOnItself) {
  const auto extract = part.AddFeature("Extract", "PLXExtract");
  YORDialog* opened = nullptr;
  user.Do([&] {
    opened = YORIRymAddParametersDlg_var(extract)->OpenAddParametersDlg(&Owner());
    Owner().ListenTo(opened, YORDlgDialog::GetDiaOKNotification(), "OK");
  });
  DialogDriver(opened).Push("bnew").Ok();
  EXPECT_THAT(extract.ChildNames(), ElementsAre("Real.1"));
  EXPECT_THAT(Owner().heard, ElementsAre("OK"));
  // The dialog was opened without the command, so the test discards it itself.
  user.Do([&] { YORDiscard(opened); });
}

}  // namespace
