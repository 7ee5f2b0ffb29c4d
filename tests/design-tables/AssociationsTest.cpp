// The Associations page, and the dialog that creates parameters.
#include "tests/design-tables/EditionTest.h"

namespace {

constexpr const char* kFrameCatalog = "YORAssociationsFrame";

// Works on the table T1, whose columns are Width, Count and Label. Width and Count start out
// associated with the parameters of the same name, and Label is free.
class Associations : public EditionTest {
 protected:
  // The unnamed argument is there for its lifetime: a temporary lives until the end of the full
  // expression, so its replies also cover buttons pushed in the same chain as Open.
  DialogDriver Open(const Answering& = Answering()) {
    dialog = user.Do([this] { new YORModifyDTCmd(table); });
    return dialog.SelectPage("AssociationsPage");
  }

  DialogDriver CreateParameters() {
    dialog.Push("CreateParametersButton");
    // The list holds one dialog, so the edition dialog is hidden while parameters are being
    // created.
    EXPECT_THAT(user.ShownDialogs(), ElementsAre("CreateParamDlg"));
    return user.TopDialog();
  }

  ListDriver Parameters() const { return dialog.List("ParametersListSel"); }
  ListDriver Columns() const { return dialog.List("ColumnsListSel"); }
  ListDriver Associated() const { return dialog.List("AssociationsMultilist"); }
};

TEST_F(Associations, ParameterOfASuitableTypeIsAssociated) {
  part.AddAngle("Tilt");
  part.AddString("Name");
  // Driven and External are expected to be missing from the list, one because a formula drives it,
  // the other because the user may not write it. Count is missing because it is already
  // associated.
  part.AddFormula(part.AddLength("Driven"), "Width");
  part.AddReal("External")->SetUserAccessMode(YORIRymParm::UserAccessMode::ReadOnly);
  table->RemoveAssociation("Width");
  Open();
  EXPECT_THAT(Columns().Lines(), ElementsAre("Width", "Label"));
  EXPECT_THAT(Parameters().Lines(), ElementsAre("Width", "Tilt", "Name"));

  // Several parameters can be highlighted together, but an association takes one, so the button is
  // disabled.
  Parameters().SelectRows({"Width", "Tilt"});
  EXPECT_THAT(NamesOf(user.Highlighted()), ElementsAre("Width", "Tilt"));
  EXPECT_FALSE(dialog.CanUse("AddAssociationButton"));
  Parameters().SelectRow("Tilt");
  // Tilt is an angle and the Width column holds lengths, so the push ends in a message and the
  // column stays free.
  dialog.Push("AddAssociationButton", Answering(Told(kFrameCatalog, "TypeWarningMessage")));

  Parameters().SelectRow("Name");
  Columns().SelectRow("Label");
  dialog.Push("AddAssociationButton");
  EXPECT_THAT(Associated().Row(1), ElementsAre("Name", "Label"));
  EXPECT_THAT(Parameters().Lines(), Not(Contains("Name")));
  // The parameter receives the Label of the current row as soon as it is associated.
  EXPECT_EQ(part.Parameter("Name").Text(), "b");

  // Width gains a formula while the page is open and still offers it. The table then refuses the
  // association, the error is reported, and the column remains in the list.
  user.Do([&] { part.AddFormula(width, "2mm"); });
  dialog.Push("AddAssociationButton");
  EXPECT_THAT(TakeMessages(), ElementsAre(MessageFrom("T1", "Error", "Width")));
  EXPECT_THAT(Columns().Lines(), ElementsAre("Width"));
}

TEST_F(Associations, DissociatingAllDropsTheConfigurationAndTheFirstAssociationRestoresOne) {
  table->SetConfiguration(3);
  Open();
  Associated().SelectRows({"Width", "Count"});
  // The second push finds no association to move and must do nothing. The freed columns join the
  // end of their list, Count before Width.
  dialog.Push("RemoveAssociationButton").Push("UpButton");
  EXPECT_THAT(Columns().Lines(), ElementsAre("Label", "Count", "Width"));
  EXPECT_THAT(Parameters().Lines(), ElementsAre("Width", "Count"));
  EXPECT_FALSE(dialog.CanUse("RemoveAssociationButton") || dialog.CanUse("RenameButton"));
  EXPECT_EQ(dialog.Title(), "T1 (active)");

  Columns().SelectRow("Width");
  dialog.Push("AddAssociationButton").SelectPage("ConfigurationsPage");
  // Row 1 becomes current, not the row 3 that was set before the associations were dropped.
  EXPECT_THAT(Rows().Row(0), ElementsAre("<1>", "30mm"));
  EXPECT_EQ(width.Text(), "30mm");
}

TEST_F(Associations, RefusedRemovalStillShowsWhatWasRemovedBeforeIt) {
  Open();
  // Removed behind the dialog's back, so the page still shows a line that the table no longer has.
  // Removal runs from the last line up: Count goes first, then Width is refused, and the page must
  // show that Count is gone.
  table->RemoveAssociation("Width");
  Associated().SelectRows({"Width", "Count"});
  dialog.Push("RemoveAssociationButton");
  EXPECT_THAT(Associated().Lines(), ElementsAre("Width"));
  EXPECT_THAT(Parameters().Lines(), Contains("Count"));
  EXPECT_EQ(table->GetConfiguration(), 0);
}

TEST_F(Associations, MovedAssociationStaysSelectedAlone) {
  Open().Push("DownButton");
  EXPECT_THAT(table.Associations(), ElementsAre("Count=Count", "Width=Width"));
  EXPECT_THAT(Associated().Selected(), ElementsAre("Width"));
  // Width is already last, so this push does not change the order, but the selection passes to
  // Count.
  dialog.Push("DownButton");
  EXPECT_THAT(Associated().Selected(), ElementsAre("Count"));

  // With nothing selected the push has no effect: the row still begins with 2, the value of Count.
  Associated().SelectLines({});
  dialog.Push("DownButton").SelectPage("ConfigurationsPage");
  EXPECT_THAT(Rows().Row(0), ElementsAre("<1>", "2", "30mm"));
}

TEST_F(Associations, ParametersAreRenamedAfterTheirColumns) {
  const auto depth = part.AddFeature("Block").AddLength("Depth");
  UseTable(folder.Write("u.txt", "Width (mm)\tCount\tBlock\\Depth (mm)\n1\t2\t3\n"), {width, count, depth});
  width->Rename("W");
  count->Rename("N");
  // Cancel renames nothing, which is why the line can still be found as N. No renames the selected
  // parameter alone, so W remains; Yes renames the others too.
  Open().Push("RenameButton", Answering(Cancel));
  Associated().SelectRow("N");
  dialog.Push("RenameButton", Answering(No));
  EXPECT_THAT(Associated().Lines(), ElementsAre("W", "Count", "Block\\Depth"));
  dialog.Push("RenameButton", Answering(Yes));
  EXPECT_THAT(Associated().Lines(), ElementsAre("Width", "Count", "Block\\Depth"));
}

TEST_F(Associations, NewTableIsAssociatedByNameAndActivated) {
  // Each column tests one outcome. The quoted name matches its parameter, Label names a length
  // although its cell is the text x, Other has no parameter, and Count matches.
  part.AddReal("wall thickness");
  part.AddLength("Label");
  UseTable(folder.Write("u.txt", "Label\t`wall thickness`\tOther\tCount\nx\t1.5\t0\t4\n"), {});
  // Creation has to switch the table on again, which the check box and the value 4 from the first
  // row confirm.
  table->Deactivate();
  dialog = user.Do([&] { new YORModifyDTCmd(table, /*isCreation=*/true); },
                   Answering(Asked(kCatalog, "AssociationsMsg", Yes),
                             Told(kFrameCatalog, "SameNameNotTypeMessage").Saying("Label")));
  EXPECT_THAT(Associated().Column(1), ElementsAre("`wall thickness`", "Count"));
  EXPECT_THAT(Columns().Lines(), ElementsAre("Label", "Other"));
  EXPECT_TRUE(dialog.IsChecked("ActivityCheck"));
  EXPECT_EQ(count.Text(), "4");
}

TEST_F(Associations, PicksAndFiltersNarrowTheParameters) {
  const auto block = part.AddFeature("Block");
  const auto depth = block.AddLength("Depth");
  block.AddAngle("Draft");
  const auto note = part.AddString("Note");
  Edit();
  // Picked before the page is opened, and the pick still limits the list to the block. The filter
  // "dep" finds Depth regardless of case.
  user.Pick(block);
  dialog.SelectPage("AssociationsPage").Enter("VudFilterName_", "dep");
  EXPECT_THAT(Parameters().Lines(), ElementsAre("Block\\Depth"));
  // Choosing a type sets aside both the pick and the name filter: Note lies outside Block and does
  // not contain "dep".
  dialog.Choose("VudFilterTypeCbo_", "String");
  EXPECT_THAT(Parameters().Lines(), ElementsAre("Note"));

  // Picking a parameter lists its whole feature, with short names, and drops the type filter, as
  // neither of the two is a string.
  user.Pick(depth);
  EXPECT_THAT(Parameters().Lines(), ElementsAre("Depth", "Draft"));
  // Count is already associated, so the pick selects its association instead of a line among the
  // free parameters.
  user.Pick(count);
  EXPECT_THAT(Associated().Selected(), ElementsAre("Count"));
  user.Pick(part);
  user.Pick(note);
  EXPECT_THAT(Parameters().Selected(), ElementsAre("Note"));
}

TEST_F(Associations, ParameterFromOutsideTheRootIsRefused) {
  const TestProduct assembly;
  const auto foreign = assembly.AddString("Foreign");
  user.Activate(part);
  Open();
  // Hands the parameter straight to the dialog, since it lies outside the part that is active. The
  // push must refuse it and leave the two associations as they were.
  user.Do([&] { dialog.As<YORRymSelectionDlg>().OnLiteralSelection(foreign); });
  dialog.Push("AddAssociationButton", Answering(Told(kFrameCatalog, "AssociationsOutMes")));
  EXPECT_THAT(table.Associations(), SizeIs(2));
}

TEST_F(Associations, PublicationsAreOfferedOnceHoweverOftenTheSheetIsRead) {
  part.Publish("Note", part.AddString("Text"));
  const TestProduct assembly;
  assembly.AddInstance(part);
  table = TestTable(assembly, "T2", folder / "t.txt");
  user.Activate(assembly);
  // Each push makes the page read the sheet again, and the publication must not be added a second
  // time.
  Open().Push("EditTableButton").Push("EditTableButton");
  EXPECT_THAT(Parameters().Lines(), Contains(HasSubstr("Note")).Times(1));
}

TEST_F(Associations, DamagedOnesAreResetOnRequest) {
  table.DamageAssociations();
  // No keeps what is left of the associations, with the reset switch on and no rows to show. The
  // reply outlives Open and is still in force when RenameButton is pushed.
  Open(Answering(Asked(kFrameCatalog, "ResetAssocQuestion", No))).Push("RenameButton", Answering(Yes));
  EXPECT_THAT(Associated().Lines(), ElementsAre("Width"));
  EXPECT_TRUE(table->IsResetSwitchOn());
  EXPECT_THAT(Rows().Lines(), IsEmpty());
  dialog.Cancel();

  // Yes drops the remaining association as well, so the three columns are free again and the
  // switch is off.
  Open(Answering(Yes));
  EXPECT_THAT(Columns().Lines(), ElementsAre("Width", "Count", "Label"));
  EXPECT_FALSE(table->IsResetSwitchOn());
}

// Creating parameters

TEST_F(Associations, CreatedParametersTakeTheTypesOfTheirColumns) {
  // The type comes from the unit in the title or from the first value: 1.5 gives a real, false a
  // boolean, deg an angle and 4 an integer. An empty cell and plain text both give a string.
  UseTable(folder.Write("u.txt", "R\tOn\tTilt (deg)\tN\tBlank\tUnwanted\n1.5\tfalse\t30\t4\t\tx\n"), {});
  // An inactive table does not write its values, so the new parameters keep their defaults. On
  // reads true although its cell says false.
  table->Deactivate();
  Open();
  auto creation = CreateParameters();
  auto list = creation.List("ParametersList");
  EXPECT_THAT(list.Column(1), ElementsAre("Real", "Boolean", "Angle", "Integer", "String", "String"));
  list.SelectLines({0, 1, 2, 3, 4});
  creation.Ok();

  Texts values;
  for (const char* name : {"R", "On", "Tilt", "N", "Blank"}) values.push_back(part.Parameter(name).Text());
  EXPECT_THAT(values, ElementsAre("0", "true", "0deg", "0", ""));
  EXPECT_THAT(Columns().Lines(), ElementsAre("Unwanted"));
  dialog.Push("RemoveAssociationButton");
  EXPECT_THAT(Parameters().Lines(), Contains("R"));
}

TEST_F(Associations, CreationThatStopsHalfwayNeitherDuplicatesNorLeavesParameters) {
  UseTable(folder.Write("u.txt", "A\tB\tC\n1\t2\t3\n"), {});
  // Stops the creation at the third column, after A and B have been made.
  answers.parameters.refusedNames = {"C"};
  Open();
  auto creation = CreateParameters();
  creation.Ok();
  // The second attempt must reuse A and B, not add them again. Closing the dialog then takes both
  // back.
  creation.Ok();
  EXPECT_THAT(part.ParameterSet().ChildNames(), ElementsAre("Width", "Count", "A", "B"));
  creation.Close();
  EXPECT_THAT(part.ParameterSet().ChildNames(), ElementsAre("Width", "Count"));

  creation = CreateParameters();
  creation.Ok();
  // Narrowing the choice to B after the failed attempt lets this one succeed; A, which is no
  // longer wanted, is removed.
  creation.List("ParametersList").SelectRow("B");
  creation.Ok();
  EXPECT_THAT(table.Associations(), ElementsAre("B=B"));

  // Fails at C once more, and Escape undoes A. B belongs to the creation that was completed and
  // stays.
  CreateParameters().Ok();
  user.Escape();
  EXPECT_THAT(part.ParameterSet().ChildNames(), ElementsAre("Width", "Count", "B"));
  EXPECT_THAT(user.ShownDialogs(), IsEmpty());
}

TEST_F(Associations, CreationSurvivesASaveOfTheSpreadsheet) {
  UseTable(AddWorkbook(folder / "t.xls", {kThreeRows}), {width, count});
  Open();
  auto creation = CreateParameters();
  // The save moves Label from the third column to the first and replaces the rows while the dialog
  // is open. Creation must follow the column by its title to arrive at z.
  user.Do([&] { table.SaveInEditor("Label\tWidth (mm)\tCount\nz\t1\t1\n"); });
  creation.Ok();
  EXPECT_EQ(part.Parameter("Label").Text(), "z");
  EXPECT_THAT(Columns().Lines(), IsEmpty());
}

}  // namespace
