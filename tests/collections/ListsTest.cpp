/*
 * Drives lists of parameters and features through the list panel, the tree, the 3D view and copy
 * and paste, and checks the outcome both on screen and in the stored members. The fixture gives
 * each test a part holding L1, L2 and Block.1, and AddList builds further lists without the panel.
 * A typical test opens the panel on such a list, picks objects or selects rows, pushes a button,
 * and then compares the rows with what MembersOf reads from the list itself. Panel edits reach the
 * list at once, so tests that loop over cases build a new list for each pass.
 */
#include "Quillbook/collections/YORListCmd.h"
#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/host/documents/ExternalLink.h"
#include "Quillbook/host/features/CutAndPaste.h"
#include "Quillbook/host/visualization/Representation.h"
#include "standin/knowledge/Types.h"
#include "tests/support/DelayedMessages.h"
#include "tests/support/EditMenu.h"
#include "tests/support/TreeDriver.h"
#include "tests/support/UserTest.h"

namespace {

using Features = YORListValYORISpecObject_var;
using State = YORIRymNaming::State;

constexpr const char* kRows = "ListElements";

// Appends the members in the order given. A failed insertion is reported by EXPECT_EQ but does not
// stop the test, so the list comes back either way and later checks may then fail as well.
TestParameter AddList(const TestFeature& father, const char* name, const Features& members) {
  const TestParameter list = father.AddParameter(YORParmDictionary::ListType(), name);
  EXPECT_EQ(YORIList_var(list)->InsertMembers(YORIList::kAtEnd, members), S_OK);
  return list;
}

// Reads the list and not the panel, which lets a test tell what is stored from what the rows show.
// Duplicates and order are kept, as MembersAndStateAreSaved relies on.
Texts MembersOf(const YORIList_var& list) {
  YORListValYORBaseUnknown_var members;
  YORVudListServices::FillCollectionFromList(list, members);
  return NamesOf(members);
}

class Lists : public UserTest {
 protected:
  // Picks come first because the button works on what has been picked by then; with no picks it
  // falls back on the selected rows. The unnamed last parameter is never read. A temporary passed
  // for it lives until the end of the calling statement, so the expected answers cover both the
  // picks and the push.
  void Add(DialogDriver& panel, const std::vector<Target>& picks, const Answering& = Answering()) {
    for (const Target& pick : picks) user.Pick(pick);
    panel.Push("AddButton");
  }

