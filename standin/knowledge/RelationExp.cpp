#include "standin/knowledge/RelationExp.h"

#include <string_view>
#include <unordered_set>

#include "Quillbook/host/knowledge/Names.h"
#include "standin/commands/UndoLog.h"
#include "standin/host/Host.h"
#include "standin/language/Lexer.h"

namespace standin {

using language::Grammar;
using language::Program;

// What compiling a positional body depends on: the text, the grammar, and of each parameter its type, whether it may
// be assigned, and the first position that holds it too (-1 for none that can be named).
struct RelationExp::CompilingMany::Memo {
  struct Position {
    const YORIRymType* type = nullptr;
    bool isAssignable = false;
    int first = -1;
    bool operator==(const Position&) const = default;
  };

  struct Compiled {
    Grammar grammar;
    std::vector<Position> positions;
    Program program;
    std::vector<std::size_t> positionOfSlot;
  };

  static std::vector<Position> PositionsOf(const ParameterList& parameters) {
    std::vector<Position> positions;
    std::unordered_map<const Parameter*, int> firsts;
    for (const Parameter_var& parameter : parameters) {
      if (!parameter || parameter->IsRemoved()) {
        positions.emplace_back();
        continue;
      }
      const int first = firsts.try_emplace(parameter.get(), static_cast<int>(positions.size())).first->second;
      positions.push_back({parameter->Type().get(), ParameterScope::IsAssignable(*parameter), first});
    }
    return positions;
  }

  static bool IsSame(const Grammar& one, const Grammar& other) {
    return one.form == other.form && one.result == other.result && one.usage == other.usage &&
           one.arguments.IsEmpty() && other.arguments.IsEmpty();
  }

  OptionalProgram Find(const YORUnicodeString& text, const Grammar& grammar, const ParameterList& parameters) const {
    const auto found = byText.find(text);
    if (found == byText.end()) return std::nullopt;
    const std::vector<Position> positions = PositionsOf(parameters);
    for (const Compiled& compiled : found->second) {
      if (!IsSame(compiled.grammar, grammar) || compiled.positions != positions) continue;
      std::vector<YORBaseUnknown_var> objects;
      for (const std::size_t position : compiled.positionOfSlot) objects.emplace_back(parameters[position]);
      return compiled.program.WithSlotObjects(objects);
    }
    return std::nullopt;
  }

  void Keep(const YORUnicodeString& text, const Grammar& grammar, const ParameterList& parameters,
            const Program& program) {
    if (!grammar.arguments.IsEmpty()) return;
    Compiled compiled{grammar, PositionsOf(parameters), program, {}};
    for (const Program::Slot& slot : program.Slots()) {
      const auto held = std::ranges::find_if(
          parameters, [&](const Parameter_var& each) { return each.Object() == slot.object.Object(); });
      if (held == parameters.end()) return;
      compiled.positionOfSlot.push_back(static_cast<std::size_t>(held - parameters.begin()));
    }
    byText[text].push_back(std::move(compiled));
  }

  std::unordered_map<YORUnicodeString, std::vector<Compiled>> byText;
};

// The relations whose programs their copies are to take, by the number that each saved.
struct RelationExp::HandingOver::Originals {
  int Hand(const RelationExp& original) {
    relations.emplace_back(&original);
    return static_cast<int>(relations.size()) - 1;
  }

  const RelationExp* Find(int number) const {
    return number >= 0 && number < std::ssize(relations) ? relations[static_cast<std::size_t>(number)].get() : nullptr;
  }

