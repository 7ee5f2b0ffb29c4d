// Sets of equations, and the solver that evaluates them.
#pragma once

#include <optional>

#include "Quillbook/host/knowledge/Relation.h"

YOR_HANDLE(YORIRymSetOfEquations);
YOR_HANDLE(YORIRymSetOfEquationsFactory);
YOR_HANDLE(YORThreads);

// A thread of the solver.
class YORThreads : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORThreads)
  virtual bool HasEnded() = 0;
  virtual void Kill() = 0;
};

enum class YORSolveStatus {
  None = -999,
  NoSolution = 0,
  Solved = 1,
  NotComputable = 2,
  NotSolvedYet = 3,
  Interrupted = 4,
  SolvedAmongOthers = 5,  // other values would do as well
  Partial = 6,            // never the solver's answer, which is NoSolution with IsPartial
};

inline bool YORIsSuccess(YORSolveStatus status) {
  return status == YORSolveStatus::Solved || status == YORSolveStatus::SolvedAmongOthers;
}

// One equation, as the last solve left it.
struct YORSolvedConstraint {
  YORUnicodeString text;
  int number = 0;
  bool isViolated = false;
};

// A relation with a body, whose evaluation finds values for its outputs. Unlike other relations it is not evaluated by
// being created or activated, since a solve may take long. Times are in milliseconds.
class YORIRymSetOfEquations : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIRymSetOfEquations)
  // The set publishes it from time to time during a long solve.
  static constexpr const char* ProgressEvent() { return "YORVudSoENotification"; }

  // A parameter keeps its side while the body names it, and is an output when it is first named. One that the body
  // does not name is ignored, and one that is no number is always an input.
  virtual void SetInputParameters(const YORListVal<YORIRymParm_var>& inputs) = 0;
  virtual void SetOutputParameters(const YORListVal<YORIRymParm_var>& outputs) = 0;

  // False while some of its parameters are out of reach.
  virtual bool IsComplete() const = 0;

  // Raised by a change of the body.
  virtual bool EditFlag() const = 0;
  virtual void ClearEditFlag() = 0;

  // Options

  // By how much the two sides of an equation may differ.
  virtual double GetPrecision() const = 0;
  virtual void SetPrecision(double precision) = 0;

  virtual bool GaussMode() const = 0;
  virtual void SetGaussMode(bool on) = 0;

  // Whether a long solve may be cut short: by the user, or after the stop time, in seconds, unless that is 0.
  virtual bool StopMode() const = 0;
  virtual void SetStopMode(bool on) = 0;
  virtual unsigned GetStopTime() const = 0;
  virtual void SetStopTime(unsigned seconds) = 0;

  // Whether the user wants to see the report after each solve.
  virtual bool ErrorsMode() const = 0;
  virtual void SetErrorsMode(bool on) = 0;

  // The solve under way

  // Raising it interrupts that solve. The next one starts with it cleared.
  virtual bool StopRequest() const = 0;
  virtual void SetStopRequest(bool raised) = 0;

  // The thread that is solving the set. Null when the host leaves that to the caller's Evaluate.
  virtual YORThreads_var GetSolverThread() = 0;

  // The reading of YORGetTimes as that thread started.
  virtual long long GetSolverClock() const = 0;

  virtual unsigned GetElapsedTime() const = 0;
  virtual unsigned GetExpectedTime() const = 0;  // of the whole solve
  virtual unsigned GetSearchCount() const = 0;
  virtual unsigned GetSolutionCount() const = 0;

  // The last solve

  virtual YORSolveStatus GetStatus() const = 0;

  // It found no solution, but values that satisfy some of the equations.
  virtual bool IsPartial() const = 0;

  // A few lines, separated by line feeds.
  virtual YORUnicodeString GetReport() const = 0;

  // From 1; none past the last.
  virtual std::optional<YORSolvedConstraint> GetConstraint(int index) const = 0;
};

// What a container answers. Names and bodies are as for YORIRymRelationFactory.
class YORIRymSetOfEquationsFactory : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIRymSetOfEquationsFactory)
  virtual YORIRymRelationExp_var CreateSetOfEquations(const YORUnicodeString& name, const YORRymBody& body = {}) = 0;
};

namespace YORVudServices {

// The text without the semicolon that follows its last equation, if one does.
YORUnicodeString RemoveLastSemiColon(const YORUnicodeString& text);

}  // namespace YORVudServices
