/*
 * Checks what the tree draws for parameters, relations and their sets: labels, pixmaps, masks,
 * tooltips, children, and the answer to a double click. Each test starts with a Height of 10mm and
 * a Width, changes the objects or the host's answers, and reads the result through NodeOf. Changes
 * to the objects themselves are expected to show at once, whereas new settings and the environment
 * variable for reordering are followed by a RedrawAll before nodes are read.
 */
#include "Quillbook/host/documents/ParameterImport.h"
#include "Quillbook/host/settings.h"
#include "standin/documents/Container.h"
#include "standin/knowledge/KnowledgeObjects.h"
#include "tests/support/TreeDriver.h"
#include "tests/support/UserTest.h"

namespace {

using AccessMode = YORIRymParm::UserAccessMode;

class TreeNodes : public UserTest {
 protected:
  // Both settings are written on each call, so a test never depends on what was there before. The
  // redraw comes last, or existing nodes could keep labels made under the old settings.
  static void ViewWith(bool value, bool formula) {
    YORSettingRepository* const settings = YORSettingRepository::GetRepository("Knowledge");
    settings->Write("ParametersViewWithValue", int{value});
    settings->Write("ParametersViewWithFormula", int{formula});
    standin::Tree::RedrawAll();
  }

  // Read afresh, since the tree does not see the host's answers change.
  static Texts MasksOf(const Target& target) {
    standin::Tree::RedrawAll();
    return NodeOf(target).Masks();
  }

  static void Hide(const OrvelKnowledgeObject_var& object) { object->SetHidden(true); }

  // A relation of any late type, whose body is that of a rule.
  TestRelation AddRelation(std::string_view lateType, const YORUnicodeString& name, const YORUnicodeString& body = "") {
    const auto relation = YORMake<standin::RelationExp>(lateType);
    relation->Initialize(*part->GetContainer(), name);
    relation->Define({body, YORParmDictionary::VisibleParms(part, /*recursively=*/false)});
    relation->Evaluate();
    part.RelationSet()->Append(relation);
    return TestRelation(relation);
  }

