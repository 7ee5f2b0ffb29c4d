/*
 * Checks the dialog widgets, the drivers that act on them as a user would, and the stored
 * settings. The widget tests add widgets to one owner window, which writes down what it hears in
 * order. They then either call a setter directly or act through the dialog driver. The difference
 * matters, because a setter notifies only when asked to, while an action of the user does so by
 * itself.
 */
#include "Quillbook/host/settings.h"
#include "Quillbook/host/toolkit.h"
#include "tests/support/UserTest.h"

namespace {

struct Widgets : UserTest {
  // Adds the widget to the owner and has its main notification recorded under the widget's own
  // name, so a test can compare what was heard with a plain list of names.
  template <class Widget>
  Widget* Listened(const char* name, YORDlgStyle style = 0) {
    auto* widget = Owner().Add<Widget>(name, style);
    Owner().ListenTo(widget, widget->GetMainNotification(), name);
    return widget;
  }

  // The base class is constructed before this member, so the owner already exists when the driver
  // takes its address.
  DialogDriver dialog{&Owner()};
};

TEST_F(Widgets, SettersAreSilentUnlessAskedToNotify) {
  auto* field = Listened<YORDlgEditor>("Field");
  auto* check = Listened<YORDlgCheckButton>("Check");
  auto* list = Listened<YORDlgSelectorList>("List");
  field->SetText("a");
  check->SetChecked(true);
  list->SetLines({"x", "y"});
  list->SetSelect(1);
  // Notification is asked for, but the text is already "a", and taking the selection away is not
  // announced either.
  field->SetText("a", YORNotify::Yes);
  list->SetSelect(YORNoLine, YORNotify::Yes);
  EXPECT_THAT(Owner().heard, IsEmpty());

  field->SetText("b", YORNotify::Yes);
  // The box was already checked, yet it notifies. Unlike a field, it does not need a change for
  // that.
  check->SetChecked(true, YORNotify::Yes);
  list->SetSelect(1, YORNotify::Yes);
  EXPECT_THAT(Owner().heard, ElementsAre("Field", "Check", "List"));
}

TEST_F(Widgets, FieldCallsBackOnEachKeyAndNotifiesOnCommit) {
  Listened<YORDlgEditor>("Field")->SetInputCallback([&](const auto& text) { Owner().heard.push_back(text.Utf8()); });
  Listened<YORDlgPushButton>("Button");

  // The three keys give three callbacks, the last after the backspace. Pushing the button takes
  // the focus from the field, so its commit is heard before the button. Entering "é" again changes
  // nothing and adds no entry.
  dialog.TypeIn("Field", "é2\b").Push("Button").Enter("Field", "é");
  EXPECT_THAT(Owner().heard, ElementsAre("é", "é2", "é", "Field", "Button"));
}

// The callback reads the typed text even once it has replaced it, and a commit compares texts, not keys.
TEST_F(Widgets, FieldRewrittenByItsCallbackCommitsOnlyAChangedText) {
  auto* field = Listened<YORDlgEditor>("Field");
  field->SetInputCallback([&, field](const auto& text) {
    // Set without asking to notify, so the new text neither commits the field nor calls this
    // function again.
    field->SetText(text.ToUpper());
    Owner().heard.push_back(text.Utf8());
  });
  Listened<YORDlgPushButton>("Button");

  dialog.TypeIn("Field", "a").Push("Button");
  EXPECT_EQ(field->GetText(), "A");
  // After the commit of "A", typing b gives "Ab", which becomes "AB", and the backspace leaves
  // "A". That equals the committed text, so only the button is heard.
  dialog.TypeIn("Field", "b\b").Push("Button");
  EXPECT_THAT(Owner().heard, ElementsAre("a", "Field", "Button", "Ab", "A", "Button"));
}

TEST_F(Widgets, SelectionFollowsItsLines) {
  auto* list = Listened<YORDlgSelectorList>("List", YORDlgLstMultiSelect);
  list->SetLines({"a", "b", "c", "d"});
  dialog.List("List").SelectRows({"d", "b", "c"});
  list->InsertLine(0, "z");
  // Both numbers count the lines as they stand before the call. In z, a, b, c, d they take a and
  // c, and the selection stays on b and d although its lines have moved.
  list->RemoveLines({1, 3});
  EXPECT_THAT(dialog.List("List").Selected(), ElementsAre("b", "d"));
}

TEST_F(Widgets, SelectedLinesAreAscendingOnceEachAndOnlyLinesThatExist) {
  auto* multi = Listened<YORDlgMultiList>("Multi", YORDlgLstMultiSelect);
  for (const char* text : {"a", "b", "c", "d"}) multi->AddLine({text});
  // Of these, 9 and -1 are no lines and 3 comes twice, which leaves 1 and 3.
  multi->SetSelectedLines({3, 1, 9, 3, -1});
  EXPECT_THAT(multi->GetSelectedLines(), ElementsAre(1, 3));
  multi->InsertLines(2, {{"x"}, {"y"}});
  multi->SetSelect(0);
  EXPECT_EQ(multi->GetSelect(), 0);
  EXPECT_THAT(multi->GetSelectedLines(), ElementsAre(0, 1, 5));

  auto* single = Listened<YORDlgSelectorList>("Single");
  single->SetLines({"a", "b", "c"});
  // A list with a single choice keeps the lowest line that exists, not the first one given.
  single->SetSelectedLines({2, 0, 7});
  EXPECT_THAT(single->GetSelectedLines(), ElementsAre(0));
}

// Lines that keep their texts, change them, go and come are all as if the list had been emptied and filled again.
TEST_F(Widgets, RewritingLinesIsClearingAndAddingThem) {
  auto* list = Listened<YORDlgMultiList>("List", YORDlgLstMultiSelect);
  const auto rewrite = [list](const std::vector<YORDlgMultiList::Cells>& lines) {
    // The list asks for the cells of each line by its number. The function refers to the caller's
    // vector and so is good only during this call.
    list->RewriteLines(static_cast<int>(lines.size()), [&](int line) { return lines[line]; });
  };
  // Reads the first two columns only; a third has to be checked by itself.
  const auto texts = [list] {
    std::vector<YORDlgMultiList::Cells> lines;
    for (int line = 0; line < list->GetLineCount(); ++line)
      lines.push_back({list->GetCell(line, 0), list->GetCell(line, 1)});
    return lines;
  };
  rewrite({{"a", "1"}, {"b", "2"}, {"c", "3"}});
  // An icon, a selection and a scroll position are set so that the next rewrite has something to
  // clear.
  list->SetLineIcon(0, "I_Icon");
  list->SetSelectedLines({0, 2});
  list->SetFirstVisibleLine(2);

  rewrite({{"a", "1"}, {"b", "a longer text than the one it replaces"}, {"c", "3"}, {"d", "4"}});
  EXPECT_EQ(texts(), (std::vector<YORDlgMultiList::Cells>{
                         {"a", "1"}, {"b", "a longer text than the one it replaces"}, {"c", "3"}, {"d", "4"}}));
  EXPECT_EQ(list->GetLineIcon(0), "");
  EXPECT_THAT(list->GetSelectedLines(), IsEmpty());
  EXPECT_EQ(list->GetFirstVisibleLine(), 0);

  // Fewer lines than before, and one of them has a third cell. The other line must read as empty
  // in that column instead of failing or showing an older text.
  rewrite({{"b", "2"}, {"", "", "only here"}});
  EXPECT_EQ(texts(), (std::vector<YORDlgMultiList::Cells>{{"b", "2"}, {"", ""}}));
  EXPECT_EQ(list->GetCell(1, 2), "only here");
  EXPECT_EQ(list->GetCell(0, 2), "");
  rewrite({});
  EXPECT_EQ(list->GetLineCount(), 0);
}

// The lines added after a clear show only what they are given, whatever the lines cleared held.
TEST_F(Widgets, LinesAddedAfterAClearKeepNothingOfTheFormerOnes) {
  auto* list = Listened<YORDlgMultiList>("List", YORDlgLstMultiSelect);
  // Each of these lines holds something that could be left behind: a long text, a third cell, an
  // icon or shared cells.
  list->AddLine({"a", "a text too long to be held in place"});
  list->AddLine({"b", "2", "3"});
  list->SetLineIcon(0, "I_Icon");
  list->AddSharedLine(std::make_shared<const YORDlgMultiList::Cells>(YORDlgMultiList::Cells{"shared"}));
  list->ClearLines();

  // Four lines follow three, so the new ones cover the places of all the former lines and one
  // beyond.
  for (const char* text : {"x", "y", "z", "w"}) list->AddLine({text, "1"});
  EXPECT_EQ(list->GetLineCount(), 4);
  for (int line = 0; line < list->GetLineCount(); ++line) {
    EXPECT_EQ(list->GetCell(line, 1), "1");
    EXPECT_EQ(list->GetCell(line, 2), "");
    EXPECT_EQ(list->GetLineIcon(line), "");
    EXPECT_EQ(list->GetSharedCells(line), nullptr);
  }
  EXPECT_EQ(list->GetCell(3, 0), "w");
}

// The cells are shown as given, and a change of one line's cells leaves the giver's and the other lines' as they are.
TEST_F(Widgets, SharedLinesChangeOnlyTheirOwnCopy) {
  auto* list = Listened<YORDlgMultiList>("List", YORDlgLstMultiSelect | YORDlgLstEditable);
  const auto row = std::make_shared<const YORDlgMultiList::Cells>(YORDlgMultiList::Cells{"a", "1"});
  // The same row is given for two lines, so a change written into it would show in both.
  list->ShareLines({row, row});
  list->SetSelectedLines({1});
  // Sharing lines again drops the selection, even where a line gets the same row as before.
  list->ShareLines({row, row, std::make_shared<const YORDlgMultiList::Cells>(YORDlgMultiList::Cells{"b"})});
  EXPECT_THAT(list->GetSelectedLines(), IsEmpty());

  list->EditCell({.line = 1, .column = 1}, "2");
  // Here the column comes before the line, the other way round from GetCell.
  list->SetColumnItem(2, 0, "x");
  EXPECT_THAT(*row, ElementsAre("a", "1"));
  EXPECT_EQ(list->GetCell(0, 2), "x");
  EXPECT_EQ(list->GetCell(1, 1), "2");
  EXPECT_EQ(list->GetCell(1, 2), "");
  EXPECT_EQ(list->GetCell(2, 0), "b");
  EXPECT_EQ(list->GetCell(2, 1), "");
}

TEST_F(Widgets, MenuIsShownThenUsedThenHiddenAndDropsWhatItGained) {
  auto* field = Owner().Add<YORDlgEditor>("Field");
  auto* menu = field->Add<YORDlgContextualMenu>("Menu");
  menu->Add<YORDlgPushItem>("Lasting");
  // The function is called both when the menu opens and when it closes, and asks the menu which it
  // is. The item is added on opening only, and it must be gone after closing while "Lasting"
  // stays.
  Owner().On(menu, [&] {
    Owner().heard.push_back(menu->IsShown() ? "shown" : "hidden");
    if (menu->IsShown())
      Owner().ListenTo(menu->Add<YORDlgPushItem>("Item"), YORDlgPushItem::GetMainNotification(), "item");
  });
  // A field that takes no input must still offer its menu.
  field->SetSensitive(false);

  dialog.Menu("Field").Choose("Item");
  EXPECT_THAT(Owner().heard, ElementsAre("shown", "item", "hidden"));
  EXPECT_THAT(menu->GetChildren(), SizeIs(1));
}

TEST_F(Widgets, HidingAWindowLeavesItsChildDialogShownAndDestroyingItDoesNot) {
  (new YORDlgDialog(&Owner(), "Child"))->Show();
  Owner().Hide();
  EXPECT_THAT(user.ShownDialogs(), ElementsAre("Child"));
  // The destruction is only requested here and has to have happened by the time the user's action
  // is over. The child dialog goes with its owner.
  user.Do([&] { Owner().RequestDelayedDestruction(); });
  EXPECT_THAT(user.ShownDialogs(), IsEmpty());
}

TEST_F(Widgets, ClosingABoxGivesItsSafeAnswer) {
  // One answer for each of the two boxes; the box with a cancel choice closes with a different
  // result from the one without.
  const Answering closing(Closing, Closing);
  EXPECT_EQ(static_cast<int>(YORAskQuestion("?", "Title")), 4);
  EXPECT_EQ(static_cast<int>(YORAskQuestionWithCancel("?", "Title")), 2);
}

TEST_F(Widgets, DriverRefusesWhatAPersonCannotDo) {
  auto* frame = Owner().Add<YORDlgFrame>("Frame");
  frame->Add<YORDlgPushButton>("Button");
  Owner().Add<YORDlgEditor>("Fixed", YORDlgEdtReadOnly);
  EXPECT_THROW(dialog.Enter("Fixed", "x"), Refused);
  EXPECT_THROW(dialog.Apply(), Refused);

  // The state of the frame holds for the button inside it. It is undone before the next step, so
  // each refusal has a single cause: the insensitive frame, the hidden frame, then the modal
  // dialog.
  frame->SetSensitive(false);
  EXPECT_THROW(dialog.Push("Button"), Refused);
  frame->SetSensitive(true);
  frame->Hide();
  EXPECT_THROW(dialog.Push("Button"), Refused);
  frame->Show();
  (new YORDlgDialog(&Owner(), "Modal", YORDlgWndModal))->Show();
  EXPECT_THROW(dialog.Push("Button"), Refused);
}

TEST(Settings, KeepTheirTypesAndLastOnlyOnceSaved) {
  const TemporaryFolder folder;
  {
    // This host ends with the block, so the one made later on the same folder can know only what
    // was written to disk.
    const standin::Host host(folder.Path());
    YORSettingRepository& settings = *YORSettingRepository::GetRepository("Knowledge");
    settings.Write("Count", 2);
    settings.Write("Share", 50.0);
    settings.SaveRepository();
    // Written after the save, so it must be missing below.
    settings.Write("Unsaved", YORUnicodeString("x"));
  }
  // The file is cut short. Its repository must still open and simply hold nothing, instead of
  // making the host fail.
  folder.Write("Broken.json", "[1,");
  const standin::Host host(folder.Path());
  const YORSettingRepository& settings = *YORSettingRepository::GetRepository("Knowledge");
  EXPECT_EQ(settings.Read<int>("Count"), 2);
  // A real with no fraction must come back as a real, just as the integer 2 must not be found as
  // one.
  EXPECT_EQ(settings.Read<double>("Share"), 50);
  EXPECT_FALSE(settings.IsPresent<double>("Count"));
  EXPECT_FALSE(settings.IsPresent<YORUnicodeString>("Unsaved"));
  EXPECT_FALSE(YORSettingRepository::GetRepository("Broken")->IsPresent<int>("Count"));
}

}  // namespace
