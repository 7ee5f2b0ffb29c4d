/*
 * Compiles small texts of the parameter language against a fixed set of variables, runs them and
 * compares what comes out. The fixture is itself the Scope: the compiler asks it for names, the
 * program lists what it uses as slots, and the test supplies one value per slot in the same order.
 * Outcome takes this whole path and turns a result, the assignments or an error into one text, so
 * that tables of pairs can cover them all. The later tests call Program directly for literals,
 * rendering and equations.
 */
#include "standin/language/Program.h"
#include "standin/language/Vocabulary.h"
#include "tests/support/HostTest.h"

using namespace YORParmDictionary;
using namespace standin::language;

namespace {

// Stands in for a parameter. The program refers to the object and not to its name, so the name can
// change after compiling.
struct Variable : virtual YORBaseUnknown {
  YORUnicodeString name;
  YORIRymType_var type;
  YORRymValue value;
};

std::string Repeated(std::string_view text, int times) {
  std::string all;
  while (times-- > 0) all += text;
  return all;
}

// The language on its own, without a document.
struct Language : HostTest, Scope {
  Language() {
    // Lengths are held in metres: 0.010 shows as 10mm.
    Declare("Width", LengthType(), 0.010);
    Declare("Block.1\\Depth", LengthType(), 0.004);
    Declare("wall thickness", LengthType(), 0.002);
    Declare("Count", IntegerType(), 3);
    Declare("Material", StringType(), "Steel");
    // Enumerated values count from 1, so 2 is Gloss.
    Declare("Finish", standin::DeclareEnumeration("Finish", {"Matt", "Gloss"}), YORRymValue::Enumerated(2));
    Declare("Sizes", ListType(), YORRymValue(YORRymValue::List{1, 2, 4}));
    // Has a type but no value, for the error about something without a value.
    Declare("Nothing", RealType(), {});
  }

  void Declare(const YORUnicodeString& name, const YORIRymType_var& type, YORRymValue value) {
    const auto variable = variables[name] = YORMake<Variable>();
    variable->name = name;
    variable->type = type;
    variable->value = std::move(value);
  }

  // Looks up the name given at the declaration, in its exact case, so `width` is not found. A
  // later change of Variable::name does not alter what is found here.
  std::optional<Symbol> Find(const YORUnicodeString& path) const override {
    if (!variables.contains(path)) return std::nullopt;
    return Symbol{variables.at(path), variables.at(path)->type};
  }

  // Holds only for slots whose object came out of Find, since the cast counts on a Variable.
  static Variable& VariableOf(const Program::Slot& slot) { return *YORHandle<Variable>(slot.object); }

  static std::vector<YORRymValue> ValuesFor(const Program& program) {
    std::vector<YORRymValue> values;
    for (const Program::Slot& slot : program.Slots()) values.push_back(VariableOf(slot).value);
    return values;
  }

  // An expression's value, what statements assign, or the error behind its line.
  std::string Outcome(const YORUnicodeString& text, const Grammar& grammar = {}) {
    try {
      const Program program = Program::Compile(text, grammar, *this);
      // The program runs on these copies, and the assigned values are read from them and not
      // written back. So each case of a table starts from the values of the constructor.
      std::vector<YORRymValue> values = ValuesFor(program);
      YORUnicodeString outcome = program.Run(values).Show(program.ResultType());
      for (std::size_t i = 0; i < values.size(); ++i) {
        // Slots and values run in parallel, so an index found in one fits the other.
        const Program::Slot& slot = program.Slots()[i];
        if (slot.isAssigned) outcome += VariableOf(slot).name + "=" + values[i].Show(slot.type) + ";";
      }
      return outcome.Utf8();
    } catch (const Error& error) {
      return "line " + std::to_string(error.Line()) + ": " + error.what();
    }
  }

