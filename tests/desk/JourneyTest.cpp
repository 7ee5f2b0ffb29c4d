// One person's afternoon with the module, through the real window: parameters, a formula, a rule and a check, a
// design table, equivalent dimensions and a linked copy in a second part, all of which survive a save and a load.
#include <QAbstractItemView>
#include <QComboBox>

#include "standin/documents/Session.h"
#include "standin/toolkit/Display.h"
#include "standin/toolkit/Input.h"
#include "tests/desk/DeskTest.h"

namespace {

class Journey : public DeskTest {
 protected:
  Journey() {
    Do([&] {
      const TestFeature body = part.AddBody("Body");
      // The two lengths differ, so that making them equivalent later visibly changes one.
      body.AddFeature("Block.1").AddDimension("Offset.1", "15mm");
      body.AddFeature("Block.2").AddDimension("Offset.2", "20mm");
    });
  }

  // The widget with that path of names in the window in front; "NameValue/Name" is the Name inside NameValue.
  static QWidget& At(const QString& path) {
    QWidget* found = Front();
    for (const QString& name : path.split('/')) {
      // Each name is looked for at any depth below the one before. A name that isn't found leaves
      // null for the rest of the path, and so does having no window in front.
      found = found ? found->findChild<QWidget*>(name) : nullptr;
    }
    if (!found) throw std::logic_error("The window in front has no " + path.toStdString());
    return *found;
  }

  // The modal box, or else the window of the dialog in front.
  static QWidget* Front() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    std::vector<YORDlgDialog*> dialogs = standin::Display::Current().Dialogs();
    // WhyUnreachable gives a reason for a dialog that input can't get to; those are dropped, and
    // the last one left counts as the one in front.
    std::erase_if(dialogs, [](const YORDlgDialog* dialog) { return standin::input::WhyUnreachable(*dialog); });
    if (dialogs.empty()) return QApplication::activeWindow();
    const QString name = QString::fromStdString(dialogs.back()->GetName());
    for (QWidget* window : QApplication::topLevelWidgets()) {
      // The object name ties the model's dialog to its Qt window. Hidden windows may bear the same
      // name and are passed over.
      if (window->isVisible() && window->objectName() == name) return window;
    }
    return nullptr;
  }

  // As its toolbar button does; the offscreen window is too narrow to show them all.
  void StartFromToolbar(const char* header) {
    Choose(header);
    AwaitDialog();
  }

  void Choose(const char* header) {
    QAction& button = Find<QAction>(header);
    // A failed ASSERT leaves just this function; the calling test goes on.
    ASSERT_TRUE(button.isEnabled()) << header;
    button.trigger();
    LetQtSettle();
  }

  // Commands start from the loop: the dialog shows a moment after the click.
  static void AwaitDialog() {
    // Any dialog satisfies this, also one that was there before.
    EXPECT_TRUE(QTest::qWaitFor([] { return !standin::Display::Current().Dialogs().empty(); }));
  }

  static void Enter(const QString& field, const QString& text) {
    Click(At(field));
    Press(Qt::Key_A, Qt::ControlModifier);
    Type(text);
    // Leaving the field commits the text.
    Press(Qt::Key_Tab);
  }

  static void Push(const QString& button) { Click(At(button)); }

  // One of the dialog's own buttons, named by its caption.
  static void PressButton(const QString& caption) { Click(ButtonOf(*Front(), caption)); }

  static void ChooseLine(const QString& comboPath, const QString& line) {
    auto& combo = dynamic_cast<QComboBox&>(At(comboPath));
    const int wanted = combo.findText(line);
    if (wanted < 0) throw std::logic_error("The combo has no line " + line.toStdString());
    Click(combo);
    for (int index = combo.currentIndex(); index < wanted; ++index) QTest::keyClick(combo.view(), Qt::Key_Down);
    for (int index = combo.currentIndex(); index > wanted; --index) QTest::keyClick(combo.view(), Qt::Key_Up);
    QTest::keyClick(combo.view(), Qt::Key_Return);
    LetQtSettle();
  }

  static void SelectRow(const QString& listPath, const QString& firstCell) {
    auto& view = dynamic_cast<QAbstractItemView&>(At(listPath));
    const QAbstractItemModel& rows = *view.model();
    // Looks at the first column of the top rows, and wants the whole text: "1" doesn't find "10".
    const QModelIndex row = rows.match(rows.index(0, 0), Qt::DisplayRole, firstCell, 1, Qt::MatchExactly).value(0);
    if (!row.isValid()) throw std::logic_error("The list has no row " + firstCell.toStdString());
    // Scrolling comes first, because the row's rectangle depends on it.
    view.scrollTo(row);
    Click(*view.viewport(), view.visualRect(row).center());
  }

