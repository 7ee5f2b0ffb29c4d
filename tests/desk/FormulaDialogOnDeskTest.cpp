// The product's main road, through the window: a parameter is made in the formula dialog, given a formula, and its
// row follows what the formula reads.
#include <QAbstractSpinBox>
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

#include "tests/desk/DeskTest.h"

namespace {

class FormulaDialogOnDesk : public DeskTest {
 protected:
  FormulaDialogOnDesk() {
    Do([&] { width = part.AddLength("Width", "10mm"); });
  }

  QPushButton& Button(const char* dialog, const QString& text) { return ButtonOf(Find(dialog), text); }

  std::vector<std::string> Row(int line) {
    const QAbstractItemModel& rows = *Find<QTreeView>("Selection").model();
    std::vector<std::string> cells;
    for (int column = 0; column < rows.columnCount(); ++column) {
      // A line that doesn't exist gives an empty string for each column, so a comparison fails
      // without a crash.
      cells.push_back(rows.index(line, column).data().toString().toStdString());
    }
    return cells;
  }

  void ClickRow(int line) {
    QTreeView& rows = Find<QTreeView>("Selection");
    Click(*rows.viewport(), rows.visualRect(rows.model()->index(line, 0)).center());
  }

  TestParameter width;
};

TEST_F(FormulaDialogOnDesk, NewParameterGetsAFormulaAndFollowsIt) {
  Find<QAction>("Calculator").trigger();
  ASSERT_TRUE(Find("Formulas").isVisible());

  Click(Find("bnew"));
  EXPECT_EQ(Row(1)[0], "Real.1");

  Click(Find("pbnewf"));
  // The dialog steps aside while the formula editor is open, and must be back after its OK.
  EXPECT_FALSE(Find("Formulas").isVisible());
  Type("Width / 1mm");
  Click(Button("FormulaEditorDlg", "OK"));
  ASSERT_TRUE(Find("Formulas").isVisible());
  // 10mm / 1mm is the plain number 10, without a unit.
  EXPECT_THAT(Row(1), ElementsAre("Real.1", "10", "= Width / 1mm", "yes"));

  // The spinner edits the selected row, so Width has to be selected first. Its 7mm then makes the
  // formula 7mm / 1mm = 7.
  ClickRow(0);
  Click(Find("Spinner"));
  Press(Qt::Key_A, Qt::ControlModifier);
  Type("7mm");
  Press(Qt::Key_Return);
  EXPECT_EQ(width.Text(), "7mm");
  EXPECT_EQ(Row(1)[1], "7");
}

}  // namespace
