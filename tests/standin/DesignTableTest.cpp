/*
 * Tests tables that drive a part's parameters from the rows of a text or comma-separated file. The
 * fixture holds a part with a Width and a Count, and MakeTable writes a file and associates both
 * with its columns. From there the tests change the file, the configuration, the associations or
 * the document, and compare parameter texts, file contents or snapshots of the part. Errors gather
 * in a shared manager, and a test has to take those it expects before it ends.
 */
#include "tests/support/HostTest.h"
#include "tests/support/Tables.h"

namespace {

using namespace standin;
using namespace std::string_view_literals;
using Status = YORIRymSheet::Status;

class DesignTables : public HostTest {
 protected:
  TestTable MakeTable(std::string_view text = kThreeRows, std::string_view name = "t.txt") {
    return TestTable(part, "T1", folder.Write(name, text), {width, count});
  }

  // Empties the manager as well as reading it, so each call returns just the messages raised since
  // the last one.
  std::vector<std::string> TakeErrors() {
    const std::vector<std::string> messages = MessagesOf(errors);
    YORDovErrorManager::Instance()->Clear();
    return messages;
  }

  void TearDown() override {
    // An error that a test has not taken fails it here, so unexpected messages cannot pass
    // unnoticed.
    EXPECT_THAT(TakeErrors(), IsEmpty());
    HostTest::TearDown();
  }

  // The order of these members matters: the scope is in place before the part is built and
  // outlives it, and the parameters are made from the part.
  YORErrorScope errors{YORErrorDisposal::Drop};
  TestPart part;
  TestParameter width = part.AddLength("Width", "1mm");
  TestParameter count = part.AddInteger("Count");
};

TEST_F(DesignTables, ConfigurationGivesItsRowWholeOrNotAtAll) {
  const TestTable table = MakeTable("Width (cm)\tCount\n3\t2\n1in\t\nwide\t7\n");
  EXPECT_EQ(width.Text(), "30mm");
  EXPECT_EQ(table->GetCellToShow(2, 1), "3cm");
  EXPECT_DOUBLE_EQ(table->GetCellValue(3, 1), 0.0254);

  for (const int row : {2, 0, 9, 3}) {
    table->SetConfiguration(row);
    EXPECT_EQ(width.Text() + " " + count.Text(), "25.4mm 2") << row;
  }
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("t.txt, line 4: \"wide\"")));
}

TEST_F(DesignTables, CommaFormKeepsQuotedCellsThroughAnExport) {
  const std::string rows = "Width,Count,Label\r\n2cm,1,\"a, \"\"b\"\"\nc\"\r\n";
  // The byte order mark, the CRLF line ends and the empty last line are accepted on reading but do
  // not come back in the export. The line break inside the quotes belongs to the cell, so there
  // are two lines, not three.
  const TestTable table = MakeTable("\xEF\xBB\xBF" + rows + "\r\n", "t.CSV");
  EXPECT_EQ(table.Sheet()->LineCount(), 2);
  EXPECT_EQ(table->GetCellText(2, 3), "a, \"b\"\nc");

  EXPECT_EQ(table.Sheet()->ExportContentToFile((folder / "u.csv").string()), S_OK);
  EXPECT_EQ(folder.Read("u.csv"), "Width,Count,Label\n2cm,1,\"a, \"\"b\"\"\nc\"\n");
  for (const char* name : {"u.txt", "u.xlsx"}) {
    EXPECT_EQ(table.Sheet()->ExportContentToFile((folder / name).string()), E_FAIL);
    EXPECT_FALSE(exists(folder / name));
    EXPECT_THAT(TakeErrors(), SizeIs(1));
  }
}

TEST_F(DesignTables, BadFileIsNamedWithItsLineAndChangesNothing) {
  const TestTable table = MakeTable();
  const std::string before = part.Snapshot();
  const std::pair<std::string_view, const char*> cases[] = {
      {"", "line 1: the sheet is empty"},
      {"Width,Count\n1mm,2\n\xFF,3\n", "line 3: this is not UTF-8"},
      {"Width,Count\n\0\n"sv, "line 2: this is not UTF-8"},
      {"Width,Count\n\"1mm,2\n", "line 2: a quotation mark is opened"},
      {"Width,Count\n\"1\"mm,2\n", "line 2: a comma or the end"},
      {"Width,Count\n1mm,2,3\n", "line 1: column 3 has no name"},
      {"\nWidth,Count,Width (mm)\n", "line 2: two columns are named Width"},
      {"Width\n1mm\n", "has no column Count"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_FALSE(table->ChangeDTFile(folder.Write("bad.csv", text).string()));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::AllOf(HasSubstr("bad.csv"), HasSubstr(message))));
  }
  EXPECT_EQ(part.Snapshot(), before);
}

