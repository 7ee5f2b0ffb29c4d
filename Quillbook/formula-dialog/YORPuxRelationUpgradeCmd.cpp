#include "Quillbook/formula-dialog/YORPuxRelationUpgradeCmd.h"

#include "Quillbook/host/knowledge/Maintenance.h"
#include "Quillbook/host/knowledge/Relation.h"
#include "Quillbook/host/knowledge/Sets.h"

namespace {

YORListValYORBaseUnknown_var RelationsOn(const YORPathElement& path) {
  if (const YORIRymRelationExp_var relation = path.Find<YORIRymRelationExp>()) return {relation};
  const YORIRymRelationSet_var set = path.Find<YORIRymRelationSet>();
  return set ? set->Relations() : YORListValYORBaseUnknown_var();
}

}  // namespace

void YORPuxRelationUpgradeCmd::BuildGraph() {
  AwaitSelection<YORIRymRelationExp, YORIRymRelationSet>({}, Action(&YORPuxRelationUpgradeCmd::Upgrade));
}

bool YORPuxRelationUpgradeCmd::Upgrade() {
  for (const YORPathElement& path : SelectedPaths()) {
    for (const YORIUpgrade_var& relation : YOROnly<YORIUpgrade>(RelationsOn(path))) relation->Upgrade();
  }
  return true;
}