  TestParameter height = part.AddLength("Height", "10mm");
  TestParameter width = part.AddLength("Width");
};

TEST_F(TreeNodes, DoubleClickOpensTheEditorOfAFormulaThatIsNotBroken) {
  const auto formula = part.AddFormula(width, "Height*2");
  auto editor = NodeOf(formula).DoubleClick();
  EXPECT_EQ(editor.Text("param_editor"), "Width");
  EXPECT_EQ(editor.Text("text_editor"), "Height*2");
  editor.Cancel();

  // Activation needs a path that leads to the formula: neither an empty path nor one to the
  // parameter it drives opens an editor.
  EXPECT_EQ(YORIEdit_var(formula)->Activate({}), nullptr);
  EXPECT_EQ(YORIEdit_var(formula)->Activate(YORPathElement(width)), nullptr);
  // The host names broken relations by their names, and the first formula of a part is called
  // Formula.1.
  answers.relations.temporarilyBroken = {"Formula.1"};
  EXPECT_FALSE(NodeOf(formula).DoubleClick().Exists());
}

TEST_F(TreeNodes, DoubleClickShowsAParameterUnlessItIsLinkedToAnotherDocument) {
  auto dialog = NodeOf(height).DoubleClick();
  EXPECT_EQ(dialog.As().GetName(), "RenameParam");
  dialog.Cancel();

  const TestPart cover("Cover");
  // Importing in Direct mode gives Cover a parameter that is linked to Height in the other
  // document, and that one has no dialog to open.
  const TestParameter linked(
      YORISpecImport_var(height)->Import(height->BuildPath(), cover->BuildPath(), YORISpecImport::Mode::Direct));
  EXPECT_FALSE(NodeOf(linked).DoubleClick().Exists());
}

TEST_F(TreeNodes, DrivenParameterShowsItsValueAndFormula) {
  const auto formula = part.AddFormula(width, "Height*2");
  // With both settings untouched the labels are bare names; the value and the formula are added
  // once ViewWith turns them on.
  EXPECT_THAT(NodeOf(part.ParameterSet()).ChildLabels(), ElementsAre("Height", "Width"));

  ViewWith(/*value=*/true, /*formula=*/true);
  EXPECT_THAT(NodeOf(part).ChildLabels(), ElementsAre("Parameters", "Relations"));
  EXPECT_EQ(NodeOf(width).Label(), "Width=20mm=Height*2");
  EXPECT_EQ(NodeOf(width).Pixmap(), "I_ParameterGraduate");
  EXPECT_EQ(NodeOf(height).Pixmap(), "I_NewParameter");
  EXPECT_EQ(NodeOf(formula).Label(), "Formula.1: Width=Height*2");

  // The driven label follows its input even when that input is hidden: 15mm gives 30mm, and the
  // new name Depth appears in the formula's text.
  height.Set("15mm");
  height->SetHidden(true);
  EXPECT_EQ(NodeOf(part.ParameterSet()).Label(), "Parameters [...] (1)");
  EXPECT_THAT(NodeOf(part.ParameterSet()).ChildLabels(), ElementsAre("Width=30mm=Height*2"));
  height->Rename("Depth");
  EXPECT_THAT(NodeOf(part.ParameterSet()).ChildLabels(), ElementsAre("Width=30mm=Depth*2"));

  // Width is still driven at this point, so the lock's pixmap takes precedence over the one for
  // driven parameters.
  width->SetLocked(true);
  EXPECT_EQ(NodeOf(width).Pixmap(), "I_LockedParameter");
  width->DetachFromDrivingRelation();
  EXPECT_EQ(NodeOf(formula).Label(), "???\?=Depth*2");
}

TEST_F(TreeNodes, SetCountsItsHiddenMembersAsTheyAreHiddenShownAndRemoved) {
  const auto depth = part.AddLength("Depth");
  // The same node is read throughout, so its label has to be refreshed by each change and not by
  // looking the node up again.
  const NodeDriver set = NodeOf(part.ParameterSet());
  EXPECT_EQ(set.Label(), "Parameters");

  height->SetHidden(true);
  EXPECT_EQ(set.Label(), "Parameters [...] (1)");
  depth->SetHidden(true);
  // Renaming a member that is already hidden must not count it a second time.
  height->Rename("Size");
  EXPECT_EQ(set.Label(), "Parameters [...] (2)");
  height->SetHidden(false);
  EXPECT_EQ(set.Label(), "Parameters [...] (1)");
  // Depth is removed while still hidden, so the count must drop from 1 to none and take the dots
  // with it.
  depth->Remove();
  EXPECT_EQ(set.Label(), "Parameters");
}

// A set keeps its listed members after a change of their own state only while that change neither hides nor shows one,
// and finds each member's node where it is listed now.
TEST_F(TreeNodes, SetListsAgainTheMembersThatTheirOwnChangesHideShowOrMakeMaterials) {
  const auto depth = part.AddLength("Depth");
  depth->SetHidden(true);
  const auto block = part.AddFeature("Block");
  const auto colour = block.AddString("Colour");
  // The set Own is empty. What it lists later is the Material of the feature that holds it, so it
  // must also watch a parameter that is not its member.
  const NodeDriver own = NodeOf(block.AddParameterSet("Own"));
  const NodeDriver set = NodeOf(part.ParameterSet());
  EXPECT_THAT(set.ChildLabels(), ElementsAre("Height", "Width"));
  EXPECT_THAT(own.ChildLabels(), IsEmpty());

  width->Rename("Breadth");
  EXPECT_THAT(set.ChildLabels(), ElementsAre("Height", "Breadth"));
  height->SetHidden(true);
  EXPECT_THAT(set.ChildLabels(), ElementsAre("Breadth"));
  height->SetHidden(false);
  EXPECT_THAT(set.ChildLabels(), ElementsAre("Height", "Breadth"));
  // Width was second in the list, then first, then second again; its node must be found by the
  // present place and not by a remembered one.
  EXPECT_EQ(NodeOf(width).Label(), "Breadth");
  // Two changes before the next reading: one member leaves and another comes, so the list has two
  // entries before and after. Comparing sizes would miss it.
  height->SetHidden(true);
  depth->SetHidden(false);
  EXPECT_THAT(set.ChildLabels(), ElementsAre("Breadth", "Depth"));
  EXPECT_EQ(NodeOf(width).Label(), "Breadth");

  // A new name is enough to make the string a material, and hiding it takes it out of the set
  // again.
  colour->Rename("Material");
  EXPECT_THAT(own.ChildLabels(), ElementsAre("Material"));
  colour->SetHidden(true);
  EXPECT_THAT(own.ChildLabels(), IsEmpty());
}

TEST_F(TreeNodes, OnlyTheUsersFormulasShowInAParametersLabel) {
  ViewWith(/*value=*/false, /*formula=*/true);
  const auto formula = part.AddFormula(width, "Height");
  // Neither driven parameter shows a formula: Width's is in the Applicative state, and Depth is
  // driven by a rule.
  formula->SetState(YORIRymNaming::State::Applicative);
  const auto depth = part.AddLength("Depth");
  part.AddRule("Rule", "Depth = Height");

  EXPECT_THAT(NodeOf(part.ParameterSet()).ChildLabels(), ElementsAre("Height", "Width", "Depth"));
}

TEST_F(TreeNodes, FeatureShowsOnlyTheUsersParametersAndItsMaterial) {
  const auto block = part.AddFeature("Block");
  block.AddLength("Depth");
  // Access decides what a feature shows. Depth keeps its default and stays out, Gap is made the
  // user's own, and the string called Material shows without that.
  block.AddLength("Gap")->SetUserAccessMode(AccessMode::User);
  block.AddString("Material");
  EXPECT_THAT(NodeOf(block).ChildLabels(), ElementsAre("Gap", "Material"));

  EXPECT_THAT(NodeOf(block.AddParameterSet("Own")).ChildLabels(), ElementsAre("Material"));
}

TEST_F(TreeNodes, TooltipIsTheCommentWithItsFirstValueMarkFilled) {
  const auto formula = part.AddFormula(width, "Height*2");
  // In the source the doubled backslash stands for a single one, so the mark is a backslash and a
  // V. Only the first is replaced, by 10mm for the parameter; a formula fills in the value of its
  // output, here 20mm.
  height->SetComment("\\V, not \\V");
  formula->SetComment("Gives \\V");

  EXPECT_EQ(NodeOf(height).Tooltip(), "10mm, not \\V");
  EXPECT_EQ(NodeOf(formula).Tooltip(), "Gives 20mm");
  EXPECT_EQ(NodeOf(width).Tooltip(), "Width");
  // At this level comments are ignored and the tooltip falls back to the name, as it does for
  // Width, which has no comment.
  answers.switches.knowledgeLevel = 14;
  EXPECT_EQ(NodeOf(height).Tooltip(), "Height");
}

TEST_F(TreeNodes, CheckShowsItsLightAndMessageWithoutAWord) {
  const auto relation = part.AddCheck("Tall", "Height > 5mm");
  const YORIRymCheck_var check = relation;
  check->SetMessage("Too low");
  check->ResultParameter()->SetUserAccessMode(AccessMode::User);
  relation->SetComment("Keeps it upright");
  EXPECT_EQ(NodeOf(relation).Pixmap(), "I_GreenLight");
  EXPECT_EQ(NodeOf(relation).Tooltip(), "Keeps it upright");

  // Height > 5mm held for 10mm and fails for 1mm. The check's message then takes the place of its
  // comment in the tooltip.
  height.Set("1mm");
  check->SeverityParameter()->Valuate("Warning");
  const YORErrorScope errors(YORErrorDisposal::Drop);
  // Drawing has to find out the check's result without side effects: no message reaches the error
  // scope, messages are still enabled afterwards, and the tree's revision stays the same, so
  // drawing never asks for another drawing.
  const standin::TreeRevision revision = standin::Tree::Revision();
  EXPECT_EQ(NodeOf(relation).Pixmap(), "I_RedLight");
  EXPECT_EQ(NodeOf(relation).Tooltip(), "Too low");
  EXPECT_EQ(NodeOf(check->ResultParameter()).Tooltip(), "Too low");
  EXPECT_THAT(MessagesOf(errors), IsEmpty());
  EXPECT_TRUE(YORRymValueServices::AreVUDMessagesEnabled());
  EXPECT_EQ(standin::Tree::Revision(), revision);

  // The level also decides whether the result parameter wears the light of its check. Once the
  // check is deactivated, the parameter goes back to the ordinary pixmap.
  answers.switches.knowledgeLevel = 11;
  standin::Tree::RedrawAll();
  EXPECT_EQ(NodeOf(check->ResultParameter()).Pixmap(), "I_RedLight");
  relation->Deactivate();
  EXPECT_EQ(NodeOf(check->ResultParameter()).Pixmap(), "I_NewParameter");
}

TEST_F(TreeNodes, DrawingLeavesASavedDocumentUnmodified) {
  const auto check = part.AddCheck("Tall", "Height > 5mm");
  part.SaveAs(folder / "Bracket.json");

  // Reading the light needs the check's result, and obtaining it must not count as a change to the
  // saved document.
  EXPECT_EQ(NodeOf(check).Pixmap(), "I_GreenLight");
  EXPECT_FALSE(part.Document().IsModified());
}

TEST_F(TreeNodes, EachKindOfRelationRanksItsStatesInItsOwnOrder) {
  const std::string inactive = "I_MaskInactive", unresolved = "I_MaskUnresolved", unknown = "I_MaskUnknowStatus";
  // Each row gives the masks expected in four successive states, in drawing order. An empty list
  // means no mask, so the last three kinds don't show that they are inactive. Formulas let
  // inactive win over unresolved, rules and checks the reverse, and a set of equations may draw
  // several masks, even the same one twice.
  const struct {
    const char* lateType;
    const char* pixmap;
    Texts whenBroken, whenBrokenAndInactive, whenInactive, whenInactiveAndUnresolved;
  } kinds[] = {
      {"RelationExpFct", "I_BlankFormula", {unknown}, {inactive}, {inactive}, {inactive}},
      {"RelationExpPg", "I_Rules", {unknown}, {inactive}, {inactive}, {unresolved}},
      {"RelationExpCtr", "I_RedLight", {unknown}, {inactive}, {inactive}, {unresolved}},
      {"RelationExpEqu",
       "I_SetOfEquations",
       {unknown, unknown},
       {inactive, unknown, inactive},
       {inactive},
       {unresolved, inactive}},
      {"RymLaw", "I_BlankRymLaw", {unknown}, {unknown}, {}, {unresolved}},
      {"ConstraintSatisfaction", "I_CntSatisfactionR10", {unknown}, {unknown}, {}, {unresolved}},
      {"vudAction", "I_vudAction", {unknown}, {unknown}, {}, {unresolved}},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.lateType);
    // Every round makes its own Input, because the round ends by removing it to leave the body
    // with a name that can't be resolved.
    const auto input = part.AddLength("Input");
    const auto relation = AddRelation(kind.lateType, "R", "Width = Input");
    EXPECT_EQ(NodeOf(relation).Pixmap(), kind.pixmap);
    EXPECT_THAT(MasksOf(relation), IsEmpty());

    // The answer goes by name, which is why every kind is called R. It stays in force while the
    // relation is deactivated, to get both states at once, and is then cleared to see inactivity
    // alone.
    answers.relations.temporarilyBroken = {"R"};
    EXPECT_EQ(MasksOf(relation), kind.whenBroken);
    relation->Deactivate();
    EXPECT_EQ(MasksOf(relation), kind.whenBrokenAndInactive);
    answers.relations.temporarilyBroken.clear();
    EXPECT_EQ(MasksOf(relation), kind.whenInactive);
    input->Remove();
    // The relation is declared up to date because the expected lists hold no mask for a pending
    // update.
    relation->SetUpToDate(true);
    EXPECT_EQ(MasksOf(relation), kind.whenInactiveAndUnresolved);
    // The next kind uses the same name and the same set, so this one must be gone first.
    relation->Remove();
  }
}

