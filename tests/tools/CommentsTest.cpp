/*
 * Tests how the comments and URLs of parameters and relations are shown and edited, whether the
 * dialog is reached by a push button, a command, the formula editor or a parameter's menu. The
 * tests act through `user`, look up the dialog that came up with TopDialog, and then check both
 * the widgets and the object itself. Addresses that get opened are found in `answers.calls`. The
 * expected rows and pages depend on what the fixture gives to L1, L2 and L3.
 */
#include "Quillbook/host/knowledge/ParameterEditor.h"
#include "Quillbook/parameter-frames/YORRymParamFrame.h"
#include "Quillbook/tools/YORPuxCommentURLDlg.h"
#include "tests/support/FileChooser.h"
#include "tests/support/UserTest.h"

namespace {

// L1 has two URLs and a comment, L2 only a comment, and L3 nothing. The members at the end are
// initialised before the constructor's body runs, so it can already use them.
struct Comments : UserTest {
  Comments() {
    l1->SetURL({"http://h/1", "One"});
    l1->SetURL({"http://h/2", "Two"});
    l1->SetComment("Two holes");
    l2->SetComment("Steel");
  }

  static Texts UrlsOf(const YORIAllowUserInfo_var& object) {
    Texts urls;
    for (const YORUserURL& url : object->GetURLs()) urls.push_back((url.name + "=" + url.address).Utf8());
    return urls;
  }

  // Adds a new button on each call, so a test needs a different name each time to find it again.
  // The result is whichever dialog is on top, which says nothing about a button that opens its
  // address directly.
  DialogDriver PushButtonOn(const char* name, const YORIAllowUserInfo_var& object) {
    Owner().Add<YORPuxCommentURLButton>(name)->SetAllowUserInfo(object);
    DialogDriver(&Owner()).Push(name);
    return user.TopDialog();
  }

