/*
 * Builds a body with the children A, B and C in a part and changes it through moves, attributes,
 * lists, removals and renames. A use has two ends, the user's GetUsedFeatures and the used
 * feature's GetUsingFeatures, and the tests change one end and read the other, since both must
 * tell the same. Places among children and in lists count from 1. Much of what is asked here is an
 * answer that has to follow earlier changes, so the order of the steps within a test matters.
 */
#include <functional>
#include <string>
#include <vector>

#include "Quillbook/host/features/Changes.h"
#include "Quillbook/host/features/Visitor.h"
#include "Quillbook/host/knowledge/List.h"
#include "standin/commands/UndoLog.h"
#include "standin/documents/Container.h"
#include "tests/support/HostTest.h"
#include "tests/support/Model.h"

namespace {

using testing::Optional;

// The members are initialized in the order of their declaration, each from one above it: the part
// must come before the body, and the body before its children.
struct Features : HostTest {
  TestPart part;
  TestFeature body = part.AddBody("Body");
  TestFeature a = body.AddFeature("A");
  TestFeature b = body.AddFeature("B");
  TestFeature c = body.AddFeature("C");
};

TEST_F(Features, APlaceIsCountedBeforeTheChildIsTakenOut) {
  // B is at 2, so A is to go to 3, counted while A still stands at 1. Once A is out, that place
  // lies between B and C. Counted after the removal, 3 would put A behind C.
  body->InsertAt(body->GetPosition(b) + 1, a);
  EXPECT_THAT(body.ChildNames(), ElementsAre("B", "A", "C"));
  body->InsertAt(1, c);
  EXPECT_THAT(body.ChildNames(), ElementsAre("C", "B", "A"));
  EXPECT_EQ(body->GetPosition(a), 3);

  b->MoveUnder(part);
  // The body now holds C and A. A feature that is not a child has the position 0, and B follows
  // the body as the part's second child.
  EXPECT_EQ(body->GetPosition(a), 2);
  EXPECT_EQ(body->GetPosition(b), 0);
  EXPECT_EQ(part->GetChildAtPosition(2), b);
}

TEST_F(Features, PlacesStayRightAsChildrenMoveOneByOneFromTheFrontToTheEnd) {
  for (int number = 0; number < 9; ++number) body.AddFeature("D" + std::to_string(number));
  const auto expectPlacesInOrder = [&] {
    const std::vector<standin::Feature*> children = body->Children();
    for (std::size_t index = 0; index < children.size(); ++index) {
      EXPECT_EQ(body->GetPosition(children[index]), static_cast<int>(index) + 1) << children[index]->OwnName().Utf8();
    }
  };
  // Three children and nine more make twelve, so twelve moves take each of them to the end once
  // and bring back the first order. The place asked for is one past the last, 13, which is the
  // end.
  for (int move = 0; move < 12; ++move) {
    const YORISpecObject_var first = body->GetChildAtPosition(1);
    const YORISpecObject_var last = body->GetChildAtPosition(static_cast<int>(body->Children().size()));
    body->InsertAt(body->GetPosition(last) + 1, first);
    EXPECT_EQ(body->GetChildAtPosition(static_cast<int>(body->Children().size())), first);
  }
  expectPlacesInOrder();
  // C leaves from the third place and comes back at the first, so places shift both behind a gap
  // and behind an insertion.
  c->MoveUnder(part);
  body->InsertAt(1, c);
  expectPlacesInOrder();
}

TEST_F(Features, AFeatureMovesNeitherBelowItselfNorToAnotherDocument) {
  const TestPart other("Other");
  const std::string before = part.Snapshot();
  // A is a child of the body, so this move would close the tree into a ring. A refused move
  // returns false and must leave the part as it was, which the snapshot shows.
  EXPECT_FALSE(body->MoveUnder(a));
  EXPECT_FALSE(a->MoveUnder(a));
  EXPECT_FALSE(a->MoveUnder(other));
  EXPECT_EQ(part.Snapshot(), before);
}

TEST_F(Features, AnAttributeIsAbsentEmptyOrValuated) {
  const auto state = [&] { return std::pair(a->HasAttribute("Depth"), a->IsValuated("Depth")); };
  EXPECT_EQ(state(), std::pair(false, false));
  // A value of 0 is still a value: the attribute counts as valuated.
  a->SetInteger("Depth", 0);
  EXPECT_EQ(state(), std::pair(true, true));
  // Unsetting takes the value and keeps the attribute; only RemoveAttribute takes away both.
  a->UnsetAttribute("Depth");
  EXPECT_EQ(state(), std::pair(true, false));
  a->RemoveAttribute("Depth");
  EXPECT_EQ(state(), std::pair(false, false));
}

TEST_F(Features, AUseLastsUntilTheLastAttributeLetsGo) {
  c->SetSpecObject("Support", a);
  c->SetSpecObjects("Limits", {a, b});
  // C uses A through Support and through Limits. Without Support the use through Limits remains,
  // and it ends when Limits is set anew without A.
  c->UnsetAttribute("Support");
  EXPECT_THAT(NamesOf(a->GetUsingFeatures()), ElementsAre("C"));
  c->SetSpecObjects("Limits", {b});
  EXPECT_THAT(a->GetUsingFeatures(), IsEmpty());
  EXPECT_THAT(NamesOf(c->GetUsedFeatures()), ElementsAre("B"));
}

TEST_F(Features, AListUsesEachMemberUntilItsLastPlaceGoes) {
  const YORIList_var list = part.AddParameter(YORParmDictionary::ListType(), "Members");
  list->InsertMembers(YORIList::kAtEnd, {a, b, a});
  // Both places refer to the list as it is before the call: from A, B, A the first two go and an A
  // remains. Taken one after the other, they would leave B.
  list->RemoveMembers({1, 2});
  EXPECT_THAT(NamesOf(a->GetUsingFeatures()), ElementsAre("Members"));
  EXPECT_THAT(b->GetUsingFeatures(), IsEmpty());
  list->InsertMembers(YORIList::kAtEnd, {b});
  list->ExchangeMembers({{1, 2}});
  // The list reads B, A after the exchange, but the used features come as A, B: they do not follow
  // the places in the list.
  EXPECT_THAT(NamesOf(YORIStructureAnalyse_var(list)->GetUsedFeatures()), ElementsAre("A", "B"));
  list->RemoveMembers({2});
  EXPECT_THAT(a->GetUsingFeatures(), IsEmpty());
  EXPECT_THAT(NamesOf(YORIStructureAnalyse_var(list)->GetUsedFeatures()), ElementsAre("B"));
}

TEST_F(Features, MovesKeepEveryUseOfARepeatedMember) {
  const YORIList_var list = part.AddParameter(YORParmDictionary::ListType(), "Members");
  list->InsertMembers(YORIList::kAtEnd, {a, b, c, a});
  // The exchanges run in turn: A, B, C, A becomes C, B, A, A and then C, A, A, B. Both places of A
  // move, and its use has to survive until the second of them is removed below.
  list->ExchangeMembers({{1, 3}, {2, 4}});
  YORListValYORISpecObject_var members;
  for (int position = 1; position <= list->GetSize(); ++position) members.Append(list->GetMember(position));
  EXPECT_THAT(NamesOf(members), ElementsAre("C", "A", "A", "B"));
  EXPECT_THAT(NamesOf(YORIStructureAnalyse_var(list)->GetUsedFeatures()), ElementsAre("A", "B", "C"));
  list->RemoveMembers({3});
  EXPECT_THAT(NamesOf(a->GetUsingFeatures()), ElementsAre("Members"));
  list->RemoveMembers({2});
  EXPECT_THAT(a->GetUsingFeatures(), IsEmpty());
  EXPECT_THAT(NamesOf(YORIStructureAnalyse_var(list)->GetUsedFeatures()), ElementsAre("B", "C"));
}

// However the exchanges run, the list changes only where a position ends with another member than it had.
TEST_F(Features, ExchangesChangeAListOnlyWhereAPositionGetsAnotherMember) {
  const YORIList_var list = part.AddParameter(YORParmDictionary::ListType(), "Members");
  list->InsertMembers(YORIList::kAtEnd, {a, b, a, c});
  struct Case {
    std::vector<YORIList::Exchange> inTurn;
    bool changes;
  };
  // The cases share one list, so each starts from what the one before left. The third turns A, B,
  // A into B, A, A, swaps two equal members and ends at A, B, A again. The last two go from A, B,
  // A, C to A, B, C, A and then to A, A, C, B.
  const Case cases[] = {
      {{{1, 3}}, false},                  // equal members
      {{{4, 1}, {1, 4}}, false},          // taken back
      {{{1, 2}, {2, 3}, {1, 2}}, false},  // round to where each started
      {{{3, 4}}, true},
      {{{2, 4}, {1, 2}}, true},
  };
  for (const auto& [inTurn, changes] : cases) {
    // The stamp shows whether the list counts as changed. The call gives S_OK in either case, so
    // its result cannot tell.
    const YORUpdateStamp before = YORISpecObject_var(list)->GetUpdateStamp();
    EXPECT_EQ(list->ExchangeMembers(inTurn), S_OK);
    EXPECT_EQ(YORISpecObject_var(list)->GetUpdateStamp() != before, changes) << testing::PrintToString(inTurn);
  }
  YORListValYORISpecObject_var members;
  for (int position = 1; position <= list->GetSize(); ++position) members.Append(list->GetMember(position));
  EXPECT_THAT(NamesOf(members), ElementsAre("A", "A", "C", "B"));
}

// Members come and go in another order than that of their making, and go again from where others went before.
TEST_F(Features, AListsUsesFollowMembersThatComeAndGoInAnyOrder) {
  const TestFeature d = body.AddFeature("D");
  const TestFeature e = body.AddFeature("E");
  const YORIList_var list = part.AddParameter(YORParmDictionary::ListType(), "Members");
  const auto used = [&list] { return NamesOf(YORIStructureAnalyse_var(list)->GetUsedFeatures()); };

  list->InsertMembers(YORIList::kAtEnd, {e, c, a, d, b});
  EXPECT_THAT(used(), ElementsAre("A", "B", "C", "D", "E"));
  // C and B go from the second and the last place, which leaves E, A, D.
  list->RemoveMembers({2, 5});
  EXPECT_THAT(used(), ElementsAre("A", "D", "E"));
  EXPECT_THAT(b->GetUsingFeatures(), IsEmpty());
  list->InsertMembers(1, {c, b, c});
  EXPECT_THAT(used(), ElementsAre("A", "B", "C", "D", "E"));
  // The list is C, B, C, E, A, D here. Places 1, 2 and 4 go, so C stays through its second place,
  // while B and E lose their only one.
  list->RemoveMembers({1, 2, 4});
  EXPECT_THAT(used(), ElementsAre("A", "C", "D"));
  EXPECT_THAT(NamesOf(c->GetUsingFeatures()), ElementsAre("Members"));
  list->RemoveMembers({1, 2, 3});
  EXPECT_THAT(used(), IsEmpty());
  for (const TestFeature& member : {a, c, d}) EXPECT_THAT(member->GetUsingFeatures(), IsEmpty());
}

// The oldest user goes first, and each of the others still finds its use.
TEST_F(Features, UsersLetGoOneByOneFromTheOldest) {
  const TestFeature d = body.AddFeature("D");
  for (const TestFeature& user : {b, c, d}) user->SetSpecObject("Support", a);
  b->UnsetAttribute("Support");
  EXPECT_THAT(NamesOf(a->GetUsingFeatures()), ElementsAre("C", "D"));
  c->Remove();
  EXPECT_THAT(NamesOf(a->GetUsingFeatures()), ElementsAre("D"));
  // B is now the newest user but is listed before D, so the answer does not follow the order in
  // which the uses began.
  b->SetSpecObject("Support", a);
  EXPECT_THAT(NamesOf(a->GetUsingFeatures()), ElementsAre("B", "D"));
  // The removal of the used feature clears the attribute of each user that is left, so none points
  // to a removed feature.
  a->Remove();
  for (const TestFeature& user : {b, d}) EXPECT_FALSE(user->IsValuated("Support"));
}

// Changes of a list happen in place; an undo takes each back, and a value taken before keeps the members it had.
TEST_F(Features, AListsChangesAreUndoneToTheSameListAndLeaveEarlierValuesAlone) {
  const YORIList_var list = part.AddParameter(YORParmDictionary::ListType(), "Members");
  const auto members = [&list] {
    YORListValYORISpecObject_var held;
    for (int position = 1; position <= list->GetSize(); ++position) held.Append(list->GetMember(position));
    return NamesOf(held);
  };
  const auto namesIn = [](const YORRymValue& value) {
    std::vector<std::string> names;
    for (const YORRymValue& item : value.AsList()) {
      names.push_back(YORISpecObject_var(item.AsObject())->GetName().Utf8());
    }
    return names;
  };
  list->InsertMembers(YORIList::kAtEnd, {a, b, c, a});
  const std::string before = part.Snapshot();
  // This value is taken before the changes and must still read A, B, C, A after they have run and
  // been undone.
  const YORRymValue first = YORIRymParm_var(list)->Value();

  standin::UndoLog& log = standin::UndoLog::Current();
  const auto mark = log.Open();
  list->InsertMembers(2, {b, c});
  EXPECT_THAT(members(), ElementsAre("A", "B", "C", "B", "C", "A"));
  // The places may come in any order, and one given twice counts once: 1, 4 and 6 go from A, B, C,
  // B, C, A. That takes out both places of A, so the undo has to restore its use as well.
  list->RemoveMembers({6, 1, 4, 1});
  EXPECT_THAT(members(), ElementsAre("B", "C", "C"));
  EXPECT_THAT(a->GetUsingFeatures(), IsEmpty());
  const YORRymValue removed = YORIRymParm_var(list)->Value();
  // From B, C, C the first exchange makes C, B, C and the second C, C, B. The value taken just
  // before must not follow, although the list changes in place.
  list->ExchangeMembers({{1, 2}, {2, 3}});
  EXPECT_THAT(members(), ElementsAre("C", "C", "B"));
  EXPECT_THAT(namesIn(removed), ElementsAre("B", "C", "C"));
  // The undo goes back to the mark while the log is still open, and Close comes after it.
  log.UndoTo(mark);
  log.Close();

  EXPECT_THAT(members(), ElementsAre("A", "B", "C", "A"));
  EXPECT_THAT(namesIn(first), ElementsAre("A", "B", "C", "A"));
  EXPECT_EQ(part.Snapshot(), before);
  EXPECT_THAT(NamesOf(a->GetUsingFeatures()), ElementsAre("Members"));
  EXPECT_THAT(NamesOf(YORIStructureAnalyse_var(list)->GetUsedFeatures()), ElementsAre("A", "B", "C"));
}

TEST_F(Features, RemovalTakesTheChildrenAndLeavesNoDanglingUser) {
  const TestParameter depth = a.AddLength("Depth", "3mm");
  c->SetSpecObject("Size", depth);
  c->SetSpecObjects("Limits", {a, b});
  a->SetSpecObject("Back", c);
  YORIPrtPart_var(part)->SetCurrentFeature(a);
  int deletions = 0;
  AddCallback(part.get(), a.get(), YORISpecObject::DeletionEvent(), [&] {
    // Adds 1 only if the feature still has its father when the event is told. The Remove below is
    // called from within the removal that is already running, and must not tell the event a second
    // time.
    deletions += a->GetFather() == body;
    a->Remove();
  });

  a->Remove();

  EXPECT_EQ(deletions, 1);
  EXPECT_THAT(body.ChildNames(), ElementsAre("B", "C"));
  EXPECT_TRUE(depth->IsRemoved());
  // The test still holds the parameter, which keeps its value after its removal with A.
  EXPECT_EQ(depth.Text(), "3mm");
  EXPECT_FALSE(c->IsValuated("Size"));
  // Limits loses only the removed member and keeps B, whereas Size held a single feature and loses
  // its value.
  EXPECT_THAT(NamesOf(c->GetSpecObjects("Limits")), ElementsAre("B"));
  // A used C through Back, so the removal has to end the uses by the removed feature too, and not
  // only the uses of it.
  EXPECT_THAT(c->GetUsingFeatures(), IsEmpty());
  // A was the current feature; after its removal the part itself takes that role.
  EXPECT_EQ(YORIPrtPart_var(part)->GetCurrentFeature(), part);
}

// Names what it visits, and changes the tree as it visits the feature so named.
class ChangingVisitor : public YORIVisitor {
 public:
  ChangingVisitor(std::string changedAt, std::function<void()> change)
      : changedAt_(std::move(changedAt)), change_(std::move(change)) {}

