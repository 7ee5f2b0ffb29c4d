/*
 * Pushes the import button of the formula dialog with small text files and checks what the result
 * dialog announces and what the part holds afterwards. From writes a file, starts the formula
 * dialog if none is open, and returns the dialog that answers the choice of the file. An import is
 * a proposal: the part changes only when that dialog is accepted, which the tests prove by
 * comparing snapshots. Files that cannot be read as a whole are refused with an explanation before
 * there is a result.
 */
#include "tests/support/DelayedMessages.h"
#include "tests/support/FileChooser.h"
#include "tests/support/UserTest.h"

namespace {

// This list belongs to the formula dialog; the two widgets named below belong to the dialog that
// shows the result.
constexpr const char* kList = "Selection";
constexpr const char* kCreated = "ParametersAndFormulasList";
constexpr const char* kInfos = "AdditionalInfosEditor";

class Import : public UserTest {
 protected:
  // Answers the dialog that is then in front.
  DialogDriver From(std::string_view content, std::string_view name = "values.txt", const Answering& = Answering()) {
    // Several imports in one test share the dialog; it is started anew only after its command has
    // ended.
    if (!dialog.Exists()) dialog = user.Start("Calculator");
    dialog.Push("pbimport");
    return ChooseFile(folder.Write(name, content));
  }

