/*
 * Drives two parameter choosers, one for several parameters and one for a single parameter, and
 * the filter frame with its filters, through the widgets a user would touch. ChooserTest::Show
 * replaces the previous chooser, applies a test's setup, builds and shows the dialog, and routes
 * its OK and Cancel to Owner().heard. Tests then type, select and push through the returned driver
 * and compare list lines, the chooser's result and the part. Several tests change the part between
 * two keys or two choosers, to show that results kept from before are not used once they are
 * stale.
 */
#include "Quillbook/core/YORRymChooseParametersDlg.h"
#include "Quillbook/core/YORRymParameterSelectionDlg.h"
#include "Quillbook/core/YORRymSelectionCmd.h"
#include "standin/documents/Container.h"
#include "standin/knowledge/Publications.h"
#include "tests/support/UserTest.h"

namespace {

using Several = YORRymChooseParametersDlg;
using Single = YORRymParameterSelectionDlg;

// Widget names by which the driver finds lists and fields. The pattern's name is also used on a
// bare filter frame in the Filters tests.
constexpr const char* kProposed = "ParametersSel";
constexpr const char* kInserted = "InsertedParametersSel";
constexpr const char* kSingleList = "ParametersList";
constexpr const char* kPattern = "VudFilterName_";
constexpr const char* kTypes = "VudFilterTypeCbo_";

// The owner of one chooser at a time.
template <class Chooser>
class ChooserTest : public UserTest {
 protected:
  using Setup = std::function<void(Chooser&)>;

  // Can be called again and again in one test, since the chooser before is discarded first. The
  // setup must run before Build, so that the dialog is built with what it sets, and the owner
  // listens before Show, so that no notification from the shown dialog is missed.
  DialogDriver Show(Chooser* made, const Setup& setup) {
    return user.Do([&] {
      YORDiscard(chooser);
      chooser = made;
      if (setup) setup(*chooser);
      chooser->Build();
      Owner().ListenTo(chooser, chooser->GetDiaOKNotification(), "OK");
      Owner().ListenTo(chooser, chooser->GetDiaCANCELNotification(), "Cancel");
      chooser->Show();
    });
  }

  // Hands the user's picks to the chooser.
  void RunUnderCommand() {
    user.Do([&] { new YORRymSelectionCmd(chooser, "Choose"); });
  }

  // One parameter for each special filter to tell from the others.
  void AddAssortment() {
    // The expected lines of both style tests rest on these traits: Grade has authorized numbers,
    // Angle.1 is locked, and Length.2 is written by the formula that reads Length.1.
    part.AddInteger("Count");
    part.AddString("Label");
    part.AddReal("Grade", 1)->Options()->SetAuthorizedNumbers({1, 2});
    part.AddAngle("Angle.1")->SetLocked(true);
    part.AddFormula(length2, "Length.1 * 2");
  }

  TestParameter length1 = part.AddLength("Length.1", "10mm");
  TestParameter length2 = part.AddLength("Length.2");
  // Held weakly because a test may discard the chooser itself, as the cancel callback in
  // RefusesAnEmptyChoiceAndCancelChangesNothing does. It is also empty when Show runs for the
  // first time.
  YORWeak<Chooser> chooser;
};

class ParametersChooser : public ChooserTest<Several> {
 protected:
  DialogDriver Open(const Setup& setup = {}, const YORIRymRelation_var& relation = {}) {
    return Show(new Several(&Owner(), &Owner(), "ChooseParmDlg", relation), setup);
  }

  YORIEquivalentDimensions_var AddEquivalentDimensions() {
    const auto dimensions = YORRymRelationFactory::CreateEquivalentDimensions(part->GetFeatContainer());
    // The factory was given just the container, so the relation is put into the part's relation
    // set here. The reopened part later reaches it by a path through that set.
    part.RelationSet()->Append(dimensions);
    return dimensions;
  }