  TestParameter l1 = part.AddLength("L1", "10mm");
  TestParameter l2 = part.AddLength("L2", "25mm");
  TestFeature block = part.AddFeature("Block.1");
  EditMenu edit{user};
};

// The panel

TEST_F(Lists, PicksAreAddedMovedAndRemoved) {
  auto panel = user.Start("List");
  Add(panel, {l1, block, l2});
  ListDriver rows = panel.List(kRows);
  EXPECT_THAT(rows.Lines(), ElementsAre("L1", "Block.1", "L2"));
  EXPECT_THAT(rows.Column(1), ElementsAre("10mm", "<MechanicalFeature>", "25mm"));
  EXPECT_EQ(panel.Text("ValueLabel"), "3");

  // Both rows climb one place and L1 drops to the end: L1, Block.1, L2 becomes Block.1, L2, L1.
  // The selection travels with the rows, while the highlight is cleared by the push.
  rows.SelectRows({"Block.1", "L2"});
  EXPECT_THAT(NamesOf(user.Highlighted()), ElementsAre("Block.1", "L2"));
  panel.Push("MoveUpButton");
  EXPECT_THAT(rows.Lines(), ElementsAre("Block.1", "L2", "L1"));
  EXPECT_THAT(rows.Selected(), ElementsAre("Block.1", "L2"));
  EXPECT_THAT(user.Highlighted(), IsEmpty());

  // Needs no new selection: Block.1 and L2 are still selected after the move, so they are the ones
  // that go.
  panel.Push("RemoveButton");
  EXPECT_THAT(rows.Lines(), ElementsAre("L1"));
  EXPECT_EQ(panel.Text("ValueLabel"), "1");
  panel.Ok();
  EXPECT_THAT(MembersOf(part.Parameter("List.1")), ElementsAre("L1"));
  EXPECT_EQ(NodeOf(part.ParameterSet()).Child("List.1").Pixmap(), "I_vudList");
}

// A removal keeps the other rows as they were written, unless something else changed meanwhile.
TEST_F(Lists, RemovalShowsWhatChangedSinceTheRowsWereWritten) {
  // The order of the cases matters. The 7mm set in the third case is not undone, which is why the
  // rename after it also expects 7mm. The display unit, in contrast, is put back at the end of
  // each pass.
  const struct {
    const char* change;
    std::function<void()> make;
    Texts names;
    Texts values;
  } cases[] = {
      {"nothing", [] {}, {"L2"}, {"25mm"}},
      {"a display unit", [] { standin::SetDisplayUnit(YORParmDictionary::FindUnit("cm")); }, {"L2"}, {"2.5cm"}},
      {"a value", [this] { l2.Set("7mm"); }, {"L2"}, {"7mm"}},
      {"a rename", [this] { l2->Rename("Span"); }, {"Span"}, {"7mm"}},
  };
  for (const auto& [change, make, names, values] : cases) {
    // A new list for each pass, since the removal below stays in the list even though the panel is
    // cancelled.
    auto panel = user.DoubleClick(AddList(part, "", {l1, block, l2}));
    ListDriver rows = panel.List(kRows);
    rows.SelectRows({"L1", "Block.1"});
    // The change is made while the panel is open and its rows are already written. The push that
    // follows must therefore refresh the surviving row, for example from 25mm to 2.5cm.
    user.Do(make);
    panel.Push("RemoveButton");
    EXPECT_EQ(rows.Lines(), names) << change;
    EXPECT_EQ(rows.Column(1), values) << change;
    EXPECT_THAT(rows.Selected(), IsEmpty()) << change;
    EXPECT_EQ(panel.Text("ValueLabel"), "1") << change;
    panel.Cancel();
    standin::SetDisplayUnit(YORParmDictionary::FindUnit("mm"));
  }
}

// So do an insertion and an exchange, in the middle of the rows.
TEST_F(Lists, AdditionAndMoveShowWhatChangedSinceTheRowsWereWritten) {
  // Each change is combined with each button, six passes in all. The names differ in L2 alone, so
  // one name is enough here, while the values are given for the three members.
  const struct {
    const char* change;
    std::function<void()> make;
    const char* l2Name;
    Texts values;  // of L1, Block.1 and L2
  } changes[] = {
      {"nothing", [] {}, "L2", {"10mm", "<MechanicalFeature>", "25mm"}},
      {"a display unit",
       [] { standin::SetDisplayUnit(YORParmDictionary::FindUnit("cm")); },
       "L2",
       {"1cm", "<MechanicalFeature>", "2.5cm"}},
      {"a rename", [this] { l2->Rename("Span"); }, "Span", {"10mm", "<MechanicalFeature>", "25mm"}},
  };
  // The indexes in shown describe the rows after the push. Adding with Block.1 selected and
  // nothing picked inserts Block.1 before itself, giving 0, 1, 1, 2. Moving Block.1 and L2 up
  // gives 1, 2, 0.
  const struct {
    const char* button;
    Texts selected;
    std::vector<int> shown;  // of L1, Block.1 and L2, from 0
  } buttons[] = {
      {"AddButton", {"Block.1"}, {0, 1, 1, 2}},
      {"MoveUpButton", {"Block.1", "L2"}, {1, 2, 0}},
  };
  for (const auto& [button, selected, shown] : buttons) {
    for (const auto& [change, make, l2Name, values] : changes) {
      auto panel = user.DoubleClick(AddList(part, "", {l1, block, l2}));
      ListDriver rows = panel.List(kRows);
      rows.SelectRows(selected);
      user.Do(make);
      panel.Push(button);
      const Texts names = {"L1", "Block.1", l2Name};
      Texts expectedNames;
      Texts expectedValues;
      // Builds both expected columns from the same indexes. For the move up after the change of
      // unit, 1, 2, 0 gives the names Block.1, L2, L1 and the values <MechanicalFeature>, 2.5cm,
      // 1cm.
      for (const int member : shown) {
        expectedNames.push_back(names[member]);
        expectedValues.push_back(values[member]);
      }
      EXPECT_EQ(rows.Lines(), expectedNames) << button << " after " << change;
      EXPECT_EQ(rows.Column(1), expectedValues) << button << " after " << change;
      panel.Cancel();
      standin::SetDisplayUnit(YORParmDictionary::FindUnit("mm"));
      // L2 is shared by the six passes, so its name must be restored or the passes after a rename
      // would look for a row that is now called Span.
      l2->Rename("L2");
    }
  }
}

// A selected row at the edge cannot move, and a selected row right behind it may not jump over it.
// Moving A, B and D up leaves A and B in place while D passes C, giving A, B, D, C. Moving A, C
// and D down holds D and C while A passes B, giving B, A, C, D.
TEST_F(Lists, RowStuckAtTheEdgeHoldsUpItsSelectedNeighbour) {
  const struct {
    const char* button;
    Texts selected;
    Texts expected;
  } cases[] = {
      {"MoveUpButton", {"A", "B", "D"}, {"A", "B", "D", "C"}},
      {"MoveUpButton", {"B", "D"}, {"B", "A", "D", "C"}},
      {"MoveDownButton", {"A", "B"}, {"C", "A", "B", "D"}},
      {"MoveDownButton", {"A", "C", "D"}, {"B", "A", "C", "D"}},
  };
  const Features members = {part.AddReal("A"), part.AddReal("B"), part.AddReal("C"), part.AddReal("D")};
  for (const auto& [button, selected, expected] : cases) {
    const TestParameter list = AddList(part, "", members);
    auto panel = user.DoubleClick(list);
    panel.List(kRows).SelectRows(selected);
    EXPECT_EQ(panel.Push(button).List(kRows).Lines(), expected);
    EXPECT_EQ(panel.List(kRows).Selected(), selected);
    panel.Cancel();
    // The move was written to the list when the button was pushed, so Cancel closes the panel
    // without restoring the earlier order.
    EXPECT_EQ(MembersOf(list), expected) << "cancelling takes nothing back";
  }
}

// With exactly one row selected, the insertion point is that row, and its own member goes in ahead
// of the picks: L1, L2 with L2 selected and Block.1 picked becomes L1, L2, Block.1, L2.
TEST_F(Lists, PicksGoBeforeTheOneSelectedRowWithItsOwnMember) {
  auto panel = user.DoubleClick(AddList(part, "Sides", {l1, l2}));
  panel.List(kRows).SelectRow("L2");
  Add(panel, {block});
  EXPECT_THAT(panel.List(kRows).Lines(), ElementsAre("L1", "L2", "Block.1", "L2"));

  // With two rows selected there is no single insertion point. Their members, L1 and Block.1, are
  // appended at the end instead.
  panel.List(kRows).SelectLines({0, 2});
  Add(panel, {});
  EXPECT_THAT(panel.List(kRows).Lines(), ElementsAre("L1", "L2", "Block.1", "L2", "L1", "Block.1"));
}

TEST_F(Lists, ObjectOfAnotherDocumentIsRefusedUnlessItIsAComponent) {
  const TestParameter foreign = TestPart("Cover").AddLength("Gap");
  // Making the second part has brought it to the front, so the first one must be activated again
  // for the panel to work on it.
  user.Activate(part);
  auto panel = user.Start("List");
  Add(panel, {l2, foreign}, Answering(Told("YORListDialog2Errors", "ElemBelongsNotToSameRoot").Saying("Gap")));
  EXPECT_THAT(panel.List(kRows).Lines(), ElementsAre("L2"));
  EXPECT_THAT(user.Highlighted(), IsEmpty());
  panel.Ok();

  const TestProduct assembly;
  const TestFeature instance = assembly.AddInstance(part);
  panel = user.Start("List");
  // L1 is picked along a path that runs through the instance in the assembly. That makes it part
  // of the assembly's own tree, so it is accepted although it is stored in another document.
  Add(panel, {l1->BuildPath(instance->BuildPath())});
  EXPECT_THAT(panel.List(kRows).Lines(), ElementsAre("L1"));
}

TEST_F(Lists, RowsAndMembersAgreeWhateverFails) {
  const TestParameter list = AddList(part, "Sides", {});
  // The braces make a list of two values, the number 3 and L1, and not three copies of L1. The
  // number is no object, so its row has an empty name, and rows and members must still match by
  // position.
  list.Set(YORRymValue(YORRymValue::List{3, YORRymValue(YORBaseUnknown_var(l1))}));
  auto panel = user.DoubleClick(list);
  // Puts an object that cannot become a member among the highlighted ones. Together with the list
  // itself, picked below, it gives two refusals in one push, and L2 and Block.1 must still be
  // added.
  YORFrmEditor::GetCurrentEditor()->GetHSO()->AddElement(YORPathElement(YORParmDictionary::LengthType()));
  Add(panel, {list, l2, block},
      Answering(Told("Lists", "HoldsItself"), Told("YORListDialog2Errors", "UnableToAddElem")));
  ListDriver rows = panel.List(kRows);
  EXPECT_THAT(rows.Lines(), ElementsAre("", "L1", "L2", "Block.1"));

  // Locking happens with the panel open. Both buttons are refused, and the selection has to
  // survive the refusals because the removal after unlocking uses it: dropping rows 0 and 2 leaves
  // L1 and Block.1.
  list->SetLocked(true);
  rows.SelectLines({0, 2});
  panel.Push("RemoveButton", Answering(Told("Lists", "ReadOnly")));
  panel.Push("MoveDownButton", Answering(Told("Lists", "ReadOnly")));
  EXPECT_THAT(rows.Selected(), ElementsAre("", "L2"));

  list->SetLocked(false);
  panel.Push("RemoveButton");
  EXPECT_THAT(MembersOf(list), ElementsAre("L1", "Block.1"));
  // Removes a member from the document and not through the panel; its row must vanish without any
  // button being pushed.
  l1->Remove();
  EXPECT_THAT(rows.Lines(), ElementsAre("Block.1"));
}

TEST_F(Lists, DrivenOrInternalListCannotBeChanged) {
  const TestParameter list = AddList(part, "Sides", {l1});
  // The formula makes this list take its value from Sides, so an edit in the panel would compete
  // with the formula. The four buttons are disabled for that reason.
  const TestParameter driven = AddList(part, "Same", {});
  part.AddFormula(driven, "Sides");
  auto panel = user.DoubleClick(driven);
  for (const char* button : {"AddButton", "RemoveButton", "MoveUpButton", "MoveDownButton"}) {
    EXPECT_FALSE(panel.CanUse(button)) << button;
  }
  panel.Cancel();

  // An internal list goes further than a driven one: the Add button is absent and OK cannot be
  // pressed, so the panel is left through Close. Picking L2 with a row selected must not highlight
  // anything.
  YORIRymNaming_var(list)->SetState(State::Internal);
  panel = user.DoubleClick(list);
  EXPECT_FALSE(panel.Has("AddButton"));
  EXPECT_FALSE(panel.CanPress(YORDlgButton::OK));
  panel.List(kRows).SelectRow("L1");
  user.Pick(l2);
  EXPECT_THAT(user.Highlighted(), IsEmpty());
  panel.Close();
  EXPECT_FALSE(user.ActiveCommand());
}

TEST_F(Lists, MenuOfTheRowsBringsTheLastSelectedIntoView) {
  auto panel = user.DoubleClick(AddList(part, "Sides", {l1, block}));
  EXPECT_THAT(panel.Menu(kRows).Titles(), SizeIs(2));
  EXPECT_THAT(user.Highlighted(), IsEmpty());
  panel.List(kRows).SelectLines({0, 1});
  // Forgets the calls recorded so far, so that the final check sees just the two that come from
  // the menu.
  answers.calls.clear();
  panel.Menu(kRows).Choose("ReframeOnMenu");
  panel.Menu(kRows).Choose("CenterGraphMenu");
  // Two rows were selected, but the highlight is narrowed to the last of them, Block.1.
  EXPECT_THAT(user.Highlighted(), ElementsAre(block));
  EXPECT_THAT(answers.calls, ElementsAre("ReframeOnHSO", "CenterGraph"));
}

TEST_F(Lists, FatherHearsOfTheEndAndNoDocumentMeansNoPanel) {
  user.Do([&] {
    auto* command = new YORListCmd;
    const YORCloseListNotification closed;
    // The father and the listener are set while the command is being started, before the dialog
    // can be closed, so the notification at its end finds someone to hear it.
    command->SetFather(&Owner());
    Owner().ListenTo(command, &closed, "closed");
  });
  user.TopDialog().Ok();
  EXPECT_THAT(Owner().heard, ElementsAre("closed"));

  // Without a document the command must end by itself: a command left active with no panel could
  // not be closed by the user.
  part.Close();
  EXPECT_FALSE(user.Start("YORListCmd").Exists());
  EXPECT_FALSE(user.ActiveCommand());
}

TEST_F(Lists, MembersAndStateAreSaved) {
  const TestParameter inner = AddList(part, "Inner", {l2, block, l2});
  // Position 1 is the front of the list, so Outer lands before L2. Since Outer already holds
  // Inner, the two lists now contain each other, and saving and reopening must cope with that
  // cycle as well as with L2 appearing twice.
  YORIList_var(inner)->InsertMembers(1, {AddList(part, "Outer", {inner})});
  YORIRymNaming_var(inner)->SetState(State::Applicative);
  part.SaveAs(folder / "Bracket.part");
  part.Close();

  const TestParameter reopened = TestPart::Open(folder / "Bracket.part").Parameter("Inner");
  EXPECT_THAT(MembersOf(reopened), ElementsAre("Outer", "L2", "Block.1", "L2"));
  EXPECT_EQ(YORIRymNaming_var(reopened)->GetState(), State::Applicative);
}

// In the tree and in the 3D view

TEST_F(Lists, NodeShowsOnlyWhatTheListOwns) {
  const TestParameter list = AddList(part, "Sides", {l1, block});
  EXPECT_THAT(NodeOf(list).ChildLabels(), IsEmpty());

  // Wraps the list as a feature so that objects can be created beneath it. Linked and Volatile are
  // created there too, but being named in these two attributes keeps them out of the tree; Owned
  // is in neither and is shown. Plain members such as L1 never become child nodes.
  const TestFeature components(list);
  list->SetSpecObjects(YORRYM_SPECATTR_semlinks, {components.AddReal("Linked")});
  list->SetSpecObjects(YORRYM_SPECATTR_VolParmList, {components.AddReal("Volatile")});
  const TestParameter owned = components.AddReal("Owned");
  EXPECT_THAT(NodeOf(list).ChildObjects(), ElementsAre(owned));
}

TEST_F(Lists, MenuFollowsTheListsState) {
  const TestParameter list = AddList(part, "Sides", {l1});
  EXPECT_THAT(user.MenuOf(list).Names(), ElementsAre("HideParam", "ReorderParam", "LockParam"));
  list->SetLocked(true);
  // Hiding works on a locked list, and the entry then leaves the menu. The lock shows separately,
  // by UnLockParam taking the place of LockParam.
  user.MenuOf(list).Choose("HideParam");
  EXPECT_THAT(user.MenuOf(list).Names(), ElementsAre("ReorderParam", "UnLockParam"));
  answers.switches.knowledgeLevel = 11;
  EXPECT_THAT(user.MenuOf(list).Names(), ElementsAre("ReorderParam"));
}

TEST_F(Lists, SelectedListPreselectsItsMembersUnlessTheyAreTooMany) {
  // A reference to the editor's live set, not a copy, so each later check sees its current
  // content.
  const YORPSO& preselected = *YORFrmEditor::GetCurrentEditor()->GetPSO();
  const TestParameter list = AddList(part, "Sides", {l1});
  const TestParameter other = AddList(part, "Other", {list, block});
  YORIList_var(list)->InsertMembers(YORIList::kAtEnd, {other});
  // A highlight asked for by a program must leave the preselection alone; it takes a selection by
  // the user to fill it.
  YORI3DGeoVisu_var(list)->BuildHighlightLook(list->BuildPath(), YORRepPath(YORRepPath::Context::Programmed));
  EXPECT_EQ(preselected.GetSize(), 0);

  // Brings the list to 2 + 4997 = 4999 members, which are still preselected. The L2 added later
  // makes 5000, and then nothing is. The many copies of L1 count towards the limit but yield a
  // single element, and the members of Other are not followed, which matters because Other
  // contains this list.
  Features filler;
  while (filler.Size() < 4997) filler.Append(l1);
  YORIList_var(list)->InsertMembers(YORIList::kAtEnd, filler);
  user.Select({list});
  EXPECT_THAT(preselected.Elements(), ElementsAre(l1->BuildPath(), other->BuildPath()));

  YORIList_var(list)->InsertMembers(YORIList::kAtEnd, {l2});
  // Clearing the selection first makes the next one a new selection, so the list is examined again
  // with its 5000 members.
  user.Select({});
  user.Select({list});
  EXPECT_EQ(preselected.GetSize(), 0);
}

TEST_F(Lists, SetGathersItsChildrensRepresentationsAndDropsItsFormerOwn) {
  const YORI3DGeoVisu_var set = part.ParameterSet();
  // Holds the representation weakly. A strong handle would keep it alive and the last check could
  // not show that the set has let go of it. L1 and L2 are already in the set at this point but
  // contribute no children.
  const YORWeak<YOR3DRep> former = set->GiveRep().get();
  EXPECT_THAT(former->GetChildren(), IsEmpty());

  const YORI3DGeoVisu_var list = AddList(part, "Sides", {});
  const YORI3DGeoVisu_var relations = part.ParameterSet().AddRelationSet("Rules");
  EXPECT_THAT(set->GiveRep()->GetChildren(), ElementsAre(list->GiveRep(), relations->GiveRep()));
  EXPECT_TRUE(set->GiveRep()->IsNamingContext());
  EXPECT_FALSE(former);
}

// Copy and paste

class PastedLists : public Lists {
 protected:
  // Calls the paste interface itself, bypassing the edit menu, so a test controls the targets and
  // sees what the call alone does. Returns the first of the pasted objects.
  TestParameter PasteDirectly(const YORPasteTargets& targets) {
    const YORFormat* format = YORFormat::GetRegisteredFormat(YORFormat::kPart);
    return TestParameter(YORICutAndPastable_var(cover)->Paste({list}, &targets, format).First());
  }

