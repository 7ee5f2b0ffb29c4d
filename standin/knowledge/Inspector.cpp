/*
 * Walks upstream from a parameter, through driving relations and their inputs, and returns what it
 * reached without the parameter itself.
 */
#include "Quillbook/host/knowledge/Inspector.h"

#include "Quillbook/host/knowledge/Relation.h"

YORListValYORBaseUnknown_var YORVUDInspectorHowAgent::Analyse(const YORIRymParm_var& parameter) {
  if (!parameter) return {};
  YORListValYORBaseUnknown_var reached{parameter};
  YORIdentitySet seen(reached);
  // The list grows during the walk, so its size is read anew each turn; the seen set ends cycles.
  for (int next = 1; next <= reached.Size(); ++next) {
    const YORIRymRelation_var driver = YORIRymParm_var(reached[next])->DrivingRelation();
    if (!driver || !seen.Insert(driver)) continue;
    for (const YORIRymParm_var& input : driver->Inputs()) {
      if (seen.Insert(input)) reached.Append(input);
    }
  }
  reached.RemovePosition(1);
  return reached;
}
