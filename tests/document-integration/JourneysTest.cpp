// Whole stories of the tree, the Edit menu and linked parameters, told as the user lives them.
#include "Quillbook/document-integration/PseudoOsmLinkListener.h"
#include "Quillbook/document-integration/YORRymParmExternalLink.h"
#include "Quillbook/host/documents/Session.h"
#include "Quillbook/host/settings.h"
#include "standin/component/Ties.h"
#include "standin/documents/Session.h"
#include "tests/support/EditMenu.h"
#include "tests/support/TreeDriver.h"
#include "tests/support/UserTest.h"

namespace {

using AccessMode = YORIRymParm::UserAccessMode;
using State = YORISynchronize::State;

// The cast is unchecked: pass only a parameter whose YORIBreak implementation is a
// YORRymParmExternalLink, as the pasted links here are.
YORRymParmExternalLink& LinkOf(const TestParameter& parameter) {
  return static_cast<YORRymParmExternalLink&>(*YORIBreak_var(parameter));
}
std::size_t SessionSubscribers() { return YORSession::GetPtrSession()->GetTies().Subscribers().Size(); }

// Bracket's Formula.1 drives Width by Height*2; Cover is empty.
class Journeys : public UserTest {
 protected:
  // Looked up again at each call, because a test may replace cover with a reopened document.
  TestFeature ExternalSet() const { return cover.Find("External parameters"); }

  // Children are counted from 1, and the first one is taken to be the new link. That holds only
  // while the set has no earlier member, so call this once per test.
  TestParameter LinkedHeight() {
    edit.Copy({height});
    edit.PasteAsLinkedResult(cover);
    return TestParameter(ExternalSet()->GetChildAtPosition(1));
  }

