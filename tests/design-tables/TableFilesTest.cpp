// The synchronization panel, the commands on a selected table, its link and its nodes.
#include "Quillbook/design-tables/YORDTConfigurations.h"
#include "Quillbook/host/frame/Header.h"
#include "Quillbook/host/knowledge/OptimizationLog.h"
#include "standin/commands/CommandStack.h"
#include "standin/documents/FileId.h"
#include "tests/support/DelayedMessages.h"
#include "tests/support/FileChooser.h"
#include "tests/support/Tables.h"
#include "tests/support/TreeDriver.h"
#include "tests/support/UserTest.h"

namespace {

// Expected texts are looked up in the panel's own catalogue, so the tests do not depend on their
// wording.
constexpr YORMsgCatalog kPanel("YORDTSynchroDlg");
// One row of 44mm, easily told from the 30mm in the first row of kThreeRows. It has no Count or
// Label column.
constexpr std::string_view kOtherRows = "Width (mm)\n44\n";

class TableFiles : public UserTest {
 protected:
  // The file takes the name of the table. No parameter is associated, so these tables cannot
  // disturb Width, which T1 drives.
  TestTable AddTable(const std::string& name, bool holdsData) {
    const TestTable added(part, name, folder.Write(name + ".txt", kThreeRows));
    added->SetCopyMode(holdsData);
    return added;
  }

  DialogDriver Panel() { return user.Start("CheckDesignTables"); }

  // The row is selected first because the buttons reflect the selected table. The usable ones are
  // gathered in the fixed order of the list below, so repairs must be complete and in that order;
  // an empty list means that no repair is offered.
  static void ExpectLine(DialogDriver& panel, const std::string& name, const std::string& state, const Texts& repairs) {
    EXPECT_EQ(panel.List("DesignTablesList").SelectRow(name).Row(name)[1], state) << name;
    Texts offered = {"SynchroButton", "SynchroPDMButton", "ChangeFileButton", "SaveAsButton"};
    std::erase_if(offered, [&](const std::string& button) { return !panel.CanUse(button); });
    EXPECT_EQ(offered, repairs) << name;
  }

  static std::string Text(std::string_view key) { return kPanel(key).Utf8(); }

  // As the Answering is a temporary of the caller, its replies last until the command has started.
  // A file chooser that comes up afterwards needs its own, given to ChooseFile.
  DialogDriver RunOnTable(const std::string& command, const Answering& = Answering()) {
    user.Select({table});
    return user.Start(command);
  }

  // Commands that show no dialog can only be seen to have ended by looking at the stack, which
  // must be empty.
  static bool AllCommandsHaveEnded() { return standin::CommandStack::Current().Commands().empty(); }
  YORIDocId_var Document(std::string_view name) const { return YORMake<standin::FileId>(folder / name); }

  // The table is redrawn first, even when the masks of its sheet are wanted, since a change to the
  // file alone does not refresh the nodes.
  Texts Masks(const YORBaseUnknown_var& object) const {
    table->Redraw();
    return NodeOf(object).Masks();
  }

