// Finds values that satisfy equations. It knows no document.
#pragma once

#include <functional>
#include <vector>

#include "Quillbook/host/knowledge/SetOfEquations.h"
#include "standin/language/Program.h"

namespace standin {

// Minimises the differences between the sides by the Levenberg-Marquardt method: first from the present values, and
// then, until it has a solution, from a fixed series of other starts.
class Solver {
 public:
  using Values = std::vector<YORRymValue>;  // one for each slot of the program

  struct Problem {
    language::Program program;
    Values values;
    std::vector<std::size_t> unknowns;  // the slots whose values it may change
    double precision = 0;
    bool takesFullSteps = false;

    // Throws a YORError when the outputs would refuse that solution; the search then goes on.
    std::function<void(const Values&)> checkSolution;

    // Asked before each evaluation, with the number of searches that are over.
    std::function<bool(unsigned searchesDone)> mayGoOn;
  };

  struct Result {
    YORSolveStatus status = YORSolveStatus::NotSolvedYet;
    Values solution;
    std::vector<bool> satisfied;  // for each equation, by the best values that it found
    YORUnicodeString obstacle;    // the last error of an evaluation, or the last refusal of a solution
  };

  static unsigned SearchCount(std::size_t unknownCount);
  static Result Solve(const Problem& problem);

 private:
  using Point = std::vector<double>;  // one number for each unknown

  explicit Solver(const Problem& problem) : problem_(problem) {}

  static int OnEvaluation(void* solver, int rowCount, int unknownCount, const double* point, double* residuals, int);

  void Search();
  Point Start() const;
  void Descend(Point& point);
  void WriteResiduals(std::span<const double> point, std::span<double> residuals);
  Values ValuesAt(std::span<const double> point) const;
  Values TidyValuesAt(const Point& point, bool dropsNoise) const;
  bool Offer(Values values);

  const Problem& problem_;
  unsigned searchesDone_ = 0;
  Result result_{.status = YORSolveStatus::NotComputable};
};

}  // namespace standin
