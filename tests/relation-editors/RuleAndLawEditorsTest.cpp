/*
 * Drives the creation panel and the editors of rules, checks and laws as a user would, and checks
 * what ends up in the part. A creation command first shows a panel for name, comment and
 * destination; its OK brings up the editor, which works on a relation that already exists in the
 * destination. OK in the editor keeps that relation and Cancel takes a new one away again, after a
 * question if the text has changed. While an editor is open, command headers such as Program are
 * unavailable, and they must come back however it ends. The last test covers a panel that writes
 * an update priority straight to its object.
 */
#include "Quillbook/relation-editors/YORPuxUpdatePriorityFrame.h"
#include "Quillbook/relation-editors/YORQoFirstPanel.h"
#include "Quillbook/relation-editors/YORVudLawEditorCmd.h"
#include "standin/documents/Container.h"
#include "tests/relation-editors/RelationEditorTest.h"

namespace {

using testing::StartsWith;

// The suites named below are aliases of this one fixture, so the names only group the tests.
class Creation : public RelationEditorTest {
 protected:
  static constexpr const char* kDestination = "destinationEditor";

  // Answers the editor.
  DialogDriver Create(const char* header, const std::string& comment = "") {
    // The comment is entered even when it is empty, which wipes the one that the panel proposes.
    user.Start(header).Enter("eComment", comment).Ok();
    return user.TopDialog();
  }

  void PickDestination(DialogDriver panel, const Target& target, const Answering& answers = Answering()) {
    // The line is selected first because a pick changes the destination only while that field has
    // the focus.
    panel.List(kDestination).SelectLines({0});
    user.Pick(target, answers);
  }

