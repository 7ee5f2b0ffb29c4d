// The list of configurations, its filter, and the dialog that a parameter frame opens.
#include "Quillbook/design-tables/YORDTConfigurationsList.h"
#include "Quillbook/parameter-frames/YORRymParamFrame.h"
#include "tests/design-tables/EditionTest.h"

namespace {

constexpr const char* kListCatalog = "YORDTConfigurationsList";

class Configurations : public EditionTest {
 protected:
  // Builds a new frame on Width and opens the table's dialog through its relation button. The
  // frame of an earlier call is discarded first, so the owner window holds a single button of that
  // name. Storing the result in dialog makes Rows() and EditFilter() act on this dialog.
  DialogDriver ChooseFromFrame(YORRymStyle style = YORRymLabel) {
    user.Do([&] {
      YORDiscard(frame_);
      frame_ = new YORRymParamFrame(part, &Owner(), width, "ParamFrame", style);
    });
    DialogDriver(&Owner()).Push("RelationButton");
    return dialog = user.TopDialog();
  }

  DialogDriver EditFilter() {
    dialog.Push("FilterEditButton");
    // While the filter is edited its editor is the one dialog shown, so the dialog of the table
    // must come back afterwards.
    EXPECT_THAT(user.ShownDialogs(), ElementsAre("RequestDlg"));
    return user.TopDialog();
  }

  Texts Titles() const {
    Texts titles;
    for (const auto& column : dialog.Widget<YORDlgMultiList>("ConfigurationsMultilist").GetColumns()) {
      titles.push_back(column.title.Utf8());
    }
    return titles;
  }

