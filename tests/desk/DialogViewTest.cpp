/*
 * Checks a dialog from both sides: input to the Qt widgets must reach the dialog's model, and
 * changes to the model must show in the widgets. Gallery adds a mark to one list for the
 * notifications it listens to. Heard() empties that list as it returns it, so each expectation
 * covers just what came since the last call. Tests find a Qt widget by the name that its model was
 * given, and make most changes to the model inside Do, which lets Qt catch up.
 */
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSlider>
#include <QSplitter>
#include <QTabBar>
#include <QTextBrowser>

#include "standin/debugging/Sections.h"
#include "tests/desk/DeskTest.h"
#include "tests/support/Screenshots.h"

namespace {

// Holds every kind of widget, and notes what they send.
class Gallery : public YORDlgDialog {
 public:
  Gallery() : YORDlgDialog(YORMainWindow(), "Gallery", YORDlgWndStandard | YORDlgWndApply) {
    SetTitle("Gallery");
    BuildFields(*Titled<YORDlgFrame>(*this, {0, 0}, "Fields"));
    tabs = Titled<YORDlgTabContainer>(*this, {1, 0}, "Tabs");
    splitter = Titled<YORDlgSplitter>(*Titled<YORDlgTabPage>(*tabs, {}, "Lists"), {}, "Splitter");
    BuildLists();
    YORDialog& page = *Titled<YORDlgTabPage>(*tabs, {}, "Texts");
    text = Titled<YORDlgEditor>(page, {0, 0}, "Text", YORDlgEdtMultiline);
    text->SetShowLineNumbers(true);
    html = Titled<YORDlgHtmlView>(page, {1, 0}, "Html");
    html->SetVisibleTextHeight(4);
    SetGridRowResizable(1);
    Note(this, GetDiaOKNotification(), "OK");
    Note(this, GetDiaCANCELNotification(), "Cancel");
    Note(this, GetWindCloseNotification(), "Close");
    Show();
  }

  std::vector<std::string> heard;
  YORDlgEditor *name, *text;
  YORDlgSpinner* spinner;
  YORDlgCombo* combo;
  YORDlgCheckButton* check;
  YORDlgRadioButton *left, *right;
  YORDlgSlider* slider;
  YORDlgPushButton* push;
  YORDlgTabContainer* tabs;
  YORDlgSplitter* splitter;
  YORDlgSelectorList* list;
  YORDlgMultiList* table;
  YORDlgHtmlView* html;

 private:
  template <class Widget>
  Widget* Titled(YORDialog& parent, const YORGridCell& cell, const char* title, YORDlgStyle style = 0) {
    // One string serves as name, title and mark: "Push" is what Find looks for, what the button
    // shows and what Heard() returns.
    Widget* widget = parent.Add<Widget>(cell, title, style);
    widget->SetTitle(title);
    // Types without a main notification compile too, and leave no mark.
    if constexpr (requires { Widget::GetMainNotification(); }) Note(widget, Widget::GetMainNotification(), title);
    return widget;
  }

  void Note(YORCommand* sender, const YORNotification* notification, const std::string& mark) {
    // The mark is captured by value, because the handler runs long after this call has ended.
    On(sender, notification, [this, mark] { heard.push_back(mark); });
  }

  void BuildFields(YORDialog& frame) {
    Titled<YORDlgLabel>(frame, {0, 0}, "Name & value:");
    name = Titled<YORDlgEditor>(frame, {0, 1}, "Name");
    spinner = Titled<YORDlgSpinner>(frame, {0, 2}, "Spinner");
    // The test that types 77 relies on this limit.
    spinner->SetRange({.maximum = 10});
    push = Titled<YORDlgPushButton>(frame, {0, 3}, "Push");
    push->SetIconName("I_Formula");
    check = Titled<YORDlgCheckButton>(frame, {1, 0}, "Check");
    combo = Titled<YORDlgCombo>(frame, {1, 1}, "Combo");
    combo->SetLines({"Length", "Angle"});
    slider = Titled<YORDlgSlider>(frame, {1, 2, 1, 2}, "Slider");
    // Five steps from 10 to 20 make each step (20 - 10) / 5 = 2.
    slider->SetRange({.start = 10, .end = 20, .stepCount = 5});
    left = Titled<YORDlgRadioButton>(frame, {2, 0}, "Left");
    right = Titled<YORDlgRadioButton>(frame, {2, 1}, "Right");
    // Left starts out checked, so that a click on Right has something to take over.
    left->SetChecked(true);
    Titled<YORDlgPushItem>(*name->Add<YORDlgContextualMenu>("Menu"), {}, "Item");
  }

