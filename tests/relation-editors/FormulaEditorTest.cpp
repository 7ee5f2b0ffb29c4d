/*
 * Drives the formula editor and its command through a scripted user, then checks the formula text,
 * the driven parameter and the place where the formula is stored. Most tests select a parameter or
 * formula and go through Edit; others construct the command themselves to hand it a relation, a
 * parameter and a document that a selection could not express. Messages expected at opening are
 * given to Edit, later ones to the step that raises them. The lengths height and width are shared,
 * and the expected results rest on a width of 10mm.
 */
#include "Quillbook/host/knowledge/Switches.h"
#include "Quillbook/relation-editors/YORVudFormulaEditorCmd.h"
#include "Quillbook/relation-editors/YORVudFormulaEditorDlg.h"
#include "tests/relation-editors/RelationEditorTest.h"

namespace {

using testing::StartsWith;

class FormulaEditor : public RelationEditorTest {
 protected:
  // The command may refuse to open its dialog, so the returned driver can stand for a dialog that
  // does not exist. Tests of a refusal check Exists on it.
  DialogDriver Edit(const Target& selected, const Answering& answers = Answering()) {
    user.Select({selected});
    return user.Start("YORVudFormulaEditorCmd", answers);
  }

  static Reply InBody(YORAnswer answer) {
    return Asked("YORPuxHybridBody", "NewKnowledgeObjectInHybidBody.Text", answer);
  }

