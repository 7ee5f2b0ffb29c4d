/*
 * Solves small sets of equations over a part's parameters and checks the status, the values left
 * in the parameters and the messages. Add puts a relation into the part and keeps it in `set`, so
 * modes and inputs can be changed there only after it has run. The parameters belong to the part
 * and keep their values from one evaluation to the next. The last test solves nothing and only
 * trims plain text.
 */
#include "Quillbook/host/knowledge/SetOfEquations.h"
#include "tests/support/HostTest.h"
#include "tests/support/Model.h"

namespace {

using Status = YORSolveStatus;

struct Equations : HostTest {
  // Not solved yet.
  TestRelation Add(const YORUnicodeString& body, const YORListVal<YORIRymParm_var>& inputs = {}) {
    const YORIRymSetOfEquationsFactory_var factory = part->GetFeatContainer();
    // The test that saves and loads finds the set again by this name.
    const TestRelation relation(factory->CreateSetOfEquations("System", standin::BodyUnder(part, body)));
    part.RelationSet()->Append(relation);
    set = relation;
    set->SetInputParameters(inputs);
    return relation;
  }

  YORErrorScope errors{YORErrorDisposal::Drop};
  TestPart part;
  TestParameter x = part.AddReal("x");
  TestParameter y = part.AddReal("y");
  YORIRymSetOfEquations_var set;
};

TEST_F(Equations, SolvesOrChangesNothing) {
  const auto width = part.AddLength("w");
  const auto count = part.AddInteger("n");
  part.AddString("t", "four");
  const struct {
    const char* body;
    Status status;
    const char* values;
  } cases[] = {
      {"x + y == 10; x - y == 10", Status::Solved, "10 0 0mm 0"},
      {"x * x * x == 27; y * x == 6", Status::Solved, "3 2 0mm 0"},  // flat where it starts
      {"1 / x == 4", Status::Solved, "0.25 0 0mm 0"},                // not computable where it starts
      {"w * w * w == 8mm3", Status::Solved, "0 0 2mm 0"},
      {"2 * n == 6; x == t->Length()", Status::Solved, "4 0 0mm 3"},
      {"x == 2; 2 * x == 4", Status::Solved, "2 0 0mm 0"},
      {"x + 0 * y == 1", Status::SolvedAmongOthers, "1 0 0mm 0"},
      {"2 * n == 7", Status::NoSolution, "0 0 0mm 0"},
      {"x * x == -1", Status::NoSolution, "0 0 0mm 0"},
      {"w * w == 4mm2; w * w == 5mm2", Status::NoSolution, "0 0 0mm 0"},  // they differ by 1e-6 in internal units
      {"x + y == 1; x + y == 2", Status::NoSolution, "0 0 0mm 0"},
      {"x / 0 == 1", Status::NotComputable, "0 0 0mm 0"},
  };
  for (const bool gauss : {false, true}) {
    for (const auto& each : cases) {
      SCOPED_TRACE(each.body);
      const auto relation = Add(each.body);
      set->SetGaussMode(gauss);
      EXPECT_EQ(relation->Evaluate(), YORIsSuccess(each.status));
      EXPECT_EQ(set->GetStatus(), each.status);
      EXPECT_EQ(x.Text() + " " + y.Text() + " " + width.Text() + " " + count.Text(), each.values);
      relation->Remove();
      // The parameters outlive each case, and the expected texts count on a start at 0: a case
      // without a solution must show the zeros it began with.
      for (const TestParameter& parameter : {x, y, width, count}) parameter.Set("0");
    }
  }
}

TEST_F(Equations, RespectsRangesAndLocks) {
  x.Set(1.0);
  // With y at 4 the roots are 2 and -2, and the range from -5 to 1 admits only -2. With y at 100
  // they are 10 and -10, both outside; y is locked and cannot give way, so x keeps its -2.
  x.SetRange(-5, 1);
  y.Set(4.0);
  y->SetLocked(true);
  const auto relation = Add("x * x == y");
  EXPECT_TRUE(relation->Evaluate());
  EXPECT_EQ(x.Text(), "-2");

  y.Set(100.0);
  EXPECT_FALSE(relation->Evaluate());
  EXPECT_EQ(x.Text(), "-2");
}

TEST_F(Equations, FollowsItsInputsAfterSavingAndLoading) {
  Add("2 * x == y", {y});
  set->SetPrecision(1);
  set->SetStopTime(30);
  set->SetErrorsMode(true);
  part.SaveAs(folder / "Bracket.part");
  part.Close();

  const auto loaded = TestPart::Open(folder / "Bracket.part");
  // Setting the input is enough: x becomes 8 / 2 = 4 without a call of Evaluate.
  loaded.Parameter("y").Set(8.0);
  EXPECT_EQ(loaded.Parameter("x").Text(), "4");
  set = loaded.Find("System");
  EXPECT_EQ(set->GetPrecision(), 1);
  EXPECT_EQ(set->GetStopTime(), 30u);
  EXPECT_TRUE(set->ErrorsMode());
}

TEST_F(Equations, GivesUpAtItsStopTimeOnlyInStopMode) {
  answers.solver.evaluationDuration = 600;
  const auto relation = Add("x == 5");
  set->SetStopTime(1);
  relation->Evaluate();
  EXPECT_EQ(set->GetStatus(), Status::Interrupted);
  EXPECT_THAT(MessagesOf(errors), ElementsAre(HasSubstr("stopped")));

  // The stop time of 1 still stands, but without stop mode it no longer ends the run.
  set->SetStopMode(false);
  relation->Evaluate();
  EXPECT_EQ(x.Text(), "5");
}

TEST_F(Equations, OnlyAFinalSemicolonIsRemoved) {
  // In the third text the semicolon before the comment goes and the one inside it stays. In the
  // fourth the quote is never closed, so the semicolon belongs to the text.
  const std::pair<const char*, const char*> cases[] = {
      {"a == 1; b == 2;", "a == 1; b == 2"},
      {"a == 1; b == 2", "a == 1; b == 2"},
      {"a == 1; // one;", "a == 1 // one;"},
      {"a == \"open;", "a == \"open;"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(YORVudServices::RemoveLastSemiColon(text), expected);
}

}  // namespace
