// Damaged input gives an error or a result, never a crash.
// A longer run:  QUILLBOOK_SEEDS=200 scripts/test system -R Mutated
#include "Quillbook/host/knowledge/ImportServices.h"
#include "Quillbook/host/knowledge/Parser.h"
#include "tests/support/Tables.h"
#include "tests/support/UserTest.h"
#include "tests/system/Seeds.h"

namespace {

// Counted per test: one seed runs four tests of 150 mutants, 600 in all unless an assertion ends a
// test early.
constexpr int kMutantsPerSeed = 150;

// clang-format off
constexpr std::string_view kSplinters[] = {
    "(", ")", "{", "}", "[", "]", "\"", "`", "\\", "/*", "//", "\n", "\r\n", "\t", ",", ";", "=", "**", "->", ".", "-", "0",
    "1e999", "99999999999999999999", "mm", "deg", "null", "true", "if ", "for ", "let ", "a1", "a99", "Width", "(mm)",
    "\xEF\xBB\xBF", "\xFF", {"\0", 1}};
// clang-format on

class Mutated : public UserTest, public testing::WithParamInterface<int> {
 protected:
  // The members below are initialised before this body runs, so height already exists when its
  // formula is added.
  Mutated() {
    part.AddString("Label", "a");
    part.AddFormula(height, "Width * 2");
  }

  // Works on its own copy and makes at least one change, then goes on for as long as the dice say
  // so; the caller's text stays sound for the next mutant.
  std::string Mutant(std::string text) {
    do {
      // The + 1 lets the position be the end of the text, where an insertion appends and an
      // erasure takes nothing. A position beyond the end would make the string throw.
      const int at = dice.Below(text.size() + 1);
      const int length = 1 + dice.Below(8);
      // These closures share the text, position and length by reference. What they roll themselves
      // is rolled when they run, so the ones not picked use up no dice. A copied stretch has at
      // most length * length, so 64, characters.
      const std::function<void()> mutations[] = {
          [&] { text.erase(at, length); },
          [&] { text.insert(at, dice.AnyOf(kSplinters)); },
          [&] { text.replace(at, length, dice.AnyOf(kSplinters)); },
          [&] { text.insert(at, text.substr(dice.Below(text.size()), length * length)); },
          [&] { ChangeADigit(text, at); },
      };
      dice.AnyOf(mutations)();
    } while (dice.OneIn(2));
    return text;
  }

  // This keeps a file well-formed, and so reaches what reads its meaning.
  void ChangeADigit(std::string& text, int from) {
    // Looks forward from the position only: in "10mm" from 1 it changes the 0. With no digit
    // further on, the text stays as it is.
    const std::size_t digit = text.find_first_of("0123456789", from);
    if (digit != std::string::npos) text[digit] = static_cast<char>('0' + dice.Below(10));
  }