  // Empties the call log while reading it, so each call covers only what happened since the one
  // before. A test can also call it just to forget earlier updates.
  bool GeometryWasUpdated() {
    return testing::Value(std::exchange(answers.calls, {}), Contains(StartsWith("Update ")));
  }
};

TEST_F(FormulaEditor, FormulaIsWrittenWithPicksAndDeletedByEmptyingIt) {
  auto editor = Edit(height);
  EXPECT_EQ(editor.Title(), "Formula Editor: Height");
  EXPECT_THAT(user.StatusText(), HasSubstr("formula"));
  // The naming mode is switched for as long as the editor is open and has to be back at 0 after
  // OK.
  EXPECT_EQ(answers.switches.namingMode, 1);
  // A pick inserts the name and a space, so typing "* 2" completes "Width * 2", which is 20mm.
  user.Pick(width);
  EXPECT_EQ(editor.Text(kText), "Width ");
  editor.Type("* 2").Ok();
  EXPECT_THAT(relations.ChildNames(), ElementsAre("Formula.1"));
  EXPECT_EQ(height.Text(), "20mm");
  EXPECT_TRUE(GeometryWasUpdated());
  EXPECT_EQ(answers.switches.namingMode, 0);

  editor = Edit(height);
  EXPECT_EQ(editor.Text(kText), "Width * 2");
  // OK on an empty text deletes the formula instead of storing an empty one, and the parameter is
  // free again.
  editor.Push("pbclear").Ok();
  EXPECT_THAT(relations.ChildNames(), IsEmpty());
  EXPECT_FALSE(height->DrivingRelation());
}

TEST_F(FormulaEditor, TakenNameIsRefusedAndCancelChangesNothing) {
  part.AddLength("wall thickness");
  const std::string before = part.Snapshot();
  auto editor = Edit(height);
  // Opening the editor must not leave a scope of the error manager open behind it.
  EXPECT_EQ(YORDovErrorManager::Instance()->OpenScopes(), 0);
  // The name with a space is refused both bare and in backquotes. After each refusal the field
  // shows the old name again.
  for (const char* name : {"Width", "wall thickness", "`wall thickness`"}) {
    editor.Enter("param_editor", name, Answering(Told("YORVudEditorDlg", "param_name.error.Text")));
    EXPECT_EQ(editor.Text("param_editor"), "Height");
  }
  editor.TypeIn(kText, "Width*3").Cancel(Answering(Discarding()));
  EXPECT_EQ(part.Snapshot(), before);
  EXPECT_FALSE(height->DrivingRelation());
}

TEST_F(FormulaEditor, OutputIsRenamedAtOnce) {
  answers.journal.isActive = true;
  auto editor = Edit(height).Enter("param_editor", "Rise");
  // The journal has the line before the editor is closed, so the renaming does not wait for OK.
  // Closing the editor afterwards does not undo it.
  EXPECT_THAT(answers.journal.lines, ElementsAre("OrvelParameter Height.Rename(\"Rise\")"));
  // A name with a backslash is turned down without a message; the field just returns to the last
  // valid name.
  EXPECT_EQ(editor.Enter("param_editor", "a\\b").Text("param_editor"), "Rise");
  editor.Close();
  EXPECT_EQ(height.Name(), "Rise");
}

TEST_F(FormulaEditor, ArgumentCountsTheDeactivatedFormulas) {
  // The rule also sets the height but is not a formula, so it must not be counted: argument 1
  // means 2mm. Each formula is deactivated before the next is added to the same parameter.
  part.AddRule("Rule", "Height = 1mm")->Deactivate();
  part.AddFormula(height, "2mm")->Deactivate();
  const auto second = part.AddFormula(height, "3mm");
  second->Deactivate();
  part.AddFormula(height, "4mm");

  user.Select({height});
  // The active formula is counted as well, as number 3, and it is also the one taken when the
  // argument is empty.
  for (const auto& [argument, body] : {std::pair{"1", "2mm"}, {"2", "3mm"}, {"3", "4mm"}, {"", "4mm"}}) {
    auto editor = user.Start("YORVudFormulaEditorCmd", argument);
    EXPECT_EQ(editor.Text(kText), body);
    editor.Cancel();
  }
  // Only the text of the second formula changes. It stays deactivated, so the active one keeps the
  // height at 4mm, and no fifth relation appears.
  user.Start("YORVudFormulaEditorCmd", "2").Enter(kText, "5mm").Ok();
  EXPECT_EQ(second.Body(), "5mm");
  EXPECT_EQ(height.Text(), "4mm");
  EXPECT_THAT(relations.ChildNames(), SizeIs(4));
}

TEST_F(FormulaEditor, OnlyAParameterOrAFormulaOpensIt) {
  EXPECT_FALSE(user.Start("YORVudFormulaEditorCmd").Exists());
  EXPECT_FALSE(Edit(part.AddRule("Rule", "Width = 1mm")).Exists());
  EXPECT_FALSE(user.Do([&] { new YORVudFormulaEditorCmd(nullptr, nullptr, part); }).Exists());
  // Selecting a formula opens the editor for the parameter it drives.
  EXPECT_EQ(Edit(part.AddFormula(height, "Width")).Text("param_editor"), "Height");
}

TEST_F(FormulaEditor, ReadOnlyParameterGetsNoFormula) {
  height->SetUserAccessMode(YORIRymParm::UserAccessMode::ReadOnly);
  EXPECT_FALSE(Edit(height, Answering(Told("YORRymParser", "NoOutput"))).Exists());
  EXPECT_THAT(relations.ChildNames(), IsEmpty());
}

TEST_F(FormulaEditor, FormulaWithoutOutputIsReplacedOnlyForAParameter) {
  const auto orphan = part.AddFormula(height, "Width");
  // Leaves a formula that drives nothing. A double click names no parameter to give it, so it only
  // leads to a message.
  height->DetachFromDrivingRelation();
  user.DoubleClick(orphan);
  EXPECT_THAT(TakeMessages(), ElementsAre(MessageFrom("Formula.1", "Information", "no longer")));
  EXPECT_FALSE(orphan->IsRemoved());

  // With a parameter at hand the editor does open, with a placeholder as its text. OK removes the
  // orphan and stores a new formula, so there is still one relation.
  auto editor = user.Do([&] { new YORVudFormulaEditorCmd(orphan, height, part); });
  EXPECT_EQ(editor.Text(kText), "????");
  editor.Enter(kText, "Width * 3").Ok();
  EXPECT_TRUE(orphan->IsRemoved());
  EXPECT_THAT(relations.ChildNames(), SizeIs(1));
  EXPECT_EQ(height.Text(), "30mm");
}

TEST_F(FormulaEditor, CreatorChoosesThePlaceTheModesAndAListToUpdate) {
  // Takes the place of the list that the command refreshes after OK, and records that it was told.
  struct List : OwnerDialog {
    void RecalculAndUpdate() { heard.push_back("updated"); }
  };
  const auto block = part.AddFeature("Block");
  answers.relations.synchronization = false;
  List* list = nullptr;
  auto editor = user.Do([&] {
    // The settings have to be made right after construction, before the user's first step in the
    // dialog.
    auto* command = new YORVudFormulaEditorCmd(nullptr, height, part);
    command->SetAgregationContext(block);
    command->ForceIncremental();
    command->SetUpdateMode(false);
    command->SetDialogToUpdate(list = new List);
  });
  EXPECT_TRUE(editor.IsChecked("cbincremental"));
  // Answering No keeps the formula asynchronous, as checked below. The other settings show in its
  // place under the block and in the missing geometry update.
  editor.Enter(kText, "Width").Ok(Answering(Asked("YORVudEditorDlg", "ValSyncQuestion", No)));

  EXPECT_THAT(block.ChildNames(), ElementsAre("Formula.1"));
  EXPECT_FALSE(TestRelation(height->DrivingRelation())->IsSynchronous());
  EXPECT_THAT(list->heard, ElementsAre("updated"));
  EXPECT_FALSE(GeometryWasUpdated());
}

TEST_F(FormulaEditor, UpdateWaitsForTheUsersConsent) {
  answers.relations.asksBeforeUpdate = true;
  // The first round finds no formula and creates one; No stores it without computing, so the
  // height stays 0mm. The second round edits that same formula, and Yes brings 10mm.
  for (const auto& [answer, value] : {std::pair{No, "0mm"}, {Yes, "10mm"}}) {
    user.Do([&] { (new YORVudFormulaEditorCmd(height->DrivingRelation(), height, part))->SetUpdateMode(false); })
        .Enter(kText, "Width")
        .Ok(Answering(Asked("YORVudRelationEditorCmd", "YORVudRelationEditorCmd.UpdateQuestion", answer)));
    EXPECT_EQ(height.Text(), value);
  }
}

TEST_F(FormulaEditor, PickedFeatureOffersItsParametersAndADoubleClickInsertsIt) {
  const auto block = part.AddFeature("Block");
  const auto dimension = block.AddDimension("Depth", "4mm");
  auto editor = Edit(height);
  // A single pick of a feature only offers its parameters and leaves the text alone. The double
  // click writes its name.
  user.Pick(block);
  EXPECT_EQ(editor.Text(kText), "");
  user.DoubleClick(block);
  EXPECT_EQ(editor.Text(kText), "Block ");

  // Removes the feature's name, which would otherwise stand in front of the dimension picked next.
  editor.Push("pbclear");
  user.Pick(dimension);
  editor.Ok();
  EXPECT_EQ(height.Text(), "4mm");
}

TEST_F(FormulaEditor, PickInAnotherDocumentIsTakenOverInTheEditorsOwn) {
  const TestPart other("Other");
  const auto gap = other.AddLength("Gap", "3mm");
  // Without links the pick cannot refer to the other document, so the value 3mm is written in
  // place of the name.
  answers.partInfrastructure.keepsLinks = false;
  user.Activate(part);
  auto editor = Edit(height);
  for (const char* text : {"3mm", "3mm+3mm"}) {
    user.Pick(gap);
    // Picking elsewhere must not leave the other document's editor current.
    EXPECT_EQ(YORFrmEditor::GetCurrentEditor(), &Target(part).Editor());
    EXPECT_EQ(editor.Text(kText), text);
    editor.Type("+");
  }
  // Picking the whole part asks for a choice in a second dialog and hides the editor meanwhile.
  user.Pick(other);
  EXPECT_FALSE(editor.IsShown());
  user.Dialog("Select").Cancel();
  // The loop ends on "3mm+3mm+". The backspace removes the last plus, and the sum is 6mm.
  editor.Type("\b").Ok();
  EXPECT_EQ(height.Text(), "6mm");
}

TEST_F(FormulaEditor, ProductImportsDoubleClickedGeometryOnRequest) {
  const ScopedEnvironment imports("RYM_GEOM_IMPORT");
  const auto block = part.AddFeature("Block");
  const TestProduct assembly;
  const auto instance = assembly.AddInstance(part);
  auto editor = Edit(assembly.AddLength("Span"));
  user.Do([&] {
    auto& command = dynamic_cast<YORStateCommand&>(*user.ActiveCommand());
    // Plays the double click on the agents themselves: one receives the path through the instance,
    // the other is accepted.
    for (YORDialogAgent* agent : command.GetAgents()) {
      if (agent->GetName() == "SelectionAgent") static_cast<YORPathElementAgent*>(agent)->SetValue(In(instance, block));
      if (agent->GetName() == "DClickSelectionAgent") agent->Accept();
    }
  });
  EXPECT_THAT(editor.Text(kText), HasSubstr("Block"));
}

TEST_F(FormulaEditor, RelationOfAnotherDocumentCanOnlyBeRead) {
  const auto formula = part.AddFormula(height, "Width");
  const TestProduct assembly;
  const auto instance = assembly.AddInstance(part);
  auto editor = user.DoubleClick(In(instance, formula), Answering(Warned("YORVudRelationEditorCmd.NotEditable.Text")));
  EXPECT_FALSE(editor.CanUse(kText));
  EXPECT_FALSE(editor.CanUse("param_editor"));
  // A pick must not get into a formula that can only be read, and OK must then leave its text as
  // it was.
  user.Pick(assembly.AddLength("Span"));
  editor.Ok();
  EXPECT_EQ(formula.Body(), "Width");
}

TEST_F(FormulaEditor, RelationThatHoldsAProxyIsNotEdited) {
  // Formula.1 is the name that the formula added next will get.
  answers.storage.proxyHolders = {"Formula.1"};
  const auto formula = part.AddFormula(height, "Width");
  EXPECT_FALSE(Edit(formula, Answering(Told("YORRymParamFrame", "YORRymParamFrame.QMBProxiesWarning.Text"))).Exists());
  EXPECT_FALSE(formula->IsRemoved());
}

TEST_F(FormulaEditor, NewFormulaInABodyFollowsTheInWorkObjectOnlyAfterOK) {
  const auto body = part.AddBody("Body");
  const auto pad = body.AddFeature("Pad");
  body.AddFeature("Hole");
  Part()->SetCurrentFeature(pad);

  // The formula is inserted behind the in-work Pad as soon as the editor opens. Cancel removes it,
  // and so does OK with an empty text; in both cases Pad stays the in-work object.
  auto editor = Edit(height, Answering(InBody(Yes)));
  EXPECT_THAT(body.ChildNames(), ElementsAre("Pad", "Formula.1", "Hole"));
  editor.Cancel();
  Edit(height, Answering(InBody(Yes))).Ok();
  EXPECT_THAT(body.ChildNames(), ElementsAre("Pad", "Hole"));
  EXPECT_EQ(Part()->GetCurrentFeature(), pad);

  // Only an OK that keeps the formula makes it the in-work object.
  Edit(height, Answering(InBody(Yes))).Enter(kText, "Width").Ok();
  EXPECT_THAT(body.ChildNames(), ElementsAre("Pad", "Formula.1", "Hole"));
  EXPECT_EQ(Part()->GetCurrentFeature(), height->DrivingRelation());

  // Answering No puts the formula among the part's relations and leaves the body alone.
  Edit(part.AddLength("Depth"), Answering(InBody(No))).Enter(kText, "Width").Ok();
  EXPECT_THAT(relations.ChildNames(), ElementsAre("Formula.2"));
}

TEST_F(FormulaEditor, FormulaInABodyIsInWorkWhileItIsEdited) {
  const auto body = part.AddBody("Body");
  const auto formula = body.AddFormula(height, "Width");
  auto editor = Edit(formula);
  EXPECT_EQ(Part()->GetCurrentFeature(), formula);
  editor.Ok();
  // The two ends differ: after OK the part is the in-work object, after Cancel it is the formula.
  EXPECT_EQ(Part()->GetCurrentFeature(), part);
  Edit(formula).Cancel();
  EXPECT_EQ(Part()->GetCurrentFeature(), formula);
}

TEST_F(FormulaEditor, FormulaJoinsTheFeatureThatKeepsItsOutputEvenInAnotherDocument) {
  const auto block = part.AddFeature("Block");
  const auto depth = block.AddFeature("Own", "LocalParameterSet").AddLength("Depth");
  const TestProduct assembly;
  assembly.AddInstance(part);
  // The command is given the assembly as its document, but the place follows the output. The
  // parameter set inside the block is skipped as well, so the formula's father is the block
  // itself.
  user.Do([&] { new YORVudFormulaEditorCmd(nullptr, depth, assembly); }).Enter(kText, "7mm").Ok();
  EXPECT_EQ(YORRym_GetFather(depth->DrivingRelation()), block);
  EXPECT_EQ(depth.Text(), "7mm");
}

// As the design tables use it for their filter.
TEST_F(FormulaEditor, BareCommandLeavesTheRelationToItsOwner) {
  const auto formula = part.AddFormula(height, "Width");
  // The dialog gets only a plain pointer to the parser, so the parser has to live as long as the
  // dialogs opened below.
  const auto parser = YORRymParser::Create(formula, part);
  const auto open = [&] {
    return user.Do([&] {
      auto* dialog = new YORVudFormulaEditorDlg(YORMainWindow(), "Request", height, parser.get(), part, 0);
      dialog->SetBehaviourOnEmptyText(true);
      dialog->Build();
      new YORVudRelationEditorCmd(dialog, "FilterDlgCmd", formula, /*appends=*/false);
    });
  };
  // Unlike the full formula command, this one does not delete the relation when OK finds an empty
  // text.
  open().Push("pbclear").Ok();
  EXPECT_FALSE(formula->IsRemoved());

  auto editor = open().Push("pbclear");
  // The owner may remove the relation while the editor is open. OK must then close the dialog
  // without updating anything.
  formula->Remove();
  // Called only to clear the log, so that the last check sees the effect of OK alone.
  GeometryWasUpdated();
  editor.Ok();
  EXPECT_FALSE(editor.Exists());
  EXPECT_FALSE(GeometryWasUpdated());
}

TEST_F(FormulaEditor, EditorBelowAnotherGoesOnParsingWithoutStoring) {
  const auto formula = part.AddFormula(height, "Width");
  auto editor = Edit(formula);
  // The upper editor changes shared state when it ends. The lower one is still open, so parsing
  // has to remain forced.
  user.Do([&] { new YORVudFormulaEditorCmd(nullptr, width, part); }).Cancel();
  EXPECT_TRUE(editor.IsShown());
  EXPECT_TRUE(YORVudServices::IsParseForced());
}

}  // namespace
