/*
 * Drives the DesignTable command through its dialogs and checks the resulting table, the files on
 * disk, the messages and what is left in the part. Most tests fill in the creation dialog with
 * Open and then go one of two ways: FromFile links an existing file, while ChooseParameters
 * followed by ChooseFile writes a new one from the current values. On success the edition dialog
 * comes to the front, and some tests go on to close it. The fixture records the state of the part
 * before the test body runs, and ExpectNothingCreated compares against that record after a cancel
 * or a failure.
 */
#include "Quillbook/host/frame/Header.h"
#include "tests/support/DelayedMessages.h"
#include "tests/support/FileChooser.h"
#include "tests/support/Tables.h"
#include "tests/support/TreeDriver.h"
#include "tests/support/UserTest.h"

namespace {

constexpr const char* kCatalog = "YORCreateDTDialog";

class TableCreation : public UserTest {
 protected:
  DialogDriver Open(const std::string& name = "T1") { return user.Start("DesignTable").Enter("NameEditor", name); }

  // Answers the file chooser.
  DialogDriver ChooseParameters(DialogDriver dialog, const Texts& names) {
    // OK has to come before TopDialog is asked, because TopDialog gives whichever dialog is in
    // front at that moment. The same holds for the second call below, which finds the file
    // chooser.
    dialog.Check("FromCurrentRButton").Ok();
    DialogDriver chooser = user.TopDialog();
    chooser.List("ParametersSel").SelectRows(names);
    chooser.Push("AddButton").Ok();
    return user.TopDialog();
  }

  // Answers the dialog that is then in front.
  DialogDriver FromFile(DialogDriver dialog, const std::filesystem::path& file,
                        const Answering& = Answering(AssociateByName(No))) {
    // The unnamed Answering argument is not read here. It is a temporary of the caller's full
    // expression, so it outlives both steps, and the reply covers questions raised by either.
    // Passing another Answering replaces the default No to the association question.
    dialog.Ok();
    return ChooseFile(file);
  }

  // Static because the default argument of FromFile calls it, and a default argument has no object
  // to work on.
  static Reply AssociateByName(YORAnswer answer) { return Asked("YORModifyDTDialog", "AssociationsMsg", answer); }

  TestTable Table(const char* name = "T1") const { return TestTable(part.Find(name)); }

  // The reference values date from the construction of the fixture, so they know Width and Count
  // but nothing that a test adds to the part later.
  void ExpectNothingCreated() {
    EXPECT_EQ(part.Snapshot(), before);
    EXPECT_EQ(part.Document().Content().FeatureCount(), featureCount);
    EXPECT_FALSE(user.ActiveCommand());
    EXPECT_THAT(user.ShownDialogs(), IsEmpty());
  }

