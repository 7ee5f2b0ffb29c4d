/*
 * Drives the command for equivalent dimensions, its panel and its chooser as a user would, and
 * checks the resulting parameters, tree nodes, menus and messages. The fixture gives the part
 * three lengths and two angles; Create makes a relation through the command itself, and
 * OpenChooser and Adding lead through the chooser. Some tests build the command or the selection
 * agent directly, or read from the Scene which dimensions are shown. The last test covers the tree
 * node and menu of loops.
 */
#include "Quillbook/collections/YOREquiDimSelectionAgent.h"
#include "Quillbook/collections/YOREquivalentDimensionsCmd.h"
#include "standin/visualization/Scene.h"
#include "tests/support/DelayedMessages.h"
#include "tests/support/TreeDriver.h"
#include "tests/support/UserTest.h"

namespace {

using standin::Scene;
using State = YORIRymNaming::State;

constexpr const char* kCommand = "EquivalentDimensionsHead";
constexpr const char* kElements = "EquivalentDimensionsElements";
constexpr const char* kEditList = "Edit Parameters List";

// The message expected when selected elements are left out; `kind` is the text it has to contain,
// such as the type that was accepted.
Reply LeftOut(const char* kind) { return Told("YOREquivalentDimensionsDialog", "BadItemsSelected").Saying(kind); }

class EquivalentDimensions : public UserTest {
 protected:
  YORIEquivalentDimensions_var Create(const std::vector<Target>& selection) {
    user.Select(selection);
    user.Start(kCommand).Ok();
    // Clears the selection, so that a command started later in the test does not begin with these
    // elements.
    user.Select({});
    return Last();
  }
  // Relies on a new relation being the last child of its type, so it has to be read before another
  // one is created.
  YORIEquivalentDimensions_var Last() const { return part->AllChildren<YORIEquivalentDimensions>().Last(); }

  DialogDriver OpenChooser(DialogDriver panel) {
    panel.Push(kEditList);
    return user.TopDialog();
  }

  static DialogDriver Adding(DialogDriver chooser, const Texts& names) {
    chooser.List("ParametersSel").SelectRows(names);
    // Returns the chooser, so calls can be nested; the inner call then adds its names first.
    return chooser.Push("AddButton");
  }

  static Texts ShownDimensions() {
    Texts names;
    // Names come in the order of ShownIn, which is by age of the dimension and not by when it was
    // shown.
    for (const YORPathElement& path : Scene::Current().ShownIn(*YORFrmEditor::GetCurrentEditor())) {
      names.push_back(TestFeature(path.Leaf()).Name());
    }
    return names;
  }