  void BuildLists() {
    // The two lists are added without Titled, so their notifications are noted by hand below.
    // Editing a cell of the table isn't among them and leaves no mark.
    list = splitter->Add<YORDlgSelectorList>("List", YORDlgLstMultiSelect);
    list->SetLines({"one", "two", "three"});
    table = splitter->Add<YORDlgMultiList>("Table");
    table->SetColumnTitles({"Parameter", "Value"});
    table->SetColumnEditable(1, true);
    table->AddLine({"Width", "10mm"});
    table->AddLine({"Height", "5mm"});
    table->SetLineIcon(0, "I_NewParameter");
    Note(list, list->GetSelectNotification(), "List");
    Note(list, list->GetActivateNotification(), "Activate");
    Note(table, table->GetColumnTitleNotification(), "Title");
  }
};

class DialogOnDesk : public DeskTest {
 protected:
  DialogOnDesk() {
    Do([&] { gallery = new Gallery; });
  }

  std::vector<std::string> Heard() { return std::exchange(gallery->heard, {}); }

  // A tree view takes its mouse input on the viewport, and Cell gives its points in the viewport's
  // coordinates.
  QWidget& Cells(const char* list) { return *Find<QTreeView>(list).viewport(); }
  QPoint Cell(const char* list, int line, int column = 0) {
    return Find<QTreeView>(list).visualRect(Find<QTreeView>(list).model()->index(line, column)).center();
  }

