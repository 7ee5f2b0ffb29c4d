/*
 * Moves relations and features within an ordered set and checks where the placement services let
 * them stand: behind what they read and ahead of what they drive. The fixture builds a set of
 * three blocks, and AddF puts a formula at its start, which is a wrong place whenever it reads a
 * block. Tests then ask for a range, a list or a move, and compare the set's children, the
 * returned codes and the reports. Switches in answers decide which services take part and whether
 * a report comes as a box. Later tests cover tools, the in-work object and pasting.
 */
#include "Quillbook/core/YORPuxHybridBodyServices.h"
#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/host/tree.h"
#include "standin/mechanical/Tools.h"
#include "tests/support/DelayedMessages.h"
#include "tests/support/TreeDriver.h"
#include "tests/support/UserTest.h"

namespace {

using Services = YORPuxHybridBodyServices;
using Position = Services::ReorderPosition;
using testing::FieldsAre;

// An ordered set of three blocks, each with a Depth.
class Placement : public UserTest {
 protected:
  TestFeature AddBlock(const YORUnicodeString& name) const {
    const TestFeature block = set.AddFeature(name);
    block.AddLength("Depth", "5mm");
    return block;
  }

  // At the start of the set. A null input makes it constant; a null output makes it drive a parameter of the part.
  TestRelation AddF(const TestFeature& input, const TestFeature& output) const {
    const TestParameter driven = output ? output.Parameter("Depth") : part.AddLength("");
    const TestRelation formula = part.AddFormula(driven, input ? input.Parameter("Depth").Name() : "1mm");
    formula->Rename("F");
    // Places in the set count from one, so the formula becomes the first child and moves each
    // block one place on.
    set->InsertAt(1, formula);
    return formula;
  }

  void WorkIn(const YORISpecObject_var& feature) const { YORIPrtPart_var(part)->SetCurrentFeature(feature); }

