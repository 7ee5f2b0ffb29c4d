/*
 * Runs the formulas dialog from its commands and checks what it shows against what happens to the
 * part. Tests act through drivers by widget name, and changes made behind the dialog's back go
 * through user.Do. A list row has four columns: name, value, what drives the parameter, and
 * whether that is active. Questions and warnings are answered by replies handed to the action that
 * raises them, so a reply has to be given with that action and not after it. The first fixture has
 * new relations ask about the update, while the other tests work without that question.
 */
#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/host/documents/ParameterImport.h"
#include "Quillbook/host/settings.h"
#include "standin/knowledge/Types.h"
#include "tests/support/UserTest.h"

namespace {

constexpr const char* kList = "Selection";
constexpr const char* kNameFilter = "VudFilterName_";
constexpr const char* kTypeFilter = "VudFilterTypeCbo_";
constexpr const char* kNewType = "pbnew/combo";
constexpr const char* kName = "NameValue/Name";
constexpr const char* kValue = "NameValue/Spinner";

// The key is put together from the kind of thing deleted: Formula leads to
// YORParamInspectorFrame.FormulaDeleteConfirmation_.Text, and Param to its counterpart. Callers
// can add Saying to check the name in the question as well.
Reply Deleting(const std::string& what, YORAnswer answer) {
  return Asked("YORParamInspectorFrame", "YORParamInspectorFrame." + what + "DeleteConfirmation_.Text", answer);
}

Reply Warned(const std::string& key) { return Told("YORListParamFormula", "YORListParamFormula." + key); }

// The user has chosen to be asked whether a new relation joins the update.
class FormulaDialog : public UserTest {
 protected:
  FormulaDialog() { answers.relations.update = true; }
};

TEST_F(FormulaDialog, AddedFormulaDrivesItsParameter) {
  part.AddLength("Width", "10mm");
  auto height = part.AddLength("Height", "5mm");

  auto dialog = user.Start("YORParamEditorCmd");
  EXPECT_EQ(dialog.Title(), "Formulas: Bracket");
  dialog.List("Selection").SelectRow("Height");
  dialog.Push("pbnewf");
  // The dialog hides while the editor is open and has to come back after OK, as the next steps use
  // it again.
  EXPECT_FALSE(dialog.IsShown());
  // Yes answers the update question that the fixture's setting brings up, and it is what makes the
  // new formula active.
  user.TopDialog().Type("Width * 2").Ok(Answering(Yes));

  EXPECT_TRUE(dialog.IsShown());
  EXPECT_EQ(height.Text(), "20mm");
  EXPECT_THAT(dialog.List("Selection").Row("Height"), ElementsAre("Height", "20mm", "= Width * 2", "yes"));
}

class Formulas : public UserTest {
 protected:
  DialogDriver Open() { return user.Start("Calculator"); }

  // The create button has a combo of the same name, which comes first.
  static ListDriver ValueCount(const DialogDriver& dialog) {
    // Searching just the direct children of buttons passes over the combo inside pbnew, which a
    // lookup by name would find first.
    const std::vector<YORDialog*>& widgets = dialog.Widget("buttons").GetChildren();
    return ListDriver(dynamic_cast<YORDlgCombo&>(**std::ranges::find(widgets, "combo", &YORDialog::GetName)));
  }

  TestRelation AddInactiveFormula(const TestParameter& output, const YORUnicodeString& body) {
    const TestRelation formula = part.AddFormula(output, body);
    // By now the formula has set its output, and switching it off leaves that value: after the
    // bodies 1mm, 2mm and 3mm Width stands at 3mm. Being inactive lets several formulas share one
    // output.
    formula->Deactivate();
    return formula;
  }