  Dice dice{GetParam()};
  TestParameter width = part.AddLength("Width", "10mm");
  TestParameter height = part.AddLength("Height");
  TestParameter count = part.AddInteger("Count", 2);
};

TEST_P(Mutated, Expression) {
  const std::pair<TestRelation, std::string> originals[] = {
      {part.AddFormula(part.AddLength("Depth"), "Width"), "max(Width, 2in) * sqrt(Count ** 2) / 3 /* note */ + 1mm"},
      {part.AddCheck("Fits", "true"), "not (Label->Extract(0, Count) == \"a\\\"\") and `Width` >= 5mm // note"},
      {part.AddRule("Rule", ""), "let x (Length)\nif (Width > 8mm) { x = Height } else x = 0\nCount = round(x / 1mm)"},
  };
  for (int i = 0; i < kMutantsPerSeed; ++i) {
    const auto& [relation, body] = originals[dice.Below(std::size(originals))];
    const std::string mutant = Mutant(body);
    // A fresh scope for each mutant, so that an error from an earlier one cannot pass for the
    // reason of this one.
    const YORErrorScope errors(YORErrorDisposal::Drop);
    const auto parser = YORRymParser::Create(relation, part);
    parser->Parse(mutant, YORParmDictionary::VisibleParms(part, /*recursively=*/true));
    ASSERT_TRUE(parser->IsValid() || !errors.Errors().IsEmpty()) << "Refused without a reason: " << mutant;
    YORVudServices::Update(relation);
  }
}

TEST_P(Mutated, Sheet) {
  // One format is drawn for the whole test, and held by value because the vector it comes from is
  // a temporary.
  const auto [name, content] = dice.AnyOf(std::vector<std::pair<std::string, std::string_view>>{
      {"t.txt", kThreeRows}, {"t.csv", "Width (mm),Count,\"La,bel\"\r\n30,2,\"b\"\"\"\r\n1in,5,a\r\n"}});
  for (int i = 0; i < kMutantsPerSeed; ++i) {
    const YORErrorScope errors(YORErrorDisposal::Drop);
    // The table is made from the sound file, and the damage is written afterwards, so it is
    // Synchronize that meets it.
    const TestTable table(part, "T1", folder.Write(name, content), {width, count});
    folder.Write(name, Mutant(std::string(content)));
    table->Synchronize();
    // The sound CSV has two data rows, so these five numbers include some that no row stands for.
    for (int configuration = 0; configuration <= 4; ++configuration)
      YORIDesignTable_var(table)->SetConfiguration(configuration);
    table->Remove();
  }
}

TEST_P(Mutated, ImportFile) {
  const std::string before = part.Snapshot();
  for (int i = 0; i < kMutantsPerSeed; ++i) {
    const std::string mutant = Mutant("Width\t12mm\nHeight\t1mm\tWidth * 3\nGap\t1mm\tWidth / 4\tNote\nOn\ttrue\n");
    const YORErrorScope errors(YORErrorDisposal::Drop);
    const YORRymImportServices_var import = YORRymImportServices::Create();
    if (import->CreateParmAndFormulasFromFile(folder.Write("import.txt", mutant).string(), part,
                                              YORIRymParm::UserAccessMode::User)) {
      import->RemoveAllCreatedFeatures();
    } else {
      ASSERT_THAT(import->GetErrorMessage().Utf8(), HasSubstr("import.txt")) << mutant;
    }
    // Holds for both outcomes: an import that succeeded has just been undone, and a refused one
    // must have left nothing behind.
    ASSERT_EQ(part.Snapshot(), before) << mutant;
  }
}

TEST_P(Mutated, Document) {
  width.SetRange(0, 50);
  part.AddCheck("Fits", "Height < 100mm");
  part.AddLaw("Double", {"x", "y"}, "y = 2 * x");
  part.AddBody("Body").AddSketch("Sketch.1").AddDimension("Offset.1", "15mm");
  part.Publish("Width", width);
  TestTable(part, "T1", folder.Write("t.txt", kThreeRows), {width, count}).SetFilter("Width > 15mm");
  part.SaveAs(folder / "sound.part");

  for (int i = 0; i < kMutantsPerSeed; ++i) {
    const YORErrorScope errors(YORErrorDisposal::Drop);
    try {
      const TestPart mutant = TestPart::Open(folder.Write("mutant.part", Mutant(folder.Read("sound.part"))));
      mutant->Update();
      mutant.SaveAs(folder / "copy.part");
      mutant.Close();
    } catch (const YORError& error) {
      ASSERT_THAT(error.what(), HasSubstr("mutant.part"));
    }
    // Whether the mutant was opened and closed or was refused, only the fixture's own part may
    // remain.
    ASSERT_THAT(standin::Session::Current().Documents(), SizeIs(1));
  }
}

INSTANTIATE_TEST_SUITE_P(Seeded, Mutated, Seeds(2), NamedBySeed);

}  // namespace
