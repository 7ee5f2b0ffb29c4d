/*
 * Searches for values of the unknown slots that make the two sides of each equation agree. Solve
 * runs one Search after another until a solution is accepted, the caller stops it or the searches
 * run out. A Search picks a start, lets cminpack's lmdif move the point in place, and offers the
 * tidied values, which are judged afresh against the precision. All searches share result_, which
 * keeps the best verdicts so far.
 */
#include "standin/equations/Solver.h"

#include <cminpack.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <random>

namespace standin {
namespace {

using Sides = language::Program::Sides;

constexpr unsigned kSearchCount = 20;
constexpr int kIterationsPerSearch = 200;
constexpr double kConvergence = 1e-15;

// The longest first step, in multiples of the start's own size.
constexpr double kCautiousStep = 100;
constexpr double kFullStep = 1e12;

// Stands for the residuals where the equations cannot be computed, so that the search backs away.
constexpr double kHugeResidual = 1e100;

// Later starts lie between 1/1000 and 1000, of either sign.
constexpr double kStartDecades = 3;

// Below this, and beyond so many digits, a result is the noise of the iteration.
constexpr double kNoise = 1e-12;
constexpr int kMeaningfulDigits = 13;

// What cminpack's callback answers.
constexpr int kContinue = 0;
constexpr int kAbort = -1;

// With precision 1e-4 and unit 1, sides of 2000 and 2000.1 agree, since 0.1 is below 0.20001. The
// unit is the least size, so that sides near 0 need not match to the last digit.
bool Agree(const Sides& sides, double precision) {
  const double size = std::max({sides.unit, std::abs(sides.left), std::abs(sides.right)});
  return std::abs(sides.left - sides.right) <= precision * size;
}

double WithoutNoise(double number) {
  if (std::abs(number) < kNoise) return 0;
  // For 2.5000000000000004 the logarithm rounds up to 1, the scale is 1e12, and the result is 2.5.
  // The test above keeps 0 away from the logarithm.
  const double scale = std::pow(10, kMeaningfulDigits - std::ceil(std::log10(std::abs(number))));
  // From about 1e13 on there is no digit to drop, and the number stays as it is.
  return scale < 1 ? number : std::round(number * scale) / scale;
}

// Clamped first, because converting a double beyond the range of int is undefined: 3e9 becomes
// INT_MAX.
int NearestInteger(double number) { return static_cast<int>(std::clamp<double>(std::round(number), INT_MIN, INT_MAX)); }

}  // namespace

// Without unknowns each search would check the same values, so one is enough.
unsigned Solver::SearchCount(std::size_t unknownCount) { return unknownCount == 0 ? 1 : kSearchCount; }

Solver::Result Solver::Solve(const Problem& problem) {
  Solver solver(problem);
  const auto isOver = [&] {
    return YORIsSuccess(solver.result_.status) || solver.result_.status == YORSolveStatus::Interrupted;
  };
  const unsigned searchCount = SearchCount(problem.unknowns.size());
  for (; solver.searchesDone_ < searchCount && !isOver(); ++solver.searchesDone_) solver.Search();
  return std::move(solver.result_);
}

void Solver::Search() {
  Point point = Start();
  if (!point.empty()) Descend(point);
  // Offering the point now would overwrite the interruption with another status.
  if (result_.status == YORSolveStatus::Interrupted) return;
  // The rounded values are preferred; the raw ones get their turn when rounding has spoilt the
  // agreement or the rounded ones are refused.
  if (Offer(TidyValuesAt(point, /*dropsNoise=*/true)) || Offer(TidyValuesAt(point, /*dropsNoise=*/false))) {
    const bool isUnderdetermined = point.size() > problem_.program.EquationCount();
    result_.status = isUnderdetermined ? YORSolveStatus::SolvedAmongOthers : YORSolveStatus::Solved;
  }
}

Solver::Point Solver::Start() const {
  // Seeded with the number of the search, so a repeated solve tries the same starts.
  std::mt19937 random(searchesDone_);
  const auto anywhere = [&] {
    // Drawn evenly over the exponent, so small and large sizes are equally likely: a draw at 3/4
    // of the range gives 1.5, a start of about 31.6.
    const double exponent = kStartDecades * (2.0 * static_cast<double>(random()) / std::mt19937::max() - 1);
    return std::pow(10, exponent) * (random() % 2 ? 1 : -1);
  };
  Point point;
  for (const std::size_t slot : problem_.unknowns) {
    point.push_back(searchesDone_ == 0 ? problem_.values[slot].AsReal() : anywhere());
  }
  return point;
}

void Solver::Descend(Point& point) {
  constexpr int kScaledByItself = 1;
  const int n = static_cast<int>(point.size());
  // The method wants no fewer rows than unknowns; those that stand for no equation stay 0.
  const int m = std::max(n, static_cast<int>(problem_.program.EquationCount()));

  std::vector<double> residuals(m), jacobian(static_cast<std::size_t>(m) * n), scales(n), projected(n);
  std::vector<double> work1(n), work2(n), work3(n), work4(m);
  std::vector<int> pivots(n);
  int evaluations = 0;
  // The limit counts evaluations, 600 for two unknowns, because each numeric Jacobian costs one
  // for each unknown.
  const int outcome =
      lmdif(&Solver::OnEvaluation, this, m, n, point.data(), residuals.data(), kConvergence, kConvergence, /*gtol=*/0,
            kIterationsPerSearch * (n + 1), /*epsfcn=*/0, scales.data(), kScaledByItself,
            problem_.takesFullSteps ? kFullStep : kCautiousStep, /*nprint=*/0, &evaluations, jacobian.data(), m,
            pivots.data(), projected.data(), work1.data(), work2.data(), work3.data(), work4.data());
  // Other outcomes are not looked at, since Offer judges the point wherever the descent ended.
  if (outcome == kAbort) result_.status = YORSolveStatus::Interrupted;
}

int Solver::OnEvaluation(void* solver, int rowCount, int unknownCount, const double* point, double* residuals, int) {
  Solver& self = *static_cast<Solver*>(solver);
  if (!self.problem_.mayGoOn(self.searchesDone_)) return kAbort;
  self.WriteResiduals({point, point + unknownCount}, {residuals, residuals + rowCount});
  return kContinue;
}

void Solver::WriteResiduals(std::span<const double> point, std::span<double> residuals) {
  Values values = ValuesAt(point);
  try {
    // Dividing by the unit keeps an equation in large units from outweighing the others.
    const auto rest =
        std::ranges::transform(problem_.program.Equate(values), residuals.begin(),
                               [](const Sides& sides) { return (sides.left - sides.right) / sides.unit; });
    std::fill(rest.out, residuals.end(), 0);
  } catch (const language::Error&) {
    std::ranges::fill(residuals, kHugeResidual);
  }
}

Solver::Values Solver::ValuesAt(std::span<const double> point) const {
  Values values = problem_.values;
  for (std::size_t index = 0; index < point.size(); ++index) values[problem_.unknowns[index]] = point[index];
  return values;
}

// An Integer is searched as a real, and rounded here.
Solver::Values Solver::TidyValuesAt(const Point& point, bool dropsNoise) const {
  Values values = ValuesAt(point);
  for (const std::size_t slot : problem_.unknowns) {
    const double number = values[slot].AsReal();
    if (problem_.program.Slots()[slot].type->IsKindOf(YORParmDictionary::IntegerType())) {
      // Rounding can lose the solution: 2 * n = 5 is met at 2.5, but by neither 2 nor 3, and Offer
      // then turns the values down.
      values[slot] = NearestInteger(number);
    } else if (dropsNoise) {
      values[slot] = WithoutNoise(number);
    }
  }
  return values;
}

// True when the values are taken as the solution.
bool Solver::Offer(Values values) {
  try {
    std::vector<bool> satisfied;
    for (const Sides& sides : problem_.program.Equate(values)) satisfied.push_back(Agree(sides, problem_.precision));
    const bool solves = std::ranges::count(satisfied, false) == 0;

    // Reached once the equations could be computed, so NotComputable remains only when that failed
    // for all values offered.
    result_.status = YORSolveStatus::NoSolution;
    // Ties go to the later values. This also lets a first result with nothing satisfied replace
    // the empty list.
    if (std::ranges::count(satisfied, true) >= std::ranges::count(result_.satisfied, true)) {
      result_.satisfied = std::move(satisfied);
    }
    if (!solves) return false;
    problem_.checkSolution(values);
  } catch (const YORInternalError&) {
    // An internal error ends the whole solve instead of counting as an obstacle for the next
    // search to get past.
    throw;
  } catch (const YORError& error) {
    result_.obstacle = error.what();
    return false;
  }
  result_.solution = std::move(values);
  result_.obstacle = {};
  return true;
}

}  // namespace standin
