#include "standin/knowledge/RelationExp.h"

#include "Quillbook/host/knowledge/Names.h"
#include "standin/commands/UndoLog.h"
#include "standin/language/Lexer.h"

namespace standin {

using language::Grammar;
using language::Program;

Grammar RelationExp::GetGrammar() const { return {.form = Grammar::Form::Statements, .usage = YORRymUsage::kRule}; }

Program RelationExp::Compile(const YORRymBody& body, const Grammar& grammar,
                             const YORIParmPublisher_var& secondPublisher) const {
  if (body.isPositional) return Program::Compile(body.text, grammar, ParameterScope(body));

  std::unordered_set<YORUnicodeString> mentioned;
  for (const language::Token& token : language::Tokenize(body.text)) mentioned.insert(token.text);
  const YORIdentitySet present(Parameters());

  ParameterScope scope;
  const auto addRelativeTo = [&](const Feature* publisher) {
    std::vector<std::pair<YORUnicodeString, Parameter_var>> named;
    for (const Parameter_var each : body.parameters) {
      if (!each) continue;
      YORUnicodeString path = YORRymValueServices::SuppressBackQuote(PathOf(*each, publisher));
      if (mentioned.contains(path)) named.emplace_back(std::move(path), each);
    }
    // Of two parameters with one name, it means its own, such as a law's formal one, or else the one that it means now.
    std::ranges::stable_partition(named, [&](const auto& entry) { return present.Contains(entry.second); });
    std::ranges::stable_partition(named, [this](const auto& entry) { return entry.second->Father() == this; });
    for (const auto& [path, each] : named) scope.Add(path, each, MayAssign(*each));
  };
  addRelativeTo(Feature::Of(body.publisher ? body.publisher : Publisher()));
  if (secondPublisher) addRelativeTo(Feature::Of(secondPublisher));
  return Program::Compile(body.text, grammar, scope);
}

YORUnicodeString RelationExp::PathOf(const Parameter& parameter, const Feature* publisher) const {
  return parameter.PathFrom(publisher);
}

YORUnicodeString RelationExp::Body(const YORIParmPublisher_var& publisher) const {
  if (!program_) return invalidText_;
  const Feature* base = Feature::Of(publisher ? publisher : Publisher());
  return program_->Render([&](const Program::Slot& slot) { return PathOf(*Parameter::Of(slot.object), base); });
}

YORUnicodeString RelationExp::PositionalBody() const {
  const Program::Slot* first = program_->Slots().data();
  return program_->Render([&](const Program::Slot& slot) { return ParameterScope::PositionalName(&slot - first); });
}

// Null when it does not compile.
RelationExp::SharedProgram RelationExp::CompilePositional(const YORUnicodeString& text,
                                                          const ParameterList& parameters) const {
  YORRymBody body{.text = text, .isPositional = true};
  body.parameters.AppendAll(parameters);
  try {
    return std::make_shared<const Program>(Compile(body, GetGrammar()));
  } catch (const language::Error&) {
    return nullptr;
  }
}

bool RelationExp::HasSyntaxError() const { return !program_ && !language::IsBlank(invalidText_); }

// Changing the body

void RelationExp::Store(Program program) { SetBody(std::make_shared<const Program>(std::move(program)), {}); }

void RelationExp::KeepInvalidBody(const YORUnicodeString& text) { SetBody(nullptr, text); }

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

void RelationExp::SetBody(SharedProgram program, YORUnicodeString invalidText, bool unresolved) {
  if (IsRemoved()) return;
  const Relation_var keptAlive = this;
  if (UndoLog::Current().IsRecording()) UndoLog::Current().Record(RememberBody());
  program_ = std::move(program);
  invalidText_ = std::move(invalidText);
  unresolved_ = unresolved;
  Connect(InputsOfBody(), OutputsOfBody());
  NoteModification();
  for (const Parameter_var& output : ParameterList(OutputList())) output->NoteStateChange();
}

std::function<void()> RelationExp::RememberBody() {
  return [self = RelationExp_var(this), program = program_, parameters = SlotParameters(), text = Body(),
          unresolved = unresolved_, active = IsActive(), upToDate = IsUpToDate()] {
    if (std::ranges::any_of(parameters, [](const Parameter_var& each) { return each->IsRemoved(); })) {
      return self->SetBody(nullptr, text, /*unresolved=*/true);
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

Relation::ParameterList RelationExp::InputsOfBody() const {
  const YORIdentitySet outputs(OutputsOfBody());
  ParameterList inputs = SlotParameters();
  std::erase_if(inputs, [&](const Parameter_var& parameter) { return outputs.Contains(parameter); });
  return inputs;
}

bool RelationExp::Names(const Feature& feature) const {
  return std::ranges::any_of(SlotParameters(), [&](const Parameter_var& each) { return each.get() == &feature; });
}

void RelationExp::Replace(const Replacements& replacements) {
  if (program_) {
    const SharedProgram rebound = CompilePositional(PositionalBody(), Replaced(SlotParameters(), replacements));
    if (rebound) {
      program_ = rebound;
    } else {
      SetBody(nullptr, Body(), /*unresolved=*/true);
    }
  }
  Relation::Replace(replacements);
}

void RelationExp::OnOutputLost(Parameter& output) {
  Relation::OnOutputLost(output);
  if (!Names(output)) return;
  if (output.IsRemoved()) return SetBody(nullptr, Body(), /*unresolved=*/true);
  ParameterList inputs = InputList();
  if (std::ranges::count(inputs, Parameter_var(&output)) == 0) inputs.emplace_back(&output);
  Connect(std::move(inputs), OutputList());
}

void RelationExp::OnInputLost(Parameter& input) {
  Relation::OnInputLost(input);
  if (Names(input)) SetBody(nullptr, Body(), /*unresolved=*/true);
}

void RelationExp::OnRemove() {
  program_ = nullptr;
  Relation::OnRemove();
}

// Evaluation

std::vector<YORRymValue> RelationExp::SlotValues(const Substitutes& substitutes) const {
  std::vector<YORRymValue> values;
  for (const Parameter_var& parameter : SlotParameters()) {
    const auto substitute = substitutes.find(parameter.get());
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
  state.Set("text", Body());
  if (unresolved_) state.Set("unresolved", true);
  if (!program_) return;
  state.Set("body", PositionalBody());
  state.Set("parameters", ToSaved(SlotParameters()));
}

// A body that no longer compiles, for want of a function perhaps, is kept as the text that the user last saw.
void RelationExp::FinishLoading(const Properties& state) {
  Relation::FinishLoading(state);
  const YORUnicodeString* body = state.FindAs<YORUnicodeString>("body");
  if (body) program_ = CompilePositional(*body, FromSaved(state, "parameters"));
  if (!program_) invalidText_ = state.Require<YORUnicodeString>("text");
  unresolved_ = state.Get("unresolved", body && !program_);
}

}  // namespace standin
