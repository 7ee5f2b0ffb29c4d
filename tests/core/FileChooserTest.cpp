/*
 * Tests the file dialog for sheets and text files, and at the end the host's own dialog, by
 * opening them on a temporary folder and choosing files as a user would. Open replaces the
 * previous chooser, forgets what the owner has heard and listens for OK and Cancel. A test then
 * chooses a name, with the expected messages and answers given alongside. The outcome is judged by
 * which notifications arrived and by the path the chooser reports.
 */
#include "tests/support/FileChooser.h"

#include "Quillbook/core/YORRymDTFileDlg.h"
#include "tests/support/UserTest.h"

namespace {

constexpr YORDlgStyle kOpen = YORDlgWndModal;
constexpr YORDlgStyle kCreate = YORDlgWndModal | YORDlgFileSave;
constexpr const char* kCatalog = "YORCreateDTDialog";

class SheetFileChooser : public UserTest {
 protected:
  using Options = YORRymDTFileDlg::Options;

  // Clearing what was heard lets a test open several dialogs and check the last one by itself. The
  // listeners are added before Show, so no notification is missed, and the folder is entered so
  // that bare names refer to the temporary one.
  DialogDriver Open(YORDlgStyle style, const Options& options = {.textOverwriteCheck = true, .fileNameCheck = true}) {
    Owner().heard.clear();
    return user
        .Do([&] {
          YORDiscard(chooser);
          chooser = new YORRymDTFileDlg(&Owner(), "FileDlg", style, options);
          Owner().ListenTo(chooser, chooser->GetDiaOKNotification(), "OK");
          Owner().ListenTo(chooser, chooser->GetDiaCANCELNotification(), "Cancel");
          chooser->Show();
        })
        .Enter("Folder", folder.Path());
  }

  std::string SelectedPath() const { return chooser->GetSelectedPath().Utf8(); }

