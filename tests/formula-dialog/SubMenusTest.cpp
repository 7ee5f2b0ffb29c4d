// What the menus of the tree offer, and the commands that act at once.
#include "Quillbook/host/documents/ParameterImport.h"
#include "Quillbook/host/knowledge/EquivalentDimensions.h"
#include "standin/documents/Container.h"
#include "standin/knowledge/RelationKinds.h"
#include "tests/support/DelayedMessages.h"
#include "tests/support/Tables.h"
#include "tests/support/UserTest.h"

namespace {

// Reads the entry names of tree menus and compares them with what the target's state allows, then
// chooses entries and checks their effect. Height usually carries the formulas and Width feeds
// them.
class SubMenus : public UserTest {
 protected:
  // Without a container this gives the top level of the menu, otherwise the entries of the submenu
  // with that name.
  Texts Items(const Target& target, const std::string& container = {}) { return user.MenuOf(target).Names(container); }
  // Asks the command header itself, so the state can be read even when no menu is open.
  static bool IsAvailable(const char* header) { return YORCommandHeader::GetHeaderFromList(header)->IsAvailable(); }

  // Several formulas for Height can exist side by side only while at most one is active, so these
  // are switched off as soon as they are added.
  TestRelation AddDeactivatedFormula(const YORUnicodeString& body) {
    const TestRelation formula = part.AddFormula(height, body);
    formula->Deactivate();
    return formula;
  }

  // Builds an action from its late type, names it in the part's container, defines it, and only
  // then hangs it into the relation set. Both lengths are passed as parameters whatever the body
  // uses.
  TestRelation AddAction(const char* lateType, const YORUnicodeString& name, const YORUnicodeString& body) {
    const TestRelation action(YORMake<standin::Action>(lateType));
    action->Initialize(*part->GetContainer(), name);
    action->Define({body, {width, height}});
    part.RelationSet()->Append(action);
    return action;
  }