  std::vector<RelationExp_var> relations;
};

namespace {

RelationExp::CompilingMany::Memo* activeMemo = nullptr;
RelationExp::HandingOver::Originals* activeOriginals = nullptr;

constexpr std::string_view kHandedOver = "handedOver";

constexpr char32_t kSeparator = U'\\';
constexpr char32_t kBackQuote = U'`';

// What follows the last separator of a path, or the whole of it.
std::u32string_view LastStepOf(std::u32string_view path) {
  const std::size_t separator = path.rfind(kSeparator);
  return separator == std::u32string_view::npos ? path : path.substr(separator + 1);
}

// Plain, the last step of the paths by which a body may name the parameter.
std::u32string_view NamedLastStep(const Parameter& parameter, YORUnicodeString& plain) {
  const YORUnicodeString& step = parameter.LastStepOfPaths();
  if (step.Characters().find(kBackQuote) == std::u32string_view::npos) return LastStepOf(step.Characters());
  plain = YORRymValueServices::SuppressBackQuote(step);
  return LastStepOf(plain.Characters());
}

bool MayBeNamed(const Parameter& parameter, const std::unordered_set<std::u32string_view>& lastSteps) {
  YORUnicodeString plain;
  return lastSteps.contains(NamedLastStep(parameter, plain));
}

// Below this many, the parameters themselves are asked.
constexpr std::size_t kIndexedFrom = 64;

// The positions of the parameters of the last long list that a body was compiled against, by the last step of their
// paths. A parser passes the same list of thousands at each pause in typing, and a body names few of them: the index
// spares asking each of them for its name. It holds while no feature changes, is renamed, made or destroyed.
struct LastStepIndex : HostState {
  bool HoldsFor(const YORListValYORBaseUnknown_var& parameters) const {
    return changes == ChangeCount() && places == PlaceCount() && lifetimes == LifetimeCount() &&
           std::ranges::equal(parameters, objects, {}, &YORAnyHandle::Object);
  }

  void Build(const YORListValYORBaseUnknown_var& parameters) {
    changes = ChangeCount();
    places = PlaceCount();
    lifetimes = LifetimeCount();
    objects.clear();
    objects.reserve(parameters.size());
    positions.clear();
    YORUnicodeString plain;
    for (const YORBaseUnknown_var& object : parameters) {
      if (const Parameter* parameter = Parameter::Of(object)) {
        positions[std::u32string(NamedLastStep(*parameter, plain))].push_back(objects.size());
      }
      objects.push_back(object.Object());
    }
  }

