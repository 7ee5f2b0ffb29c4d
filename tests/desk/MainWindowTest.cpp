/*
 * Drives the main window with simulated clicks and keys, then checks what its tree, menus, message
 * boxes and command stack show. The fixture gives each test a document holding one length, Width
 * at 10mm. Rows are looked up by label for nearly every step, because folding, adding and closing
 * change which rows exist and where they are. AnswerBox and ChooseInMenu are called before the
 * step that raises the box or opens the menu.
 */
#include <QMenuBar>
#include <QToolBar>

#include "Quillbook/host/commands.h"
#include "Quillbook/host/documents/ParameterImport.h"
#include "Quillbook/host/settings.h"
#include "desk/views/Conversions.h"
#include "standin/commands/CommandStack.h"
#include "standin/frame/FileMenu.h"
#include "standin/visualization/Scene.h"
#include "tests/desk/DeskTest.h"

namespace {

using standin::Session;

constexpr int kIconSize = 16;

// Waits for one pick, and then does as it is told.
class PickCmd : public YORStateCommand {
 public:
  // The callback is moved into the command and runs only when a pick arrives. Whatever it captures
  // by reference must therefore still exist at that time.
  explicit PickCmd(std::function<void(const YORPathElement&)> use) : YORStateCommand("PickCmd"), use_(std::move(use)) {}

  void BuildGraph() override {
    auto* agent = new YORPathElementAgent("Pick");
    YORDialogState* state = GetInitialState("Pick");
    state->SetMessage("Pick something");
    state->AddDialogAgent(agent);
    // Once the agent has a value, the action passes it to use_ and the command goes to its end
    // state. If use_ throws, return true is not reached; the test for Escape and errors depends on
    // that path.
    AddTransition(state, kEnd, IsOutputSetCondition(agent), [this, agent] {
      use_(agent->GetValue());
      return true;
    });
  }

 private:
  std::function<void(const YORPathElement&)> use_;
};

class MainWindowOnDesk : public DeskTest {
 protected:
  MainWindowOnDesk() {
    Do([&] { width = part.AddLength("Width", "10mm"); });
  }

  QModelIndex Row(const QString& label) { return TreeRow(label); }
  QPoint At(const QString& label) { return LabelOf(Row(label)); }
  // Clicks the expander, so it is a toggle: a second call on the same label folds the row again.
  void Unfold(const QString& label) { Click(nodes, ExpanderOf(Row(label))); }

  void Shortcut(Qt::Key key) {
    Click(nodes);
    Press(key, Qt::ControlModifier);
  }