  // The values all differ, so a test can tell from the text whose value was taken over.
  TestParameter l1 = part.AddLength("L1", "10mm");
  TestParameter l2 = part.AddLength("L2", "25mm");
  TestParameter l3 = part.AddLength("L3", "7mm");
  TestParameter a1 = part.AddAngle("A1", "30deg");
  TestParameter a2 = part.AddAngle("A2", "45deg");
};

// Creating

TEST_F(EquivalentDimensions, SelectedLengthsTakeTheValueOfTheFirst) {
  // L1 comes first, so it sets both the type and the value: L2 goes from 25mm to 10mm, and the
  // angle A1 is left out with a message. The type can't be changed while the list has elements.
  user.Select({l1, l2, a1});
  auto panel = user.Start(kCommand, Answering(LeftOut("Length")));
  EXPECT_THAT(panel.List(kElements).Lines(), ElementsAre("L1", "L2"));
  EXPECT_FALSE(panel.CanUse("ComboType"));
  panel.Ok();

  EXPECT_EQ(l1.Text(), "10mm");
  EXPECT_EQ(l2.Text(), "10mm");
  EXPECT_EQ(a1.Text(), "30deg");
  EXPECT_FALSE(a1->DrivingRelation());
  EXPECT_THAT(NodeOf(part.RelationSet()).ChildLabels(), ElementsAre("EquivalentDimensions.1"));
  EXPECT_THAT(NodeOf(Last()).ChildObjects(), ElementsAre(Last()->ValueParameter()));
  EXPECT_THAT(answers.calls, Contains("Protect 2 Knowledge Relation: YOREquivalentDimensionsDialog UpdateView"));

  // Saving, closing and opening again shows that the link itself is stored: a value entered in the
  // reopened relation still has to reach L2.
  part.SaveAs(folder / "Bracket.part");
  part.Close();
  const TestPart reopened = TestPart::Open(folder / "Bracket.part");
  user.DoubleClick(reopened.Find("EquivalentDimensions.1")).Enter("Spinner", "4mm").Ok();
  EXPECT_EQ(reopened.Parameter("L2").Text(), "4mm");
}

TEST_F(EquivalentDimensions, DimensionsStandForTheirParametersAndDrivenOnesAreLeftOut) {
  const TestFeature slope = part.AddFeature("Block.1").AddDimension("Slope", "5deg");
  part.AddFormula(a2, "A1 * 2");
  // A2 comes first but is driven by a formula, so the slope sets type and value. The slope is
  // selected both as a dimension and as its parameter, yet is listed once.
  user.Select({a2, slope, slope.Parameter(), l1, a1});
  auto panel = user.Start(kCommand, Answering(LeftOut("Angle")));
  EXPECT_THAT(panel.List(kElements).Lines(), ElementsAre(slope.Parameter().Name(), "A1"));
  EXPECT_EQ(panel.Text("ComboType"), "Angle");
  EXPECT_EQ(panel.Text("Spinner"), "5deg");

  panel.Cancel();
  // A1 took 5deg from the slope and keeps it after the cancel, so the formula A1 * 2 gives 10deg;
  // with A1 back at 30deg it would be 60deg.
  EXPECT_EQ(a2.Text(), "10deg") << "cancelling takes nothing back";
}

TEST_F(EquivalentDimensions, AnglesAreChosenAndThenGivenAValue) {
  // An angle that a formula already drives must not be offered in the chooser, which is why only
  // A1 and A2 are expected there.
  part.AddFormula(part.AddAngle("Driven"), "3deg");
  auto panel = user.Start(kCommand).Choose("ComboType", "Angle");
  auto chooser = OpenChooser(panel);
  // The panel is hidden while the chooser is open, and its driver is used again once the chooser
  // has closed.
  EXPECT_FALSE(panel.IsShown());
  EXPECT_THAT(chooser.List("ParametersSel").Lines(), ElementsAre("A1", "A2"));
  Adding(chooser, {"A1", "A2"}).Ok();

  EXPECT_FALSE(chooser.Exists());
  // A2 takes the 30deg of A1, the first one added, as soon as the chooser is confirmed and before
  // the panel is.
  EXPECT_EQ(a2.Text(), "30deg");
  EXPECT_EQ(panel.Text("Spinner"), "30deg");
  EXPECT_FALSE(panel.CanUse("ComboType"));
  panel.Enter("Spinner", "60deg").Ok();
  EXPECT_EQ(a1.Text(), "60deg");
  EXPECT_EQ(a2.Text(), "60deg");
}

TEST_F(EquivalentDimensions, HighlightThatIsNotSelectedDoesNotHoldThePanelOpen) {
  YORHSO& highlighted = *YORFrmEditor::GetCurrentEditor()->GetHSO();
  // L1 is only highlighted and not selected, so the panel must neither list it nor treat it as a
  // choice already made.
  highlighted.AddElement(l1->BuildPath());
  auto panel = user.Start(kCommand);
  user.Pick(l2);
  EXPECT_THAT(panel.List(kElements).Lines(), IsEmpty());
  panel.Cancel();
  EXPECT_FALSE(panel.Exists());

  // Here the selection holds nothing usable. No type has been settled by a first element, so the
  // message names both, and closing it ends the command although L1 is highlighted.
  user.Select({part.AddString("Label")});
  highlighted.AddElement(l1->BuildPath());
  user.Start(kCommand, Answering(LeftOut("Length or Angle"))).Close();
  EXPECT_FALSE(user.ActiveCommand());
}

TEST_F(EquivalentDimensions, NewOnesMayGoIntoTheBodyInWork) {
  const TestFeature body = part.AddBody("Body.1");
  const TestFeature first = body.AddFeature("Block.1");
  body.AddFeature("Block.2");
  const YORIPrtPart_var inWork = part;
  // Block.1 becomes the current feature, so a relation put into the body has to land between
  // Block.1 and Block.2 and not at the end.
  inWork->SetCurrentFeature(first);

  // Answering No puts the relation into the relation set. Answering Yes puts the next one behind
  // the current feature, and it becomes the current feature itself.
  user.Start(kCommand, Answering(No)).Ok();
  EXPECT_THAT(part.RelationSet().ChildNames(), ElementsAre("EquivalentDimensions.1"));
  user.Start(kCommand, Answering(Yes)).Ok();
  EXPECT_THAT(body.ChildNames(), ElementsAre("Block.1", "EquivalentDimensions.2", "Block.2"));
  EXPECT_EQ(inWork->GetCurrentFeature(), Last());
  EXPECT_TRUE(NodeOf(Last()).IsUnderlined());
  EXPECT_THAT(user.MenuOf(Last()).Names(),
              ElementsAre("EquivalentDimensionsInactivate", "HideEquivalentDimensions", "ReorderFeature"));

  // With the switch off no question is expected, and the third relation goes to the relation set.
  // That makes two there, since the second one stays in the body.
  answers.switches.hybridBodyPhase2 = false;
  EXPECT_THAT(user.MenuOf(Last()).Names(), Not(Contains("ReorderFeature")));
  user.Start(kCommand).Ok();
  EXPECT_THAT(part.RelationSet().ChildNames(), SizeIs(2));
}

TEST_F(EquivalentDimensions, WithoutADocumentTheCommandWithdraws) {
  part.Close();
  // Started by the name of the command class, because the header is expected to be unavailable
  // without a document.
  EXPECT_FALSE(user.Start("YOREquivalentDimensionsCmd").Exists());
  EXPECT_FALSE(user.ActiveCommand());
  EXPECT_FALSE(YORCommandHeader::GetHeaderFromList(kCommand)->IsAvailable());
}

// Editing

TEST_F(EquivalentDimensions, CancellingTheChooserAndThePanelChangesNothing) {
  const auto relation = Create({l1, l2});
  // The snapshot is compared after both cancels, so a change anywhere in what it records would
  // show, not only one in L3.
  const std::string before = part.Snapshot();
  auto panel = NodeOf(relation).DoubleClick();
  Adding(OpenChooser(panel), {"L3"}).Cancel();
  EXPECT_THAT(panel.List(kElements).Lines(), ElementsAre("L1", "L2"));
  panel.Cancel();

  EXPECT_EQ(part.Snapshot(), before);
  EXPECT_EQ(l3.Text(), "7mm");
  EXPECT_FALSE(l3->DrivingRelation());
}

TEST_F(EquivalentDimensions, LaterChoicesKeepTheValueAndFreeThoseTakenOut) {
  auto panel = user.DoubleClick(Create({l1, l2}));
  auto chooser = OpenChooser(panel);
  // Both elements are taken out before others are added, so the value can't come from an element
  // that stayed in the list.
  chooser.List("InsertedParametersSel").SelectRows({"L1", "L2"});
  chooser.Push("RemoveButton");
  Adding(Adding(chooser, {"L3"}), {"L2"}).Ok();
  // L3 is now the first element and had 7mm, but the relation keeps its 10mm and passes it on. L1,
  // which was not added again, is no longer driven.
  EXPECT_EQ(l3.Text(), "10mm");
  EXPECT_FALSE(l1->DrivingRelation());

  // A1 is picked first to show that selecting rows replaces the highlight: only the elements of
  // the two rows may remain.
  user.Pick(a1);
  panel.List(kElements).SelectRows({"L3", "L2"});
  EXPECT_THAT(NamesOf(user.Highlighted()), ElementsAre("L3", "L2"));
}

TEST_F(EquivalentDimensions, ParameterMenuCreatesThemOrFindsTheActiveOnes) {
  const auto inactive = Create({l1, l2});
  // An inactive relation doesn't count for the menu of L1, so "EquDim" creates a second one
  // instead of finding the first.
  user.MenuOf(inactive).Choose("EquivalentDimensionsInactivate");
  user.MenuOf(l1).Choose("EquDim").Ok();
  const auto active = Last();
  ASSERT_NE(active, inactive);
  // Opens the active relation, which holds only L1. L2 belongs to the inactive one and therefore
  // stays at 10mm.
  user.MenuOf(l1).Choose("EditEquDim").Enter("Spinner", "3mm").Ok();
  EXPECT_EQ(Last(), active);
  EXPECT_EQ(l1.Text(), "3mm");
  EXPECT_EQ(l2.Text(), "10mm");

  // With the active relation gone, confirming the inactive one brings L1 from 3mm back to 10mm,
  // the value that relation kept.
  YORISpecObject_var(active)->Remove();
  user.DoubleClick(inactive).Ok();
  EXPECT_EQ(l1.Text(), "10mm") << "OK activates them";
}

TEST_F(EquivalentDimensions, WhatTheRelationAllowsShapesThePanel) {
  const auto relation = Create({l1, l2});
  // Builds the command on the given relation without going through a double click, so the same
  // relation can be opened again after each change to it.
  const auto edit = [&] { return user.Do([&] { new YOREquivalentDimensionsCmd(relation); }); };

  relation->SetReadOnly(true);
  auto panel = edit();
  EXPECT_FALSE(panel.CanUse(kElements));
  EXPECT_FALSE(panel.CanUse(kEditList));
  panel.Cancel();

  relation->SetState(State::Internal);
  // Even without its value parameter the relation can be opened and confirmed, and it must keep
  // both outputs.
  YORISpecObject_var(relation->ValueParameter())->Remove();
  panel = edit();
  EXPECT_FALSE(panel.Has(kEditList));
  EXPECT_FALSE(panel.Has("NameValue"));
  panel.Ok();
  EXPECT_THAT(NamesOf(relation->Outputs()), ElementsAre("L1", "L2"));

  // In this case a warning comes instead of the panel, and the command ends by itself.
  answers.storage.proxyHolders = {"EquivalentDimensions.1"};
  const Answering warned(Told("YORRymParamFrame", "YORRymParamFrame.QMBProxiesWarning.Text"));
  EXPECT_FALSE(edit().Exists());
  EXPECT_FALSE(user.ActiveCommand());
}

TEST_F(EquivalentDimensions, FatherHearsOfTheEnd) {
  user.Do([&] {
    // Built by hand, because the father and the listener have to be set before the command ends.
    auto* command = new YOREquivalentDimensionsCmd;
    const YORCloseEquivalentDimensionsNotification closed;
    command->SetFather(&Owner());
    Owner().ListenTo(command, &closed, "closed");
  });
  user.TopDialog().Close();
  // Exactly one notification is expected, although the dialog is closed and not confirmed.
  EXPECT_THAT(Owner().heard, ElementsAre("closed"));
}

// The chooser's command

TEST_F(EquivalentDimensions, ChooserAndPanelOutliveNeitherCommand) {
  auto panel = user.Start(kCommand);
  // Taken before the chooser opens, so that the test can later end the panel's command while the
  // chooser is up.
  YORCommand* panelCommand = user.ActiveCommand();
  auto chooser = OpenChooser(panel);
  // Escape ends only the chooser, and the panel comes back.
  user.Escape();
  EXPECT_FALSE(chooser.Exists());
  EXPECT_TRUE(panel.IsShown());

  OpenChooser(panel).Close();
  chooser = OpenChooser(panel);
  // Ending the panel's command must take the open chooser with it and leave no command active.
  user.Do([&] { panelCommand->RequestDelayedDestruction(); });
  EXPECT_FALSE(chooser.Exists());
  EXPECT_FALSE(user.ActiveCommand());
}

TEST_F(EquivalentDimensions, PickedFeatureShowsItsDimensionsUntilTheChooserCloses) {
  const TestFeature block1 = part.AddFeature("Block.1");
  const TestFeature block2 = part.AddFeature("Block.2");
  const TestFeature c1 = block1.AddDimension("c1", "1mm");
  block2.AddDimension("c2", "2mm");
  const TestFeature c3 = block2.AddDimension("c3", "3mm");
  // Shows c1 before the chooser opens, by sending its visualization the event that the scene
  // reacts to. The test thus has a dimension whose earlier state must be restored.
  YORIModelEvents_var(c1)->Dispatch(YORCreate{part});

  auto chooser = OpenChooser(user.Start(kCommand));
  user.Pick(l2);
  EXPECT_THAT(chooser.List("ParametersSel").Selected(), ElementsAre("L2"));
  user.Pick(block1);
  user.Pick(block2);
  // Picking Block.2 replaces what Block.1 had shown, and c1 is hidden as well, though it was shown
  // before the chooser opened.
  EXPECT_THAT(ShownDimensions(), ElementsAre("c2", "c3"));

  user.Pick(c3);
  chooser.Push("AddButton").Ok();
  EXPECT_THAT(Last()->Outputs(), ElementsAre(c3.Parameter()));
  // Closing the chooser hides c2 and c3 again and brings back c1.
  EXPECT_THAT(ShownDimensions(), ElementsAre("c1"));
}

// The chooser remembers what it found under the last two publishers, but not past a change.
TEST_F(EquivalentDimensions, PickBackOffersADimensionAddedMeanwhile) {
  const TestFeature block1 = part.AddFeature("Block.1");
  const TestFeature block2 = part.AddFeature("Block.2");
  block1.AddDimension("c1", "1mm");
  block2.AddDimension("c2", "2mm");

  auto chooser = OpenChooser(user.Start(kCommand));
  user.Pick(block1);
  user.Pick(block2);
  // Added while Block.2 is the picked one. Only two blocks are used, so what was found under
  // Block.1 is still remembered and has to be recognized as out of date.
  block1.AddDimension("c3", "3mm");
  user.Pick(block1);
  EXPECT_THAT(chooser.List("ParametersSel").Lines(), ElementsAre("c1\\Length", "c3\\Length"));
  // Back at Block.2, the new dimension of Block.1 must not appear in the list.
  user.Pick(block2);
  EXPECT_THAT(chooser.List("ParametersSel").Lines(), ElementsAre("c2\\Length"));
}

TEST_F(EquivalentDimensions, DimensionOfAUsedPartIsShownUnderEachInstance) {
  const TestFeature block = part.AddFeature("Block.1");
  block.AddDimension("c1", "1mm");
  const TestProduct assembly;
  assembly.AddInstance(part);
  assembly.AddInstance(part);
  // The part is made active again, so the command works on it while the count is taken in the
  // editor of the assembly.
  user.Activate(part);

  OpenChooser(user.Start(kCommand));
  user.Pick(block);
  // There is one dimension but two instances of its part, so two different paths are expected.
  EXPECT_THAT(Scene::Current().ShownIn(Target(assembly).Editor()), SizeIs(2));
}

TEST_F(EquivalentDimensions, AgentTakesWhatCouldBeDrivenWhateverItsElementTypes) {
  YOREquiDimSelectionAgent agent("Agent", Create({l1}));
  agent.AddElementTypes<YORIRymParameterSet>();
  // L2 is a length like L1 and could be driven by the relation, so it is taken itself. A1 is an
  // angle, so the path is cut back to the parameter set, the element type that was added.
  EXPECT_EQ(agent.DecodePath(l2->BuildPath()).Leaf(), l2);
  EXPECT_EQ(agent.DecodePath(a1->BuildPath()).Leaf(), part.ParameterSet());
  EXPECT_FALSE(agent.DecodePath({}));

  agent.SetSelectionMode(YOREquiDimSelectionAgent::SelectionMode::Import);
  EXPECT_EQ(agent.DecodePath(a1->BuildPath()).Leaf(), a1) << "the part's import manager answers";
  // This path holds only the parameter and no part above it, so there is no import manager to ask
  // and the result is empty.
  EXPECT_FALSE(agent.DecodePath(YORPathElement(l2)));
}

// In the tree, with loops

TEST_F(EquivalentDimensions, NodeAndMenuFollowTheRelationsState) {
  const auto relation = Create({l1, l2});
  EXPECT_EQ(NodeOf(relation).Pixmap(), "I_vudEquivalentDimensions");
  EXPECT_THAT(NodeOf(relation).Masks(), IsEmpty());
  EXPECT_THAT(user.MenuOf(relation).Names(),
              ElementsAre("EquivalentDimensionsInactivate", "HideEquivalentDimensions", "ReorderEquivalentDimensions"));

  answers.relations.temporarilyBroken = {"EquivalentDimensions.1"};
  // The redraw makes the node take up the state that was just set.
  YORRedraw(relation);
  EXPECT_THAT(NodeOf(relation).Masks(), ElementsAre("I_MaskUnknowStatus"));
  user.DoubleClick(relation);
  EXPECT_THAT(TakeMessages(), ElementsAre(MessageFrom("EquivalentDimensions.1", "Warning", "not loaded")));
  // Turning the messages off only silences the warning; the double click still must not open a
  // panel.
  YORRymValueServices::EnableVUDMessages(false);
  EXPECT_FALSE(user.DoubleClick(relation).Exists());

  user.MenuOf(relation).Choose("EquivalentDimensionsInactivate");
  EXPECT_THAT(NodeOf(relation).Masks(), ElementsAre("I_MaskInactive"));
  EXPECT_THAT(user.MenuOf(relation).Names(), Contains("EquivalentDimensionsActivate"));

  // A locked activity parameter takes the entry for switching out of the menu, and hiding the
  // relation takes out the one for hiding, so only reordering is left.
  relation->ActivityParameter()->SetLocked(true);
  user.MenuOf(relation).Choose("HideEquivalentDimensions");
  EXPECT_THAT(user.MenuOf(relation).Names(), ElementsAre("ReorderEquivalentDimensions"));

  relation->SetHidden(false);
  part.AddFeature("Block.1")->Append(relation);
  EXPECT_TRUE(IsInTree(relation));
  // The state alone decides here: the relation stays under Block.1, where it was in the tree a
  // moment before, and still loses its node.
  relation->SetState(State::Applicative);
  EXPECT_FALSE(IsInTree(relation));
}

using Loops = UserTest;

TEST_F(Loops, CanBeSwitchedHiddenAndInASetReordered) {
  const standin::Relation_var loop = standin::FeatureClass::New("Loop");
  loop->Initialize(*part->GetContainer(), "Holes");
  part.RelationSet()->Append(loop);
  EXPECT_THAT(NodeOf(part.RelationSet()).ChildLabels(), ElementsAre("Holes"));
  EXPECT_EQ(NodeOf(loop).Pixmap(), "I_Loop");
  EXPECT_THAT(user.MenuOf(loop).Names(), ElementsAre("LoopInactivate", "HideLoop", "ReorderLoop"));

  user.MenuOf(loop).Choose("LoopInactivate");
  EXPECT_THAT(NodeOf(loop).Masks(), ElementsAre("I_MaskInactive"));
  // Moved from the relation set to a feature, the loop loses its entry for reordering, and
  // switching now offers to activate it.
  part.AddFeature("Block.1")->Append(loop);
  EXPECT_THAT(user.MenuOf(loop).Names(), ElementsAre("LoopActivate", "HideLoop"));
  user.MenuOf(loop).Choose("HideLoop");
  EXPECT_FALSE(IsInTree(loop));

  // A clone must keep the header's own class and its title, not become a plain header.
  const YORCommandHeader* copy = YORCommandHeader::GetHeaderFromList("HideLoop")->Clone();
  EXPECT_EQ(copy->IsA(), "YORLoopHeader");
  EXPECT_EQ(copy->GetTitle(), "Hide");
  EXPECT_FALSE(copy->IsVisible());
}

}  // namespace