  TestParameter width = part.AddLength("Width", "10mm");
  TestParameter height = part.AddLength("Height", "5mm");
};

// Parameters

TEST_F(SubMenus, ParameterIsOfferedWhatSuitsIt) {
  const TestParameter label = part.AddString("Label");
  label->SetLocked(true);
  label->SetHidden(true);
  const TestParameter readOnly = part.AddLength("Fixed");
  readOnly->SetUserAccessMode(YORIRymParm::UserAccessMode::ReadOnly);
  const TestParameter inBody = part.AddBody("Body").AddFeature("Block").AddReal("Ratio");
  const TestParameter ruled = part.AddLength("Ruled");
  part.AddRule("Rule", "Ruled = Width");
  part.AddFormula(height, "Width");

  // Each case shows one cause. Only the free length is offered EquDim; a formula turns the edit
  // entry into a submenu, whereas a rule just takes EquDim away; hidden or read-only parameters
  // cannot be hidden; and inside a body the entry for reordering is that of features.
  const std::pair<Target, Texts> cases[] = {
      {width, {"EditFormulaBis", "HideParam", "ReorderParam", "LockParam", "EquDim"}},
      {height, {"editExistingFormula", "HideParam", "ReorderParam", "LockParam"}},
      {ruled, {"EditFormulaBis", "HideParam", "ReorderParam", "LockParam"}},
      {label, {"EditFormulaBis", "ReorderParam", "UnLockParam"}},
      {readOnly, {"ReorderParam", "LockParam"}},
      {inBody, {"EditFormulaBis", "ReorderFeature", "LockParam"}},
      {part.ParameterSet(), {"HiddenParams"}},
      {part.ParameterSet().AddParameterSet("Dims"), {"HiddenParams", "ReorderParam"}},
  };
  for (const auto& [target, items] : cases) EXPECT_EQ(Items(target), items);

  // With this variable set, Height gets the plain edit entry in place of the submenu, although it
  // still has its formula.
  const ScopedEnvironment shortMenu("FORMULA_NEW_CTX_MENU");
  EXPECT_THAT(Items(height), ElementsAre("EditFormulaBis", "HideParam", "ReorderParam", "LockParam"));
}

TEST_F(SubMenus, EquivalentDimensionIsEditedAndNeverLocked) {
  const auto dimensions = YORRymRelationFactory::CreateEquivalentDimensions(part->GetFeatContainer());
  part.RelationSet()->Append(dimensions);
  // Being an output of the equivalent dimension is what changes the menu of Width: its edit entry
  // replaces EquDim, and the lock entry goes.
  dimensions->SetOutputs({width});
  EXPECT_THAT(Items(width), ElementsAre("EditFormulaBis", "HideParam", "ReorderParam", "EditEquDim"));
}

TEST_F(SubMenus, ParameterOfAnotherComponentGetsNoFormula) {
  const TestPart other("Plate");
  const TestProduct assembly;
  const TestFeature instance = assembly.AddInstance(part);
  // The same object can be reached through several components, so the path must start at the
  // component that is meant.
  const auto pathIn = [&](const TestFeature& component, const TestFeature& object) {
    return object->BuildPath(component->BuildPath());
  };
  // The component being edited is the other one, so the parameter may be looked at but not given a
  // formula. Activating its own component brings the entry back.
  user.Activate(pathIn(assembly.AddInstance(other), other));
  EXPECT_THAT(Items(pathIn(instance, TestFeature(width))), Not(Contains("EditFormulaBis")));
  user.Activate(pathIn(instance, part));
  EXPECT_THAT(Items(pathIn(instance, TestFeature(width))), Contains("EditFormulaBis"));
}

TEST_F(SubMenus, WithdrawnHeadersComeBackOnlyWhereTheyMay) {
  answers.frame.unavailableHeaderIdentifiers = {0x111, 0x1111};
  answers.dataManagementContext = {.inContext = true, .mode = 2};
  EXPECT_TRUE(user.MenuOf(width).CanChoose("HideParam"));
  EXPECT_FALSE(user.MenuOf(width).CanChoose("EditFormulaBis"));

  // Nothing but the mode differs from the checks above, so the mode alone decides whether the
  // formula entry comes back.
  answers.dataManagementContext.mode = 4;
  EXPECT_TRUE(user.MenuOf(width).CanChoose("EditFormulaBis"));
  EXPECT_FALSE(IsAvailable("EquDim"));
}

TEST_F(SubMenus, OlderHostGetsNoLockAndNoTableItems) {
  answers.switches.knowledgeLevel = 10;
  // The table drives Width, so an older host is the only reason why its row and file entries are
  // missing.
  const TestTable table(part, "T1", folder.Write("t.txt", kThreeRows), {width});
  EXPECT_THAT(Items(height), Not(Contains("LockParam")));
  EXPECT_THAT(Items(table), ElementsAre("RuleInactivate", "HideRel", "ReorderRel"));
}

TEST_F(SubMenus, ExternalParameterIsOfferedWhatItsLinkNeeds) {
  part.Publish("Span", height);
  const TestPart cover("Cover");
  const TestParameter imported(
      YORISpecImport_var(height)->Import(height->BuildPath(), cover->BuildPath(), YORISpecImport::Mode::Published));
  // Source and copy agree, so there is nothing to update and UpdateLink is not offered.
  EXPECT_THAT(Items(imported), ElementsAre("LockParam", "OpenPointedDoc", "Isolate", "Deactivate"));
  EXPECT_FALSE(user.DoubleClick(imported).Exists());

  // The source is now 12mm while the copy still holds 5mm, which brings up UpdateLink.
  height.Set("12mm");
  EXPECT_THAT(Items(imported), ElementsAre("LockParam", "OpenPointedDoc", "UpdateLink", "Isolate", "Deactivate"));
  user.MenuOf(imported).Choose("Deactivate");
  // The copy is still behind, but a link that is switched off offers no update.
  EXPECT_THAT(Items(imported), ElementsAre("LockParam", "OpenPointedDoc", "Isolate", "Activate"));
  user.MenuOf(imported).Choose("Activate");

  height.Set("13mm");
  // Plain has no link. It stands first to show that the command passes over it and still reaches
  // the imported parameter.
  user.Select({cover.AddLength("Plain"), imported});
  user.Start("Synchronize");
  EXPECT_EQ(imported.Text(), "13mm");
}

// Formulas

TEST_F(SubMenus, DeactivatedFormulaStopsDrivingUntilItIsActivated) {
  part.AddFormula(height, "Width * 2");
  EXPECT_THAT(Items(height, "editExistingFormula"), ElementsAre("EditFormula", "DeactivateFormula", "DeleteFormula"));
  user.MenuOf(height).Choose("editExistingFormula/DeactivateFormula");
  width.Set("7mm");
  // Height keeps 10 * 2 = 20mm, the last value from the formula, although Width is now 7mm.
  EXPECT_EQ(height.Text(), "20mm");

  EXPECT_THAT(Items(height),
              ElementsAre("EditFormulaBis", "newEditFormula", "HideParam", "ReorderParam", "LockParam", "EquDim"));
  // The number in the entries counts the deactivated formulas. With just one there is no numbered
  // level in between.
  EXPECT_THAT(Items(height, "newEditFormula"), ElementsAre("EditFormula1", "ActivateFormula1", "DeleteFormula1"));
  user.MenuOf(height).Choose("newEditFormula/ActivateFormula1");
  // Activation computes at once, 7 * 2 = 14mm, and that value stays when the formula is deleted.
  EXPECT_EQ(height.Text(), "14mm");

  user.MenuOf(height).Choose("editExistingFormula/DeleteFormula");
  EXPECT_THAT(part.RelationSet().ChildNames(), IsEmpty());
  EXPECT_EQ(height.Text(), "14mm");
}

TEST_F(SubMenus, NumbersCountOnlyDeactivatedFormulas) {
  // The rule also sets Height and is deactivated, but it is no formula and must not take up a
  // number.
  part.AddRule("Rule", "Height = 1mm")->Deactivate();
  const TestRelation first = AddDeactivatedFormula("Width * 2");
  AddDeactivatedFormula("Width * 3");
  // From two formulas on, each has a numbered submenu of its own.
  EXPECT_THAT(Items(height, "newEditFormula"), ElementsAre("1", "2"));

  user.MenuOf(height).Choose("newEditFormula/2/ActivateFormula2");
  // The second formula applies: 10 * 3 = 30mm.
  EXPECT_EQ(height.Text(), "30mm");
  // One deactivated formula is left, so the numbered level is gone. It cannot be activated, since
  // Height now has an active formula.
  EXPECT_THAT(Items(height, "newEditFormula"), ElementsAre("EditFormula1", "DeleteFormula1"));

  const std::string before = part.Snapshot();
  // Number 2 no longer exists, because numbers are dealt out again among the formulas still
  // deactivated. A number out of range changes nothing.
  user.Start("YORVudDeleteFormulaCmd", "2");
  EXPECT_EQ(part.Snapshot(), before);
  user.MenuOf(height).Choose("newEditFormula/DeleteFormula1");
  EXPECT_TRUE(first->IsRemoved());
  // Formula.2 is the active one and stays: number 1 in the menu meant the first deactivated
  // formula, not a name.
  EXPECT_THAT(part.RelationSet().ChildNames(), ElementsAre("Rule", "Formula.2"));
}

TEST_F(SubMenus, FormulaCommandsLeaveOtherRelationsAlone) {
  const TestRelation rule = part.AddRule("Rule", "Width = 1mm");
  const TestRelation formula = part.AddFormula(height, "Width");
  for (const Target& target : std::vector<Target>{width, rule, part, formula}) {
    // Checked at the start of each round, so it covers the targets before: a parameter set by a
    // rule, the rule itself and the part. The formula comes last and is the only one deleted.
    EXPECT_FALSE(formula->IsRemoved());
    user.Select({target});
    user.Start("YORVudDeleteFormulaCmd");
  }
  EXPECT_THAT(part.RelationSet().ChildNames(), ElementsAre("Rule"));
}

// Relations

TEST_F(SubMenus, RelationIsOfferedWhatSuitsIt) {
  const TestRelation check = part.AddCheck("Check", "Width > 0mm");
  check->Deactivate();
  check->SetHidden(true);
  const TestRelation driven = part.AddRule("Driven", "Height = 1mm");
  // A formula now decides whether the rule is active, so the menu must not offer to switch it by
  // hand.
  part.AddFormula(TestParameter(driven->ActivityParameter()), "Width > 1mm");
  const TestFeature relations = part.RelationSet();
  const TestFeature macros = relations.AddFeature("Macros", "VudMacrosSet");
  // The body breaks off after the equals sign, so the action cannot run and its run entry is
  // missing.
  const TestRelation broken = AddAction("vudAction", "Broken", "Width = ");

  // Compare neighbours to see the rules. The relation set itself cannot be hidden or moved but one
  // nested in it can, a law has no activity to switch, and a relation in a body is reordered as a
  // feature and cannot be hidden.
  const std::pair<Target, Texts> cases[] = {
      {part.AddRule("Rule", "let x (Real)"), {"RuleInactivate", "HideRel", "ReorderRel", "UpgradeRelation"}},
      {check, {"RuleActivate", "CheckHighlight", "ReorderRel", "UpgradeRelation"}},
      {driven, {"HideRel", "ReorderRel", "UpgradeRelation"}},
      {part.AddLaw("Law", {"x", "y"}, "y = x"), {"HideRel", "ReorderRel", "UpgradeRelation"}},
      {part.AddBody("Body").AddCheck("Inside", "true"),
       {"RuleInactivate", "CheckHighlight", "ReorderFeature", "UpgradeRelation"}},
      {relations.AddFeature("Reaction", "vudReaction"), {"RuleInactivate", "HideRel", "ReorderRel"}},
      {relations, {"HiddenRels", "MeasureUpd", "UpgradeRelation"}},
      {relations.AddRelationSet("More"), {"HiddenRels", "MeasureUpd", "HideRel", "ReorderRel", "UpgradeRelation"}},
      {macros, {"HiddenRels", "HideRel"}},
      {macros.AddFeature("Script", "vudVBScript"), {"VudVBScriptRun", "HideRel"}},
      {relations.AddFeature("Optimizations", "OptOptimizationSet"), {"HiddenRels", "HideRel"}},
      {AddAction("vudAction", "Action", "Width = 1mm"), {"VudActionRun", "HideRel", "ReorderRel", "UpgradeRelation"}},
      {broken, {"HideRel", "ReorderRel", "UpgradeRelation"}},
  };
  // Switched on to show that building menus, which has to inspect each relation, writes nothing to
  // the journal.
  answers.journal.isActive = true;
  for (const auto& [target, items] : cases) EXPECT_EQ(Items(target), items);
  EXPECT_THAT(answers.journal.lines, IsEmpty());
}

TEST_F(SubMenus, OpeningAMenuLeavesNothingToSave) {
  const TestRelation formula = part.AddFormula(height, "Width");
  // Saving first makes the document unmodified, so any change made by opening the menu would show.
  part.SaveAs(folder / "Bracket.part");
  EXPECT_THAT(Items(formula), Contains("RuleInactivate"));
  EXPECT_FALSE(part.Document().IsModified());
}

TEST_F(SubMenus, TableOffersItsFileCommands) {
  const TestTable table(part, "T1", folder.Write("t.txt", kThreeRows), {width});
  table.Sheet()->SetCopyMode(true);
  EXPECT_THAT(Items(table), ElementsAre("RuleInactivate", "HideRel", "ReorderRel", "AddRow", "DTExportContent"));

  // The file now has a row more than the table has read, and that difference brings up UpdateLink
  // until it is chosen.
  folder.Write("t.txt", std::string(kThreeRows) + "40\t1\td\n");
  EXPECT_THAT(Items(table), Contains("UpdateLink"));
  user.MenuOf(table).Choose("UpdateLink");
  EXPECT_THAT(Items(table), Not(Contains("UpdateLink")));
  // This table is tied to no parameter, so it is not offered a new row.
  EXPECT_THAT(Items(TestTable(part, "Unused", folder / "t.txt")), Not(Contains("AddRow")));
}

TEST_F(SubMenus, SetBeingDesignedCannotBeDeletedFromItsMenu) {
  user.Activate(part.RelationSet());
  {
    // The menu must be kept in a variable: Cut and Delete are withdrawn only while it exists, and
    // the end of the block gives them back.
    const auto menu = user.MenuOf(part.RelationSet());
    EXPECT_FALSE(IsAvailable("Cut") || IsAvailable("Delete"));
  }
  EXPECT_TRUE(IsAvailable("Cut") && IsAvailable("Delete"));
}

TEST_F(SubMenus, ActivityOfEachSelectedObjectIsToggled) {
  const TestRelation rule = part.AddRule("Rule", "Height = Width");
  const TestRelation check = part.AddCheck("Check", "true");
  const TestFeature reaction = part.RelationSet().AddFeature("Reaction", "vudReaction");
  rule->Deactivate();
  // The rule is off, so Height stays at 5mm until the rule is activated below.
  width.Set("7mm");
  answers.journal.isActive = true;

  user.Select({rule, check, reaction});
  const auto menu = user.MenuOf(rule);
  // The selection holds active and inactive objects, so both entries appear.
  EXPECT_THAT(menu.Names(), ElementsAre("RuleInactivate", "RuleActivate", "CheckHighlight", "HideRel", "ReorderRel",
                                        "UpgradeRelation"));
  // The entry toggles each object instead of activating them all: the rule goes on and sets Height
  // to 7mm, while the check and the reaction go off.
  menu.Choose("RuleActivate");
  EXPECT_EQ(height.Text(), "7mm");
  EXPECT_FALSE(check->IsActive());
  EXPECT_FALSE(YORIVudActivable_var(reaction)->IsActive());
  // Of the three changes only that of the check is written to the journal.
  EXPECT_THAT(answers.journal.lines, ElementsAre(HasSubstr("Check.Deactivate()")));
  // One update for each object, not one for the whole selection.
  EXPECT_THAT(answers.calls, Contains(HasSubstr("AutoUpdate")).Times(3));
}

TEST_F(SubMenus, ConflictingActivationIsReported) {
  const TestRelation loser = AddDeactivatedFormula("Width");
  // Height can follow only one active formula, so the first one cannot be activated while this one
  // is.
  part.AddFormula(height, "1mm");
  user.MenuOf(loser).Choose("RuleActivate");
  EXPECT_THAT(TakeMessages(), ElementsAre(MessageFrom("Formula.1", "Error", "Height")));
  // A refused activation leaves the formula as it was; the message names the parameter in dispute.
  EXPECT_FALSE(loser->IsActive());
}

TEST_F(SubMenus, HostIsAskedToUpgradeMeasureHighlightAndRun) {
  const TestRelation check = part.AddCheck("Check", "true");
  const TestTable table(part, "T1", folder.Write("t.txt", kThreeRows));
  const TestRelation action = AddAction("vudAction", "Action", "Width = 1mm");
  // Setting up the part may already have called the host, and the exact list below must hold only
  // what the menus cause.
  answers.calls.clear();

  user.MenuOf(check).Choose("UpgradeRelation");
  // For a set the relations in it are upgraded one by one, here the check and the action; the
  // table is left out.
  user.MenuOf(part.RelationSet()).Choose("UpgradeRelation");
  // The measures are updated within a transaction of their own, so three calls come from this one
  // entry.
  user.MenuOf(part.RelationSet()).Choose("MeasureUpd");
  user.MenuOf(check).Choose("CheckHighlight");
  user.MenuOf(action).Choose("VudActionRun");
  EXPECT_THAT(answers.calls, ElementsAre("Upgrade Check", "Upgrade Check", "Upgrade Action", "NewTransaction 1",
                                         "UpdateMeasures Bracket", "CommitTransaction 1", "YORCheckHighlightCmd",
                                         "YORUdfFeatureInstanciateSelect Actions"));
}

TEST_F(SubMenus, PatternIsExecutedAndDebugged) {
  // Adds the debug entry to the menu of the pattern.
  const ScopedEnvironment debugs("VudPatternDebug");
  const TestFeature block = part.AddFeature("Block");
  const TestParameter list = part.AddParameter(YORParmDictionary::ListType(), "Blocks",
                                               YORRymValue(YORRymValue::List{YORRymValue(YORBaseUnknown_var(block))}));
  const TestRelation pattern = AddAction("vudPattern", "Pattern", "");
  const YORIRymParmFactory_var factory = YORParmDictionary::GetVolatileFactory();
  // The parameters are bound by position: a1 is the block and a2 the list that contains it. The
  // rest of the test has no meaning without this body, hence the assertion.
  ASSERT_TRUE(
      pattern->ChangeBody({.text = "let x (Feature)\nx = a1\nx = a2",
                           .parameters = {factory->CreateObjectReference(block), factory->CreateObjectReference(list)},
                           .isPositional = true}));
  // A pattern that is up to date still lists its execution entry, but the entry cannot be chosen.
  pattern->SetUpToDate(true);
  EXPECT_THAT(Items(pattern), ElementsAre("VudPatternExecution", "VudPatternExecutionUpgrade", "ReorderParam",
                                          "VudPatternDebugUpdate", "UpgradeRelation"));
  EXPECT_FALSE(user.MenuOf(pattern).CanChoose("VudPatternExecution"));
  // Everything is up to date at this point, so debugging shows no message.
  user.MenuOf(pattern).Choose("VudPatternDebugUpdate");

  // The pattern needs this to become executable, and the other two give the debug command
  // something to report.
  for (const YORISpecObject_var& feature : YORListValYORISpecObject_var{pattern, block, list})
    feature->SetUpToDate(false);
  // Two messages follow: first the inputs themselves, the block and the list, and then what is out
  // of date inside the list, which is the block again.
  user.MenuOf(pattern).Choose("VudPatternDebugUpdate",
                              Answering(Told("Following features are not uptodate:\nBlock\nBlocks"),
                                        Told("In list Blocks, following objects are not uptodate\nBlock")));
  user.MenuOf(pattern).Choose("VudPatternExecution");
  user.MenuOf(pattern).Choose("VudPatternExecutionUpgrade");
  user.Start("YORVudPatternSubMenuCmd");
  EXPECT_THAT(answers.calls, ElementsAre("Execute Pattern", "UpgradeInstances Pattern", "Execute Pattern"));

  part.AddBody("Body")->Append(pattern);
  // In a body the pattern loses its entry for reordering, and the debug entry as well, although
  // the variable is still set.
  EXPECT_THAT(Items(pattern), ElementsAre("VudPatternExecution", "VudPatternExecutionUpgrade", "UpgradeRelation"));
}

}  // namespace