  Texts Inserted() const { return NamesOf(chooser->GetInserted()); }
};

TEST_F(ParametersChooser, FilteredParameterIsHighlightedAddedAndHandedOver) {
  part.AddAngle("Angle.1");
  auto dialog = Open().Type("len");
  EXPECT_THAT(dialog.List(kProposed).Lines(), ElementsAre("Length.1", "Length.2"));

  dialog.List(kProposed).SelectRow("Length.2");
  EXPECT_THAT(NamesOf(user.Highlighted()), ElementsAre("Length.2"));
  dialog.Push("AddButton").Ok();

  EXPECT_THAT(Owner().heard, ElementsAre("OK"));
  EXPECT_THAT(Inserted(), ElementsAre("Length.2"));
}

// The names and types worked out for one chooser serve the next key and the next chooser until a feature changes.
TEST_F(ParametersChooser, RenameShowsAtTheNextKeyAndInTheNextChooser) {
  auto dialog = Open().Type("len");
  EXPECT_THAT(dialog.List(kProposed).Lines(), ElementsAre("Length.1", "Length.2"));
  user.Do([&] { length1->Rename("Span"); });
  // Three backspaces take "len" away again, so all parameters are listed and Span shows in the
  // place Length.1 had.
  dialog.Type("\b\b\b");
  EXPECT_THAT(dialog.List(kProposed).Lines(), ElementsAre("Span", "Length.2"));

  part.AddAngle("Angle.1");
  auto next = Open();
  EXPECT_THAT(next.List(kProposed).Lines(), ElementsAre("Span", "Length.2", "Angle.1"));
  EXPECT_THAT(next.List(kTypes).Lines(), Contains("Angle"));
}

TEST_F(ParametersChooser, ParameterMadeSinceTheLastChooserIsLocalInTheNext) {
  const Setup local = [&](Several& several) { several.SetSpecialFilterStyle(Several::kLocalToReference, {}, part); };
  EXPECT_THAT(Open(local).List(kProposed).Lines(), ElementsAre("Length.1", "Length.2"));

  // The second chooser puts the same question as the first. An answer kept from the first would
  // leave out Angle.1, which did not exist then.
  part.AddAngle("Angle.1");
  EXPECT_THAT(Open(local).List(kProposed).Lines(), ElementsAre("Length.1", "Length.2", "Angle.1"));
}

TEST_F(ParametersChooser, LockedParameterLeavesAWritableChoiceAtTheNextKey) {
  auto dialog = Open([](Several& several) { several.SetSpecialFilterStyle(Several::kWritable); }).Type("len");
  EXPECT_THAT(dialog.List(kProposed).Lines(), ElementsAre("Length.1", "Length.2"));

  user.Do([&] { length1->SetLocked(true); });
  // "leng" still fits both names, so it is the lock, not the pattern, that takes Length.1 out.
  dialog.Type("g");
  EXPECT_THAT(dialog.List(kProposed).Lines(), ElementsAre("Length.2"));
}

// Each key rewrites only the lines that change, so narrowing, widening and a moved line must all show in order.
TEST_F(ParametersChooser, KeysNarrowAndWidenTheLinesInOrderUnderTheChosenType) {
  part.AddAngle("Angle.1");
  part.AddLength("Depth");
  // Just Length.2 contains "h.2". Two backspaces leave "h", which is in Length.1, Length.2 and
  // Depth but not in Angle.1.
  auto dialog = Open().Type("h.2");
  EXPECT_THAT(dialog.List(kProposed).Lines(), ElementsAre("Length.2"));
  dialog.Type("\b\b");
  EXPECT_THAT(dialog.List(kProposed).Lines(), ElementsAre("Length.1", "Length.2", "Depth"));

  dialog.List(kProposed).SelectRow("Length.1");
  // Length.1 moves to the inserted list and so is no longer proposed. "\bt" then turns the pattern
  // from "h" into "t", which Length.2 and Depth still contain.
  dialog.Push("AddButton").Type("\bt");
  EXPECT_THAT(dialog.List(kProposed).Lines(), ElementsAre("Length.2", "Depth"));
  // Three backspaces are more than the one-letter pattern needs; the extra ones do no harm. With
  // the pattern gone the type still holds, which leaves Angle.1.
  dialog.Choose(kTypes, "Angle").Type("\b\b\b");
  EXPECT_THAT(dialog.List(kProposed).Lines(), ElementsAre("Angle.1"));
}

// What one chooser decided about each parameter serves the next only for the same question while nothing changes.
TEST_F(ParametersChooser, NextChooserAsksAgainAfterAChangeOrForAnotherReference) {
  const auto writable = [](Several& several) { several.SetSpecialFilterStyle(Several::kWritable); };
  EXPECT_THAT(Open(writable).List(kProposed).Lines(), ElementsAre("Length.1", "Length.2"));
  user.Do([&] { length1->SetLocked(true); });
  EXPECT_THAT(Open(writable).List(kProposed).Lines(), ElementsAre("Length.2"));

  part.AddFormula(length2, "Length.1 * 2");
  const auto influencing = [](const TestParameter& reference) {
    return [reference](Several& several) { several.SetSpecialFilterStyle(Several::kInfluencingReference, reference); };
  };
  // The two choosers differ in their reference alone. Length.2 gives one line and Length.1 gives
  // two, so an answer carried over from the first would show in the second.
  EXPECT_THAT(Open(influencing(length2)).List(kProposed).Lines(), ElementsAre("Length.1"));
  EXPECT_THAT(Open(influencing(length1)).List(kProposed).Lines(), ElementsAre("Length.1", "Length.2"));
}

TEST_F(ParametersChooser, RefusesAnEmptyChoiceAndCancelChangesNothing) {
  part.AddAngle("Angle.1");
  const std::string before = part.Snapshot();
  auto dialog = Open();
  int destructions = 0;
  AddCallback(&Owner(), chooser, YORCommand::Delete(), [&] { ++destructions; });
  // The owner lets go of the chooser from inside the chooser's own cancel notification. The Delete
  // callback above must still have come exactly once.
  Owner().On(chooser, chooser->GetDiaCANCELNotification(), [&] { YORDiscard(chooser); });

  // Nothing is inserted yet, so OK is met with a message, the dialog stays up and the owner hears
  // no OK.
  dialog.Ok(Answering(Told("YORRymChooseParametersDlg", "OneParameterMessage")));
  EXPECT_TRUE(dialog.IsShown());
  // Moves a parameter across before cancelling, so that the unchanged snapshot says something
  // about a choice already begun.
  dialog.List(kProposed).DoubleClick("Angle.1");
  dialog.Cancel();

  EXPECT_THAT(Owner().heard, ElementsAre("Cancel"));
  EXPECT_EQ(part.Snapshot(), before);
  EXPECT_EQ(destructions, 1);
}

TEST_F(ParametersChooser, LinesMoveBothWaysAndTheButtonsFollow) {
  const auto unwanted = part.AddLength("Unwanted");
  const auto angle = part.AddAngle("Angle.1");
  auto dialog = Open([&](Several& several) {
    // Two of the five objects get no line: Unwanted, which is excluded below, and the part, which
    // is no parameter. The rest keep the order given here: Angle.1, Length.1, Length.2.
    several.SetListInitialParameters({angle, unwanted, length1, part, length2});
    several.SetUnwantedParameters({unwanted});
  });
  EXPECT_FALSE(dialog.CanUse("RemoveButton"));

  dialog.List(kProposed).SelectLines({0, 1, 2});
  EXPECT_THAT(NamesOf(user.Highlighted()), ElementsAre("Angle.1", "Length.1", "Length.2"));
  EXPECT_FALSE(dialog.Push("AddButton").CanUse("AddButton"));

  dialog.List(kInserted).SelectLines({0, 2});
  dialog.Push("RemoveButton");
  EXPECT_THAT(dialog.List(kProposed).Lines(), ElementsAre("Length.2", "Angle.1"));
  EXPECT_THAT(Inserted(), ElementsAre("Length.1"));

  // Length.1 goes back while the type is Angle, where it has no line. The selection therefore
  // falls on Angle.1, and the next push of AddButton takes that one and not the hidden length.
  dialog.Choose(kTypes, "Angle").Push("RemoveButton");
  EXPECT_THAT(dialog.List(kProposed).Selected(), ElementsAre("Angle.1"));
  EXPECT_FALSE(dialog.CanUse("RemoveButton"));
  // Closing the window is heard as Cancel, yet GetInserted still gives what was inserted up to
  // then.
  dialog.Push("AddButton").Close();
  EXPECT_THAT(Inserted(), ElementsAre("Angle.1"));
  EXPECT_THAT(Owner().heard, ElementsAre("Cancel"));
}

TEST_F(ParametersChooser, FollowsPicksAndKeepsWhatIsInserted) {
  const auto block = part.AddFeature("Block.1");
  const auto depth = block.AddLength("Depth");
  const auto draft = block.AddAngle("Draft");
  // "x" fits none of the names, so the lines expected after the pick can appear only if the pick
  // also puts the pattern back to "*".
  auto dialog = Open([&](Several& several) { several.SetInsertedParameters({depth, length1}); }).Type("x");
  RunUnderCommand();

  user.Pick(block);
  EXPECT_EQ(dialog.Text(kPattern), "*");
  EXPECT_EQ(dialog.Text("VudFilterFeatureLabel_"), "Filter on Block.1");
  // Depth belongs to Block.1 as well but is already inserted, so it is not proposed a second time.
  EXPECT_THAT(dialog.List(kProposed).Lines(), ElementsAre("Draft"));
  EXPECT_THAT(dialog.List(kInserted).Lines(), ElementsAre("Depth", "Length.1"));

  // A picked parameter is selected in the list that holds it: Draft is still proposed, while
  // Length.1 is inserted.
  user.Pick(draft);
  user.Pick(length1);
  EXPECT_THAT(dialog.List(kProposed).Selected(), ElementsAre("Draft"));
  EXPECT_THAT(dialog.List(kInserted).Selected(), ElementsAre("Length.1"));

  dialog.Choose(kTypes, "Length");
  EXPECT_THAT(dialog.List(kProposed).Lines(), IsEmpty());
  dialog.Choose(kTypes, "All").Type("d");
  EXPECT_THAT(dialog.List(kProposed).Lines(), ElementsAre("Draft"));
}

TEST_F(ParametersChooser, SpecialFilterStyles) {
  AddAssortment();
  // These two are volatile and not found among the part's parameters. The reference to Block.1
  // gets no line under any of the styles below, not even under 0.
  const auto elsewhere = YORParmDictionary::GetVolatileFactory()->CreateString("Elsewhere", "");
  const auto feature = YORParmDictionary::GetVolatileFactory()->CreateObjectReference(part.AddFeature("Block.1"));
  YORListValYORBaseUnknown_var all = YORParmDictionary::VisibleParms(part, true);
  all.AppendAll(std::vector{elsewhere, feature});

  // Each row gives a style and its lines, with Length.2 as the reference. The rows follow from
  // AddAssortment: 0x1 loses Length.2, which the formula writes, and the locked Angle.1, while
  // 0x40 keeps just those two. 0x4 drops the strings Label and Elsewhere. One row joins two styles
  // with |.
  const std::pair<Several::FilterStyle, Texts> cases[] = {
      {0, {"Length.1", "Length.2", "Count", "Label", "Grade", "Angle.1", "Elsewhere"}},
      {0x1, {"Length.1", "Count", "Label", "Grade", "Elsewhere"}},
      {0x2, {"Length.1"}},
      {0x4, {"Length.1", "Length.2", "Count", "Grade", "Angle.1"}},
      {0x8 | 0x10, {"Length.1", "Length.2", "Angle.1"}},
      {0x20, {"Length.2"}},
      {0x40, {"Length.2", "Angle.1"}},
      {0x80, {"Length.1", "Angle.1"}},
      {0x100, {"Length.1", "Length.2", "Count", "Label", "Grade", "Angle.1"}},
  };
  for (const auto& styleAndLines : cases) {
    const auto dialog = Open([&](Several& several) {
      several.SetListInitialParameters(all);
      several.SetSpecialFilterStyle(styleAndLines.first, length2, part);
    });
    EXPECT_EQ(dialog.List(kProposed).Lines(), styleAndLines.second) << styleAndLines.first;
  }
}

TEST_F(ParametersChooser, ProxyStandsForItsParameterUntilItBreaks) {
  const auto doomed = part.AddLength("Doomed");
  const auto proxy = standin::CreateProxy(*part->GetContainer(), *length1);
  const auto broken = standin::CreateProxy(*part->GetContainer(), *doomed);
  // Must come after the proxies are made, since the broken one needs a parameter to stand for
  // before it loses it.
  doomed->Remove();
  auto dialog = Open([&](Several& several) { several.SetInsertedParameters({proxy, broken}); });
  // Length.1 is not proposed, because its proxy counts as the parameter being inserted.
  EXPECT_THAT(dialog.List(kProposed).Lines(), ElementsAre("Length.2"));

  dialog.List(kInserted).SelectLines({0, 1});
  dialog.Push("RemoveButton");
  dialog.List(kProposed).SelectLines({1});
  dialog.Push("AddButton");
  EXPECT_THAT(chooser->GetInserted(), ElementsAre(YORBaseUnknown_var(broken), YORBaseUnknown_var(length1)));
}

TEST_F(ParametersChooser, PublicationIsChosenOnlyOnce) {
  part.Publish("Width", length1);
  const TestProduct assembly;
  assembly.AddInstance(part);
  YORListValYORBaseUnknown_var chosen;
  // Captures chosen by reference. The first chooser thus opens with nothing inserted and the
  // second with what the first one gave back.
  const Setup setup = [&](Several& several) {
    several.SetPublicationOrigin(assembly);
    several.SetSpecialFilterStyle(Several::kLocalToReference, nullptr, assembly);
    several.SetInsertedParameters(chosen);
  };
  auto dialog = Open(setup);
  const Texts published = dialog.List(kProposed).Lines();
  ASSERT_THAT(published, ElementsAre(HasSubstr("Width")));
  dialog.Push("AddButton");
  chosen = chooser->GetInserted();

  dialog = Open(setup);
  EXPECT_THAT(dialog.List(kProposed).Lines(), IsEmpty());
  // The publication goes back to the proposed list under the same text, so it was recognised as
  // inserted and not just hidden.
  dialog.List(kInserted).DoubleClick(published[0]);
  EXPECT_EQ(dialog.List(kProposed).Lines(), published);
}

TEST_F(ParametersChooser, EquivalentDimensionsTakeTheAddedTypeAndDropTheOthers) {
  part.AddAngle("Angle.1");
  const auto dimensions = AddEquivalentDimensions();
  auto dialog = Open({}, dimensions);
  // OK is accepted with nothing inserted, where the chooser opened without a relation shows a
  // message. It is the first of the two OKs heard.
  dialog.Ok();

  // With equivalent dimensions typing alone does not filter: Length.2 is still listed under
  // "angle" until the apply button is pushed.
  dialog.Push("AddButton").Type("angle");
  EXPECT_THAT(dialog.List(kProposed).Lines(), Contains("Length.2"));
  dialog.Push("VudApplyFilterName_").List(kProposed).DoubleClick("Angle.1");
  EXPECT_EQ(dimensions->DimensionType(), YORParmDictionary::AngleType());

  // The dimensions have become angles, so the length inserted earlier no longer fits. The message
  // names the type, the misfit is dropped and OK still goes to the owner.
  dialog.Ok(Answering(Told("YOREquivalentDimensionsDialog", "BadItemsSelected").Saying("Angle")));
  EXPECT_THAT(Inserted(), ElementsAre("Angle.1"));
  EXPECT_THAT(Owner().heard, ElementsAre("OK", "OK"));
}

TEST_F(ParametersChooser, EquivalentDimensionsAreOfferedWhatTheyCouldDrive) {
  AddAssortment();
  const auto own = part.AddLength("Own");
  const auto dimensions = AddEquivalentDimensions();
  dimensions->ValueParameter()->Valuate("7mm");
  dimensions->SetOutputs({own});
  // Setting the outputs writes no value by itself; Own stays at 0mm until the part is updated.
  EXPECT_EQ(own.Text(), "0mm");
  part->Update();
  EXPECT_EQ(own.Text(), "7mm");

  const auto dialog =
      Open([](Several& several) { several.SetSpecialFilterStyle(Several::kFitForEquivalentDimensions); }, dimensions);
  // Own is offered although it is already an output of these same dimensions. Length.2, which the
  // formula writes, and the locked Angle.1 are not.
  EXPECT_THAT(dialog.List(kProposed).Lines(), ElementsAre("Length.1", "Own"));

  part.SaveAs(folder / "bracket.json");
  part.Close();
  const TestPart reopened = TestPart::Open(folder / "bracket.json");
  // Own can follow this value only if the link between the relation and its output was saved and
  // read back with the part.
  reopened.Parameter("Relations\\EquivalentDimensions.1\\Value").Set("9mm");
  EXPECT_EQ(reopened.Parameter("Own").Text(), "9mm");
}

class SingleParameterChooser : public ChooserTest<Single> {
 protected:
  DialogDriver Open(const Setup& setup = {}) { return Show(new Single(&Owner(), "SelectParmDlg"), setup); }
};

TEST_F(SingleParameterChooser, DoubleClickIsOKAndAnEmptyListGivesNothing) {
  auto dialog = Open();
  // A parameter is selected before the user does anything: the first in the list.
  EXPECT_EQ(chooser->GetSelectedParameter(), length1);
  dialog.List(kSingleList).DoubleClick("Length.2");
  bool isParameter = false;
  EXPECT_EQ(chooser->GetSelectedParameter(&isParameter), length2);
  EXPECT_TRUE(isParameter);

  // Neither name contains "nothing", so the list is empty. Here OK is accepted all the same and
  // the result is null.
  dialog.Type("nothing").Ok();
  EXPECT_EQ(chooser->GetSelectedParameter(), nullptr);
  dialog.Close();
  EXPECT_THAT(Owner().heard, ElementsAre("OK", "OK", "Cancel"));
}

TEST_F(SingleParameterChooser, SpecialFilterStylesAndWantedType) {
  AddAssortment();
  // The numbers do not mean the same as in the table for several parameters. Here 0x1 keeps
  // Length.2 and Angle.1, the very two that 0x1 leaves out there.
  const std::pair<Single::FilterStyle, Texts> cases[] = {
      {0x1, {"Length.2", "Angle.1"}},
      {0x2 | 0x4, {"Length.1", "Count", "Grade"}},
      {0x8 | 0x10, {"Length.1", "Length.2", "Angle.1"}},
      {0x20, {"Length.2"}},
      {0x40, {}},
  };
  const TestPart other("Other");
  // Comes after Other is made, so that part is the active document when the choosers open.
  user.Activate(part);
  for (const auto& styleAndLines : cases) {
    const auto dialog = Open([&](Single& single) { single.SetSpecialFilterStyle(styleAndLines.first, other); });
    EXPECT_EQ(dialog.List(kSingleList).Lines(), styleAndLines.second) << styleAndLines.first;
  }

  const auto dialog = Open([](Single& single) { single.SetWantedType(YORParmDictionary::LengthType()); });
  EXPECT_THAT(dialog.List(kSingleList).Lines(), ElementsAre("Length.1", "Length.2"));
}

TEST_F(SingleParameterChooser, PickedRelationListsWhatItReadsAndWrites) {
  part.AddAngle("Angle.1");
  const auto formula = part.AddFormula(length2, "Length.1 * 2");
  auto dialog = Open().Type("angle");
  RunUnderCommand();

  // "angle" fits neither length, so both can be listed only if the pick sets the typed pattern
  // aside. The pick that follows selects a line and leaves the list as it is.
  user.Pick(formula);
  user.Pick(length2);
  EXPECT_THAT(dialog.List(kSingleList).Lines(), ElementsAre("Length.1", "Length.2"));
  EXPECT_EQ(chooser->GetSelectedParameter(), length2);
}

TEST_F(SingleParameterChooser, GeometryOfAnotherDocumentIsImportedWhenChosen) {
  const auto block = TestPart("Other").AddFeature("Block.1");
  const Setup setup = [&](Single& single) {
    single.SetPathOfSelectedFeature(block->BuildPath());
    single.SetWantedType(YORParmDictionary::AngleType());
  };
  user.Activate(part);
  EXPECT_THAT(Open(setup).List(kSingleList).Lines(), ElementsAre("Block.1"));
  // Listing the geometry brings nothing into the part. The import comes with GetSelectedParameter
  // below.
  EXPECT_FALSE(part.Find("Block.1"));

  // Starts as true, so that the false expected below must have been written by the call.
  bool isParameter = true;
  const YORIRymParm_var reference = chooser->GetSelectedParameter(&isParameter);
  EXPECT_FALSE(isParameter);
  ASSERT_TRUE(reference);
  EXPECT_EQ(reference->OwningObject(), part.Find("Block.1"));

  answers.partInfrastructure.importRefusal = "Not now.";
  // A refused import shows in the list already: the block is not offered, before anyone tries to
  // choose it.
  EXPECT_THAT(Open(setup).List(kSingleList).Lines(), IsEmpty());
  // Without this the empty list expected for the product could come from the refusal instead.
  answers.partInfrastructure.importRefusal.clear();

  const TestProduct assembly;
  EXPECT_THAT(Open(setup).List(kSingleList).Lines(), IsEmpty());
  const ScopedEnvironment throughProducts("RYM_GEOM_IMPORT");
  EXPECT_THAT(Open(setup).List(kSingleList).Lines(), ElementsAre("Block.1"));
}

class Filters : public UserTest {
 protected:
  YORVudFilterDlg* NewFrame() {
    auto* made = new YORVudFilterDlg(&Owner(), YORVudFilterDlg::Style::Plain);
    Owner().ListenTo(made, made->GetVudFilterNameNotification(), "name");
    return made;
  }

