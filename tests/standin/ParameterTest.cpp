/*
 * Checks what a parameter of a part does on its own and towards the relations linked to it:
 * naming, valuation, events, links, copying, undo and error reporting. The Parameters fixture
 * gives each test a new part with a Width of 10mm and a list in which callbacks note the events
 * that they hear. Probe stands in the place of a relation and notes each notice it gets, so that a
 * test can compare both the notices and their order.
 */
#include "standin/commands/UndoLog.h"
#include "standin/knowledge/Types.h"
#include "standin/paste/Copier.h"
#include "tests/support/HostTest.h"
#include "tests/support/Model.h"

namespace {

using namespace YORParmDictionary;
using Role = YORIRymParm::Role;

// Notes what its parameters tell it.
struct Probe : standin::Valuator {
  Probe() : Valuator("Relation", "Probe") {}

  void OnInputChanged(standin::Parameter& input) override { heard.push_back("changed " + input.Name().Utf8()); }
  void Propagate() override { heard.push_back("propagate"); }
  void OnInputLost(standin::Parameter& input) override { heard.push_back("removed " + input.Name().Utf8()); }
  void OnOutputLost(standin::Parameter& output) override { heard.push_back("lost " + output.Name().Utf8()); }
  bool IsDormant() const override { return dormant; }

  std::vector<std::string> heard;
  // Set directly by a test. A dormant probe stays linked to its parameter but is left out of its
  // relations and does not count as a reader.
  bool dormant = false;
};

struct Parameters : HostTest {
  // The callback keeps the pointer and not the text, so note must live as long as the listener;
  // the tests pass string literals.
  void Listen(const char* event, const char* note) {
    AddCallback(listener.get(), width.get(), event, [this, note] { events.push_back(note); });
  }

