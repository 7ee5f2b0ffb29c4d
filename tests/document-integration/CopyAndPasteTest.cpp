/*
 * Copies, cuts, pastes, drags and deletes parameters, relations, sets and features within and
 * between documents, then checks what arrives and what the source keeps. Most tests work through
 * the fixture's EditMenu, while PasteDirectly and PasteInStages call the paste interface with a
 * chosen format and target. A link is usually proved by changing an input and reading the output:
 * with Height * 2, setting the copied Height to 15mm must make the copied Width 30mm while the
 * original stays at 20mm. The replies of the surrounding services are set in answers before the
 * edit they affect, and the calls made to them are read back from answers.calls.
 */
#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/document-integration/YORPasteSupport.h"
#include "Quillbook/host/documents/ExternalLink.h"
#include "Quillbook/host/knowledge/EquivalentDimensions.h"
#include "standin/commands/UndoLog.h"
#include "standin/documents/Part.h"
#include "standin/knowledge/Measure.h"
#include "standin/paste/PasteServices.h"
#include "standin/paste/Transfer.h"
#include "tests/support/DelayedMessages.h"
#include "tests/support/EditMenu.h"
#include "tests/support/Tables.h"
#include "tests/support/TreeDriver.h"
#include "tests/support/UserTest.h"

namespace {

using AccessMode = YORIRymParm::UserAccessMode;
using Objects = YORListValYORBaseUnknown_var;
using testing::IsSupersetOf;
using testing::UnorderedElementsAre;

const YORFormat* Format(std::string_view name) { return YORFormat::GetRegisteredFormat(name); }

TestRelation DriverOf(const TestParameter& parameter) { return TestRelation(parameter->DrivingRelation()); }

// In Bracket, Formula.1 drives Width by Height * 2. Cover is empty.
class CopyAndPaste : public UserTest {
 protected:
  // As a program would: from document to document, or by way of a clipboard.
  Objects PasteDirectly(const Objects& objects, const YORPasteTargets* targets, std::string_view format) {
    // The result is assigned inside the lambda because the paste runs as a step of the simulated
    // user. A null targets is allowed and gives a copy without a father.
    Objects copies;
    user.Do([&] { copies = YORICutAndPastable_var(cover)->Paste(objects, targets, Format(format)); });
    return copies;
  }
  // Extracts from Bracket in one format and pastes into Cover in another, so a test can tell which
  // stage refuses an object. The extraction is held in a local variable until the paste has
  // returned.
  Objects PasteInStages(const Objects& objects, std::string_view copyFormat, std::string_view pasteFormat) {
    const YORExtraction extraction = YORICutAndPastable_var(part)->Extract(objects, Format(copyFormat));
    const YORPasteTargets targets = {cover->BuildPath()};
    return PasteDirectly(extraction.objects, &targets, pasteFormat);
  }

  // Looked up on each call, because Cover starts empty and gets this set only with its first
  // linked paste.
  TestFeature ExternalSet() const { return cover.Find("External parameters"); }