  static void LetQtSettle() { QTest::qWait(1); }

  QModelIndex Node(const QString& label, const QModelIndex& under = {}) { return TreeRow(label, under); }
  QPoint On(const QModelIndex& node) { return LabelOf(node); }
  void Unfold(const QModelIndex& node) {
    // A click on the arrow of an open row would fold it again.
    if (!tree.isExpanded(node)) Click(nodes, ExpanderOf(node));
  }
  void ClickNode(const QModelIndex& node, Qt::KeyboardModifiers modifiers = {}) {
    ASSERT_TRUE(node.isValid());
    tree.scrollTo(node);
    Click(nodes, On(node), modifiers);
  }
  // Pressed with the tree in focus.
  void Shortcut(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    // Brings the main window and its tree to the front, so that the key isn't taken by a field
    // used before.
    desk.Window().activateWindow();
    tree.setFocus();
    LetQtSettle();
    QTest::keyClick(desk.Window().windowHandle(), key, modifiers);
    LetQtSettle();
  }

  // Bound once for the whole test, so the desk has to keep the same tree while documents come and
  // go.
  QTreeView& tree = Tree();
  QWidget& nodes = *tree.viewport();

  static std::string CellText(const QString& listPath, const QString& firstCell, int column) {
    auto& view = dynamic_cast<QAbstractItemView&>(At(listPath));
    const QAbstractItemModel& rows = *view.model();
    // Unlike SelectRow, a missing row doesn't throw: its row number is -1 and the text comes out
    // empty.
    const QModelIndex row = rows.match(rows.index(0, 0), Qt::DisplayRole, firstCell, 1, Qt::MatchExactly).value(0);
    return rows.index(row.row(), column).data().toString().toStdString();
  }
};