  // Held weakly because the fixture does not own the dialog. The path is read after OK, so the
  // dialog has to live on until the next Open discards it.
  YORWeak<YORRymDTFileDlg> chooser;
  YOROctetSequence managedName;
};

TEST_F(SheetFileChooser, AsksBeforeOverwritingTheFileThatWillBeWritten) {
  folder.Write("data.txt", "kept");
  auto box = Open(kCreate);

  // The question names data.txt although data was typed: the extension is added before the check.
  // After No, the dialog stays open for another name.
  box.TypeIn("FileName", "data").Ok(Answering(Asked(kCatalog, "OverwriteQuestion", No).Saying("data.txt")));
  EXPECT_TRUE(box.IsShown());
  EXPECT_THAT(Owner().heard, IsEmpty());
  EXPECT_EQ(folder.Read("data.txt"), "kept");

  ChooseFile("new");
  EXPECT_THAT(Owner().heard, ElementsAre("OK"));
  EXPECT_EQ(SelectedPath(), folder / "new.txt");
  EXPECT_EQ(chooser->GetDirectory().Utf8(), folder.Path());
  EXPECT_EQ(chooser->GetQMBName_B(managedName), E_FAIL);
}

TEST_F(SheetFileChooser, EachOverwriteCheckProtectsItsOwnKindOfFile) {
  const struct {
    const char* file;
    bool isSheet;
  } cases[] = {{"table.csv", false}, {"table.XLSX", true}, {"table.123", true}};
  for (const auto& [file, isSheet] : cases) {
    SCOPED_TRACE(file);
    folder.Write(file, "");
    // Turns on the check for the other kind of file, so overwriting must raise no question. The
    // second dialog turns on the matching check and has to ask. For table.csv, which counts as
    // text, that is the sheet check first and the text check second.
    Open(kCreate, {.textOverwriteCheck = isSheet, .sheetOverwriteCheck = !isSheet});
    ChooseFile(file);
    Open(kCreate, {.textOverwriteCheck = !isSheet, .sheetOverwriteCheck = isSheet});
    ChooseFile(file, Answering(Yes));
    EXPECT_THAT(Owner().heard, ElementsAre("OK"));
    EXPECT_EQ(SelectedPath(), folder / file);
  }

  // The file exists and the text check is on by default, yet no question is asked during a replay,
  // where nobody could answer it.
  answers.record.replaying = true;
  Open(kCreate);
  ChooseFile("table.csv");
  EXPECT_THAT(Owner().heard, ElementsAre("OK"));
}

TEST_F(SheetFileChooser, PlainDialogRefusesEmptyNamesAndMissingFiles) {
  const ScopedEnvironment plainDialog("DT_NO_ZRQNAV");
  for (const YORDlgStyle style : {kCreate, kOpen}) {
    Open(style);
    // A bare extension has no name in front of it and is refused just like an empty one.
    for (const char* name : {"", ".txt", ".xls"}) ChooseFile(name, Answering(Told(kCatalog, "NameEmpty")));
    ChooseFile("nowhere/data.txt", Answering(Told("FileChooser", "NoSuchFolder")));
    EXPECT_THAT(Owner().heard, IsEmpty());
  }
  // Uses the dialog left from the last pass of the loop, which is the one for opening. Creating a
  // file that does not exist would be fine, so the order of the two styles matters.
  ChooseFile("absent.txt", Answering(Told("YORRymImportServices", "FileDontExist"))).Close();
  EXPECT_THAT(Owner().heard, ElementsAre("Cancel"));
}

TEST_F(SheetFileChooser, FiltersFollowTheSheetKindsAndGiveTheExtension) {
  answers.sheetKinds = {.excel = true, .excelXml = true, .lotus = true};
  // The text filter is still listed last, but it is the one chosen at the start, so table becomes
  // table.txt.
  auto box = Open(kCreate, {.textFilterFirst = true}).Enter("FileName", "table");
  EXPECT_THAT(box.List("Filter").Lines(),
              ElementsAre(HasSubstr("(*.xlsx;*.xls;*.xlsm)"), HasSubstr("(*.123)"), HasSubstr("(*.txt)")));
  EXPECT_EQ(SelectedPath(), folder / "table.txt");
  // The extension is not simply the first in the pattern: this filter begins with *.xlsx, yet it
  // gives .xls.
  box.List("Filter").SelectLines({0});
  EXPECT_EQ(SelectedPath(), folder / "table.xls");

  answers.sheetKinds = {.excel = true};
  // A replay at version 4 shows the additional *.* filter, while a capture at the same version
  // shows two filters and raises the version to 5.
  answers.record = {.replaying = true, .version = 4};
  EXPECT_THAT(Open(kOpen).List("Filter").Lines(),
              ElementsAre(HasSubstr("(*.xls)"), HasSubstr("(*.txt)"), HasSubstr("(*.*)")));

  answers.record = {.capturing = true, .version = 4};
  EXPECT_THAT(Open(kOpen).List("Filter").Lines(), SizeIs(2));
  EXPECT_EQ(answers.record.version, 5);
}

TEST_F(SheetFileChooser, DocumentIsChosenByBrowsing) {
  answers.chosenDocuments.dataManagementName = "A7";
  std::filesystem::create_directory(folder / "sizes");
  for (const char* name : {"sizes/bolts.TXT", "sizes/what?.txt", "sizes/notes.md"}) folder.Write(name, "");
  auto files = Open(kOpen).List("Files");

  // The filter ignores case, so bolts.TXT is listed, and it hides notes.md. what?.txt is listed
  // but refused when it is chosen.
  EXPECT_THAT(files.DoubleClick("sizes/").Lines(), ElementsAre("bolts.TXT", "what?.txt"));
  files.DoubleClick("what?.txt", Answering(Told(kCatalog, "InvalidFileName")));
  ChooseFile("absent.txt", Answering(Told("FileChooser", "NoSuchFile")));
  files.DoubleClick("bolts.TXT");

  EXPECT_THAT(Owner().heard, ElementsAre("OK"));
  EXPECT_EQ(SelectedPath(), folder / "sizes/bolts.TXT");
  EXPECT_EQ(chooser->GetDirectory().Utf8(), folder / "sizes");
  EXPECT_EQ(chooser->GetQMBName_B(managedName), S_OK);
  EXPECT_THAT(managedName, ElementsAre('A', '7'));
}

TEST_F(SheetFileChooser, UnresolvedDocumentIsPassedOnWithoutAName) {
  answers.chosenDocuments.areResolved = false;
  Open(kOpen);
  ChooseFile(folder.Write("data.txt", ""));

  // OK is still sent, so the owner must look at the result: the path is NONE, the folder is empty
  // and there is no managed name.
  EXPECT_THAT(Owner().heard, ElementsAre("OK"));
  EXPECT_EQ(SelectedPath(), "NONE");
  EXPECT_EQ(chooser->GetDirectory(), "");
  EXPECT_EQ(chooser->GetQMBName_B(managedName), E_FAIL);
}

using HostFileDialog = UserTest;

TEST_F(HostFileDialog, ProtectsTheFileThatTheFilterNames) {
  folder.Write("log.txt", "");
  YORIFmuDialogBox* box = YORFileMenuMethods::CreateCurrentDocEnvDialogBox(&Owner(), "Save", kCreate);
  Owner().ListenTo(box, box->GetDiaOKNotification(), "OK");
  box->SetFilters({{"Text", "*.txt"}});
  box->Show();

  // An empty name sends no OK. For log, the filter supplies the extension, so the existing log.txt
  // is what the question protects, and only Yes lets the choice through.
  ChooseFile("");
  ChooseFile(folder / "log", Answering(No));
  EXPECT_THAT(Owner().heard, IsEmpty());
  ChooseFile(folder / "log", Answering(Yes));
  EXPECT_THAT(Owner().heard, ElementsAre("OK"));
  EXPECT_EQ(box->GetSelection().Utf8(), folder / "log.txt");
}

}  // namespace