  // Members are made in this order, and the list shows Width before Height accordingly, so in most
  // tests Width is the row selected on opening.
  TestParameter width = part.AddLength("Width", "10mm");
  TestParameter height = part.AddLength("Height", "5mm");
};

// Formulas

TEST_F(Formulas, DialogStepsAsideForTheEditorAndThenFollowsValues) {
  auto dialog = Open();
  EXPECT_EQ(dialog.Title(), "Formulas: Bracket");
  dialog.List(kList).SelectRow("Height");
  dialog.Push("pbnewf");
  EXPECT_FALSE(dialog.IsShown());
  // Cancelling the editor must leave no trace: the row keeps its value and has neither formula nor
  // activity.
  user.TopDialog().Cancel();
  EXPECT_THAT(dialog.List(kList).Row("Height"), ElementsAre("Height", "5mm", "", ""));

  dialog.List(kList).DoubleClick("Height");
  user.TopDialog().Type("Width * 2").Ok();
  EXPECT_THAT(dialog.List(kList).Selected(), ElementsAre("Height"));
  dialog.List(kList).DoubleClick("Height");
  // Text typed on reopening goes in front of the existing body, so the formula becomes 1mm + Width
  // * 2.
  user.TopDialog().Type("1mm + ").Ok();

  dialog.List(kList).SelectRow("Width");
  // With Width at 7mm the formula gives 1 + 7 * 2 = 15mm, and the rename shows in the formula text
  // of the other row too.
  dialog.Enter(kValue, "7mm").Enter(kName, "Breadth");
  EXPECT_THAT(dialog.List(kList).Row("Height"), ElementsAre("Height", "15mm", "= 1mm + Breadth * 2", "yes"));
  // A single relation proves two things: the cancelled editor left none behind, and the second
  // edit changed the formula instead of adding another.
  EXPECT_THAT(part.RelationSet().ChildNames(), SizeIs(1));
}

TEST_F(Formulas, EachFormulaHasItsRowAndOnlyTheSelectedOneIsDeleted) {
  AddInactiveFormula(width, "1mm");
  AddInactiveFormula(width, "2mm");
  AddInactiveFormula(width, "3mm");
  AddInactiveFormula(height, "4mm");
  // A relation that is not seen gets no row, so the body 5mm appears nowhere below.
  AddInactiveFormula(height, "5mm")->SetState(YORIRymNaming::State::NotSeen);
  const TestRelation driver = part.AddFormula(height, "Width");
  // Write access makes the activity parameter appear as a row of its own, the last one in the
  // list.
  driver->ActivityParameter()->SetUserAccessMode(YORIRymParm::UserAccessMode::Write);
  const std::string activity = TestParameter(driver->ActivityParameter()).Name();

  auto dialog = Open();
  ListDriver list = dialog.List(kList);
  // A parameter with several formulas has its name on the first of its rows and blanks below. For
  // Height the active formula comes first, although it was added after the inactive ones.
  EXPECT_THAT(list.Lines(), ElementsAre("Width", "", "", "Height", "", activity));
  EXPECT_THAT(list.Column(2), ElementsAre("= 1mm", "= 3mm", "= 2mm", "= Width", "= 4mm", ""));
  EXPECT_THAT(list.Row(4), ElementsAre("", "", "= 4mm", "no"));

  list.SelectLines({4});
  dialog.Push("pbdeletef", Answering(Deleting("Formula", Yes).Saying("Formula.4")));
  // The selection has passed to the remaining Height row, so the question now names the active
  // formula. After No, choosing the filter fills the list again and shows that the formula is
  // still there.
  dialog.Push("pbdeletef", Answering(Deleting("Formula", No).Saying(driver.Name()))).Choose(kTypeFilter, "All");
  EXPECT_THAT(list.Lines(), ElementsAre("Width", "", "", "Height", activity));

  dialog.Push("pbdeletef", Answering(Yes));
  // The activity row disappears with its formula. Height keeps 3mm, the last value it got from
  // Width.
  EXPECT_THAT(list.Lines(), ElementsAre("Width", "", "", "Height"));
  EXPECT_THAT(list.Row("Height"), ElementsAre("Height", "3mm", "", ""));
}

TEST_F(Formulas, CurrentFormulaIsFollowedThroughSeveralChangesAndItsDeletion) {
  const TestRelation formula = AddInactiveFormula(width, "1mm");
  auto dialog = Open();
  // Two changes in a row matter: a dialog that lost track of the formula after the first would
  // still show 2mm.
  for (const char* body : {"2mm", "3mm"}) user.Do([&] { formula->ChangeBody({.text = body}); });
  EXPECT_EQ(dialog.List(kList).Row("Width")[2], "= 3mm");

  user.Do([&] { formula->Remove(); });
  // With the formula gone there is nothing to confirm, so pbdeletef gets no reply. The value field
  // takes 4mm because nothing drives Width any more.
  dialog.Push("pbdeletef").Enter(kValue, "4mm").Push("pbdeletef");
  EXPECT_THAT(dialog.List(kList).Row("Width"), ElementsAre("Width", "4mm", "", ""));
}

TEST_F(Formulas, FormulaMadeInTheValueFieldGetsItsRow) {
  // An equals sign turns the value field into the start of a formula, and the pick supplies its
  // body. Height is 5mm, so Width takes 5mm.
  auto dialog = Open().Enter(kValue, "=");
  user.Pick(height);
  EXPECT_THAT(dialog.List(kList).Row("Width"), ElementsAre("Width", "5mm", "= Height", "yes"));
}

TEST_F(Formulas, RuleOnTheFirstRowIsNeitherDeletedNorEdited) {
  const TestRelation rule = part.AddRule("Sizing", "Width = 3mm");
  auto dialog = Open();
  EXPECT_THAT(dialog.List(kList).Row("Width"), ElementsAre("Width", "3mm", "Sizing", "yes"));

  // Deleting does nothing here and brings no question, whereas both ways of editing answer with a
  // warning. The driver column shows the rule by name, without the equals sign of a formula.
  dialog.Push("pbdeletef").Push("pbnewf", Answering(Warned("Warning_.Text")));
  dialog.List(kList).DoubleClick("Width", Answering(Warned("Warning_.Text")));
  EXPECT_FALSE(rule->IsRemoved());
  EXPECT_TRUE(dialog.IsShown());
}

TEST_F(Formulas, ReadOnlyParametersAndDataManagementGetNoFormula) {
  width->SetUserAccessMode(YORIRymParm::UserAccessMode::ReadOnly);
  // Width is read-only and selected, so neither the button nor the double click opens an editor.
  // Cancel would fail to reach the dialog if one had come up.
  auto dialog = Open().Push("pbnewf");
  dialog.List(kList).DoubleClick("Width");
  dialog.Cancel();

  for (const auto& [mode, allowed] : {std::pair(4, true), std::pair(5, true), std::pair(1, false)}) {
    answers.dataManagementContext = {.inContext = true, .mode = mode};
    dialog = Open();
    for (const char* button : {"bnew", "pbnewf", "pbimport"}) EXPECT_EQ(dialog.CanUse(button), allowed) << button;
    // Mode 1 comes last and its dialog stays open, because the double click after the loop needs
    // it.
    if (allowed) dialog.Cancel();
  }
  // The double click does not pass through the disabled button, so it has to refuse on its own.
  dialog.List(kList).DoubleClick("Height", Answering(Told("YORKnowledgeHaldenErrors", "ImpossibleCreate")));
}

// Parameters

TEST_F(Formulas, NewParameterIsCurrentAndGoesOnlyAfterYes) {
  auto dialog = Open().Choose(kNewType, "Length").Push("bnew");
  // The new parameter is selected at once and the name field follows, so the user can rename it
  // without searching the list.
  EXPECT_THAT(dialog.List(kList).Selected(), ElementsAre("Length.1"));
  EXPECT_EQ(dialog.Text(kName), "Length.1");

  dialog.Push("pbdelete", Answering(Deleting("Param", No)));
  EXPECT_THAT(dialog.List(kList).Lines(), ElementsAre("Width", "Height", "Length.1"));
  dialog.Push("pbdelete", Answering(Deleting("Param", Yes).Saying("Length.1")));
  EXPECT_THAT(dialog.List(kList).Lines(), ElementsAre("Width", "Height"));
  EXPECT_THAT(part.ParameterSet().ChildNames(), ElementsAre("Width", "Height"));

  // Two confirmed deletions empty the list. The third pbdelete and pbnewf then have no current
  // parameter and must do nothing, which is why they get no reply.
  dialog.Push("pbdelete", Answering(Yes)).Push("pbdelete", Answering(Yes)).Push("pbdelete").Push("pbnewf");
  EXPECT_EQ(dialog.Text(kName), "");
  // Creating works from an empty list too, and Cancel does not take the new parameter back.
  dialog.Push("bnew").Cancel();
  EXPECT_THAT(part.ParameterSet().ChildNames(), SizeIs(1));
}

TEST_F(Formulas, ParameterOfAFeatureOrThatMayOnlyBeWrittenIsNotDeleted) {
  const TestFeature block = part.AddFeature("Block");
  block.AddLength("Depth");
  width->SetUserAccessMode(YORIRymParm::UserAccessMode::Write);
  // Taken after the access mode is changed, so that a difference at the end can come from the
  // dialog alone.
  const std::string before = part.Snapshot();
  auto dialog = Open();
  // Two reasons for refusal are tried: Depth belongs to a feature, and Width has write access. In
  // both cases the father is highlighted, which is Block for one and the parameter set for the
  // other.
  for (const auto& [row, father] : {std::pair("Block\\Depth", block), std::pair("Width", part.ParameterSet())}) {
    dialog.List(kList).SelectRow(row);
    dialog.Push("pbdelete", Answering(Told("YORParamInspectorFrame", "YORParamInspectorFrame.FormatWarning_.Text")));
    EXPECT_THAT(user.Highlighted(), ElementsAre(father)) << row;
  }
  EXPECT_EQ(part.Snapshot(), before);
  EXPECT_THAT(dialog.List(kList).Lines(), Contains("Width"));
}

TEST_F(Formulas, ExternalParameterIsDeletedWhateverItsAccess) {
  part.Publish("Span", height);
  const TestPart cover("Cover");
  const TestParameter imported(
      YORISpecImport_var(height)->Import(height->BuildPath(), cover->BuildPath(), YORISpecImport::Mode::Published));
  // If the import had ordinary user access the test would pass without showing anything, so this
  // is made sure of first.
  ASSERT_NE(imported->GetUserAccessMode(), YORIRymParm::UserAccessMode::User);
  auto dialog = Open();
  dialog.List(kList).SelectRow(imported.Name());
  dialog.Push("pbdelete", Answering(Deleting("Param", Yes)));
  EXPECT_TRUE(YORISpecObject_var(imported)->IsRemoved());
  EXPECT_THAT(dialog.List(kList).Lines(), IsEmpty());
}

TEST_F(Formulas, ParameterRemovedElsewhereLeavesTheList) {
  const TestParameter depth = part.AddLength("Depth");
  auto dialog = Open();
  dialog.List(kList).SelectRow("Height");
  // Height is the current parameter when it goes, so the row must leave and the fields must pass
  // to Width without a click.
  user.Do([&] { height->Remove(); });
  EXPECT_THAT(dialog.List(kList).Lines(), ElementsAre("Width", "Depth"));
  EXPECT_EQ(dialog.Text(kName), "Width");

  user.Do([&] { depth->Remove(); });
  // Depth is not current when it is removed, so its row may still stand. Selecting it must drop
  // the row and fall back to Width instead of showing a parameter that is gone.
  dialog.List(kList).SelectRow("Depth");
  EXPECT_THAT(dialog.List(kList).Lines(), ElementsAre("Width"));
  EXPECT_EQ(dialog.Text(kName), "Width");
}

TEST_F(Formulas, MultipleValuesAreAskedForAndJournaledOnlyAfterOk) {
  answers.journal.isActive = true;
  auto dialog = Open().Choose(kNewType, "Length");
  ValueCount(dialog).SelectRow("Multiple values");
  dialog.Push("bnew");
  // While values are being asked for, the create button is off, so a second parameter cannot be
  // started in between.
  EXPECT_FALSE(dialog.CanUse("bnew"));
  user.TopDialog().Cancel();
  // Cancelling the values does not cancel the parameter: Length.1 exists and is selected, but no
  // value was journaled for it.
  EXPECT_THAT(dialog.List(kList).Selected(), ElementsAre("Length.1"));
  EXPECT_THAT(answers.journal.lines, Not(Contains(HasSubstr("put_Value"))));

  dialog.Push("bnew");
  EXPECT_TRUE(user.TopDialog().Widget("Value").HasFocus());
  user.TopDialog().Enter("Value", "4mm").Ok();
  // Rows count from 0: Width, Height, Length.1 and then Length.2. The journal line gives the value
  // as the bare number 4, without its unit.
  EXPECT_THAT(dialog.List(kList).Row(3), ElementsAre("Length.2", "4mm", "", ""));
  EXPECT_EQ(answers.journal.lines.back(), "OrvelDimension Length.2.put_Value(4)");

  // Multiple values is still chosen, yet a Boolean is made and selected straight away. For a List
  // the choice of the count is switched off altogether.
  dialog.Choose(kNewType, "Boolean").Push("bnew");
  EXPECT_THAT(dialog.List(kList).Selected(), ElementsAre("Boolean.1"));
  dialog.Choose(kNewType, "List");
  EXPECT_FALSE(ValueCount(dialog)->IsSensitive());
}

TEST_F(Formulas, NewParameterUnderAnotherFilterSwitchesToUserParameters) {
  part.AddFeature("Block").AddLength("Depth");
  // The list is narrowed to Length, where a new Angle would be invisible, so the filter has to
  // move. User parameters shows it and leaves out Depth, which belongs to a feature.
  auto dialog = Open().Choose(kTypeFilter, "Length").Choose(kNewType, "Angle").Push("bnew");
  EXPECT_EQ(dialog.Text(kTypeFilter), "User parameters");
  // The first Angle in the part also adds that type to the filter's choices.
  EXPECT_THAT(dialog.List(kTypeFilter).Lines(), Contains("Angle"));
  EXPECT_THAT(dialog.List(kList).Lines(), ElementsAre("Width", "Height", "Angle.1"));

  // Under the new filter, creating and deleting work as usual: Angle.2 comes and goes while
  // Angle.1 stays.
  dialog.Push("bnew").Push("pbdelete", Answering(Yes));
  EXPECT_THAT(dialog.List(kList).Lines(), ElementsAre("Width", "Height", "Angle.1"));
}

TEST_F(Formulas, MenuHidesAndShowsTheSelectedParameters) {
  const TestParameter depth = part.AddFeature("Block").AddLength("Depth");
  auto dialog = Open();
  ListDriver list = dialog.List(kList).SelectRow(depth.Name());
  // Depth belongs to a feature, so its menu has nothing to offer.
  EXPECT_THAT(dialog.Menu(kList).Titles(), IsEmpty());

  list.SelectRow("Height");
  dialog.Menu(kList).Choose("Hide");
  // The filter in use also lists hidden parameters, so the row stays and the menu turns to Show.
  EXPECT_THAT(list.Lines(), SizeIs(3));
  EXPECT_THAT(dialog.Menu(kList).Titles(), ElementsAre("Show"));

  // One of the two is already hidden and the other is not. The menu offers Hide for such a mix and
  // must leave both hidden.
  list.SelectRows({"Width", "Height"});
  dialog.Menu(kList).Choose("Hide");
  dialog.Choose(kTypeFilter, "Hidden parameters");
  list.SelectRows({"Width", "Height"});
  dialog.Menu(kList).Choose("Show");
  // Once shown again, the rows no longer fit the hidden filter and leave the list.
  EXPECT_THAT(list.Lines(), IsEmpty());
  EXPECT_FALSE(width->IsHidden() || height->IsHidden());
}

// What is listed

TEST_F(Formulas, NameNarrowsTheTypeWhichIsRememberedWhileItMatches) {
  const TestParameter count = part.AddInteger("HoleCount");
  auto dialog = Open();
  // Five fixed lines come first, followed by the types that occur in the part, so Integer is there
  // because of HoleCount.
  EXPECT_THAT(dialog.List(kTypeFilter).Lines(),
              ElementsAre("All", "Renamed parameters", "Hidden parameters", "Visible parameters", "User parameters",
                          "Length", "Integer"));
  // Both filters must agree. The pattern h*t covers the whole name in either case, so Height fits
  // and Width does not; HoleCount fits too but is no Length.
  dialog.Choose(kTypeFilter, "Length").Enter(kNameFilter, "h*t");
  EXPECT_THAT(dialog.List(kList).Lines(), ElementsAre("Height"));
  dialog.Choose(kTypeFilter, "Integer");
  EXPECT_EQ(dialog.Text(kName), "HoleCount");
  dialog.Ok();
  // The type filter is written to the settings, from where the next dialog takes it.
  EXPECT_EQ(YORSettingRepository("Knowledge").Read<YORUnicodeString>("PreviousTypeFilter"), "Integer");

  dialog = Open();
  EXPECT_THAT(dialog.List(kList).Lines(), ElementsAre("HoleCount"));
  dialog.Cancel();
  // With the last Integer gone, the remembered filter matches nothing and the dialog falls back to
  // All instead of opening on an empty list.
  count->Remove();
  dialog = Open();
  EXPECT_EQ(dialog.Text(kTypeFilter), "All");
  EXPECT_THAT(dialog.List(kList).Lines(), SizeIs(2));
}

// Each key finds the rows and names of the key before, unless something changed meanwhile.
TEST_F(Formulas, KeysInTheNameFilterShowWhatChangedSinceTheKeyBefore) {
  const TestRelation formula = part.AddFormula(height, "Width * 2");
  const TestParameter depth = part.AddLength("Depth", "1mm");
  auto dialog = Open().TypeIn(kNameFilter, "i");
  ListDriver list = dialog.List(kList);
  // The filter holds one letter at most, so two backspaces empty it before the text is typed
  // again.
  const auto typeAgain = [&](const std::string& text) { dialog.TypeIn(kNameFilter, "\b\b" + text); };
  EXPECT_THAT(list.Lines(), ElementsAre("Width", "Height"));

  user.Do([&] { width->Rename("Span"); });
  typeAgain("i");
  // Renamed to Span, the parameter has no i any more and leaves, while the formula text of Height
  // shows the new name.
  EXPECT_THAT(list.Lines(), ElementsAre("Height"));
  EXPECT_THAT(list.Row("Height"), ElementsAre("Height", "20mm", "= Span * 2", "yes"));

  user.Do([&] { width.Set("7mm"); });
  typeAgain("i");
  EXPECT_THAT(list.Row("Height"), ElementsAre("Height", "14mm", "= Span * 2", "yes"));
  // Typing once more without a change gives the dialog a chance to keep its rows, so that the unit
  // alone has to make them new in the next step: 14mm becomes 1.4cm.
  typeAgain("i");
  standin::SetDisplayUnit(YORParmDictionary::FindUnit("cm"));
  typeAgain("i");
  EXPECT_THAT(list.Row("Height"), ElementsAre("Height", "1.4cm", "= Span * 2", "yes"));
  // Back to millimetres, as the rows checked below are written in them.
  standin::SetDisplayUnit(YORParmDictionary::FindUnit("mm"));

  user.Do([&] { part.AddFormula(depth, "Span"); });
  typeAgain("");
  EXPECT_THAT(list.Row("Depth"), ElementsAre("Depth", "7mm", "= Span", "yes"));

  user.Do([&] { formula->Remove(); });
  typeAgain("");
  EXPECT_THAT(list.Lines(), ElementsAre("Span", "Height", "Depth"));
  // Removing the formula empties the last two columns, while Height keeps the 14mm it was given.
  EXPECT_THAT(list.Row("Height"), ElementsAre("Height", "14mm", "", ""));
}

// A dialog opened again while nothing changed shows the rows of the one before; what changed meanwhile shows too.
TEST_F(Formulas, DialogOpenedAgainShowsWhatChangedWhileItWasClosed) {
  const TestRelation formula = part.AddFormula(height, "Width * 2");
  const auto heightRow = [&] {
    DialogDriver dialog = Open();
    const auto row = dialog.List(kList).Row("Height");
    // Closing before returning makes the next call open the dialog anew instead of reading a live
    // one.
    dialog.Cancel();
    return row;
  };
  EXPECT_THAT(heightRow(), ElementsAre("Height", "20mm", "= Width * 2", "yes"));
  // Nothing changed since the line before, so these may be rows kept from the first dialog. From
  // here on a single change is made before each look, and it must show through whatever was kept.
  EXPECT_THAT(heightRow(), ElementsAre("Height", "20mm", "= Width * 2", "yes"));

  user.Do([&] { width->Rename("Span"); });
  EXPECT_THAT(heightRow(), ElementsAre("Height", "20mm", "= Span * 2", "yes"));
  user.Do([&] { width.Set("7mm"); });
  EXPECT_THAT(heightRow(), ElementsAre("Height", "14mm", "= Span * 2", "yes"));
  // The display unit is changed outside user.Do and touches no parameter, so noticing changes in
  // the part would not be enough.
  standin::SetDisplayUnit(YORParmDictionary::FindUnit("cm"));
  EXPECT_THAT(heightRow(), ElementsAre("Height", "1.4cm", "= Span * 2", "yes"));
  standin::SetDisplayUnit(YORParmDictionary::FindUnit("mm"));
  user.Do([&] { formula->Deactivate(); });
  EXPECT_THAT(heightRow(), ElementsAre("Height", "14mm", "= Span * 2", "no"));
  user.Do([&] { formula->Remove(); });
  EXPECT_THAT(heightRow(), ElementsAre("Height", "14mm", "", ""));
}

// A rename reaches the parameter's own row, and the rows of the parameters below a feature renamed.
TEST_F(Formulas, DialogOpenedAgainShowsNewNames) {
  const TestParameter depth = part.AddFeature("Block").AddLength("Depth");
  const auto lines = [&] {
    DialogDriver dialog = Open();
    const auto shown = dialog.List(kList).Lines();
    dialog.Cancel();
    return shown;
  };
  EXPECT_THAT(lines(), ElementsAre("Width", "Height", "Block\\Depth"));
  user.Do([&] { height->Rename("Rise"); });
  EXPECT_THAT(lines(), ElementsAre("Width", "Rise", "Block\\Depth"));
  // The feature is renamed and not the parameter, so the row has to follow a change higher up in
  // its path.
  user.Do([&] { YORIAlias_var(YORRym_GetFather(depth))->SetAlias("Frame"); });
  EXPECT_THAT(lines(), ElementsAre("Width", "Rise", "Frame\\Depth"));
}

// A new parameter under another type filter switches the list to this text, which the filter must know as its own.
TEST_F(Formulas, UsersFilterReadsAsTheFiltersUserLine) {
  EXPECT_EQ(YORGetNlsString("YORParmFilters", "YORParmFilters.Users"),
            YORGetNlsString("YORVudFilterParm", "YORVudFilterParm.Filter5"));
}

TEST_F(Formulas, PicksChooseThePublisherAndTheRow) {
  const TestFeature block = part.AddFeature("Block");
  const TestParameter depth = block.AddLength("Depth");
  const TestParameter secret = block.AddLength("Secret");
  secret->SetUserAccessMode(YORIRymParm::UserAccessMode::NotSeen);
  user.Select({part, block});
  auto dialog = Open();
  EXPECT_EQ(dialog.Title(), "Formulas: BracketBlock");
  // With the part and a feature of it selected, the feature is the publisher, so the list has
  // Depth alone. Secret is not seen and gets no row.
  EXPECT_THAT(dialog.List(kList).Lines(), ElementsAre(depth.Name()));

  user.Pick(secret);
  user.Pick(height);
  // Picking Height from outside the current publisher changes to the set that holds it and selects
  // its row.
  EXPECT_THAT(dialog.List(kList).Lines(), ElementsAre("Width", "Height"));
  EXPECT_EQ(dialog.Text(kName), "Height");

  user.Pick(part);
  EXPECT_EQ(dialog.Title(), "Formulas: Bracket");
  // The three rows are Width, Height and Depth; Secret stays out here as well.
  EXPECT_THAT(dialog.List(kList).Lines(), SizeIs(3));
}

TEST_F(Formulas, IncrementalModeStartsFromTheParameterSetEvenIfThereIsNoneYet) {
  part.AddFeature("Block").AddLength("Depth");
  auto dialog = Open().Check("cbincremental");
  // Incremental mode starts from the parameter set and lists what is directly in it, so the Depth
  // of Block is missing.
  EXPECT_EQ(dialog.Title(), "Formulas: Parameters");
  EXPECT_THAT(dialog.List(kList).Lines(), ElementsAre("Width", "Height"));
  dialog.Cancel();

  const TestPart empty("Pin");
  dialog = Open();
  // The check mark outlasts the dialog and the change of part. Pin has no parameter set yet, so
  // the title can name one only after bnew has made the first parameter.
  EXPECT_TRUE(dialog.IsChecked("cbincremental"));
  dialog.Push("bnew");
  EXPECT_EQ(dialog.Title(), "Formulas: Parameters");
  dialog.Uncheck("cbincremental");
  EXPECT_EQ(dialog.Title(), "Formulas: Pin");
  EXPECT_THAT(dialog.List(kList).Lines(), ElementsAre("Real.1"));
}

TEST_F(Formulas, AssemblyListsPublishedParametersWithWhatDrivesThem) {
  part.AddRule("Sizing", "Width = 3mm");
  part.Publish("Span", width);
  const TestFeature publication = part.Publish("Rise", height);
  const TestProduct assembly;
  const TestFeature instance = assembly.AddInstance(part);
  assembly.AddLength("Gap", "2mm");

  auto dialog = Open();
  // The rule lives in the part and not in the assembly, so the driver column puts the part's name
  // before the rule's.
  EXPECT_THAT(dialog.List(kList).Row("Bracket.1\\Span"),
              ElementsAre("Bracket.1\\Span", "3mm", "Bracket:Sizing", "yes"));
  // The pick needs the whole path from the assembly through the instance and its publication,
  // since Height alone would not say through which instance it is meant.
  YORPathElement path(assembly);
  for (const YORBaseUnknown_var& step : YORListValYORBaseUnknown_var{instance, publication, height}) {
    path.AddChildElement(step);
  }
  user.Pick(path);
  dialog.Push("pbnewf");
  user.TopDialog().Type("Gap * 4").Ok();
  // Gap is 2mm, so the formula made in the assembly gives 2 * 4 = 8mm to a parameter of the part.
  EXPECT_EQ(height.Text(), "8mm");
  EXPECT_THAT(dialog.List(kList).Row("Bracket.1\\Rise"), ElementsAre("Bracket.1\\Rise", "8mm", "= Gap * 4", "yes"));

  dialog.Enter(kNameFilter, "Gap");
  user.Do([&] { part.Product()->SetAlias("Angle plate"); });
  // Gap alone has the filter's text in its name, yet three rows stand after the product is
  // renamed: Span, Rise and Gap. The change fills the list again without the narrowing.
  EXPECT_THAT(dialog.List(kList).Lines(), SizeIs(3));
}

// The command

TEST_F(Formulas, ApplyAndOkUpdateThePart) {
  auto dialog = Open();
  // The naming mode is switched on while the dialog is open and has to be switched back when it
  // ends, as the last check shows.
  EXPECT_EQ(answers.switches.namingMode, 1);
  dialog.Apply();
  dialog.Ok();
  // Apply and OK update once each, which makes two calls.
  EXPECT_THAT(answers.calls, Contains("Update AutoUpdateKeepReport").Times(2));
  EXPECT_FALSE(dialog.Exists());
  EXPECT_EQ(answers.switches.namingMode, 0);
}

TEST_F(Formulas, UndoMakesTheRelationSetBeLookedUpAgain) {
  class Undoing : public YORStateCommand {
   public:
    Undoing() : YORStateCommand({}, YORDlgEngDefault, YORCommandMode::Shared) {}
    void BuildGraph() override { ExecuteUndoAtEnd(); }
  };

  const TestFeature first = part.RelationSet();
  Open();
  EXPECT_EQ(YOREditorContext::current_.RelationSet(), first);
  const TestFeature second = part.AddRelationSet("Others");
  // The new set goes where a lookup meets it before the first one. The context still holds the
  // first until the undo makes it look again.
  part->InsertAt(1, second);
  user.Do([] { new Undoing; });
  EXPECT_EQ(YOREditorContext::current_.RelationSet(), second);
}

TEST_F(Formulas, WithoutARootOrAnEditorTheCommandEndsAtOnce) {
  // Kept before closing, because the second half needs a root after the part itself has been
  // closed.
  const YORIParmPublisher_var formerRoot = part;
  part.Close();
  EXPECT_FALSE(user.Start("YORParamEditorCmd").Exists());
  EXPECT_FALSE(user.ActiveCommand());
  EXPECT_FALSE(YORCommandHeader::GetHeaderFromList("Calculator")->IsAvailable());

  // This time there is a root but no editor, and the command must end just as quietly.
  YOREditorContext::current_.SetRootWithOutUI(formerRoot);
  EXPECT_FALSE(user.Start("YORParamEditorCmd").Exists());
  EXPECT_FALSE(user.ActiveCommand());
  // The context is static and outlives the test, so the root is taken out again to keep it from
  // reaching the next one.
  YOREditorContext::current_.SetRootWithOutUI(nullptr);
}

}  // namespace