 private:
  YORWeak<YORRymParamFrame> frame_;
};

// The three rows have the widths 30mm, 10mm and 20mm, and row 1 is current, marked by angle
// brackets. The filter above 15mm keeps rows 1 and 3, and a click on the Width title puts 20mm
// first.
TEST_F(Configurations, CreatedParameterIsAssociatedAndRowsAreFilteredAndSorted) {
  Edit().SelectPage("AssociationsPage").Push("CreateParametersButton");
  user.TopDialog().Ok();
  EXPECT_THAT(table.Associations(), ElementsAre("Width=Width", "Count=Count", "Label=Label"));

  dialog.SelectPage("ConfigurationsPage").Enter("FilterEditor", "Width > 15mm");
  EXPECT_THAT(Titles(), ElementsAre("Row", "Width", "Count", "Label"));
  EXPECT_THAT(Rows().Row(0), ElementsAre("<1>", "30mm", "2", "b"));
  EXPECT_THAT(Rows().Lines(), ElementsAre("<1>", "3"));
  EXPECT_THAT(Rows().ClickTitle(1).Lines(), ElementsAre("3", "<1>"));

  // An unfinished expression costs one message and leaves the previous filter, the rows and their
  // order in place.
  dialog.Enter("FilterEditor", "Width >");
  EXPECT_THAT(TakeMessages(), SizeIs(1));
  EXPECT_THAT(Rows().Lines(), ElementsAre("3", "<1>"));
  EXPECT_EQ(table->GetFilter()->Body(), "Width > 15mm");

  // Switching the filter off shows every row, back in the order of the sheet.
  dialog.Uncheck("FilterCheckButton");
  EXPECT_THAT(Rows().Lines(), ElementsAre("<1>", "2", "3"));
  // Written while the filter is off, so the list does not change until the box is checked.
  dialog.Enter("FilterEditor", "Label == \"a\"");
  EXPECT_THAT(Rows().Lines(), SizeIs(3));
  dialog.Check("FilterCheckButton");
  EXPECT_THAT(Rows().Lines(), ElementsAre("2"));
  // The current row 1 is filtered out, so there is no line to select.
  EXPECT_THAT(Rows().Selected(), IsEmpty());
  // Blanks count as an empty text and delete the filter.
  dialog.Enter("FilterEditor", "  ");
  EXPECT_FALSE(table->GetFilter());
  EXPECT_THAT(Rows().Lines(), SizeIs(3));
}

TEST_F(Configurations, SortFollowsTheParameterTypeAndKeepsTheOrderOfEqualRows) {
  // The list's columns follow the associations, not the sheet: title 1 is Count, 2 is Label, 3 is
  // On and 0 is the row number.
  UseTable(folder.Write("u.txt", "On\tLabel\tCount\ntrue\tb\t10\nfalse\ta\t9\ntrue\tC\t10\n"),
           {count, part.AddString("Label"), part.AddBoolean("On")});
  Edit();
  // Texts are compared by character code, so the capital C comes before a.
  EXPECT_THAT(Rows().ClickTitle(2).Column(2), ElementsAre("C", "a", "b"));
  // Compared as numbers, 9 precedes 10, which it would not as text. Rows 3 and 1 both hold 10 and
  // keep the order that the sort by Label gave them.
  EXPECT_THAT(Rows().ClickTitle(1).Lines(), ElementsAre("2", "3", "<1>"));
  EXPECT_THAT(Rows().ClickTitle(3).Lines(), ElementsAre("2", "3", "<1>"));
  // The second click on Count reverses its order, including the two equal rows, even though
  // another title was clicked in between.
  EXPECT_THAT(Rows().ClickTitle(1).Lines(), ElementsAre("<1>", "3", "2"));
  EXPECT_THAT(Rows().Selected(), ElementsAre("<1>"));

  // Takes a position in the sorted list, not a row number: the third line is row 2, with the count
  // 9.
  Rows().SelectLines({2});
  EXPECT_EQ(count.Text(), "9");
  EXPECT_EQ(dialog.Title(), "T2 (active), configuration #2");
  // After the choice, this click sorts Label ascending again, although the title had been clicked
  // before.
  EXPECT_THAT(Rows().ClickTitle(2).Lines(), ElementsAre("3", "<2>", "1"));
  EXPECT_THAT(Rows().ClickTitle(0).Lines(), ElementsAre("1", "<2>", "3"));

  auto& list = dialog.Widget<YORDTConfigurationsList>("ConfigurationsMultilist");
  // Without the row numbers the columns move one place to the left, so title 1 is now Label.
  list.SetShowLineIndexMode(false);
  list.Fill(YORDTConfigurationsList::Sorting::Reset);
  EXPECT_THAT(Rows().ClickTitle(1).Column(1), ElementsAre("b", "a", "C"));
}

TEST_F(Configurations, ListSaysWhyItHasNothingToShow) {
  UseTable(folder / "t.txt", {});
  Edit();
  // The reason is shown as the title of the list's single column.
  EXPECT_THAT(Titles(), ElementsAre(YORGetNlsString(kListCatalog, "NoAssociationsMessage").Utf8()));
  dialog.Ok();

  // Has a title line but no rows, which gives a different message and leaves no columns to choose.
  UseTable(folder.Write("u.txt", "Width (mm)\n"), {});
  Edit().SelectPage("AssociationsPage");
  EXPECT_THAT(Titles(), ElementsAre(YORGetNlsString(kListCatalog, "NoDataMessage").Utf8()));
  EXPECT_FALSE(dialog.CanUse("ColumnsListSel"));
}

TEST_F(Configurations, LockedConfigurationRefusesTheChoice) {
  table->ConfigurationParameter()->SetLocked(true);
  Edit();
  // The refused click must also be taken back in the list, so that the selection again marks the
  // row that is in force.
  Rows().ClickTitle(0).SelectRow("3", Answering(Told(kListCatalog, "ReadOnly")));
  EXPECT_THAT(Rows().Selected(), ElementsAre("<1>"));
  EXPECT_EQ(width.Text(), "30mm");
}

TEST_F(Configurations, RowBeyondSixteenBitsIsChosen) {
  std::string text = "Width (mm)\n";
  // Passes 32,767, the largest signed 16-bit number, so a row number cut to that size would come
  // out wrong.
  for (int row = 1; row <= 33'000; ++row) text += std::to_string(row) + "\n";
  UseTable(folder.Write("u.txt", text), {width});
  Edit();
  // A double click chooses the row and closes the dialog in one step.
  Rows().DoubleClick("33000");
  EXPECT_FALSE(dialog.Exists());
  EXPECT_EQ(table->GetConfiguration(), 33'000);
}

// The filter

TEST_F(Configurations, FilterIsWrittenChangedAndRemovedInTheExpressionEditor) {
  Edit();
  EditFilter().Type("Count > 1").Ok();
  EXPECT_THAT(user.ShownDialogs(), ElementsAre("ModifyDTDialog"));
  EXPECT_EQ(dialog.Text("FilterEditor"), "Count > 1");
  EXPECT_EQ(table->GetFilter()->GetState(), YORIRymNaming::State::Applicative);
  EXPECT_THAT(Rows().Lines(), ElementsAre("<1>", "2"));
  dialog.Ok();

  Edit();
  EXPECT_THAT(Rows().Lines(), ElementsAre("<1>", "2"));
  auto editor = EditFilter();
  // Apply refilters the list while the editor stays open. Saving an empty text then removes the
  // filter instead of keeping one without a condition.
  editor.Enter("text_editor", "Count > 2").Apply();
  EXPECT_THAT(Rows().Lines(), ElementsAre("2"));
  editor.Enter("text_editor", "").Ok();
  EXPECT_FALSE(table->GetFilter());
  EXPECT_EQ(dialog.Text("FilterEditor"), "");
  EXPECT_THAT(Rows().Lines(), SizeIs(3));
}

// Neither the box without a filter nor an edit of a filter that is off changes which rows are shown.
TEST_F(Configurations, FilterThatIsOffLeavesTheSortAlone) {
  Edit();
  EXPECT_THAT(Rows().ClickTitle(1).Lines(), ElementsAre("2", "3", "<1>"));
  dialog.Uncheck("FilterCheckButton").Check("FilterCheckButton");
  EXPECT_THAT(Rows().Lines(), ElementsAre("2", "3", "<1>"));

  dialog.Enter("FilterEditor", "Count > 1").Uncheck("FilterCheckButton");
  // Sorts again, because checking or unchecking a real filter has rebuilt the list. The edit that
  // follows must keep both this order and the off state of the filter.
  Rows().ClickTitle(1);
  EditFilter().Enter("text_editor", "Count > 2").Ok();
  EXPECT_THAT(Rows().Lines(), ElementsAre("2", "3", "<1>"));
  EXPECT_FALSE(table->GetFilter()->IsActive());
  EXPECT_EQ(dialog.Text("FilterEditor"), "Count > 2");
}

TEST_F(Configurations, AbandonedFilterLeavesNothingAndTheDialogReturns) {
  // Four ways to leave without a usable filter: OK on an empty text, Cancel, closing with the
  // unfinished "Wi" and Escape.
  const std::function<void(DialogDriver)> waysOut[] = {
      [](DialogDriver editor) { editor.Ok(); },
      [](DialogDriver editor) { editor.Cancel(); },
      [](DialogDriver editor) { editor.Type("Wi").Close(Answering(Yes)); },
      [this](DialogDriver) { user.Escape(); },
  };
  ChooseFromFrame();
  // Counted once the dialog is open, so a difference can come from the filter editor alone.
  const std::size_t featureCount = part.Document().Content().FeatureCount();
  for (const auto& leave : waysOut) {
    leave(EditFilter());
    user.Wait(10'000);
    EXPECT_THAT(user.ShownDialogs(), ElementsAre("DTConfigurationDlg"));
    EXPECT_EQ(part.Document().Content().FeatureCount(), featureCount);
  }
}

TEST_F(Configurations, EditorOfAFilterThatCannotBeMadeLeavesTheDialogShown) {
  // With this feature as the active object no filter can be made. The dialog must not stay hidden
  // waiting for an editor.
  YORFrmEditor::GetCurrentEditor()->SetUIActivePath(YORPathElement(YORMake<standin::Feature>("MechanicalFeature")));
  Edit().Push("FilterEditButton");
  EXPECT_THAT(user.ShownDialogs(), ElementsAre("ModifyDTDialog"));
  EXPECT_FALSE(table->GetFilter());
}

TEST_F(Configurations, NewFilterFollowsTheCheckBoxWhateverTheListWasBuiltWith) {
  table.SetFilter("Count > 1")->Deactivate();
  Edit();
  EXPECT_FALSE(dialog.IsChecked("FilterCheckButton"));
  // Emptying the text deletes the old filter, so the next text makes a new one. It takes its state
  // from the box, which is unchecked here and checked in the second round.
  dialog.Enter("FilterEditor", "").Enter("FilterEditor", "Count > 2");
  EXPECT_FALSE(table->GetFilter()->IsActive());
  dialog.Enter("FilterEditor", "").Check("FilterCheckButton").Enter("FilterEditor", "Count > 2");
  EXPECT_THAT(Rows().Lines(), ElementsAre("2"));
}

// From a parameter frame

TEST_F(Configurations, ChoiceWaitsForApplyAndCancelTakesItBack) {
  table->SetConfiguration(2);
  ChooseFromFrame();
  // A selection changes just the title for now: Width keeps the 10mm of row 2 until Apply writes
  // the 20mm of row 3. Cancel then restores row 2, even though the change had been applied.
  Rows().SelectRow("3");
  EXPECT_EQ(dialog.Title(), "T1 , configuration #3");
  EXPECT_EQ(width.Text(), "10mm");
  dialog.Apply();
  EXPECT_EQ(width.Text(), "20mm");
  dialog.Cancel();
  EXPECT_EQ(table->GetConfiguration(), 2);
  EXPECT_EQ(width.Text(), "10mm");
  EXPECT_FALSE(dialog.Exists());
  EXPECT_THAT(user.ShownDialogs(), ElementsAre("Owner"));
}

TEST_F(Configurations, OKAppliesTheChoiceUnlessTheFrameHasItsOwnApply) {
  answers.journal.isActive = true;
  table.SetFilter("Count > 1");
  ChooseFromFrame();
  EXPECT_EQ(dialog.Text("FilterEditor"), "Count > 1");
  EXPECT_THAT(Rows().Lines(), ElementsAre("<1>", "2"));
  // The double click acts as OK: the frame shows the 10mm of row 2 and the journal records the
  // choice.
  Rows().DoubleClick("2");
  EXPECT_EQ(DialogDriver(&Owner()).Text("Value"), "10mm");
  EXPECT_THAT(answers.journal.lines, Contains("OrvelDesignTable T1.SetConfiguration(2)"));

  // A frame with its own Apply takes that button away from the dialog. The double click on row 1
  // therefore leaves the table at row 2.
  EXPECT_FALSE(ChooseFromFrame(YORRymWithApply).CanPress(YORDlgButton::Apply));
  Rows().DoubleClick("1");
  EXPECT_EQ(table->GetConfiguration(), 2);
}

}  // namespace