  TestRelation Relation(const char* name) const { return TestRelation(part.Find(name)); }
};

using FirstPanel = Creation;
using RuleEditor = Creation;
using CheckEditor = Creation;

TEST_F(FirstPanel, ProposesANameACommentAndTheRelationSet) {
  // This part is made after the fixture's own and becomes the active one, so the panel proposes
  // its relation set, "Plate\Relations".
  const TestPart empty("Plate");
  auto panel = user.Start("Check");
  EXPECT_EQ(panel.Title(), "New Check");
  EXPECT_EQ(panel.Text("eName"), "Check.1");
  EXPECT_THAT(panel.Text("eComment"), StartsWith("Check created by "));
  EXPECT_THAT(panel.List(kDestination).Lines(), ElementsAre("Plate\\Relations"));
  EXPECT_THAT(user.StatusText(), StartsWith("Name the check."));
  panel.Close();
  EXPECT_FALSE(panel.Exists());
  // Closing the panel must leave nothing behind; the relation is not created before OK.
  EXPECT_THAT(empty.Find("Relations").ChildNames(), IsEmpty());
}

TEST_F(FirstPanel, KindThatIsNeitherARuleNorALawMakesACheck) {
  // An empty kind and an unknown one both fall back to a check.
  const std::pair<const char*, const char*> kinds[] = {
      {"Program", "Rule Editor"}, {"", "Check Editor"}, {"Other", "Check Editor"}};
  for (const auto& [kind, made] : kinds) {
    user.Start("YORMeskEditorCmd", kind).Ok();
    EXPECT_THAT(user.TopDialog().Title(), HasSubstr(made)) << kind;
    user.TopDialog().Cancel();
  }
}

TEST_F(FirstPanel, DestinationFollowsOnlyThePicksThatItCanTake) {
  const auto block = part.AddFeature("Block");
  const auto rule = part.AddRule("Other", "");
  const TestPart foreign("Foreign");
  // Making the foreign part moved the activation away, so the fixture's part is made active again.
  user.Activate(part);

  auto panel = user.Start("Program");
  const auto shown = [&] { return panel.List(kDestination).Lines().at(0); };
  // The destination has no focus yet, so this pick is ignored. The rule is then refused silently
  // and the foreign part with a warning, which leaves the proposed set in place.
  user.Pick(block);
  PickDestination(panel, rule);
  PickDestination(panel, foreign, Answering(Warned("AggregationFailed")));
  EXPECT_EQ(shown(), "Bracket\\Relations");

  PickDestination(panel, block);
  // Typing in the comment takes the focus from the destination, so the pick of the relation set
  // that follows must not replace the block.
  panel.TypeIn("eComment", "!");
  user.Pick(relations);
  EXPECT_EQ(shown(), "Bracket\\Block");

  panel.Ok();
  user.TopDialog().Ok();
  EXPECT_THAT(block.ChildNames(), ElementsAre("Rule.1"));
}

TEST_F(FirstPanel, DestinationIsFixedInABody) {
  // With a body as the current feature, the user cannot choose where the relation goes.
  Part()->SetCurrentFeature(part.AddBody("Body"));
  EXPECT_FALSE(user.Start("Program").CanUse(kDestination));
}

TEST_F(FirstPanel, ServesOtherModulesWithoutAKindOrASet) {
  auto dialog = user.Do([] {
    auto* panel = new YORQoFirstPanel;
    YORFrmEditor::GetCurrentEditor()->Attach(panel);
    panel->Creation(YORQoFirstPanel::kOptimizations);
    panel->Show();
  });
  EXPECT_EQ(dialog.Title(), "New Relation");
  auto& panel = dialog.As<YORQoFirstPanel>();
  EXPECT_EQ(panel.SetDestination("past", 1), E_FAIL);
  EXPECT_EQ(panel.SetDestination("before", -2), E_FAIL);
  for (const int line : {0, YORNoLine, 1}) EXPECT_EQ(panel.SetDestination(std::to_string(line), line), S_OK);
  EXPECT_THAT(dialog.List(kDestination).Lines(), ElementsAre("0", "1"));
}

TEST_F(FirstPanel, EndsTheRunningCommandUnlessTheEnvironmentSaysOtherwise) {
  auto law = user.Start("YORAfrLawHdr");
  {
    // The variable holds for this block only. With it the law's panel survives the start of
    // another command; after the block the same start ends it.
    const ScopedEnvironment stacks("GHVKnowledgeBehavior");
    user.Start("Program").Cancel();
    EXPECT_TRUE(law.Exists());
  }
  user.Start("Program").Cancel();
  EXPECT_FALSE(law.Exists());
}

TEST_F(FirstPanel, WithoutADocumentNothingOpens) {
  // With no document left, a start must give neither a dialog nor a command that lingers.
  part.Close();
  for (const char* name : {"Program", "YORAfrLawHdr", "YORVudLawEditorCmd", "YORVudRuleCheckEditorCmd"}) {
    EXPECT_FALSE(user.Start(name).Exists()) << name;
    EXPECT_EQ(user.ActiveCommand(), nullptr);
  }
}

TEST_F(RuleEditor, NewRuleGetsItsNameAndCommentAndDrivesItsParameter) {
  user.Start("Program").Enter("eName", "Limit").Enter("eComment", "cap").Ok();
  auto editor = user.TopDialog();
  EXPECT_EQ(editor.Title(), "Rule Editor: Limit");
  EXPECT_EQ(editor.Text(kText), "/*cap*/");
  EXPECT_FALSE(IsAvailable("Program"));

  // The text goes below the comment that is already there. Width is 10mm, which exceeds 8mm, so
  // the rule sets Height to 5mm.
  editor.Type("\nif (Width > 8mm) Height = 5mm").Ok();
  EXPECT_THAT(relations.ChildNames(), ElementsAre("Limit"));
  // The stored comment keeps the markers that the editor added to "cap".
  EXPECT_EQ(Relation("Limit")->GetComment(), "/*cap*/");
  EXPECT_EQ(height.Text(), "5mm");
  EXPECT_TRUE(IsAvailable("Program"));
}

TEST_F(RuleEditor, CommentGetsTheMarkersThatItLacks) {
  // A comment with both markers, without the end or without the start gives the same text; no
  // marker is doubled.
  for (const char* comment : {"/*a*/", "/*a", "a*/"}) {
    auto editor = Create("Program", comment);
    EXPECT_EQ(editor.Text(kText), "/*a*/");
    editor.Cancel();
  }
  EXPECT_THAT(relations.ChildNames(), IsEmpty());
}

TEST_F(RuleEditor, NoNameAndNoCommentStillCreateWhateverIsSelected) {
  // An existing rule is selected to show that the command still creates a new one instead of
  // editing it.
  user.Select({part.AddRule("Limit", "Height = 1mm")});
  auto editor = Create("Program");
  // The comment was wiped in the panel, so the editor falls back to a generated one.
  EXPECT_THAT(editor.Text(kText), StartsWith("/*Rule created by "));
  editor.Ok();
  Create("YORAfrLawHdr").Ok();
  EXPECT_THAT(relations.ChildNames(), ElementsAre("Limit", "Rule.1", "Law.1"));
}

TEST_F(RuleEditor, EmptiedRuleStaysOnlyWhenItIsNew) {
  auto editor = Create("Program").Enter(kText, "Height = 1mm");
  // Apply makes the rule drive Height. Clearing it afterwards has to release Height as well as
  // empty the body.
  editor.Apply();
  editor.Push("pbclear").Ok();
  EXPECT_EQ(Relation("Rule.1").Body(), "");
  EXPECT_FALSE(height->DrivingRelation());

  // The same rule is no longer new when it is opened again, so clearing it now deletes it. A check
  // is dropped when cleared, even if new.
  user.DoubleClick(Relation("Rule.1")).Push("pbclear").Ok();
  Create("Check").Push("pbclear").Ok();
  EXPECT_THAT(relations.ChildNames(), IsEmpty());
}

TEST_F(RuleEditor, ApplyStoresTheTextAndGoesOn) {
  const auto rule = part.AddRule("Limit", "Height = 1mm");
  rule->Deactivate();
  auto editor = user.DoubleClick(rule).Enter(kText, "Height = 2mm");
  EXPECT_EQ(editor.Title(), "Rule Editor: Limit (inactive)");
  editor.Apply();
  // Cancel gives up what was typed since the last Apply: 3mm is lost and 2mm stays.
  editor.Enter(kText, "Height = 3mm").Cancel(Answering(Discarding()));
  EXPECT_EQ(rule.Body(), "Height = 2mm");
}

TEST_F(RuleEditor, RestrictedAndLockedOutputsAreWarnedOfOnce) {
  // Both outputs are restricted to listed values and locked as well, which makes four cases to
  // warn of.
  for (const TestParameter& output : {width, height}) {
    output->Options()->SetAuthorizedNumbers({0, 10});
    output->SetLocked(true);
  }
  Create("Program")
      .Enter(kText, "Width = 10mm\nHeight = 10mm")
      .Ok(Answering(Warned("YORVudRelationEditorCmd.MultiValWarning_.Text").Saying("Width, Height, "),
                    Warned("YORVudRelationEditorCmd.ConstOutParameter.Text")));
}

TEST_F(RuleEditor, StartedByNameItNeedsASelectedRelation) {
  for (const char* command : {"YORVudRuleCheckEditorCmd", "YORVudLawEditorCmd"}) {
    // A parameter is selected, not a relation. The command finds nothing to edit, and the headers
    // must not stay unavailable after it gives up.
    user.Select({width});
    EXPECT_FALSE(user.Start(command).Exists());
    EXPECT_TRUE(IsAvailable("Program")) << command;
    EXPECT_TRUE(IsAvailable("YORAfrLawHdr")) << command;
    EXPECT_TRUE(IsAvailable("DesignTable")) << command;
  }
  user.Select({part.AddCheck("Fits", "Width > 0mm")});
  auto editor = user.Start("YORVudRuleCheckEditorCmd");
  // The editor follows the kind of the selected relation, and its OK edits Fits without creating
  // another.
  EXPECT_EQ(editor.Title(), "Check Editor: Fits");
  EXPECT_FALSE(IsAvailable("Program"));
  editor.Ok();
  EXPECT_TRUE(IsAvailable("Program"));
  EXPECT_THAT(relations.ChildNames(), ElementsAre("Fits"));
}

TEST_F(RuleEditor, KindThatItCannotCreateIsAnError) {
  // The panel opens for this kind too; the failure comes at its OK and ends the command.
  user.Start("YORMeskEditorCmd", "Law").Ok(Answering(Told("YORVudRuleCheckEditorCmd")));
  EXPECT_EQ(user.ActiveCommand(), nullptr);
}

TEST_F(CheckEditor, FailingCheckGivesItsMessageAtItsSeverity) {
  auto editor = Create("Check");
  EXPECT_FALSE(IsAvailable("Check"));
  EXPECT_EQ(editor.Text("message_editor/Value"), "Check.1 is not satisfied.");
  editor.Choose("frSeverity/Combo", "Warning").Enter("message_editor/Value", "Too low");
  // Height is 0mm, so the check fails as soon as it is stored and shows the text entered just
  // before.
  editor.Enter(kText, "Height > 1mm").Ok(Answering(Told("Too low")));
  EXPECT_EQ(YORIRymCheck_var(Relation("Check.1"))->SeverityParameter()->Show(), "Warning");
}

TEST_F(CheckEditor, RecordedMessageIsAPlainFieldThatSilenceDisables) {
  // While capturing, the message is a field of its own, addressed without the "/Value" used above.
  answers.record.capturing = true;
  const YORIRymCheck_var check = part.AddCheck("Fits", "Width > 0mm");
  auto editor = user.DoubleClick(check);
  EXPECT_FALSE(editor.CanUse("message_editor"));
  EXPECT_EQ(check->Message(), "");

  // A severity that shows a message enables the field and fills in the default text.
  editor.Choose("frSeverity/Combo", "Information");
  EXPECT_EQ(check->Message(), "Fits is not satisfied.");
  editor.Enter("message_editor", "Too thin").Cancel();
  // The message went to the check as it was entered, so Cancel does not take it back.
  EXPECT_EQ(check->Message(), "Too thin");
}

TEST_F(CheckEditor, CheckThatLostItsParametersStillOpens) {
  const YORIRymCheck_var check = part.AddCheck("Fits", "Width > 0mm");
  // The severity and the message are objects of their own and can be removed from under the check.
  // The editor then leaves out the message field.
  for (const YORISpecObject_var own : {check->SeverityParameter(), check->MessageParameter()}) own->Remove();
  auto editor = user.DoubleClick(check);
  EXPECT_FALSE(editor.Has("message_editor"));
  editor.Ok();
}

// Adds the handling of a law's formal parameters, which have their own list, name field and
// buttons in the editor.
class LawEditor : public Creation {
 protected:
  static constexpr const char* kFormals = "ParameterMultiList";

