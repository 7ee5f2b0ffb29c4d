/*
 * Schedule collects relations in waiting_, and Run works them off in rounds. Plan searches depth
 * first for all that they lead to, and the plan is taken from its back. A planned relation is
 * evaluated only if it is also due, which it becomes when an input really changes.
 */
#include "standin/knowledge/Propagation.h"

#include <unordered_set>

#include "Quillbook/host/knowledge/Switches.h"
#include "standin/knowledge/Loops.h"

namespace standin {

bool Propagation::Reaches(const Relation& relation) const {
  return updating_ || (relation.IsSynchronous() && !YORRymNoPropag());
}

void Propagation::Schedule(Relation& relation) {
  // One that is already planned only becomes due, as its turn is still to come.
  if (!std::exchange(relation.isDue_, true) && !relation.isPlanned_) waiting_.emplace_back(&relation);
}

void Propagation::After(const std::function<void()>& changes) {
  {
    // Makes each Run within the changes return at once. Inside an outer run, the one below returns
    // too, and the outer loop goes on with what waits.
    const YORScopedValue heldBack(running_, true);
    changes();
  }
  Run();
}

void Propagation::Run() {
  if (running_) return;
  const YORScopedValue running(running_, true);
  const YORScopeExit endRound([this] { ++round_; });
  while (!waiting_.empty()) {
    std::vector<Relation_var> plan = Plan();
    // If a turn throws, marks left behind would keep Schedule from ever entering these relations
    // again.
    const YORScopeExit forgetTheRest([&plan] {
      for (const Relation_var& relation : plan) relation->isPlanned_ = relation->isDue_ = false;
    });
    while (!plan.empty()) {
      const Relation_var relation = std::move(plan.back());
      plan.pop_back();
      // Cleared before the turn, so a change during it enters the relation for the next plan.
      relation->isPlanned_ = false;
      if (!std::exchange(relation->isDue_, false)) continue;
      ++evaluations_;
      relation->TakeTurn();
    }
  }
}

// All that the waiting relations lead to, each behind those that depend on it. The search keeps a stack of its own,
// since a chain can be of any length. A relation that closes a cycle is deactivated.
std::vector<Relation_var> Propagation::Plan() {
  struct Step {
    Relation* relation;
    std::vector<Relation*> followers;
  };
  // The first step has no relation; its followers are the starting points.
  std::vector<Step> path(1);
  const std::vector<Relation_var> starts = std::exchange(waiting_, {});
  for (const Relation_var& start : starts) path.front().followers.push_back(start.get());

  std::vector<Relation_var> plan;
  std::vector<Relation_var> closingCycles;
  std::unordered_set<const Relation*> onPath;
  while (path.size() > 1 || !path.front().followers.empty()) {
    Step& step = path.back();
    if (step.followers.empty()) {
      // Entered after all its followers. If A feeds B and C, and B feeds C, the plan is C, B, A
      // and runs as A, B, C.
      plan.emplace_back(step.relation);
      onPath.erase(step.relation);
      path.pop_back();
      continue;
    }
    Relation* next = step.followers.back();
    step.followers.pop_back();
    // `step` refers into `path`, so it must not be used after the push below.
    if (onPath.contains(next)) closingCycles.emplace_back(step.relation);
    if (std::exchange(next->isPlanned_, true)) continue;
    onPath.insert(next);
    path.push_back({next, next->IsActive() ? Followers(*next) : std::vector<Relation*>()});
  }

  // Deactivating tells listeners and changes drivers, so it waits until the search is over.
  for (const Relation_var& relation : closingCycles) {
    if (relation->IsActive() && ReportLoop(*relation)) relation->Deactivate();
  }
  return plan;
}

}  // namespace standin