TEST_F(TreeNodes, WaitingFormulaMarksItselfItsParameterAndItsSet) {
  const auto formula = part.AddFormula(width, "Height*2");
  // An asynchronous formula isn't run when Height changes. It waits for the part's update, and
  // until then the formula, the parameter it drives and the set that holds it all carry the mask.
  formula->SetSynchronous(false);
  height.Set("20mm");
  for (const Target& target : {Target(formula), Target(width), Target(part.RelationSet())}) {
    EXPECT_THAT(NodeOf(target).Masks(), ElementsAre("I_MaskToUpdate"));
  }

  part->Update();
  for (const Target& target : {Target(formula), Target(width), Target(part.RelationSet())}) {
    EXPECT_THAT(NodeOf(target).Masks(), IsEmpty());
  }
}

TEST_F(TreeNodes, WithoutPropagationFormulasAreMarkedButRulesAreNot) {
  const auto formula = part.AddFormula(width, "Height*2");
  part.AddLength("Depth");
  const auto rule = part.AddRule("Rule", "Depth = Height");
  // With propagation off, the change of Height leaves formula and rule alike without a new run,
  // but only the formula says so, and only while the host reports an update context.
  answers.switches.noPropagation = true;
  height.Set("20mm");

  EXPECT_THAT(MasksOf(formula), ElementsAre("I_MaskToUpdate"));
  EXPECT_THAT(MasksOf(rule), IsEmpty());
  answers.relations.hasUpdateContext = false;
  EXPECT_THAT(MasksOf(formula), IsEmpty());
}