TEST_F(DesignTables, ColumnSuitsTheTypesThatItsCellsHave) {
  // The last column has a name but no cell with a value, so it has no type. The one before holds 1
  // and x, and the x makes it text. U has no values either, but its unit makes it an angle and
  // nothing else.
  const TestTable table(part, "T1",
                        folder.Write("t.txt", "I\tR\tB\tL\tU (deg)\tS\tE\n1\t1.0\ttrue\t2mm\t\t1\n2\t2\t\t3\t\tx\n"));
  const std::pair<const char*, const char*> expected[] = {
      {"Integer", "Integer Real String "}, {"Real", "Real String "}, {"Boolean", "Boolean String "},
      {"Length", "Length String "},        {"Angle", "Angle "},      {"String", "String "},
  };
  int column = 0;
  for (const auto& [own, suited] : expected) {
    EXPECT_EQ(table->ColumnType(++column)->Name(), own);
    std::string types;
    for (const std::string type : {"Integer", "Real", "Boolean", "Length", "Angle", "String"}) {
      if (table.Sheet()->Content()->Suits(column, YORParmDictionary::FindType(type))) types += type + " ";
    }
    EXPECT_EQ(types, suited);
  }
  EXPECT_FALSE(table->ColumnType(7));
}

TEST_F(DesignTables, AssociationsStayParallelToTheirParameters) {
  const TestTable table = MakeTable();
  const TestParameter label = part.AddString("Label");
  // A parameter whose type does not suit the cells is refused by the result alone. The two calls
  // below, which reuse a column or a parameter already associated, also raise an error each.
  EXPECT_EQ(table->AddAssociation("Label", part.AddReal("Ratio")), E_FAIL);
  EXPECT_THAT(TakeErrors(), IsEmpty());
  EXPECT_EQ(table->AddAssociation("Count", label), E_FAIL);
  EXPECT_EQ(table->AddAssociation("Label", count), E_FAIL);
  EXPECT_THAT(TakeErrors(), SizeIs(2));

  EXPECT_EQ(table->AddAssociation("Label", label), S_OK);
  EXPECT_EQ(label.Text(), "b");
  EXPECT_FALSE(table->MoveAssociation(1, 0));
  // Positions count from 1. The order Width, Count, Label becomes Count, Label, Width, and
  // removing Count must take its column along with it.
  EXPECT_TRUE(table->MoveAssociation(1, 3));
  count->Remove();
  EXPECT_THAT(table.Associations(), ElementsAre("Label=Label", "Width=Width"));

  folder.Write("t.txt", "Label\nz\n");
  // The reload succeeds although Width has lost its column; the association stays broken until
  // UpdateAssociations drops it and makes the parameter writable again.
  EXPECT_EQ(table->ReloadFromSheet(), S_OK);
  EXPECT_TRUE(table->IsLightBroken());
  EXPECT_TRUE(table->UpdateAssociations());
  EXPECT_THAT(table.Associations(), ElementsAre("Label=Label"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("has no column Width"), HasSubstr("no longer associated")));
  EXPECT_FALSE(width->IsReadOnly());
}

TEST_F(DesignTables, FilterSeesEachRowAndChangesNothing) {
  const TestTable table = MakeTable();
  const TestParameter limit = part.AddLength("Limit", "15mm");
  const TestRelation filter = table.SetFilter("Width > Limit");
  const std::string before = part.Snapshot();
  EXPECT_THAT(table->RejectedRows(), ElementsAre(2));
  EXPECT_EQ(part.Snapshot(), before);

  limit.Set("25mm");
  // Changing a parameter used by the filter is enough to alter the result: the 10mm of row 2 fails
  // both limits, and row 3 fails only the higher one.
  EXPECT_THAT(table->RejectedRows(), ElementsAre(2, 3));
  table->SetFilter(nullptr);
  EXPECT_THAT(table->RejectedRows(), IsEmpty());
  EXPECT_TRUE(filter->IsRemoved());
}

