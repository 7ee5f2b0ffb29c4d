/*
 * Ties a relation to its parameters, evaluates it and saves it. A changed input arrives in
 * OnInputChanged, which marks the relation out of date and schedules it; Propagation later calls
 * TakeTurn, and a computation that writes through Assign makes the outputs tell their own readers
 * in turn. The parameter lists here and the reader and writer entries in the parameters mirror
 * each other, so they have to change together, as in Register and ReplaceInPlace. ClaimOutputs
 * must follow each change of the outputs or of the activity, and a dormant relation neither drives
 * nor computes.
 */
#include "standin/knowledge/Relation.h"

#include <unordered_set>

#include "Quillbook/host/knowledge/Errors.h"
#include "standin/commands/UndoLog.h"
#include "standin/debugging/EvaluationTrace.h"
#include "standin/documents/Container.h"
#include "standin/documents/Document.h"
#include "standin/host/Answers.h"
#include "standin/host/Forever.h"
#include "standin/knowledge/Loops.h"
#include "standin/knowledge/Propagation.h"
#include "standin/knowledge/Publications.h"
#include "standin/knowledge/Types.h"
#include "standin/language/Error.h"
#include "standin/mechanical/Dependencies.h"

namespace standin {
namespace {

using language::kTexts;

constexpr const char* kActivityName = "Activity";

YOR_NOTIFICATION(RelationModified);

// A relation's lists are mostly short, and then a search along one costs less than an index of it.
constexpr std::size_t kShortList = 16;

// Each of `parameters` that is not among `unwanted`, in order.
template <class Act>
void ForEachNotAmong(const std::vector<Parameter_var>& parameters, const std::vector<Parameter_var>& unwanted,
                     Act act) {
  if (unwanted.size() <= kShortList) {
    for (const Parameter_var& each : parameters) {
      if (std::ranges::find(unwanted, each) == unwanted.end()) act(each);
    }
    return;
  }
  std::unordered_set<const Parameter*> excluded;
  for (const Parameter_var& each : unwanted) excluded.insert(each.get());
  for (const Parameter_var& each : parameters) {
    if (!excluded.contains(each.get())) act(each);
  }
}

struct MessageSwitch : HostState {
  bool enabled = true;
};

// A late type that is named like a built-in type always has that one, which is looked up once; the types of those
// that are not may be declared later in a run.
struct BuiltInTypesOfLateTypes {
  std::unordered_map<const YORMetaClass*, YORIRymType_var> byLateType;
};

// The entry is made first and filled once, with null if there is no built-in type of that name.
// Such a null is remembered too, and the dictionary is then asked anew on each call.
YORIRymType_var TypeOf(const YORMetaClass& lateType) {
  const auto [known, isNew] = Forever<BuiltInTypesOfLateTypes>().byLateType.try_emplace(&lateType);
  if (isNew) known->second = FindBuiltInType(lateType.name);
  return known->second ? known->second : YORParmDictionary::FindType(lateType.name);
}

}  // namespace

// Its type is that of its late type, or of the nearest one above that has one.
Relation::Relation(std::string_view lateType) : Valuator(lateType) {
  // Climbs to the base late types until one has a type; for a late type without its own, that of
  // the nearest base is taken.
  for (const YORMetaClass* meta = &GetMetaObject(); meta && !type_; meta = meta->base) type_ = TypeOf(*meta);
  YOR_ASSERT(type_);
}

// Puts a new relation into its container. Without a name it gets the next free one made from its
// type. In a clipboard it is dormant: it keeps its parameters but claims and evaluates nothing.
void Relation::Initialize(Container& container, const YORUnicodeString& name) {
  SetInitialName(name.IsEmpty() ? container.GetNextName(type_->UserName()) : name);
  container.Adopt(*this);
  dormant_ = container.IsClipboard();
  if (UndoLog& log = UndoLog::Current(); log.IsRecordingFor(*this)) {
    log.Record([self = Relation_var(this)] { self->Remove(); });
  }
  CreateOwnParameters();
}

bool Relation::Rename(const YORUnicodeString& name) {
  if (name.IsEmpty() || name.Contains("\\")) return false;
  SetName(name);
  return true;
}

YORIParmPublisher_var Relation::Publisher() const {
  return YORRymParmServices::GetLocalLiteralsRoot(nullptr, GetFeatContainer());
}

std::optional<YORRymUpdateContext> Relation::UpdateContext() const {
  const Answers::Relations& answers = TheAnswers().relations;
  if (!answers.hasUpdateContext) return std::nullopt;
  return YORRymUpdateContext{answers.alwaysUpdates, answers.asksBeforeUpdate};
}

bool Relation::IsFeatureRelation() const { return TheAnswers().relations.areFeatureRelations; }

void Relation::NoteModification() {
  Touch();
  SignalModification();
}

void Relation::SignalModification() {
  // A handler of the event may remove the relation, and the node is still redrawn after it.
  const Relation_var keptAlive = this;
  RelationModified notification;
  DispatchCallbacks(this, ModificationEvent(), &notification);
  RedrawNode();
}

// Parameters

// A parameter that is both an output and an input counts once, as an output.
YORListValYORBaseUnknown_var Relation::Parameters() const {
  YORListValYORBaseUnknown_var parameters;
  // Both ways give the same order: the outputs {A, B} and the inputs {B, C, C} give A, B, C. Only
  // long lists are copied and indexed.
  if (outputs_.size() + inputs_.size() > kShortList) {
    ParameterList both = outputs_;
    both.insert(both.end(), inputs_.begin(), inputs_.end());
    parameters.AppendAll(WithoutRepeats(std::move(both)));
    return parameters;
  }
  parameters.Reserve(static_cast<int>(outputs_.size() + inputs_.size()));
  // Looks only at the places before this one, so the first of several equal ones is not a repeat.
  const auto isRepeat = [](const ParameterList& list, auto position) {
    return std::find(list.begin(), position, *position) != position;
  };
  for (auto output = outputs_.begin(); output != outputs_.end(); ++output) {
    if (!isRepeat(outputs_, output)) parameters.Append(*output);
  }
  for (auto input = inputs_.begin(); input != inputs_.end(); ++input) {
    if (std::ranges::find(outputs_, *input) == outputs_.end() && !isRepeat(inputs_, input)) parameters.Append(*input);
  }
  return parameters;
}

bool Relation::HasFeaturesInside() const {
  return std::ranges::any_of(YOROnly<Parameter>(Parameters()), [](const Parameter_var& parameter) {
    return parameter->Type()->IsKindOf(YORParmDictionary::FeatureType());
  });
}

void Relation::Connect(ParameterList inputs, ParameterList outputs) {
  Register(std::move(inputs), std::move(outputs));
  AfterNewParameters();
}

// To be called after each change of the lists. The search for a cycle comes before the claim,
// since a relation that closes one is deactivated and must not drive its outputs. The relation is
// marked out of date but not evaluated.
void Relation::AfterNewParameters() {
  SetUpToDate(false);
  if (flags_.active && !dormant_ && CanCompute() && ReportLoop(*this)) SetActive(false);
  ClaimOutputs();
}

void Relation::ConnectOutput(const Parameter_var& output) {
  outputs_.push_back(output);
  output->AddWriter(*this);
  SetUpToDate(false);
  // Goes through the whole connection again, as the new output may close a cycle and has to be
  // claimed. An inactive relation claims nothing, and its cycles are searched for when it is
  // activated.
  if (flags_.active) Connect(inputs_, outputs_);
}

// Those that stay keep their places in the parameters' lists.
void Relation::Register(ParameterList inputs, ParameterList outputs) {
  // The former lists live to the end of the function, so a parameter that leaves them still exists
  // when its entry is taken out.
  const ParameterList formerInputs = std::exchange(inputs_, std::move(inputs));
  const ParameterList formerOutputs = std::exchange(outputs_, std::move(outputs));
  ForEachNotAmong(formerInputs, inputs_, [this](const Parameter_var& input) {
    // The relation also reads its activity, which AdoptActivity entered, and that has to last even
    // when the parameter is no longer among the inputs.
    if (input != activity_) input->RemoveReader(*this);
  });
  ForEachNotAmong(formerOutputs, outputs_, [this](const Parameter_var& output) { LetGo(*output); });
  for (const Parameter_var& input : inputs_) input->AddReader(*this);
  for (const Parameter_var& output : outputs_) output->AddWriter(*this);
}

void Relation::LetGo(Parameter& output) {
  // Another relation may drive this output, and its claim is left alone.
  if (output.Driver() == this) output.SetDriver(nullptr);
  output.RemoveWriter(*this);
}

// Drives those that are free while it is active, and none otherwise. As a parameter that changes hands tells whoever
// listens, a copy of the list is walked, which is made only when one does.
void Relation::ClaimOutputs() {
  if (dormant_) return;
  const auto changesHands = [this](const Parameter_var& output) {
    // While active, the relation looks for outputs without a driver; while inactive, for those
    // that it drives itself. An output driven by another relation fits neither case and stays as
    // it is.
    return output->Driver() == (flags_.active ? nullptr : this);
  };
  if (std::ranges::none_of(outputs_, changesHands)) return;
  for (const Parameter_var& output : ParameterList(outputs_)) {
    // Asked again for each one, since a listener told of an earlier output may have changed the
    // driver of this one.
    if (changesHands(output)) output->SetDriver(flags_.active ? this : nullptr);
  }
}

bool Relation::ReplaceParameter(const YORIRymParm_var& former, const YORIRymParm_var& replacement) {
  const Parameter* const formerParameter = Parameter::Of(former);
  const auto isFormer = [&](const Parameter_var& parameter) { return parameter.get() == formerParameter; };
  const bool isOwn =
      formerParameter && (std::ranges::any_of(outputs_, isFormer) || std::ranges::any_of(inputs_, isFormer));
  // The order of the tests matters: `former` is used only once it is known to be among the
  // parameters. A replacement of another type is refused, and nothing has changed by then.
  if (!replacement || !isOwn || former->Type() != replacement->Type()) return false;
  Replace({formerParameter, replacement});
  NoteModification();
  return true;
}

// Mostly the replacement is new to it and the former in one place of a list at most: it then takes that place, and
// the others keep theirs without being entered again, as Register would leave them.
void Relation::Replace(const Replacement& replacement) {
  if (MayReplaceInPlace(replacement)) {
    ReplaceInPlace(replacement);
  } else {
    Register(WithoutRepeats(Replaced(inputs_, replacement)), WithoutRepeats(Replaced(outputs_, replacement)));
  }
  AfterNewParameters();
}

// The former is held until it is let go, as Register holds the former lists.
void Relation::ReplaceInPlace(const Replacement& replacement) {
  const Parameter_var formerInput = TakePlace(inputs_, replacement);
  const Parameter_var formerOutput = TakePlace(outputs_, replacement);
  // The former may have been an input and an output at once, so both kinds of entry are handled,
  // each for itself.
  if (formerInput && formerInput != activity_) formerInput->RemoveReader(*this);
  if (formerOutput) LetGo(*formerOutput);
  if (formerInput) replacement.by->AddReader(*this);
  if (formerOutput) replacement.by->AddWriter(*this);
}

bool Relation::MayReplaceInPlace(const Replacement& replacement) const {
  const auto placesOf = [](const ParameterList& parameters, const Parameter* parameter) {
    return std::ranges::count_if(parameters, [&](const Parameter_var& each) { return each.get() == parameter; });
  };
  // With inputs {A, B}, replacing A by C is done in place. Replacing A by B is not, as B would
  // then stand there twice; the long way merges the two.
  const Parameter* const by = replacement.by.get();
  return by && placesOf(inputs_, by) + placesOf(outputs_, by) == 0 && placesOf(inputs_, replacement.former) <= 1 &&
         placesOf(outputs_, replacement.former) <= 1;
}

// The former, which the replacement takes the place of, or null where it has none.
Parameter_var Relation::TakePlace(ParameterList& parameters, const Replacement& replacement) {
  const auto place =
      std::ranges::find_if(parameters, [&](const Parameter_var& each) { return each.get() == replacement.former; });
  return place == parameters.end() ? nullptr : std::exchange(*place, replacement.by);
}

Relation::ParameterList Relation::Without(const ParameterList& parameters, const ParameterList& unwanted) {
  ParameterList kept;
  kept.reserve(parameters.size());
  ForEachNotAmong(parameters, unwanted, [&](const Parameter_var& each) { kept.push_back(each); });
  return kept;
}

// The first place of each, in the same order.
Relation::ParameterList Relation::WithoutRepeats(ParameterList parameters) {
  if (parameters.size() <= kShortList) {
    // Moves what is kept to the front. In {A, B, A, C} the second A is passed over, C moves to the
    // third place, and the rest is cut off.
    auto kept = parameters.begin();
    for (auto each = parameters.begin(); each != parameters.end(); ++each) {
      if (std::find(parameters.begin(), kept, *each) != kept) continue;
      // Until the first repeat both point at the same place, and moving a reference onto itself
      // could lose it.
      if (kept != each) *kept = std::move(*each);
      ++kept;
    }
    parameters.erase(kept, parameters.end());
    return parameters;
  }
  std::unordered_set<const Parameter*> seen;
  // The insertion reports whether the parameter was new, so all but the first are erased.
  std::erase_if(parameters, [&](const Parameter_var& each) { return !seen.insert(each.get()).second; });
  return parameters;
}

bool Relation::HasRepeats(const ParameterList& parameters) {
  if (parameters.size() <= kShortList) {
    for (auto each = parameters.begin(); each != parameters.end(); ++each) {
      if (std::find(parameters.begin(), each, *each) != each) return true;
    }
    return false;
  }
  std::unordered_set<const Parameter*> seen;
  return std::ranges::any_of(parameters, [&](const Parameter_var& each) { return !seen.insert(each.get()).second; });
}

Relation::ParameterList Relation::Replaced(ParameterList parameters, const Replacement& replacement) {
  for (Parameter_var& parameter : parameters) {
    if (parameter.get() == replacement.former) parameter = replacement.by;
  }
  return parameters;
}

YORListValYORISpecObject_var Relation::GetUsedFeatures() const { return UsedOutside(*this); }

YORListValYORISpecObject_var Relation::GetUsingFeatures() const { return UsersOutside(*this); }

// The parameter itself is letting go of the relation, so only the list is adjusted here and the
// entry in the parameter is not touched.
void Relation::OnOutputLost(Parameter& output) {
  std::erase(outputs_, Parameter_var(&output));
  NoteModification();
}

void Relation::OnInputLost(Parameter& input) {
  // The activity need not be among the inputs, so it is forgotten separately.
  if (IsActivity(input)) activity_ = nullptr;
  std::erase(inputs_, Parameter_var(&input));
}

void Relation::OnRemove() {
  inputs_.clear();
  outputs_.clear();
  activity_ = nullptr;
  // Set directly, as SetActive does nothing for a removed relation and would otherwise record an
  // undo step and send events.
  flags_.active = false;
}

// Activity

void Relation::CreateOwnParameters() {
  if (ShowsActivity()) ActivityParameter();
}

// The parameter is made when first asked for. A removed relation gets no new one, so the result
// may be null.
YORIRymParm_var Relation::ActivityParameter() {
  if (activity_ || IsRemoved()) return activity_;
  if (auto* document = dynamic_cast<Document*>(GetDocument())) {
    // Creating the parameter merely because someone asked should not count as a change of the
    // document, so changes are overlooked until the end of this block.
    const auto onlyAsked = document->OverlookChanges();
    CreateActivity();
  } else {
    CreateActivity();
  }
  return activity_;
}

void Relation::CreateActivity() {
  const Parameter_var activity = Parameter::CreateUnder(*this, YORParmDictionary::BooleanType(), kActivityName);
  if (!ShowsActivity()) activity->SetUserAccessMode(YORIRymParm::UserAccessMode::NotSeen);
  // Stored before the relation becomes a reader, so that this first value does not come back to it
  // as a changed input.
  activity->Store(flags_.active);
  AdoptActivity(activity);
}

void Relation::AdoptActivity(const Parameter_var& activity) {
  activity_ = activity;
  activity_->AddReader(*this);
}

void Relation::Activate() {
  if (flags_.active) return;
  SetActive(true);
  Evaluate();
}

// The one place where the activity changes in normal use, keeping the flag, the activity parameter
// and the drivers in step. A refused activation ends with the flag as it was, without an undo step
// or an event.
void Relation::SetActive(bool active) {
  if (IsRemoved()) return;
  const Relation_var keptAlive = this;
  const bool wasActive = std::exchange(flags_.active, active);
  // The flag is already set while the cycle is searched for, and is taken back if one is reported.
  if (flags_.active && !wasActive && !dormant_ && CanCompute() && ReportLoop(*this)) flags_.active = false;
  // Has to come before the return below. If a user sets the activity to true and a cycle is
  // reported, the flag is false again and the parameter is put back to false too. Its event then
  // ends in OnInputChanged, as both agree.
  if (activity_ && activity_->Value() != YORRymValue(flags_.active)) activity_->Store(flags_.active);
  if (flags_.active == wasActive) return;

  if (UndoLog& log = UndoLog::Current(); log.IsRecordingFor(*this)) {
    log.Record([keptAlive, wasActive] { keptAlive->SetActive(wasActive); });
  }
  ClaimOutputs();
  NoteModification();
}

// Evaluation

void Relation::OnInputChanged(Parameter& input) {
  const bool isActivity = IsActivity(input);
  // The parameter only repeats what SetActive has just done.
  if (isActivity && input.Value() == YORRymValue(flags_.active)) return;
  SetUpToDate(false);
  if (dormant_) return;
  Propagation& propagation = Propagation::Current();
  // A changed activity is always scheduled, or an inactive relation could never be switched on.
  // For other inputs an inactive relation, or one that the change does not reach now, merely stays
  // out of date until it is updated.
  if (isActivity || (flags_.active && propagation.Reaches(*this))) propagation.Schedule(*this);
}

void Relation::Propagate() { Propagation::Current().Run(); }

void Relation::TakeTurn() {
  // The activity takes effect here and not when its parameter changes, so whatever computes it has
  // had its turn before.
  if (activity_) SetActive(activity_->Value().AsBoolean());
  ComputeAndReport();
}

bool Relation::Evaluate() {
  const Relation_var keptAlive = this;
  bool succeeded = false;
  // The relation is computed at once, but those that depend on its outputs are held back until all
  // the outputs are written. The result tells only of this relation, not of those that follow.
  Propagation::Current().After([&] { succeeded = ComputeAndReport(); });
  return succeeded;
}

bool Relation::Update() {
  if (IsUpToDate()) return true;
  // Must live until the evaluation is over: it lets the changes go on to relations that are not
  // synchronous.
  const auto updating = Propagation::Current().Updating();
  return Evaluate();
}

bool Relation::ComputeAndReport() {
  // Having nothing to do counts as success and leaves the mark for being up to date as it is.
  if (!flags_.active || dormant_) return true;
  std::optional<EvaluationTrace> trace;
  if (DebugSession::Current().IsWatching() && CanCompute()) trace.emplace(*this);
  const auto fail = [&](const YORUnicodeString& message) {
    // A failed relation is out of date again, so the next update tries it once more. With the
    // messages switched off the failure is still noted, only not reported.
    SetUpToDate(false);
    if (trace) trace->Failed(message);
    if (YORRymValueServices::AreVUDMessagesEnabled()) {
      YORThrowError<YORDovEvaluationError>(message, this, YORErrorSeverity::Error, kTexts("EvaluationTitle"));
    }
  };

  // Marked before the computation and not after it, so that whatever puts the relation out of date
  // in the meantime is not overwritten.
  SetUpToDate(true);
  try {
    if (CanCompute()) Compute();
    if (trace) trace->Succeeded();
  } catch (const language::Error& error) {
    fail(kTexts("InRelationAtLine", Name(), YORUnicodeString::FromNumber(error.Line()), error.what()));
  } catch (const YORInternalError&) {
    // Caught ahead of YORError so that an internal error leaves this function and does not end as
    // a failed evaluation.
    throw;
  } catch (const YORError& error) {
    fail(kTexts("InRelation", Name(), error.what()));
  }
  failed_ = !IsUpToDate();
  return !failed_;
}

// An output that is locked or driven by another relation is passed over without an error.
bool Relation::WouldChange(const Parameter& output, const YORRymValue& value) const {
  return output.Driver() == this && !output.IsLocked() && output.Value() != value;
}

// Throws if the output would refuse the value, but changes nothing, so several outputs can be
// checked before the first is written. An output that would not change anyway is not checked.
void Relation::CheckAssignment(const Parameter& output, const YORRymValue& value) const {
  if (!WouldChange(output, value)) return;
  const std::optional<YORRymValue> accepted = output.Interpret(value);
  if (accepted && output.BrokenLimit(*accepted) == YORLimitCode::None) return;
  throw YORError(kTexts("OutputRefuses", output.RelativeName(Publisher()), value.Show(output.Type())).Utf8());
}

void Relation::Assign(Parameter& output, const YORRymValue& value) {
  CheckAssignment(output, value);
  // The check above has shown that the value can be interpreted and lies within the limits, which
  // is why it is stored directly and the optional is read without a test.
  if (WouldChange(output, value)) output.Store(*output.Interpret(value));
}

// Saving

namespace {

// A volatile parameter is not saved itself: its published source takes its place or, without one,
// the object that owns it.
YORISpecObject_var SavedFormOf(const Parameter_var& parameter) {
  YORBaseUnknown_var feature = SourceOf(*parameter);
  if (!feature && parameter->IsVolatile()) feature = parameter->OwningObject();
  return feature ? YORISpecObject_var(feature) : YORISpecObject_var(parameter);
}

// The reverse of SavedFormOf, though not always to the same parameter: one that had a source comes
// back as that source. A feature that is no parameter gets a reference parameter.
Parameter_var FromSavedForm(const YORISpecObject_var& feature) {
  if (Parameter* parameter = Parameter::Of(feature)) return parameter;
  return Parameter::ReferenceTo(nullptr, *Feature_var(feature));
}

}  // namespace

YORListValYORISpecObject_var Relation::ToSaved(const ParameterList& parameters) {
  YORListValYORISpecObject_var saved;
  for (const Parameter_var& parameter : parameters) saved.Append(SavedFormOf(parameter));
  return saved;
}

// Read in place: copying the list would take a reference on each parameter twice over.
Relation::ParameterList Relation::FromSaved(const Properties& state, std::string_view name) {
  return FromSaved(state.FindAs<YORListValYORISpecObject_var>(name));
}

Relation::ParameterList Relation::FromSaved(const YORListValYORISpecObject_var* saved) {
  ParameterList parameters;
  if (!saved) return parameters;
  parameters.reserve(static_cast<std::size_t>(saved->Size()));
  for (const YORISpecObject_var& feature : *saved) parameters.push_back(FromSavedForm(feature));
  return parameters;
}

Relation::CopiedList& Relation::CopiedList::operator=(ParameterList kept) {
  parameters_ = std::move(kept);
  // The pending entries name places in the former list and would be wrong for the new one.
  pending_.clear();
  return *this;
}

// One that is saved as itself and left so is kept, as the round trip would give it back.
void Relation::CopiedList::Map(const Visit& visit) {
  // Shows the saved form of each parameter to `visit`, which may put another feature in its place.
  for (std::size_t place = 0; place < parameters_.size(); ++place) {
    Parameter_var& parameter = parameters_[place];
    YORISpecObject_var saved = SavedFormOf(parameter);
    const bool isItself = saved.Object() == parameter.Object();
    visit(saved);
    if (isItself && saved.Object() == parameter.Object()) continue;
    if (Parameter* mapped = Parameter::Of(saved)) {
      parameter = mapped;
    } else {
      // Making a reference parameter for a plain feature waits until Taken, with its place noted.
      pending_.emplace_back(place, std::move(saved));
    }
  }
}

// Fills the pending places and hands the list over, so it serves once; after that a new list has
// to be assigned.
Relation::ParameterList Relation::CopiedList::Taken() {
  for (const auto& [place, saved] : std::exchange(pending_, {})) parameters_[place] = FromSavedForm(saved);
  return std::move(parameters_);
}

Parameter_var Relation::SavedParameter(const Properties& state, std::string_view name, const YORIRymType_var& type) {
  const Parameter_var parameter = state.Require<YORISpecObject_var>(name);
  if (!parameter || parameter->Type() != type) throw YORError(kTexts("WrongSavedParameter", name).Utf8());
  return parameter;
}

// The names must match those in FinishLoading. The activity is written only if it has been
// created, since saving should not create it.
void Relation::SaveState(Properties& state) const {
  state.Set("inputs", ToSaved(inputs_));
  state.Set("outputs", ToSaved(outputs_));
  if (activity_) state.Set("activity", YORISpecObject_var(activity_));
  state.Set("state", static_cast<int>(flags_.state));
  state.Set("active", flags_.active);
  state.Set("synchronous", flags_.synchronous);
  state.Set("integrated", flags_.integrated);
  state.Set("readOnly", flags_.readOnly);
  state.Set("hidden", flags_.hidden);
  state.Set("upToDate", IsUpToDate());
}

// Keeps the parameters themselves, where SaveState writes their saved forms; CopiedList works
// those out when it is mapped.
void Relation::Keep(CopiedState& state) const {
  state.inputs = inputs_;
  state.outputs = outputs_;
  if (activity_) state.activity = activity_;
  state.flags = flags_;
  state.upToDate = IsUpToDate();
}

void Relation::FinishLoading(const Properties& state) {
  // Only the state and the activity flag must be present. Without the others a relation counts as
  // synchronous, up to date, and neither integrated, read-only nor hidden.
  const Flags flags{.state = static_cast<State>(state.Require<int>("state")),
                    .active = state.Require<bool>("active"),
                    .synchronous = state.Get("synchronous", true),
                    .integrated = state.Get("integrated", false),
                    .readOnly = state.Get("readOnly", false),
                    .hidden = state.Get("hidden", false)};
  const YORISpecObject_var* activity =
      state.Find("activity") ? &state.Require<YORISpecObject_var>("activity") : nullptr;
  Load({flags, state.Get("upToDate", true), activity, state.FindAs<YORListValYORISpecObject_var>("inputs"),
        state.FindAs<YORListValYORISpecObject_var>("outputs")});
}

// Nothing is evaluated or searched for cycles here: one that a file brings is found by the first change to reach it.
void Relation::Load(const Loaded& loaded) {
  // The flags and the activity go first: Register must know the activity to spare it, and
  // ClaimOutputs goes by the active flag.
  LoadFlags(loaded.flags, loaded.upToDate, loaded.activity);
  Register(FromSaved(loaded.inputs), FromSaved(loaded.outputs));
  ClaimOutputs();
}

void Relation::LoadFlags(const Flags& flags, bool upToDate, const YORISpecObject_var* activity) {
  // Taken over directly, so loading sends no event, records no undo step and searches for no
  // cycle.
  flags_ = flags;
  SetUpToDate(upToDate);
  if (!activity) return;
  const Parameter_var parameter = *activity;
  // TakeTurn reads this parameter as a boolean, so any other type is refused here.
  if (!parameter || parameter->Type() != YORParmDictionary::BooleanType()) {
    throw YORError(kTexts("WrongSavedParameter", "activity").Utf8());
  }
  AdoptActivity(parameter);
}

}  // namespace standin

bool YORVudServices::GetRelationSynchronizationSetting() { return standin::TheAnswers().relations.synchronization; }

bool YORVudServices::GetRelationUpdateSetting() { return standin::TheAnswers().relations.update; }

bool YORRymValueServices::AreVUDMessagesEnabled() { return standin::Host::State<standin::MessageSwitch>().enabled; }

// Silences the reports of failed evaluations for the whole host; ComputeAndReport still returns
// false for them.
void YORRymValueServices::EnableVUDMessages(bool enabled) {
  standin::Host::State<standin::MessageSwitch>().enabled = enabled;
}
