/*
 * Checks how an editing session ends: whether Ok, Apply, Cancel, Close or Escape stores the text,
 * which questions come first, and what state is left behind. The tests set preferences and canned
 * answers, open an editor on a formula or rule, change the text and end the session with the
 * replies they expect. They then compare the relation's stored body, the driven values and the
 * dialog's existence. Settings have to be in place before the step that reads them, mostly before
 * the editor opens.
 */
#include "Quillbook/expression-editor/YORRymParseErrorNotify.h"
#include "tests/expression-editor/RelationEditing.h"

namespace {

using EditorClosing = ExpressionEditorTest;

// Yes goes back to the editor and leaves the stored body alone; No stores the text although it
// does not parse.
Reply AskedToCorrect(YORAnswer answer) { return Asked(kTexts, "ErrorQuestion", answer); }
// Here Yes closes the editor and drops the changes, while No keeps it open.
Reply AskedToDiscard(YORAnswer answer) { return Asked(kTexts, "EditorClosedContainsModificationsMsg", answer); }

TEST_F(EditorClosing, NewFormulaDrivesItsParameterAndJoinsTheUpdate) {
  answers.relations.synchronization = false;
  const auto formula = NewFormula(height);
  auto dialog = Edit(formula);
  for (const char* absent : {"splitter", "FindAndReplace", "GotoLine", "ErrorButton", "AutoformatButton"}) {
    EXPECT_FALSE(dialog.Has(absent)) << absent;
  }

  user.Pick(width);
  EXPECT_EQ(Text(), "Width ");
  EXPECT_EQ(Area().GetCaret(), 6);
  dialog.Type("* 2").Ok(Answering(Asked(kTexts, "ValSyncQuestion", Yes)));

  EXPECT_FALSE(dialog.Exists());
  EXPECT_EQ(height.Text(), "20mm");
  EXPECT_TRUE(formula->IsIntegratedToUpdate());
  EXPECT_FALSE(YORVudServices::IsParseForced());
}

TEST_F(EditorClosing, SettingsDecideWhetherANewRelationJoinsTheUpdate) {
  struct Case {
    bool isFeature, synchronization, update, recording;
    const char* body;
    const char* question;  // answered Yes
    bool joins;
  };
  // With update on, a feature joins unasked; with it off, a question decides, and a body that
  // calls a method on an attribute gets a different question from a plain value. While recording,
  // the cases that would otherwise ask stay silent and the relation does not join. Where a
  // question comes, Yes makes the relation join.
  const Case cases[] = {
      {true, true, true, false, "1mm", nullptr, true},
      {true, true, false, true, "1mm", nullptr, false},
      {true, true, false, false, "1mm", "ValSyncQuestion", true},
      {true, true, false, false, "Block.Name->Length() * 1mm", "SyncQuestion", true},
      {false, true, false, false, "1mm", nullptr, false},
      {false, true, true, true, "1mm", nullptr, false},
      {false, true, true, false, "1mm", "NonFeatureSyncQuestion", true},
      {false, false, true, false, "1mm", nullptr, true},
  };
  part.AddFeature("Block");
  for (const Case& each : cases) {
    SCOPED_TRACE(&each - cases);
    // The aggregate is filled by position, and its order differs from that of Case: isFeature
    // comes last here but first in the table.
    answers.relations = {each.synchronization, each.update, each.isFeature};
    answers.record.capturing = each.recording;
    const auto formula = NewFormula(part.AddLength({}));
    auto dialog = Edit(formula).Type(each.body);
    each.question ? dialog.Ok(Answering(Asked(kTexts, each.question, Yes))) : dialog.Ok();
    EXPECT_EQ(formula->IsIntegratedToUpdate(), each.joins);
  }

  const ScopedEnvironment silent("VUD_NO_UPDATE_INTEGRATION_QUESTION");
  answers.relations = {.synchronization = true, .update = true};
  const auto formula = NewFormula(height);
  Edit(formula).Type("1mm").Ok();
  EXPECT_TRUE(formula->IsIntegratedToUpdate());
}

TEST_F(EditorClosing, InvalidBodyIsRefusedUntilTheUserKeepsIt) {
  auto dialog = EditRule("Height=5mm");
  dialog.Type("\nHeight=(").Apply(Answering(Told("Line 2")));
  EXPECT_EQ(user.boxes.back().name, "SyntaxError");
  EXPECT_EQ(Area().GetSelectedText(), "\nHeight=(");

  dialog.Ok(Answering(AskedToCorrect(Yes)));
  EXPECT_EQ(rule->Body(), "Height=5mm");
  // No keeps the broken text, so the typed line break is stored as \r\n, and the next editor
  // reports the error as soon as it opens.
  dialog.Ok(Answering(AskedToCorrect(No)));
  EXPECT_FALSE(dialog.Exists());
  EXPECT_EQ(rule->Body(), "Height=5mm\r\nHeight=(");

  user.boxes.clear();
  dialog = Edit(rule);
  EXPECT_THAT(user.LastBoxText(), HasSubstr("Line 2"));
  EXPECT_EQ(Area().GetSelectedText(), "\nHeight=(");

  // Now the user gets no choice: the error is merely reported and the editor stays open. Once
  // empty text is accepted, clearing and Ok close it.
  Editor().SetBehaviorIfInvalidBody(false);
  dialog.Ok(Answering(Told("Line 2")));
  Editor().SetBehaviourOnEmptyText(true);
  dialog.Push("pbclear").Ok();
  EXPECT_FALSE(dialog.Exists());
}

TEST_F(EditorClosing, CancelAsksAboutChangesAndKeepsTheOldBody) {
  Prefer("AutoParse", 1);
  auto dialog = EditRule("Height=5mm");
  // Position 7 is just before the 5, so the text becomes Height=75mm. The box comes at 1000 ms and
  // not at 999, and parsing alone changes neither body nor value.
  dialog.SelectText(kText, {7, 7}).Type("7");
  user.Wait(999);
  EXPECT_THAT(user.boxes, IsEmpty());
  user.Wait(1);
  EXPECT_EQ(user.LastBoxText(), YORGetNlsString(kTexts, "ParseOK").Utf8());

  dialog.Cancel(Answering(AskedToDiscard(No)));
  dialog.Close(Answering(AskedToDiscard(Yes)));
  EXPECT_FALSE(dialog.Exists());
  EXPECT_EQ(rule->Body(), "Height=5mm");
  EXPECT_EQ(height.Text(), "5mm");

  Edit(rule).Cancel();
  dialog = Edit(rule);
  user.Pick(width);
  dialog.Cancel(Answering(AskedToDiscard(Yes)));
  EXPECT_EQ(rule->Body(), "Height=5mm");
  Edit(rule).Type("+1mm");
  user.Escape();
  EXPECT_FALSE(YORVudServices::IsParseForced());
}

TEST_F(EditorClosing, EveryRefusalLeavesTheFormerBodyAndAHarmlessBackgroundParse) {
  Prefer("AutoParse", 1);
  // Depth already follows from Height, so the later body Height=Depth closes a cycle.
  part.AddFormula(part.AddLength("Depth"), "Height * 2");
  auto dialog = EditRule("Height=5mm");
  // Old boxes are cleared first, so the single box counted stems from this one pause. The texts
  // entered below have 12, 11 and 8 characters after a start of 10; an edit that kept the length
  // would arm no background parse.
  const auto expectUntouched = [&] {
    user.boxes.clear();
    user.Wait(1000);
    EXPECT_THAT(user.boxes, SizeIs(1)) << "The editor goes on parsing in the background.";
    EXPECT_TRUE(dialog.IsShown());
    EXPECT_TRUE(YORVudServices::IsParseForced());
    EXPECT_EQ(rule->Body(), "Height=5mm");
    EXPECT_TRUE(rule->IsActive());
  };

  dialog.Enter(kText, "Height=Depth").Ok(Answering(Asked("YORPuxServices", "YORPuxServices.CycleQuestion", No)));
  expectUntouched();

  Editor().postTreatmentAccepts = false;
  dialog.Enter(kText, "Height=66mm").Ok();
  expectUntouched();

  Editor().postTreatmentAccepts = true;
  answers.storage.whySavingIsUnsafe = "Checked in";
  dialog.Enter(kText, "Height=(").Ok(Answering(AskedToCorrect(No), Told("Checked in")));
  expectUntouched();
}

TEST_F(EditorClosing, ApplyStoresTheBodyAndGoesOnEditing) {
  auto dialog = EditRule("Height=5mm");
  dialog.Push("TypeWizardButton").Type("+1mm").Apply();
  EXPECT_EQ(rule->Body(), "Height=5mm+1mm");
  EXPECT_TRUE(YORVudServices::IsParseForced());

  user.Dialog("RelationYORVudTypeWizard").Close();
  EXPECT_EQ(Preference("RelationWizard"), 0);
}

TEST_F(EditorClosing, MisplacedRelationIsMovedAsTheUserSays) {
  const TestFeature set = part.AddOrderedGeometricalSet("Set");
  rule = part.AddRule("Rule.1", "Height=5mm");
  rule->MoveUnder(set);
  set.AddFeature("First").AddLength("a");
  set.AddFeature("Second").AddLength("b");
  const auto asked = [](const std::string& key, YORAnswer answer) {
    return Asked("YORPuxHybridBody", "KnowledgeObjectInHybidBodyMisplaced." + key + ".Text", answer);
  };
  const Reply reported = Told("YORPuxHybridBody", "MoveKnowledgeObjectReport.Text");

  // The rule reads First and writes Second, so its place is between them and it can be moved
  // there. With the roles swapped below, it would have to stand after Second yet before First; no
  // such place exists, and it goes to the part's relation set.
  auto dialog = Edit(rule).Enter(kText, "Set\\Second\\b=Set\\First\\a");
  dialog.Ok(Answering(asked("MoveAutomaticPossible", Cancel)));
  EXPECT_EQ(rule->Body(), "Height=5mm");
  dialog.Ok(Answering(asked("MoveAutomaticPossible", Yes), reported));
  EXPECT_THAT(set.ChildNames(), ElementsAre("First", "Rule.1", "Second"));

  Edit(rule)
      .Enter(kText, "Set\\First\\a=Set\\Second\\b")
      .Ok(Answering(asked("MoveAutomaticNotPossible", Ok), reported));
  EXPECT_EQ(rule->GetFather(), part.RelationSet());
}

TEST_F(EditorClosing, OldRecordMeetsTheLegacyLayoutAndNoQuestion) {
  answers.record = {.replaying = true, .version = 2};
  auto dialog = EditRule("Height=5mm");
  EXPECT_FALSE(dialog.Has("splitter"));
  EXPECT_TRUE(dialog.IsChecked("rbmode_filter"));
  EXPECT_FALSE(dialog.IsChecked("AutoformatButton"));
  EXPECT_FALSE(dialog.Shows("parameters_list"));

  dialog.Push("pbwizard");
  EXPECT_THAT(dialog.List("parameters_list").Lines(), Contains("Width"));
  // During the replay a syntax error is reported without the offer to keep the text, and Cancel
  // drops the change unasked.
  dialog.Type("+").Ok(Answering(Told("Line 1")));
  dialog.Cancel();
  EXPECT_FALSE(dialog.Exists());

  answers.record = {.capturing = true, .version = 2};
  dialog = Edit(rule);
  EXPECT_EQ(answers.record.version, 3);
  dialog.Cancel();
  EXPECT_EQ(answers.record.version, 13);
}

TEST_F(EditorClosing, ParseErrorBoxShowsTheLastErrorGiven) {
  auto* box = new YORRymParseErrorNotify(&Owner(), "ParseError");
  user.Do([&] { box->Display(); }, Answering(Told("YORRymParseErrorNotify", "YORRymParseErrorNotify.Self.Help")));
  // The first error is replaced before it is ever displayed, so the box has to show the second,
  // with One's counterpart Two as title.
  box->ChangeParseError({"First", "One"});
  box->ChangeParseError({"Second", "Two"});
  user.Do([&] { box->Display(); }, Answering(Told("Second")));
  EXPECT_EQ(user.boxes.back().title, "Two");
}

}  // namespace