  static void AddFormal(DialogDriver editor, const char* type) {
    editor.Choose("NewParameter/combo", type).Push("NewParameter/bnew");
  }

  static Texts FormalsOf(const YORIRymLaw_var& law) { return NamesOf(law->FormalParameters()); }

  void WriteDoubling(DialogDriver editor) {
    // A new formal becomes the current one, so the name entered next is its own. Both must exist
    // before the text that uses them.
    for (const char* name : {"x", "y"}) {
      AddFormal(editor, "Real");
      editor.Enter("NameEditor", name);
    }
    editor.TypeIn(kText, "\ny = 2 * x");
  }
};

TEST_F(LawEditor, LawIsWrittenOverItsOwnFormalsAndKeptOnlyAfterOK) {
  new YORCommandHeader("DesignTable", "Workbench", "YORCreateDTCmd");
  // The second round uses the names x and y again: the formals belong to their law and do not
  // clash with those of Law.1.
  for (const char* name : {"Law.1", "Law.2"}) {
    auto editor = Create("YORAfrLawHdr", "twice");
    EXPECT_FALSE(IsAvailable("DesignTable"));
    WriteDoubling(editor);
    editor.Ok();
    EXPECT_THAT(FormalsOf(Relation(name)), ElementsAre("x", "y"));
    EXPECT_THAT(Relation(name).Body(), StartsWith("/*twice*/"));
    EXPECT_TRUE(Relation(name)->IsValid());
    EXPECT_TRUE(IsAvailable("DesignTable"));
  }

  const auto block = part.AddFeature("Block");
  PickDestination(user.Start("YORAfrLawHdr"), block);
  user.TopDialog().Ok();
  // The law is already in the block while its editor is open, and the count goes on from the two
  // laws in the relation set. Cancel has to remove it.
  EXPECT_THAT(block.ChildNames(), ElementsAre("Law.3"));
  WriteDoubling(user.TopDialog());
  user.TopDialog().Cancel(Answering(Discarding()));
  EXPECT_THAT(block.ChildNames(), IsEmpty());
  EXPECT_TRUE(IsAvailable("YORAfrLawHdr"));
}

TEST_F(LawEditor, FormalsChangeAtOnce) {
  const auto law = part.AddLaw("Curve", {"x", "y"}, "");
  auto editor = user.DoubleClick(law);
  auto list = editor.List(kFormals);
  // The last formal, y, is the current one when the editor opens, so it goes first and x becomes
  // current.
  editor.Push("Remove");
  EXPECT_EQ(editor.Text("NameEditor"), "x");

  // Choosing "List" adds no formal: the length that follows takes row 1, right after x.
  AddFormal(editor, "List");
  AddFormal(editor, "Length");
  // Emptying the name does not leave the formal nameless; it is called FormalLength.1 again.
  editor.Enter("NameEditor", "t").Enter("NameEditor", "");
  EXPECT_THAT(list.Row(1), ElementsAre("FormalLength.1", "Length"));
  // The selection cannot be emptied by the user, so the buttons keep a formal to work on.
  list.SelectLines({});
  EXPECT_THAT(list.Selected(), ElementsAre("FormalLength.1"));

  // A double click appends the formal's name to the text and makes that formal current, so the
  // next Remove takes x.
  list.DoubleClick("x");
  EXPECT_THAT(editor.Text(kText), testing::AllOf(testing::StartsWith("/*Law created by"), testing::EndsWith("*/x")));

  editor.Push("Remove");
  EXPECT_THAT(FormalsOf(law), ElementsAre("FormalLength.1"));
  editor.Push("Remove");
  EXPECT_EQ(editor.Text("NameEditor"), "");
  EXPECT_FALSE(editor.CanUse("Remove"));
  // The question is about the text. The formals were removed from the law itself, and Cancel does
  // not bring back x and y.
  editor.Cancel(Answering(Discarding()));
  EXPECT_THAT(FormalsOf(law), IsEmpty());
}

TEST_F(LawEditor, AnotherModuleMayHaveTheLawSelectedWithoutAnUpdate) {
  const auto law = part.AddLaw("Curve", {"x", "y"}, "y = x");
  user.Do([&] {
        auto* command = new YORVudLawEditorCmd(nullptr, "LawEditorCmd", law, /*appends=*/true);
        // The caller wants the law selected at the end and no update to run; both are checked
        // after OK.
        command->AddToCSOOnceCreated();
        command->NoUpdate();
      })
      .Ok();
  EXPECT_THAT(user.Selection(), ElementsAre(law));
  EXPECT_THAT(answers.calls, Not(Contains(StartsWith("Update "))));

  // A relation that is temporarily broken must not be opened for editing.
  answers.relations.temporarilyBroken = {"Curve"};
  EXPECT_FALSE(user.DoubleClick(law).Exists());
}

using UpdatePriority = RelationEditorTest;

TEST_F(UpdatePriority, EachChangeGoesToTheObjectAtOnce) {
  const auto pattern = YORMake<standin::RelationExp>("vudPattern");
  // The object needs a container and a name before it can be appended to the set.
  pattern->Initialize(*part->GetContainer(), "Pattern");
  relations->Append(pattern);
  const YORIVudUpdatePriorityClient_var client = pattern;
  client->SetUpdatePriority(2);

  auto panel = user.DoubleClick(pattern);
  EXPECT_EQ(panel.Text("PriorityEditor"), "2");
  // The log starts after the panel is open, so the redraw it holds comes from the change and not
  // from the opening.
  const RedrawLog redraws;
  panel.Enter("PriorityEditor", "7");
  EXPECT_THAT(redraws.names, Contains("Pattern"));

  // Without an object the panel still accepts input but has nowhere to write it, so the 7 stays.
  panel.Widget<YORPuxUpdatePriorityFrame>("YORPuxUpdatePriorityFrame").SetObject(nullptr);
  panel.Enter("PriorityEditor", "9");
  EXPECT_EQ(client->GetUpdatePriority(), 7);
}

}  // namespace
