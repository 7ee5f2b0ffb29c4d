/*
 * Solves the equations in a relation's body for its unlocked number outputs. Divide splits the
 * slot parameters into inputs and outputs, Unknowns picks the slots to search, and Compute hands a
 * copy of the values to Solver and assigns what comes back. Program slots, values and unknowns
 * share one numbering, that of SlotParameters. The verdict stays in outcome_, which the report and
 * the constraint queries read until a new division or solve clears it. Where a duration is
 * scripted, GetSolverThread stands in for a thread, and the solve then runs inside HasEnded.
 */
#include "standin/equations/SetOfEquations.h"

#include <chrono>

#include "Quillbook/host/commands/Application.h"
#include "Quillbook/host/component/Dictionary.h"
#include "standin/documents/Container.h"
#include "standin/host/Answers.h"
#include "standin/language/Lexer.h"

namespace standin {
namespace {

using language::Token;

constexpr YORMsgCatalog kTexts("SetOfEquations");

// Each progress event makes its listeners repaint.
constexpr unsigned kProgressInterval = 100;
// The wide type makes the product with stopTime 64 bits wide, since 5,000,000 seconds in
// milliseconds would not fit in 32.
constexpr unsigned long long kMillisecondsPerSecond = 1000;

YOR_NOTIFICATION(SolverProgress);

// Runs on this machine's clock, or on the loop's when the duration of an evaluation is scripted.
class Stopwatch {
 public:
  // A scripted evaluation first sleeps for its duration, so that the loop's clock has moved on by
  // the time it is read.
  unsigned AfterOneMoreEvaluation() {
    using namespace std::chrono;
    const std::optional<int> scripted = TheAnswers().solver.evaluationDuration;
    if (!scripted) return static_cast<unsigned>(duration_cast<milliseconds>(steady_clock::now() - start_).count());
    YORSleep(*scripted);
    return static_cast<unsigned>(YORGetTimes() - loopStart_);
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  long long loopStart_ = YORGetTimes();
};

bool IsNumber(const Parameter_var& parameter) { return parameter->Type()->IsKindOf(YORParmDictionary::RealType()); }

// Each is numbered by its first line. Those for which there is no verdict count as violated.
std::vector<YORSolvedConstraint> ConstraintsOf(const YORUnicodeString& body, const std::vector<bool>& satisfied) {
  const std::vector<Token> tokens = language::Tokenize(body);
  // The end token closes an equation too, so a last equation without a semicolon is listed like
  // the others.
  const auto endsEquation = [](const Token& token) { return token.Is(U";") || token.kind == Token::Kind::End; };

  std::vector<YORSolvedConstraint> constraints;
  // Both tests are needed: after a final semicolon `first` rests on the end token, and without one
  // it has stepped past the end token to tokens.end().
  for (auto first = tokens.begin(); first != tokens.end() && !endsEquation(*first);) {
    const auto end = std::find_if(first, tokens.end(), endsEquation);
    // There is a token before `end`, because the loop is entered only when `first` itself ends no
    // equation.
    const Token& last = end[-1];
    // In "a = 1;" the last token starts at 4 and is 1 long, so the length is 4 + 1 - 0 = 5, which
    // leaves the semicolon out.
    const YORUnicodeString text = body.SubString(first->start, last.start + last.length - first->start);
    const bool holds = constraints.size() < satisfied.size() && satisfied[constraints.size()];
    constraints.push_back({text.ReplacedAll("\n", " "), first->line, !holds});
    first = end + 1;
  }
  return constraints;
}

class SetOfEquationsFactory : public YORIRymSetOfEquationsFactory {
 public:
  YORIRymRelationExp_var CreateSetOfEquations(const YORUnicodeString& name, const YORRymBody& body) override {
    const RelationExp_var set = FeatureClass::New(SetOfEquations::kLateType);
    set->Initialize(*Container::Of(this), name);
    set->Define(body);
    return set;
  }
};

const FeatureClass kSetsOfEquations(SetOfEquations::kLateType, FeatureClass::Blank<SetOfEquations>);

}  // namespace

YOR_REGISTER_CLASS(SetOfEquationsFactory, CodeExtension, YORBaseUnknown, Container::kLateType);
YOR_REGISTER_TIE(SetOfEquationsFactory, YORIRymSetOfEquationsFactory);

// No real thread, since one cannot be killed safely. It lasts for its time on the loop's clock, and does the whole
// solve when it is first asked after that.
class SetOfEquations::ScriptedThread : public YORThreads {
 public:
  ScriptedThread(SetOfEquations& set, long long end) : set_(&set), end_(end) {}

