#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/core/YORRymSelectionCmd.h"
#include "Quillbook/core/YORRymStandardCmd.h"
#include "Quillbook/host/documents/Import.h"
#include "standin/visualization/Scene.h"
#include "tests/support/UserTest.h"

namespace {

using standin::Scene;

// Notes what its command hands it.
class PickDialog : public YORRymSelectionDlg {
 public:
  PickDialog() : YORRymSelectionDlg(YORMainWindow(), "Picks", YORDlgWndStandard | YORDlgWndApply) { SetTitle("Picks"); }

  void OnLiteralSelection(const YORIRymParm_var& parameter) override { picks.Append(parameter); }
  void OnPublisherSelection(const YORIParmPublisher_var& publisher) override {
    picks.Append(publisher);
    YORRymSelectionDlg::OnPublisherSelection(publisher);
  }
  bool IsIncremental() const override { return incremental; }
  Texts Offered() const { return NamesOf(publisherParameters_); }

  YORListValYORBaseUnknown_var picks;
  bool incremental = false;
};

class PickCommand : public YORRymSelectionCmd {
 public:
  PickCommand(PickDialog* dialog, Texts& endings) : YORRymSelectionCmd(dialog), endings_(endings) {}

  void OnOKButtonPressed() override { endings_.push_back("OK"); }
  void OnCancelButtonPressed() override { endings_.push_back("Cancel"); }
  YORRymSelectionAgent& Agent() { return *selectionAgent_; }

  void ListenToOtherDocuments(YORListValYORBaseUnknown_var& returned) {
    auto* agent = new YORRymOtherDocumentAgent("OtherDocumentAgent", "YORRymSelectionMultiDocCmd", "VQ0PARAM",
                                               YORIParmSelector::Id().Name(), YORDlgEngAcrossWindows);
    state_->AddDialogAgent(agent);
    AddTransition(state_, state_, IsLastModifiedAgentCondition(agent), [agent, &returned] {
      returned.Append(agent->GetElementValue());
      return true;
    });
  }

 private:
  Texts& endings_;
};

class Selection : public UserTest {
 protected:
  Selection() {
    Log(Scene::kShown, "+");
    Log(Scene::kHidden, "-");
    Log(Scene::kRedrawn, "~");
  }

  DialogDriver Start() {
    return user.Do([&] {
      dialog = new PickDialog;
      dialog->Build();
      command = new PickCommand(dialog, endings);
    });
  }

  void Log(const char* event, const std::string& mark) {
    AddCallback(listener.get(), Scene::Current().Events(), event, [this, mark](const YOREvent& happened) {
      events.push_back(mark + static_cast<standin::Feature*>(happened.data)->GetName().Utf8());
    });
  }

  static YORListValYORPathElement ShownPaths() { return Scene::Current().ShownIn(*YORFrmEditor::GetCurrentEditor()); }
  static Texts Shown() {
    Texts names;
    for (const YORPathElement& path : ShownPaths()) names.push_back(TestFeature(path.Leaf()).Name());
    return names;
  }
  void Show(const TestFeature& dimension) const { YORIModelEvents_var(dimension)->Dispatch(YORCreate{part}); }

  static YORPathElement In(const TestFeature& instance, const YORIBuildPath_var& object) {
    return object->BuildPath(instance->BuildPath());
  }

  // Whether the pick reaches the dialog.
  bool Arrives(const Target& target) {
    dialog->picks.RemoveAll();
    user.Pick(target);
    return !dialog->picks.IsEmpty();
  }

  TestFeature block1 = part.AddFeature("Block.1");
  TestFeature c1 = block1.AddDimension("c1", "1mm");
  TestFeature c2 = block1.AddDimension("c2", "2mm");
  TestFeature block2 = part.AddFeature("Block.2");
  TestFeature c3 = block2.AddDimension("c3", "3mm");