  YORWeak<Gallery> gallery;
};

TEST_F(DialogOnDesk, ButtonsAndValueControlsHandTheirInputOn) {
  // On the mark itself: the centre of a stretched check or radio button may lie beyond its label,
  // where Qt ignores a click.
  const QPoint onMark(6, 8);
  Click(Find("Push"));
  Click(Find("Check"), onMark);
  Click(Find("Right"), onMark);
  // Right is already checked by now, so this second click must send nothing: "Right" is expected
  // once.
  Click(Find("Right"), onMark);
  // The upper right corner holds the arrow that counts up.
  Click(Find("Spinner"), {Find("Spinner").width() - 5, 5});
  Click(*Find("Slider").findChild<QSlider*>(), {5, 8});
  // The click has given the slider the focus. Click and key each send a "Slider", and the value
  // ends one step above the start: 10 + 2 = 12.
  Press(Qt::Key_Right);
  Click(Find("Combo"));
  // The click has opened the list of lines, whose view gets the keys directly: Down goes from
  // Length to Angle, and Return takes it.
  QTest::keyClick(Find<QComboBox>("Combo").view(), Qt::Key_Down);
  QTest::keyClick(Find<QComboBox>("Combo").view(), Qt::Key_Return);

  EXPECT_THAT(Heard(), ElementsAre("Push", "Check", "Right", "Spinner", "Slider", "Slider", "Combo"));
  EXPECT_TRUE(gallery->check->IsChecked());
  EXPECT_FALSE(Find<QAbstractButton>("Left").isChecked());
  EXPECT_TRUE(Find<QAbstractButton>("Right").isChecked());
  EXPECT_EQ(Find<QAbstractSpinBox>("Spinner").text(), "1");
  EXPECT_EQ(gallery->slider->GetCurrentValue(), 12);
  EXPECT_EQ(gallery->combo->GetSelectedText(), "Angle");
}

TEST_F(DialogOnDesk, TabCommitsEnterAcceptsAndEscapeCancels) {
  // Changes the text while the key is still being handled. The editor must show the result, yet
  // send no notification before the text is committed.
  gallery->name->SetInputCallback([&](const YORUnicodeString& text) { gallery->name->SetText(text.ToUpper()); });
  Click(Find("Name"));
  Type("ab");
  EXPECT_EQ(Find<QLineEdit>("Name").text(), "AB");
  EXPECT_THAT(Heard(), IsEmpty());

  Press(Qt::Key_Tab);
  EXPECT_THAT(Heard(), ElementsAre("Name"));
  // Tab has moved the focus on to the spinner, so the 7 lands there. Return then commits the
  // spinner before it accepts the dialog, hence the order "Spinner", "OK".
  Type("7");
  Press(Qt::Key_Return);
  EXPECT_THAT(Heard(), ElementsAre("Spinner", "OK"));

  // Sets the value that the spinner already has, which must not keep the corrected 10 from being
  // shown.
  gallery->On(gallery->spinner, [&] { gallery->spinner->SetValue(gallery->spinner->GetValue()); });
  // Selects the old text, so that 77 replaces it. As 77 is beyond the maximum, Return corrects it
  // and doesn't accept the dialog: no "OK" is heard.
  Press(Qt::Key_A, Qt::ControlModifier);
  Type("77");
  Press(Qt::Key_Return);
  EXPECT_THAT(Heard(), ElementsAre("Spinner")) << "The user must see that their 77 has become 10.";
  EXPECT_EQ(Find<QAbstractSpinBox>("Spinner").text(), "10");

  Press(Qt::Key_Escape);
  // Closing the window only sends the notification. Gallery's handler just notes it, so the window
  // stays.
  Find("Gallery").close();
  EXPECT_THAT(Heard(), ElementsAre("Cancel", "Close"));
  EXPECT_TRUE(Find("Gallery").isVisible()) << "Only the dialog's owner closes it.";
}

TEST_F(DialogOnDesk, ListsSelectActivateAndEdit) {
  Click(Cells("List"), Cell("List", 0));
  Click(Cells("List"), Cell("List", 2), Qt::ControlModifier);
  EXPECT_THAT(gallery->list->GetSelectedLines(), ElementsAre(0, 2));
  Press(Qt::Key_Up);
  EXPECT_THAT(gallery->list->GetSelectedLines(), ElementsAre(1));
  // Throws away the marks of the selecting above, so that the next expectation starts from an
  // empty list.
  Heard();

  DoubleClick(Cells("List"), Cell("List", 1));
  Click(*Find<QTreeView>("Table").header()->viewport(), {10, 5});
  DoubleClick(Cells("Table"), Cell("Table", 1, 1));
  Type("7mm");
  // Return ends the editing of the cell and goes no further, so no "OK" is expected.
  Press(Qt::Key_Return);
  EXPECT_THAT(Heard(), ElementsAre("List", "Activate", "Title"));
  EXPECT_EQ(gallery->table->GetCell(1, 1), "7mm");
}

TEST_F(DialogOnDesk, LongListKeepsItsPlaceWhenRefilled) {
  const auto fill = [&](const std::string& value) {
    gallery->table->ClearLines();
    for (int line = 0; line < 10'000; ++line) gallery->table->AddLine({std::to_string(line), value});
    gallery->table->SetSelect(9'000);
  };
  Do([&] { fill("old"); });
  // A second Do, so that the window has shown the old lines before they are replaced.
  Do([&] { fill("new"); });

  const QTreeView& table = Find<QTreeView>("Table");
  EXPECT_TRUE(Cells("Table").rect().contains(Cell("Table", 9'000)));
  // Column 1 of the selected row holds the value, so "new" proves that the selection is on the
  // refilled line and not on a leftover.
  EXPECT_EQ(table.selectionModel()->selectedRows(1).value(0).data(), "new");
}

TEST_F(DialogOnDesk, PagesSashAndTextsFollowBothWays) {
  // Qt hides handle 0; handle 1 is the one between the two lists.
  QSplitterHandle& sash = *Find<QSplitter>("Splitter").handle(1);
  QTest::mousePress(&sash, Qt::LeftButton);
  QTest::mouseMove(&sash, sash.rect().center() - QPoint(60, 0));
  QTest::mouseRelease(&sash, Qt::LeftButton);
  EXPECT_LT(gallery->splitter->GetSashPosition(), 45);

  Do([&] {
    gallery->html->SetPage(folder.Write("trace.html", "<b>Traced</b>"));
    gallery->text->SetText("𝑥 = 1");
    // The 𝑥 is one character but two UTF-16 units in a QString. The model counts characters, so
    // {4, 5} is the "1", which Qt has at 5. Likewise the caret ends at 7, after 𝑥, space, =,
    // space, 2, line break and y, where Qt counts 8.
    gallery->text->SetSelection({4, 5});
  });
  QTabBar& bar = *Find("Tabs").findChild<QTabBar*>();
  Click(bar, bar.tabRect(1).center());
  // Comes after the click on the tab, as the editor can take the keys only once its page is shown.
  Do([&] { gallery->text->SetFocus(); });
  Type("2");
  // In a multiline editor Return starts a new line.
  Press(Qt::Key_Return);
  Type("y");

  EXPECT_EQ(gallery->tabs->GetSelectedPage(), 1);
  EXPECT_EQ(gallery->text->GetText(), "𝑥 = 2\ny");
  EXPECT_EQ(gallery->text->GetCaret(), 7);
  EXPECT_EQ(Find<QTextBrowser>("Html").toPlainText(), "Traced");
}

TEST_F(DialogOnDesk, PageShowsItsLatestHitAndItsButtonsWorkItsSections) {
  namespace sections = standin::sections;
  std::filesystem::copy(standin::InstallationFolder() / "resources/graphic", folder.Path());
  std::string page = sections::Start("s1", "Relation", "Heading");
  for (int line = 0; line < 100; ++line) page += "<div>Content</div>";
  page += std::string(R"(<div><i class="HighLight">Hit</i></div>)").append(sections::kEnd);
  // The page is shown in a step of its own, so that the view has its real size when the text
  // arrives and it has to scroll to the hit.
  Do([&] { gallery->tabs->SetSelectedPage(1); });
  Do([&] { gallery->html->SetPage(folder.Write("trace.html", page)); });
  auto& view = Find<QTextBrowser>("Html");
  // The hit comes after a hundred lines, so a view that has found it stands in the lower half
  // without any scrolling by the test.
  EXPECT_GT(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum() / 2);

  view.verticalScrollBar()->setValue(0);
  // The section's button is the first thing in the document; 5 pixels to the right of the cursor's
  // place lies inside it. The point holds for both clicks, since folding changes just what comes
  // below.
  const QPoint button = view.cursorRect(QTextCursor(view.document())).center() + QPoint(5, 0);
  Click(*view.viewport(), button);
  EXPECT_THAT(view.toPlainText().toStdString(), testing::AllOf(HasSubstr("Heading"), Not(HasSubstr("Content"))));
  Click(*view.viewport(), button);
  EXPECT_THAT(view.toPlainText().toStdString(), HasSubstr("Content"));
}

TEST_F(DialogOnDesk, InsensitiveWidgetTakesNoInputButKeepsItsMenu) {
  Do([&] {
    gallery->name->SetSensitive(false);
    gallery->push->SetSensitive(false);
    gallery->check->Hide();
  });
  Click(Find("Push"));
  // Queued before the click, which may not return until the menu has closed.
  ChooseInMenu("Item");
  RightClick(Find("Name"));
  EXPECT_THAT(Heard(), ElementsAre("Item"));
  EXPECT_FALSE(Find("Check").isVisible());
}

TEST_F(DialogOnDesk, WidgetMayEndItselfAndItsDialogFromItsOwnHandler) {
  gallery->On(gallery->push, [&] {
    // The button asks for its own end while its handler still runs, and the question then keeps
    // that handler waiting. The button has to last until the handler returns; after that Find no
    // longer sees it.
    gallery->push->RequestDelayedDestruction();
    // Add runs before the question is asked, so the dialog also gains a widget in the middle of
    // the click.
    gallery->Add<YORDlgLabel>("Answer")->SetTitle(YORAskQuestion("Sure?", "") == YORAnswer::No ? "no" : "yes");
  });
  // No button is called "(Escape)", so AnswerBox presses Escape, which must count as No.
  AnswerBox("Sure?", "(Escape)");
  Click(Find("Push"));
  EXPECT_EQ(Find<QLabel>("Answer").text(), "no");
  EXPECT_THROW(Find("Push"), std::logic_error);

  gallery->On(gallery->list, gallery->list->GetActivateNotification(), [&] { gallery->RequestDelayedDestruction(); });
  DoubleClick(Cells("List"), Cell("List", 0));
  EXPECT_THROW(Find("Gallery"), std::logic_error);
}

TEST_F(DialogOnDesk, WindowAndModelAgreeOnItsPlace) {
  Do([&] { gallery->SetRectDimensions({20, 30, 700, 500}); });
  EXPECT_EQ(Find("Gallery").geometry(), QRect(20, 30, 700, 500));
  Find("Gallery").resize(720, 520);
  // The window's new size reaches the model through Qt's events, so the test waits for it instead
  // of comparing at once.
  EXPECT_TRUE(QTest::qWaitFor([&] { return gallery->GetRectDimensions() == DRECT{20, 30, 720, 520}; }));
}

TEST_F(DialogOnDesk, PictureLeavesTheDialogAlone) {
  const unsigned revision = gallery->Revision();
  const std::filesystem::path file = folder.Write("gallery.png", "");
  SavePng(*gallery, file);
  EXPECT_GT(QImage(file.c_str()).width(), 400);
  // An unchanged revision shows that drawing the picture has not altered the dialog's model.
  EXPECT_EQ(gallery->Revision(), revision);
  EXPECT_THAT(Heard(), IsEmpty());
}

}  // namespace
