// What the host's commands ask of knowledge objects: to be moved, to be removed, and to keep an update error.
#include "Quillbook/host/documents/Reorder.h"
#include "Quillbook/host/documents/SelectionFilter.h"
#include "Quillbook/host/documents/UpdateError.h"
#include "tests/support/UserTest.h"

namespace {

using Position = YORIVudReorderObject::Position;

// The members are created in the order in which the tests expect to find them under the parameter
// set: Height, Width, Dims, External parameters. Adding or swapping one changes the expected lists
// below.
class KnowledgeObjects : public UserTest {
 protected:
  // The members are built before this body runs, so Imported exists by the time it is made
  // read-only.
  KnowledgeObjects() { imported->SetUserAccessMode(YORIRymParm::UserAccessMode::ReadOnly); }

  TestParameter height = part.AddLength("Height", "10mm");
  TestParameter width = part.AddLength("Width");
  TestFeature dims = part.ParameterSet().AddParameterSet("Dims");
  TestFeature externals = part.ParameterSet().AddParameterSet(YORRYM_SPEC_ExternalParameterSet);
  TestParameter imported = externals.AddLength("Imported");
};

class Reorder : public KnowledgeObjects {
 protected:
  // The destination carries out the move and gets the moved object as its argument. This helper
  // turns the order round, so that calls read from the object to its target.
  static HRESULT Move(const YORIVudReorderObject_var& moved, Position position,
                      const YORIVudReorderObject_var& destination) {
    return destination->Move(moved, position);
  }
};

TEST_F(Reorder, ObjectLandsRightAfterItsDestination) {
  // After puts the object directly behind its destination, whichever way it travels: Height first
  // goes down past Dims, then back up behind Width.
  ASSERT_EQ(Move(height, Position::After, dims), S_OK);
  EXPECT_THAT(part.ParameterSet().ChildNames(), ElementsAre("Width", "Dims", "Height", "External parameters"));
  ASSERT_EQ(Move(height, Position::After, width), S_OK);
  EXPECT_THAT(part.ParameterSet().ChildNames(), ElementsAre("Width", "Height", "Dims", "External parameters"));

  const auto gap = dims.AddLength("Gap");
  dims.AddLength("Span");
  // After also changes the father: the formula joins the set that holds Gap and lands between Gap
  // and Span. A set of parameters can thus hold a relation.
  ASSERT_EQ(Move(part.AddFormula(width, "Height"), Position::After, gap), S_OK);
  EXPECT_THAT(dims.ChildNames(), ElementsAre("Gap", "Formula.1", "Span"));
}

TEST_F(Reorder, NameThatIsTakenIsRenumberedAndFormulasFollow) {
  const auto formula = part.AddFormula(width, "Height*2");
  // Takes the name in advance, so that the moved Height has to become Height.1. The formula's body
  // must then follow both the new name and the new path.
  dims.AddLength("Height");

  ASSERT_EQ(Move(height, Position::Into, dims), S_OK);

  EXPECT_THAT(dims.ChildNames(), ElementsAre("Height", "Height.1"));
  EXPECT_EQ(formula.Body(), "Dims\\Height.1*2");
}

TEST_F(Reorder, MovedSetNotifiesTheParametersInIt) {
  const auto gap = dims.AddParameterSet("Inner").AddLength("Gap");
  YOREventSubscriber listener;
  Texts notified;
  // Each callback keeps its own copy of the parameter, because it runs after the loop variable is
  // gone; the list of names is shared by reference.
  for (const TestParameter& parameter : {gap, height}) {
    AddCallback(&listener, parameter.get(), YORIParmEvents::ValueChangeEvent(),
                [&notified, parameter] { notified.push_back(parameter->Name().Utf8()); });
  }

  // Both objects go to the same place, but only the moved set sends notices. Height, moved by
  // itself, sends none, while Gap is reached although it lies one set deeper, in Inner.
  ASSERT_EQ(Move(height, Position::Into, part.RelationSet()), S_OK);
  ASSERT_EQ(Move(dims, Position::Into, part.RelationSet()), S_OK);

  EXPECT_THAT(notified, ElementsAre("Gap"));
}

TEST_F(Reorder, RefusedDestinationSaysWhyAndChangesNothing) {
  const auto inner = dims.AddParameterSet("Inner");
  const auto depth = part.AddFeature("Block").AddLength("Depth");
  const TestPart other("Other");
  // Each row breaks one rule: the external set and its members take nothing, a plain parameter
  // holds nothing, a parameter outside a set offers no place behind it, an object can't go under
  // or behind itself, and both must share a document. A null object gets the same message as one
  // for another document.
  const struct {
    YORIVudReorderObject_var moved;
    Position position;
    YORIVudReorderObject_var destination;
    const char* key;
  } cases[] = {
      {width, Position::Into, externals, "ErrorDestExtSetSel.Text"},
      {width, Position::After, imported, "ErrorDestExtSel.Text"},
      {width, Position::Into, height, "ErrorDestSel.Text"},
      {width, Position::After, depth, "ErrorDestSel.Text"},
      {dims, Position::Into, inner, "ErrorUnder.Text"},
      {width, Position::After, width, "ErrorUnder.Text"},
      {width, Position::Into, other.ParameterSet(), "ErrorContainer.Text"},
      {nullptr, Position::After, height, "ErrorContainer.Text"},
  };
  const std::string before = part.Snapshot();

  for (const auto& [moved, position, destination, key] : cases) {
    SCOPED_TRACE(key);
    YORUnicodeString refusal;
    // The question must fit the position, since inside and after are judged separately. Move is
    // then called regardless of the refusal, to show that it checks for itself.
    EXPECT_FALSE(position == Position::Into ? destination->AcceptsInside(moved, &refusal)
                                            : destination->AcceptsAfter(moved, &refusal));
    EXPECT_EQ(refusal, YORGetNlsString("YORVudReorder", key));
    EXPECT_EQ(destination->Move(moved, position), E_FAIL);
  }
  // A cast can hand Move an integer that stands for no position, so it has to refuse these as
  // well.
  for (const int mode : {-1, 2}) {
    EXPECT_EQ(YORIVudReorderObject_var(dims)->Move(width, static_cast<Position>(mode)), E_FAIL) << mode;
  }
  EXPECT_EQ(part.Snapshot(), before);
}

TEST_F(Reorder, OnlyMembersOfOrdinarySetsCanBeMoved) {
  // Here the moved object is at fault, not the destination. The last row has no message: a
  // parameter directly under a feature is refused with an empty text.
  const std::pair<YORIVudReorderObject_var, YORUnicodeString> cases[] = {
      {externals, YORGetNlsString("YORVudReorder", "ErrorExtparamSel.Text")},
      {imported, YORGetNlsString("YORVudReorder", "ErrorExtparamSetSel.Text")},
      {part.AddFeature("Block").AddLength("Depth"), ""},
  };
  for (const auto& [object, message] : cases) {
    YORUnicodeString refusal;
    EXPECT_FALSE(object->CanBeMoved(&refusal));
    EXPECT_EQ(refusal, message);
    EXPECT_EQ(Move(object, Position::Into, dims), E_FAIL);
  }
}

class SelectionFilter : public KnowledgeObjects {
 protected:
  // What the command may act on, in the opinion of the first object.
  Texts Allowed(std::string_view command, const std::vector<Target>& targets) {
    // The targets must not be empty, since the first one supplies the filter. If the command is
    // available for the whole selection, all paths stay; otherwise FilterElements narrows the
    // list, and it must fail exactly when nothing is left.
    user.Select(targets);
    const YORCSO* const selection = YORFrmEditor::GetCurrentEditor()->GetCSO();
    const YORICSOFilter_var filter = targets.front().path.Leaf();
    YORListValYORPathElement paths = selection->Elements();
    if (FAILED(filter->IsAvailableFor(command, selection))) {
      const HRESULT result = filter->FilterElements(command, selection, paths);
      EXPECT_EQ(FAILED(result), paths.IsEmpty());
    }
    Texts names;
    for (const YORPathElement& path : paths) names.push_back(TestFeature(path.Leaf()).Name());
    return names;
  }
};

TEST_F(SelectionFilter, ExternalParameterCanBeCopiedButNotRemoved) {
  EXPECT_THAT(Allowed("Copy", {imported, width}), ElementsAre("Imported", "Width"));
  EXPECT_THAT(Allowed("Delete", {dims, width}), ElementsAre("Dims", "Width"));
  // The first object decides for the others: with Imported in front Dims is dropped too, though
  // the line above lets it be deleted.
  EXPECT_THAT(Allowed("Delete", {imported, dims, width}), ElementsAre("Width"));
  EXPECT_THAT(Allowed("Cut", {imported}), IsEmpty());
}

TEST_F(SelectionFilter, OptimizationsProtectTheirSets) {
  const auto relations = part.RelationSet();
  EXPECT_THAT(Allowed("Delete", {relations}), SizeIs(1));

  // An optimization set inside is enough to keep the relation set from deletion, while the
  // optimization set itself can still go until the user activates it.
  const auto optimizations = relations.AddFeature("Studies", "OptOptimizationSet");
  EXPECT_THAT(Allowed("Delete", {relations}), IsEmpty());
  EXPECT_THAT(Allowed("Delete", {optimizations}), SizeIs(1));
  user.Activate(optimizations);
  EXPECT_THAT(Allowed("Delete", {optimizations}), IsEmpty());
}

TEST_F(SelectionFilter, RelationsNeedOneOfTheUsersAmongThem) {
  const auto own = part.AddCheck("Own", "true");
  const auto internal = part.AddCheck("Internal", "true");
  internal->SetState(YORIRymNaming::State::Internal);

  EXPECT_THAT(Allowed("Cut", {internal}), IsEmpty());
  // One relation of the user's own opens the command for the whole selection, so the internal
  // check passes along with it.
  EXPECT_THAT(Allowed("Cut", {internal, own}), SizeIs(2));
}

TEST_F(KnowledgeObjects, RelationKeepsItsUpdateErrorUntilItIsCleared) {
  const YORIUpdateError_var formula = part.AddFormula(width, "Height");
  EXPECT_FALSE(formula->HasUpdateError());

  // The relation's name goes before the first text, and the second text follows on a line of its
  // own.
  formula->SetUpdateError(YORMake<YORMfErrUpdate>(YORListValYORUnicodeString{"No solution.", "Height is too low."}));
  EXPECT_EQ(formula->GetDiagnostic(1), "Formula.1: No solution.\nHeight is too low.");

  // A null error is still an error, only without a text. ClearUpdateError is what resets the
  // state.
  formula->SetUpdateError(nullptr);
  EXPECT_TRUE(formula->HasUpdateError());
  EXPECT_EQ(formula->GetDiagnostic(1), "");

  formula->ClearUpdateError();
  EXPECT_FALSE(formula->HasUpdateError());
}

}  // namespace
