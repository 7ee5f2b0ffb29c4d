/*
 * Checks how formulas, rules, checks, laws and programs are evaluated, saved, copied and pointed
 * at other parameters. A change of a parameter makes the active relations that depend on it run,
 * and the tests read the outcome from the texts of the parameters. What goes wrong is collected in
 * the fixture's error scope, from which each test must take the errors it expects.
 */
#include "Quillbook/host/knowledge/Parser.h"
#include "standin/knowledge/Propagation.h"
#include "standin/paste/Copier.h"
#include "tests/support/HostTest.h"
#include "tests/support/Model.h"

namespace {

using LoopKind = YORVUDDovLoopDetected::Kind;

// Gives each test a part with a Width of 10mm and a Height of 5mm. An error that a test does not
// take makes it fail in TearDown, so a test without a call to Errors or TakeLoop also states that
// nothing was reported.
struct Relations : HostTest {
  YORIRymRelationFactory_var Factory() const { return part->GetFeatContainer(); }
  YORListValYORBaseUnknown_var Known() const { return YORParmDictionary::VisibleParms(part, true); }
  // A running count, of use only as the difference between two readings.
  static long long Evaluations() { return standin::Propagation::Current().Evaluations(); }

  // Takes the errors collected so far.
  std::vector<std::string> Errors() {
    // Read before the errors are cleared, as the list would be empty afterwards.
    std::vector<std::string> messages = MessagesOf(errors);
    YORDovErrorManager::Instance()->Clear();
    return messages;
  }

  // Precondition: a loop has been reported. The kind is read first because Errors clears the list;
  // the size check then makes sure that the loop was the only error.
  LoopKind TakeLoop() {
    const LoopKind kind = errors.Errors<YORVUDDovLoopDetected>().First()->kind;
    EXPECT_THAT(Errors(), SizeIs(1));
    return kind;
  }

  void TearDown() override {
    EXPECT_THAT(Errors(), IsEmpty());
    HostTest::TearDown();
  }

