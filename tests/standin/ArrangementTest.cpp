/*
 * Checks how a frame's children are given rows and columns, from grid cells, from a default
 * orientation or from attachments. Picture draws the computed arrangement as text, so that a test
 * can compare the whole layout at once.
 */
#include "standin/toolkit/Arrangement.h"

#include "Quillbook/host/toolkit.h"
#include "tests/support/HostTest.h"

namespace {

using enum YORAttachment;

class Arranging : public HostTest {
 protected:
  // The picture shows the first letter of the name, so labels in one test need different initials.
  YORDialog* Label(const char* name) { return frame->Add<YORDlgLabel>(name); }
  YORDialog* Label(const YORGridCell& cell, const char* name) { return frame->Add<YORDlgLabel>(cell, name); }

  // A line for each row and a letter for each cell; a star marks a resizable row, and below it a resizable column.
  std::vector<std::string> Picture() const {
    const standin::Arrangement arrangement = standin::Arrange(*frame);
    std::vector<std::string> rows;
    // Grows the picture as needed and fills skipped cells with dots, so a gap stays visible.
    const auto draw = [&](std::size_t row, std::size_t column, char mark) {
      rows.resize(std::max(rows.size(), row + 1));
      rows[row].resize(std::max(rows[row].size(), column + 1), '.');
      rows[row][column] = mark;
    };
    for (const auto& [widget, cell] : arrangement.placements) {
      for (int row = cell.row; row < cell.row + cell.rowSpan; ++row) {
        for (int column = 0; column < cell.columnSpan; ++column) draw(row, cell.column + column, widget->GetName()[0]);
      }
    }
    for (const int row : arrangement.resizableRows) rows.at(row) += '*';
    // Taken before the loop, because the first star adds a row and would move the line for the
    // next one.
    const std::size_t below = rows.size();
    for (const int column : arrangement.resizableColumns) draw(below, column, '*');
    return rows;
  }

  YORHandle<YORDlgFrame> frame = YORMake<YORDlgFrame>(nullptr, "Frame");
};

// Rows 1, 3 and 5 close up, and of the four columns under "a" just the two in use remain.
// "unplaced" and "rival", whose cell is taken, get full rows at the end, and the menu gets none.
// Hiding "b" removes its row along with the star.
TEST_F(Arranging, CellsCloseUpAroundWhatIsHiddenAndNothingShownIsLost) {
  Label({.row = 1, .columnSpan = 4}, "a");
  YORDialog* b = Label({.row = 3}, "b");
  Label({.row = 5}, "c");
  Label({.row = 5, .column = 3}, "d");
  Label("unplaced");
  Label({.row = 5}, "rival");
  frame->Add<YORDlgContextualMenu>("menu")->Show();
  frame->SetGridRowResizable(3);
  EXPECT_THAT(Picture(), ElementsAre("aa", "b*", "cd", "uu", "rr"));

  b->Hide();
  EXPECT_THAT(Picture(), ElementsAre("aa", "cd", "uu", "rr"));
}

TEST_F(Arranging, ChildrenWithoutPlacesFollowTheOrientation) {
  Label("a");
  Label("b");
  EXPECT_THAT(Picture(), ElementsAre("ab"));
  frame->SetDefaultOrientation(YOROrientation::Vertical);
  EXPECT_THAT(Picture(), ElementsAre("a", "b"));
}

TEST_F(Arranging, ChainsBecomeRowsAndColumnsThatStretchWithTheirTabulations) {
  YORDialog *a = Label("a"), *b = Label("b"), *c = Label("c"), *value = Label("value");
  frame->SetHorizontalAttachment(0, Start, {a, b, c});
  frame->SetHorizontalAttachment(2, StretchingEnd, {a, b, c});
  frame->SetHorizontalAttachment(3, Start, {value});
  frame->SetVerticalAttachment(1, Start, {a});
  // "value" has to end where "c" ends, so it spans all three columns, and the last one stretches.
  frame->SetVerticalAttachment(2, StretchingEnd, {c, value});
  EXPECT_THAT(Picture(), ElementsAre("abc*", "vvv", "..*"));

  b->Hide();
  EXPECT_THAT(Picture(), ElementsAre("ac*", "vv", ".*"));
}

TEST_F(Arranging, StretchingStartPushesItsWidgetsToTheFarSide) {
  YORDialog *a = Label("a"), *b = Label("b"), *c = Label("c"), *d = Label("d"), *e = Label("e");
  frame->SetHorizontalAttachment(1, Centre, {a, b, c});
  frame->SetHorizontalAttachment(3, Start, {d, e});
  frame->SetVerticalAttachment(0, Start, {a, Label("spacer"), d});
  // The stretch lies before "c" and "e": an empty column 2 takes the star and pushes both to
  // column 3.
  frame->SetVerticalAttachment(2, StretchingStart, {c, e});
  frame->SetVerticalAttachment(4, End, {c, e});
  EXPECT_THAT(Picture(), ElementsAre("ab.c", "s", "d..e", "..*"));
}

TEST_F(Arranging, ContradictoryAttachmentsStillShowEverything) {
  YORDialog *a = Label("a"), *b = Label("b");
  frame->SetHorizontalAttachment(0, Start, {a, b});
  frame->SetVerticalAttachment(0, Start, {b, a});
  // One chain puts a and b side by side, the other puts b above a. No position is right, so the
  // test asks just that both are placed.
  EXPECT_EQ(standin::Arrange(*frame).placements.size(), 2u);
}

}  // namespace
