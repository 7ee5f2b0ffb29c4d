/*
 * Keeps a set of equations together with its solver options, the progress of the solve and the
 * outcome of the last one. Setting an option goes through SetOption, which touches the relation
 * when the value differs. Compute fills the progress and the outcome, and the getters read them,
 * also from a listener while the solve is under way. A solve is stopped from outside by raising
 * the stop request or by killing the solver thread before its solve begins.
 */
#pragma once

#include "standin/equations/Solver.h"
#include "standin/knowledge/RelationExp.h"

namespace standin {

class SetOfEquations : public RelationExp, public YORIRymSetOfEquations {
 public:
  static constexpr const char* kLateType = "RelationExpEqu";

  using RelationExp::RelationExp;

  language::Grammar GetGrammar() const override;
  void Activate() override { SetActive(true); }
  std::function<void()> RememberBody() override;
  void SaveState(Properties& state) const override;
  void FinishLoading(const Properties& state) override;

  void SetInputParameters(const YORListVal<YORIRymParm_var>& inputs) override;
  void SetOutputParameters(const YORListVal<YORIRymParm_var>& outputs) override;
  bool IsComplete() const override;
  // Compares texts, so a body that is changed and then changed back does not count as edited.
  bool EditFlag() const override { return Body() != bodyAtLastClear_; }
  void ClearEditFlag() override { bodyAtLastClear_ = Body(); }

  double GetPrecision() const override { return options_.precision; }
  void SetPrecision(double precision) override { SetOption(options_.precision, precision); }
  bool GaussMode() const override { return options_.gauss; }
  void SetGaussMode(bool on) override { SetOption(options_.gauss, on); }
  bool StopMode() const override { return options_.stop; }
  void SetStopMode(bool on) override { SetOption(options_.stop, on); }
  unsigned GetStopTime() const override { return options_.stopTime; }
  void SetStopTime(unsigned seconds) override { SetOption(options_.stopTime, seconds); }
  bool ErrorsMode() const override { return options_.errors; }
  void SetErrorsMode(bool on) override { SetOption(options_.errors, on); }

  bool StopRequest() const override { return stopRequest_; }
  // Takes effect at the next evaluation of a running solve; Compute lowers it again when it
  // starts.
  void SetStopRequest(bool raised) override { stopRequest_ = raised; }
  YORThreads_var GetSolverThread() override;
  // On the loop's clock, the time at which the latest solver thread was made, or 0 before the
  // first.
  long long GetSolverClock() const override { return threadStart_; }
  unsigned GetElapsedTime() const override { return progress_.elapsed; }
  unsigned GetExpectedTime() const override;
  unsigned GetSearchCount() const override { return Solver::SearchCount(Unknowns().size()); }
  // The search ends at the first solution it accepts, so there is never more than one.
  unsigned GetSolutionCount() const override { return YORIsSuccess(outcome_.status) ? 1 : 0; }

  YORSolveStatus GetStatus() const override { return outcome_.status; }
  bool IsPartial() const override;
  YORUnicodeString GetReport() const override;
  std::optional<YORSolvedConstraint> GetConstraint(int index) const override;

 protected:
  ParameterList OutputsOfBody() const override;
  void Compute() override;
  void OnRemove() override;

 private:
  class ScriptedThread;

  struct Options {
    // Relative to the size of an equation's sides, not an absolute difference.
    double precision = 1e-4;
    bool gauss = false;
    bool stop = true;
    // In seconds, unlike the progress, which is in milliseconds. With 0 there is no limit, even
    // though `stop` is on.
    unsigned stopTime = 0;
    bool errors = false;
  };

  struct Progress {
    unsigned elapsed = 0;
    unsigned lastAnnounced = 0;
    unsigned searchesDone = 0;
  };

  struct Outcome {
    YORSolveStatus status = YORSolveStatus::NotSolvedYet;
    std::vector<YORSolvedConstraint> constraints;
    YORUnicodeString obstacle;
  };

  template <class T>
  void SetOption(T& option, T value) {
    // std::exchange answers the old value, so setting an option to what it already is touches
    // nothing.
    if (std::exchange(option, value) != value) Touch();
  }

  void Divide(const std::function<bool(const Parameter_var&)>& isOutput);
  std::vector<std::size_t> Unknowns() const;
  bool NoteProgress(unsigned elapsed, unsigned searchesDone);
  int ViolatedCount() const;
  YORUnicodeString Verdict() const;

  Options options_;
  YORUnicodeString bodyAtLastClear_;
  bool stopRequest_ = false;
  Progress progress_;
  Outcome outcome_;
  YORThreads_var thread_;
  long long threadStart_ = 0;
};

}  // namespace standin