TEST_F(DesignTables, NewRowKeepsTheLinesThatAreThere) {
  const std::string text = "Width (mm)\tLabel\tCount\r\n\r\n3cm \tb\t2";
  const TestTable table = MakeTable(text);
  EXPECT_EQ(table->AddNewRow(), S_OK);
  // The last line had no end, so one is added before the new row. 3cm is written as 30 because the
  // column is in mm, and Label stays empty as no parameter is associated with it.
  EXPECT_EQ(folder.Read("t.txt"), text + "\r\n30\t\t2\r\n");

  table->SetCopyMode(true);
  folder.Write("t.txt", kThreeRows);
  // The file no longer matches the copy in the document, so adding a row is refused rather than
  // overwriting what the file now holds.
  EXPECT_EQ(table->AddNewRow(), E_FAIL);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Synchronize")));
  EXPECT_EQ(folder.Read("t.txt"), kThreeRows);
}

TEST_F(DesignTables, ReopenedTableFollowsItsFileWhereverBothHaveMoved) {
  MakeTable(kThreeRows, "old/t.txt").SetFilter("Count > 1");
  part.SaveAs(folder / "old/a.part");
  part.Close();
  rename(folder / "old", folder / "new");
  // The columns have changed places as well, so the association must go by name. The first row
  // gives 7mm, and its Count of 1 fails the stored filter.
  folder.Write("new/t.txt", "Count\tWidth\n1\t7mm\n2\t8mm\n");

  const TestPart opened = TestPart::Open(folder / "new/a.part");
  EXPECT_EQ(opened.Parameter("Width").Text(), "7mm");
  EXPECT_THAT(TestTable(opened.Find("T1"))->RejectedRows(), ElementsAre(1));
  EXPECT_THAT(YORRymDesignTable::GetListDTToHeal(), IsEmpty());
}

TEST_F(DesignTables, DataInTheDocumentOutlivesTheFileAndIsCopiedWithTheTable) {
  MakeTable()->SetCopyMode(true);
  part.SaveAs(folder / "a.part");
  part.Close();
  remove(folder / "t.txt");

  const TestPart opened = TestPart::Open(folder / "a.part");
  const TestTable table(opened.Find("T1"));
  EXPECT_EQ(table.Sheet()->GetStatus(), Status::NotFound);
  EXPECT_THAT(YORRymDesignTable::GetListDTToHeal(), ElementsAre(table));
  // With the file gone, the row can come only from the data that copy mode put in the document.
  table->SetConfiguration(2);
  EXPECT_EQ(opened.Parameter("Width").Text(), "10mm");

  const TestTable copy(table->CopyInto(*table->GetContainer()));
  // The copy gets a sheet object of its own with the same cells and associations.
  EXPECT_NE(copy.Sheet(), table.Sheet());
  EXPECT_EQ(copy->GetCellText(4, 3), "C");
  EXPECT_EQ(copy.Associations(), table.Associations());
}

TEST_F(DesignTables, StatusFollowsTheFile) {
  const Sheet_var sheet = MakeTable().Sheet();
  // Writing the same text again does not count as a change, so the comparison goes by content and
  // not by the time of writing.
  folder.Write("t.txt", kThreeRows);
  EXPECT_EQ(sheet->GetStatus(), Status::Normal);
  EXPECT_FALSE(sheet->IsFileModified());

  permissions(folder.Write("t.txt", "Width\n"), std::filesystem::perms::owner_read);
  EXPECT_EQ(sheet->GetStatus(), Status::ReadOnly);
  EXPECT_TRUE(sheet->IsFileModified());

  folder.Write("t.txt", "\xFF");
  EXPECT_EQ(sheet->GetStatus(), Status::NotReadable);
  EXPECT_EQ(sheet->Break(), S_OK);
  EXPECT_EQ(sheet->GetStatus(), Status::NoFile);
  // Breaking the link keeps the last content that could be read, the names and three rows, and not
  // the unreadable byte.
  EXPECT_EQ(sheet->LineCount(), 4);
}

}  // namespace
