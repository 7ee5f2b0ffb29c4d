/*
 * Checks what a pick in the document or in the type wizard does to an open relation editor: which
 * parameters it offers, what text it inserts and what it imports. EditorPicks covers picks inside
 * the edited part, either through the user driver or by calling the editor's selection methods.
 * ExternalPicks adds a second part and hands over picks as a command would, with the path and the
 * external mark ahead of the parameter. Whether a link is confirmed, refused or impossible then
 * decides between an imported parameter, a copy and a literal.
 */
#include "Quillbook/expression-editor/YORVudTypeWizard.h"
#include "tests/expression-editor/RelationEditing.h"

namespace {

class EditorPicks : public ExpressionEditorTest {
 protected:
  // Set before any editor opens. Reformatting would turn \n into \r\n and change the indentation,
  // which would upset the caret offsets and texts the tests compare.
  EditorPicks() { Prefer("Autoformat", 0); }

  Texts Offered() { return user.Dialog("Relation").List("parameters_list").Lines(); }
  DialogDriver TypeWizard() { return user.Dialog("RelationYORVudTypeWizard"); }

  TestFeature block = part.AddFeature("Block");
  TestParameter depth = block.AddLength("Depth", "3mm");
};

TEST_F(EditorPicks, PickedPublisherNarrowsWhatIsOffered) {
  auto dialog = Edit(NewFormula(height));
  EXPECT_THAT(Offered(), ElementsAre("Width", "Height", "Block\\Depth", "Block"));

  // The inclusion is used up by the next pick that narrows the offer: Block is listed beside its
  // depth here, but the filter on the same feature further down yields the depth alone.
  Editor().IncludePublisher(true);
  user.Pick(block);
  user.Do([&] { Editor().OnLiteralSelectionForFilter(nullptr); });
  EXPECT_THAT(Offered(), ElementsAre("Block\\Depth", "Block"));
  EXPECT_EQ(dialog.Text("parameters_list"), "Block");

  user.Pick(part);
  EXPECT_THAT(Offered(), SizeIs(4));
  user.Do([&] { Editor().OnPublisherSelectionForSonFilter(block); });
  EXPECT_THAT(Offered(), ElementsAre("Block\\Depth"));

  // A pick that leaves the offer as it is does not use up the publisher's inclusion.
  Editor().IncludePublisher(true);
  user.Pick(part);
  user.Pick(block);
  EXPECT_THAT(Offered(), ElementsAre("Block\\Depth", "Block"));
}

// The next editor reuses what the last one worked out only while nothing has changed.
TEST_F(EditorPicks, EditorOpenedAfterARenameOffersTheNewNames) {
  const YORIRymRelationExp_var rule = part.AddRule("Rule.1", {});
  Edit(rule).Cancel();
  Edit(rule).Cancel();
  user.Do([&] {
    width->Rename("Span");
    block->SetName("Plate");
  });
  Edit(rule);
  EXPECT_THAT(Offered(), ElementsAre("Span", "Height", "Relations\\Rule.1\\Activity", "Plate\\Depth", "Plate"));
}

TEST_F(EditorPicks, IncrementalModeKnowsOnlyWhatWasVisited) {
  auto dialog = Edit(part.AddRule("Rule.1", {}), RelationDialog::IncrementalMode::On);
  EXPECT_TRUE(dialog.IsChecked("cbincremental"));
  EXPECT_FALSE(dialog.CanUse("cbincremental"));
  // Block\Depth is unknown until block has been visited. Picking block inserts nothing, so Ok then
  // accepts the very text that Apply refused.
  dialog.Type("Height=Block\\Depth").Apply(Answering(Told("not a known parameter")));
  user.Pick(block);
  dialog.Ok();
  EXPECT_EQ(height.Text(), "3mm");
}

TEST_F(EditorPicks, LeavingIncrementalModeOffersEverythingAndForgetsNothing) {
  Prefer("Incremental", 1);
  auto dialog = Edit(NewFormula(height));
  // A volatile parameter belongs to no part, so it is known to the editor through AddParameter
  // alone. It must survive the change of mode and become unknown once it is removed.
  const auto formal = YORParmDictionary::GetVolatileFactory()->CreateParameter(YORParmDictionary::RealType(), "Formal");
  Editor().AddParameter(formal);

  dialog.Uncheck("cbincremental");
  EXPECT_EQ(Preference("Incremental"), 0);
  EXPECT_THAT(Offered(), ElementsAre("Width", "Height", "Block\\Depth", "Block", "Formal"));

  Editor().RemoveParameter(formal);
  dialog.Type("Block\\Depth*Formal").Apply(Answering(Told("Formal is not a known parameter")));
}

TEST_F(EditorPicks, NameUnderTheCaretIsHighlightedAndCanBeBroughtIntoView) {
  const auto wall = part.AddLength("wall thickness");
  auto dialog = EditRule("let x (Angle)\n`wall thickness`=Block\\Depth");
  // The first line takes offsets 0 to 12 and its line break 13. Offset 17 lies inside the quoted
  // name that starts at 14, and 33 inside Block, yet the whole path Block\Depth is resolved to
  // depth. Offset 4, used further down, is the local variable x, which has a type but nothing to
  // reframe.
  dialog.SelectText(kText, {17, 17});
  EXPECT_THAT(user.Highlighted(), ElementsAre(wall));
  dialog.SelectText(kText, {33, 33});
  EXPECT_THAT(user.Highlighted(), ElementsAre(depth));

  dialog.Menu(kText).Choose("Reframe");
  dialog.Menu(kText).Choose("Center");
  EXPECT_THAT(answers.calls, testing::IsSupersetOf({"ReframeOnHSO", "CenterGraph"}));

  dialog.Push("TypeWizardButton").SelectText(kText, {4, 4});
  EXPECT_EQ(dialog.Text("NameValue/Name"), "x");
  EXPECT_THAT(TypeWizard().List("SupportedTypeList").Lines(), Contains(HasSubstr("Angle")));
  EXPECT_THAT(dialog.Menu(kText).Titles(), SizeIs(2));
  EXPECT_FALSE(dialog.Menu(kText).CanChoose("Reframe"));
}

TEST_F(EditorPicks, TypeWizardDeclaresVariablesAndComesBackWithTheEditor) {
  auto dialog = EditRule({}).Push("TypeWizardButton");
  TypeWizard().Push("PushButton");
  // Three letters are completed to Length, and the added gth stays selected, so further typing
  // would replace it.
  auto chooser = user.TopDialog().TypeIn("TypeEditor", "len");
  EXPECT_EQ(chooser.Text("TypeEditor"), "Length");
  EXPECT_EQ(chooser.Widget<YORDlgEditor>("TypeEditor").GetSelectedText(), "gth");
  chooser.Ok();
  auto types = TypeWizard().List("SupportedTypeList");
  // Each double click declares a fresh variable, so the second gets the next number instead of
  // repeating Length1.
  types.DoubleClick(types.Lines().front()).DoubleClick(types.Lines().front());
  EXPECT_EQ(Text(), "Let Length1 (Length) \nLet Length2 (Length) \n");
  EXPECT_EQ(YORPuxServices::DialogPreferenceOr("WizardTypeSelected", YORUnicodeString()), "Length");

  dialog.Ok();
  dialog = Edit(rule);
  EXPECT_TRUE(TypeWizard().IsShown());
  dialog.Push("TypeWizardButton");
  EXPECT_FALSE(TypeWizard().Exists());
}

TEST_F(EditorPicks, TypeWizardInsertsMembersAndCallsButNothingForAHeader) {
  auto dialog = EditRule("// sizes\n").Push("TypeWizardButton");
  const auto browse = [&](const char* type) {
    user.Do([&] { TypeWizard().As<YORVudTypeWizard>().OnStringSelection(type); });
  };
  browse("Length");
  auto functions = TypeWizard().List("FunctionsList");
  functions.DoubleClick("-------- Length --------");
  EXPECT_EQ(Text(), "// sizes\n");
  functions.DoubleClick("ToString");
  EXPECT_EQ(Text(), "// sizes\nToString() ");
  // The comment line with its break has 9 characters and the name with its opening parenthesis 9
  // more, so 18 lies between the parentheses. The whole text has 20, which is why the caret is set
  // there before the attribute is added.
  EXPECT_EQ(Area().GetCaret(), 18);

  dialog.SelectText(kText, {20, 20});
  browse("Feature");
  auto attributes = TypeWizard().List("AttributesList");
  attributes.DoubleClick("-------- Feature --------");
  attributes.DoubleClick("Name");
  EXPECT_EQ(Text(), "// sizes\nToString() .Name ");
}

// Another part is open behind the one that is edited.
class ExternalPicks : public EditorPicks {
 protected:
  // The members, Cover among them, are built before this body runs; activating part then brings
  // the edited part to the front before the editor opens.
  ExternalPicks() {
    user.Activate(part);
    answers.partInfrastructure.confirmsLinks = true;
    dialog = EditRule({});
  }