  // Members are built in this order, and it matters: the formula needs Width and Height to exist.
  // It also puts Height before Width in the set, which several expected lists rely on.
  TestParameter height = part.AddLength("Height", "10mm");
  TestParameter width = part.AddLength("Width");
  TestRelation formula = part.AddFormula(width, "Height * 2");
  TestPart cover{"Cover"};
  EditMenu edit{user};
};

// Parameters and their formulas

TEST_F(CopyAndPaste, ParameterBringsItsFormulaAndALocalCopyOfItsInput) {
  // Saving first clears the modified state, so the later check shows that copying alone did not
  // mark Bracket as changed.
  part.SaveAs(folder / "Bracket.part");
  const std::string before = part.Snapshot();
  edit.Copy({width});
  edit.Paste(cover.ParameterSet());

  EXPECT_THAT(cover.ParameterSet().ChildNames(), ElementsAre("Width", "Height"));
  EXPECT_THAT(NodeOf(cover.RelationSet()).ChildLabels(), ElementsAre("Formula.1: Width=Height * 2"));
  EXPECT_EQ(cover.Parameter("Height").Text(), "10mm");
  cover.Parameter("Height").Set("15mm");
  EXPECT_EQ(cover.Parameter("Width").Text(), "30mm");
  EXPECT_EQ(part.Snapshot(), before);
  EXPECT_FALSE(part.Document().IsModified());
  // The driven parameter is announced as Out and the one that is read as In. Other calls may be
  // recorded as well, hence the superset.
  EXPECT_THAT(answers.calls, IsSupersetOf({"AddRefProxy Width Knowledge Relation: Relation Param Out Copy",
                                           "AddRefProxy Height Knowledge Relation: Relation Param In Copy"}));

  cover.SaveAs(folder / "Cover.part");
  // With both documents closed, the reopened formula can only work from what Cover itself has
  // stored: 1mm * 2 gives 2mm.
  standin::Session::Current().CloseDocuments();
  const TestPart reopened = TestPart::Open(folder / "Cover.part");
  reopened.Parameter("Height").Set("1mm");
  EXPECT_EQ(reopened.Parameter("Width").Text(), "2mm");
}

// Formulas of one shape, pasted together, each read their own copies and keep their own types.
TEST_F(CopyAndPaste, FormulasOfOneShapeKeepTheirOwnInputsAndTypes) {
  const TestParameter span = part.AddLength("Span");
  // Width and Span have the same formula on lengths, and Turn has its shape on angles. After the
  // paste 15mm must give 30mm for both lengths and 20deg must give 40deg, while the originals stay
  // at 20mm and 20deg.
  part.AddFormula(span, "Height * 2");
  const TestParameter tilt = part.AddAngle("Tilt", "10deg");
  const TestParameter turn = part.AddAngle("Turn");
  part.AddFormula(turn, "Tilt * 2");
  edit.Copy({width, span, turn});
  edit.Paste(cover.ParameterSet());

  cover.Parameter("Height").Set("15mm");
  cover.Parameter("Tilt").Set("20deg");
  EXPECT_EQ(cover.Parameter("Width").Text(), "30mm");
  EXPECT_EQ(cover.Parameter("Span").Text(), "30mm");
  EXPECT_EQ(cover.Parameter("Turn").Text(), "40deg");
  EXPECT_EQ(width.Text(), "20mm");
  EXPECT_EQ(turn.Text(), "20deg");
}

// A pasted rule reads and writes the pasted parameters, and is just what its text compiled in the new part would be.
TEST_F(CopyAndPaste, PastedBodyIsItsTextCompiledAgainstThePastedParameters) {
  const TestParameter gap = part.AddLength("Gap", "1mm");
  const TestParameter count = part.AddInteger("Count");
  // The text holds both kinds of comment and lines with and without indentation, so comparing the
  // bodies shows that the paste keeps the wording and not just the meaning. Count is both read and
  // written.
  const YORUnicodeString text =
      "/* both sizes */\nif (Width > Height) {\n  Gap = Width - Height // apart\n}\n"
      "else Gap = Height\nCount = 2 * Count";
  const TestRelation rule = part.AddRule("Sizes", text);
  const std::string before = part.Snapshot();
  edit.Copy({width, gap, count, rule});
  edit.Paste(cover.ParameterSet());

  const TestRelation pasted(cover.RelationSet().Find("Sizes"));
  ASSERT_TRUE(pasted);
  EXPECT_EQ(pasted.Body(), rule.Body());
  // The same text is compiled in Cover as a yardstick for the inputs and outputs of the pasted
  // rule. Both then drive Gap, which causes the error message expected at the end.
  const TestRelation fresh = cover.AddRule("Fresh", pasted->Body());
  EXPECT_EQ(fresh.Body(), pasted.Body());
  EXPECT_EQ(NamesOf(pasted->Parameters()), NamesOf(fresh->Parameters()));
  EXPECT_EQ(pasted->Parameters(), fresh->Parameters());
  EXPECT_EQ(pasted->Outputs(), fresh->Outputs());
  // The yardstick has to go before values are changed, so that the pasted rule alone drives the
  // outputs.
  fresh->Remove();

  cover.Parameter("Height").Set("15mm");
  // Height 15mm gives Width 30mm through the formula. Width is then greater than Height, so the
  // rule takes its first branch and Gap becomes 30 - 15 = 15mm.
  EXPECT_EQ(cover.Parameter("Width").Text(), "30mm");
  EXPECT_EQ(cover.Parameter("Gap").Text(), "15mm");
  EXPECT_EQ(part.Snapshot(), before);
  EXPECT_THAT(TakeMessages(), ElementsAre(MessageFrom("Fresh", "Error", "another relation drives Gap")));
}

TEST_F(CopyAndPaste, RelationsAndRepeatedPastesShareOneLocalCopyWhileItIsThere) {
  const TestRelation check = part.AddCheck("Tall", "Height > 1mm");
  edit.Copy({width, check});
  // The first paste brings Width, Tall and a local Height that both relations read. The second
  // finds that Height and uses it again, so Width.1 is the only new parameter.
  edit.Paste(cover);
  edit.Paste(cover);
  EXPECT_THAT(cover.ParameterSet().ChildNames(), ElementsAre("Width", "Height", "Width.1"));
  EXPECT_THAT(cover.RelationSet().ChildNames(), ElementsAre("Tall", "Formula.1", "Tall.1", "Formula.2"));

  const TestPart third("Lid");
  edit.Paste(third);
  EXPECT_THAT(third.ParameterSet().ChildNames(), ElementsAre("Width", "Height"));
  // With the local Height deleted there is nothing left to share. The next paste must bring a new
  // one, and the formula of Width.1 must read it.
  edit.Delete({third.Parameter("Height")});
  edit.Paste(third);
  EXPECT_EQ(DriverOf(third.Parameter("Width.1"))->Inputs().First(), third.Parameter("Height"));
}

TEST_F(CopyAndPaste, CopyInItsOwnDocumentReadsTheSameInputAndIsNotDisturbedByTheClipboard) {
  edit.Copy({width});
  // The copy on the clipboard must not show up as another reader of Height; otherwise merely
  // copying would change the document.
  EXPECT_THAT(height->Relations(YORIRymParm::Role::Any), ElementsAre(formula));
  edit.Paste(width);
  // Pasting onto Width puts the copy just before it. No second Height appears, because in its own
  // document the copy can read the original input: 4mm * 2 gives 8mm.
  EXPECT_THAT(part.ParameterSet().ChildNames(), ElementsAre("Height", "Width.1", "Width"));
  height.Set("4mm");
  EXPECT_EQ(part.Parameter("Width.1").Text(), "8mm");

  edit.Copy({formula});
  EXPECT_THAT(width->Relations(YORIRymParm::Role::Any), ElementsAre(formula));
  edit.Paste(formula);
  // Formula.2 came with Width.1, so this copy becomes Formula.3 and stands before the formula it
  // was pasted on. Width already has a driver, so the copy arrives inactive and Formula.1 keeps
  // driving.
  EXPECT_THAT(part.RelationSet().ChildNames(), ElementsAre("Formula.3", "Formula.1", "Formula.2"));
  EXPECT_FALSE(TestRelation(part.Find("Formula.3"))->IsActive());
  EXPECT_EQ(DriverOf(width), formula);
}

TEST_F(CopyAndPaste, FormulaAloneDrivesLocalCopiesOfItsParametersAndACutOneComesBackToItsOutput) {
  edit.Copy({formula});
  edit.Paste(cover);
  EXPECT_THAT(cover.ParameterSet().ChildNames(), ElementsAre("Width", "Height"));
  cover.Parameter("Height").Set("1mm");
  EXPECT_EQ(cover.Parameter("Width").Text(), "2mm");
  EXPECT_EQ(width.Text(), "20mm");

  // Cutting the formula frees Width. On pasting back into the same part no parameters are copied;
  // the formula takes up its old output and input, and 4mm again gives 8mm.
  edit.Cut({formula});
  EXPECT_FALSE(width->DrivingRelation());
  edit.Paste(part);
  EXPECT_THAT(part.ParameterSet().ChildNames(), ElementsAre("Height", "Width"));
  height.Set("4mm");
  EXPECT_EQ(width.Text(), "8mm");
}

// Selected first, the formula is copied before the parameters that it reads and drives, and takes their copies.
TEST_F(CopyAndPaste, FormulaSelectedBeforeItsParametersDrivesTheirCopies) {
  edit.Copy({formula, width, height});
  edit.Paste(cover);
  EXPECT_THAT(cover.ParameterSet().ChildNames(), UnorderedElementsAre("Width", "Height"));
  EXPECT_THAT(NodeOf(cover.RelationSet()).ChildLabels(), ElementsAre("Formula.1: Width=Height * 2"));
  cover.Parameter("Height").Set("3mm");
  EXPECT_EQ(cover.Parameter("Width").Text(), "6mm");
  EXPECT_EQ(width.Text(), "20mm");
}

TEST_F(CopyAndPaste, WhatWasCutOrWhoseDocumentIsClosedCanStillBePasted) {
  edit.Cut({width});
  // Cutting Width takes along the formula that drives it.
  EXPECT_TRUE(width->IsRemoved() && formula->IsRemoved());
  EXPECT_THAT(user.Selection(), IsEmpty());
  // A link needs a living source, so the linked paste is refused for a cut object. The plain paste
  // below works from the clipboard even after the source document is closed.
  edit.PasteAsLinkedResult(cover, Answering(Told("EditMenu", "NotLinked")));

  part.Close();
  edit.Paste(cover);
  cover.Parameter("Height").Set("3mm");
  EXPECT_EQ(cover.Parameter("Width").Text(), "6mm");
}

TEST_F(CopyAndPaste, ParameterLeavesARuleOrAMeasureBehindAndBecomesTheUsers) {
  const TestParameter depth = part.AddFeature("Block").AddLength("Depth", "5mm");
  const TestParameter gap = part.AddLength("Gap", "1mm");
  const TestRelation rule = part.AddRule("Rule", "Block\\Depth = Height");
  // Depth is driven by a rule and Gap by a measure. Neither driver is selected, and neither may be
  // brought along the way a formula is.
  const auto measure = standin::Measure::Drive(*gap, YORMeasureKind::Item);
  depth->Rename("Thickness");

  edit.Copy({depth, gap});
  edit.Paste(cover);

  // Cover has no relation set at all, which shows that no driver came with the parameters. As
  // nothing drives them, the copies must be writable.
  EXPECT_THAT(cover.ChildNames(), ElementsAre("Parameters"));
  for (const TestParameter& copy : {cover.Parameter("Thickness"), cover.Parameter("Gap")}) {
    EXPECT_EQ(copy->GetUserAccessMode(), AccessMode::User);
    // The new name Thickness becomes the copy's ordinary name, so the copy does not count as
    // renamed.
    EXPECT_FALSE(copy->IsReadOnly() || copy->IsRenamed());
  }
  EXPECT_EQ(DriverOf(depth), rule);
  EXPECT_EQ(gap->DrivingRelation(), measure);
}

TEST_F(CopyAndPaste, FormulaThatIsLeftBehindIsRebuiltForAnInstantiatedParameter) {
  const TestFeature prototype = part.AddFeature("Prototype");
  width->SetSpecObject(standin::kPrototypeAttribute, prototype);
  width->SetSpecObject(standin::kFirstPrototypeAttribute, prototype);
  formula->SetComment("Twice");
  // The switch is turned off beforehand so that the check after Run can show that the transfer
  // leaves it as it was.
  YORRymValueServices::EnableVUDMessages(false);

  standin::Transfer transfer(Format(YORFormat::kPart));
  const Objects copies = transfer.Run({width, height}, nullptr);
  EXPECT_FALSE(YORRymValueServices::AreVUDMessagesEnabled());
  // The target is a rule, so the parameters go to the parameter set and the formula takes its
  // place after that rule.
  const YORPasteTargets targets = {cover.AddRule("Rule", "")->BuildPath()};
  PasteDirectly(copies, &targets, YORFormat::kPart);

  EXPECT_THAT(cover.RelationSet().ChildNames(), ElementsAre("Rule", "Formula.1"));
  // The comment must come across with the formula, which also has to read the copied Height: 2mm
  // gives 4mm.
  EXPECT_EQ(DriverOf(cover.Parameter("Width"))->GetComment(), "Twice");
  cover.Parameter("Height").Set("2mm");
  EXPECT_EQ(cover.Parameter("Width").Text(), "4mm");
}

TEST_F(CopyAndPaste, TargetDecidesThePlaceUnlessTheOldModeIsOn) {
  const TestFeature dims = cover.ParameterSet().AddParameterSet("Dims");
  const TestFeature rules = cover.RelationSet().AddRelationSet("Rules");
  const TestRelation check = part.AddCheck("Always", "true");
  const auto pasteBoth = [&] {
    edit.Copy({height});
    edit.Paste(dims);
    edit.Copy({check});
    edit.Paste(rules);
  };
  pasteBoth();
  // The variable is set from here to the end of the scope, so only the second round is pasted in
  // the old mode. It ignores the chosen sets and puts both objects in the top ones. The names need
  // no suffix, because each set receives just one of them.
  const ScopedEnvironment oldMode("RYM_OLD_CCP");
  pasteBoth();

  EXPECT_THAT(dims.ChildNames(), ElementsAre("Height"));
  EXPECT_THAT(rules.ChildNames(), ElementsAre("Always"));
  EXPECT_THAT(cover.ParameterSet().ChildNames(), ElementsAre("Dims", "Height"));
  EXPECT_THAT(cover.RelationSet().ChildNames(), ElementsAre("Rules", "Always"));
}

TEST_F(CopyAndPaste, PasteOntoAnAssemblyOrAnInstanceGoesToItsOwnDocument) {
  const TestProduct assembly;
  // Pasting on the assembly fills the assembly's own sets, and pasting on the instance fills
  // Cover, the document it refers to. The formula must land in the relation set of the same root
  // as its output.
  const TestFeature instance = assembly.AddInstance(cover);
  edit.Copy({width});
  edit.Paste(assembly);
  edit.Paste(instance);

  for (const TestFeature& root : {TestFeature(assembly), TestFeature(cover)}) {
    EXPECT_THAT(root.ParameterSet().ChildNames(), ElementsAre("Width", "Height"));
    EXPECT_EQ(DriverOf(root.Parameter("Width"))->GetFather(), root.RelationSet());
  }
}

// Only what follows the last underscore counts. In a_1_-02x it begins with the number -2, so it is
// cut off and a_1 stays, with its own suffix untouched. Pad_00 keeps its zero, and a_1_b has no
// number at its end. 4294967296 is 2 to the power of 32, which would wrap to zero in 32 bits and
// yet must be removed.
TEST(NumericSuffix, GoesOnlyWhenItIsANumberOtherThanZero) {
  const std::pair<const char*, const char*> cases[] = {{"Pad_12", "Pad"},    {"a_1_-02x", "a_1"}, {"Pad_00", "Pad_00"},
                                                       {"a_1_b", "a_1_b"},   {"Pad_", "Pad_"},    {"Pad", "Pad"},
                                                       {"a_4294967296", "a"}};
  for (const auto& [name, stripped] : cases) EXPECT_EQ(YORPasteSupport::StripNumericSuffix(name), stripped);
}

TEST_F(CopyAndPaste, UndoingTheCommandOfACopyTakesBackOnlyWhatChangedInTheDocument) {
  standin::UndoLog& log = standin::UndoLog::Current();
  const standin::UndoLog::Mark mark = log.Open();
  // The copy is made while the log is open, but it belongs to the clipboard and not to the
  // document. Undoing must put Height back to 10mm and leave the copy whole.
  const YORExtraction copied = YORICutAndPastable_var(part)->Extract({height}, Format(YORFormat::kResult));
  height.Set("12mm");
  log.UndoTo(mark);
  log.Close();

  EXPECT_EQ(height.Text(), "10mm");
  EXPECT_EQ(TestParameter(copied.objects.First()).Text(), "10mm");
}

// Formats

TEST_F(CopyAndPaste, EachKindRefusesItsOwnFormats) {
  const TestFeature set = part.AddParameterSet("Dims");
  // Each row gives a format and the names that remain when the same parameter, relation and set
  // are offered for it. A change to the accepted formats of one kind shows up here as a missing or
  // extra name.
  const std::pair<std::string_view, Texts> cases[] = {{YORFormat::kPart, {"Height", "Formula.1", "Dims"}},
                                                      {"", {"Height"}},
                                                      {YORFormat::kProduct, {"Height"}},
                                                      {YORFormat::kResult, {"Height"}},
                                                      {YORFormat::kResultWithoutLink, {"Height"}},
                                                      {YORFormat::kResultFlat, {"Formula.1", "Dims"}},
                                                      {YORFormat::kResultAllViews, {"Dims"}},
                                                      {YORFormat::kResultWithLinkAllViews, {"Dims"}},
                                                      {YORFormat::kMaterial, {}}};
  for (const auto& [format, names] : cases) {
    EXPECT_EQ(NamesOf(standin::Transfer::Gather({height, formula, set}, Format(format))), names) << format;
  }

  // Bore has a formula of its own, but gathering Bore inside this kind of feature returns the
  // parameter alone.
  const TestParameter inner = part.AddFeature("Hole", "UdfFeature").AddLength("Bore");
  part.AddFormula(inner, "Height");
  EXPECT_THAT(standin::Transfer::Gather({inner}, Format(YORFormat::kPart)), ElementsAre(inner));
}

TEST_F(CopyAndPaste, RelationThatCannotStandIsDroppedWithoutHarmToItsOriginal) {
  const TestFeature block = part.AddFeature("Block");
  // The formula reads the block itself through an object reference, so its inputs are passed as a
  // list rather than found by name in the text.
  const YORIRymParm_var named = YORParmDictionary::GetVolatileFactory()->CreateObjectReference(block);
  const TestParameter label = part.AddString("Label");
  const TestParameter suffix = part.AddString("Suffix", "!");
  const TestRelation naming(YORIRymRelationFactory_var(part->GetFeatContainer())
                                ->CreateFormula("Naming", label, {"Block.Name + Suffix", {named, suffix}}));
  part.RelationSet()->Append(naming);
  // Makes sure that the relation works to begin with; otherwise its absence after the paste would
  // prove nothing.
  ASSERT_EQ(label.Text(), "Block!");

  edit.Copy({label});
  edit.Paste(cover);
  // Block is not copied, so the relation has nothing to read in Cover and is dropped. Its other
  // input, Suffix, must not be left behind, and Label must be free to edit.
  EXPECT_THAT(NamesOf(YORParmDictionary::VisibleParms(cover, true)), ElementsAre("Label"));
  EXPECT_FALSE(cover.Parameter("Label")->IsReadOnly());

  // A drag normally removes the original. Here no copy can stand, so the original has to stay
  // active and go on driving Label.
  edit.Drag({naming}, cover.AddBody("Body"));
  EXPECT_EQ(DriverOf(label), naming);
  EXPECT_TRUE(naming->IsActive());
  EXPECT_THAT(NamesOf(YORParmDictionary::VisibleParms(cover, true)), Not(Contains("Suffix")));
  EXPECT_THAT(YORParmDictionary::VisibleRelations(cover, true), IsEmpty());

  EXPECT_THAT(PasteInStages({formula}, YORFormat::kPart, YORFormat::kProduct), IsEmpty());
  // The pasting format turns away the relation but not the parameter, although Gather accepts no
  // parameter in this format when copying.
  EXPECT_THAT(NamesOf(PasteInStages({width}, YORFormat::kPart, YORFormat::kMaterial)), ElementsAre("Width"));
  EXPECT_EQ(DriverOf(width), formula);
}

TEST_F(CopyAndPaste, DirectCopyKeepsItsOutsideInputsExceptInADrawing) {
  formula->IntegrateToUpdate(true);
  const YORPasteTargets targets = {cover.AddParameterSet("Dims")->BuildPath()};
  const TestParameter direct(PasteDirectly({width}, &targets, YORFormat::kPart).First());
  // The direct paste does not use the Dims set given as target; the copy goes to the parameter set
  // of the current editor context.
  EXPECT_EQ(direct->GetFather(), YOREditorContext::current_.ParameterSet());
  EXPECT_TRUE(DriverOf(direct)->IsIntegratedToUpdate());

  answers.paste.partsAreDrawings = true;
  const TestParameter drawn(PasteDirectly({width}, &targets, YORFormat::kDrawing).First());
  height.Set("1mm");
  // The first copy still reads Height in Bracket, so 1mm gives 2mm. The one pasted as a drawing
  // has its own copy of the input in Cover and stays at 20mm.
  EXPECT_EQ(direct.Text(), "2mm");
  EXPECT_EQ(drawn.Text(), "20mm");
  EXPECT_EQ(YORRym_GetFeatContainer(DriverOf(drawn)->Inputs().First()), cover->GetFeatContainer());

  EXPECT_FALSE(YORRym_GetFather(PasteDirectly({height}, nullptr, YORFormat::kPart).First()));
}

TEST_F(CopyAndPaste, RelationIsLeftForATemplateToRestore) {
  answers.paste.templateInstantiation = 0;
  edit.Copy({width});
  edit.Paste(cover);
  // The formula has arrived but does not compute yet, so Width keeps its 20mm. Only Restore puts
  // it to work, and then 1mm gives 2mm.
  cover.Parameter("Height").Set("1mm");
  EXPECT_EQ(cover.Parameter("Width").Text(), "20mm");

  YORIParmRestore_var(cover.Find("Formula.1"))->Restore();
  EXPECT_EQ(cover.Parameter("Width").Text(), "2mm");
}

// Linked results

TEST_F(CopyAndPaste, LinkedResultFollowsItsSourceUntilItIsIsolated) {
  height->SetComment("Overall");
  edit.Copy({height});
  edit.PasteAsLinkedResult(cover);
  // Positions are counted from 1, so this is the first external parameter.
  const TestParameter linked(ExternalSet()->GetChildAtPosition(1));
  EXPECT_EQ(linked->GetUserAccessMode(), AccessMode::ReadOnly);
  EXPECT_EQ(linked->GetComment(), "Overall");
  EXPECT_THAT(NodeOf(linked).Masks(), ElementsAre("I_MaskRefSync"));

  // A change to the source only marks the link as out of date. The new value arrives when the link
  // is updated.
  height.Set("12mm");
  EXPECT_THAT(NodeOf(linked).Masks(), ElementsAre("I_MaskRefDesync"));
  edit.Choose("UpdateLink", {linked});
  EXPECT_EQ(linked.Text(), "12mm");

  // A linked parameter cannot be deleted on its own. Isolating it moves it to the ordinary
  // parameter set and makes it the user's, with the last value it received: it stays at 12mm when
  // the source goes to 1mm.
  edit.Delete({linked}, Answering(Told("EditMenu", "Protected")));
  edit.Choose("Isolate", {linked});
  height.Set("1mm");
  EXPECT_THAT(cover.ParameterSet().ChildNames(), ElementsAre("Height"));
  EXPECT_EQ(linked->GetUserAccessMode(), AccessMode::User);
  EXPECT_EQ(linked.Text(), "12mm");
}

TEST_F(CopyAndPaste, ExternalParameterServesPastedRelationsAndWhatIsPastedOnItIsLocal) {
  edit.Copy({height, width});
  edit.PasteAsLinkedResult(cover);
  // Unlike the local copy of an input, a link is not shared between pastes: each paste makes its
  // own, with a numbered name.
  edit.PasteAsLinkedResult(cover);
  EXPECT_THAT(ExternalSet().ChildNames(), ElementsAre("Height", "Width", "Height.1", "Width.1"));
  const TestParameter linked(ExternalSet()->GetChildAtPosition(1));

  edit.Copy({formula});
  edit.Paste(cover);
  // The external Height already stands for the formula's input, so no local Height is made. Width
  // is the formula's output and does get a local copy.
  EXPECT_THAT(DriverOf(cover.Parameter("Width"))->Inputs(), ElementsAre(linked));

  edit.Copy({ExternalSet()});
  edit.Paste(linked);
  // The local Width from the formula and the copies of the four external parameters make five.
  // These copies must be neither links nor read-only.
  EXPECT_THAT(cover.ParameterSet().ChildNames(), SizeIs(5));
  EXPECT_FALSE(cover.Parameter("Height").Answers<YORIExternalLink>() || cover.Parameter("Height")->IsReadOnly());

  const std::string externals = ExternalSet().Snapshot();
  edit.Copy({width});
  edit.Paste(linked);
  // A paste that targets an external parameter must go to the local set and leave the external one
  // exactly as it was.
  EXPECT_EQ(ExternalSet().Snapshot(), externals);
}

TEST_F(CopyAndPaste, PublishedParameterOfAnAssemblyIsLinkedInContext) {
  answers.partInfrastructure.publishedOnly = true;
  part.Publish("Span", height);
  const TestProduct assembly;
  // Source and target are paths through their instances in one assembly. That shared context is
  // what makes the links contextual below.
  const YORPathElement source = height->BuildPath(assembly.AddInstance(part)->BuildPath());
  const YORPathElement target = cover->BuildPath(assembly.AddInstance(cover)->BuildPath());

  edit.Copy({source});
  edit.PasteAsLinkedResult(target);
  edit.PasteAsLinkedResult(target);

  ASSERT_THAT(ExternalSet().ChildNames(), SizeIs(2));
  for (const YORIExternalLink_var link : ExternalSet()->Children()) {
    EXPECT_EQ(link->GetLinkTypeName(), "VUD_CONTEXTUAL");
    // Height is published under the name Span, but the link must point to the parameter itself.
    EXPECT_EQ(link->PointedElement(), height);
  }
}

TEST_F(CopyAndPaste, RefusedLinkLeavesTheDocumentAsItWas) {
  const std::string before = cover.Snapshot();
  const Reply notLinked = Told("EditMenu", "NotLinked");
  edit.Copy({height});
  answers.partInfrastructure.importRefusal = "It would make a cycle.";
  // The reason given by the import comes first, then the general message that nothing was linked.
  edit.PasteAsLinkedResult(cover, Answering(Told("It would make a cycle."), notLinked));

  // Replaces both settings at once, which also clears the earlier refusal. Height is not published
  // in this test, so the restriction itself now stops the link.
  answers.partInfrastructure = {.publishedOnly = true, .importRefusal = {}};
  edit.PasteAsLinkedResult(cover, Answering(Told("YORRymSelectionAgent", "PubOnly"), notLinked));
  edit.Copy({height});
  // Copied again with the restriction already on, Height brings only the general message when
  // pasted.
  edit.PasteAsLinkedResult(cover, Answering(notLinked));

  answers.partInfrastructure.publishedOnly = false;
  edit.Copy({height});
  // The source is gone by the time of the paste, so no link can be made even though the
  // restriction is lifted.
  edit.Delete({height});
  edit.PasteAsLinkedResult(cover, Answering(notLinked));
  EXPECT_EQ(cover.Snapshot(), before);
}

// Sets, features and other kinds

TEST_F(CopyAndPaste, SetComesWithItsContentsAndTheirFormulasUnderANameOfItsOwn) {
  edit.Copy({part.ParameterSet(), height});
  edit.Paste(part);
  // The copied set is Parameters.1, and the formula must join the two parameters inside it: 1mm
  // there gives 2mm there, while the first Width stays at 20mm.
  part.Parameter("Parameters.1\\Height").Set("1mm");
  EXPECT_EQ(part.Parameter("Parameters.1\\Width").Text(), "2mm");
  EXPECT_EQ(width.Text(), "20mm");

  // Cover already has a relation set because of Rule. The pasted one becomes a set inside it,
  // after the rule it was pasted on, and is named after the alias.
  part.RelationSet()->SetAlias("Rules");
  const TestRelation rule = cover.AddRule("Rule", "");
  edit.Copy({part.RelationSet()});
  edit.Paste(rule);
  EXPECT_THAT(cover.RelationSet().ChildNames(), ElementsAre("Rule", "Rules"));
  // The formula stays in its copied set even though the parameter that it drives is a new local
  // copy.
  EXPECT_EQ(DriverOf(cover.Parameter("Width"))->GetFather(), cover.Find("Rules"));
}

TEST_F(CopyAndPaste, FeatureComesWithWhatItOwns) {
  const TestFeature body = part.AddBody("Body");
  const TestFeature block = body.AddFeature("Block");
  part.AddFormula(block.AddLength("Depth"), "Height + 1mm");
  standin::AddFeature(*block, "YORSpecObject", "Note");
  const TestFeature behaviour = TestFeature(standin::AddFeature(*block, "Behaviour", "Snap"));

  edit.Copy({body});
  edit.Paste(cover.ParameterSet());
  const TestParameter depth = cover.Parameter("Body\\Block\\Depth");
  cover.Parameter("Height").Set("1mm");
  // The copied Depth reads the local Height that came with its formula: 1mm + 1mm gives 2mm.
  EXPECT_EQ(depth.Text(), "2mm");
  // A parameter that belongs to a feature keeps write access and does not become a user parameter.
  EXPECT_EQ(depth->GetUserAccessMode(), AccessMode::Write);
  EXPECT_THAT(cover.Find("Block").ChildNames(), ElementsAre("Depth", "Note", "Snap"));

  edit.Copy({behaviour});
  edit.Paste(cover.Find("Body"));
  EXPECT_THAT(cover.Find("Body").ChildNames(), ElementsAre("Block", "Snap"));
  // A whole part cannot be copied; the user is told so.
  edit.Copy({part}, Answering(Told("EditMenu", "NotCopied")));
}

TEST_F(CopyAndPaste, NewStyleParameterGoesOnlyWithItsFather) {
  const TestFeature block = part.AddFeature("Block");
  // The parameter is created from its class and takes its state from Height, since the usual
  // helpers make the other kind. The name is set after the state is loaded, so that it is Depth
  // whatever the state contained.
  const TestParameter depth(standin::FeatureClass::New("YORSpecNewLitt"));
  standin::Properties state;
  height->SaveState(state);
  depth->LoadState(state);
  depth->SetInitialName("Depth");
  block->AddChild(*depth);
  part.AddFormula(depth, "Height");

  // Pasted alone, the parameter is left out and only the formula that drives it arrives. When
  // Block is copied, both come, and Depth follows the local Height.
  EXPECT_THAT(NamesOf(PasteInStages({depth}, YORFormat::kPart, YORFormat::kPart)), ElementsAre("Formula.2"));
  const TestPart lid("Lid");
  edit.Copy({block});
  edit.Paste(lid);
  lid.Parameter("Height").Set("1mm");
  EXPECT_EQ(lid.Parameter("Block\\Depth").Text(), "1mm");
}

TEST_F(CopyAndPaste, DesignTableDrivesLocalCopiesAndNeverItsOriginalsOutputs) {
  const TestParameter count = part.AddInteger("Count");
  const TestTable table(part, "Sizes", folder.Write("sizes.txt", kThreeRows), {count});
  table.SetFilter("Count > 1");
  edit.Copy({table});
  // The original table stops driving Count after the copy, so Count can be set by hand to 7. That
  // value would be lost if the pasted table drove the original.
  table->Deactivate();
  count.Set(7);
  edit.Paste(cover);

  const TestTable copy(cover.Find("Sizes"));
  copy->SetConfiguration(2);
  EXPECT_EQ(cover.Parameter("Count").Text(), "5");
  // The filter has to come along with the table: row 3 does not satisfy Count > 1 in the copy
  // either.
  EXPECT_THAT(copy->RejectedRows(), ElementsAre(3));
  EXPECT_THAT(cover.ParameterSet().ChildNames(), ElementsAre("Count"));
  EXPECT_EQ(count.Text(), "7");
}

TEST_F(CopyAndPaste, LawAndEquivalentDimensionsKeepTheirOwnParameters) {
  const TestRelation law = part.AddLaw("Double", {"x", "y"}, "y = x * 2");
  const YORIEquivalentDimensions_var same =
      YORRymRelationFactory::CreateEquivalentDimensions(part->GetFeatContainer(), "Same");
  same->SetOutputs({height});
  part.RelationSet()->Append(same);

  edit.Copy({law, same});
  edit.Paste(cover);

  EXPECT_EQ(TestRelation(cover.Find("Double")).Body(), "y = x * 2");
  // The value parameter belongs to the relation itself and is not listed in Cover's set. Setting
  // it to 3mm must reach the local Height.
  YORIEquivalentDimensions_var(cover.Find("Same"))->ValueParameter()->Valuate("3mm");
  // The x and y of the law are its own formal parameters, so they must not turn up here as local
  // copies.
  EXPECT_THAT(cover.ParameterSet().ChildNames(), ElementsAre("Height"));
  EXPECT_EQ(cover.Parameter("Height").Text(), "3mm");
}

// Drag and drop, and shape bodies

TEST_F(CopyAndPaste, DraggedObjectsTakeOverFromTheirOriginals) {
  const TestFeature rules = part.RelationSet().AddRelationSet("Rules");
  edit.Drag({formula}, rules);
  EXPECT_TRUE(formula->IsRemoved());
  // After the drag a new formula in Rules drives the same Width, so the variable formula now
  // refers to a removed object.
  EXPECT_EQ(DriverOf(width), rules.Find("Formula.1"));

  edit.Drag({height}, part.ParameterSet());
  // Dropping Height on its own set moves it to the end. It is a new object, which is why the next
  // step looks it up by name; the formula must have switched to it.
  EXPECT_THAT(part.ParameterSet().ChildNames(), ElementsAre("Width", "Height"));
  part.Parameter("Height").Set("1mm");
  EXPECT_EQ(width.Text(), "2mm");

  DriverOf(width)->Deactivate();
  edit.Drag({rules.Find("Formula.1")}, cover);
  // An inactive relation must stay inactive after the move, although in Cover nothing else would
  // drive its output.
  EXPECT_FALSE(TestRelation(cover.Find("Formula.1"))->IsActive());
  EXPECT_THAT(answers.calls, Contains("AddRefProxy Height Knowledge Relation: Relation Proxy DragAndDrop"));
}

// The features stand in the order First, Second. The tests rely on this order to create relations
// that do or do not have a valid place between them.
class PasteInShapeBody : public CopyAndPaste {
 protected:
  TestFeature set = part.AddOrderedGeometricalSet("Set");
  TestParameter first = set.AddFeature("First").AddLength("Depth");
  TestParameter second = set.AddFeature("Second").AddLength("Depth");
};

TEST_F(PasteInShapeBody, DroppedRelationGoesToItsBestPlaceAndBecomesTheInWorkObject) {
  edit.Drag({part.AddFormula(second, "Set\\First\\Depth")}, set);
  // The formula reads First and drives Second, so the only place for it is between the two.
  EXPECT_THAT(set.ChildNames(), ElementsAre("First", "Formula.2", "Second"));
  EXPECT_THAT(TakeMessages(), ElementsAre(MessageFrom("Formula.2", "Information", "after the feature First")));
  EXPECT_EQ(YORIPrtPart_var(part)->GetCurrentFeature(), DriverOf(second));

  // With this switch on, a cut and paste is placed in the same way as a drag. The check reads
  // nothing, so no feature fixes its place and it goes to the end.
  answers.switches.cutPasteAsDragDrop = true;
  edit.Cut({part.AddCheck("Free", "true")});
  edit.Paste(set);
  EXPECT_THAT(TakeMessages(), ElementsAre(MessageFrom("Free", "Information", "end of the body or ordered set Set")));

  edit.Copy({height});
  edit.Paste(set);
  EXPECT_EQ(YORIPrtPart_var(part)->GetCurrentFeature(), set.Find("Height"));
}

TEST_F(PasteInShapeBody, RelationWithoutAPlaceFallsBackToTheRelationSet) {
  // This formula reads Second and drives First, so it would have to stand after the later feature
  // and before the earlier one. No such place exists, and it goes to the relation set with an
  // error.
  edit.Cut({part.AddFormula(first, "Set\\Second\\Depth")});
  edit.Paste(set);
  EXPECT_THAT(TakeMessages(), Contains(MessageFrom("Formula.2", "Error", "cannot stand there")));
  EXPECT_EQ(DriverOf(first)->GetFather(), part.RelationSet());

  YORIPrtPart_var(part)->SetCurrentFeature(part);
  // With this switch on, the same failure is shown to the user in boxes. The set must stay as it
  // was and the relation must end up where it started.
  answers.switches.displayBlockingErrors = true;
  edit.Drag({DriverOf(first)}, set,
            Answering(Told("YORPuxHybridBody", "AutomaticMoveKnowledgeObjectFailedReport.Text"), Told("relation set")));
  EXPECT_THAT(set.ChildNames(), ElementsAre("First", "Second"));
  EXPECT_EQ(DriverOf(first)->GetFather(), part.RelationSet());
}

// Deleting

TEST_F(CopyAndPaste, SetWithHiddenContentsIsDeletedOnlyAfterOneQuestion) {
  const TestFeature dims = part.ParameterSet().AddParameterSet("Dims");
  // The hidden parameter lies two levels down, so the question depends on searching through nested
  // sets.
  const TestParameter secret = dims.AddParameterSet("Inner").AddLength("Secret");
  secret->SetHidden(true);
  const std::string before = part.Snapshot();
  const auto question = [](std::optional<YORAnswer> answer) { return Reply(answer).Saying("Dims holds hidden"); };

  edit.Delete({dims}, Answering(question(No)));
  // A question that gets no answer counts as a refusal, like No.
  edit.Delete({dims}, Answering(question(std::nullopt)));
  EXPECT_EQ(part.Snapshot(), before);

  // Inner is selected along with the set that contains it, and still only one question may be
  // asked.
  edit.Delete({dims.Find("Inner"), dims}, Answering(question(Yes)));
  EXPECT_THAT(part.ParameterSet().ChildNames(), ElementsAre("Height", "Width"));
  EXPECT_TRUE(secret->IsRemoved());

  height->SetHidden(true);
  // With these messages off, no question is asked and the set goes together with its hidden
  // Height.
  YORRymValueServices::EnableVUDMessages(false);
  edit.Delete({part.ParameterSet()});
  EXPECT_TRUE(height->IsRemoved());
}

// Another window's highlight loses what went with a deleted set, beside what shares the way down to it and stays,
// even where its selection lost nothing.
TEST_F(CopyAndPaste, DeletedObjectsLeaveEveryWindow) {
  const TestFeature dims = part.ParameterSet().AddParameterSet("Dims");
  const TestParameter inner = dims.AddLength("Inner");
  // The editor of Cover is given paths to objects of Bracket. Its selection holds none of the
  // deleted objects, while its highlight holds two of them, Inner and Dims.
  YORFrmEditor& elsewhere = Target(cover).Editor();
  elsewhere.GetCSO()->SetElements({Target(height).path, Target(width).path});
  for (const Target& target :
       {Target(height), Target(inner), Target(width), Target(dims), Target(part.ParameterSet())}) {
    elsewhere.GetHSO()->AddElement(target.path);
  }

  edit.Delete({dims});

  EXPECT_TRUE(inner->IsRemoved());
  EXPECT_THAT(elsewhere.GetCSO()->Elements(), ElementsAre(Target(height).path, Target(width).path));
  EXPECT_THAT(elsewhere.GetHSO()->Elements(),
              ElementsAre(Target(height).path, Target(width).path, Target(part.ParameterSet()).path));
}

// Whatever the order of the selection, a formula that goes with its output is never turned into text, and one that
// stays is.
TEST_F(CopyAndPaste, InputDeletedWithSomeOfItsReadersLeavesTheOthersAsText) {
  const TestParameter depth = part.AddLength("Depth");
  const TestRelation other = part.AddFormula(depth, "Height + 1mm");
  edit.Delete({width, height});

  EXPECT_TRUE(width->IsRemoved() && height->IsRemoved() && formula->IsRemoved());
  EXPECT_THAT(part.RelationSet().ChildNames(), ElementsAre(other.Name()));
  // Depth is not deleted, so its formula stays with its text intact, but without Height it can no
  // longer be resolved.
  EXPECT_TRUE(other->IsUnresolved());
  EXPECT_EQ(other.Body(), "Height + 1mm");
}

TEST_F(CopyAndPaste, WhatIsNotTheUsersSurvivesADeleteWithAWarning) {
  const TestParameter depth = part.AddFeature("Block").AddLength("Depth");
  const TestParameter bore = part.AddFeature("Hole", "UdfFeature").AddParameterSet("Inputs").AddLength("Bore");
  bore->SetUserAccessMode(AccessMode::Write);
  const TestRelation internal = part.AddCheck("Internal", "true");
  internal->SetState(YORIRymNaming::State::Internal);
  answers.paste.hasObjectFinder = true;

  // Deleted alone, the protected relation is refused with a box. In the mixed selection that
  // follows, what is protected is skipped with one warning each and the rest goes.
  edit.Delete({internal}, Answering(Told("EditMenu", "Protected")));
  edit.Delete({part.RelationSet(), depth, height, bore});

  EXPECT_THAT(TakeMessages(), ElementsAre(MessageFrom("Internal", "Warning"), MessageFrom("Depth", "Warning"),
                                          MessageFrom("Bore", "Warning")));
  // The relation set remains because the internal check is still inside it. The formula is gone,
  // which also makes Width writable again.
  EXPECT_THAT(part.RelationSet().ChildNames(), ElementsAre("Internal"));
  EXPECT_FALSE(depth->IsRemoved() || bore->IsRemoved() || width->IsReadOnly());
  EXPECT_THAT(answers.calls, Contains("FindManagedObject Height 256 Delete interactif d'un parametre"));
}

TEST_F(CopyAndPaste, RelationSetThatIsWorkedInStaysButADeletedSketchIsLeft) {
  // The set is the object being worked in, so deleting it must leave it and its formula in place.
  // A sketch in the same position is left first, and the part becomes active again.
  user.Activate(part.RelationSet());
  edit.Delete({part.RelationSet()});
  EXPECT_FALSE(formula->IsRemoved());

  const TestFeature sketch = part.AddBody("Body").AddSketch("Sketch");
  user.Activate(sketch);
  edit.Delete({sketch});
  EXPECT_EQ(YORCurrentUIActivePath(), part->BuildPath());
}

TEST_F(CopyAndPaste, ExternalParameterStaysInADragAndGoesWithItsSet) {
  edit.Copy({height});
  edit.PasteAsLinkedResult(cover);
  const TestParameter linked(ExternalSet()->GetChildAtPosition(1));

  // Dragging a linked parameter acts as a copy: the link stays where it is and a local Height
  // appears. Deleting the whole external set, in contrast, does take the link with it.
  edit.Drag({linked}, cover);
  EXPECT_TRUE(linked.Answers<YORIExternalLink>());
  EXPECT_THAT(cover.ParameterSet().ChildNames(), ElementsAre("Height"));

  edit.Delete({ExternalSet()});
  EXPECT_TRUE(linked->IsRemoved());
  // Removing the link must also drop its reference to the source, and not merely take it out of
  // the tree.
  EXPECT_FALSE(linked->HasAttribute(YORRYM_SPECATTR_Reference));
}

}  // namespace
