/*
 * Exercises the shared editor context: which object is the current root, which parameters and
 * relations it offers, and what it remembers for each editor, for the selection and for pasting.
 * Tests call the context directly and move the user between documents in between, because much of
 * its behaviour depends on which editor is in front at the time of a call. Other tests cover
 * updating a part or product, highlighting a parameter with its dimension, and finding a
 * representation. The last one follows the availability of a parameter command header.
 */
#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/core/YORRymStandardCmd.h"
#include "Quillbook/formula-dialog/YORParamHeader.h"
#include "Quillbook/host/visualization/Representation.h"
#include "tests/support/UserTest.h"

namespace {

// The objects go from the outermost to the innermost, as in assembly, instance, part, dimension.
// Paths built in another order would not compare equal to those of the editor.
YORPathElement Path(std::initializer_list<YORBaseUnknown_var> objects) {
  YORPathElement path;
  for (const YORBaseUnknown_var& object : objects) path.AddChildElement(object);
  return path;
}

// Looks up the current editor at each call, so the result changes when another document comes to
// the front. A test that needs one particular editor must store it before making a second part.
YORFrmEditor& Editor() { return *YORFrmEditor::GetCurrentEditor(); }

class EditorContext : public UserTest {
 protected:
  void Update(YOREditorContext::UpdateMode mode = YOREditorContext::UpdateMode::Automatic) {
    user.Do([&] { context.GeometricUpdate(mode); });
  }

  // The height of the part follows its width, but only at an update.
  static TestParameter AddLaggingHeight(const TestPart& part) {
    // Width 1mm gives a height of 2mm. The formula is then made asynchronous, so setting the width
    // to 4mm leaves the height behind, and an update has to bring it to 8mm.
    const auto width = part.AddLength("Width", "1mm");
    const auto height = part.AddLength("Height");
    YORIRymRelation_var(part.AddFormula(height, "Width * 2"))->SetSynchronous(false);
    width.Set("4mm");
    // Confirms that the height really lags. Without this check, an 8mm found later would not prove
    // that an update had run.
    EXPECT_EQ(height.Text(), "2mm");
    return height;
  }