  TestPart part;
  // Made from part, which must therefore be declared before it.
  TestParameter width = part.AddLength("Width", "10mm");
  std::vector<std::string> events;
  YORHandle<YOREventSubscriber> listener = YORMake<YOREventSubscriber>();
};

TEST_F(Parameters, NamesArePathsInBackQuotesWhereNeeded) {
  const TestFeature block = part.AddFeature("Block.1");
  const TestParameter depth = block.AddLength("Depth");
  // Each name needs back quotes for a reason of its own: a space, a digit in front, a word of the
  // language, a dot. The empty name asks for a made one and comes out as Length.1.
  for (const char* name : {"wall thickness", "2nd", "if", "a.b", ""}) part.AddLength(name);
  part.ParameterSet().AddParameterSet("").AddReal("Inner");

  // The part's own parameters come first, then those of its nested set and last those of its
  // features, although Block.1 was made before the nested set.
  EXPECT_THAT(NamesOf(VisibleParms(part, true)), ElementsAre("Width", "`wall thickness`", "`2nd`", "`if`", "`a.b`",
                                                             "Length.1", "Parameters.1\\Inner", "Block.1\\Depth"));
  // Without the deeper levels, Inner and Depth drop out of the eight names above.
  EXPECT_THAT(VisibleParms(part, false), SizeIs(6));
  EXPECT_EQ(depth->RelativeName(block), "Depth");
  EXPECT_EQ(width->RelativeName(block), "Width");
  // Seen from another part, the path has to start with the name of the part that holds the
  // parameter.
  EXPECT_EQ(depth->RelativeName(TestPart("Other")), "Bracket\\Block.1\\Depth");

  block->SetAlias("Side wall");
  // One step with a space puts the whole path in back quotes, not just that step.
  EXPECT_EQ(depth.Name(), "`Side wall\\Depth`");
  EXPECT_EQ(FindParm(part, "`Side wall\\Depth`", true), depth);
  // The bare name does not reach into the block; from the part, only the path finds Depth.
  EXPECT_FALSE(FindParm(part, "Depth", true));
}

// Paths and bodies are kept from one question to the next while nothing changes.
TEST_F(Parameters, PathsAndBodiesFollowEachRenameAndMove) {
  const TestFeature block = part.AddFeature("Block");
  const TestParameter depth = block.AddLength("Depth");
  const TestRelation formula = part.AddFormula(width, "Block\\Depth * 2");
  // Asks for both texts anew on each call, so a path or body kept from the call before would show
  // as a stale name.
  const auto namesNow = [&] { return std::vector<std::string>{depth.Name(), formula.Body()}; };
  EXPECT_THAT(namesNow(), ElementsAre("Block\\Depth", "Block\\Depth * 2"));

  block->SetAlias("Wall");
  EXPECT_THAT(namesNow(), ElementsAre("Wall\\Depth", "Wall\\Depth * 2"));
  // The part's own parameter set adds no step to the path, so the move shortens it to the bare
  // name.
  depth->MoveUnder(part.ParameterSet());
  EXPECT_THAT(namesNow(), ElementsAre("Depth", "Depth * 2"));
  depth->Rename("Thickness");
  EXPECT_THAT(namesNow(), ElementsAre("Thickness", "Thickness * 2"));
}

TEST_F(Parameters, RenamingReplacesThePathUntilItIsReset) {
  const TestParameter depth = part.AddFeature("Block.1").AddLength("Depth");
  // The back quotes given here are not part of the name; they come back below because the space
  // calls for them.
  EXPECT_TRUE(depth->Rename("`Hole depth`"));
  // A backslash would make the name a path, so it is refused and the earlier name stays.
  EXPECT_FALSE(depth->Rename("a\\b"));
  EXPECT_EQ(depth.Name(), "`Hole depth`");
  // An empty name is no name but the way to reset: the path shows again.
  depth->Rename("");
  EXPECT_FALSE(depth->IsRenamed());
  EXPECT_EQ(depth.Name(), "Block.1\\Depth");
}

TEST_F(Parameters, OnlyARealNumberHasAToleranceAndOnlyAParameterWithChildrenPublishes) {
  const TestParameter flag = part.AddBoolean("Flag");
  EXPECT_TRUE(width.Answers<YORIParmTolerance>());
  EXPECT_TRUE(width.Answers<YORIParmAsStored>());
  EXPECT_FALSE(flag.Answers<YORIParmTolerance>());
  EXPECT_FALSE(flag.Answers<YORIParmAsStored>());
  // Width has no children, so it does not answer the interfaces that are about them.
  EXPECT_FALSE(width.Answers<YORIParmPublisher>());
  EXPECT_FALSE(width.Answers<YORIDescendants>());
}

TEST_F(Parameters, ValuesAreInternalWhileOptionsAreInModelUnits) {
  // The value is held in metres, so 10mm reads as 0.01 here and as 10 in the unit of the model.
  EXPECT_DOUBLE_EQ(width->Value().AsReal(), 0.01);
  EXPECT_DOUBLE_EQ(width->ValueAsStored(), 10);
  // The bounds are in millimetres. 1mm lies on the exclusive lower bound and is refused, while
  // 1.001m is 1001mm, lies on the inclusive upper bound and is taken.
  width->Options()->SetRange({{1, YORBoundKind::Exclusive}, {1001, YORBoundKind::Inclusive}});

  const YORErrorScope errors(YORErrorDisposal::Drop);
  EXPECT_TRUE(width->Valuate("1.001m"));
  // One value for each way to fail: on the lower bound, above the upper one and of another type.
  // The messages below come in this order.
  for (const char* refused : {"1mm", "1002mm", "3deg"}) EXPECT_FALSE(width->Valuate(refused)) << refused;
  EXPECT_THAT(MessagesOf(errors), ElementsAre(HasSubstr("below"), HasSubstr("above"), HasSubstr("type Length")));
  EXPECT_EQ(width.Text(), "1001mm");
}

TEST_F(Parameters, AValuationChecksFirstAndWritesOnlyWhatIsClear) {
  const auto apply = [](const TestParameter& parameter, const char* text) {
    return YORRymValuateParameter(parameter, text, YORRymValuation::ApplyText);
  };
  YORRymValuateParameter(width, "20mm", YORRymValuation::CheckText);
  EXPECT_FALSE(apply(width, "10mm").noChange);
  width->Options()->SetAuthorizedNumbers({0, 20});
  EXPECT_EQ(apply(width, "30").limitCode, YORLimitCode::NotAuthorized);
  // 20 is among the authorized numbers, so only the lock can be what refuses it.
  width->SetLocked(true);
  EXPECT_TRUE(apply(width, "20").refused);
  // The present 10mm is not among the authorized numbers either; setting them leaves the value
  // alone.
  EXPECT_EQ(width.Text(), "10mm");

  width->SetLocked(false);
  // A length this small is flagged and written as zero, which is one of the authorized numbers.
  EXPECT_TRUE(apply(width, "1e-30mm").underEpsilon);
  EXPECT_EQ(width.Text(), "0mm");
  // Three thousand million is more than a signed integer of 32 bits can hold, whose largest value
  // is 2147483647.
  EXPECT_TRUE(apply(part.AddInteger("Count"), "3000000000").overflow);
  EXPECT_EQ(apply(part.AddBoolean("Painted"), "maybe").limitCode, YORLimitCode::NotInEnumeration);

  const YORErrorScope errors(YORErrorDisposal::Drop);
  EXPECT_TRUE(FAILED(apply(width, "=").status));
  EXPECT_THAT(errors.Errors<YORVUDDovWrongFormat>(), SizeIs(1));
}

TEST_F(Parameters, OnlyChangesAreSignalledUnlessTheModeSaysOtherwise) {
  Listen(YORIParmEvents::ValueChangeEvent(), "value");
  Listen(YORIParmEvents::VisualizationChangeEvent(), "state");
  // The second round repeats the first and changes nothing, so the three notes below all come from
  // the first: one for the value, one for the range and one for the lock.
  for (int twice = 0; twice < 2; ++twice) {
    width.Set("12mm");
    width.SetRange(0, 5);
    width->SetLocked(true);
  }
  // The exchange also empties the list, so that the next comparison sees later events only.
  EXPECT_THAT(std::exchange(events, {}), ElementsAre("value", "state", "state"));

  width.SetRange(0, 50);
  // In this mode a valuation is signalled even if it changes nothing: the value is 12mm already.
  // The change of range before it gives the other note.
  width->SetEventsMode(YORIParmEvents::Mode::OnEveryValuation);
  width.Set("12mm");
  EXPECT_THAT(events, ElementsAre("state", "value"));
}

TEST_F(Parameters, RelationsAndParametersLetGoOfEachOther) {
  const TestParameter height = part.AddLength("Height");
  const auto first = part.RelationSet()->CreateChild<Probe>();
  const auto second = part.RelationSet()->CreateChild<Probe>();
  for (const auto& probe : {first, second}) {
    width->AddReader(*probe);
    // The second probe takes over as the driver, yet the first stays listed among the relations
    // that write Height.
    height->SetDriver(probe.get());
  }
  EXPECT_TRUE(height->IsReadOnly());
  EXPECT_THAT(height->Relations(Role::Output), ElementsAre(first, second));
  EXPECT_THAT(width->Relations(Role::Output), IsEmpty());

  second->Remove();
  // Height is free once its driver is gone, although the first probe still counts as a writer and
  // is told below when Height goes.
  EXPECT_FALSE(height->IsReadOnly());
  EXPECT_THAT(width->Relations(Role::Any), ElementsAre(first));

  // The second probe is gone before this first change, so it hears nothing at all. The first hears
  // of the change, is then asked to propagate, and later learns of the loss of its input and of
  // its output.
  width.Set("1mm");
  width->Remove();
  height->Remove();
  EXPECT_THAT(first->heard, ElementsAre("changed Width", "propagate", "removed Width", "lost Height"));
  EXPECT_THAT(second->heard, IsEmpty());
}

// However they came and went, the readers of a parameter are told in the order of their making.
TEST_F(Parameters, ReadersComeOldestFirstAndDormantOnesCountForNothing) {
  std::vector<YORHandle<Probe>> probes;
  for (int number = 0; number < 5; ++number) probes.push_back(part.RelationSet()->CreateChild<Probe>());
  // Added out of order and probe 0 twice. One is then dropped by the parameter and one removes
  // itself, which leaves 0, 2 and 4, each listed once.
  for (const int index : {3, 0, 4, 1, 2, 0}) width->AddReader(*probes[index]);
  width->RemoveReader(*probes[1]);
  probes[3]->Remove();
  EXPECT_THAT(width->Relations(Role::Input), ElementsAre(probes[0], probes[2], probes[4]));

  width.Set("1mm");
  for (const int index : {0, 2, 4}) EXPECT_THAT(probes[index]->heard, ElementsAre("changed Width", "propagate"));
  EXPECT_THAT(probes[1]->heard, IsEmpty());

  probes[0]->dormant = true;
  EXPECT_THAT(width->Relations(Role::Input), ElementsAre(probes[2], probes[4]));
  // Two readers are still awake here; the answer turns only when the last of them is dormant.
  EXPECT_TRUE(width->HasReaders());
  probes[2]->dormant = probes[4]->dormant = true;
  EXPECT_FALSE(width->HasReaders());
}

// Writers, unlike readers, are listed in the order that they came.
TEST_F(Parameters, WritersComeInTheOrderThatTheyCame) {
  std::vector<YORHandle<Probe>> probes;
  for (int number = 0; number < 3; ++number) probes.push_back(part.RelationSet()->CreateChild<Probe>());
  // The second coming of probe 2 neither lists it twice nor moves it, so the order is 2, 0.
  for (const int index : {2, 0, 2}) width->AddWriter(*probes[index]);
  EXPECT_THAT(width->Relations(Role::Output), ElementsAre(probes[2], probes[0]));

  width->RemoveWriter(*probes[2]);
  // Removing a writer that is no longer there changes nothing. The loop below relies on this too,
  // as it goes over probe 2 again.
  width->RemoveWriter(*probes[2]);
  width->AddWriter(*probes[1]);
  EXPECT_THAT(width->Relations(Role::Output), ElementsAre(probes[0], probes[1]));
  for (const auto& probe : probes) width->RemoveWriter(*probe);
  width->AddWriter(*probes[2]);
  EXPECT_THAT(width->Relations(Role::Output), ElementsAre(probes[2]));

  // Only the writer still linked at this moment is told of the loss.
  width->Remove();
  EXPECT_THAT(probes[2]->heard, ElementsAre("lost Width"));
  EXPECT_THAT(probes[0]->heard, IsEmpty());
}

TEST_F(Parameters, AnObjectReferenceFollowsItsFeature) {
  const TestFeature hole = part.AddBody("Body").AddFeature("Hole.1");
  // There is one reference for each object: asking again for the same feature below gives this
  // very parameter.
  const TestParameter reference(GetVolatileFactory()->CreateObjectReference(hole));
  // Support is an ordinary parameter of the part that merely holds the feature as its value, so it
  // outlives the feature.
  const TestParameter support = part.AddParameter(FeatureType(), "Support", reference->Value());
  EXPECT_EQ(GetVolatileFactory()->CreateObjectReference(hole), reference);
  EXPECT_EQ(reference->RelativeName(part), "Body\\Hole.1");

  hole->SetAlias("Bore");
  EXPECT_EQ(reference->RelativeName(part), "Body\\Bore");
  EXPECT_EQ(support.Text(), "Bore");

  // The reference goes with its feature, while Support stays and only loses its value.
  hole->Remove();
  EXPECT_TRUE(reference->IsRemoved());
  EXPECT_FALSE(support->HasValue());
}

TEST_F(Parameters, ContentIsCopiedAndComparedWithOrWithoutTheValue) {
  const TestParameter copy(GetVolatileFactory()->CreateParameter(LengthType(), "Copy"));
  width.SetRange(5, 50);
  width->SetMinimumTolerance(-0.1);
  width->SetComment("Across");

  YORVudServices::CopyContentOfParm(width, copy, /*withValue=*/false);

  EXPECT_EQ(copy->Options()->Range().upper.value, 50);
  // True means that the two differ. Range, tolerance and comment were copied and so compare alike,
  // and the names Width and Copy do not count.
  EXPECT_FALSE(YORVudServices::CompareContentOfParm(width, copy, /*withValue=*/false));
  // The value was left out of the copy, so counting it in makes a difference.
  EXPECT_TRUE(YORVudServices::CompareContentOfParm(width, copy, /*withValue=*/true));
  copy->RemoveTolerance();
  EXPECT_TRUE(YORVudServices::CompareContentOfParm(width, copy, /*withValue=*/false));
}

// Whether a copy takes its original's state over as it is or loads it from the saved form, it keeps all of it.
TEST_F(Parameters, EveryValueKindIsCopiedAsItIs) {
  // Lies outside the set that is copied, so the copy must still refer to this feature under its
  // full path.
  const TestFeature hole = part.AddBody("Body").AddFeature("Hole.1");
  width->Rename("Gr\u00f6\u00dfe \"1\"");
  width->SetComment("Two\nlines");
  part.AddLength("Ranged", "2mm").SetRange(1, 5);
  part.AddLength("Tight", "2mm")->SetMaximumTolerance(0.2);
  part.AddAngle("Slope", "30deg")->SetLocked(true);
  part.AddReal("Whole", 2.5)->SetHidden(true);
  part.AddInteger("Count", 3)->SetUserAccessMode(YORIRymParm::UserAccessMode::ReadOnly);
  part.AddInteger("None")->Unset();
  part.AddBoolean("Painted", true);
  part.AddString("Quoted", "say \"hi\" \\");
  part.AddString("Empty");
  part.AddParameter(standin::SeverityType(), "Severity", "Warning");
  part.AddParameter(FeatureType(), "Support", YORRymValue(YORBaseUnknown_var(hole)));
  part.AddParameter(ListType(), "Sides", YORRymValue(YORRymValue::List{YORRymValue(YORBaseUnknown_var(width))}));
  // The copy lies nowhere yet, so that paths into it start with its own name.
  std::string before = part.ParameterSet().Snapshot();
  // Takes out the 8 characters of the part's name and the backslash after it. If the text did not
  // hold the path, erase would throw std::out_of_range.
  before.erase(before.find("Bracket\\Parameters"), 8);

  standin::Copier copier(*standin::Feature::Of(part.ParameterSet())->GetContainer());
  const TestFeature copy(copier.CopyBlank(*standin::Feature::Of(part.ParameterSet())));
  // The copy made above is blank; its state comes only with this call, so it must precede the
  // comparison.
  copier.LoadStates();

  EXPECT_EQ(copy.Snapshot(), before);
  // Two snapshots that both left something out would still be equal, so this makes sure that the
  // states set above are in the text.
  for (const char* shown : {"value=Warning", "value=Bracket\\Body\\Hole.1", "locked=1", "hidden=1", "access=1",
                            "maximumTolerance=0.2", "value=say \"hi\" \\"}) {
    EXPECT_THAT(before, HasSubstr(shown));
  }
}

TEST_F(Parameters, NamesAndValuesCanBeUndone) {
  const std::string before = part.Snapshot();
  standin::UndoLog& log = standin::UndoLog::Current();
  // All four changes below come after this mark, so one UndoTo takes them back together.
  const auto mark = log.Open();
  width->Rename("Breadth");
  width->SetLocalName("Span");
  width.Set("20mm");
  width->Unset();
  log.UndoTo(mark);
  log.Close();
  EXPECT_EQ(part.Snapshot(), before);
}

TEST_F(Parameters, ALocalNameLosesItsBackQuotesAndIsRefusedWhenEmptyOrAPath) {
  // The cases run in turn on the same parameter, so a refused name leaves the one taken last: Span
  // stays through the four refusals.
  const struct {
    const char* name;
    bool isTaken;
    const char* after;
  } cases[] = {{"Width", true, "Width"},
               {"`Span`", true, "Span"},
               {"Sp`a`n", true, "Span"},
               {"", false, "Span"},
               {"``", false, "Span"},
               {"Block\\Span", false, "Span"},
               {"`Block\\Span`", false, "Span"},
               {"Breadth", true, "Breadth"}};
  for (const auto& [name, isTaken, after] : cases) {
    EXPECT_EQ(width->SetLocalName(name), isTaken) << name;
    EXPECT_EQ(width.Name(), after) << name;
  }
}

TEST_F(Parameters, TheCurrentSetIsNeverTheExternalOneAndIsMadeOnDemand) {
  const TestPart other("Other");
  other.AddParameterSet(YORRYM_SPEC_ExternalParameterSet);
  other.AddBody("Body");
  // The external set is the only one here, and it does not count as the current one.
  EXPECT_FALSE(YORRymParmServices::GetCurrentParameterSet(other));

  // Begun after the part is set up, so that it notes only what adding the parameter redraws.
  const RedrawLog redraws;
  const TestParameter added(YORIRymParmFactory_var(other->GetFeatContainer())->CreateString("", "text"));
  YORVudServices::AddToCurrentParameterSet(added, nullptr);

  // The new set is put after the external one and before the body, although it was made last.
  EXPECT_THAT(other.ChildNames(), ElementsAre("External parameters", "Parameters", "Body"));
  EXPECT_EQ(other.Parameter("String.1"), added);
  EXPECT_THAT(redraws.names, ElementsAre("Other", "Parameters"));
}

TEST_F(Parameters, AnInnerErrorScopeReportsToTheOneAroundIt) {
  const YORErrorScope outer(YORErrorDisposal::Drop);
  {
    const YORErrorScope reporting;
    YORThrowError("kept");
    YORThrowError<YORVUDDovLoopDetected>("cleared");
    {
      const YORErrorScope dropping(YORErrorDisposal::Drop);
      YORThrowError("dropped");
      EXPECT_THAT(MessagesOf(dropping), ElementsAre("dropped"));
    }
    // Clears one type of error only, so the plain error "kept" is still there when this scope ends
    // and hands it on.
    YORDovErrorManager::Instance()->Clear<YORVUDDovLoopDetected>();
  }
  EXPECT_THAT(MessagesOf(outer), ElementsAre("kept"));
}

TEST_F(Parameters, TheJournalIsWrittenOnlyWhileItIsActiveAndNotPaused) {
  // Each call logs another number, so the single line at the end shows which of the three was
  // written.
  const auto log = [&](double value) { YORIExecLogEnv::LogCall(width, "OrvelDimension", "put_Value", {value}); };
  log(1);
  answers.journal.isActive = true;
  {
    const YORLogPause pause;
    log(2);
  }
  log(3.5);
  EXPECT_THAT(answers.journal.lines, ElementsAre("OrvelDimension Width.put_Value(3.5)"));
}

}  // namespace
