/*
 * Keeps evaluations as a tree of steps: rounds under a top step, relations under a round, details
 * under a relation. AddRelation finds or opens the round and hangs the relation there; its caller
 * then adds the details through AddStep. The free functions further down set switches on the
 * current session or read from it.
 */
#include "standin/debugging/DebugSession.h"

#include "Quillbook/host/component/Dictionary.h"
#include "standin/host/Answers.h"
#include "standin/knowledge/Propagation.h"

namespace standin {
namespace {

constexpr YORMsgCatalog kTexts("Debugging");

// Switches one relation's trace on or off. Off has an effect only while showsAllRelations is
// false, since either of the two is enough to make it active.
class DebugEvaluation : public YORIDebugEvaluation {
 public:
  bool GetActivity() const override { return active_ || DebugSession::Current().showsAllRelations; }
  void SetActivity(bool active) override { active_ = active; }

 private:
  bool active_ = true;
};

}  // namespace

YOR_REGISTER_CLASS(DebugEvaluation, DataExtension, YORBaseUnknown, "RelationExp");
YOR_REGISTER_TIE(DebugEvaluation, YORIDebugEvaluation);

void DebugSession::Start() {
  // Drops any earlier record; the level and the switches stay as they were set.
  End();
  isOpen_ = true;
}

void DebugSession::End() {
  isOpen_ = false;
  // The links under top_ point into steps_, so both go together. lastRound_ may keep its value:
  // with no child under top_, CurrentRound opens a round even for the same number.
  top_ = {};
  steps_.clear();
  roundCount_ = 0;
  ForgetObjectsMet();
}

void DebugSession::ForgetObjectsMet() {
  // List and set are emptied together; a relation left in the set would not be listed when met
  // again.
  objectsMet_.RemoveAll();
  alreadyMet_.Clear();
}

ExecutionStep& DebugSession::AddRelation(const YORBaseUnknown_var& relation, YORUnicodeString name) {
  if (alreadyMet_.Insert(relation)) objectsMet_.Append(relation);
  ExecutionStep& step = AddStep(CurrentRound(), ExecutionStep::Kind::Relation, std::move(name));
  step.relation = relation;
  return step;
}

ExecutionStep& DebugSession::AddStep(ExecutionStep& father, ExecutionStep::Kind kind, YORUnicodeString text) {
  // A deque that grows at its end leaves its elements in place, so references and links to earlier
  // steps stay valid.
  ExecutionStep& step = steps_.emplace_back();
  step.kind = kind;
  step.text = std::move(text);
  (father.lastChild ? father.lastChild->nextSibling : father.firstChild) = &step;
  father.lastChild = &step;
  return step;
}

ExecutionStep& DebugSession::CurrentRound() {
  const long long round = Propagation::Current().Round();
  // The exchange stores the number in either case. Propagation rounds 7, 7 and 9 give two steps,
  // numbered 1 and 2.
  if (std::exchange(lastRound_, round) == round && top_.lastChild) return *top_.lastChild;
  return AddStep(top_, ExecutionStep::Kind::Round, kTexts("Round", YORUnicodeString::FromNumber(++roundCount_)));
}

}  // namespace standin

using standin::DebugSession;

void YORRymExecutionManagerInternal::SetLevelOfdetails(ExecutionStepLevel level) {
  DebugSession::Current().level = level;
}

// Gives the first round, whose siblings are the later ones; null when nothing is recorded.
const YORRymExecutionStep* YORRymExecutionManagerInternal::GetRootStep() {
  return DebugSession::Current().FirstRound();
}

namespace YORVudDebugServices {

void StartDebugSession() { DebugSession::Current().Start(); }
// The steps remain readable after this, whereas EndDebugSession destroys them and leaves pointers
// from GetRootStep dangling.
void StopRecording() { DebugSession::Current().StopRecording(); }
void EndDebugSession() { DebugSession::Current().End(); }

void SetRelationsRecorded(bool recorded) { DebugSession::Current().recordsRelations = recorded; }
void SetErrorsRecorded(bool recorded) { DebugSession::Current().recordsErrors = recorded; }
void SetBehaviorsRecorded(bool recorded) { DebugSession::Current().recordsBehaviors = recorded; }
bool AreBehaviorsRecorded() { return DebugSession::Current().recordsBehaviors; }

YORListValYORBaseUnknown_var GetErrorTracesObjects() { return DebugSession::Current().ObjectsMet(); }
void ResetErrorTracesObjects() { DebugSession::Current().ForgetObjectsMet(); }

bool AreAllTracesActive() { return DebugSession::Current().showsAllRelations; }
void SetAllTracesActivity(bool active) { DebugSession::Current().showsAllRelations = active; }
void SetErrorTracesActivity(bool active) { DebugSession::Current().showsErrors = active; }
void SetParameterTracesActivity(bool active) { DebugSession::Current().showsParameterDetails = active; }

// Sections are indented by their nesting alone.
void SetMargin(int margin) { standin::RecordCall("SetMargin " + std::to_string(margin)); }

void SetConsoleActivated(bool activated) { DebugSession::Current().feedsConsole = activated; }

}  // namespace YORVudDebugServices

// Behaviours never run here, so they leave no variables.
void YORVudDebugBehaviorsReportCleaner::CleanVariables() { standin::RecordCall("CleanBehaviorVariables"); }
