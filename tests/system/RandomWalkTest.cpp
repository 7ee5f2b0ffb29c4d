// A longer run:  QUILLBOOK_SEEDS=250 scripts/test system -R RandomWalk
#include "tests/support/DelayedMessages.h"
#include "tests/support/UserTest.h"
#include "tests/system/Walker.h"

namespace {

constexpr int kStepsPerWalk = 400;

class RandomWalk : public UserTest, public testing::WithParamInterface<int> {
 protected:
  // The plate is saved as a second document beside the bracket, and the fixture's part is
  // activated last so that the walk begins in it.
  RandomWalk() {
    folder.Write("table.txt", "Width (mm)\tCount\tLabel\n30\t2\tb\n10\t5\ta\n20\t1\tC\n");
    folder.Write("import.txt", "Width\t12mm\nGap\t1mm\tWidth / 4\tA comment\nCount\ttext\n");
    folder.Write("empty.txt", "");
    std::filesystem::create_directory(folder / "documents");

    const TestPart plate("Plate");
    plate.Publish("Thickness", plate.AddLength("Thickness", "3mm"));
    plate.AddString("Finish", "Gloss");
    plate.SaveAs(folder / "documents/plate.json");

    FurnishBracket();
    part.SaveAs(folder / "documents/bracket.json");
    user.Activate(part);
  }

  // The parts depend on one another: Width is 10mm, so the formula gives a Height of 20mm, which
  // satisfies the check, and the rule finds Width above 8mm and sets Ratio to 2. The parameters
  // that a relation names are therefore added before it.
  void FurnishBracket() const {
    part.AddLength("Width", "10mm").SetRange(0, 50);
    part.AddLength("Depth", "4mm");
    part.AddAngle("Sweep", "30deg");
    part.AddInteger("Count", 3);
    part.AddString("Material", "Steel");
    part.AddBoolean("Plated");
    for (const char* name : {"Ratio", "a", "b"}) part.AddReal(name, 1);
    part.AddFormula(part.AddLength("Height"), "Width * 2");
    part.AddRule("Limit", "if (Width > 8mm) Ratio = 2");
    part.AddCheck("Fits", "Height < 100mm");
    part.AddLaw("Double", {"x", "y"}, "y = 2 * x");
    part.ParameterSet().AddParameterSet("Holes").AddLength("Bore", "5mm");

    const TestFeature body = part.AddBody("Body");
    body.AddFeature("Block.1").AddDimension("Offset.1", "15mm");
    body.AddSketch("Sketch.1").AddDimension("Angle.1", "90deg");
    part.AddOrderedGeometricalSet("Guides").AddFeature("Plane.1").AddLength("Offset", "2mm");
  }

  // Saves the document over its own file. The names are taken while it is still open, then
  // compared with those of the reopened copy in the same order, so a lost, added or moved object
  // fails.
  static void ExpectSurvivesSavingAndLoading(const TestPart& document) {
    const std::filesystem::path file = document.Document().StorageName().Utf8();
    const std::vector<std::string> objects = NamesOf(document->GetAllChildren(YORISpecObject::Id()));
    document.SaveAs(file);
    document.Close();
    EXPECT_EQ(NamesOf(TestPart::Open(file)->GetAllChildren(YORISpecObject::Id())), objects);
  }
};

TEST_P(RandomWalk, BreaksNothing) {
  Walker walker(GetParam(), folder.Path());
  // Ends at the first failure, since later steps would run on a state that is already broken.
  for (int step = 0; step < kStepsPerWalk && !HasFailure(); ++step) {
    walker.Step();
    EXPECT_FALSE(walker.IsStranded()) << user.ActiveCommand()->GetName() << " runs with nothing to see or to pick.";
  }
  // Comes before the saving below, so that no dialog is left open on a document that is about to
  // be closed.
  EXPECT_TRUE(walker.CloseEverything()) << "This stays open: " << testing::PrintToString(user.ShownDialogs());

  for (const standin::Document_var& document : YORListVal(standin::Session::Current().Documents())) {
    ExpectSurvivesSavingAndLoading(TestPart(document));
  }
  TakeMessages();
}

INSTANTIATE_TEST_SUITE_P(Seeded, RandomWalk, Seeds(16), NamedBySeed);

}  // namespace
