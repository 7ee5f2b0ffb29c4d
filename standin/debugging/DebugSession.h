#pragma once

#include <deque>

#include "Quillbook/host/knowledge/Debugging.h"
#include "standin/host/Host.h"

namespace standin {

// Its texts are those of the moment when it was recorded.
struct ExecutionStep : YORRymExecutionStep {
  // A Round holds the relations that one change has had evaluated, and a Relation all that follows here.
  enum class Kind { Round, Relation, Body, Inputs, Value, Failure, Error };

  const YORRymExecutionStep* GetFirstChild() const override { return firstChild; }
  const YORRymExecutionStep* GetNextSibling() const override { return nextSibling; }

  Kind kind = Kind::Round;
  ExecutionStepLevel level = ExecutionStepLevel::Low;  // the lowest that shows it
  YORUnicodeString text;
  YORUnicodeString parameterDetails;  // of a Value
  YORBaseUnknown_var relation;        // of a Relation

  ExecutionStep* firstChild = nullptr;
  ExecutionStep* lastChild = nullptr;
  ExecutionStep* nextSibling = nullptr;
};

// The record of evaluations, and the switches that say what goes into it and what is rendered of it.
class DebugSession : public HostState {
 public:
  static DebugSession& Current() { return Host::State<DebugSession>(); }

  void Start();
  void StopRecording() { isOpen_ = false; }
  void End();
  void CloseDocuments() override { End(); }

  bool IsRecording() const { return isOpen_ && level != ExecutionStepLevel::None; }

  // Whether anybody is to hear of evaluations.
  bool IsWatching() const { return IsRecording() || feedsConsole; }

  // Appends a step to the round of propagation that is under way.
  ExecutionStep& AddRelation(const YORBaseUnknown_var& relation, YORUnicodeString name);
  ExecutionStep& AddStep(ExecutionStep& father, ExecutionStep::Kind kind, YORUnicodeString text);

  const YORRymExecutionStep* FirstRound() const { return top_.firstChild; }
  const YORListValYORBaseUnknown_var& ObjectsMet() const { return objectsMet_; }
  void ForgetObjectsMet();

  ExecutionStepLevel level = ExecutionStepLevel::Low;
  bool recordsRelations = true;
  bool recordsErrors = false;
  bool recordsBehaviors = false;
  bool showsAllRelations = true;
  bool showsErrors = false;
  bool showsParameterDetails = false;
  bool feedsConsole = false;

 private:
  ExecutionStep& CurrentRound();

  ExecutionStep top_;
  std::deque<ExecutionStep> steps_;
  int roundCount_ = 0;
  long long lastRound_ = 0;
  YORListValYORBaseUnknown_var objectsMet_;
  YORIdentitySet alreadyMet_;
  bool isOpen_ = false;
};

}  // namespace standin