  // An alias of the static object itself. PastedLists sets its public lists in the same way, so
  // changes made here are seen by the code under test.
  YOREditorContext& context = YOREditorContext::current_;
};

TEST_F(EditorContext, RootFollowsTheUserOnlyWhenItIsReset) {
  // This first call fixes the root while the part is in front. Making Plate afterwards does not
  // change it; ResetRoot does.
  EXPECT_EQ(context.GetRoot(), part);
  const TestPart other("Plate");
  EXPECT_EQ(context.GetRoot(), part);
  EXPECT_EQ(context.ResetRoot(), other);

  // Given an instance, the context settles on the part behind it and not on the instance.
  context.SetRoot(TestProduct().AddInstance(part));
  EXPECT_EQ(context.GetRoot(), part);
}

TEST_F(EditorContext, ParametersAreCachedUntilTheRootChanges) {
  const auto width = part.AddLength("Width");
  EXPECT_THAT(NamesOf(context.GetLiterals()), ElementsAre("Width"));

  const auto height = part.AddLength("Height");
  // Setting the root it already has does not refresh the cache, so Height is still missing.
  context.SetRoot(part);
  EXPECT_THAT(NamesOf(context.GetLiterals()), ElementsAre("Width"));
  // Single changes edit the cache: Width becomes Width, Height and then Height. The removal
  // touches the cache alone, since Width is still in the part. A null parameter with add set makes
  // the context read everything again, which brings Width back.
  context.UpdateLiterals(height, /*add=*/true);
  context.UpdateLiterals(width, /*add=*/false);
  EXPECT_THAT(NamesOf(context.GetLiterals()), ElementsAre("Height"));
  context.UpdateLiterals(nullptr, /*add=*/true);
  EXPECT_THAT(NamesOf(context.GetLiterals()), ElementsAre("Width", "Height"));

  const auto block = part.AddFeature("Block.1");
  const auto depth = block.AddLength("Depth");
  context.SetRoot(block);
  const auto ofBlock = context.GetLiterals();
  // The size must be settled first, as the next lines take the first and last elements. Besides
  // its own Depth, the block has a second parameter whose owning object is the block.
  ASSERT_THAT(ofBlock, SizeIs(2));
  EXPECT_EQ(ofBlock.First(), depth);
  EXPECT_EQ(YORIRymParm_var(ofBlock.Last())->OwningObject(), block);
}

TEST_F(EditorContext, ImposedRootBringsItsOwnSetsAndParameters) {
  part.AddLength("Width");
  const TestPart other("Plate");
  other.AddLength("Thickness");
  const auto rule = other.AddRule("Rule.1", "Thickness = 1mm");
  context.SetRoot(part);
  EXPECT_EQ(context.ParameterSet(), part.ParameterSet());
  EXPECT_THAT(NamesOf(context.GetLiterals()), ElementsAre("Width"));

  context.SetRootWithOutUI(other);
  EXPECT_EQ(context.ParameterSet(), other.ParameterSet());
  // Asks for Contains and not for an exact list, which leaves room for further parameters of that
  // part. What matters is that Width of the former root is gone.
  EXPECT_THAT(NamesOf(context.GetLiterals()), testing::AllOf(Contains("Thickness"), Not(Contains("Width"))));
  EXPECT_THAT(NamesOf(context.GetRelations()), ElementsAre("Rule.1"));
  // An imposed root outranks an ordinary SetRoot, so this call has no effect on it.
  context.SetRoot(part);
  EXPECT_EQ(context.GetRoot(), other);
}

TEST_F(EditorContext, ExternalSetIsMadeOnceAndIsNeverTheCurrentSet) {
  // A local set is present from the start to show that it is not mistaken for the external one,
  // which does not exist until the first parameter is added.
  part.AddFeature("Local", "LocalParameterSet");
  EXPECT_FALSE(context.ExternalParameterSet());

  const YORIRymParmFactory_var factory = context.Factory();
  // The first addition creates the set and the second reuses it, so both names end up as children
  // of one feature.
  for (const char* name : {"First", "Second"}) context.AddToCurrentExternalParamSet(factory->CreateString(name, ""));
  const TestFeature external(context.ExternalParameterSet());
  EXPECT_EQ(external->GetFather(), part);
  EXPECT_THAT(external.ChildNames(), ElementsAre("First", "Second"));
  EXPECT_EQ(external->GetInteger(YORRYM_SPECATTR_paramcomp), 1);
  // Although the external set now exists, it must not be returned as the current set; otherwise
  // new parameters would be mixed with external ones.
  EXPECT_FALSE(context.ParameterSet());

  // The context must notice that its set has been removed. Adding to the old one would lose the
  // parameter, so Third has to be found in the part.
  external->Remove();
  context.AddToCurrentExternalParamSet(factory->CreateString("Third", ""));
  EXPECT_TRUE(part.Find("Third"));

  part.Close();
  // With no document open there is nowhere to create the set, and this is reported by an exception
  // instead of being ignored.
  EXPECT_THROW(context.AddToCurrentExternalParamSet(nullptr), YORInternalError);
}

TEST_F(EditorContext, NewParameterGoesToItsOwnDocumentAndNewRelationToTheRoot) {
  context.SetRoot(part);
  const auto rule = context.Factory()->CreateProgram("Rule.1");
  context.AddToCurrentRelSet(rule);
  EXPECT_THAT(part.RelationSet().ChildNames(), ElementsAre("Rule.1"));

  const TestPart other("Plate");
  // Created by the factory of Plate while the root is still the first part. It is filed in Plate,
  // where it is stored, whereas the rule above went to the root.
  const auto label = YORIRymParmFactory_var(other->GetFeatContainer())->CreateString("Label", "");
  context.AddToCurrentParamSet(label);
  EXPECT_THAT(other.ParameterSet().ChildNames(), ElementsAre("Label"));

  context.RemoveFromCurrentRelSet(rule);
  context.RemoveFromCurrentParamSet(label);
  EXPECT_FALSE(part.Find("Rule.1") || other.Find("Label"));
}

TEST_F(EditorContext, OneVisitIsHandedOutOnce) {
  const auto width = part.AddLength("Width");
  part.AddLength("Secret")->SetUserAccessMode(YORIRymParm::UserAccessMode::NotSeen);
  const auto block = part.AddFeature("Block.1");
  const auto shown = block.AddDimension("c1", "1mm");
  const auto hidden = block.AddDimension("c2", "2mm");
  // Sends the creation event for c1 alone, which makes it count as a visible constraint. c2 gets
  // none, so it is missing there although its parameter is still collected.
  YORIModelEvents_var(shown)->Dispatch(YORCreate{part});
  const auto formula = part.AddFormula(width, "3mm");
  // Two initialisations in a row count as one visit: the results below can still be fetched just
  // once.
  context.DoAPerformingInit();
  context.DoAPerformingInit();

  const auto parameters = context.GetParametersAtInit().value();
  EXPECT_THAT(NamesOf(parameters), testing::IsSupersetOf({width.Name(), hidden.Parameter().Name()}));
  EXPECT_THAT(NamesOf(parameters), Not(Contains("Secret")));
  EXPECT_EQ(context.GetLiterals(), parameters);
  EXPECT_THAT(NamesOf(context.GetRelationsAtInit().value()), ElementsAre("Formula.1"));
  EXPECT_THAT(NamesOf(context.GetVisibleConstraintsAtInit().value()), ElementsAre("c1"));
  // Each getter has given its result away, so a second call comes back empty until there is a new
  // initialisation.
  EXPECT_FALSE(context.GetParametersAtInit() || context.GetRelationsAtInit() || context.GetVisibleConstraintsAtInit());
  context.DoAPerformingInit();
  EXPECT_EQ(context.GetParametersAtInit().value(), parameters);  // nothing has changed since

  // Where parameters take no formulas, only those that have one are offered.
  const ScopedEnvironment withoutVisitor("RYM_NOVISIT");
  answers.parameters.acceptFormulas = false;
  // Width already has Formula.1, so after this line two parameters have a formula. The others in
  // the part, such as those of c1 and c2, are left out.
  part.AddFormula(part.AddLength("Depth"), "1mm");
  context.DoAPerformingInit();
  EXPECT_THAT(NamesOf(context.GetParametersAtInit().value()), ElementsAre("Width", "Depth"));
}

TEST_F(EditorContext, HoldsNothingOfAClosedDocument) {
  // Weak handles, declared outside the block, so that they can be checked after the test's own
  // strong ones are gone. Whatever is still alive then is held by someone else.
  YORWeak<YORBaseUnknown> root, parameter;
  {
    const TestPart other("Plate");
    const auto width = other.AddLength("Width");
    root = other.Object();
    parameter = width.Object();
    // Fills each memory of the context with something of Plate before closing it. A single one
    // left uncleared would keep the root or the parameter alive and fail the check below.
    user.Select({width});
    context.SetRootWithOutUI(other);
    context.ParameterSet();
    context.GetLiterals();
    context.DoAPerformingInit();
    context.MemorizeCSO();
    context.PutFormerPath(&Editor(), Path({other}));
    context.PasteSources_ = {width, part};
    context.PastedCopies_ = {part, part};
    context.PasteRelations_ = {width};
    other.Close();
  }
  EXPECT_FALSE(root || parameter);
  // The root imposed above does not outlast its document; the context falls back on the part that
  // is still open. Of the pasted copies, the part listed twice appears once.
  EXPECT_EQ(context.GetRoot(), part);
  EXPECT_THAT(NamesOf(context.PastedCopies_), ElementsAre("Bracket"));
}

TEST_F(EditorContext, RemembersEachEditorUntilItCloses) {
  // Kept as a pointer because Editor() will return the editor of Plate later on.
  const YORFrmEditor* first = &Editor();
  EXPECT_EQ(context.GetFormerWorkshop(first), "");
  context.PutFormerPath(first, Path({part}));
  context.PutFormerWorkshop(first, "PartWorkshop");

  const TestPart other("Plate");
  context.PutFormerWorkbench(&Editor(), "Sketcher");
  EXPECT_EQ(context.GetFormerPath(first), Path({part}));
  EXPECT_EQ(context.GetFormerWorkbench(first), "");
  // A null editor stands for the current one: first that of Plate, which has Sketcher, and after
  // Plate is closed the first one again. An editor without an entry gives an empty name.
  EXPECT_EQ(context.GetFormerWorkbench(nullptr), "Sketcher");

  other.Close();
  EXPECT_EQ(context.GetFormerWorkshop(nullptr), "PartWorkshop");
}

TEST_F(EditorContext, RestoresTheSelectionOnce) {
  const auto width = part.AddLength("Width");
  const auto height = part.AddLength("Height");
  user.Select({height, width});
  context.MemorizeCSO();
  user.Select({part});

  context.RestoreCSO();
  EXPECT_THAT(NamesOf(user.Selection()), ElementsAre("Height", "Width"));
  // The memory was used up by the first restore, so the second one clears the selection and does
  // not bring it back again.
  context.RestoreCSO();
  EXPECT_THAT(user.Selection(), IsEmpty());
}

TEST_F(EditorContext, UpdatesThePartBesideTheRunningCommand) {
  const auto height = AddLaggingHeight(part);
  // The dialog's command is running during the update and must be neither ended nor replaced,
  // which is checked by comparing the active command before and after.
  auto dialog = user.Do([&] { new YORRymStandardCmd(new OwnerDialog); });
  const YORCommand* running = user.ActiveCommand();

  Update();
  EXPECT_EQ(height.Text(), "8mm");
  EXPECT_TRUE(dialog.IsShown());
  EXPECT_EQ(user.ActiveCommand(), running);
  EXPECT_EQ(YORParamHeader::TextAt(YORCommandHeader::GetHeaderFromList("FipUpdateHeader")->GetPtrArgument()),
            "PartUpdateKeepReport");

  // Four updates lead to three recorded calls. This one asks for the previous active object by its
  // mode, the next gets the same because a relation set is active, and the last finds no document
  // and does nothing.
  Update(YOREditorContext::UpdateMode::KeepingUIActiveObject);
  user.Activate(part.RelationSet());
  Update();
  part.Close();
  Update();
  EXPECT_THAT(answers.calls, ElementsAre("Update AutoUpdateKeepReport", "Update UpdatePrevUI", "Update UpdatePrevUI"));
}

TEST_F(EditorContext, UpdatesAProductThroughOneHeader) {
  const auto height = AddLaggingHeight(part);
  TestProduct().AddInstance(part);
  Update();
  EXPECT_EQ(height.Text(), "8mm");

  // Held weakly so that the test does not keep it alive. If the second update made a new header in
  // place of this one, the handle would become null.
  const YORWeak<YORCommandHeader> header = YORCommandHeader::GetHeaderFromList("TibUpdateHeaderAsm");
  Update();
  EXPECT_TRUE(header) << "A second header has replaced it.";
  EXPECT_THAT(answers.calls, ElementsAre("Update AutoUpdate", "Update AutoUpdate"));
}

TEST_F(EditorContext, HighlightsAParameterWithItsDimensionInEveryInstance) {
  const auto dimension = part.AddFeature("Block.1").AddDimension("c1", "1mm");
  const YORPathElement own = Target(dimension.Parameter()).path;
  // Width is highlighted first so that the next call has something to clear.
  YOREditorContext::HighlightParameter(part.AddLength("Width"), /*emptyFirst=*/true);
  YOREditorContext::HighlightParameter(dimension.Parameter(), /*emptyFirst=*/true);
  // This parameter belongs to no document, so there is nothing to highlight. The call must then
  // leave the earlier highlight as it is, even though it asks to empty it first.
  YOREditorContext::HighlightParameter(YORParmDictionary::GetVolatileFactory()->CreateString("v", ""), true);
  EXPECT_EQ(Editor().GetHSO()->Elements(), (YORListValYORPathElement{own, Path({part, dimension})}));

  const TestProduct assembly;
  const auto first = assembly.AddInstance(part);
  const auto second = assembly.AddInstance(part);
  // The product has its own editor, so the highlight made in the part is not there although
  // nothing is emptied. The parameter appears once, its dimension once for each of the two
  // instances.
  YOREditorContext::HighlightParameter(dimension.Parameter(), /*emptyFirst=*/false);
  EXPECT_EQ(Editor().GetHSO()->Elements(), (YORListValYORPathElement{own, Path({assembly, first, part, dimension}),
                                                                     Path({assembly, second, part, dimension})}));
}

TEST_F(EditorContext, FindsARepresentationAtAnyDepth) {
  const auto outer = YORMake<YOR3DBagRep>();
  const auto inner = YORMake<YOR3DBagRep>();
  const auto leaf = YORMake<YOR3DRep>();
  outer->AddChild(inner);
  inner->AddChild(leaf);
  // The leaf is a grandchild of outer, so looking at direct children would not be enough. The
  // search goes downwards only, and a null father contains nothing.
  EXPECT_TRUE(YOREditorContext::IsThisMyFather(outer.get(), leaf.get()));
  EXPECT_FALSE(YOREditorContext::IsThisMyFather(inner.get(), outer.get()));
  EXPECT_FALSE(YOREditorContext::IsThisMyFather(nullptr, leaf.get()));
}

using ParamHeader = UserTest;

TEST_F(ParamHeader, IsWithdrawnAtAChangeInItsOwnEditorUntilAMenuOffersIt) {
  const YORParamHeader::Description description{
      .name = "Edit", .commandClass = "EditCmd", .availability = YORParamHeader::Availability::FormulaItem};
  YORCommandHeader& header = YORParamHeader::FindOrCreate(description);
  // Taken before Plate is made, so it stays the editor of the first part.
  YORFrmEditor& editor = Editor();
  const auto sketch = part.AddSketch("Sketch.1");
  const TestPart other("Plate");
  answers.frame.unavailableHeaderIdentifiers = {0x11};

  // Changes the active object of the first part while Plate is in front; the header is not
  // affected. Activating the part below is what withdraws it.
  editor.SetUIActivePath(Path({part, sketch}));
  EXPECT_TRUE(header.IsAvailable());
  user.Activate(part);
  EXPECT_FALSE(header.IsAvailable());

  // Emptying the list of unavailable identifiers is not enough, and neither is another activation
  // or FindOrCreate. Offer makes the header available again, and it returns the same object, not a
  // new one.
  answers.frame.unavailableHeaderIdentifiers = {};
  user.Activate(sketch);
  EXPECT_FALSE(YORParamHeader::FindOrCreate(description).IsAvailable());
  EXPECT_EQ(&YORParamHeader::Offer(description), &header);
  EXPECT_TRUE(header.IsAvailable());

  // The state also applies to headers made from now on, both a clone and one created under another
  // name.
  answers.frame.unavailableHeaderIdentifiers = {0x11, 0x1111};
  EXPECT_FALSE(header.Clone()->IsAvailable());
  EXPECT_FALSE(YORParamHeader::FindOrCreate({.name = "Hide", .commandClass = "HideCmd"}).IsAvailable());
}

}  // namespace
