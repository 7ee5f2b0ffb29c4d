#pragma once

#include <functional>
#include <vector>

#include "standin/host/Host.h"
#include "standin/knowledge/Relation.h"

namespace standin {

// Evaluates the relations whose inputs have changed: each once, and after those that it depends on.
class Propagation : public HostState {
 public:
  static Propagation& Current() { return Host::State<Propagation>(); }

  // Whether a change goes on to that relation now, rather than at an update.
  bool Reaches(const Relation& relation) const;

  // Until the end of the scope, changes reach every relation.
  YORScopedValue<bool> Updating() { return YORScopedValue(updating_, true); }

  void Schedule(Relation& relation);

  // Within a run this does nothing: what was scheduled meanwhile follows in that run.
  void Run();

  // Makes several changes, and only then evaluates what depends on them.
  void After(const std::function<void()>& changes);

  // How many times a change has had a relation evaluated.
  long long Evaluations() const { return evaluations_; }

  // The same for all the evaluations that one change brings about.
  long long Round() const { return round_; }

 private:
  std::vector<Relation_var> Plan();

  std::vector<Relation_var> waiting_;
  long long evaluations_ = 0;
  long long round_ = 0;
  bool running_ = false;
  bool updating_ = false;
};

}  // namespace standin