  YORWeak<PickDialog> dialog;
  YORWeak<PickCommand> command;
  Texts endings;
  Texts events;
  YORHandle<YOREventSubscriber> listener = YORMake<YOREventSubscriber>();
};

TEST_F(Selection, DimensionsFollowThePickedPublisher) {
  auto window = Start();
  user.Pick(block1);
  EXPECT_THAT(Shown(), ElementsAre("c1", "c2"));
  user.Pick(ShownPaths().First());
  EXPECT_EQ(dialog->picks, (YORListValYORBaseUnknown_var{block1, c1.Parameter()}));

  user.Pick(block2);
  EXPECT_THAT(Shown(), ElementsAre("c3"));
  events.clear();
  c1.Parameter()->SetLocked(true);
  c3.Parameter()->SetLocked(true);
  EXPECT_THAT(events, ElementsAre("~c3"));

  window.Ok();
  c3.Parameter()->SetLocked(false);
  EXPECT_THAT(events, ElementsAre("~c3", "-c3"));
  EXPECT_THAT(Shown(), IsEmpty());
  EXPECT_THAT(endings, ElementsAre("OK"));
  EXPECT_FALSE(dialog || command);
}

// Only the dimensions lit now are redrawn when their parameters change, after picks back and forth too.
TEST_F(Selection, PickBackRedrawsOnlyTheDimensionsLitNow) {
  auto window = Start();
  for (const TestFeature& block : {block1, block2, block1}) user.Pick(block);
  EXPECT_THAT(Shown(), ElementsAre("c1", "c2"));
  events.clear();
  c3.Parameter()->SetLocked(true);
  c1.Parameter()->SetLocked(true);
  EXPECT_THAT(events, ElementsAre("~c1"));

  user.Pick(block2);
  events.clear();
  c2.Parameter()->SetLocked(true);
  c3.Parameter()->SetLocked(false);
  EXPECT_THAT(events, ElementsAre("~c3"));
}

// What was lit is looked for again after a change, so that a dimension added meanwhile goes with the others.
TEST_F(Selection, ADimensionAddedToTheLitPublisherIsHiddenWithTheOthers) {
  auto window = Start();
  user.Pick(block1);
  block1.AddDimension("c4", "4mm");
  events.clear();
  user.Pick(block2);
  EXPECT_THAT(events, ElementsAre("+c3", "-c1", "-c2", "-c4"));
}

// A hidden dimension keeps its entry in the scene, and dimensions that have gone give theirs up.
TEST_F(Selection, HiddenDimensionsComeBackOnceAfterOthersHaveGone) {
  const auto hide = [](const TestFeature& dimension) { YORIModelEvents_var(dimension)->Dispatch(YORDelete{}); };
  Show(c1);
  hide(c1);
  TestFeature block3 = part.AddFeature("Block.3");
  for (int count = 0; count < 8; ++count) Show(block3.AddDimension("gone" + std::to_string(count), "1mm"));
  block3->Remove();
  block3 = TestFeature();
  for (int count = 0; count < 8; ++count) Show(block1.AddDimension("d" + std::to_string(count), "1mm"));
  for (int count = 0; count < 2; ++count) Show(c1);
  Show(c3);
  hide(c3);
  const Texts all = {"c1", "d0", "d1", "d2", "d3", "d4", "d5", "d6", "d7"};
  EXPECT_EQ(Shown(), all);
  hide(c1);
  EXPECT_EQ(Shown(), Texts(all.begin() + 1, all.end()));
  Show(c1);
  EXPECT_EQ(Shown(), all);
}

TEST_F(Selection, SharedDimensionsStayAndThoseVisibleBeforeComeBack) {
  Show(c3);
  auto window = Start();
  user.Pick(block1);
  events.clear();
  user.Pick(part);
  user.Pick(block1);
  EXPECT_THAT(events, ElementsAre("+c3", "-c3"));

  window.Close();
  EXPECT_THAT(Shown(), ElementsAre("c3"));
  EXPECT_THAT(endings, ElementsAre("Cancel"));
}

TEST_F(Selection, IncrementalDialogShowsDirectChildrenButHidesAllAndRestoresNothing) {
  const auto nested = block1.AddFeature("Hole.1").AddDimension("nested", "4mm");
  block1.AddLength("Depth");
  Show(nested);
  auto window = Start();
  dialog->incremental = true;
  events.clear();
  user.Pick(block1);
  EXPECT_THAT(events, ElementsAre("+c1", "+c2"));
  EXPECT_THAT(dialog->Offered(), ElementsAre("Block.1\\Depth"));

  window.Cancel();
  EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(Selection, IncrementalPreferenceRemembersNothing) {
  YORPuxServices::SetDialogPreference("Incremental", 1);
  Show(c1);
  auto window = Start();
  user.Pick(block1);
  window.Cancel();
  EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(Selection, LightingModesAndTheEditedSketchLimitWhatIsTouched) {
  const auto sketch = block2.AddSketch("Sketch.1");
  sketch.AddDimension("inSketch", "5mm");
  block2.AddFeature("Hole.1").AddDimension("nested", "4mm");
  user.Activate(sketch);

  using Mode = YORConstraintLighting::Mode;
  for (const auto& [mode, expected] : {std::pair{Mode::AnyDepth, Texts{"+c3", "+nested", "-c3", "-nested"}},
                                       {Mode::DirectChildren, {"+c3", "-c3"}},
                                       {Mode::Off, {}}}) {
    events.clear();
    auto window = Start();
    command->SetLightConstraintsMode(mode);
    user.Pick(block2);
    window.Ok();
    EXPECT_EQ(events, expected);
  }
}

TEST_F(Selection, AssemblyShowsADimensionUnderEachInstance) {
  const TestProduct assembly;
  const auto first = assembly.AddInstance(part);
  const auto second = assembly.AddInstance(part);
  Start();
  user.Pick(In(first, block2));
  EXPECT_EQ(ShownPaths(), (YORListValYORPathElement{In(first, c3), In(second, c3)}));
  EXPECT_THAT(events, ElementsAre("+c3", "+c3"));
}

TEST_F(Selection, ApplySignalsTheShownParametersAndGoesOn) {
  int changes = 0;
  AddCallback(listener.get(), c3.Parameter().get(), YORIParmEvents::ValueChangeEvent(), [&] { ++changes; });
  auto window = Start();
  user.Pick(block2.AddFeature("Face.1", "FeatureResult"));
  EXPECT_THAT(NamesOf(dialog->picks), ElementsAre("Block.2"));

  window.Apply();
  window.Apply();
  EXPECT_EQ(changes, 2);
  EXPECT_TRUE(Arrives(block1));
}

TEST_F(Selection, DialogIsHiddenWhileAnotherCommandRuns) {
  auto window = Start();
  auto other = user.Do([] { new YORRymStandardCmd(new OwnerDialog); });
  EXPECT_FALSE(window.IsShown());
  other.Cancel();
  EXPECT_TRUE(window.IsShown());
  EXPECT_FALSE(other.Exists());
}

TEST_F(Selection, RelationOffersWhatItReadsAndDrivesAndAnOriginItsPublications) {
  part.AddLength("Width");
  const auto formula = part.AddFormula(part.AddLength("Height"), "Width * 2");
  Start();
  user.Pick(formula);
  EXPECT_THAT(dialog->Offered(), testing::IsSupersetOf({"Height", "Width"}));

  const TestProduct assembly;
  assembly.AddInstance(part);
  part.Publish("Breadth", part.Parameter("Width"));
  dialog->SetPublicationOrigin(assembly);
  dialog->OnPublisherSelection(assembly);
  EXPECT_THAT(dialog->Offered(), ElementsAre(HasSubstr("Breadth")));
}

TEST_F(Selection, OtherDocumentReturnsPublishersUntilAParameterIsPicked) {
  YORListValYORBaseUnknown_var returned;
  const TestPart other("Plate");
  const auto thickness = other.AddLength("Thickness");
  user.Activate(part);
  Start();
  command->ListenToOtherDocuments(returned);

  for (const Target& target : {Target(other), Target(thickness), Target(block1), Target(thickness)}) user.Pick(target);
  EXPECT_THAT(NamesOf(returned), ElementsAre("Plate", "Thickness", "Thickness"));
  EXPECT_THAT(NamesOf(dialog->picks), ElementsAre("Block.1"));
}

TEST_F(Selection, ParameterModeWantsAtomsUnlessOnlyPublishedElementsAreLinked) {
  const auto shape = part.AddParameter(YORParmDictionary::FeatureType(), "Shape");
  Start();
  EXPECT_TRUE(Arrives(shape));

  command->Agent().SetSelectionMode(YORRymSelectionAgent::SelectionMode::Parameters, nullptr);
  EXPECT_FALSE(Arrives(shape));
  EXPECT_TRUE(Arrives(part.AddLength("Width")));
  EXPECT_TRUE(Arrives(block1));

  answers.partInfrastructure.publishedOnly = true;
  EXPECT_TRUE(Arrives(shape));
  answers.partInfrastructure.hasSettings = false;
  EXPECT_FALSE(Arrives(shape));
}

TEST_F(Selection, FormulaCannotPickBeyondTheInWorkObject) {
  const auto set = part.AddOrderedGeometricalSet("Set.1");
  const auto earlier = set.AddFeature("Earlier");
  const auto later = set.AddFeature("Later");
  YORIPrtPart_var(part)->SetCurrentFeature(earlier);
  Start();
  EXPECT_TRUE(Arrives(later));

  command->Agent().SetObjectContext(part.AddFormula(part.AddLength("Width"), "1mm"));
  EXPECT_TRUE(Arrives(earlier));
  EXPECT_FALSE(Arrives(later));
  answers.switches.hybridBodyPhase2 = false;
  EXPECT_TRUE(Arrives(later));
}

// The part is being designed in an assembly that also holds a plate.
class SelectionInContext : public Selection {
 protected:
  SelectionInContext() {
    user.Activate(In(ownInstance, part));
    Start();
  }

  TestPart plate{"Plate"};
  TestParameter width = plate.AddLength("Width");
  TestProduct assembly;
  TestFeature ownInstance = assembly.AddInstance(part);
  TestFeature plateInstance = assembly.AddInstance(plate);
};

TEST_F(SelectionInContext, PublishedOnlyRefusesUntilTheParameterIsPublished) {
  answers.partInfrastructure.publishedOnly = true;
  EXPECT_FALSE(Arrives(In(plateInstance, width)));
  EXPECT_EQ(user.StatusText(), YORGetNlsString("YORRymSelectionAgent", "PubOnly"));
  EXPECT_TRUE(Arrives(In(ownInstance, block1)));

  plate.Publish("Width", width);
  ASSERT_TRUE(Arrives(In(plateInstance, width)));
  EXPECT_EQ(dialog->picks.First(), width);
}

TEST_F(SelectionInContext, DataManagementAndTheProductStructureCanRefuse) {
  const YORPathElement foreign = In(plateInstance, width);
  const std::string prompt = user.StatusText();
  using Context = standin::Answers::DataManagementContext;
  for (const auto& [context, arrives] : {std::pair{Context{.isReadable = false}, false},
                                         {{.inContext = true, .mode = 5}, false},
                                         {{.inContext = false, .mode = 5}, true},
                                         {{.inContext = true, .mode = 4}, true}}) {
    answers.dataManagementContext = context;
    EXPECT_EQ(Arrives(foreign), arrives);
    EXPECT_EQ(user.StatusText(), prompt);
  }

  answers.contextualLinks.refusal = "No link to that product.";
  EXPECT_FALSE(Arrives(foreign));
  EXPECT_EQ(user.StatusText(), "No link to that product.");
  EXPECT_TRUE(Arrives(In(ownInstance, block1)));
}

TEST_F(SelectionInContext, GeometryOfAnotherPartGoesThroughTheImportManager) {
  const YORPathElement foreign = In(plateInstance, plate.AddFeature("Rim"));
  const YORPathElement designed = YORCurrentUIActivePath();
  const YORISpecImportManager_var manager = part;
  const YORPathElement imported = manager->Import(foreign, designed, /*keepLink=*/true);
  EXPECT_EQ(imported, In(ownInstance, part.Find("Rim")));
  EXPECT_EQ(manager->Import(foreign, designed, /*keepLink=*/true), imported);
  EXPECT_FALSE(manager->Import(In(ownInstance, block1), designed, /*keepLink=*/true));

  command->Agent().SetSelectionMode(YORRymSelectionAgent::SelectionMode::Parameters, nullptr);
  EXPECT_TRUE(Arrives(foreign));
  answers.partInfrastructure.importRefusal = "Not now.";
  EXPECT_FALSE(Arrives(foreign));
}

using StandardCommand = UserTest;

TEST_F(StandardCommand, EndsWithItsDialogAndDestroysItOnRequest) {
  for (const bool destroys : {true, false}) {
    for (const auto end : {&DialogDriver::Ok, &DialogDriver::Cancel, &DialogDriver::Close}) {
      auto dialog = user.Do([&] {
        auto* command = new YORRymStandardCmd;
        auto* own = new OwnerDialog;
        own->SetFather(command);
        command->SetDialog(own);
        command->SetDialogDestructionMode(destroys);
      });
      ASSERT_TRUE(user.ActiveCommand());
      EXPECT_EQ(user.ActiveCommand()->IsA(), YORStateCommand::ClassName());
      (dialog.*end)(Answering());
      EXPECT_FALSE(user.ActiveCommand());
      EXPECT_NE(dialog.Exists(), destroys);
    }
  }
}

class RememberedPlacement : public UserTest {
 protected:
  using Dialog = YORVudRememberSizePositionDlg;

  static Dialog& Make(YORDialog* father, const char* name, Dialog::Snapping snapping = Dialog::Snapping::None) {
    auto* dialog = new Dialog(father, name, YORDlgWndStandard, snapping);
    YORFrmEditor::GetCurrentEditor()->Attach(dialog);
    dialog->Build();
    return *dialog;
  }

  static DRECT PlaceOfANewOne() {
    Dialog& dialog = Make(YORMainWindow(), "Panel");
    dialog.Show();
    return dialog.GetRectDimensions();
  }

  static constexpr DRECT kPlace{10, 20, 300, 200};
  static constexpr DRECT kFather{500, 100, 300, 400};
};

TEST_F(RememberedPlacement, ComesBackWhereItWasLastLeftWhileShown) {
  Dialog& dialog = Make(YORMainWindow(), "Panel");
  dialog.SetRectDimensions({1, 2, 3, 4});
  EXPECT_EQ(PlaceOfANewOne(), DRECT());

  dialog.Show();
  dialog.SetRectDimensions(kPlace);
  dialog.SetRectDimensions({50, 50, 0, 200});
  EXPECT_EQ(PlaceOfANewOne(), kPlace);
  EXPECT_EQ(YORPuxServices::DialogPreferenceOr("Paneldx", 0), 300);

  answers.record.replaying = true;
  Dialog& replayed = Make(YORMainWindow(), "Panel");
  replayed.Show();
  EXPECT_EQ(replayed.GetRectDimensions(), DRECT());
  replayed.SetRectDimensions({30, 40, 300, 200});
  EXPECT_EQ(YORPuxServices::DialogPreferenceOr("Panelx", 0), 30);
  answers.record.replaying = false;
  dialog.SetRectDimensions({-1, 20, 300, 200});
  EXPECT_EQ(PlaceOfANewOne(), DRECT());
}

TEST_F(RememberedPlacement, FatherHearsOfTheFirstShowingOnlyWhenThereWasAPlace) {
  for (const char* mark : {"unplaced", "placed"}) {
    Dialog& dialog = Make(&Owner(), "Panel");
    Owner().ListenTo(&dialog, Dialog::GetVisibilityNotification(), mark);
    dialog.Show();
    dialog.SetRectDimensions(kPlace);
    dialog.Hide();
  }
  EXPECT_THAT(Owner().heard, ElementsAre("placed"));
}

TEST_F(RememberedPlacement, SnapsToItsFather) {
  Dialog& father = Make(YORMainWindow(), "Father");
  Dialog& child = Make(&father, "Child", Dialog::Snapping::ToFather);
  father.SetRectDimensions(kFather);

  constexpr DRECT kFarAway{2000, 2000, 200, 150};
  const std::pair<DRECT, DRECT> cases[] = {
      {{828, 200, 200, 150}, {808, 200, 200, 150}},  // moved near the right side
      {{848, 110, 200, 150}, {848, 110, 200, 150}},  // too far, so the top does not count either
      {{300, 120, 200, 150}, {292, 100, 200, 150}},  // left and top
      {{808, 330, 200, 150}, {808, 350, 200, 150}},  // right and bottom
      {{820, 110, 250, 380}, {808, 100, 270, 400}},  // resized on the right, to the full height
      {{200, 200, 280, 310}, {200, 200, 292, 300}},  // resized on the left, to the bottom
  };
  for (const auto& [dropped, snapped] : cases) {
    child.SetRectDimensions(kFarAway);
    child.SetRectDimensions(dropped);
    EXPECT_EQ(child.GetRectDimensions(), snapped) << "Dropped at " << dropped.x << ", " << dropped.y;
  }

  father.AddChildToNotify(&child);
  child.SetRectDimensions({808, 100, 200, 400});
  father.SetRectDimensions({100, 50, 300, 500});
  EXPECT_EQ(child.GetRectDimensions(), (DRECT{408, 50, 200, 500}));
}

}  // namespace
