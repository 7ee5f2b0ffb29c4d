#pragma once

#include <vector>

#include "standin/debugging/DebugSession.h"
#include "standin/knowledge/Relation.h"

namespace standin {

// Watches one evaluation of a relation, for the record and for the console. Make it just before.
class EvaluationTrace {
 public:
  explicit EvaluationTrace(Relation& relation);

  void Succeeded() const;
  void Failed(const YORUnicodeString& message) const;

 private:
  struct Reading {
    Parameter_var parameter;
    YORUnicodeString value;
  };

  static std::vector<Reading> Read(const Relation::ParameterList& parameters);
  YORUnicodeString Equation(const Parameter& parameter, const YORUnicodeString& value) const;
  ExecutionStep& RecordStart() const;
  void RecordOutputs(ExecutionStep& step) const;
  YORUnicodeString ConsoleLine() const;

  DebugSession& session_ = DebugSession::Current();
  Relation_var relation_;
  Feature_var root_;
  std::vector<Reading> inputs_;
  std::vector<Reading> formerOutputs_;
};

}  // namespace standin