  const Grammar rule{.form = Grammar::Form::Statements, .usage = YORRymUsage::kRule};
  std::map<YORUnicodeString, YORHandle<Variable>> variables;
};

using Cases = std::initializer_list<std::pair<const char*, const char*>>;

TEST_F(Language, ExpressionsGiveTheirValues) {
  // Some cases fix the order of operators: -2 ** 2 is -4 and 2 ** 3 ** 2 is 2 ** 9 = 512, so with
  // 2 ** -1 the sum is 508.5. In another, `and` stops at the false left side and 1 / 0 is not
  // computed. In the last, Extract starts counting at 0 and is cut at the end of the text: "teel"
  // has 4 characters, and 3 sizes make 7.
  for (const auto& [text, value] : Cases{
           {"Width * 2 + 5mm", "25mm"},
           {"Block.1\\Depth - `wall thickness` /* a\nb */ + 1 cm // c", "12mm"},
           {"1 + 2 * 3 - 8 / 4 / 2", "6"},
           {"-2 ** 2 + 2 ** 3 ** 2 + 2 ** -1", "508.5"},
           {"Count / 2 + 1.5e3 + .5", "1502"},
           {"Width ** 2", "100mm2"},
           {"sqrt(Width * 40mm)", "20mm"},
           {"Width ** 5 / Width ** 4", "10mm"},
           {"max(abs(-Width), 0) + min(1mm, 2mm)", "11mm"},
           {"sin(30deg) + cos(PI)", "-0.5"},
           {"atan(1)", "45deg"},
           {"0.1mm + 0.2mm == 0.3mm and not 0.1mm + 0.2mm > 0.3mm", "true"},
           {"Width > 0 or Width < 0 and false", "true"},
           {"Count != 3 and 1 / 0 > 1", "false"},
           {"Finish == \"Gloss\" and Material < \"Zinc\"", "true"},
           {R"(ToUpper(Material) + " \"" + ToString(Width) + "\\")", R"(STEEL "10mm\)"},
           {"Material ->Extract(1, 99)->Length() + Sizes->Size", "7"},
       }) {
    EXPECT_EQ(Outcome(text), value) << text;
  }
}

TEST_F(Language, StatementsAssign) {
  // An integer is rounded when assigned, and the next line sees the rounded value: 2.6 gives 3 and
  // then 3mm. An `else` belongs to the nearest `if`. A declared Width hides the parameter, which
  // the quoted name still reaches. The loops add 7 * 7 = 49 to 3, which gives 52.
  for (const auto& [text, assigned] : Cases{
           {"/* only a comment */", ""},
           {"Count = 2.6\r\nWidth = Count * 1mm", "Count=3;Width=3mm;"},
           {"if (Width > 8mm) Count = 1 else Count = 2", "Count=1;"},
           {"if (false) {\n Count = 1\n} else if (Count == 3)\n Count = 2\nelse Count = 5", "Count=2;"},
           {"if (true) if (false) Count = 1 else Count = 2", "Count=2;"},
           {"Let Width (Real) \nWidth = 4; `Width` = Width * 1mm", "Width=4mm;"},
           {"let x (Integer)\nlet y (Integer)\nfor x in Sizes { for y in Sizes Count = Count + x * y }", "Count=52;"},
           {"Finish = \"Matt\"", "Finish=Matt;"},
       }) {
    EXPECT_EQ(Outcome(text, rule), assigned) << text;
  }
}

TEST_F(Language, ErrorsSayWhatAndWhere) {
  // The table mixes errors from compiling and from running, and both carry a line. Something left
  // open is reported where it begins, and a missing value on the line of the last text, not on the
  // empty lines after it.
  for (const auto& [text, error] : Cases{
           {"Count = 1\nWidth = Width + 30deg", "line 2: The operator + cannot combine Length with Angle"},
           {"Width = 5", "line 1: Expected a value of type Length, but this has no unit"},
           {"Width = 1 / Width", "line 1: Expected a value of type Length, but this gives m**-1"},
           {"Width = Width ** Count", "line 1: The operator **"},
           {"Width = sqrt(Width)", "line 1: sqrt cannot be applied to (Length)"},
           {"Width = 5mm\nWidth = (\n\n", "line 2: Expected a value, but the text ends"},
           {"Count = 1 Count = 2", "line 1: Expected an operator or a new line"},
           {"\nMaterial = \"Steel\nCount = 1", "line 2: This text is never closed"},
           {"\n/* a\nb", "line 2: This comment is never closed"},
           {"`Width = 1mm", "line 1: This name is never closed"},
           {"if (true) {\nCount = 1", "line 2: Expected \"}\""},
           {"if (Count) Count = 1", "line 1: Expected a value of type Boolean"},
           {"width = 1mm", "line 1: width is not a known parameter"},
           {"Width = 2inmm", "line 1: inmm is not a unit"},
           {"Count = 1e999", "line 1: The number 1e999 is out of range"},
           {"????", "line 1: The character ?"},
           {"let x (Real)\nlet x (Real)", "line 2: x is already declared"},
           {"\n\nWidth = Width / (Count - 3)", "line 3: Division by zero"},
           {"Count = sqrt(-1)", "line 1: sqrt has no result"},
           {"Count = 10 ** 400", "line 1: The result is too large"},
           {"Count = 1e10", "line 1: 10000000000 is not a possible value of type Integer"},
           {"Finish = \"Rough\"", "line 1: Rough is not a possible value"},
           {"Count = Nothing", "line 1: Something used here has no value"},
           {"\nMaterial = Sizes->GetItem(4).Name", "line 2: The list has no item 4"},
       }) {
    EXPECT_THAT(Outcome(text, rule), testing::StartsWith(error)) << text;
  }
}

TEST_F(Language, NoBodyOverflowsTheStack) {
  constexpr int kMany = 100'000;
  // Nesting this deep has to end in an error of the language, before the recursion uses up the
  // stack.
  EXPECT_THAT(Outcome(Repeated("(", kMany) + "1" + Repeated(")", kMany)), HasSubstr("nested more than"));
  for (const char* opening : {"-", "not ", "1 ** ", "abs("}) {
    EXPECT_THAT(Outcome(Repeated(opening, kMany / 10) + "1"), HasSubstr("nested more than")) << opening;
  }
  for (const char* opening : {"{", "if (true) "}) {
    EXPECT_THAT(Outcome(Repeated(opening, kMany / 10), rule), HasSubstr("nested more than")) << opening;
  }
  // Depth is limited, length is not: 150 brackets still pass, and so do long sums and chains of
  // `else if`, which must not count as nested.
  EXPECT_EQ(Outcome(Repeated("(", 150) + "1" + Repeated(")", 150)), "1");
  EXPECT_EQ(Outcome("0" + Repeated("+1", kMany)), "100000");
  EXPECT_EQ(Outcome(Repeated("if (false) Count = 1 else ", 5'000) + "Count = 7", rule), "Count=7;");
  // Each line doubles the text, so 64 of them would ask for 5 * 2 ** 64 characters. The program is
  // short, and only a check on the result can stop it.
  EXPECT_THAT(Outcome(Repeated("Material = Material + Material\n", 64), rule), HasSubstr("too long"));
}

TEST_F(Language, EveryLiteralGivesItsValueBack) {
  // The text holds a quote, a backslash, a line break and the start of a comment, which would all
  // end or change the literal if they were not escaped.
  const std::pair<YORIRymType_var, YORRymValue> cases[] = {
      {RealType(), 1.0 / 3}, {RealType(), -2.5e-20}, {LengthType(), 0.0123456789012},
      {BooleanType(), true}, {IntegerType(), -7},    {StringType(), "a\\\" + b\n/*"},
  };
  for (const auto& [type, value] : cases) {
    EXPECT_EQ(Program::Compile(value.AsLiteral(type), {.result = type}, *this).Run({}), value) << value.AsLiteral(type);
  }
}

TEST_F(Language, RenderingFollowsNamesAndKeepsTheRest) {
  const Program program =
      Program::Compile("let x (Length) // Width\n\tx =  Width+`wall thickness`\nWidth = x", rule, *this);
  // Renamed after compiling, and to the name of the local x: the parameter must now be quoted to
  // be told from it. The other new name needs no quotes and loses them. The comment and the
  // spacing stay as typed.
  variables["Width"]->name = "x";
  variables["wall thickness"]->name = "Wall.1\\t";

  EXPECT_EQ(program.Render([](const Program::Slot& slot) { return VariableOf(slot).name; }),
            "let x (Length) // Width\n\tx =  `x`+Wall.1\\t\n`x` = x");
}

TEST_F(Language, EquationsGiveTheirSides) {
  const Grammar equations{.form = Grammar::Form::Equations, .usage = YORRymUsage::kEquations};
  const Program program = Program::Compile("Count * 2 == 1;\nWidth == 4mm;", equations, *this);
  // The values go by slot, Count first. Count is an integer, but 2.5 is taken as it is: the left
  // side is 5, where a rounded value would give 4 or 6.
  std::vector<YORRymValue> values{2.5, 0.005};

  using testing::DoubleEq, testing::FieldsAre;
  EXPECT_THAT(program.Equate(values),
              ElementsAre(FieldsAre(5, 1, 1), FieldsAre(0.005, DoubleEq(0.004), DoubleEq(0.001))));
  EXPECT_THAT(Outcome("Count == 1;\nWidth == Count", equations), HasSubstr("line 2: The operator =="));
}

TEST_F(Language, AddedFunctionsAreListedAndCallableWhereTheyMayBe) {
  const auto addScale = [](double factor) {
    // The function is kept after addScale returns, so its body holds a copy of the factor.
    Vocabulary::Current().Add("Mine", {.name = "Scale",
                                       .arguments = {{"x", LengthType()}},
                                       .result = LengthType(),
                                       .body = [factor](Function::Values x) { return x[0].AsReal() * factor; },
                                       .usage = YORRymUsage::kRule});
  };
  addScale(2);
  // The same name in the same package replaces the first function: one is listed, and 10mm becomes
  // 30mm, not 20mm.
  addScale(3);

  const YORITypeDictionary_var dictionary = YORGlobalFunctions::GetTypeDictionary();
  EXPECT_EQ(dictionary->Packages().Last(), "Mine");
  ASSERT_THAT(dictionary->FunctionsOf("Mine"), SizeIs(1));
  EXPECT_EQ(dictionary->FunctionsOf("Mine")[1]->DisplayText(), "Scale(x: Length): Length");
  EXPECT_EQ(Outcome("Width = Scale(Width)", rule), "Width=30mm;");
  // Added for rules only, so the plain expression that Outcome compiles by default must refuse it.
  EXPECT_THAT(Outcome("Scale(Width)"), HasSubstr("cannot be used in this kind"));
}

}  // namespace