  HRESULT Visit(YORBaseUnknown* object) override {
    visited.push_back(standin::Feature::Of(YORBaseUnknown_var(object))->OwnName().Utf8());
    // The name is noted before the change runs, so a feature that is removed by its own visit
    // still appears in `visited`.
    if (visited.back() == changedAt_) change_();
    return S_OK;
  }

  std::vector<std::string> visited;

 private:
  std::string changedAt_;
  std::function<void()> change_;
};

TEST_F(Features, AVisitMeetsTheChildrenAsItBeganUnlessTheyAreRemovedMeanwhile) {
  struct Case {
    const char* changedAt;
    std::function<void(const TestFeature& father)> change;
    std::vector<std::string> visited;
  };
  // The children to visit are fixed at the start: an added E is not met, C is still met after its
  // move to the part, and D is met once although it jumps to the front. A removed D is left out,
  // and the removal of the father ends the visit after B.
  const Case cases[] = {
      // The last child is held by its father alone.
      {"A", [](const TestFeature& father) { father->Children().back()->Remove(); }, {"A", "B", "C"}},
      {"A", [](const TestFeature& father) { father.AddFeature("E"); }, {"A", "B", "C", "D"}},
      {"A", [&](const TestFeature& father) { father->Children()[2]->MoveUnder(part); }, {"A", "B", "C", "D"}},
      {"A", [](const TestFeature& father) { father->InsertAt(1, father->Children().back()); }, {"A", "B", "C", "D"}},
      {"B", [](const TestFeature& father) { father->Remove(); }, {"A", "B"}},
  };
  for (const Case& each : cases) {
    // The changes spoil the father for the next case, so each case gets its own.
    const TestFeature father = part.AddBody("Visited");
    for (const char* name : {"A", "B", "C", "D"}) father.AddFeature(name);
    ChangingVisitor visitor(each.changedAt, [&] { each.change(father); });

    father->VisitChildren(visitor, /*recursively=*/true);

    EXPECT_EQ(visitor.visited, each.visited);
  }
}

TEST_F(Features, ClosingFreesFeaturesThatHoldEachOther) {
  a->SetSpecObject("Other", b);
  b->SetSpecObject("Other", a);
  b->SetSpecObject("Father", body);
  const YORWeak<standin::Feature> watched = b.get();
  // The test's own handle would keep B alive, and `watched` could then never become null. A stays
  // held, to show what a feature is like after the closing.
  b = {};

  // A and B hold each other, so counted references alone would never free them: closing has to let
  // go of their attributes.
  part.Close();

  EXPECT_EQ(watched.get(), nullptr);
  EXPECT_TRUE(a->IsRemoved());
  EXPECT_EQ(a->GetDocument(), nullptr);
}

TEST_F(Features, TheNextNameFollowsTheHighestInUseAndReservesNothing) {
  body.AddFeature("Hole.1");
  // This one lies a level deeper than Hole.1, and the name is asked for the whole part.
  const TestFeature last = a.AddFeature("Hole.7");
  EXPECT_EQ(YOROsmGetNextName("Hole", part), "Hole.8");
  EXPECT_EQ(YOROsmGetNextName("Hole", part), "Hole.8");
  // The alias counts in place of the former name: 7 is no longer in use, the highest is 3, and the
  // next is 4.
  last->SetAlias("Hole.3");
  EXPECT_EQ(YOROsmGetNextName("Hole", part), "Hole.4");
  last->Remove();
  EXPECT_EQ(YOROsmGetNextName("Hole", part), "Hole.2");
  const TestFeature highest = body.AddFeature("Hole.142");
  EXPECT_EQ(YOROsmGetNextName("Hole", part), "Hole.143");
  // With 142 gone the highest falls back to 1, so the number that follows comes from the 5 added
  // next and not from the earlier peak.
  highest->Remove();
  body.AddFeature("Hole.5");
  EXPECT_EQ(YOROsmGetNextName("Hole", part), "Hole.6");
}

// A container that nobody has asked for a name yet counts them only then, as they are.
TEST_F(Features, TheFirstNextNameCountsTheNamesAsTheyAreThen) {
  const auto container = YORMake<standin::Container>();
  const standin::Feature_var renamed = container->Create(standin::Feature::kLateType, "Hole.9");
  const standin::Feature_var removed = container->Create(standin::Feature::kLateType, "Hole.12");
  container->Create(standin::Feature::kLateType, "Hole.2");
  renamed->SetName("Hole.4");
  removed->Remove();
  // Of 9, 12 and 2 the first now reads 4 and the second is gone, so 4 is the highest. From here on
  // the count exists, and the alias below must change it.
  EXPECT_EQ(container->GetNextName("Hole"), "Hole.5");
  renamed->SetAlias("Hole.7");
  EXPECT_EQ(container->GetNextName("Hole"), "Hole.8");
}

// Far above those in use, and then among many more; twice, and then once.
TEST_F(Features, AFarNumberCountsUntilItsLastNameGoes) {
  const TestFeature far = body.AddFeature("Hole.300");
  const TestFeature twin = a.AddFeature("Hole.300");
  for (int number = 1; number <= 160; ++number) b.AddFeature("Hole." + std::to_string(number));
  EXPECT_EQ(YOROsmGetNextName("Hole", part), "Hole.301");
  // For A only its siblings matter, and one of them has this name. The twin lies below A, so it
  // does not stand in the way once the other is removed, though it still holds the part's next
  // name at 301.
  EXPECT_EQ(a->UniqueAmongSiblings("Hole.300"), "Hole.301");
  far->Remove();
  EXPECT_EQ(YOROsmGetNextName("Hole", part), "Hole.301");
  EXPECT_EQ(a->UniqueAmongSiblings("Hole.300"), "Hole.300");
  twin->Remove();
  // Nothing is left between 160 and 300, so the count has to find its way down from 300 to 160.
  EXPECT_EQ(YOROsmGetNextName("Hole", part), "Hole.161");
}

TEST_F(Features, APastedNameIsRenumberedOnlyWhenASiblingHasIt) {
  // C goes through these names in turn. Its own name is no clash, and Body is its father's name,
  // not a sibling's. The quotes come off `A`, which a sibling has, so C ends as A.1.
  for (const auto& [given, expected] : {std::pair{"", "C"}, {"C", "C"}, {"Body", "Body"}, {"`A`", "A.1"}}) {
    UpdatePastedObjectName(c, given);
    EXPECT_EQ(c.Name(), expected);
  }
  // Takes the name that C has just received, so the renumbering has to pass over A.1 as well as A
  // and arrives at A.2.
  const TestFeature twin = body.AddFeature("A.1");
  UpdatePastedObjectName(twin, "");
  EXPECT_THAT(body.ChildNames(), ElementsAre("A", "B", "A.1", "A.2"));
}

TEST_F(Features, URLsAreAppendedReplacedAndRemoved) {
  a->SetURL({"file:one", "One"});
  a->SetURL({"file:two", "Two"});
  // With a place given, the URL there is replaced: the list is One, Three. Without one it is
  // appended, as above.
  a->SetURL({"file:three", "Three"}, 2);
  a->RemoveURL(1);
  EXPECT_THAT(a->GetURLs(), ElementsAre(YORUserURL{"file:three", "Three"}));
}

TEST_F(Features, NestedAssembliesMirrorTheirInstancesAndPathsGoThroughThem) {
  const TestProduct inner("Inner");
  const TestProduct outer("Outer");
  const TestFeature innerInstance = outer.AddInstance(inner);
  // Outer already holds Inner when Inner receives the part, so the mirror has to appear in an
  // assembly that exists.
  const TestFeature instance = inner.AddInstance(part);
  const TestFeature mirror = outer.Find("Bracket.1");
  part.Publish("Base", a);

  // The product counts among its own instances and comes first.
  EXPECT_THAT(YORSpecListAllInstances(part.Product()), ElementsAre(part.Product(), instance, mirror));
  EXPECT_EQ(OrvelProduct_var(mirror)->GetParameterPublisher(), part);
  EXPECT_EQ(OrvelProduct_var(mirror)->GetPublications().First()->GetValuation(), a);
  EXPECT_THAT(NamesOf(a->BuildPath(mirror->BuildPath()).Objects()),
              ElementsAre("Outer", "Inner.1", "Bracket.1", "Bracket", "Body", "A"));
  // This context ends at the instance of Inner and does not reach the part, so the path starts at
  // the part and leaves the context out.
  EXPECT_THAT(NamesOf(a->BuildPath(innerInstance->BuildPath()).Objects()), ElementsAre("Bracket", "Body", "A"));
  // Outer contains Inner, so this would make an assembly that contains itself.
  EXPECT_THROW(inner.AddInstance(outer), YORError);

  instance->Remove();
  EXPECT_TRUE(mirror->IsRemoved());
}

// The lists of descendants by kind are kept between questions, so each change must show in the next answer.
TEST_F(Features, DescendantsOfAKindFollowEachAdditionMoveHidingAndRemoval) {
  const TestParameter depth = a.AddLength("Depth");
  const TestParameter width = c.AddLength("Width");
  const auto ownNames = [](const YORListValYORBaseUnknown_var& features) {
    std::vector<std::string> names;
    for (const YORBaseUnknown_var& feature : features) names.push_back(standin::Feature::Of(feature)->OwnName().Utf8());
    return names;
  };
  const auto parameters = [&] { return ownNames(body->GetAllChildren(YORIRymParm::Id())); };
  const auto visible = [&] { return ownNames(YORParmDictionary::VisibleParms(body, /*recursively=*/true)); };
  EXPECT_THAT(parameters(), ElementsAre("Depth", "Width"));
  EXPECT_THAT(visible(), ElementsAre("Depth", "Width"));

  const TestParameter height = b.AddLength("Height");
  EXPECT_THAT(visible(), ElementsAre("Depth", "Height", "Width"));
  // The answers go down the tree, not by age: Width now stands below A and comes before the
  // younger Height.
  width->MoveUnder(a);
  EXPECT_THAT(parameters(), ElementsAre("Depth", "Width", "Height"));
  EXPECT_THAT(visible(), ElementsAre("Depth", "Width", "Height"));

  // Hiding concerns only the visible parameters; GetAllChildren still gives Depth.
  depth->SetUserAccessMode(YORIRymParm::UserAccessMode::NotSeen);
  EXPECT_THAT(visible(), ElementsAre("Width", "Height"));
  EXPECT_THAT(parameters(), ElementsAre("Depth", "Width", "Height"));

  std::vector<std::string> seenWhileRemoved;
  // Asks in the middle of the removal. Height must already be missing then, and a list kept from
  // the question before would still show it. Depth is hidden, which leaves Width.
  AddCallback(part.get(), height.get(), YORISpecObject::DeletionEvent(), [&] { seenWhileRemoved = visible(); });
  height->Remove();
  EXPECT_THAT(seenWhileRemoved, ElementsAre("Width"));
  EXPECT_THAT(parameters(), ElementsAre("Depth", "Width"));

  // Whether a feature answers may change with its state: a parameter publishes only once it has children.
  const auto publishers = [&] { return ownNames(body->GetAllChildren(YORIParmPublisher::Id())); };
  EXPECT_THAT(publishers(), ElementsAre("A", "B", "C"));
  TestFeature(width).AddLength("Inner");
  EXPECT_THAT(publishers(), ElementsAre("A", "Width", "B", "C"));
}

// A rename is a feature's own change, told feature by feature; a move, a removal or a unit shown is not.
TEST_F(Features, ChangesSinceACountAreToldWhileEachWasAFeaturesOwn) {
  // No value means that the changes since that count cannot be told one by one; an empty list
  // means that there were none.
  const auto changedSince = [](std::int64_t changes) -> std::optional<std::vector<std::string>> {
    const std::optional<YORListValYORISpecObject_var> changed = YORSpecObjServices::ChangedSince(changes);
    if (!changed) return std::nullopt;
    std::vector<std::string> names;
    for (const YORISpecObject_var& feature : *changed) names.push_back(feature->GetName().Utf8());
    return names;
  };
  const std::int64_t start = YORSpecObjServices::ChangeCount();
  EXPECT_THAT(changedSince(start), Optional(IsEmpty()));
  a->SetAlias("A2");
  b->SetAlias("B2");
  a->SetAlias("A3");
  // A was renamed twice but is told once, under the name it has now.
  EXPECT_THAT(changedSince(start), Optional(ElementsAre("A3", "B2")));

  const std::int64_t beforeMove = YORSpecObjServices::ChangeCount();
  b->MoveUnder(part);
  const std::int64_t afterMove = YORSpecObjServices::ChangeCount();
  c->SetAlias("C2");
  // Both counts lie before the move, so nothing can be told for them, not even the renames. The
  // count taken after the move is answered again.
  EXPECT_EQ(changedSince(start), std::nullopt);
  EXPECT_EQ(changedSince(beforeMove), std::nullopt);
  EXPECT_THAT(changedSince(afterMove), Optional(ElementsAre("C2")));

  const std::int64_t beforeRemoval = YORSpecObjServices::ChangeCount();
  a->Remove();
  EXPECT_EQ(changedSince(beforeRemoval), std::nullopt);

  // Past the changes that the host keeps account of, only the later counts are answered for.
  const std::int64_t beforeMany = YORSpecObjServices::ChangeCount();
  for (int count = 1; count <= 100; ++count)
    c->SetAlias(YORUnicodeString("C.") + YORUnicodeString(std::to_string(count)));
  EXPECT_EQ(changedSince(beforeMany), std::nullopt);
  // Only the last rename lies after this count, so it can still be told.
  EXPECT_THAT(changedSince(YORSpecObjServices::ChangeCount() - 1), Optional(ElementsAre("C.100")));
}

}  // namespace