  std::int64_t changes = -1;
  std::int64_t places = -1;
  std::int64_t lifetimes = -1;
  std::vector<const YORBaseUnknown*> objects;
  std::unordered_map<std::u32string, std::vector<std::size_t>> positions;
};

// In order, the positions of the parameters whose paths end in one of the last steps.
std::vector<std::size_t> PositionsNamed(const YORListValYORBaseUnknown_var& parameters,
                                        const std::unordered_set<std::u32string_view>& lastSteps) {
  std::vector<std::size_t> named;
  if (parameters.size() < kIndexedFrom) {
    for (std::size_t position = 0; position < parameters.size(); ++position) {
      const Parameter* each = Parameter::Of(parameters.begin()[static_cast<std::ptrdiff_t>(position)]);
      if (each && MayBeNamed(*each, lastSteps)) named.push_back(position);
    }
    return named;
  }

  LastStepIndex& index = Host::State<LastStepIndex>();
  if (!index.HoldsFor(parameters)) index.Build(parameters);
  for (const std::u32string_view step : lastSteps) {
    const auto found = index.positions.find(std::u32string(step));
    if (found != index.positions.end()) named.insert(named.end(), found->second.begin(), found->second.end());
  }
  std::ranges::sort(named);
  return named;
}

}  // namespace

RelationExp::CompilingMany::CompilingMany() {
  if (activeMemo) return;
  memo_ = std::make_unique<Memo>();
  activeMemo = memo_.get();
}

RelationExp::CompilingMany::~CompilingMany() {
  if (memo_) activeMemo = nullptr;
}

RelationExp::HandingOver::HandingOver() {
  if (activeOriginals) return;
  originals_ = std::make_unique<Originals>();
  activeOriginals = originals_.get();
}

RelationExp::HandingOver::~HandingOver() {
  if (originals_) activeOriginals = nullptr;
}

Grammar RelationExp::GetGrammar() const { return {.form = Grammar::Form::Statements, .usage = YORRymUsage::kRule}; }

Program RelationExp::Compile(const YORRymBody& body, const Grammar& grammar,
                             const YORIParmPublisher_var& secondPublisher) const {
  if (body.isPositional) return Program::Compile(body.text, grammar, ParameterScope(body));
  return CompileNamed(body.text, body.parameters, body.publisher, grammar, secondPublisher);
}

Program RelationExp::CompileNamed(const YORUnicodeString& text, const YORListValYORBaseUnknown_var& parameters,
                                  const YORIParmPublisher_var& publisher, const Grammar& grammar,
                                  const YORIParmPublisher_var& secondPublisher) const {
  std::unordered_set<YORUnicodeString> mentioned;
  for (const language::Token& token : language::Tokenize(text)) mentioned.insert(token.text);
  // A path is mentioned only if its last step is: that test spares making the paths of thousands of parameters.
  std::unordered_set<std::u32string_view> lastSteps;  // views of the mentioned names
  for (const YORUnicodeString& name : mentioned) lastSteps.insert(LastStepOf(name.Characters()));
  const std::vector<std::size_t> candidates = PositionsNamed(parameters, lastSteps);
  const YORIdentitySet present(Parameters());

  ParameterScope scope;
  const auto addRelativeTo = [&](const Feature* base) {
    std::vector<std::pair<YORUnicodeString, Parameter_var>> named;
    for (const std::size_t position : candidates) {
      // no handle until it is named
      const Parameter* each = Parameter::Of(parameters.begin()[static_cast<std::ptrdiff_t>(position)]);
      YORUnicodeString path = YORRymValueServices::SuppressBackQuote(PathOf(*each, base));
      if (mentioned.contains(path)) named.emplace_back(std::move(path), Parameter_var(each));
    }
    // Of two parameters with one name, it means its own, such as a law's formal one, or else the one that it means now.
    std::ranges::stable_partition(named, [&](const auto& entry) { return present.Contains(entry.second); });
    std::ranges::stable_partition(named, [this](const auto& entry) { return entry.second->Father() == this; });
    for (const auto& [path, each] : named) scope.Add(path, each, MayAssign(*each));
  };
  addRelativeTo(Feature::Of(publisher ? publisher : Publisher()));
  if (secondPublisher) addRelativeTo(Feature::Of(secondPublisher));
  return Program::Compile(text, grammar, scope);
}

YORUnicodeString RelationExp::PathOf(const Parameter& parameter, const Feature* publisher) const {
  return parameter.PathFrom(publisher);
}

YORUnicodeString RelationExp::Body(const YORIParmPublisher_var& publisher) const {
  if (!program_) return invalidText_;
  BodyMemo& memo = bodyMemo_;
  // The relation's own publisher stays the same while no feature changes: a tree asks thousands of bodies for it.
  const bool holdsForOwn = !publisher && memo.ofOwnPublisher;
  if (holdsForOwn && memo.changes == ChangeCount() && memo.program == programNumber_) return memo.text;

  const Feature* base = Feature::Of(publisher ? publisher : Publisher());
  const YORUpdateStamp baseStamp = base ? base->CreationStamp() : 0;
  if (memo.changes != ChangeCount() || memo.base != baseStamp || memo.program != programNumber_) {
    memo.text = program_->Render([&](const Program::Slot& slot) { return PathOf(*Parameter::Of(slot.object), base); });
    memo.changes = ChangeCount();
    memo.base = baseStamp;
    memo.program = programNumber_;
  }
  memo.ofOwnPublisher = !publisher;
  return memo.text;
}

YORUnicodeString RelationExp::PositionalBody() const {
  const Program::Slot* first = program_->Slots().data();
  return program_->Render([&](const Program::Slot& slot) { return ParameterScope::PositionalName(&slot - first); });
}

// Null when it does not compile.
RelationExp::OptionalProgram RelationExp::CompilePositional(const YORUnicodeString& text,
                                                            const ParameterList& parameters) const {
  const Grammar grammar = GetGrammar();
  if (activeMemo) {
    if (OptionalProgram known = activeMemo->Find(text, grammar, parameters)) return known;
  }
  YORRymBody body{.text = text, .isPositional = true};
  body.parameters.AppendAll(parameters);
  OptionalProgram program;
  try {
    program = Compile(body, grammar);
  } catch (const language::Error&) {
    return std::nullopt;
  }
  if (activeMemo) activeMemo->Keep(text, grammar, parameters, *program);
  return program;
}

bool RelationExp::HasSyntaxError() const { return !program_ && !language::IsBlank(invalidText_); }

// Changing the body

void RelationExp::Store(Program program) { SetBody(std::move(program), {}); }

void RelationExp::KeepInvalidBody(const YORUnicodeString& text) { SetBody(std::nullopt, text); }

void RelationExp::Define(const YORRymBody& body) {
  try {
    Store(Compile(body, GetGrammar()));
  } catch (const language::Error&) {
    KeepInvalidBody(body.text);
  }
}

bool RelationExp::ChangeBody(const YORRymBody& body) {
  try {
    Store(Compile(body, GetGrammar()));
  } catch (const language::Error& error) {
    YORThrowError<YORRymParseException>(ToParseError(error), this);
    return false;
  }
  Evaluate();
  return true;
}

void RelationExp::SetBody(OptionalProgram program, YORUnicodeString invalidText, bool unresolved) {
  if (IsRemoved()) return;
  const Relation_var keptAlive = this;
  if (UndoLog& log = UndoLog::Current(); log.IsRecordingFor(*this)) log.Record(RememberBody());
  SetProgram(std::move(program));
  invalidText_ = std::move(invalidText);
  unresolved_ = unresolved;
  Connect(InputsOfBody(), OutputsOfBody());
  NoteModification();
  for (const Parameter_var& output : ParameterList(OutputList())) output->NoteStateChange();
}

void RelationExp::SetProgram(OptionalProgram program) {
  program_ = std::move(program);
  ++programNumber_;
}

std::function<void()> RelationExp::RememberBody() {
  return [self = RelationExp_var(this), program = program_, parameters = SlotParameters(), text = Body(),
          unresolved = unresolved_, active = IsActive(), upToDate = IsUpToDate()] {
    if (std::ranges::any_of(parameters, [](const Parameter_var& each) { return each->IsRemoved(); })) {
      return self->SetBody(std::nullopt, text, /*unresolved=*/true);
    }
    if (!active) self->Deactivate();
    self->SetBody(program, program ? YORUnicodeString() : text, unresolved);
    self->SetActive(active);
    self->SetUpToDate(upToDate);
  };
}

// Parameters

Relation::ParameterList RelationExp::SlotParameters() const {
  ParameterList parameters;
  if (!program_) return parameters;
  for (const Program::Slot& slot : program_->Slots()) parameters.emplace_back(slot.object);
  return parameters;
}

Relation::ParameterList RelationExp::OutputsOfBody() const {
  ParameterList outputs;
  if (!program_) return outputs;
  for (const Program::Slot& slot : program_->Slots()) {
    if (slot.isAssigned) outputs.emplace_back(slot.object);
  }
  return outputs;
}

Relation::ParameterList RelationExp::InputsOfBody() const { return Without(SlotParameters(), OutputsOfBody()); }

bool RelationExp::Names(const Feature& feature) const {
  return std::ranges::any_of(SlotParameters(), [&](const Parameter_var& each) { return each.get() == &feature; });
}

// The present program with these parameters in its slots, where compiling its body for them would give just that;
// null otherwise. Compiling depends on nothing else of a parameter than its type, whether it may be assigned and
// whether it shares a slot with another.
RelationExp::OptionalProgram RelationExp::Rebound(const Program& program, const ParameterList& parameters) {
  const std::vector<Program::Slot>& slots = program.Slots();
  if (parameters.size() != slots.size() || HasRepeats(parameters)) return std::nullopt;
  for (std::size_t index = 0; index < slots.size(); ++index) {
    if (!Fits(parameters[index].get(), slots[index])) return std::nullopt;
  }
  return program.WithSlotObjects(parameters);
}

bool RelationExp::Fits(const Parameter* parameter, const Program::Slot& slot) {
  if (!parameter || parameter->IsRemoved() || parameter->Type() != slot.type) return false;
  return !slot.isAssigned || ParameterScope::IsAssignable(*parameter);
}

// Where the former has a slot and the replacement none, Rebound gives the program with the replacement in that slot
// alone, as the objects of a program's slots are distinct; it is put there without a copy of the program. Changes
// nothing where Rebound would give none.
bool RelationExp::RebindInPlace(const Replacement& replacement) {
  const std::vector<Program::Slot>& slots = program_->Slots();
  std::optional<std::size_t> place;
  for (std::size_t index = 0; index < slots.size(); ++index) {
    const Parameter* const parameter = Parameter::Of(slots[index].object);
    if (parameter == replacement.by.get()) return false;
    if (parameter == replacement.former) place = index;
    if (!Fits(parameter == replacement.former ? replacement.by.get() : parameter, slots[index])) return false;
  }
  if (!place) return false;
  program_->SetSlotObject(*place, replacement.by);
  ++programNumber_;
  return true;
}

void RelationExp::Replace(const Replacement& replacement) {
  if (program_ && !RebindInPlace(replacement)) {
    const ParameterList parameters = Replaced(SlotParameters(), replacement);
    OptionalProgram rebound = Rebound(*program_, parameters);
    if (!rebound) rebound = CompilePositional(PositionalBody(), parameters);
    if (rebound) {
      SetProgram(std::move(rebound));
    } else {
      SetBody(std::nullopt, Body(), /*unresolved=*/true);
    }
  }
  Relation::Replace(replacement);
}

void RelationExp::OnOutputLost(Parameter& output) {
  Relation::OnOutputLost(output);
  if (!Names(output)) return;
  if (output.IsRemoved()) return SetBody(std::nullopt, Body(), /*unresolved=*/true);
  ParameterList inputs = InputList();
  if (std::ranges::count(inputs, Parameter_var(&output)) == 0) inputs.emplace_back(&output);
  Connect(std::move(inputs), OutputList());
}

// One that goes in the same deletion is not rendered as text only to go; the change is noted as it would be. It
// turns into text at the deletion's end if it stays after all.
void RelationExp::OnInputLost(Parameter& input) {
  Relation::OnInputLost(input);
  if (!Names(input)) return;
  Deletion* const deletion = Deletion::Current();
  if (!deletion || !IsGoingAlong()) return KeepAsText();

  // Not held: it is destroyed as soon as it goes, while its memory is still at hand.
  deletion->AtEnd([self = YORWeak<RelationExp>(this)] {
    if (self) self->KeepAsText();
  });
  NoteModification();
  for (const Parameter_var& output : ParameterList(OutputList())) output->NoteStateChange();
}

void RelationExp::KeepAsText() { SetBody(std::nullopt, Body(), /*unresolved=*/true); }

// The memo of the body is left as it is: without a program it is never read, and a later program has another number.
void RelationExp::OnRemove() {
  SetProgram(std::nullopt);
  Relation::OnRemove();
}

// Evaluation

// Read from the slots themselves: the program holds their parameters while it is there.
std::vector<YORRymValue> RelationExp::SlotValues(const Substitutes& substitutes) const {
  std::vector<YORRymValue> values;
  if (!program_) return values;
  values.reserve(program_->Slots().size());
  for (const Program::Slot& slot : program_->Slots()) {
    const Parameter* parameter = Parameter::Of(slot.object);
    const auto substitute = substitutes.find(parameter);
    values.push_back(substitute == substitutes.end() ? parameter->Value() : substitute->second);
  }
  return values;
}

YORRymValue RelationExp::ValueWith(const Substitutes& substitutes) const {
  std::vector<YORRymValue> values = SlotValues(substitutes);
  return program_ ? program_->Run(values) : YORRymValue();
}

// The statements run on copies, so that a rule that fails halfway changes nothing.
void RelationExp::Compute() {
  const ParameterList parameters = SlotParameters();
  std::vector<YORRymValue> values = SlotValues();
  program_->Run(values);
  for (std::size_t slot = 0; slot < values.size(); ++slot) CheckAssignment(*parameters[slot], values[slot]);
  for (std::size_t slot = 0; slot < values.size(); ++slot) Assign(*parameters[slot], values[slot]);
}

// Saving

void RelationExp::SaveState(Properties& state) const {
  Relation::SaveState(state);
  if (program_ && activeOriginals) {
    state.Set(kHandedOver, activeOriginals->Hand(*this));
  } else {
    state.Set("text", Body());
  }
  if (unresolved_) state.Set("unresolved", true);
  if (!program_) return;
  if (!activeOriginals) state.Set("body", PositionalBody());
  state.Set("parameters", ToSaved(SlotParameters()));
}

// The program is handed over as while a HandingOver lives.
struct RelationExp::CopiedBody : CopiedState {
  void ForEachReference(const Visit& visit) override {
    CopiedState::ForEachReference(visit);
    parameters.Map(visit);
  }