TEST_F(TreeNodes, InWorkCheckIsUnderlinedWhateverTheSwitch) {
  const auto rule = part.AddRule("Rule", "Width = Height");
  const auto check = part.AddCheck("Tall", "Height > 5mm");
  const auto isUnderlinedInWork = [&](const TestRelation& relation) {
    YORIPrtPart_var(part)->SetCurrentFeature(relation);
    return NodeOf(relation).IsUnderlined();
  };

  EXPECT_TRUE(isUnderlinedInWork(rule));
  // The rule is the one in work here, so the check has no line under it yet.
  EXPECT_FALSE(NodeOf(check).IsUnderlined());
  // With the switch off, rules lose their underline even when they are in work, while the check
  // gets one.
  answers.switches.hybridBodyPhase2 = false;
  EXPECT_TRUE(isUnderlinedInWork(check));
  EXPECT_FALSE(isUnderlinedInWork(part.AddRule("Other", "/* nothing */")));
}

TEST_F(TreeNodes, RelationSetKeepsTheDocumentsOrderOrGroupsByKind) {
  const auto set = part.RelationSet();
  set.AddRelationSet("Inner");
  // Not all of these are listed. Shape is a plain feature and Unseen is in the NotSeen state, so
  // both are left out without being counted; Hidden is left out too but makes up the (1) in the
  // label.
  set.AddFeature("Behaviour", "Behaviour");
  set.AddFeature("Shape");
  AddRelation("RymLaw", "Law");
  AddRelation("RelationExpPg", "Rule");
  AddRelation("RelationExpPg", "Unseen")->SetState(YORIRymNaming::State::NotSeen);
  Hide(AddRelation("RelationExpPg", "Hidden"));
  part.AddFormula(width, "Height");
  const auto listed = [&] {
    standin::Tree::RedrawAll();
    return NamesOf(NodeOf(set).ChildObjects());
  };
  const auto inDocumentOrder = ElementsAre("Inner", "Behaviour", "Law", "Rule", "Formula.1");
  const auto grouped = ElementsAre("Formula.1", "Rule", "Law", "Inner", "Behaviour");

  // The journal is active during the listing to show that merely reading a set writes no line to
  // it.
  answers.journal.isActive = true;
  EXPECT_THAT(listed(), inDocumentOrder);
  EXPECT_EQ(NodeOf(set).Label(), "Relations [...] (1)");
  EXPECT_THAT(answers.journal.lines, IsEmpty());

  // While a record of version 0 is replayed, members are grouped by kind. The first listing raises
  // the version, so the second one already follows the document's order; the two readings can't be
  // swapped.
  answers.record = {.replaying = true, .version = 0};
  EXPECT_THAT(listed(), grouped);
  EXPECT_THAT(listed(), inDocumentOrder) << "Listing has brought the record to the present version.";

  // The variable is set until the end of the test and calls for grouping without regard to the
  // record's version.
  const ScopedEnvironment reorder("VUD_TREE_REORDER");
  EXPECT_THAT(listed(), grouped);
}