TEST_F(Journey, AcrossTheModuleAndBackFromTheDisk) {
  // Parameters, and a formula for one of them
  StartFromToolbar("Calculator");
  ChooseLine("pbnew/combo", "Length");
  // The first entry spells out its type, from which the braces after it take theirs.
  for (const auto& [name, value] :
       {std::pair("Width", "80mm"), {"Gap", "1mm"}, {"Depth", "3mm"}, {"Thickness", "2mm"}}) {
    Push("pbnew/bnew");
    Enter("NameValue/Name", name);
    Enter("NameValue/Spinner", value);
  }
  SelectRow("Selection", "Gap");
  Push("pbnewf");
  AwaitDialog();
  Click(At("text_editor"));
  Type("Width / 10");
  PressButton("OK");
  // The formula replaces the 1mm typed before: 80mm / 10 = 8mm.
  EXPECT_EQ(CellText("Selection", "Gap", 1), "8mm");
  PressButton("OK");

  // A rule and a check
  StartFromToolbar("Program");
  Enter("eName", "Deep");
  PressButton("OK");
  Click(At("text_editor"));
  Type("if (Width > 50mm) Depth = 5mm");
  PressButton("OK");
  // The rule has run on OK: Width is 80mm, above 50mm, so Depth goes from 3mm to 5mm.
  EXPECT_EQ(part.Parameter("Depth").Text(), "5mm");

  StartFromToolbar("Check");
  PressButton("OK");
  Click(At("text_editor"));
  Type("Gap < Width");
  PressButton("OK");
  EXPECT_TRUE(part.Find("Check.1"));
  // The relations stand in the order in which they were made; the check kept the name it was
  // offered.
  EXPECT_THAT(part.RelationSet().ChildNames(), ElementsAre("Formula.1", "Deep", "Check.1"));

  // A design table drives two of them
  folder.Write("sizes.txt", "Width (mm)\tThickness (mm)\n100\t4\n60\t6\n");
  StartFromToolbar("DesignTable");
  PressButton("OK");
  Enter("FileName", QString::fromStdString((folder / "sizes.txt").string()));
  // Queued before Open is pressed, as the question comes up during that click.
  AnswerBox("associated", "Yes");
  PressButton("Open");
  SelectRow("ConfigurationsMultilist", "2");
  PressButton("OK");
  EXPECT_EQ(part.Parameter("Width").Text(), "60mm");
  EXPECT_EQ(part.Parameter("Thickness").Text(), "6mm");
  // The second configuration sets Width to 60mm, and the formula follows with 60mm / 10 = 6mm.
  EXPECT_EQ(part.Parameter("Gap").Text(), "6mm");

  // Two dimensions become equivalent
  const QModelIndex bracket = Node("Bracket");
  // From the outside in: a row inside a folded parent has no place on the screen to click on.
  for (const char* feature : {"Body", "Block.1", "Block.2"}) Unfold(Node(feature, bracket));
  ClickNode(Node("Offset.1", bracket));
  ClickNode(Node("Offset.2", bracket), Qt::ControlModifier);
  StartFromToolbar("EquivalentDimensionsHead");
  PressButton("OK");
  // The dimension selected first gives the value, so Offset.2 goes from 20mm to 15mm.
  EXPECT_EQ(TestFeature(part.Find("Offset.2")).Parameter().Text(), "15mm");

  // A linked copy in a second part
  TestParameter width = part.Parameter("Width");
  Shortcut(Qt::Key_N);
  // TreeRow compares the beginning of the label, so this finds the new document, "Part1".
  const QModelIndex cover = Node("Part");
  ASSERT_TRUE(cover.isValid());
  Unfold(Node("Parameters", bracket));
  ClickNode(Node("Width", bracket));
  Shortcut(Qt::Key_C);
  ClickNode(cover);
  // With Shift the paste makes a linked parameter, which appears under "External parameters".
  Shortcut(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
  Unfold(Node("External parameters", cover));
  // Searched below that node alone, because Bracket has a Width of its own.
  const QModelIndex linked = Node("Width", Node("External parameters", cover));
  ASSERT_TRUE(linked.isValid());

  // The table's configuration changes, and the copy follows when it is synchronized
  Unfold(Node("Relations", bracket));
  DoubleClick(nodes, On(Node("DesignTable.1", bracket)));
  AwaitDialog();
  SelectRow("ConfigurationsMultilist", "1");
  PressButton("OK");
  EXPECT_EQ(width.Text(), "100mm");
  EXPECT_EQ(part.Parameter("Gap").Text(), "10mm");

  const auto external = [](const TestDocument& document) {
    return document.Find("External parameters").Parameter("Width");
  };
  const TestPart copy(standin::Session::Current().Documents().Last());
  // The copy keeps the old 60mm although its source is at 100mm; it changes only when it is
  // synchronized.
  EXPECT_EQ(external(copy).Text(), "60mm");
  // Choose, not StartFromToolbar: the command opens no dialog to wait for, and takes the next node
  // clicked.
  Choose("Synchronize");
  ClickNode(Node("Width", Node("External parameters", cover)));
  EXPECT_EQ(external(copy).Text(), "100mm");

  // Both are saved, closed and opened again
  for (const char* document : {"Bracket", "Part1"}) {
    // The click picks the document that the shortcut is to save.
    ClickNode(Node(document));
    Shortcut(Qt::Key_S);
    Enter("FileName", QString::fromStdString((folder / (std::string(document) + ".part")).string()));
    PressButton("Save");
  }
  Shortcut(Qt::Key_W);
  Shortcut(Qt::Key_W);
  // Stops the test here if a document is still open, as the values read below could then come from
  // memory and not from the files.
  ASSERT_TRUE(standin::Session::Current().Documents().IsEmpty());
  for (const char* document : {"Bracket", "Part1"}) {
    Shortcut(Qt::Key_O);
    Enter("FileName", QString::fromStdString((folder / (std::string(document) + ".part")).string()));
    PressButton("Open");
  }
  // The files were opened in the order Bracket, Part1, so the first document is the source and the
  // last one the copy.
  const TestPart bracketAgain(standin::Session::Current().Documents().First());
  const TestPart copyAgain(standin::Session::Current().Documents().Last());
  EXPECT_EQ(bracketAgain.Parameter("Gap").Text(), "10mm");
  EXPECT_EQ(TestFeature(bracketAgain.Find("Offset.2")).Parameter().Text(), "15mm");
  EXPECT_EQ(external(copyAgain).Text(), "100mm");

  // And all of it still works
  const QModelIndex reopened = Node("Bracket");
  // The loaded documents have new rows, so the nodes are looked up and unfolded afresh.
  Unfold(reopened);
  Unfold(Node("Relations", reopened));
  DoubleClick(nodes, On(Node("DesignTable.1", reopened)));
  AwaitDialog();
  SelectRow("ConfigurationsMultilist", "2");
  PressButton("OK");
  EXPECT_EQ(bracketAgain.Parameter("Gap").Text(), "6mm");
  EXPECT_EQ(bracketAgain.Parameter("Thickness").Text(), "6mm");
  // Still the saved value: opening the files and changing the table don't synchronize the copy.
  EXPECT_EQ(external(copyAgain).Text(), "100mm");
  Choose("Synchronize");
  const QModelIndex coverAgain = Node("Part1");
  Unfold(coverAgain);
  Unfold(Node("External parameters", coverAgain));
  ClickNode(Node("Width", Node("External parameters", coverAgain)));
  // The change from 100mm to 60mm shows that the link itself was saved, and not just the last
  // value.
  EXPECT_EQ(external(copyAgain).Text(), "60mm");
}

}  // namespace