  RelationExp_var original;  // while its body is valid
  YORUnicodeString text;     // otherwise
  bool unresolved = false;
  CopiedList parameters;
};

std::unique_ptr<Relation::CopiedState> RelationExp::MakeStateToCopy() const {
  auto state = std::make_unique<CopiedBody>();
  Keep(*state);
  if (program_) {
    state->original = this;
    state->parameters = SlotParameters();
  } else {
    state->text = Body();
  }
  state->unresolved = unresolved_;
  return state;
}

void RelationExp::TakeState(CopiedState& state) {
  auto& body = static_cast<CopiedBody&>(state);
  Relation::TakeState(state);
  if (!body.original) {
    invalidText_ = std::move(body.text);
    unresolved_ = body.unresolved;
    return;
  }
  if (!body.original->program_) throw YORError("The program of a copied relation was not handed over");
  TakeOver(*body.original, body.parameters.Taken());
  unresolved_ = body.unresolved || !program_;
}

// Should the program not fit the copied parameters, the copy compiles its original's body for them, as it would from
// the saved texts.
void RelationExp::TakeOver(const RelationExp& original, const ParameterList& parameters) {
  SetProgram(Rebound(*original.program_, parameters));
  if (!program_) SetProgram(CompilePositional(original.PositionalBody(), parameters));
  if (!program_) invalidText_ = original.Body();
}

// A body that no longer compiles, for want of a function perhaps, is kept as the text that the user last saw.
void RelationExp::FinishLoading(const Properties& state) {
  Relation::FinishLoading(state);
  if (const int* handed = state.FindAs<int>(kHandedOver)) {
    const RelationExp* original = activeOriginals ? activeOriginals->Find(*handed) : nullptr;
    if (!original || !original->program_) throw YORError("The program of a copied relation was not handed over");
    TakeOver(*original, FromSaved(state, "parameters"));
    unresolved_ = state.Get("unresolved", !program_);
    return;
  }
  const YORUnicodeString* body = state.FindAs<YORUnicodeString>("body");
  if (body) SetProgram(CompilePositional(*body, FromSaved(state, "parameters")));
  if (!program_) invalidText_ = state.Require<YORUnicodeString>("text");
  unresolved_ = state.Get("unresolved", body && !program_);
}

}  // namespace standin