  TestPart part;
  TestParameter width = part.AddLength("Width", "10mm");
  TestParameter height = part.AddLength("Height", "5mm");
  // Declared last, so it opens after the part and its parameters are made and closes before they
  // are destroyed.
  YORErrorScope errors{YORErrorDisposal::Drop};
};

TEST_F(Relations, FormulaFollowsItsInputThroughRenameSaveAndLoad) {
  const auto formula = part.AddFormula(height, "Width * 2 + 5mm");
  EXPECT_EQ(height.Text(), "25mm");
  EXPECT_EQ(height->DrivingRelation(), formula);

  // The formula follows the parameter and not its name: the body shows the new name, in back
  // quotes for its space, and the next change still arrives, 20 * 2 + 5 = 45.
  width->Rename("outer width");
  width.Set("20mm");
  EXPECT_EQ(height.Text(), "45mm");
  EXPECT_EQ(formula.Body(), "`outer width` * 2 + 5mm");

  part.SaveAs(folder / "bracket.part");
  part.Close();
  const TestPart loaded = TestPart::Open(folder / "bracket.part");
  // Loading alone must not count as a change to the document.
  EXPECT_FALSE(loaded.Document().IsModified());
  loaded.Parameter("outer width").Set("1mm");
  EXPECT_EQ(loaded.Parameter("Height").Text(), "7mm");
  EXPECT_EQ(TestRelation(loaded.Find("Formula.1")).Body(), "`outer width` * 2 + 5mm");
}

TEST_F(Relations, EveryKindIsSavedAsItIs) {
  const TestFeature block = part.AddBody("Block.1");
  // Deactivated, so that the rule in the next line can drive Height without a conflict.
  part.AddFormula(height, "1mm")->Deactivate();
  // The local variable has the name by which a positional body calls its first input, and the text
  // has a comment and line breaks; all of it must survive the file.
  part.AddRule("Limit", "let a1 (Length) // not the first input\na1 = Width\nif (a1 > 8mm) Height = a1 / 2");
  YORIRymCheck_var(part.AddCheck("Thin", "Height < 6mm"))->SetMessage("Too thick");
  part.AddLaw("Double", {"x", "y"}, "y = 2 * x");
  // The body cannot be parsed, yet it is kept and saved as text, and no error is reported.
  part.RelationSet()->Append(Factory()->CreateProgram("Broken", {"Width = ("}));
  const auto reference = YORParmDictionary::GetVolatileFactory()->CreateObjectReference(block);
  part.RelationSet()->Append(Factory()->CreateFormula("", part.AddString("Label"), {"Block.1 .Name", {reference}}));
  const std::string before = part.Snapshot();

  part.SaveAs(folder / "bracket.part");
  part.Close();
  const TestPart loaded = TestPart::Open(folder / "bracket.part");

  EXPECT_EQ(loaded.Snapshot(), before);
  EXPECT_EQ(loaded.Parameter("Label").Text(), "Block.1");
  // The loaded relations must work and not just look alike: 30mm is above 8mm, so the rule gives
  // Height 15mm, and the check for less than 6mm turns false.
  loaded.Parameter("Width").Set("30mm");
  EXPECT_EQ(loaded.Parameter("Height").Text(), "15mm");
  EXPECT_EQ(loaded.Parameter("Relations\\Thin\\Result").Text(), "false");
}

TEST_F(Relations, AChangeEvaluatesEachDependentOnceAndInOrder) {
  // The formula for Sum is added first but depends on the other two, so running them in the order
  // of their making would add up old values.
  const auto sum = part.AddLength("Sum");
  const auto left = part.AddLength("Left");
  part.AddFormula(sum, "Width + Left + Height");
  part.AddFormula(left, "Height + 1mm");
  part.AddFormula(height, "Width * 2");
  part.AddFormula(part.AddLength("Elsewhere"), "3mm");
  // Gives 1mm before and after the change. It is evaluated, but as its result stays the same, the
  // formula behind it is not.
  part.AddFormula(part.AddLength("Capped"), "min(Width, 1mm)");
  part.AddFormula(part.AddLength("BehindTheCap"), "Capped");

  const long long before = Evaluations();
  width.Set("20mm");

  EXPECT_EQ(sum.Text(), "101mm");
  // Height becomes 40mm, Left 41mm and Sum 20 + 41 + 40 = 101mm, which with Capped makes four.
  // Elsewhere reads nothing and is not run.
  EXPECT_EQ(Evaluations() - before, 4);
}

TEST_F(Relations, ALongChainNeedsNoStack) {
  // Long enough that a propagation which called itself once for each link would go ten thousand
  // calls deep.
  constexpr int kLinks = 10'000;
  TestParameter last = width;
  for (int link = 0; link < kLinks; ++link) {
    const TestParameter next = part.AddLength("");
    // In a positional body, a1 stands for the first of the parameters given, whatever its name.
    Factory()->CreateFormula("", next, {.text = "a1 + 1mm", .parameters = {last}, .isPositional = true});
    last = next;
  }
  width.Set("0mm");
  EXPECT_EQ(last.Text(), std::to_string(kLinks) + "mm");

  // Closes the chain into a ring, so the search for a cycle also has to go through all the links.
  Factory()->CreateFormula("", width, {.text = "a1", .parameters = {last}, .isPositional = true});
  EXPECT_EQ(TakeLoop(), LoopKind::Cycle);
}

TEST_F(Relations, ARelationThatCannotBeActiveIsReportedAndDeactivated) {
  const auto formula = part.AddFormula(height, "Width * 2");

  // Height already depends on Width, so this would close a circle. The formula is left inactive,
  // and Width keeps its value and stays free.
  const auto cycle = part.AddFormula(width, "Height + 1mm");
  EXPECT_EQ(TakeLoop(), LoopKind::Cycle);
  EXPECT_FALSE(cycle->IsActive());
  EXPECT_EQ(width.Text(), "10mm");
  EXPECT_FALSE(width->IsReadOnly());

  const auto rival = part.AddRule("Rival", "Height = 1mm");
  // Must come before TakeLoop, which clears the errors.
  EXPECT_THAT(NamesOf(errors.Errors<YORVUDDovLoopDetected>().First()->parameters), ElementsAre("Height"));
  EXPECT_EQ(TakeLoop(), LoopKind::Conflict);
  // The first formula still drives Height, so activating the rival by hand meets the same
  // conflict.
  rival->Activate();
  EXPECT_EQ(TakeLoop(), LoopKind::Conflict);
  EXPECT_EQ(TestParameter(rival->ActivityParameter()).Text(), "false");

  formula->Deactivate();
  // Deactivating a formula leaves the value it gave last, 10mm * 2.
  EXPECT_EQ(height.Text(), "20mm");
  rival->Activate();
  EXPECT_EQ(height.Text(), "1mm");
  // An inactive relation stays among the writers of its output; only one of these two is active.
  EXPECT_THAT(height->Relations(YORIRymParm::Role::Output), ElementsAre(formula, rival));

  // A rule may not set its own activity. The kind reported differs from that of a circle through
  // parameters.
  rival->ChangeBody({"Relations\\Rival\\Activity = false", Known()});
  EXPECT_EQ(TakeLoop(), LoopKind::SelfActivity);
}

TEST_F(Relations, ACycleInAFileIsFoundByTheFirstChange) {
  const auto depth = part.AddLength("Depth");
  part.AddFormula(height, "Width + Depth");
  part.AddFormula(depth, "Height + 1mm");
  // Takes the error of the making, so that the one at the end can only come from the opened file
  // or the change.
  EXPECT_EQ(TakeLoop(), LoopKind::Cycle);
  part.SaveAs(folder / "bracket.part");
  part.Close();
  const YORUnicodeString file = folder.Read("bracket.part");
  // The formula was saved as inactive because of the cycle. Making it active in the text gives a
  // file with a cycle that the part itself would not have let stand.
  const YORUnicodeString forged = file.ReplacedAll("\"active\":false", "\"active\":true");
  // If the saved text had another form, nothing would be replaced and the test would check
  // nothing.
  ASSERT_NE(forged, file);

  TestPart::Open(folder.Write("bracket.part", forged.Utf8())).Parameter("Width").Set("1mm");

  EXPECT_EQ(TakeLoop(), LoopKind::Cycle);
}

TEST_F(Relations, ARuleDrivesTheActivityOfAnother) {
  const auto follower = part.AddRule("Follow", "Height = Width");
  // The activity of a relation is a parameter like others, so another rule can write it.
  part.AddRule("Switch", "Relations\\Follow\\Activity = Width < 50mm");

  // The switch has to run before the follower, or Height would become 60mm before the follower is
  // turned off.
  width.Set("60mm");
  EXPECT_FALSE(follower->IsActive());
  EXPECT_EQ(height.Text(), "10mm");
  EXPECT_FALSE(height->IsReadOnly());

  // Turned on again, the follower runs in the same change and catches up with Width.
  width.Set("30mm");
  EXPECT_EQ(height.Text(), "30mm");
}

TEST_F(Relations, AFailedEvaluationChangesNothingAndSaysWhy) {
  const auto count = part.AddInteger("Count", 2);
  const auto rule = part.AddRule("Share", "Width = 1mm * Count\nHeight = 12mm / Count");

  // The first line alone would give Width 0mm. As the second fails, neither result is written and
  // Width keeps the 2mm of Count 2.
  count.Set(0);
  EXPECT_THAT(Errors(), ElementsAre("Share, line 2: Division by zero."));
  EXPECT_EQ(width.Text(), "2mm");
  EXPECT_FALSE(rule->IsValid());

  height.SetRange(0, 10);
  // Now Height would be 12mm, outside its range. This too holds back the other output, which would
  // have been 1mm.
  count.Set(1);
  EXPECT_THAT(Errors(), ElementsAre(HasSubstr("Height cannot take the value 12mm")));
  EXPECT_EQ(width.Text(), "2mm");

  // A locked output is no failure: Width is passed over and keeps 2mm instead of taking 4mm, while
  // Height gets its 12 / 4 = 3mm.
  width->SetLocked(true);
  count.Set(4);
  EXPECT_EQ(width.Text(), "2mm");
  EXPECT_EQ(height.Text(), "3mm");
  EXPECT_TRUE(rule->IsValid());
}

TEST_F(Relations, WhatIsNotSynchronousWaitsForAnUpdate) {
  const auto depth = part.AddLength("Depth");
  // Each formula was evaluated when it was added; only later changes wait for an update.
  part.AddFormula(depth, "Height")->SetSynchronous(false);
  part.AddFormula(height, "Width")->SetSynchronous(false);

  width.Set("7mm");
  EXPECT_EQ(height.Text(), "10mm");

  EXPECT_TRUE(YORVudServices::Update(part));
  // Depth reads Height, and its formula was added first. It gets 7mm only if the update runs the
  // formula of Height before it.
  EXPECT_EQ(depth.Text(), "7mm");
}

TEST_F(Relations, RemovingAParameterRemovesItsFormulaAndUnresolvesItsReaders) {
  const auto depth = part.AddBody("Block.1").AddLength("Depth");
  const auto writer = part.AddFormula(depth, "Width");
  const auto reader = part.AddFormula(height, "Block.1\\Depth + Width");

  // The formula that wrote Depth has nothing left to write and goes too. The one that read it
  // stays as text and lets go of its other input as well, so Width has no relations left.
  depth->Remove();

  EXPECT_TRUE(writer->IsRemoved());
  EXPECT_TRUE(reader->IsUnresolved());
  EXPECT_EQ(reader.Body(), "Block.1\\Depth + Width");
  EXPECT_THAT(width->Relations(YORIRymParm::Role::Any), IsEmpty());

  reader->Remove();
  EXPECT_FALSE(height->IsReadOnly());
  // The value outlives the formula: 10mm + 10mm from before the removal.
  EXPECT_EQ(height.Text(), "20mm");
}

// A formula whose output is to go too is not turned into text only to go, but it is if its output stays after all.
TEST_F(Relations, InOneDeletionAReaderTurnsToTextAtOnceOrWhenItStays) {
  const auto depth = part.AddLength("Depth");
  const auto reader = part.AddFormula(height, "Width * 2");
  const auto other = part.AddFormula(depth, "Width + 1mm");
  {
    // Announces that Width and Height are both to go. The relations of Width are treated by
    // whether their output is on this list: Depth is not, so its formula turns to text at once.
    const standin::Feature::Deletion deletion({standin::Feature::Of(width), standin::Feature::Of(height)});
    width->Remove();
    EXPECT_TRUE(other->IsUnresolved());
    EXPECT_EQ(other.Body(), "Width + 1mm");
  }
  // Height was announced but never removed, so the end of the deletion turns its formula to text
  // after all.
  EXPECT_TRUE(reader->IsUnresolved());
  EXPECT_EQ(reader.Body(), "Width * 2");
}

TEST_F(Relations, AForcedParseIsADryRunAndAnyOtherStores) {
  const auto rule = part.AddRule("Limit", "Height = 6mm");
  const auto parser = YORRymParser::Create(rule, part);
  // Gives back a function that restores the body as it is now.
  const auto putBack = rule->RememberBody();
  const std::string before = part.Snapshot();

  YORVudServices::EnableParseForced();
  // Valid, but while parsing is forced the rule keeps its own body, as the snapshot below shows.
  parser->Parse("Height = Width", Known());
  EXPECT_TRUE(parser->IsValid());
  YORVudServices::DisableParseForced();
  parser->Parse("\nHeight = Width", {height});
  EXPECT_FALSE(parser->IsValid());
  EXPECT_EQ(errors.Errors<YORRymParseException>().First()->GetParseError().Line(), 2);
  EXPECT_THAT(Errors(), ElementsAre(HasSubstr("Width is not a known parameter")));
  EXPECT_EQ(part.Snapshot(), before);

  parser->Parse("Width = Height", Known());
  EXPECT_THAT(NamesOf(rule->Parameters()), ElementsAre("Width", "Height"));
  // The parse has stored the body but not run it: Width would be 6mm otherwise.
  EXPECT_EQ(width.Text(), "10mm");
  putBack();
  EXPECT_EQ(part.Snapshot(), before);

  parser->Parse("Width = Height", Known());
  // Only the update runs the stored body. Height is now read and no longer written, so it is free.
  YORVudServices::Update(rule);
  EXPECT_EQ(width.Text(), "6mm");
  EXPECT_FALSE(height->IsReadOnly());
}

TEST_F(Relations, BlankAndInvalidBodiesAreKept) {
  // An empty body, one with only a comment and one that makes no sense. All three still drive
  // Height, and just the last has a syntax error, which is not reported to the error scope.
  for (const auto& [text, isError] : {std::pair{"", false}, {"/* new */", false}, {"????", true}}) {
    const TestRelation formula(Factory()->CreateFormula("", height, {text}));
    EXPECT_EQ(formula.Body(), text);
    EXPECT_EQ(formula->HasSyntaxError(), isError);
    EXPECT_EQ(height->DrivingRelation(), formula);
    EXPECT_EQ(formula.Name(), "Formula.1");
    // Frees Height and also the name, so the next round gets Formula.1 again.
    formula->Remove();
  }
}

TEST_F(Relations, OfTwoNamesakesABodyKeepsItsOwn) {
  const auto formula = part.AddFormula(height, "Width");
  const auto namesake = part.AddLength("Width", "99mm");

  // The other Width comes first in the list, but the formula already reads the one of 10mm and
  // keeps it; the namesake would give 198mm.
  formula->ChangeBody({"Width * 2", {namesake, width}});

  EXPECT_EQ(height.Text(), "20mm");
}

TEST_F(Relations, ABodyFindsEachParameterByItsWholePath) {
  const auto inner = part.AddBody("Block.1").AddLength("Depth", "1mm");
  const auto outer = part.AddBody("Block.2").AddLength("Depth", "2mm");
  width->Rename("outer width");
  const TestRelation formula(Factory()->CreateFormula("", height, {"1mm"}));

  // Both bodies have a Depth, and the wrong one comes first. Matching the last step of the path
  // alone would give 1 + 10 = 11mm.
  formula->ChangeBody({"Block.2\\Depth + `outer width`", {inner, outer, width}});

  EXPECT_EQ(height.Text(), "12mm");
}

// Parsers pass the same long list at each pause in typing; what it knows follows the names of the moment.
TEST_F(Relations, AParseAmongManyKnownParametersFollowsRenamesAndNewcomers) {
  std::vector<TestParameter> many;
  for (int number = 1; number <= 100; ++number) many.push_back(part.AddLength("p" + std::to_string(number), "1mm"));
  const auto parser = YORRymParser::Create(part.AddRule("Limit", "Height = 6mm"), part);
  YORVudServices::EnableParseForced();
  // Asks for the known parameters at each parse, and clears the errors of a failed one so that
  // TearDown finds none.
  const auto parses = [&](const char* text) {
    parser->Parse(text, Known());
    Errors();
    return parser->IsValid();
  };
  ASSERT_TRUE(parses("Height = p7 + p100"));

  // The seventh parameter is p7. The old name must be unknown at once, and the new one and the
  // newcomer known, though most of the list is as before.
  many[6]->Rename("Gap");
  part.AddLength("Extra", "1mm");
  EXPECT_FALSE(parses("Height = p7"));
  EXPECT_TRUE(parses("Height = Gap + Extra + p100"));
  EXPECT_TRUE(parses("Height = `Gap` * 2"));
  YORVudServices::DisableParseForced();
}

TEST_F(Relations, AFailingCheckSpeaksUnlessSilent) {
  const auto check = part.AddCheck("Narrow", "Width < 20mm");
  const YORIRymCheck_var parts = check;
  parts->SetMessage("Too wide");
  // Tries the check with a Width of 0.5 metres without setting it; the result shown next still
  // belongs to 10mm.
  EXPECT_EQ(check->ValueWith({{width.get(), 0.5}}), YORRymValue(false));
  EXPECT_EQ(parts->ResultParameter()->Show(), "true");

  width.Set("30mm");
  EXPECT_EQ(parts->ResultParameter()->Show(), "false");
  EXPECT_THAT(Errors(), IsEmpty());

  // The check failed silently above. With this severity the next failure is reported as a warning
  // with the message of the check.
  parts->SeverityParameter()->Valuate("Warning");
  width.Set("40mm");
  EXPECT_EQ(errors.Errors().First()->GetSeverity(), YORErrorSeverity::Warning);
  EXPECT_THAT(Errors(), ElementsAre("Too wide"));
}

TEST_F(Relations, ALawAssignsOnlyItsFormalsAndAnActionKnowsItsArguments) {
  const auto law = part.AddLaw("Slope", {"x", "y"}, "y = 1 / x");
  const auto formals = YORIRymLaw_var(law)->FormalParameters();
  // Renames y, the second formal, and the body follows as it does for a parameter of the part.
  formals[1]->Rename("t");
  EXPECT_EQ(law.Body(), "y = 1 / t");
  EXPECT_FALSE(law->ChangeBody({"Width = 1mm", Known()}));
  EXPECT_THAT(Errors(), ElementsAre(HasSubstr("Width cannot be given a value")));

  const auto action = Factory()->CreateAction("");
  YORRymParserAction parser(action, part);
  // Makes a and b known to the body below, as they are not among the parameters of the part.
  parser.SetSignature("(a:#In Length, b:#In Real) : VoidType");
  parser.Parse("Height = a * b", Known());
  EXPECT_TRUE(parser.IsValid());
  // An action that assigns Height does not become its driver, unlike a rule.
  EXPECT_FALSE(height->IsReadOnly());
}

// Whether a copy takes its original's state over as it is or loads it from the saved form, it keeps all of it.
TEST_F(Relations, EveryKindIsCopiedAsItIs) {
  part.AddFormula(height, "1mm")->Deactivate();
  const auto rule = part.AddRule("Limit", "if (Width > 8mm) Height = Width / 2");
  rule->SetHidden(true);
  rule->SetReadOnly(true);
  rule->SetSynchronous(false);
  rule->IntegrateToUpdate(true);
  rule->SetState(YORIRymRelation::State::Internal);
  YORIRymCheck_var(part.AddCheck("Thin", "Height < 6mm"))->SetMessage("Too thick");
  part.AddLaw("Double", {"x", "y"}, "y = 2 * x");
  part.RelationSet()->Append(Factory()->CreateProgram("Broken", {"Width = ("}));
  const auto depth = part.AddLength("Depth");
  part.AddRule("Orphan", "Depth = Width");
  // Takes the output away from the rule above, so that the set also holds an unresolved relation.
  depth->Remove();
  // The copy lies nowhere yet, so that paths into it start with its own name.
  std::string before = part.RelationSet().Snapshot();
  // Unlike a single erase, this takes the part's name of 7 letters and its backslash from each
  // path into the set, as these occur throughout the bodies and links.
  for (std::size_t place; (place = before.find("Bracket\\Relations")) != std::string::npos;) before.erase(place, 8);

  standin::Copier copier(*standin::Feature::Of(part.RelationSet())->GetContainer());
  const TestFeature copy(copier.CopyBlank(*standin::Feature::Of(part.RelationSet())));
  copier.LoadStates();

  EXPECT_EQ(copy.Snapshot(), before);
  EXPECT_THAT(before, HasSubstr("unresolved=1"));
  EXPECT_THAT(before, HasSubstr("hidden=1"));
}

TEST_F(Relations, ACopyIsInactiveAndCanBePointedAtOtherParameters) {
  const auto check = part.AddCheck("Narrow", "Width < 20mm");
  const TestPart other("Other");
  const TestRelation copy(YORIRymRelationFactory_var(other->GetFeatContainer())->CopyRelation(check));
  EXPECT_FALSE(copy->IsActive());

  // An angle cannot stand in for a length, so the copy is left as it was.
  EXPECT_FALSE(copy->ReplaceParameter(width, other.AddAngle("Tilt")));
  const auto span = other.AddLength("Span", "50mm");
  EXPECT_TRUE(copy->ReplaceParameter(width, span));
  // From here the two run apart: 50mm is not below 20mm, while the original still reads its Width
  // of 10mm.
  copy->Activate();

  EXPECT_EQ(copy.Body(), "Span < 20mm");
  EXPECT_EQ(YORIRymCheck_var(copy)->ResultParameter()->Show(), "false");
  EXPECT_EQ(YORIRymCheck_var(check)->ResultParameter()->Show(), "true");

  // What the copy took of its original's program stays its own.
  EXPECT_TRUE(check->ChangeBody({"Width > 1mm", Known()}));
  // With the original changed and gone, the copy must still evaluate by its own body.
  check->Remove();
  span.Set("10mm");
  EXPECT_EQ(copy.Body(), "Span < 20mm");
  EXPECT_EQ(YORIRymCheck_var(copy)->ResultParameter()->Show(), "true");
}

// The replacement takes the former's place: the former is let go, and the others stay read and driven as they were.
TEST_F(Relations, AFormulaPointedAtOtherParametersLetsTheFormerGoAndKeepsTheRest) {
  const auto depth = part.AddLength("Depth", "1mm");
  const auto formula = part.AddFormula(height, "Width + Depth");
  const auto span = part.AddLength("Span", "3mm");
  const auto top = part.AddLength("Top");

  EXPECT_TRUE(formula->ReplaceParameter(width, span));
  EXPECT_TRUE(formula->ReplaceParameter(height, top));
  // Span has taken the first place, where Width was, and not the end of the list.
  EXPECT_THAT(formula->Inputs(), ElementsAre(span, depth));
  EXPECT_THAT(formula->Outputs(), ElementsAre(top));
  EXPECT_EQ(height->DrivingRelation(), nullptr);
  EXPECT_EQ(top->DrivingRelation(), formula);
  EXPECT_THAT(width->Relations(YORIRymParm::Role::Any), IsEmpty());
  EXPECT_THAT(height->Relations(YORIRymParm::Role::Any), IsEmpty());

  depth.Set("2mm");
  EXPECT_EQ(top.Text(), "5mm");
  span.Set("4mm");
  EXPECT_EQ(top.Text(), "6mm");
  // Still 1mm + 10mm from the making of the formula. Replacing Width by Span did not write 4mm to
  // it, and later changes go to Top.
  EXPECT_EQ(height.Text(), "11mm");
}

TEST_F(Relations, ACopyPointedAtOneParameterTwiceOrAtOneThatCannotBeAssignedMeansWhatItsBodyWouldSay) {
  const auto check = part.AddCheck("Small", "Width + Height < 20mm");
  const auto rule = part.AddRule("Double", "Height = Width * 2");
  const TestPart other("Other");
  const TestRelation checkCopy(YORIRymRelationFactory_var(other->GetFeatContainer())->CopyRelation(check));
  const TestRelation ruleCopy(YORIRymRelationFactory_var(other->GetFeatContainer())->CopyRelation(rule));

  const auto span = other.AddLength("Span", "8mm");
  EXPECT_TRUE(checkCopy->ReplaceParameter(width, span));
  // Both inputs are now the same parameter. The body names it twice but it is listed once, and one
  // change counts for both places: 8 + 8 is below 20, 12 + 12 is not.
  EXPECT_TRUE(checkCopy->ReplaceParameter(height, span));
  checkCopy->Activate();
  EXPECT_EQ(checkCopy.Body(), "Span + Span < 20mm");
  EXPECT_THAT(checkCopy->Inputs(), ElementsAre(span));
  EXPECT_EQ(YORIRymCheck_var(checkCopy)->ResultParameter()->Show(), "true");
  span.Set("12mm");
  EXPECT_EQ(YORIRymCheck_var(checkCopy)->ResultParameter()->Show(), "false");

  const auto fixed = other.AddLength("Fixed", "1mm");
  fixed->SetUserAccessMode(YORIRymParm::UserAccessMode::ReadOnly);
  // The replacement is accepted, but a relation may not write a read-only parameter, so the copy
  // turns to text. Its body still names the former parameters, with their part in front as they
  // lie in another one.
  EXPECT_TRUE(ruleCopy->ReplaceParameter(height, fixed));
  EXPECT_TRUE(YORIRymRelationExp_var(ruleCopy)->IsUnresolved());
  EXPECT_EQ(ruleCopy.Body(), "Bracket\\Height = Bracket\\Width * 2");
}

TEST_F(Relations, ALoopReadsTheParametersOfAList) {
  const YORRymValue::List items{YORRymValue(YORBaseUnknown_var(width)), YORRymValue(YORBaseUnknown_var(height))};
  part.AddParameter(YORParmDictionary::ListType(), "Sides", YORRymValue(items));
  const auto total = part.AddLength("Total");

  // The loop reaches Width and Height through the list alone; the body does not name them. 10 + 5
  // gives 15mm.
  part.AddRule("Add", "let side (Length)\nTotal = 0mm\nfor side in Sides { Total = Total + side }");
  EXPECT_EQ(total.Text(), "15mm");

  // The items are lengths, so the loop fails at its own line even though its body is empty.
  part.AddRule("Wrong", "let turn (Angle)\nfor turn in Sides { }");
  EXPECT_THAT(Errors(), ElementsAre("Wrong, line 2: An item of the list is not of type Angle."));
}

}  // namespace