  // Width must be declared before the table, whose initialiser associates it.
  TestParameter width = part.AddLength("Width");
  TestTable table{part, "T1", folder.Write("t.txt", kThreeRows), {width}};
};

// The panel

TEST_F(TableFiles, ChangedFileIsSynchronizedAndExported) {
  // The copy has to be taken before the document is saved, so that the old rows travel with it and
  // the rewritten file then differs from them.
  table->SetCopyMode(true);
  part.SaveAs(folder / "a.part");
  part.Close();
  folder.Write("t.txt", kOtherRows);

  auto panel = user.Do([this] { part = TestPart::Open(folder / "a.part"); });
  // The fixture's table still belongs to the closed part, so it is looked up again in the reopened
  // one.
  table = TestTable(part.Find("T1"));
  ExpectLine(panel, "T1", Text("Desynchronized"), {"SynchroButton"});
  // Opening only reports the difference: Width keeps the 30mm of the held rows until the button is
  // pushed.
  EXPECT_EQ(part.Parameter("Width").Text(), "30mm");
  panel.Push("SynchroButton");
  ExpectLine(panel, "T1", Text("SynchroOK"), {});
  EXPECT_EQ(part.Parameter("Width").Text(), "44mm");
  panel.Close();
  EXPECT_THAT(YORRymDesignTable::GetListDTToHeal(), IsEmpty());

  RunOnTable("YORDTExportContentCmd");
  // Answering No to the replacement still writes u.txt, but the table stays linked to t.txt.
  ChooseFile(folder / "u.txt", Answering(Asked("YORCreateDTDialog", "FileReplacement", No)));
  EXPECT_EQ(folder.Read("u.txt"), kOtherRows);
  EXPECT_EQ(NodeOf(table).Label(), "T1 [t.txt]");
  EXPECT_TRUE(AllCommandsHaveEnded());
}

TEST_F(TableFiles, PanelOffersTheRepairThatSuitsEachTable) {
  // Named rather than passed as a temporary, so that it covers both starts. With nothing to
  // repair, a message takes the place of the panel.
  Answering allIsWell(Told("Sheets", "AllWell"));
  EXPECT_FALSE(Panel().Exists());
  EXPECT_FALSE(user.Start("YORDTSynchroDlg").Exists());

  // The names carry the cases: the ending Copy means that the sheet holds its data, Lost that the
  // file is removed, and Bad that it gets a byte which is not valid UTF-8. AddTable writes good
  // rows first, so the table is sound before its file changes.
  for (const std::string name : {"Lost", "LostCopy", "Bad", "BadCopy", "ChangedCopy", "OrphanCopy"}) {
    AddTable(name, name.ends_with("Copy"));
    folder.Write(name + ".txt", name.starts_with("Bad") ? "\xFF" : kOtherRows);
    if (name.starts_with("Lost")) remove(folder / (name + ".txt"));
  }
  table->SetCopyMode(true);
  // The new content lacks the Width column that T1 depends on, so synchronizing everything fails
  // for T1 and leaves it desynchronized while ChangedCopy succeeds.
  folder.Write("t.txt", "Height\n");
  auto panel = Panel();
  // Removed while the panel is open, the sheet leaves a line with an empty state and no repair.
  TestTable(part.Find("OrphanCopy")).Sheet()->Remove();
  panel.Push("SynchroAllButton");
  EXPECT_THAT(TakeMessages(), ElementsAre(MessageFrom("T1", "Error", "has no column Width")));

  ExpectLine(panel, "T1", Text("Desynchronized"), {"SynchroButton"});
  ExpectLine(panel, "ChangedCopy", Text("SynchroOK"), {});
  ExpectLine(panel, "OrphanCopy", "", {});
  ExpectLine(panel, "Bad", Text("FileNotReadableNoData"), {"ChangeFileButton"});
  ExpectLine(panel, "BadCopy", Text("FileNotReadableData"), {"SaveAsButton"});
  ExpectLine(panel, "LostCopy", Text("FileNotFoundData"), {"SaveAsButton"});
  // Checked last on purpose: ExpectLine leaves Lost selected, and the help text below describes
  // the selected line.
  ExpectLine(panel, "Lost", Text("FileNotFoundNoData"), {"ChangeFileButton"});
  EXPECT_THAT(panel.Text("HelpEditor"), HasSubstr("Lost.txt was not found.\n" + Text("NotFoundNoDataInside")));
}

TEST_F(TableFiles, MissingFileIsReplacedOrWrittenAnew) {
  const TestTable copy = AddTable("Copy", /*holdsData=*/true);
  // Both files must be gone before the panel is started, or it would have nothing to show. T1
  // holds no data and needs another file; Copy still holds its rows and can write them out.
  remove(folder / "t.txt");
  remove(folder / "Copy.txt");
  auto panel = Panel();

  panel.Push("ChangeFileButton");
  // Leaving the chooser changes nothing, so the same repair can be started again.
  user.TopDialog().Cancel();
  panel.Push("ChangeFileButton");
  // An empty file is refused with a message, and the button stays usable for a second attempt.
  ChooseFile(folder.Write("empty.txt", ""));
  EXPECT_THAT(TakeMessages(), SizeIs(1));
  ExpectLine(panel, "T1", Text("ChangeFileKO"), {"ChangeFileButton"});
  panel.Push("ChangeFileButton");
  ChooseFile(folder.Write("u.txt", kOtherRows));
  ExpectLine(panel, "T1", Text("ChangeFileOK"), {});
  EXPECT_EQ(width.Text(), "44mm");

  panel.List("DesignTablesList").SelectRow("Copy");
  panel.Push("SaveAsButton");
  // Saving under .xls fails here, while the bare name below succeeds and becomes v.txt, filled
  // from the rows the sheet still held.
  ChooseFile(folder / "v.xls");
  EXPECT_THAT(TakeMessages(), SizeIs(1));
  EXPECT_THAT(panel.Text("HelpEditor"), HasSubstr(Text("SaveAsFileKOLong")));
  panel.Push("SaveAsButton");
  ChooseFile(folder / "v");
  ExpectLine(panel, "Copy", Text("SaveAsFileOK"), {});
  EXPECT_EQ(folder.Read("v.txt"), kThreeRows);
  EXPECT_EQ(NodeOf(copy).Label(), "Copy [v.txt]");
}

TEST_F(TableFiles, SheetIsFetchedFromDataManagement) {
  answers.managedSheets = {.areManaged = true,
                           .haveLocalCopy = false,
                           .areEditable = false,
                           .areLastVersion = false,
                           .givesLocalCopy = false};
  auto panel = Panel().Push("SynchroPDMButton");
  ExpectLine(panel, "T1", Text("HaldenFileShort"), {"SynchroPDMButton"});
  // The flag must come down after a failed fetch as well, as it is shared by all sheets.
  EXPECT_FALSE(YORRymSheet::DuringSheetEdition_());

  answers.managedSheets.givesLocalCopy = true;
  folder.Write("t.txt", kOtherRows);
  panel.Push("SynchroPDMButton", Answering(Asked(kPanel.Name(), "SynchroLastVersion", Yes)));
  // The state joins two catalogue texts, since the fetched file is the last version but may not be
  // edited.
  ExpectLine(panel, "T1", Text("SynchroLastOK") + Text("NotEditable"), {});
  EXPECT_THAT(panel.Text("HelpEditor"), HasSubstr(Text("SynchroLastOKLong") + Text("NotEditableLong")));
  EXPECT_EQ(width.Text(), "44mm");
  panel.Close();

  // The local copy is taken away again, so the command has to fetch the sheet as the panel did;
  // Width then returns to 30mm.
  answers.managedSheets.haveLocalCopy = false;
  folder.Write("t.txt", kThreeRows);
  RunOnTable("YORDTSynchroHaldenCmd");
  EXPECT_EQ(width.Text(), "30mm");
  EXPECT_TRUE(AllCommandsHaveEnded());
}

// The commands

TEST_F(TableFiles, RowIsAddedToTheFirstSelectedTable) {
  // The sheet of T1 is selected first and stands for its table, so the row goes to T1 and T2 keeps
  // its content.
  user.Select({table.Sheet(), AddTable("T2", /*holdsData=*/false)});
  user.Start("YORDTAddRowCmd");
  // The new row takes the current value of Width, 30. Count and Label are not associated in this
  // fixture, so their cells stay empty.
  EXPECT_EQ(folder.Read("t.txt"), std::string(kThreeRows) + "30\t\t\n");
  EXPECT_EQ(folder.Read("T2.txt"), kThreeRows);

  permissions(folder / "t.txt", std::filesystem::perms::owner_read);
  RunOnTable("YORDTAddRowCmd", Answering(Told("YORRymDesignTable", "AddRowFailed")));
  EXPECT_THAT(TakeMessages(), ElementsAre(MessageFrom("T1", "Error", "read-only")));
  EXPECT_TRUE(AllCommandsHaveEnded());
}

TEST_F(TableFiles, RowAddedToACommaSeparatedFileKeepsItsBytesAndLineEnds) {
  // The text starts with a UTF-8 byte order mark, uses CR LF, has a quoted cell with a comma and
  // doubled quotes, and ends without a line end.
  const std::string text = "\xEF\xBB\xBFWidth (mm),Label\r\n30,\"x,\"\"y\"\"\"\r\n10,a";
  table->Remove();
  table = TestTable(part, "T2", folder.Write("q.csv", text), {width});
  EXPECT_THAT(table->ColumnNames(), ElementsAre("Width", "Label"));
  // The header counts as row 1, so row 2 is the first row of values; the quotes are resolved to
  // x,"y".
  EXPECT_EQ(table->GetCellText(2, 2), "x,\"y\"");

  RunOnTable("YORDTAddRowCmd");
  // The missing line end is supplied first, then the row follows with an empty Label. Everything
  // before it stays byte for byte.
  EXPECT_EQ(folder.Read("q.csv"), text + "\r\n30,\r\n");
  EXPECT_EQ(YORDTConfigurations::Count(table), 3);
}

TEST_F(TableFiles, ExportMayReplaceTheFileAndTellsOfEachFailure) {
  const Reply replace = Asked("YORCreateDTDialog", "FileReplacement", Yes);
  RunOnTable("YORDTExportContentCmd").Cancel();
  RunOnTable("YORDTExportContentCmd");
  ChooseFile(folder / "u.xlsx", Answering(Told("YORCreateDTDialog", "FileCreationFailed")));
  RunOnTable("YORDTExportContentCmd");
  // The file is removed right after the question is answered, so the export has succeeded but the
  // table cannot be moved to it. It must keep t.txt.
  ChooseFile(folder / "u.txt", Answering(replace.After([this] { remove(folder / "u.txt"); }),
                                         Told("YORRymDesignTable", "ReplacementFailed")));
  // One message for the workbook that could not be created and one for the failed replacement.
  EXPECT_THAT(TakeMessages(), SizeIs(2));
  EXPECT_EQ(NodeOf(table).Label(), "T1 [t.txt]");

  RunOnTable("YORDTExportContentCmd");
  ChooseFile(folder / "u.csv", Answering(replace));
  EXPECT_EQ(NodeOf(table).Label(), "T1 [u.csv]");
  EXPECT_TRUE(AllCommandsHaveEnded());
}

TEST_F(TableFiles, TableMenuStartsTheCommands) {
  table->SetCopyMode(true);
  user.Select({table});
  user.MenuOf(table).Choose("AddRow");
  EXPECT_EQ(folder.Read("t.txt"), std::string(kThreeRows) + "30\t\t\n");
  user.MenuOf(table).Choose("DTExportContent");
  ChooseFile(folder / "u.txt", Answering(Asked("YORCreateDTDialog", "FileReplacement", No)));
  EXPECT_EQ(folder.Read("u.txt"), folder.Read("t.txt"));

  answers.managedSheets = {.areManaged = true, .haveLocalCopy = false};
  user.MenuOf(table).Choose("SynchroHalden");
  EXPECT_THAT(answers.calls, Contains("FetchLocalCopy t.txt"));
  EXPECT_TRUE(AllCommandsHaveEnded());
}

TEST_F(TableFiles, CommandsEndSilentlyWithoutATableOrAnEditor) {
  user.Select({width});
  // The second round runs with the part closed, so the commands meet first a selection without a
  // table and then no editor at all.
  for (const bool hasEditor : {true, false}) {
    if (!hasEditor) part.Close();
    for (const char* command : {"YORDTAddRowCmd", "YORDTExportContentCmd", "YORDTSynchroHaldenCmd"})
      user.Start(command);
    EXPECT_TRUE(AllCommandsHaveEnded());
  }
  EXPECT_FALSE(user.Start("YORCreateDTCmd").Exists());
}

// The link

TEST_F(TableFiles, LinkNamesTheFileWhereverItIsKept) {
  const YORIExternalLink_var link = table;
  // The identifier depends on where the file is kept: a text file gives its full path behind a
  // prefix, a workbook its short name behind ole:, and a managed sheet its name in data
  // management.
  EXPECT_EQ(link->GetPointedDocumentIdentifier(), "YORUnloadable:" + (folder / "t.txt").string());
  EXPECT_EQ(link->GetLinkTypeName(), YORGetNlsString("YORRymDTFileDlg", "User"));

  // The name is set before the workbook is chosen, yet it shows in the link only once the sheets
  // count as managed.
  answers.chosenDocuments.dataManagementName = "id7";
  AddWorkbook(folder / "w.xls", {kOtherRows});
  EXPECT_EQ(YORIExternalLinkValuate_var(table)->SetDocument(Document("w.xls")), S_OK);
  EXPECT_EQ(width.Text(), "44mm");
  EXPECT_EQ(link->GetPointedDocumentIdentifier(), "ole:w.xls");
  answers.managedSheets.areManaged = true;
  EXPECT_EQ(link->GetPointedDocumentIdentifier(), "id7");

  EXPECT_TRUE(link->IsLinkListed());
  // Breaking the link isolates the table: the link is no longer listed and the node gets its own
  // mask.
  EXPECT_EQ(YORIBreak_var(table)->Break(), S_OK);
  EXPECT_FALSE(link->IsLinkListed());
  EXPECT_THAT(Masks(table), ElementsAre("I_MaskIsolated"));

  // A sheet kept in the model has no file to point to, so the table stops answering both
  // interfaces.
  table.Sheet()->BecomeModelSheet();
  EXPECT_FALSE(table.Answers<YORIExternalLink>() || table.Answers<YORIBreak>());
  table.Sheet()->Remove();
  EXPECT_FALSE(YORIExternalLink_var(table)->GetLinkedObject());
  EXPECT_EQ(YORIBreak_var(table)->Break(), E_FAIL);
}

TEST_F(TableFiles, BadReplacementIsRefused) {
  const YORIExternalLinkValuate_var link = table;
  const YORErrorScope errors(YORErrorDisposal::Drop);
  // The check looks at the name and not at whether the file exists. A missing file is caught by
  // SetDocument, which fails and leaves t.txt in place.
  EXPECT_TRUE(link->CheckDocument(Document("u.txt")).Allows());
  EXPECT_EQ(link->CheckDocument(Document("u?.txt")).message, YORGetNlsString("YORCreateDTDialog", "InvalidFileName"));
  EXPECT_EQ(link->SetDocument(Document("u.txt")), E_FAIL);
  EXPECT_THAT(MessagesOf(errors), Contains(YORGetNlsString("YORRymDesignTable", "ReplacementFailed").Utf8()));
  answers.chosenDocuments.areResolved = false;
  EXPECT_EQ(link->CheckDocument(Document("u.txt")).code, E_FAIL);
  EXPECT_EQ(table.Sheet()->File(), folder / "t.txt");
}

TEST_F(TableFiles, RefreshFindsAMissingFileBesideTheDocument) {
  const YORErrorScope errors(YORErrorDisposal::Drop);
  // S_FALSE tells that there was nothing to refresh, as the file has not changed.
  EXPECT_EQ(YORIExternalLinkRefresh_var(table)->Refresh(), S_FALSE);
  remove(folder / "t.txt");
  EXPECT_EQ(YORIExternalLinkAction_var(table)->OnLinkChanged(), E_FAIL);

  // The original path is still empty. Saving the document into moved puts it next to a file of the
  // same name, which is then found and read, giving 44mm.
  folder.Write("moved/t.txt", kOtherRows);
  part.SaveAs(folder / "moved/a.part");
  EXPECT_EQ(YORIExternalLinkAction_var(table)->OnLinkChanged(), S_OK);
  EXPECT_EQ(width.Text(), "44mm");
}

TEST_F(TableFiles, OptimizationLogCarriesTheLinkOfItsTable) {
  struct Log : standin::Feature, YORIOptimizationLog {
    using Feature::Feature;
  };
  // Without a log the table itself is the linked object; once a log has taken the table in, the
  // log takes that place.
  EXPECT_EQ(YORIExternalLink_var(table)->GetLinkedObject(), table);
  const auto log = part->CreateChild<Log>(Log::kLateType);
  log->Append(table);
  EXPECT_EQ(YORIExternalLink_var(table)->GetLinkedObject(), log);
  EXPECT_EQ(YORIExternalLinkValuate_var(table)->CheckSetDocumentAllowed().code, S_FALSE);
}

// The nodes

TEST_F(TableFiles, GravestStateGivesTheMask) {
  const YORErrorScope errors(YORErrorDisposal::Drop);
  EXPECT_EQ(NodeOf(table).Pixmap(), "I_DesignTableGM");
  EXPECT_EQ(NodeOf(table.Sheet()).Pixmap(), "I_DTSheet");
  EXPECT_THAT(Masks(table), IsEmpty());

  // The steps add up: nothing is undone between them, so each new mask must outrank the states
  // already present. Reordering them would change what is expected.
  const std::pair<std::function<void()>, const char*> steps[] = {
      {[&] { table->SetCopyMode(true); }, "I_MaskRefSync"},
      {[&] { folder.Write("t.txt", "Height\n"); }, "I_MaskRefDesync"},
      {[&] { answers.managedSheets = {.areManaged = true, .areLastVersion = std::nullopt}; }, "I_MaskRefSyncUnknown"},
      {[&] { table->ReloadFromSheet(); }, "I_MaskLightBroken"},
      {[&] { table->Deactivate(); }, "I_MaskInactive"},
      {[&] { remove(folder / "t.txt"), table->SetCopyMode(false); }, "I_MaskUnresolved"},
  };
  for (const auto& [step, mask] : steps) {
    step();
    EXPECT_THAT(Masks(table), ElementsAre(mask));
  }
  // While the sheets are managed, the missing file does not show on the sheet's node; it does once
  // they no longer are.
  EXPECT_THAT(Masks(table.Sheet()), ElementsAre("I_MaskBase"));
  answers.managedSheets = {};
  EXPECT_THAT(Masks(table.Sheet()), ElementsAre("I_MaskUnresolved"));
}

TEST_F(TableFiles, SheetGoesOnlyWithItsTable) {
  // Held separately so that the sheet can still be asked whether it was removed after its table
  // has gone.
  const standin::Sheet_var sheet = table.Sheet();
  {
    const ObjectMenuDriver menu = user.MenuOf(sheet);
    EXPECT_FALSE(YORCommandHeader::GetHeaderFromList("Cut")->IsAvailable());
  }
  user.Start("Delete");
  EXPECT_FALSE(sheet->IsRemoved());
  RunOnTable("Delete");
  EXPECT_TRUE(sheet->IsRemoved());
}

// The variable is read once, so this needs a process of its own.
TEST_F(TableFiles, SheetCanBeLeftOutOfTheTree) {
  // The threadsafe style runs the test program anew for the child instead of only forking, so the
  // variable has not been read there yet.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto exitWithChildCount = [this] {
    const ScopedEnvironment hidden("DTNoSheetDisplay");
    const int count = NodeOf(table).ChildObjects().Size();
    // _Exit runs no destructors, so the child removes its folder itself, after the count has been
    // taken.
    remove_all(folder.Path());
    std::_Exit(count);
  };
  // The number of child nodes comes back as the exit code: 1 is the configuration parameter alone,
  // where the tree otherwise shows the sheet as a second child.
  EXPECT_EXIT(exitWithChildCount(), testing::ExitedWithCode(1), "");
}

TEST_F(TableFiles, LabelShowsTheFileAsTheHostNamesIt) {
  const auto label = [this] { return table->Redraw(), NodeOf(table).Label(); };
  EXPECT_THAT(NodeOf(table).ChildObjects(), ElementsAre(table->ConfigurationParameter(), table.Sheet()));

  answers.fileNames.uniqueNames["t.txt"] = "sizes/t.txt";
  EXPECT_EQ(label(), "T1 [sizes/t.txt]");
  // During a replay the label returns to the bare file name, although the longer unique name is
  // still set.
  answers.record.replaying = true;
  EXPECT_EQ(label(), "T1 [t.txt]");
  {
    const ScopedEnvironment plain("DTNoFileNameDisplayInTree");
    EXPECT_EQ(label(), "T1");
  }
  table->ChangeDTFile(AddWorkbook(folder / "w.xlsm", {kThreeRows}).string());
  answers.fileNames.unknownDocumentTypes = {"txt"};
  EXPECT_EQ(label(), "T1");
}

}  // namespace