  bool HasEnded() override {
    // The pointer is cleared before the solve begins, so a listener that asks again during the
    // solve is told that it has ended, and starts no second one.
    if (set_ && YORGetTimes() >= end_) Solve(*std::exchange(set_, nullptr));
    return !set_;
  }

  void Kill() override {
    // Once the solve has begun set_ is null, so a late Kill leaves its outcome alone. An earlier
    // one replaces the whole outcome, constraints included.
    if (set_) std::exchange(set_, nullptr)->outcome_ = {.status = YORSolveStatus::Interrupted};
  }

 private:
  static void Solve(SetOfEquations& set) {
    const bool wasActive = set.IsActive();
    set.Activate();
    set.Evaluate();
    set.SetActive(wasActive);
  }

  YORWeak<SetOfEquations> set_;  // null once it has ended
  long long end_;
};

language::Grammar SetOfEquations::GetGrammar() const {
  return {.form = language::Grammar::Form::Equations, .usage = YORRymUsage::kEquations};
}

bool SetOfEquations::IsComplete() const { return TheAnswers().solver.setsAreComplete; }

void SetOfEquations::OnRemove() {
  // Callers may still hold the thread; killed, it has no set left to solve when they next ask
  // HasEnded.
  if (thread_) thread_->Kill();
  RelationExp::OnRemove();
}

// Inputs and outputs

Relation::ParameterList SetOfEquations::OutputsOfBody() const {
  // With slots a, b and c, where a is an input and c is no number, the outputs are b alone.
  const YORIdentitySet inputs(InputList());
  ParameterList outputs = SlotParameters();
  std::erase_if(outputs, [&](const Parameter_var& each) { return inputs.Contains(each) || !IsNumber(each); });
  return outputs;
}

// The body that comes back finds its inputs in place, and so divides its parameters as it did.
std::function<void()> SetOfEquations::RememberBody() {
  return [self = RelationExp_var(this), this, inputs = InputList(), restoreBody = RelationExp::RememberBody()] {
    const auto isRemoved = [](const Parameter_var& input) { return input->IsRemoved(); };
    // When the set or one of the inputs has been removed, the old division is not reconnected, but
    // the body is still restored.
    if (!self->IsRemoved() && std::ranges::none_of(inputs, isRemoved)) Connect(inputs, {});
    restoreBody();
  };
}

// Sets the whole division: each number that is not given becomes an output. A parameter that is no
// number stays an input, given or not.
void SetOfEquations::SetInputParameters(const YORListVal<YORIRymParm_var>& inputs) {
  const YORIdentitySet given(inputs);
  Divide([&](const Parameter_var& parameter) { return !given.Contains(parameter); });
}

// Adds to the outputs and takes none away: with b as output, giving c makes both b and c outputs.
// SetInputParameters is the way to turn an output back into an input.
void SetOfEquations::SetOutputParameters(const YORListVal<YORIRymParm_var>& outputs) {
  const YORIdentitySet given(outputs);
  const YORIdentitySet present(OutputList());
  Divide([&](const Parameter_var& parameter) { return given.Contains(parameter) || present.Contains(parameter); });
}

void SetOfEquations::Divide(const std::function<bool(const Parameter_var&)>& isOutput) {
  ParameterList inputs;
  ParameterList outputs;
  for (const Parameter_var& each : SlotParameters())
    (IsNumber(each) && isOutput(each) ? outputs : inputs).push_back(each);
  // Cleared ahead of the early return, so that asking for the same division again still drops the
  // last verdict, though it notes no modification.
  outcome_ = {};
  if (inputs == InputList() && outputs == OutputList()) return;
  Connect(std::move(inputs), std::move(outputs));
  NoteModification();
}

// A locked output keeps its value, and so counts as known.
std::vector<std::size_t> SetOfEquations::Unknowns() const {
  const YORIdentitySet outputs(OutputList());
  const ParameterList parameters = SlotParameters();
  std::vector<std::size_t> unknowns;
  // With outputs b, c and d among the slots a, b, c and d, and c locked, the unknowns are 1 and 3.
  for (std::size_t slot = 0; slot < parameters.size(); ++slot) {
    if (outputs.Contains(parameters[slot]) && !parameters[slot]->IsLocked()) unknowns.push_back(slot);
  }
  return unknowns;
}

// Solving

YORThreads_var SetOfEquations::GetSolverThread() {
  const std::optional<int> duration = TheAnswers().solver.threadDuration;
  if (!duration) return nullptr;
  // HasEnded may itself run a solve that is due, so IsUpToDate must be asked after it. A thread
  // whose solve left the set up to date is handed out again, and so is one still running.
  if (!thread_ || (thread_->HasEnded() && !IsUpToDate())) {
    threadStart_ = YORGetTimes();
    thread_ = YORMake<ScriptedThread>(*this, threadStart_ + *duration);
  }
  return thread_;
}

// The problem has its own copies, since a listener of the progress lets the user act meanwhile.
void SetOfEquations::Compute() {
  const ParameterList parameters = SlotParameters();
  // Verdicts are matched to equations by position, so they must be listed from the text that was
  // solved, even if a listener has changed the body since.
  const YORUnicodeString body = Body();
  Solver::Problem problem{*GetProgram(), SlotValues(), Unknowns(), options_.precision, options_.gauss};
  // This refers to `problem`, of which it is a member, so `problem` must stay in place until Solve
  // returns.
  problem.checkSolution = [&](const Solver::Values& values) {
    for (const std::size_t slot : problem.unknowns) CheckAssignment(*parameters[slot], values[slot]);
  };
  // One stopwatch runs through all the searches, so the time limit is for the whole solve and not
  // for each search.
  problem.mayGoOn = [this, stopwatch = Stopwatch()](unsigned searchesDone) mutable {
    return NoteProgress(stopwatch.AfterOneMoreEvaluation(), searchesDone);
  };

  // A stop requested before this point is forgotten. The progress must restart as a whole: an old
  // lastAnnounced of 900 against an elapsed 5 would wrap in the unsigned difference.
  stopRequest_ = false;
  progress_ = {};
  outcome_ = {};
  const Solver::Result result = Solver::Solve(problem);
  // Kept before the throw, so that the report and the constraints can be read after a failure. The
  // outputs are assigned after it, and so keep their values when the solve fails.
  outcome_ = {result.status, ConstraintsOf(body, result.satisfied), result.obstacle};
  if (!YORIsSuccess(result.status)) throw YORError((Verdict() + " " + result.obstacle).Trimmed().Utf8());
  for (const std::size_t slot : problem.unknowns) Assign(*parameters[slot], result.solution[slot]);
}

// False when the solve is to stop.
bool SetOfEquations::NoteProgress(unsigned elapsed, unsigned searchesDone) {
  progress_.elapsed = elapsed;
  progress_.searchesDone = searchesDone;
  // With evaluations at 40, 99 and 130, the first event comes at 130 and the next from 230 on.
  if (elapsed - progress_.lastAnnounced >= kProgressInterval) {
    progress_.lastAnnounced = elapsed;
    SolverProgress notification;
    DispatchCallbacks(this, ProgressEvent(), &notification);
  }
  // Judged after the event, so a listener that raises the stop request or removes the set ends the
  // solve at this very evaluation. A stopTime of 0 sets no limit; 2 stops it from 2000
  // milliseconds on.
  const bool isLate = options_.stop && options_.stopTime > 0 && elapsed >= options_.stopTime * kMillisecondsPerSecond;
  return !stopRequest_ && !isLate && !IsRemoved();
}

// As if every search were needed, and took as long as those so far.
unsigned SetOfEquations::GetExpectedTime() const {
  // The 1 counts the search under way, and keeps the divisor from being 0. With 900 milliseconds,
  // 2 searches over and 20 in all, this gives 900 / 3 * 20 = 6000.
  return progress_.elapsed / (progress_.searchesDone + 1) * GetSearchCount();
}

// The outcome

int SetOfEquations::ViolatedCount() const {
  return static_cast<int>(std::ranges::count_if(outcome_.constraints, &YORSolvedConstraint::isViolated));
}

bool SetOfEquations::IsPartial() const {
  const int violated = ViolatedCount();
  // No solution with nothing violated is possible: the values met the equations, but an output
  // refused them. That is not partial, nor is a set with every constraint violated.
  return outcome_.status == YORSolveStatus::NoSolution && violated > 0 && violated < std::ssize(outcome_.constraints);
}

YORUnicodeString SetOfEquations::Verdict() const {
  switch (outcome_.status) {
    case YORSolveStatus::Solved: return kTexts("Solved");
    case YORSolveStatus::SolvedAmongOthers: return kTexts("SolvedAmongOthers");
    case YORSolveStatus::NoSolution: return kTexts("NoSolution");
    case YORSolveStatus::NotComputable: return kTexts("NotComputable");
    case YORSolveStatus::Interrupted: return kTexts("Interrupted");
    default: return kTexts("NotSolvedYet");
  }
}

YORUnicodeString SetOfEquations::GetReport() const {
  const auto number = YORUnicodeString::FromNumber;
  YORListValYORUnicodeString lines{Verdict()};
  if (!outcome_.obstacle.IsEmpty()) lines.Append(outcome_.obstacle);
  // A killed solve leaves no constraints, and its report is then the verdict alone.
  if (const auto count = std::ssize(outcome_.constraints); count > 0) {
    lines.Append(kTexts("Satisfied", number(count - ViolatedCount()), number(count)));
    lines.Append(kTexts("Unknowns", number(std::ssize(Unknowns()))));
    lines.Append(kTexts("Time", number(progress_.elapsed)));
  }
  return YORUnicodeString::Join(lines, "\n");
}

// Counts from 1, so 0 and anything past the last constraint give nothing.
std::optional<YORSolvedConstraint> SetOfEquations::GetConstraint(int index) const {
  if (index < 1 || index > std::ssize(outcome_.constraints)) return std::nullopt;
  return outcome_.constraints[index - 1];
}

// Saving

void SetOfEquations::SaveState(Properties& state) const {
  // Of the fields declared in this class the options alone are saved, not the outcome or the
  // progress.
  RelationExp::SaveState(state);
  state.Set("precision", options_.precision);
  state.Set("gauss", options_.gauss);
  state.Set("stop", options_.stop);
  state.Set("stopTime", static_cast<int>(options_.stopTime));
  state.Set("errors", options_.errors);
}

void SetOfEquations::FinishLoading(const Properties& state) {
  RelationExp::FinishLoading(state);
  options_.precision = state.Get("precision", options_.precision);
  options_.gauss = state.Get("gauss", options_.gauss);
  options_.stop = state.Get("stop", options_.stop);
  // A negative number is read as 0, which means no limit, instead of turning into a huge unsigned
  // one.
  options_.stopTime = static_cast<unsigned>(std::max(state.Get("stopTime", 0), 0));
  options_.errors = state.Get("errors", options_.errors);
}

}  // namespace standin

YORUnicodeString YORVudServices::RemoveLastSemiColon(const YORUnicodeString& text) {
  try {
    // Looking at tokens finds the semicolon even when blanks follow it. One is taken: "a = 1;;"
    // keeps its first.
    std::vector<standin::language::Token> tokens = standin::language::Tokenize(text);
    tokens.pop_back();  // the end
    return !tokens.empty() && tokens.back().Is(U";") ? text.Replaced(tokens.back().start, 1, {}) : text;
  } catch (const standin::language::Error&) {
    return text;  // the parse will say what is wrong with it
  }
}