  // As a relation editor's command hands them over.
  void PickOutside(const YORIRymParm_var& parameter, const Target& target, const Answering& = Answering()) {
    user.Do([&] {
      // The path and the external mark have to be in place before OnLiteralSelection, which
      // handles the parameter in their light.
      Editor().StoreSelectionPath(target.path, YORCurrentUIActivePath());
      Editor().ExternalSelection(true, YORPuxServices::ContextKind::Ordinary);
      Editor().OnLiteralSelection(parameter);
    });
  }
  // The replies are not passed on. The unnamed argument can act just by existing while the call
  // runs, so it must be created in the calling expression.
  void PickOutside(const TestParameter& parameter, const Answering& = Answering()) {
    PickOutside(parameter, parameter);
  }
  DialogDriver PickPublisherOutside() {
    return user.Do(
        [&] { Editor().OnPublisherSelectionInContext(plate, Target(plate).path, YORCurrentUIActivePath()); });
  }

  static Reply AskedToLink(YORAnswer answer) { return Reply(answer).Saying("keep the link"); }

  TestPart other{"Cover"};
  TestFeature plate = other.AddFeature("Plate");
  TestParameter gauge = plate.AddLength("Gauge", "2mm");
  TestParameter material = other.AddString("Material", "Steel \"A\"");
  DialogDriver dialog{nullptr};
};

TEST_F(ExternalPicks, ValueIsWrittenAsALiteralWhereNoLinkIsWanted) {
  const std::string before = part.Snapshot();
  // Cancel writes nothing and No writes 2mm. The text Material is not published, so even Yes gives
  // a literal, and once links are not kept there is no question at all. String values are quoted,
  // with their inner quotes escaped.
  PickOutside(gauge, Answering(AskedToLink(Cancel)));
  PickOutside(gauge, Answering(AskedToLink(No)));
  answers.partInfrastructure.publishedOnly = true;
  PickOutside(material, Answering(AskedToLink(Yes)));
  answers.partInfrastructure.keepsLinks = false;
  PickOutside(material);
  EXPECT_EQ(Text(), R"(2mm"Steel \"A\"""Steel \"A\"")");

  answers.partInfrastructure = {};
  Editor().SetEditorConst(true);
  PickOutside(gauge);
  EXPECT_EQ(part.Snapshot(), before);
}

TEST_F(ExternalPicks, ParameterPickedTwiceIsImportedOnce) {
  dialog.Type("Height=");
  PickOutside(gauge, Answering(AskedToLink(Yes)));
  dialog.Type("+");
  // No reply is prepared, as the second pick finds the imported Gauge and asks nothing. Both names
  // refer to it, hence 2mm + 2mm = 4mm.
  PickOutside(gauge);
  EXPECT_EQ(Text(), "Height=Gauge +Gauge ");
  EXPECT_THAT(part.Find("External parameters").ChildNames(), ElementsAre("Gauge"));
  dialog.Ok();
  EXPECT_EQ(height.Text(), "4mm");

  // Changing the source is followed by an explicit update of the link; after it the sum is 3mm +
  // 3mm.
  gauge.Set("3mm");
  user.Select({part.Parameter("Gauge")});
  user.Start("UpdateLink");
  EXPECT_EQ(height.Text(), "6mm");
}

TEST_F(ExternalPicks, ParameterThatCannotBeLinkedIsCopiedWithANotice) {
  answers.links.canBeCreated = false;
  gauge->SetComment("Sheet metal");
  dialog.Type("Height=");
  // The two replies are used in this order: the user wants the link, then learns that it cannot be
  // made. What remains is a read-only copy that carries the comment along.
  PickOutside(gauge, Answering(AskedToLink(Yes), Told("YORListDialog2Errors", "UnableToCreateRealImportedParameter")));
  EXPECT_EQ(Text(), "Height=Gauge ");
  EXPECT_EQ(part.Parameter("Gauge")->GetComment(), "Sheet metal");
  EXPECT_TRUE(part.Parameter("Gauge")->IsReadOnly());
  dialog.Ok();
  EXPECT_EQ(height.Text(), "2mm");
}

TEST_F(ExternalPicks, FeatureIsImportedUnlessTheUserCancels) {
  const auto reference = YORParmDictionary::GetVolatileFactory()->CreateObjectReference(plate);
  PickOutside(reference, plate, Answering(AskedToLink(Cancel)));
  EXPECT_FALSE(part.Find("Plate"));
  PickOutside(reference, plate, Answering(AskedToLink(Yes)));
  EXPECT_TRUE(part.Find("Plate"));
  EXPECT_THAT(Text(), HasSubstr("Plate"));
}

TEST_F(ExternalPicks, ParameterOfAPublisherIsChosenInADialogOfItsOwn) {
  auto chooser = PickPublisherOutside();
  EXPECT_THAT(user.ShownDialogs(), ElementsAre("Select"));
  EXPECT_THAT(chooser.List("ParametersList").Lines(), Contains("Gauge"));

  // While the chooser is up, picks go to it and not to the hidden editor. Picking Cover turns it
  // to that part, and material becomes the choice that Ok hands back.
  user.Pick(other);
  user.Pick(material);
  chooser.Ok(Answering(AskedToLink(No)));
  EXPECT_THAT(user.ShownDialogs(), ElementsAre("Relation"));
  EXPECT_EQ(Text(), R"("Steel \"A\"")");
  dialog.Cancel(Answering(Yes));
}

TEST_F(ExternalPicks, EditorComesBackHoweverTheChoiceEnds) {
  const std::function<void()> endings[] = {
      [&] { user.TopDialog().Cancel(); },
      [&] { user.Escape(); },
      [&] { user.Pick(width); },
  };
  for (const auto& end : endings) {
    const auto chooser = PickPublisherOutside();
    end();
    EXPECT_FALSE(chooser.Exists());
    EXPECT_THAT(user.ShownDialogs(), ElementsAre("Relation"));
    EXPECT_EQ(Text(), "");
  }

  PickPublisherOutside();
  // The chooser is still open here, so destroying the editor's father has to take both dialogs
  // down and leave no command active.
  user.Do([&] { Editor().GetFather()->RequestDelayedDestruction(); });
  EXPECT_THAT(user.ShownDialogs(), IsEmpty());
  EXPECT_EQ(user.ActiveCommand(), nullptr);
}

}  // namespace