  // Members are initialised in the order they are declared, so both parameters must stay above the
  // snapshot and the feature count. Declared below them, they would look like something the
  // command had created.
  TestParameter width = part.AddLength("Width", "12.5mm");
  TestParameter count = part.AddInteger("Count", 7);
  const std::filesystem::path sheet = folder.Write("t.txt", kThreeRows);
  const std::string before = part.Snapshot();
  const std::size_t featureCount = part.Document().Content().FeatureCount();
};

TEST_F(TableCreation, FromAFileGoesOnToTheEditionWhichADoubleClickReopens) {
  auto edition = FromFile(Open(), sheet, Answering(AssociateByName(Yes)));
  EXPECT_THAT(Table().Associations(), ElementsAre("Width=Width", "Count=Count"));
  // Angle brackets mark the configuration in force, which is row 1 for a new table.
  EXPECT_THAT(edition.List("ConfigurationsMultilist").Lines(), ElementsAre("<1>", "2", "3"));
  edition.List("ConfigurationsMultilist").SelectRow("2");
  edition.Ok();
  EXPECT_EQ(width.Text() + " " + count.Text(), "10mm 5");
  EXPECT_EQ(NodeOf(Table()).Label(), "T1 [t.txt]");
  EXPECT_FALSE(user.ActiveCommand());

  // The table stays at configuration 2 while its file is rewritten. The double click reads the new
  // rows, so <2> now marks the line with 4mm and Width follows.
  folder.Write("t.txt", "Width\tCount\n1mm\t1\n4mm\t4\n");
  EXPECT_THAT(NodeOf(Table()).DoubleClick().List("ConfigurationsMultilist").Lines(), ElementsAre("1", "<2>"));
  EXPECT_EQ(width.Text(), "4mm");
}

// A column may be named in back quotes and a cell may carry its own unit; the file of another table may be shared.
TEST_F(TableCreation, FromAFileMatchesQuotedNamesAndMayUseTheFileOfAnotherTable) {
  // The Width column names no unit, so each cell brings its own: 1in in the second row becomes
  // 25.4mm. The back quotes stay part of the column name in the associations but do not hinder the
  // match with the parameter.
  const auto file = folder.Write("q.txt", "`Width`\tCount\n30mm\t2\n1in\t5\n");
  auto edition = FromFile(Open(), file, Answering(AssociateByName(Yes)));
  EXPECT_THAT(Table().Associations(), ElementsAre("Width=`Width`", "Count=Count"));
  EXPECT_THAT(edition.SelectPage("AssociationsPage").List("AssociationsMultilist").Row(0),
              ElementsAre("Width", "`Width`"));
  edition.SelectPage("ConfigurationsPage").List("ConfigurationsMultilist").SelectRow("2");
  edition.Ok();
  EXPECT_EQ(width.Text(), "25.4mm");

  FromFile(Open("T2"), file).Ok();
  EXPECT_EQ(Table("T2").Sheet()->GetFilePath(), Table().Sheet()->GetFilePath());
}

TEST_F(TableCreation, FromAFileGivesANamedTableAndAJournalLine) {
  // Both switches are set before the command starts: the journal for the line checked at the end,
  // the copy mode so that the new sheet holds its data.
  answers.journal.isActive = answers.designTables.copyModeSetting = true;
  auto dialog = user.Start("DesignTable");
  EXPECT_EQ(dialog.Text("NameEditor"), "DesignTable.1");
  EXPECT_THAT(dialog.Text("CommentEditor"), HasSubstr("Design table created by"));
  FromFile(dialog.Enter("NameEditor", "T1").Enter("CommentEditor", "sizes"), sheet);

  EXPECT_FALSE(dialog.Exists());
  EXPECT_THAT(NodeOf(part.RelationSet()).ChildLabels(), ElementsAre("T1 [t.txt]"));
  EXPECT_THAT(Table()->ColumnNames(), ElementsAre("Width", "Count", "Label"));
  EXPECT_TRUE(Table()->IsActive() && Table().Sheet()->HoldsData());
  EXPECT_THAT(answers.journal.lines, Contains("OrvelRelations Relations.CreateDesignTable(\"T1\", \"sizes\", 0, \"" +
                                              sheet.string() + "\", T1)"));
}

TEST_F(TableCreation, FromCurrentValuesWritesAFileThatNoOtherTableMayOverwrite) {
  // The blank of "Table 7" is dropped from the proposal. The name is given without an extension,
  // and the file comes out as Table7.txt.
  EXPECT_EQ(ChooseParameters(Open("Table 7"), {"Width", "Count"}).Text("FileName"), "Table7");
  ChooseFile(folder / "Table7").Ok();
  // The unit goes into the header, so the cell holds a bare 12.5; Count has no unit and its header
  // stays plain.
  EXPECT_EQ(folder.Read("Table7.txt"), "Width (mm)\tCount\n12.5\t7\n");
  EXPECT_THAT(Table("Table 7").Associations(), ElementsAre("Width=Width", "Count=Count"));
  EXPECT_EQ(width->DrivingRelation(), Table("Table 7"));
  EXPECT_EQ(Table("Table 7")->GetConfiguration(), 1);

  // The link reaches the same file by a different path, so comparing path texts would not find
  // that the first table uses it. Agreeing to overwrite is not enough: the refusal follows, the
  // content stays and the creation dialog remains open.
  create_directory_symlink(folder.Path(), folder / "again");
  auto second = Open("Other");
  ChooseParameters(second, {"Width"});
  ChooseFile(folder / "again/Table7.txt",
             Answering(Asked(kCatalog, "OverwriteQuestion", Yes), Told(kCatalog, "CanNotOverwriteFile")));
  EXPECT_EQ(folder.Read("Table7.txt"), "Width (mm)\tCount\n12.5\t7\n");
  EXPECT_THAT(user.ShownDialogs(), ElementsAre("CreateDTDialog"));
}

TEST_F(TableCreation, FailureLeavesTheFileThatWasToBeReplaced) {
  // The value contains a tab, which is also the separator in a .txt sheet, so writing fails after
  // the user has agreed to overwrite. The old rows must still be there.
  part.AddString("Label", "a\ttab");
  ChooseParameters(Open(), {"Label"});
  ChooseFile(sheet, Answering(Asked(kCatalog, "OverwriteQuestion", Yes)));
  EXPECT_THAT(TakeMessages(), Not(IsEmpty()));
  EXPECT_EQ(folder.Read("t.txt"), kThreeRows);
}

TEST_F(TableCreation, BlankNameIsRefusedAndEveryWayOutLeavesNothing) {
  const std::function<void(DialogDriver&)> waysOut[] = {
      [](DialogDriver& dialog) { dialog.Cancel(); },
      [](DialogDriver& dialog) { dialog.Close(); },
      [this](DialogDriver&) { user.Escape(); },
  };
  for (const auto& leave : waysOut) {
    // Three blanks count as an empty name. The refusal keeps the dialog open, which lets each way
    // out be tried on a dialog that has already been refused once.
    auto dialog = Open("   ");
    dialog.Ok(Answering(Told(kCatalog, "EmptyNameMessage")));
    EXPECT_TRUE(dialog.IsShown());
    leave(dialog);
    ExpectNothingCreated();
  }

  // The relation set is fetched before the dialog opens, so it does not belong to the command, and
  // Cancel must not take it away.
  const TestFeature usersSet = part.RelationSet();
  Open().Cancel();
  EXPECT_FALSE(usersSet->IsRemoved());
}

TEST_F(TableCreation, ProposedFileNameIsOneThatTheHostAccepts) {
  auto dialog = Open();
  // Blanks and dots are dropped. A name with a question mark falls back to DesignTable plus the
  // digits at its end: "a?b 1 2" gives DesignTable12, while "1?a" ends in a letter and loses its
  // leading 1.
  for (const auto& [name, proposed] :
       {std::pair{"My table.2", "Mytable2"}, {"a?b 1 2", "DesignTable12"}, {"1?a", "DesignTable"}}) {
    auto chooser = ChooseParameters(dialog.Enter("NameEditor", name), {"Width"});
    EXPECT_EQ(chooser.Text("FileName"), proposed);
    chooser.Cancel();
  }
}

TEST_F(TableCreation, AbandonedChoiceOfParametersLeavesAnExistingFileAlone) {
  auto dialog = Open();
  dialog.Check("FromCurrentRButton").Ok();
  EXPECT_THAT(user.TopDialog().List("ParametersSel").Lines(), ElementsAre("Width", "Count"));
  user.TopDialog().Cancel();
  // The radio button is still set from the first round, so OK alone brings the list of parameters
  // back.
  dialog.Ok();
  user.Escape();
  ChooseParameters(dialog, {"Count"}).Cancel();

  FromFile(dialog.Check("FromFileRButton"), sheet);
  EXPECT_EQ(folder.Read("t.txt"), kThreeRows);
  EXPECT_THAT(Table().Associations(), IsEmpty());
}

TEST_F(TableCreation, DrivenParameterKeepsAHorizontalTableInactive) {
  // The formula already drives Count, so the table cannot drive it too. Both associations are
  // kept, but the table stays inactive and the message names Count.
  part.AddFormula(count, "3");
  ChooseParameters(Open().Check("HorizontalButton"), {"Width", "Count"});
  ChooseFile(folder / "h.csv");
  EXPECT_EQ(folder.Read("h.csv"), "Width (mm),12.5\nCount,3\n");
  EXPECT_THAT(Table().Associations(), SizeIs(2));
  EXPECT_FALSE(Table()->IsActive());
  EXPECT_THAT(TakeMessages(), ElementsAre(MessageFrom("T1", "Error", "Count")));
}

TEST_F(TableCreation, EveryFailureSaysWhyAndLeavesNothing) {
  FromFile(Open(), folder.Write("Data.XLSX", "x"), Answering(Told(kCatalog, "LinkError")));
  ExpectNothingCreated();

  FromFile(Open(), folder.Write("bad.txt", "A\tA\n"), Answering());
  EXPECT_THAT(TakeMessages(), ElementsAre(MessageFrom("T1", "Error", "bad.txt, line 1")));
  ExpectNothingCreated();

  ChooseParameters(Open(), {"Width"});
  ChooseFile(folder / "new.123", Answering(Told(kCatalog, "CreationError").Saying("Lotus 1-2-3")));
  EXPECT_FALSE(exists(folder / "new.123"));
  ExpectNothingCreated();

  ChooseParameters(Open(), {"Width"});
  permissions(sheet, std::filesystem::perms::owner_read);
  ChooseFile(sheet, Answering(Asked(kCatalog, "OverwriteQuestion", Yes)));
  EXPECT_THAT(TakeMessages(), ElementsAre(MessageFrom("Sheet", "Error", "read-only")));
  ExpectNothingCreated();

  // The file of a table that could not be made is no longer held.
  ChooseParameters(Open(), {"Width"});
  ChooseFile(folder / "bad.txt", Answering(Asked(kCatalog, "OverwriteQuestion", Yes))).Ok();
  EXPECT_EQ(folder.Read("bad.txt"), "Width (mm)\n12.5\n");
}

TEST_F(TableCreation, SpreadsheetGetsItsSheetIndexAndItsNameInDataManagement) {
  answers.chosenDocuments.dataManagementName = "id7";
  // Sheet numbers count from 1 here: index 2 picks the second sheet, whose only column is Second.
  FromFile(Open().Enter("SheetIndexEditor", "2"), AddWorkbook(folder / "w.xlsx", {"First\n", "Second\n1\n"})).Ok();
  EXPECT_THAT(Table()->ColumnNames(), ElementsAre("Second"));
  EXPECT_EQ(NodeOf(Table().Sheet()).Label(), "Sheet (2)");
  EXPECT_EQ(Table().Sheet()->GetSourceName(), YOROctetSequence({'i', 'd', '7'}));

  ChooseParameters(Open("T2").Enter("SheetIndexEditor", "0"), {"Count"});
  ChooseFile(folder / "new.123");
  EXPECT_THAT(answers.spreadsheets.workbooks["new.123"], ElementsAre("Count\n7\n"));
  EXPECT_EQ(Table("T2").Sheet()->GetTypeCode(), YORIRymSheet::TypeCode::Lotus);
}

TEST_F(TableCreation, DestinationFollowsPicksWhileItsLineIsSelected) {
  const TestFeature body = part.AddBody("Body");
  auto dialog = Open("");
  auto destination = dialog.List("destinationEditor");
  // This pick comes before the destination line is selected and the pick of the part comes after
  // typing elsewhere has ended the selection. Only the pick between them sets the destination.
  user.Pick(body);
  destination.SelectLines({0});
  user.Pick(body);
  dialog.TypeIn("CommentEditor", "x");
  user.Pick(part);
  EXPECT_THAT(destination.Lines(), ElementsAre("Bracket\\Body"));

  dialog.Ok(Answering(Told(kCatalog, "EmptyNameMessage")));
  destination.SelectLines({0});
  // A pick after the refused OK no longer moves the destination, even with its line selected
  // again: the table ends up under Body.
  user.Pick(part);
  FromFile(dialog.Enter("NameEditor", "T1"), sheet);
  EXPECT_EQ(Table()->GetFather(), body);
}

TEST_F(TableCreation, DestinationInAnotherDocumentIsRefused) {
  const TestProduct product;
  // The path runs through the instance down to the part, which lies in another document than the
  // destination. The pick is refused and the line keeps its former text.
  YORPathElement path = product.AddInstance(part)->BuildPath();
  path.AddChildElement(part);
  auto destination = Open().List("destinationEditor").SelectLines({0});
  user.Pick(path, Answering(Told("YORVudRelationEditorCmd", "AggregationFailed")));
  EXPECT_THAT(destination.Lines(), ElementsAre("Assembly\\Relations"));
}

TEST_F(TableCreation, OlderBehaviourPlacesTheTableAtOnce) {
  const ScopedEnvironment older("RYM_OLD_CCP");
  auto dialog = Open();
  EXPECT_FALSE(dialog.Has("destinationFrame"));
  // The table is already in the tree before OK, still under its default name although T1 has been
  // typed. Cancel therefore has something to take back.
  EXPECT_THAT(part.RelationSet().ChildNames(), ElementsAre("DesignTable.1"));
  dialog.Cancel();
  ExpectNothingCreated();
}

TEST_F(TableCreation, WithoutARootTheHeadersBecomeUnavailable) {
  // The feature made active here belongs to no part, so the command finds no root to work in.
  YORFrmEditor::GetCurrentEditor()->SetUIActivePath(YORPathElement(YORMake<standin::Feature>("MechanicalFeature")));
  user.Start("DesignTable");
  EXPECT_FALSE(YORCommandHeader::GetHeaderFromList("DesignTable")->IsAvailable());
  ExpectNothingCreated();
}

}  // namespace
