/*
 * Finds relations that can't be ordered, by following outputs to the relations that read them, and
 * throws one error for what it finds to the error manager. ReportLoop looks first for a way back
 * to the relation itself, and only without one for outputs that others drive.
 */
#include "standin/knowledge/Loops.h"

#include <unordered_set>

#include "Quillbook/host/knowledge/Errors.h"
#include "standin/knowledge/Publications.h"
#include "standin/language/Error.h"

namespace standin {
namespace {

using language::kTexts;
using Kind = YORVUDDovLoopDetected::Kind;

// The list must not be empty: its first parameter is named in the message and becomes the error's
// object.
void Report(Relation& relation, Kind kind, std::string_view key, const Relation::ParameterList& parameters) {
  const YORUnicodeString message = kTexts(key, relation.Name(), parameters.front()->RelativeName(relation.Publisher()));
  const auto error = YORMake<YORVUDDovLoopDetected>(message, &relation, YORErrorSeverity::Error, kTexts("LoopTitle"));
  error->kind = kind;
  error->parameters.AppendAll(parameters);
  error->object = parameters.front();
  YORDovErrorManager::Instance()->Throw(error);
}

Relation::ParameterList DrivenByOthers(const Relation& relation) {
  Relation::ParameterList taken;
  for (const Parameter_var& output : relation.OutputList()) {
    // An output with a source is judged by the driver of that source, which is then also what gets
    // reported.
    const Parameter_var source = SourceOf(*output);
    const Parameter_var& driven = source ? source : output;
    if (driven->Driver() && driven->Driver() != &relation) taken.push_back(driven);
  }
  return taken;
}

// The parameter through which its results come back to it, or null.
Parameter_var WayBackTo(const Relation& relation) {
  std::vector<const Relation*> toVisit{&relation};
  std::unordered_set<const Relation*> seen;
  while (!toVisit.empty()) {
    const Relation* visited = toVisit.back();
    toVisit.pop_back();
    for (const Parameter_var& output : visited->OutputList()) {
      for (const Valuator* reader : ReadersOfValue(*output)) {
        // Tested before the activity, so the relation asked about counts even when inactive; other
        // inactive relations end the path.
        if (reader == &relation) return output;
        const Relation* follower = YORQuery<Relation>(reader);
        if (follower && follower->IsActive() && seen.insert(follower).second) toVisit.push_back(follower);
      }
    }
  }
  return nullptr;
}

}  // namespace

bool ReportLoop(Relation& relation) {
  if (const Parameter_var wayBack = WayBackTo(relation)) {
    // A child of the relation that is not among its inputs is taken for its activity: the relation
    // would switch itself.
    const bool isItsActivity = wayBack->Father() == &relation && std::ranges::count(relation.InputList(), wayBack) == 0;
    Report(relation, isItsActivity ? Kind::SelfActivity : Kind::Cycle, isItsActivity ? "SelfActivity" : "Cycle",
           {wayBack});
    return true;
  }
  const Relation::ParameterList taken = DrivenByOthers(relation);
  if (!taken.empty()) Report(relation, Kind::Conflict, "Conflict", taken);
  return !taken.empty();
}

// Not made distinct: a relation that reads two of the outputs is listed twice.
std::vector<Relation*> Followers(const Relation& relation) {
  std::vector<Relation*> followers;
  for (const Parameter_var& output : relation.OutputList()) {
    for (const Valuator* reader : ReadersOfValue(*output)) {
      if (Relation* follower = YORQuery<Relation>(reader)) followers.push_back(follower);
    }
  }
  return followers;
}

}  // namespace standin