  TestParameter width = part.AddLength("Width", "10mm");
  TestParameter height = part.AddLength("Height", "5mm");
  DialogDriver dialog{nullptr};
};

TEST_F(Import, NothingStaysUnlessTheResultIsAccepted) {
  // Columns are name, value, formula and comment, parted by tabs. Width exists already, so only
  // Depth counts as created.
  constexpr const char* kFile = "Width\t1.2cm\nDepth\t0mm\tWidth / 2\tHalf of it\n";
  const std::string before = part.Snapshot();
  auto result = From(kFile);
  EXPECT_THAT(result.List(kCreated).Lines(), SizeIs(1));
  // The preview reckons with the part as it is: Width is still 10mm, so Depth shows 5mm. Once
  // accepted, Width is 12mm and Depth becomes 6mm.
  EXPECT_THAT(result.List(kCreated).Row(0), ElementsAre("Depth", "5mm", "Width / 2", "Half of it"));
  EXPECT_EQ(result.Text(kInfos), "Width takes the value 12mm\n");
  EXPECT_EQ(width.Text(), "10mm");

  result.Cancel();
  From(kFile).Close();
  EXPECT_THAT(dialog.List(kList).Lines(), ElementsAre("Width", "Height"));
  From(kFile);
  // Ends the command while the result is still open, the third way to leave without accepting.
  user.Do([&] { user.ActiveCommand()->RequestDelayedDestruction(); });
  EXPECT_EQ(part.Snapshot(), before);

  dialog = user.Start("Calculator");
  dialog.List(kList).SelectRow("Height");
  From(kFile).Ok();
  dialog.Push("bnew");
  EXPECT_THAT(dialog.List(kList).Lines(), ElementsAre("Width", "Height", "Depth", "Real.1"));
  EXPECT_THAT(dialog.List(kList).Column(1), ElementsAre("12mm", "5mm", "6mm", "0"));
}

TEST_F(Import, ValueGivesTheType) {
  // Sum refers to names that follow it, so a formula may look ahead in the file: 3 + 0.5 gives
  // 3.5. Quotes keep the comma inside Grade, and the doubled quotes around 12 make Code a string
  // instead of an integer.
  auto result = From(
      "Sum,0.0,\"Count + Ratio\"\nCount,3\nRatio,0.5\n`Draft angle`,2deg\nPainted,true\n"
      "Grade,\"Steel, bright\"\nCode,\"\"\"12\"\"\"\n",
      "values.csv");
  EXPECT_FALSE(result.Has(kInfos));
  EXPECT_THAT(result.List(kCreated).Column(1), ElementsAre("3.5", "3", "0.5", "2deg", "true", "Steel, bright", "12"));
  result.Ok();

  Texts types;
  for (const char* name : {"Count", "Ratio", "Draft angle", "Painted", "Grade", "Code"}) {
    types.push_back(part.Parameter(name)->Type()->Name().Utf8());
  }
  EXPECT_THAT(types, ElementsAre("Integer", "Real", "Angle", "Boolean", "String", "String"));
}

TEST_F(Import, FormulasOfExistingParametersAreReplacedOrDeleted) {
  const TestParameter depth = part.AddLength("Depth");
  const TestParameter rise = part.AddLength("Rise");
  part.AddInteger("Count");
  part.AddFormula(height, "Width");
  part.AddFormula(depth, "Width");
  part.AddFormula(rise, "Width * 2");

  // Width gains Formula.4, Height has no formula column and loses Formula.1, Depth swaps Formula.2
  // for Formula.5, and Rise keeps Formula.3 because its text is the same.
  auto result = From("Width\t0mm\tHeight * 3\nHeight\t2mm\nDepth\t0mm\tHeight\nRise\t0mm\tWidth * 2\nCount\t3mm\n");
  EXPECT_FALSE(result.Has(kCreated));
  EXPECT_THAT(result.Text(kInfos), HasSubstr("\n\nFormula.1 is deleted, and its parameter has no formula any more.\n"
                                             "Formula.2 is deleted, and Formula.5 takes its place.\n\nCount is left"));
  EXPECT_EQ(depth.Text(), "10mm");

  result.Ok();
  EXPECT_THAT(part.RelationSet().ChildNames(), ElementsAre("Formula.3", "Formula.4", "Formula.5"));
  // Height 2mm gives Width 2 * 3 = 6mm, Depth 2mm and Rise 6 * 2 = 12mm.
  EXPECT_THAT((Texts{width.Text(), height.Text(), depth.Text(), rise.Text()}),
              ElementsAre("6mm", "2mm", "2mm", "12mm"));
}

// Of two parameters with one path, the first that a visit meets is meant; a renamed one goes by its own name.
TEST_F(Import, NamesAreThePathsFromThePublisher) {
  const TestFeature pad = part.AddFeature("Pad");
  const TestParameter padLength = pad.AddLength("Length", "1mm");
  const TestParameter offset = pad.AddLength("Offset", "1mm");
  offset->Rename("Span");
  const TestParameter length = part.AddLength("Length", "2mm");
  const TestParameter renamedLength = pad.AddLength("Stretch", "5mm");
  renamedLength->Rename("Length");

  // Area is 3 * 2 + 2 = 8mm. Had Length meant the renamed parameter of 5mm, it would be 11mm.
  From("Pad\\Length\t3mm\nSpan\t4mm\nArea\t0mm\tPad\\Length * 2 + Length\n").Ok();
  EXPECT_THAT((Texts{padLength.Text(), offset.Text(), length.Text(), renamedLength.Text()}),
              ElementsAre("3mm", "4mm", "2mm", "5mm"));
  EXPECT_EQ(part.Parameter("Area").Text(), "8mm");
}

TEST_F(Import, FormulaThatWouldCloseACycleLeavesTheFormerOne) {
  part.AddFormula(width, "4mm");
  part.AddFormula(height, "Width");
  // Height already follows Width, so this formula closes a loop with the part. That shows only on
  // acceptance, as a message, whereas a loop within the file is refused beforehand.
  From("Width\t1mm\tHeight\n").Ok();
  EXPECT_THAT(TakeMessages(), ElementsAre(MessageFrom("Formula.3", "Error")));
  EXPECT_THAT(part.RelationSet().ChildNames(), ElementsAre("Formula.1", "Formula.2"));
  EXPECT_EQ(height.Text(), "4mm");
}

TEST_F(Import, BadFileIsExplainedAndChangesNothing) {
  height->SetLocked(true);
  width.SetRange(0, 50);
  const std::string before = part.Snapshot();
  // Many cases begin with a valid line for A, so a file that was applied up to its bad line would
  // show in the snapshot.
  const std::pair<const char*, const char*> cases[] = {
      {"\t\n", "holds no parameter"},
      {"A\t1\nB 2\n", "values.txt, line 2: B 2 has no value"},
      {"\t1\n", "the parameter's name"},
      {"A\t1\t\t\tmore\n", "more columns"},
      {"A\t1\nA\t2\n", "line 2: A comes a second time"},
      {"A\t1\nBlock\\B\t2\n", "backslash"},
      {"A\t1\nHeight\t2mm\n", "Height is locked"},
      {"A\t1\nWidth\t60mm\n", "that Width may take"},
      {"Width\tred\n", "another type"},
      {"A\t1mm\tWidth\nB\t1\tNobody\n", "line 2: the formula of B is not valid"},
      {"A\t1\tB\nB\t1\tA\n", "its own result"},
      {"A\t\xFF\n", "UTF-8"},
  };
  for (const auto& [content, explanation] : cases) {
    From(content, "values.txt", Answering(Told(explanation)));
    EXPECT_EQ(part.Snapshot(), before) << content;
  }
  // The content would be valid text; the file's extension alone leads to the refusal.
  From("A\t1\n", "values.xlsx", Answering(Told("is a spreadsheet")));
  EXPECT_THAT(user.ShownDialogs(), ElementsAre("Formulas"));
}

TEST_F(Import, SampleSuitsTheSamplePart) {
  const std::filesystem::path samples = standin::InstallationFolder() / "samples";
  const TestPart sample = TestPart::Open(samples / "Bracket.part");
  // The sample file is chosen where it is installed, so From, which writes its own file, is not
  // used.
  user.Start("Calculator").Push("pbimport");
  ChooseFile(samples / "BracketImport.txt").Ok();
  EXPECT_EQ(sample.Parameter("Width").Text(), "90mm");
  EXPECT_EQ(sample.Parameter("HoleDiameter").Text(), "5mm");
}

}  // namespace