  // The order of these two members matters, since nodes is initialised from tree.
  QTreeView& tree = Tree();
  QWidget& nodes = *tree.viewport();
  TestParameter width;
};

TEST_F(MainWindowOnDesk, TreeFollowsTheDocumentAndSelects) {
  // A row inside a folded branch is not found by its label, so an invalid index here means that
  // Parameters is still closed.
  EXPECT_FALSE(Row("Width").isValid());
  Unfold("Parameters");
  TestParameter height;
  Do([&] { height = part.AddLength("Height"); });
  Click(nodes, At("Width"));
  Click(nodes, At("Height"), Qt::ControlModifier);
  EXPECT_EQ(YORFrmEditor::GetCurrentEditor()->GetCSO()->GetSize(), 2);

  // Up moves from Height to Width and replaces the selection of two with that single row.
  Press(Qt::Key_Up);
  EXPECT_THAT(YORFrmEditor::GetCurrentEditor()->GetCSO()->Elements(), ElementsAre(width->BuildPath()));
  Unfold("Parameters");
  EXPECT_FALSE(Row("Height").isValid());
}

TEST_F(MainWindowOnDesk, ShownDimensionIsRevealedMarkedAndPicked) {
  const TestFeature dimension = part.AddBody("Body").AddFeature("Block").AddDimension("Depth", "4mm");
  YORBaseUnknown_var picked;
  Do([&] {
    new PickCmd([&](const YORPathElement& path) { picked = path.Leaf(); });
    standin::Scene::Current().Show(*dimension, nullptr);
  });
  EXPECT_EQ(Find<QLabel>("Prompt").text(), "Pick something");
  // No Unfold call comes before this, so showing the dimension must itself have opened the
  // branches down to Depth.
  EXPECT_TRUE(Row("Depth").data(Qt::BackgroundRole).isValid());

  Click(nodes, At("Depth"));
  EXPECT_EQ(picked, dimension);
}

TEST_F(MainWindowOnDesk, EscapeOrAnErrorEndsTheCommandAndNotTheDesk) {
  const auto start = [] { new PickCmd([](const YORPathElement&) { throw YORError("Out of order"); }); };
  Do(start);
  // The click gives the tree the key press that follows. Escape must then end the command before
  // its callback has run.
  Click(nodes);
  Press(Qt::Key_Escape);
  EXPECT_EQ(standin::CommandStack::Current().Active(), nullptr);

  // The second run does pick, so the callback throws. Its text must appear in a box, and the
  // command must leave the stack all the same.
  Do(start);
  AnswerBox("Out of order", "OK");
  Click(nodes, At("Parameters"));
  EXPECT_EQ(standin::CommandStack::Current().Active(), nullptr);
}

TEST_F(MainWindowOnDesk, EditHeadersAppearAndFollowTheirAvailability) {
  YORCommandHeader* header = nullptr;
  Do([&] { (header = new YORCommandHeader("Delete", "Tests", "AbsentCmd"))->SetTitle("Remove"); });
  // The menu shows the title Remove, while the action is found below by the header's identifier,
  // Delete. Both the choice and the answer are arranged before the right click that sets them off.
  ChooseInMenu("Remove");
  AnswerBox("AbsentCmd", "OK");
  RightClick(nodes, At("Parameters"));

  Do([&] { header->BecomeUnavailable(); });
  EXPECT_FALSE(Find<QAction>("Delete").isEnabled());
}

TEST_F(MainWindowOnDesk, EditMenuCopiesLinksCutsAndDeletesBetweenTwoDocuments) {
  std::optional<TestPart> cover;
  Do([&] { cover.emplace("Cover"); });
  // Selects a row, then opens whichever menu holds the action. The wait at the end keeps the next
  // click from landing on a popup that is still open.
  const auto edit = [&](const char* label, const char* header) {
    Click(nodes, At(label));
    QAction& item = Find<QAction>(header);
    ChooseInMenu(item.text());
    QMenuBar& bar = *desk.Window().menuBar();
    Click(bar, bar.actionGeometry(qobject_cast<QMenu*>(item.parent())->menuAction()).center());
    EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }));
  };
  Unfold("Parameters");

  edit("Width", "Copy");
  edit("Cover", "Paste");
  edit("Cover", "PasteAsLinkedResult");
  EXPECT_THAT(cover->ParameterSet().ChildNames(), ElementsAre("Width"));
  EXPECT_THAT(cover->Find("External parameters").ChildNames(), ElementsAre("Width"));

  edit("External parameters", "Delete");
  // Cover already has a Width from the first paste, so the one cut here arrives as Width.1.
  edit("Width", "Cut");
  Click(nodes, At("Cover"));
  Press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_TRUE(width->IsRemoved());
  EXPECT_FALSE(Row("External parameters").isValid());
  EXPECT_THAT(cover->ParameterSet().ChildNames(), ElementsAre("Width", "Width.1"));
}

TEST_F(MainWindowOnDesk, TreeShowsTheModulesLabelsIconsMasksAndTooltips) {
  std::optional<TestPart> cover;
  Do([&] {
    for (const char* key : {"ParametersViewWithValue", "ParametersViewWithFormula"}) {
      YORSettingRepository::GetRepository("Knowledge")->Write(key, 1);
    }
    part.AddFormula(part.AddLength("Depth"), "Width*2");
    // The two characters \V in the comment stand for the value, so the tooltip reads "Ten: 10mm".
    width->SetComment("Ten: \\V");
    cover.emplace("Cover");
    YORISpecImport_var(width)->Import(width->BuildPath(), (*cover)->BuildPath(), YORISpecImport::Mode::Direct);
  });
  const auto iconOf = [&](const QString& label) {
    return Row(label).data(Qt::DecorationRole).value<QIcon>().pixmap(kIconSize).toImage();
  };
  const auto drawn = [](const std::vector<desk::IconLayer>& layers) {
    return desk::Icon(layers).pixmap(kIconSize).toImage();
  };
  Unfold("Parameters");
  Unfold("Relations");
  Unfold("External parameters");

  EXPECT_TRUE(Row("Depth=20mm=Width*2").isValid());
  EXPECT_TRUE(Row("Formula.1: Depth=Width*2").isValid());
  EXPECT_EQ(iconOf("Depth="), drawn({{"I_ParameterGraduate"}}));
  EXPECT_THAT(Row("Width=10mm").data(Qt::ToolTipRole).toString().toStdString(), HasSubstr("Ten: 10mm"));

  const QString linked = "Width=10mm";
  // Bracket's own Width has the same label, so the search starts at the External parameters row to
  // reach the linked one. If nothing matches, value(0) gives an invalid index and the assertion
  // stops the test.
  const QModelIndex external =
      tree.model()
          ->match(Row("External parameters"), Qt::DisplayRole, linked, 1, Qt::MatchStartsWith | Qt::MatchRecursive)
          .value(0);
  ASSERT_TRUE(external.isValid());
  EXPECT_EQ(external.data(Qt::DecorationRole).value<QIcon>().pixmap(kIconSize).toImage(),
            drawn({{"I_NewParameter"}, {"I_MaskRefSync"}}));
  // The linked copy is not updated by this change; only its mask turns from synchronous to
  // desynchronised.
  Do([&] { width.Set("12mm"); });
  EXPECT_EQ(external.data(Qt::DecorationRole).value<QIcon>().pixmap(kIconSize).toImage(),
            drawn({{"I_NewParameter"}, {"I_MaskRefDesync"}}));
}