TEST_F(TreeNodes, GroupedParameterSetListsEvenHiddenSetsLast) {
  // Ungrouped, both hidden members are left out. Grouped, the rule moves ahead of the sets and the
  // hidden set appears at the end, while the hidden check stays out.
  const auto set = part.ParameterSet();
  set.AddParameterSet("Shown");
  Hide(set.AddParameterSet("Hidden"));
  set.AddRule("Rule", "Width = Height");
  Hide(set.AddCheck("Check", "true"));
  EXPECT_THAT(NodeOf(set).ChildLabels(), ElementsAre("Height", "Width", "Shown", "Rule"));

  const ScopedEnvironment reorder("VUD_TREE_REORDER");
  standin::Tree::RedrawAll();
  EXPECT_THAT(NodeOf(set).ChildLabels(), ElementsAre("Height", "Width", "Rule", "Shown", "Hidden"));
}

TEST_F(TreeNodes, SetOpensWithoutTheSetsInIt) {
  const auto inner = part.ParameterSet().AddParameterSet("Inner");
  NodeOf(part.ParameterSet())->SetExpanded(true);
  EXPECT_FALSE(NodeOf(inner)->IsExpanded());
}

TEST_F(TreeNodes, MacrosAndOptimizationsListTheirOwnKinds) {
  const auto macros = part.AddFeature("Macros", "VudMacrosSet");
  const auto script = macros.AddFeature("Script", "vudVBScript");
  // Secret is a macro and is counted as hidden. Stray is of another kind, so it is neither listed
  // nor counted.
  Hide(macros.AddFeature("Secret", "vudVBScript"));
  macros.AddFeature("Stray");
  EXPECT_EQ(NodeOf(macros).Label(), "Macros [...] (1)");
  EXPECT_THAT(NodeOf(macros).ChildLabels(), ElementsAre("Script"));
  EXPECT_EQ(NodeOf(script).Pixmap(), "I_VudMacro");

  const auto optimizations = part.AddFeature("Studies", "OptOptimizationSet");
  // Fit is appended before Lighten is created but listed after it, so optimizations come first
  // whatever the document's order.
  optimizations->Append(AddRelation("ConstraintSatisfaction", "Fit"));
  const auto optimization = optimizations.AddFeature("Lighten", "OptOptimization");
  optimization.AddLength("Goal")->SetUserAccessMode(AccessMode::User);
  EXPECT_EQ(NodeOf(optimizations).Pixmap(), "I_Optimizations");
  EXPECT_THAT(NodeOf(optimizations).ChildLabels(), ElementsAre("Lighten", "Fit"));
  EXPECT_EQ(NodeOf(optimization).Pixmap(), "I_OptimizeInGraph");
  EXPECT_THAT(NodeOf(optimization).ChildLabels(), IsEmpty());

  // Goal belongs to the user, yet the optimization shows no children until the host reports the
  // solver as loaded.
  answers.optimizations.solverLoaded = true;
  standin::Tree::RedrawAll();
  EXPECT_THAT(NodeOf(optimization).ChildLabels(), ElementsAre("Goal"));
}