  // The order of these members matters: they are built from top to bottom, and the formula needs
  // both parameters. Width gets no value of its own; the formula makes it 2 * 10mm = 20mm.
  TestParameter height = part.AddLength("Height", "10mm");
  TestParameter width = part.AddLength("Width");
  TestRelation formula = part.AddFormula(width, "Height*2");
  TestPart cover{"Cover"};
  EditMenu edit{user};
};

TEST_F(Journeys, TreeShowsValuesAndFormulasAndOpensTheEditor) {
  YORSettingRepository* const settings = YORSettingRepository::GetRepository("Knowledge");
  settings->Write("ParametersViewWithValue", 1);
  settings->Write("ParametersViewWithFormula", 1);
  standin::Tree::RedrawAll();

  EXPECT_EQ(NodeOf(width).Label(), "Width=20mm=Height*2");
  EXPECT_EQ(NodeOf(width).Pixmap(), "I_ParameterGraduate");
  EXPECT_EQ(NodeOf(formula).Label(), "Formula.1: Width=Height*2");

  // A hidden parameter leaves the list but is still counted, hence the (1) in the set's label.
  height->SetHidden(true);
  EXPECT_EQ(NodeOf(part.ParameterSet()).Label(), "Parameters [...] (1)");

  auto editor = NodeOf(formula).DoubleClick();
  EXPECT_EQ(editor.Text("text_editor"), "Height*2");
  editor.Cancel();
}

TEST_F(Journeys, PastedParameterBringsItsFormulaAndOneLocalInput) {
  const std::string before = part.Snapshot();
  edit.Copy({width});
  edit.Paste(cover.ParameterSet());

  // Only Width was copied. Its formula comes along, and so does the input that the formula reads,
  // listed after the parameter that needed it.
  EXPECT_THAT(cover.ParameterSet().ChildNames(), ElementsAre("Width", "Height"));
  EXPECT_THAT(cover.RelationSet().ChildNames(), ElementsAre("Formula.1"));
  EXPECT_EQ(cover.Parameter("Height").Text(), "10mm");
  // Setting the local Height to 15mm gives 30mm here while Bracket's Width stays at 20mm, which
  // proves that the pasted formula reads the copy and not the original.
  cover.Parameter("Height").Set("15mm");
  EXPECT_EQ(cover.Parameter("Width").Text(), "30mm");
  EXPECT_EQ(width.Text(), "20mm");
  EXPECT_EQ(part.Snapshot(), before);
}

TEST_F(Journeys, LinkedResultFollowsOnRequestUntilItIsBroken) {
  const TestParameter linked = LinkedHeight();
  EXPECT_EQ(linked->GetUserAccessMode(), AccessMode::ReadOnly);
  EXPECT_THAT(NodeOf(linked).Masks(), ElementsAre("I_MaskRefSync"));

  // A change of the source only marks the link as out of step; the value moves to 12mm when
  // UpdateLink is chosen.
  height.Set("12mm");
  EXPECT_THAT(NodeOf(linked).Masks(), ElementsAre("I_MaskRefDesync"));
  edit.Choose("UpdateLink", {linked});
  EXPECT_EQ(linked.Text(), "12mm");

  // Isolating moves the parameter out of the external set and makes it the user's own. It keeps
  // 12mm even when its former source becomes 20mm and the document is updated.
  edit.Choose("Isolate", {linked});
  EXPECT_EQ(linked->GetFather(), cover.ParameterSet());
  EXPECT_EQ(linked->GetUserAccessMode(), AccessMode::User);
  height.Set("20mm");
  cover->Update();
  EXPECT_EQ(linked.Text(), "12mm");
}

TEST_F(Journeys, LinkWaitsSilentlyForItsDocumentAndForgetsTheListenerOnceItIsLoaded) {
  LinkedHeight();
  part.SaveAs(folder / "Bracket.part");
  cover.SaveAs(folder / "Cover.part");
  standin::Session::Current().CloseDocuments();
  // Counted after the documents are closed, so that the differences below come from the waiting
  // link alone.
  const std::size_t subscribersBefore = SessionSubscribers();

  cover = TestPart::Open(folder / "Cover.part");
  const TestParameter linked(ExternalSet()->GetChildAtPosition(1));
  EXPECT_EQ(LinkOf(linked).GetSynchronizationState(), State::Undetermined);
  // With Bracket closed the link can't be synchronized. The failed attempt leaves it waiting, with
  // a listener and three more subscribers on the session.
  EXPECT_EQ(LinkOf(linked).Synchronize(), E_FAIL);
  EXPECT_TRUE(PseudoOsmLinkListener::Exists());
  EXPECT_EQ(SessionSubscribers(), subscribersBefore + 3);

  // Loading the document is enough: nobody calls Synchronize again, yet the link is in step and
  // the listener and its subscriptions are gone.
  const TestPart bracket = TestPart::Open(folder / "Bracket.part");
  EXPECT_FALSE(LinkOf(linked).IsWaiting());
  EXPECT_FALSE(PseudoOsmLinkListener::Exists());
  EXPECT_EQ(SessionSubscribers(), subscribersBefore);
  EXPECT_EQ(LinkOf(linked).GetSynchronizationState(), State::Synchronized);
}

TEST_F(Journeys, RefusedLinkAndRefusedMoveChangeNothing) {
  answers.partInfrastructure.publishedOnly = true;
  const std::string coverBefore = cover.Snapshot();
  edit.Copy({height});
  edit.PasteAsLinkedResult(cover, Answering(Told("EditMenu", "NotLinked")));
  EXPECT_EQ(cover.Snapshot(), coverBefore);

  const TestParameter lip = cover.AddLength("Lip", "2mm");
  cover.Publish("Lip", lip);
  edit.Copy({lip});
  edit.PasteAsLinkedResult(part);
  const TestFeature externals = part.Find("External parameters");
  // Taken after the successful paste, since that link has itself changed the part.
  const std::string before = part.Snapshot();

  auto dialog = user.MenuOf(width).Choose("ReorderParam");
  user.Pick(externals);
  EXPECT_EQ(user.StatusText(), YORGetNlsString("YORVudReorder", "ErrorDestExtSetSel.Text"));
  dialog.Cancel();
  EXPECT_EQ(part.Snapshot(), before);
}

TEST_F(Journeys, SetWithAHiddenParameterIsDeletedOnlyIfTheUserSaysYes) {
  const TestFeature dims = part.ParameterSet().AddParameterSet("Dims");
  const TestParameter depth = dims.AddLength("Depth");
  depth->SetHidden(true);
  const std::string before = part.Snapshot();
  const auto question = [](YORAnswer answer) {
    return Asked("YORVudSetsCCP", "HiddenObjectsQuestion", answer).Saying("Dims");
  };

  // The same question is asked twice. No must leave the set as it was for the second deletion,
  // where Yes removes the set together with its hidden parameter.
  edit.Delete({dims}, Answering(question(No)));
  EXPECT_EQ(part.Snapshot(), before);
  edit.Delete({dims}, Answering(question(Yes)));
  EXPECT_TRUE(dims->IsRemoved() && depth->IsRemoved());
}

}  // namespace