TEST_F(MainWindowOnDesk, TimeOutsRunOnQtsLoopInOrder) {
  std::string order;
  Do([&] {
    // The longer delay is registered first, so "ab" can only come from the order in which the
    // delays run out.
    YORApplication::MainApplication()->AddTimeOut(60, YORMainWindow(), [&] { order += "b"; });
    YORApplication::MainApplication()->AddTimeOut(50, YORMainWindow(), [&] { order += "a"; });
  });
  EXPECT_TRUE(QTest::qWaitFor([&] { return order == "ab"; }));
}

TEST_F(MainWindowOnDesk, UnsavedChangesAreAskedAboutAndSavedBeforeClosing) {
  AnswerBox("Bracket", "Cancel");
  desk.Window().close();
  EXPECT_TRUE(desk.Window().isVisible());

  AnswerBox("Bracket", "Yes");
  // The document has no file yet, so saving it brings up the file chooser. The click on the tree
  // that follows must select nothing.
  Shortcut(Qt::Key_W);
  Click(nodes, At("Parameters"));
  EXPECT_EQ(YORFrmEditor::GetCurrentEditor()->GetCSO()->GetSize(), 0) << "The file chooser is modal.";
  const std::filesystem::path file = folder.Path() / "Saved.part";
  Click(Find("FileName"));
  Press(Qt::Key_A, Qt::ControlModifier);
  Type(file.c_str());
  Press(Qt::Key_Return);
  EXPECT_EQ(tree.model()->rowCount(), 0);

  standin::file_menu::Open(file);
  EXPECT_EQ(TestPart(Session::Current().Documents().First()).Parameter("Width").Text(), "10mm");
  desk.Window().close();
  EXPECT_FALSE(desk.Window().isVisible());
}

TEST_F(MainWindowOnDesk, DocumentThatCannotBeSavedStaysOpen) {
  // The document keeps a path whose folder is gone, so saving fails without the chooser being
  // asked for. The new width makes it modified, which is what raises the question on closing.
  std::filesystem::create_directory(folder.Path() / "gone");
  part.SaveAs(folder.Path() / "gone/Bracket.part");
  std::filesystem::remove_all(folder.Path() / "gone");
  width.Set("11mm");

  AnswerBox("not saved", "Yes");
  AnswerBox("could not be saved", "OK");
  Shortcut(Qt::Key_W);
  EXPECT_TRUE(Row("Bracket").isValid());
}

TEST_F(MainWindowOnDesk, UnreadableDocumentIsReportedAndTheSampleStillOpens) {
  AnswerBox("Broken.part", "OK");
  standin::file_menu::Open(folder.Write("Broken.part", "{"));
  standin::file_menu::Open(standin::InstallationFolder() / "samples/Bracket.part");
  // The two rows are the fixture's Bracket and the sample; the broken file adds none.
  EXPECT_EQ(tree.model()->rowCount(), 2);

  const TestPart sample(Session::Current().Documents().Last());
  // HolePitch changes only if the sample's relations were loaded and work: a width of 120mm must
  // give 30mm.
  sample.Parameter("Width").Set("120mm");
  EXPECT_EQ(sample.Parameter("HolePitch").Text(), "30mm");
}

}  // namespace