TEST_F(TreeNodes, PatternShowsItsPriorityAndEachOfItsObjectsOnce) {
  const auto pattern = AddRelation("vudPattern", "Holes");
  const auto inputs = TestFeature(pattern).AddParameterSet("Inputs");
  // Inputs is both a child of the pattern and its input set, so it is reached in two ways and must
  // still appear once. Height comes from the pattern's lists.
  pattern->SetSpecObject(standin::pattern::kInputSet, inputs);
  pattern->SetSpecObjects(standin::pattern::kLists, {height});
  YORIVudUpdatePriorityClient_var(pattern)->SetUpdatePriority(3);
  EXPECT_EQ(NodeOf(pattern).Label(), "Holes");

  // The priority of 3 was already set above, but the label mentions it only in automatic mode.
  pattern->SetInteger(standin::pattern::kMode, static_cast<int>(YORIVudPattern::Mode::Automatic));
  pattern->SetUpToDate(false);
  const NodeDriver node = NodeOf(pattern);
  EXPECT_EQ(node.Label(), "Holes (priority 3)");
  EXPECT_THAT(node.ChildLabels(), ElementsAre("Inputs", "Height"));
  EXPECT_THAT(node.Masks(), ElementsAre("I_MaskToUpdate"));

  node.DoubleClick();
  EXPECT_FALSE(node->IsExpanded());
}

}  // namespace