  // The order of these three members matters, as each initialiser uses the one before it. The list
  // lives in the first part but holds Gap of the second, so a paste into Cover has one member that
  // belongs there and two that do not.
  TestPart cover{"Cover"};
  TestParameter gap = cover.AddLength("Gap");
  TestParameter list = AddList(part, "Sides", {l1, gap, block});
};

TEST_F(PastedLists, ResultIsAnExternalListWithoutForeignMembersThatDeleteSpares) {
  list->Rename("Edges");
  list->SetLocked(true);
  edit.Copy({list});
  edit.PasteAsLinkedResult(cover);
  const TestParameter pasted = cover.Parameter("Edges");
  // Stops the test here if the paste gave nothing, since the lines below dereference the result.
  ASSERT_TRUE(pasted);
  EXPECT_EQ(pasted->GetFather(), cover.Find("External parameters"));
  EXPECT_EQ(YORIRymNaming_var(pasted)->GetState(), State::Internal);
  EXPECT_THAT(MembersOf(pasted), ElementsAre("Gap"));

  // Deleting both together shows that the refusal concerns the list alone: Gap goes, the pasted
  // list stays, and one warning is given.
  edit.Delete({pasted, gap});
  EXPECT_FALSE(pasted->IsRemoved());
  EXPECT_TRUE(gap->IsRemoved());
  EXPECT_THAT(TakeMessages(), ElementsAre(MessageFrom("Edges", "Warning")));

  // Once it refers to its source, the list can be deleted. Both removals are checked after the two
  // deletions, so the test does not tell which of them took the pasted list away.
  pasted->SetSpecObject(YORRYM_SPECATTR_Reference, list);
  edit.Delete({pasted});
  edit.Delete({list});
  EXPECT_TRUE(pasted->IsRemoved());
  EXPECT_TRUE(list->IsRemoved());
}

TEST_F(PastedLists, CopyGoesBeforeAParameterOrIntoAPublisher) {
  edit.Copy({list});
  // The target decides where the copy goes. On a parameter it is placed just before it in the same
  // set, as Sides.1; on Block.1 it goes inside the block, where the name Sides is still free.
  edit.Paste(l2);
  EXPECT_THAT(part.ParameterSet().ChildNames(), ElementsAre("L1", "Sides.1", "L2", "Sides"));
  edit.Paste(block);
  EXPECT_THAT(MembersOf(block.Find("Sides")), ElementsAre("L1", "Gap", "Block.1"));

  // In force until the end of the test. In this mode the copy goes to the part's set even though a
  // block is the target, so the block keeps its single child, and Gap, which belongs to the other
  // document, is dropped.
  const ScopedEnvironment oldMode("RYM_OLD_CCP");
  edit.Paste(block);
  EXPECT_THAT(block.ChildNames(), SizeIs(1));
  EXPECT_THAT(MembersOf(part.Parameter("Sides.2")), ElementsAre("L1", "Block.1"));
}

TEST_F(PastedLists, DirectCopyGoesToTheCurrentSetWithTheMembersOfItsDocument) {
  // Left over on purpose from an imagined earlier copy, to show that the paste empties it.
  YOREditorContext::current_.PasteSources_ = {l1};
  const TestParameter pasted = PasteDirectly({cover.AddFeature("Lid")->BuildPath()});
  EXPECT_EQ(pasted->GetFather(), cover.ParameterSet());
  EXPECT_THAT(MembersOf(pasted), ElementsAre("Gap"));
  EXPECT_THAT(YOREditorContext::current_.PasteSources_, IsEmpty());
  EXPECT_THAT(answers.calls, Contains("BindToLiteralsRoot Sides Cover"));

  // With no target at all, the result has no members, not even Gap.
  EXPECT_THAT(MembersOf(PasteDirectly({})), IsEmpty());
}

TEST_F(PastedLists, ListThatComesWithItsOwnerStaysInIt) {
  // The copied block brings along its own Depth, so the copied list must point to the new Depth in
  // Block.2. L1 lies outside the block and stays the shared original.
  AddList(block, "Depths", {block.AddLength("Depth"), l1});
  edit.Copy({block});
  edit.Paste(part);
  EXPECT_THAT(MembersOf(part.Find("Block.2").Find("Depths")), ElementsAre("Block.2\\Depth", "L1"));
}

}  // namespace
