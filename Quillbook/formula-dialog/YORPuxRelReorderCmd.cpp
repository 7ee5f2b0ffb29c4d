#include "Quillbook/formula-dialog/YORPuxRelReorderCmd.h"

#include <algorithm>
#include <ranges>

#include "Quillbook/host/frame/DelayedMessages.h"
#include "Quillbook/host/knowledge/KnowledgeObjects.h"
#include "Quillbook/host/knowledge/Relation.h"
#include "Quillbook/host/knowledge/Sets.h"

void YORPuxRelReorderCmd::BuildGraph() {
  CreateDialog("YORPuxRelReorderDlg", YORMsgCatalog("YORPuxParamReorderCmd"));
  BuildStates<YORIRymRelation, YORIVudReaction, YORIRymRelationSet>();
}

YORBaseUnknown_var YORPuxRelReorderCmd::ObjectOn(const YORPathElement& path) const {
  if (const YORIRymRelation_var relation = path.Find<YORIRymRelation>()) return relation;
  if (const YORIVudReaction_var reaction = path.Find<YORIVudReaction>()) return reaction;
  return path.Find<YORIRymRelationSet>();
}

YORUnicodeString YORPuxRelReorderCmd::NameOf(const YORBaseUnknown_var& object) const {
  const YORIAlias_var alias = object;
  return alias ? alias->GetAlias() : YORISpecObject_var(object)->GetName();
}

bool YORPuxRelReorderCmd::FilterNewLocation(const YORPathElement& candidate) {
  const YORIContainer_var container = YORRym_GetFeatContainer(candidate.Find<YORISpecObject>());
  return container && std::ranges::all_of(Objects(), [&](const YORBaseUnknown_var& object) {
           return YORRym_GetFeatContainer(object) == container;
         });
}

bool YORPuxRelReorderCmd::CanBeTarget(const YORBaseUnknown_var& object) const {
  return !MovesInside() || object.Answers<YORIRymRelationSet>();
}

// Each takes the same place, and so pushes down those that came after it.
void YORPuxRelReorderCmd::MoveTo(const YORBaseUnknown_var& target) {
  for (const YORBaseUnknown_var& object : std::views::reverse(Objects())) Move(object, target);
}

void YORPuxRelReorderCmd::Move(const YORISpecObject_var& object, const YORISpecObject_var& target) {
  const YORISpecObject_var from = YORRym_GetFather(object);
  const YORIDescendants_var to = MovesInside() ? target : target->GetFather();
  if (!from || !to) return;
  if (!from->IsAKindOf("RelationSet") || !to->IsAKindOf("RelationSet")) {
    return YORRymValueServices::AddDelayedMessage(object->GetFeatContainer(), NameOf(object), kErrorTexts("Error.Text"),
                                                  kErrorTexts("Error.Title"), "E");
  }
  to->InsertAt(MovesInside() ? 1 : to->GetPosition(target) + 1, object);
  if (from != to) YORRedraw(from);
  YORRedraw(to);
}