  TestParameter l1 = part.AddLength("L1");
  TestParameter l2 = part.AddLength("L2");
  TestParameter l3 = part.AddLength("L3");
};

TEST_F(Comments, FormulaGetsACommentAndAUrlButNoSecondOfThatName) {
  const TestRelation formula = part.AddFormula(l3, "L1");
  auto editor = user.DoubleClick(formula);
  editor.Push("Knowl");
  auto dialog = user.TopDialog();
  dialog.Enter("EditorComment", "check").Push("PushButtonAdd");
  user.TopDialog().Enter("EditorName", "Doc").Enter("EditorURL", "http://h/a").Ok();
  dialog.Push("PushButtonGO");
  EXPECT_EQ(formula->GetComment(), "check");
  EXPECT_THAT(answers.calls, Contains("OpenAddress http://h/a"));
  EXPECT_EQ(YORCommandHeader::GetHeaderFromList("YORContextualHelpCommand")->GetArgument(), "");

  dialog.Push("PushButtonAdd");
  auto naming = user.TopDialog();
  naming.Enter("EditorName", "Doc").Ok();
  // The dialog staying open shows that the duplicate name was refused; it has to be cancelled
  // before the one below is used again.
  EXPECT_TRUE(naming.IsShown());
  naming.Cancel();
  EXPECT_THAT(UrlsOf(formula), ElementsAre("Doc=http://h/a"));
  EXPECT_FALSE(editor.CanUse("Knowl"));
  dialog.Close();
  EXPECT_TRUE(editor.CanUse("Knowl"));
}

TEST_F(Comments, SummaryIsSearchedFollowsEditsAndLeadsToTheObject) {
  auto dialog = user.Start("CommentURLHead").SelectPage("Summary");
  user.TopDialog();
  auto list = dialog.List("MultiListURL");
  EXPECT_THAT(list.Column(1), ElementsAre("2 URL + 1 Comment", "1 Comment"));
  dialog.Enter("EditorSearch", "STEEL").Push("PushButtonSearch");
  EXPECT_THAT(list.Column(2), ElementsAre("", "yes"));
  ASSERT_THAT(list->GetSelectedLines(), ElementsAre(1));

  list.DoubleClick(list.Lines()[1]);
  EXPECT_THAT(NamesOf(user.Selection()), ElementsAre("L2"));
  EXPECT_EQ(dialog.Widget<YORDlgTabContainer>("CommentURLPane").GetSelectedPage(), 0);
  EXPECT_EQ(dialog.Text("EditorComment"), "Steel");
  // The comment was all that L2 had, so emptying it takes L2 out of the summary and leaves only
  // L1.
  dialog.Enter("EditorComment", "");
  EXPECT_THAT(list.Lines(), SizeIs(1));
}

TEST_F(Comments, ReadingFormShowsTheSummaryFirstUnlessTheSelectionHasSomething) {
  // Closes the dialog with OK after reading the page, so that each selection is tried on a newly
  // started one. Page 1 is the summary and page 0 the object.
  const auto firstPage = [this](const std::vector<Target>& selection) {
    user.Select(selection);
    auto dialog = user.Start("CommentURLReadHead");
    const int page = dialog.Widget<YORDlgTabContainer>("CommentURLPane").GetSelectedPage();
    dialog.Ok();
    return page;
  };
  EXPECT_EQ(firstPage({}), 1);
  EXPECT_EQ(firstPage({l3}), 1);
  EXPECT_EQ(firstPage({l1}), 0);

  auto dialog = user.Start("CommentURLReadHead");
  EXPECT_FALSE(dialog.Shows("PushButtonAdd") || dialog.CanUse("EditorComment"));
  EXPECT_EQ(dialog.Text("EditorComment"), "Two holes");
  user.Select({l2});
  EXPECT_EQ(dialog.Text("EditorComment"), "Steel");

  auto& frame = dialog.Widget<YORPuxURL>("YORPuxURL");
  user.Do([&] { frame.ChangeSelectedfeature(l1); });
  EXPECT_EQ(dialog.Text("LabelFeatureName"), "Bracket\\Parameters\\L1");
  // Set on the object directly, past the dialog, so the new text can show up only if ModifyDlg
  // reads the object again.
  l1->SetComment("Three holes");
  user.Do([&] { frame.ModifyDlg(); });
  EXPECT_EQ(dialog.Text("EditorComment"), "Three holes");
}

TEST_F(Comments, ParameterFrameGivesItsParameterAComment) {
  YORWeak<YORDialog> paramFrame;
  const auto open = [&] {
    user.Do([&] { paramFrame = YORIRymParamFrame_var(l3)->CreateParamFrame(part, &Owner(), YORRymLabel); });
    DialogDriver(&Owner()).Menu("Value").Choose("Comment and URLs...");
    return user.TopDialog();
  };
  open().Enter("EditorComment", "Cast iron").Ok();
  EXPECT_EQ(l3->GetComment(), "Cast iron");
  EXPECT_EQ(DialogDriver(&Owner()).Widget("Value").GetShortHelp(), "Cast iron");

  // The old frame has to go before another is built, so that "Value" finds the new one. The second
  // discard comes while the dialog is open, which must still accept OK without its frame.
  user.Do([&] { YORDiscard(paramFrame); });
  auto dialog = open();
  user.Do([&] { YORDiscard(paramFrame); });
  dialog.Ok();
  EXPECT_FALSE(dialog.Exists());
}

TEST_F(Comments, EditsGoToTheObjectThatWasShown) {
  user.Select({l2});
  auto dialog = PushButtonOn("Knowl", l1);
  // Changes the selection directly while the dialog is open. Neither this nor the Select before
  // the last OK may turn the edits away from L1.
  YORFrmEditor::GetCurrentEditor()->GetPSO()->AddElement(Target(l3).path);
  dialog.Enter("EditorComment", "mine").List("SelectorListURL").SelectRow("Two");
  dialog.Push("PushButtonModify");
  user.Select({l3});
  user.TopDialog().Enter("EditorURL", "http://h/3").Ok();
  EXPECT_EQ(l1->GetComment(), "mine");
  EXPECT_THAT(UrlsOf(l1), ElementsAre("One=http://h/1", "Two=http://h/3"));
  EXPECT_THAT(UrlsOf(l3), IsEmpty());
}

TEST_F(Comments, BrowsedFileIsNamedAfterItsAddressOnlyOnce) {
  const std::string page = folder.Write("page.html", "");
  auto dialog = PushButtonOn("Knowl", l3);
  dialog.Push("PushButtonAdd");
  user.TopDialog().Push("PushButtonBrowse");
  ChooseFile(page).Ok();
  // Confirming a second time with nothing entered must not add another URL. The single entry has
  // the file's path as both name and address, since no name was typed.
  dialog.Push("PushButtonAdd");
  user.TopDialog().Ok();
  user.TopDialog().Cancel();
  EXPECT_THAT(UrlsOf(l3), ElementsAre(page + "=" + page));
  dialog.Push("PushButtonRemove");
  EXPECT_THAT(UrlsOf(l3), IsEmpty());
}

// An object with one URL and no comment opens its address at once. The later buttons replace each
// other's dialog, so one remains at the end, and the buttons that lost theirs or never had one
// must be usable again.
TEST_F(Comments, ButtonStaysAliveWhenItsDialogIsNotShown) {
  l3->SetURL({"http://h/only", "Only"});
  PushButtonOn("Direct", l3);
  EXPECT_THAT(answers.calls, Contains("OpenAddress http://h/only"));

  const auto reading = PushButtonOn("First", l2);
  EXPECT_FALSE(reading.Has("SelectorListURL") || reading.CanUse("EditorComment"));
  PushButtonOn("Second", l1);
  PushButtonOn("Third", l1);
  EXPECT_THAT(user.ShownDialogs(), ElementsAre("Owner", "YORCommentURLDialog"));
  for (const char* button : {"Direct", "Second"}) EXPECT_TRUE(DialogDriver(&Owner()).CanUse(button));
}

// Two URLs make the button show a dialog to choose from, where a single one would be opened
// directly.
TEST_F(Comments, ObjectWithUrlsAloneShowsNoComment) {
  l3->SetURL({"http://h/a", "A"});
  l3->SetURL({"http://h/b", "B"});
  const auto dialog = PushButtonOn("Links", l3);
  EXPECT_FALSE(dialog.Has("EditorComment"));
  EXPECT_THAT(dialog.List("SelectorListURL").Lines(), ElementsAre("A", "B"));
  EXPECT_EQ(dialog.Text("EditorURL"), "http://h/a");

  user.Do([&] { dialog.Widget<YORPuxURL>("YORPuxURL").ChangeSelectedfeature(l1); });
  EXPECT_THAT(dialog.List("SelectorListURL").Lines(), ElementsAre("One", "Two"));
}

TEST_F(Comments, ReadOnlyObjectIsShownWithItsIndicator) {
  answers.rights.readOnlyObjects = {"L1"};
  EXPECT_FALSE(PushButtonOn("Knowl", l1).CanUse("EditorComment"));
  // Using at() makes a missing indicator fail the test with an exception. Activating it opens the
  // first of L1's two URLs.
  YORISymbolManager_var(YORFrmEditor::GetCurrentEditor())->GetIndicators().at(0).onActivation();
  EXPECT_THAT(answers.calls, Contains("OpenAddress http://h/1"));
}

}  // namespace
