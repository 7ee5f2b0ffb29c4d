/*
 * Checks that tree nodes follow the document, outlive one another correctly and ask for no more
 * drawing than needed. The tests change the document through its parts, bodies and features, then
 * read the tree through node drivers or through nodes they make themselves. A revision or a
 * drawing mark is taken before a change and compared afterwards, so where it is taken decides what
 * counts. Tests that hold a child by its own handle check that the same node is used again, not
 * merely one with the same label.
 */
#include "standin/tree/Redraws.h"
#include "tests/support/EditMenu.h"
#include "tests/support/TreeDriver.h"
#include "tests/support/UserTest.h"

namespace {

using testing::Optional;

// Within the tests the plain name Tree means this fixture, so the host's tree has to be written
// standin::Tree.
class Tree : public UserTest {
 protected:
  // A node of its own, as a view makes when it shows the object again.
  static standin::TreeNode_var NewNodeOf(const Target& target) {
    // The node is made straight below the root, whatever the place of its object in the document.
    // The caller holds it by the returned handle, and the tests set that handle to null to let the
    // node go.
    standin::Tree& tree = standin::Tree::Of(target.Editor());
    return YORMake<standin::TreeNode>(tree, &tree.Root(), target.path.Leaf());
  }
};

TEST_F(Tree, FollowsTheDocumentAndKeepsItsNodes) {
  const auto body = part.AddBody("Body");
  const auto block = body.AddFeature("Block.1");
  const NodeDriver node = NodeOf(body);
  node->SetExpanded(true);
  EXPECT_EQ(node.Pixmap(), "I_Body");
  EXPECT_THAT(node.ChildLabels(), ElementsAre("Block.1"));

  // Revisions are compared only for being equal or not; how far one moves for the three changes
  // below is left open.
  const standin::TreeRevision revision = standin::Tree::Revision();
  part.AddSketch("Outline");
  block->SetAlias("Base");
  body.AddFeature("Hole.1");
  EXPECT_NE(standin::Tree::Revision(), revision);
  EXPECT_THAT(NodeOf(part).ChildLabels(), ElementsAre("Body", "Outline"));
  EXPECT_THAT(node.ChildLabels(), ElementsAre("Base", "Hole.1"));
  // The node is looked up anew here, so the expanded state must have lasted through the changes to
  // its children.
  EXPECT_TRUE(NodeOf(body)->IsExpanded());

  block->Remove();
  EXPECT_THAT(node.ChildLabels(), ElementsAre("Hole.1"));
}

TEST_F(Tree, NodeMadeAgainTakesOverTheNodesThatTheFormerOneLeftAndListsThemAgainAfterAChange) {
  const auto body = part.AddBody("Body");
  const auto block = body.AddFeature("Block.1");
  const auto hole = body.AddFeature("Hole.1");
  standin::TreeNode_var node = NewNodeOf(body);
  // This handle keeps the child alive when its father goes, which lets the test see what becomes
  // of it.
  const standin::TreeNode_var child = node->Children().front();
  EXPECT_EQ(NodeDriver(*child).Label(), "Block.1");

  // The new node is made before the assignment lets the former one go, so for a moment both exist.
  // The end of the former must not take the father from a child that now belongs to the new node.
  node = NewNodeOf(body);
  EXPECT_EQ(node->Children().front(), child);
  EXPECT_EQ(child->Father(), node.get());
  EXPECT_THAT(child->Path().Objects(), ElementsAre(part, body, block));

  // This time no successor exists when the node goes, so the child must forget its father instead
  // of pointing to a node that is gone.
  node = nullptr;
  EXPECT_EQ(child->Father(), nullptr);
  // The body changes while the test holds no node for it. The next node must therefore compare the
  // children left over with the document: one is renamed, one is gone and one is new, yet the node
  // of the renamed feature is still the same.
  block->SetAlias("Base");
  hole->Remove();
  body.AddFeature("Pad.1");
  node = NewNodeOf(body);
  EXPECT_THAT(NodeDriver(*node).ChildLabels(), ElementsAre("Base", "Pad.1"));
  EXPECT_EQ(node->Children().front(), child);
}

// Whether or not the former node had found a child by its object, which sorts its children so.
TEST_F(Tree, NodeMadeBelowAChildOfItsObjectLeavesThatChildOutAndTheNextNodeShowsItAgain) {
  for (const bool found : {false, true}) {
    const auto body = part.AddBody("Body");
    body.AddFeature("Block.1");
    const auto hole = body.AddFeature("Hole.1");
    standin::TreeNode_var node = NewNodeOf(body);
    const standin::TreeNode_var child = node->Children().front();
    // The lookup is made in the second pass only, and both passes must end alike.
    if (found) {
      EXPECT_EQ(node->ChildFor(hole), node->Children().back().get());
    }
    node = nullptr;

    // The child for Block.1 now stands above a new node of the body. Listing it there too would
    // make it its own ancestor, so the new node shows only Hole.1 and the child is left without a
    // father.
    auto below = YORMake<standin::TreeNode>(standin::Tree::Of(*YORFrmEditor::GetCurrentEditor()), child.get(), body);
    EXPECT_THAT(NodeDriver(*below).ChildLabels(), ElementsAre("Hole.1"));
    EXPECT_EQ(below->Children().front()->Father(), below.get());
    EXPECT_EQ(child->Father(), nullptr);

    // With the node below gone, nothing keeps the child out any longer, and the next node lists
    // both features in document order.
    below = nullptr;
    EXPECT_THAT(NodeDriver(*NewNodeOf(body)).ChildLabels(), ElementsAre("Block.1", "Hole.1"));
  }
}

TEST_F(Tree, FindsAnObjectInTheInstanceThatIsBeingDesigned) {
  const auto body = part.AddBody("Body");
  const TestProduct assembly;
  // The part is placed twice, so its body can be reached by two paths and the object alone does
  // not tell which node is meant.
  assembly.AddInstance(part);
  const auto second = assembly.AddInstance(part);

  NodeOf(second).Child("Bracket").DoubleClick();

  const YORListValYORBaseUnknown_var nodes = YORCurrentNavigController()->GetAssociatedElements(body);
  // One node, not two: the instance that was not opened adds none. The assertion ends the test
  // here if there is none to read below.
  ASSERT_THAT(nodes, SizeIs(1));
  EXPECT_THAT(standin::TreeNode_var(nodes.First())->Path().Objects(), ElementsAre(assembly, second, part, body));
}

// A clipboard is no document of the tree: a copy asks for no drawing, nor does the former clipboard as it goes, and a
// change after them is still one that only the nodes around the changed feature show.
TEST_F(Tree, CopyLeavesTheDrawnNodesAsTheyWere) {
  part.AddLength("Height", "10mm");
  const auto width = part.AddLength("Width");
  part.AddFormula(width, "Height * 2");
  const auto depth = part.AddLength("Depth", "5mm");
  // The label is read before both marks are taken, so nothing this sets off is counted against the
  // copies.
  EXPECT_EQ(NodeOf(width).Label(), "Width");
  const standin::TreeRevision revision = standin::Tree::Revision();
  const standin::TreeDrawing drawn = standin::Redraws::Current().Now();

  EditMenu{user}.Copy({width, depth});
  // The second copy replaces the first, which is what makes a former clipboard go.
  EditMenu{user}.Copy({width, depth});
  EXPECT_EQ(standin::Tree::Revision(), revision);

  depth.Set("7mm");
  // An empty optional would mean that no short list can be given; here the list must exist and
  // name the one feature that was set.
  EXPECT_THAT(standin::Redraws::Current().FewChangedSince(drawn), Optional(ElementsAre(depth.get())));
}

// After every node was to be drawn again, the redraw of one counts only for the nodes that have drawn since.
TEST_F(Tree, RedrawOfANodeCountsForTheNodesDrawnSinceAllWereToBeDrawnAgain) {
  const auto width = part.AddLength("Width");
  const auto depth = part.AddLength("Depth");
  standin::Redraws& redraws = standin::Redraws::Current();
  const standin::TreeDrawing before = redraws.Now();
  standin::Tree::RedrawAll();
  width->RedrawNode();
  // The mark is older than the call to draw everything, so naming width alone would leave out the
  // other nodes. No list is given instead.
  EXPECT_EQ(redraws.FewChangedSince(before), std::nullopt);

  const standin::TreeDrawing after = redraws.Now();
  width->RedrawNode();
  const standin::TreeDrawing last = redraws.Now();
  depth->RedrawNode();
  // Each mark sees what came after it: the earlier one sees width and depth, the later one, taken
  // between the two redraws, depth alone.
  EXPECT_THAT(redraws.FewChangedSince(after), Optional(ElementsAre(width.get(), depth.get())));
  EXPECT_THAT(redraws.FewChangedSince(last), Optional(ElementsAre(depth.get())));
}

TEST_F(Tree, NodeIsSafeToUseAfterItsDocumentIsClosed) {
  const NodeDriver node = NodeOf(part.AddBody("Body"));
  part.Close();

  // The driver still holds the node of a closed document. Acting on it must do no harm, and
  // whoever asks it for its tree must expect null.
  node.DoubleClick();
  EXPECT_EQ(node->GetTree(), nullptr);
  EXPECT_EQ(YORCurrentNavigController(), nullptr);
}

}  // namespace