  // Has to be declared before the blocks, since AddBlock puts them into it while the members are
  // being initialised.
  TestFeature set = part.AddOrderedGeometricalSet("Set");
  TestFeature block1 = AddBlock("Block.1");
  TestFeature block2 = AddBlock("Block.2");
  TestFeature block3 = AddBlock("Block.3");
};

TEST_F(Placement, MisplacedFormulaMovesBehindWhatItReads) {
  const TestRelation f = AddF(block1, block3);
  EXPECT_FALSE(Services::CheckCurrentPosition(f));

  const Services::AutomaticMove move = Services::MoveObjectAutomaticallyToBestLocation(f);

  // The code, the feature it goes behind and the new place: F reads Block.1 and becomes the second
  // child.
  EXPECT_THAT(move, FieldsAre(S_OK, block1, 2));
  EXPECT_THAT(set.ChildNames(), ElementsAre("Block.1", "F", "Block.2", "Block.3"));
  EXPECT_TRUE(Services::CheckCurrentPosition(f));

  user.Do([&] {
    Services::MoveObjectReport(f, {"relation", "F", "feature", Services::NameInReports(move.target), "after"});
  });
  EXPECT_THAT(TakeMessages(), ElementsAre(MessageFrom("F", "Information", "after the feature Block.1")));
}

TEST_F(Placement, FreeFormulaGoesToTheEndAndOneThatOnlyDrivesToTheStart) {
  const TestRelation driving = AddF({}, block2);
  // Puts the formula behind the Block.2 it drives, so that the move has something to mend. The
  // expected place 0 stands for the start of the set.
  set->Append(driving);
  set.AddOrderedGeometricalSet("Inner");
  EXPECT_THAT(Services::MoveObjectAutomaticallyToBestLocation(driving), FieldsAre(S_OK, set, 0));
  driving->Rename("Driving");

  // A formula tied to no block goes behind the last child, which is Inner. With Driving, three
  // blocks and Inner ahead of it, its place is 6.
  EXPECT_THAT(Services::MoveObjectAutomaticallyToBestLocation(AddF({}, {})), FieldsAre(S_OK, set.Find("Inner"), 6));
  EXPECT_THAT(set.ChildNames(), ElementsAre("Driving", "Block.1", "Block.2", "Block.3", "Inner", "F"));
}

TEST_F(Placement, FormulaWithoutAPlaceStaysUntilItIsSentToTheRelationSet) {
  // F reads Block.3 and drives Block.1, so it would have to stand behind the third block and ahead
  // of the first. No such place exists.
  const TestRelation f = AddF(block3, block1);
  EXPECT_THAT(Services::MoveObjectAutomaticallyToBestLocation(f), FieldsAre(S_FALSE, nullptr, -1));
  EXPECT_EQ(f->GetFather(), set);

  // With this switch on the report comes as a box. In the first test, without it, the report lands
  // among the delayed messages.
  answers.switches.displayBlockingErrors = true;
  const Answering report(Told("YORPuxHybridBody", "MoveKnowledgeObjectReport.Text").Saying("in the relation set"));
  const RedrawLog redraws;
  EXPECT_EQ(Services::MoveObjectToRelationSet(f, part, true), S_OK);
  EXPECT_EQ(f->GetFather(), part.RelationSet());
  EXPECT_THAT(redraws.names, Contains("Set"));
  // F is already in the relation set. Moving it there again still succeeds, and with the report
  // turned off it needs no second answer.
  EXPECT_EQ(Services::MoveObjectToRelationSet(f, part, false), S_OK);
}

TEST_F(Placement, MoveToTheRelationSetOfAnotherDocumentFailsAndSaysSo) {
  answers.switches.displayBlockingErrors = true;
  const Answering report(Told("YORPuxHybridBody", "MoveKnowledgeObjectFailedReport.Text"));
  EXPECT_EQ(Services::MoveObjectToRelationSet(part.AddRule("Rule.1", ""), TestPart("Plate"), true), E_FAIL);
}

TEST_F(Placement, RefusedMoveChangesNothing) {
  const TestRelation f = AddF(block1, block3);
  const TestFeature unordered = part.AddGeometricalSet("Loose");
  const TestRelation loose = unordered.AddRule("Rule.1", "");
  const std::string before = part.Snapshot();

  // Leaving out the check does not let a bad place through: the same move fails both ways. The set
  // that is not ordered refuses too, even for a rule it already holds.
  EXPECT_EQ(Services::MoveObject(f, block3, Position::After, {.check = true}), E_FAIL);
  EXPECT_EQ(Services::MoveObject(f, block3, Position::After, {}), E_FAIL);
  EXPECT_EQ(Services::MoveObject(f, set, Position::End, {}), E_FAIL);
  EXPECT_EQ(Services::MoveObject(f, unordered, Position::Start, {}), E_FAIL);
  // Ahead of Block.2 would lie between F's input and its output, yet Before is refused here.
  EXPECT_EQ(Services::MoveObject(f, block2, Position::Before, {}), E_FAIL);
  EXPECT_EQ(Services::MoveObject(loose, unordered, Position::Start, {}), E_FAIL);
  EXPECT_EQ(part.Snapshot(), before);
}

TEST_F(Placement, AuthorizedPlacesLieBetweenInputsAndOutputs) {
  AddBlock("Block.4");
  const TestRelation f = AddF(block1, block3);

  const auto range = Services::ComputeListOfAuthorizedFeatures(f);
  // F itself counts as the first child, so Block.1, which it reads, is at 2 and Block.3, which it
  // drives, at 4.
  EXPECT_THAT(std::pair(range.lower, range.upper), FieldsAre(2, 4));
  // The list ends with the Depth that F drives. Block.3 itself is left out, as is Block.4 behind
  // it.
  EXPECT_THAT(NamesOf(range.features),
              ElementsAre("Set\\Block.1\\Depth", "Block.1", "Set\\Block.2\\Depth", "Block.2", "Set\\Block.3\\Depth"));

  EXPECT_TRUE(Services::CheckIfFeatureIsAuthorized(f, block2, Position::After));
  EXPECT_FALSE(Services::CheckIfFeatureIsAuthorized(f, block3, Position::After));
  EXPECT_FALSE(Services::CheckIfFeatureIsAuthorized(f, block1, Position::Before));
  EXPECT_TRUE(Services::CheckIfFeatureIsAuthorized(f, block2.Parameter("Depth"), Position::Under));
  // F may not go under the set as a whole, though it stands in it, but going under the part is
  // accepted.
  EXPECT_FALSE(Services::CheckIfFeatureIsAuthorized(f, set, Position::Under));
  EXPECT_TRUE(Services::CheckIfFeatureIsAuthorized(f, part, Position::Under));

  // The place meant is the one just ahead of the feature given. Ahead of Block.3 F still precedes
  // what it drives; ahead of Block.1 it would precede what it reads.
  EXPECT_TRUE(Services::CheckIfPositionIsAuthorized(f, block3, Position::BeforeReference));
  EXPECT_FALSE(Services::CheckIfPositionIsAuthorized(f, block1, Position::BeforeReference));
  EXPECT_FALSE(Services::CheckIfPositionIsAuthorized(f, set, Position::Start));
}

// The walk leaves out what lies wholly before the inputs or after the outputs, and keeps the start of a set between.
TEST_F(Placement, AuthorizedPositionsReachIntoANestedSetBetweenInputsAndOutputs) {
  const TestFeature inner = set.AddOrderedGeometricalSet("Inner");
  inner.AddFeature("Nested").AddLength("Depth", "5mm");
  // With F put in at the start afterwards, the order is F, Block.1, Inner, Block.2, Block.3.
  set->InsertAt(2, inner);
  const TestRelation f = AddF(block1, block3);

  // Here a block comes before its Depth, the other way round from ComputeListOfAuthorizedFeatures.
  // Block.3 is absent, since a place behind it would be too late for F.
  EXPECT_THAT(NamesOf(Services::ComputeListOfAuthorizedPositions({f})),
              ElementsAre("Block.1", "Set\\Block.1\\Depth", "Inner", "Nested", "Set\\Inner\\Nested\\Depth", "Block.2",
                          "Set\\Block.2\\Depth"));
}

TEST_F(Placement, IndexesGiveAPosition) {
  // The upper index comes first, then the lower; the set has three children. 3 and 3 mean the end,
  // and 2 and 0 the start. 3 and 1 leave room after the lower index. 2 and 2 in the middle, a
  // lower index above the upper, or both beyond the set give None.
  const std::tuple<int, int, Position> cases[] = {
      {0, 0, Position::Start}, {3, 3, Position::End},  {2, 2, Position::None},   {3, 0, Position::End},
      {2, 0, Position::Start}, {1, 2, Position::None}, {-1, -1, Position::None}, {3, 1, Position::AfterLowerIndex},
      {5, 4, Position::None}};
  for (const auto& [upper, lower, position] : cases) {
    EXPECT_EQ(Services::DeducePositionFromIndexes(upper, lower, set), position) << lower << " to " << upper;
  }
}

TEST_F(Placement, AbsorptionNarrowsOrShiftsTheRange) {
  const TestFeature reader = AddBlock("Reader");
  reader->SetSpecObject("Support", block1);
  block3->SetSpecObject(standin::kAbsorbedAttribute, block1);
  const auto rangeOf = [&](Services::Absorption absorption) {
    const auto range = Services::ComputeListOfAuthorizedFeatures(reader, nullptr, absorption);
    return std::pair(range.lower, range.upper);
  };
  // Reader stands fourth and reads Block.1, which Block.3 absorbs. Narrowing keeps Block.1 as the
  // lower end and pulls the upper end from 4 down to Block.3. Replacing takes Block.3 as the lower
  // end instead, which gives 3 to 4. Without the modeler's services the absorption goes unnoticed
  // and the range is 1 to 4.
  EXPECT_THAT(rangeOf(Services::Absorption::Narrows), FieldsAre(1, 3));
  EXPECT_THAT(rangeOf(Services::Absorption::Replaces), FieldsAre(3, 4));
  answers.modeler.hasAbsorptionServices = answers.modeler.hasSetServices = false;
  EXPECT_THAT(rangeOf(Services::Absorption::Narrows), FieldsAre(1, 4));
}

TEST_F(Placement, ShapeBodiesAndWhatLiesInThem) {
  const TestFeature body = part.AddBody("Body");
  const TestFeature inner = set.AddOrderedGeometricalSet("Inner");
  const TestFeature nested = inner.AddFeature("Nested");
  inner->SetInteger(YORPrivateToolAttribute, 1);

  EXPECT_EQ(Services::IsAShapeBody(body), 1);
  EXPECT_EQ(Services::IsAShapeBody(part.AddGeometricalSet("Loose")), 0);
  // The attribute set on Inner turns the answer for Nested into -1. The rule on the next line gets
  // 0, because a relation set lies between it and Set.
  EXPECT_EQ(Services::IsUnderShapeBody(nested), -1);
  EXPECT_EQ(Services::IsUnderShapeBody(set.AddRelationSet("Relations").AddRule("Rule.1", "")), 0);
  // Climbs from Nested to the direct child of Set that holds it. That is Inner, with three blocks
  // ahead of it. Nested does not lie in Body at all, hence null and 0 below.
  EXPECT_THAT(Services::GetParentFeatureUnderGivenShapeBody(nested, set), FieldsAre(inner, 3));
  EXPECT_THAT(Services::GetParentFeatureUnderGivenShapeBody(nested, body), FieldsAre(nullptr, 0));

  answers.switches.partBodiesAreHybrid = false;
  EXPECT_EQ(Services::IsAShapeBody(body), 0);

  // With the switch off, membership is answered with 0, and moves and reports fail at once, even
  // for blocks in an ordered set.
  answers.switches.hybridBody = false;
  EXPECT_EQ(Services::IsUnderShapeBody(nested), 0);
  EXPECT_EQ(Services::MoveObjectAutomaticallyToBestLocation(block1).code, E_FAIL);
  EXPECT_EQ(Services::MoveObject(block1, block2, Position::After, {}), E_FAIL);
  EXPECT_EQ(Services::MoveObjectReport(block1, {}), E_FAIL);
}

TEST_F(Placement, HighestToolIsFoundThroughNestingAndOperands) {
  const TestFeature inner = set.AddOrderedGeometricalSet("Inner");
  const TestFeature innermost = inner.AddOrderedGeometricalSet("Innermost");
  const TestFeature deep = innermost.AddOrderedGeometricalSet("Deep").AddFeature("Shape");
  EXPECT_EQ(Services::GetHighestPublicTool(deep), set);
  // The second argument is a limit: the climb from Deep ends at Inner instead of going on to Set.
  EXPECT_EQ(Services::GetHighestPublicTool(deep, inner), inner);
  EXPECT_FALSE(Services::GetHighestPublicTool(part.AddLength("Width")));

  const TestFeature operand = part.AddBody("Operand");
  EXPECT_EQ(Services::GetHighestPublicTool(operand), operand);
  block1->SetSpecObject(standin::kOperandAttribute, operand);
  // Operand lies directly in the part, but Block.1 uses it, so the climb goes on from Block.1 and
  // ends at Set. A feature inside Operand takes the same way, while passing Block.1 as the second
  // argument keeps the result at Operand.
  EXPECT_EQ(Services::GetHighestPublicTool(operand), set);
  EXPECT_EQ(Services::GetHighestPublicTool(operand.AddFeature("Shape")), set);
  EXPECT_EQ(Services::GetHighestPublicTool(operand, block1), operand);

  part.AddFeature("Outside any tool")->SetSpecObject(standin::kOperandAttribute, inner);
  // Inner is now the operand of a feature that lies in no tool. The climb ends at Inner and no
  // longer reaches Set, which holds it.
  EXPECT_EQ(Services::GetHighestPublicTool(deep), inner);
}

TEST_F(Placement, LawsAndRelationsOfTheApplicationAreNotConcerned) {
  const TestRelation f = AddF({}, {});
  const TestRelation rule = part.AddRule("Rule.1", "");
  EXPECT_TRUE(Services::IsObjectConcernedByHybridBodyBehavior(rule));
  EXPECT_FALSE(Services::IsObjectConcernedByHybridBodyBehavior(part.AddLaw("Law.1", {"x"}, "")));
  EXPECT_TRUE(Services::FilterShouldBeApplied(f));
  // The rule is concerned by the behaviour and yet not subject to the filter, so one answer cannot
  // stand in for the other.
  EXPECT_FALSE(Services::FilterShouldBeApplied(rule));
  f->SetState(YORIRymNaming::State::Applicative);
  EXPECT_FALSE(Services::IsObjectConcernedByHybridBodyBehavior(f));
}

TEST_F(Placement, FeaturesBehindTheInWorkObjectAreFilteredOut) {
  using enum Services::UsableFeatures;
  const auto offered = [&](Services::UsableFeatures mode) {
    YORListValYORBaseUnknown_var list;
    // Block.1 goes in twice on purpose. Of the five entries four are left even before a feature is
    // in work, so the repeat is dropped regardless of place.
    for (const TestFeature& block : {block1, block2, block3, block1}) {
      list.Append(YORParmDictionary::GetVolatileFactory()->CreateObjectReference(block));
    }
    list.Append(block3.Parameter("Depth"));
    Services::FilterListOfAuthorizedFeatures(block1, list, mode);
    return NamesOf(list);
  };
  EXPECT_THAT(offered(UpToInWorkObject), SizeIs(4));
  WorkIn(block2);
  // Block.3 lies behind the in-work Block.2 and drops out, but its Depth, listed as a parameter
  // and not as a reference to a feature, stays under each mode.
  EXPECT_THAT(offered(UpToInWorkObject), ElementsAre("Set\\Block.1", "Set\\Block.2", "Set\\Block.3\\Depth"));
  EXPECT_THAT(offered(BeforeInWorkObject), ElementsAre("Set\\Block.1", "Set\\Block.3\\Depth"));
  // The context is Block.1 itself, and no block stands before it.
  EXPECT_THAT(offered(BeforeContext), ElementsAre("Set\\Block.3\\Depth"));

  EXPECT_FALSE(Services::IsSpecUsableInContext(block1, block3, UpToInWorkObject));
  // Block.3 is the third child. Passing 3 makes it usable, where the in-work Block.2 had ruled it
  // out.
  EXPECT_TRUE(Services::IsSpecUsableInContext(block1, block3, UpToInWorkObject, 3));
  EXPECT_TRUE(Services::IsSpecUsableInContext(block1, set.AddLength("Late"), UpToInWorkObject));
}

TEST_F(Placement, NoticesSpeakOnlyOfANestedSet) {
  const TestFeature inner = set.AddOrderedGeometricalSet("Inner");
  answers.switches.displayBlockingErrors = true;
  // Boxes in the order they must come. Index 3 is Block.3 and is silent; index 4 is Inner and
  // brings the first, until the attribute silences it. The warning comes for 4 and 3, whose result
  // is S_FALSE, but not for 4 and 4. The failed report brings the last.
  const Answering boxes(Told("YORPuxHybridBody", "MorePrecisedPositionCanBeFound.Text").Saying("Inner"),
                        Told("YORPuxHybridBody", "AuthorizedPositionMightBeFound.Text"),
                        Told("No appropriate location has been found."));

  EXPECT_EQ(Services::DisplayInfoIfMorePrecisePosExists(block1, "relation", "F", 3, set), S_OK);
  EXPECT_EQ(Services::DisplayInfoIfMorePrecisePosExists(block1, "relation", "F", 4, set), S_OK);
  inner->SetInteger(YORPrivateToolAttribute, 1);
  EXPECT_EQ(Services::DisplayInfoIfMorePrecisePosExists(block1, "relation", "F", 4, set), S_OK);
  EXPECT_EQ(Services::DisplayWarningIfPosMightExist(block1, "relation", "F", 4, 3, set), S_FALSE);
  EXPECT_EQ(Services::DisplayWarningIfPosMightExist(block1, "relation", "F", 4, 4, set), S_OK);
  Services::MoveObjectFailedReport(block1, {.kind = "relation", .name = "F"});
}

TEST_F(Placement, NewParameterGoesWhereTheUserWorksOnlyAfterYes) {
  // The answer is a temporary that lives until the whole calling expression ends, so it is in
  // force while the parameter is made.
  const auto create = [&](const Answering& = Answering()) {
    const auto [code, parameter] =
        YORPuxServices::CreateParmFromSelectedFeature(YORParmDictionary::LengthType(), part, true);
    EXPECT_EQ(code, S_OK);
    EXPECT_EQ(parameter->GetUserAccessMode(), YORIRymParm::UserAccessMode::User);
    return TestParameter(parameter);
  };
  EXPECT_EQ(create()->GetFather(), part.ParameterSet());

  WorkIn(block1);
  // After No the parameter is still made, and it goes to the part's parameter set as if nothing
  // were in work.
  EXPECT_EQ(create(Answering(No))->GetFather(), part.ParameterSet());
  create(Answering(Reply(Yes).Saying("the parameter in the current ordered geometrical set")));
  create(Answering(Yes));
  WorkIn(set);
  create(Answering(Yes));
  // The second Yes puts Length.4 behind Length.3 and not directly behind Block.1. With the set
  // itself in work, Length.5 goes to its end.
  EXPECT_THAT(set.ChildNames(), ElementsAre("Block.1", "Length.3", "Length.4", "Block.2", "Block.3", "Length.5"));

  EXPECT_THAT(YORPuxServices::CreateParmFromSelectedFeature(nullptr, part, true), FieldsAre(E_FAIL, nullptr));
}

TEST_F(Placement, PastedObjectFollowsTheCurrentFeatureOrEndsItsTool) {
  const YORIPrtContCCPManagement_var management = part->GetFeatContainer();
  const TestRelation first = part.AddRule("First", "");
  // With no feature in work yet, both ways of pasting are refused.
  EXPECT_FALSE(Services::AppendInShapeBody(first, management, true));
  EXPECT_FALSE(Services::AppendInShapeBody(first, management, false));

  WorkIn(block1);
  // True places the rule right behind the current feature, Block.1. False, below, sends the next
  // one to the end of the set that holds it.
  EXPECT_TRUE(Services::AppendInShapeBody(first, management, true));
  EXPECT_TRUE(Services::AppendInShapeBody(part.AddRule("Second", ""), management, false));
  EXPECT_THAT(set.ChildNames(), ElementsAre("Block.1", "First", "Block.2", "Block.3", "Second"));
}

TEST_F(Placement, OnlyTheNodeOfTheInWorkObjectIsUnderlined) {
  const YORIGraphNode_var node = NodeOf(block1).operator->();
  EXPECT_EQ(Services::UnderlineIWO(node, block1), E_FAIL);
  WorkIn(block2);
  EXPECT_EQ(Services::UnderlineIWO(node, block2), S_OK);
  EXPECT_TRUE(node->IsUnderlined());
  EXPECT_EQ(Services::UnderlineIWO(node, block2), S_FALSE);
  // The node is the same as before, but the feature asked about is not the one in work, so the
  // call takes the underline off and counts that as success.
  EXPECT_EQ(Services::UnderlineIWO(node, block1), S_OK);
  EXPECT_FALSE(node->IsUnderlined());
}

}  // namespace
