// The edition command, the table's properties and its sheet.
#include "tests/design-tables/EditionTest.h"
#include "standin/component/Ties.h"

namespace {

class Edition : public EditionTest {
 protected:
  // The header of the creation command serves as a probe: it is unavailable while a table is being
  // edited, so its return shows that the edition has let go.
  static bool CanCreateTables() { return YORCommandHeader::GetHeaderFromList("DesignTable")->IsAvailable(); }

  void ExpectEnded() {
    EXPECT_FALSE(user.ActiveCommand());
    EXPECT_THAT(user.ShownDialogs(), IsEmpty());
    EXPECT_TRUE(CanCreateTables());
  }
};

TEST_F(Edition, ChangesAreMadeAtOnceAndCancelKeepsThem) {
  // Edit also stores the dialog in the fixture, which is why the later steps can go on with
  // dialog.
  Edit().Enter("NameEditor", "Sizes").Enter("CommentEditor", "standard");
  EXPECT_FALSE(CanCreateTables());
  dialog.Enter("NameEditor", "", Answering(Told(kCatalog, "InvalidName")));
  EXPECT_EQ(dialog.Text("NameEditor"), "Sizes");
  dialog.Uncheck("ActivityCheck");
  // Selecting a row of an inactive table changes its configuration only. Width keeps the 30mm of
  // row 1 until activation applies row 2 and makes it 10mm.
  Rows().SelectRow("2");
  EXPECT_EQ(dialog.Title(), "Sizes (inactive), configuration #2");
  EXPECT_EQ(width.Text(), "30mm");

  dialog.Check("ActivityCheck");
  // Switched off behind the dialog's back, the synchronous state is on again once the dialog has
  // been left.
  table->SetSynchronous(false);
  dialog.Cancel();
  EXPECT_EQ(width.Text(), "10mm");
  EXPECT_EQ(table->Name() + " " + table->GetComment(), "Sizes standard");
  EXPECT_TRUE(table->IsSynchronous());
  ExpectEnded();
}

TEST_F(Edition, CommandEndsWhenItHasNothingToEdit) {
  user.Start("YORModifyDTCmd");
  ExpectEnded();

  answers.storage.proxyHolders = {"T1"};
  Edit(Answering(Told("YORRymParamFrame", "YORRymParamFrame.QMBProxiesWarning.Text")));
  ExpectEnded();

  answers.storage.proxyHolders.clear();
  table->SetSheet(nullptr);
  Edit(Answering(Told(kCatalog, "DeletedSheetError")));
  ExpectEnded();
}

TEST_F(Edition, OKNeedsAConfigurationAndADocumentThatCanBeSaved) {
  // Configuration 0 means that no row is chosen; both Apply and OK refuse it and leave the dialog
  // open.
  table->SetConfiguration(0);
  Edit().Apply(Answering(Told(kCatalog, "NoConfigurationMessage")));
  dialog.Ok(Answering(Told(kCatalog, "NoConfigurationMessage")));

  Rows().SelectRow("3");
  dialog.Apply();
  answers.storage.whySavingIsUnsafe = "checked out";
  dialog.Ok(Answering(Told("checked out")));
  answers.storage.whySavingIsUnsafe.reset();
  dialog.Ok();
  ExpectEnded();
}

TEST_F(Edition, ConfigurationBeyondTheRowsBecomesTheFirstUnlessTheFileIsMissing) {
  // The sheet has three rows, so 4 is out of range and the edition falls back to 1.
  table->SetConfiguration(4);
  Edit().Ok();
  EXPECT_EQ(table->GetConfiguration(), 1);

  table->SetConfiguration(3);
  // The sheet must take its copy while the file still exists; the copy is then all that is left of
  // the rows.
  table.Sheet()->SetCopyMode(true);
  remove(folder / "t.txt");
  EXPECT_FALSE(Edit().CanUse("EditTableButton"));
  dialog.Uncheck("CopyModeCheck", Answering(Asked(kCatalog, "CopyModeQuestion", No)));
  EXPECT_TRUE(dialog.IsChecked("CopyModeCheck") && table.Sheet()->HoldsData());
  dialog.Uncheck("CopyModeCheck", Answering(Yes)).Cancel();
  EXPECT_FALSE(table.Sheet()->HoldsData());

  // With neither file nor copy the number of rows is unknown, so 3 is not treated as out of range
  // and survives.
  Edit().Cancel();
  EXPECT_EQ(table->GetConfiguration(), 3);
}

TEST_F(Edition, ActivationDropsAssociationsThatTheSheetHasLost) {
  Edit().Uncheck("ActivityCheck");
  folder.Write("t.txt", "Count\n8\n");
  dialog.Push("EditTableButton");
  // While the table is inactive the association with the lost column remains and shows as an empty
  // cell. Activation drops it with a warning, and the column goes with it.
  EXPECT_THAT(Rows().Row(0), ElementsAre("<1>", "", "8"));

  dialog.Check("ActivityCheck");
  EXPECT_THAT(TakeMessages(), ElementsAre(MessageFrom("T1", "Warning", "Width")));
  EXPECT_THAT(Rows().Row(0), ElementsAre("<1>", "8"));
  EXPECT_EQ(count.Text(), "8");
}

TEST_F(Edition, DrivenActivityCannotBeSwitched) {
  part.AddFormula(TestParameter(table->ActivityParameter()), "true");
  EXPECT_FALSE(Edit().CanUse("ActivityCheck"));
}

TEST_F(Edition, SpreadsheetHoldsTheDialogOpenUntilItIsSaved) {
  UseTable(AddWorkbook(folder / "t.xls", {kThreeRows}), {width});
  Edit().Push("EditTableButton");
  // An open workbook blocks both ways out. Saving it lifts the block and brings the new value into
  // the rows and into Width.
  dialog.Ok(Answering(Told(kCatalog, "CloseExcel")));
  dialog.Cancel(Answering(Told(kCatalog, "CloseExcel")));

  user.Do([&] { table.SaveInEditor("Width (mm)\n7\n"); });
  EXPECT_THAT(Rows().Column(1), ElementsAre("7mm"));
  EXPECT_EQ(width.Text(), "7mm");

  // A workbook that fails to open gives one message and must not hold the dialog, so OK works.
  answers.sheetEditor.opens = false;
  dialog.Push("EditTableButton");
  EXPECT_THAT(TakeMessages(), SizeIs(1));
  dialog.Ok();
  ExpectEnded();
}

TEST_F(Edition, SpreadsheetIsWatchedOnceHoweverOftenTheTableIsShown) {
  UseTable(AddWorkbook(folder / "t.xls", {kThreeRows}), {width, count});
  Edit().Uncheck("ActivityCheck").Push("EditTableButton");
  user.Do([&] { table.SaveInEditor("Count\n8\n"); });
  dialog.Check("ActivityCheck");
  EXPECT_THAT(TakeMessages(), ElementsAre(MessageFrom("T2", "Warning", "Width")));

  // The table has been shown several times by now. A second subscription would have each save
  // handled twice.
  EXPECT_EQ(table.Sheet()->GetTies().Subscribers().Count(YORIRymOleSheet::ModificationEvent()), 1);
}

TEST_F(Edition, ManagedSheetIsFetchedBeforeItIsOpened) {
  UseTable(AddWorkbook(folder / "t.xls", {kThreeRows}), {width});
  answers.managedSheets = {.areManaged = true, .haveLocalCopy = false, .areEditable = false, .givesLocalCopy = false};
  // Declining the fetch opens nothing and the dialog can be left. Accepting it while no copy is to
  // be had gives one message.
  Edit().Push("EditTableButton", Answering(Asked(kCatalog, "FileProjectionQuestion", No))).Cancel();
  Edit().Push("EditTableButton", Answering(Yes));
  EXPECT_THAT(TakeMessages(), SizeIs(1));
  dialog.Cancel();

  answers.managedSheets.givesLocalCopy = true;
  Edit();
  // Cleared after Edit, because ElementsAre compares the whole list and only the calls made by the
  // push are meant.
  answers.calls.clear();
  dialog.Push("EditTableButton", Answering(Yes));
  EXPECT_THAT(answers.calls, ElementsAre("FetchLocalCopy t.xls", "SetReadOnlyMode t.xls", "SetWriteMode t.xls",
                                         "SetReadOnlyMode t.xls", "OpenForEdition t.xls"));
  user.Escape();
  // The flag is static, so if Escape left it raised it would reach beyond this command.
  EXPECT_FALSE(YORRymSheet::DuringSheetEdition_());
}

TEST_F(Edition, ReadOnlyFileIsOpenedAfterAWarning) {
  // Without write permission the user is warned, but the file is opened all the same.
  permissions(folder / "t.txt", std::filesystem::perms::owner_read);
  Edit().Push("EditTableButton", Answering(Told(kCatalog, "ReadOnlyDesignTableWarning")));
  EXPECT_THAT(answers.calls, Contains("OpenForEdition t.txt"));
}

}  // namespace