  // Must stay ahead of filter, which is built on it, because members are initialised in the order
  // they are declared.
  YORVudFilterDlg* frame = NewFrame();
  YORVudFilterParm filter{frame};
  // Starts empty and is filled by InitFilter; the tests then pass it on as the list to be
  // filtered.
  YORListValYORBaseUnknown_var all;
};

TEST_F(Filters, PatternIsUnanchoredAndIgnoresCase) {
  for (const char* name : {"MyLEN", "abc", "xaxc", "ca", "aa", "banana"}) part.AddReal(name);
  filter.InitFilter(part, all, false);
  // A pattern may fit anywhere in the name. "A*c" takes all of abc and the "axc" in xaxc. "a**a"
  // needs two letters a with anything or nothing between them, so aa and banana fit, while abc and
  // ca, with one each, do not.
  const std::pair<const char*, Texts> cases[] = {
      {"len", {"MyLEN"}}, {"A*c", {"abc", "xaxc"}}, {"a**a", {"aa", "banana"}}, {"**", NamesOf(all)}};
  for (const auto& [pattern, names] : cases) {
    frame->SetFilterName(pattern);
    EXPECT_EQ(NamesOf(filter.FilterByName(all)), names) << pattern;
  }
}

TEST_F(Filters, TypeLinesOfParameters) {
  part.AddLength("Width");
  part.AddLength("Secret")->SetHidden(true);
  const auto block = part.AddFeature("Block.1");
  block.AddAngle("Draft")->Rename("Slope");
  block.AddDimension("Offset", "3mm").Parameter()->SetLocalName("Size");
  filter.InitFilter(part, all, false);

  // Secret is a user's length too, but being hidden it is left out of "User parameters" and
  // "Length". Size holds 3mm, yet it is listed under its constraint and not under "Length". A
  // local name does not count as renaming, so "Renamed parameters" has Slope alone.
  const std::pair<std::string, Texts> cases[] = {
      {"All", NamesOf(all)},
      {"Renamed parameters", {"Slope"}},
      {"Hidden parameters", {"Secret"}},
      {"Visible parameters", {"Width", "Slope", "Block.1\\Offset\\Size"}},
      {"User parameters", {"Width"}},
      {"Length", {"Width"}},
      {"Angle", {"Slope"}},
      {"Dimension constraints", {"Block.1\\Offset\\Size"}},
  };
  // Equal counts also rule out a type line that the table does not name.
  ASSERT_EQ(frame->GetTypeCombo()->GetLineCount(), std::ssize(cases));
  for (const auto& [type, names] : cases) {
    frame->SetFilterType(type);
    EXPECT_EQ(NamesOf(filter.FilterByType(all)), names) << type;
  }

  // The loop ended on "Dimension constraints". Asking for "Mass" with an empty list and then
  // initialising for the block leaves the frame there. With all passed, the same request moves the
  // frame to "Mass", though nothing fits.
  filter.FilterBySpecifiedType("Mass", {}, false);
  filter.InitFilter(block, all, false);
  EXPECT_EQ(frame->GetFilterType(), "Dimension constraints");
  EXPECT_THAT(filter.FilterBySpecifiedType("Mass", all, false), IsEmpty());
  EXPECT_EQ(frame->GetFilterType(), "Mass");
  filter.FilterByName(all, /*resetType=*/true);
  EXPECT_EQ(frame->GetFilterType(), "All");
}

TEST_F(Filters, CopyLeavesTheFrameAlone) {
  part.AddLength("Width");
  frame->SetFilterName("x");
  YORVudFilterParm copy = filter;
  copy.InitFilter(part, all, false);
  copy.ResetFilter();
  // Width has no "x" in it, so getting everything back shows that the copy does not filter by the
  // frame's pattern.
  EXPECT_EQ(copy.FilterByName(all, true), all);
  EXPECT_THAT(copy.FilterByType(all, true), IsEmpty());
  EXPECT_EQ(frame->GetFilterName(), "x");
}

TEST_F(Filters, RelationsByKindAndName) {
  struct RelationFilter : YORVudFilterRel {
    using YORVudFilterRel::YORVudFilterRel;
    // The flag is dropped here. The base's two-argument form has to be named in full, because this
    // override hides it.
    void InitFilter(const YORIParmPublisher_var& publisher, Objects& objects, bool) override {
      YORVudFilterRel::InitFilter(publisher, objects);
    }
  } relations(frame);
  part.AddFormula(part.AddLength("Width"), "2mm");
  part.AddRule("Sizing", "");
  part.AddCheck("Fits", "Width > 1mm");
  relations.InitFilter(part, all, false);

  const std::pair<const char*, Texts> cases[] = {{"All", NamesOf(all)}, {"Formulas", {"Formula.1"}},
                                                 {"Rules", {"Sizing"}}, {"Checks", {"Fits"}},
                                                 {"Design tables", {}}, {"Length", {}}};
  for (const auto& [type, names] : cases) EXPECT_EQ(NamesOf(relations.FilterBySpecifiedType(type, all, true)), names);
  frame->SetFilterName("fit");
  EXPECT_THAT(NamesOf(relations.FilterByName(all)), ElementsAre("Fits"));
}

TEST_F(Filters, FramesShareTheLastTypedTextAndARecordWaitsForTheCommit) {
  DialogDriver(frame).Type("ab");
  // Two keys in the first frame account for both notifications. Entering the same "ab" in a second
  // frame is no change and adds none.
  DialogDriver(NewFrame()).Enter(kPattern, "ab");
  EXPECT_THAT(Owner().heard, SizeIs(2));

  // While a record is being captured, the keys "x" and "y" notify nobody; the text entered
  // afterwards brings a single notification.
  answers.record.capturing = true;
  DialogDriver recorded(NewFrame());
  recorded.Type("xy");
  EXPECT_THAT(Owner().heard, SizeIs(2));
  recorded.Enter(kPattern, "xyz");
  EXPECT_THAT(Owner().heard, SizeIs(3));
}

}  // namespace
