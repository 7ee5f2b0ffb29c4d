/*
 * Turns the selected paths into an ordered list of menu entries. PrepareHeaders first sees to it
 * that the command headers exist, then one Items object collects header names path by path, and
 * InOrder reads them back in a fixed sequence. Offering a header doesn't put it in the menu; that
 * depends on what the selected objects support. Cut and Delete are handled apart from the list,
 * through the state of their shared headers.
 */
#include "Quillbook/formula-dialog/YORMeskSubMenu.h"

#include <set>

#include "Quillbook/core/YORPuxHybridBodyServices.h"
#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/formula-dialog/YORCurrentSelection.h"
#include "Quillbook/formula-dialog/YORSubMenus.h"
#include "Quillbook/host/documents/ExternalLink.h"
#include "Quillbook/host/knowledge.h"
#include "Quillbook/host/knowledge/KnowledgeObjects.h"
#include "Quillbook/host/sheets/DesignTable.h"

namespace {

using namespace YORSubMenus;

// The names are gathered in a sorted set, so this table alone decides the order of the menu. A
// name that is inserted but missing here never appears.
constexpr const char* kOrderOfItems[] = {
    "HiddenRels",  "MeasureUpd",    "RuleInactivate",  "RuleActivate",    "CheckHighlight",
    "HideRel",     "ReorderRel",    "ReorderFeature",  "AddRow",          "UpdateLink",
    "Synchronize", "SynchroHalden", "DTExportContent", "UpgradeRelation",
};

void PrepareHeaders() {
  // This must come before the objects are looked at, as it undoes what ProtectFromDeletion did for
  // an earlier menu.
  SetCutAndDeleteAvailable(true);
  OfferHeaders({
      MenuOnly("RuleActivate", "YORMeskActivateCmd"),
      MenuOnly("RuleInactivate", "YORMeskActivateCmd"),
      HostMenuOnly("CheckHighlight", "YORCheckHighlightCmd", "YORKnowledgeEditors"),
      HideRel(),
      MenuOnly("HiddenRels", "YORRelationSetCmd"),
      MenuOnly("SynchroHalden", "YORDTSynchroHaldenCmd", YORParamHeader::Availability::TableSynchronization),
      MenuOnly("MeasureUpd", "YORVudMeasureUpdateCmd"),
      ReorderRel(),
      UpgradeRelation(),
  });
  if (YORRymVersion11()) YORParamHeader::Offer(MenuOnly("AddRow", "YORDTAddRowCmd"));
  if (YORRymVersion12()) YORParamHeader::Offer(MenuOnly("DTExportContent", "YORDTExportContentCmd"));
  if (YORUILevelManager::RYM_HYBRIDBODY()) YORParamHeader::Offer(ReorderFeature());
}

// One set that may not be deleted turns both commands off for the whole selection, and no later
// object turns them on again. Nothing happens unless both headers exist.
void ProtectFromDeletion(const YORBaseUnknown_var& set) {
  const bool hasBoth = YORCommandHeader::GetHeaderFromList("Cut") && YORCommandHeader::GetHeaderFromList("Delete");
  if (hasBoth && !YORPuxServices::IsRelSetDeletable(set)) SetCutAndDeleteAvailable(false);
}

// Gathers the items of one object after another.
class Items {
 public:
  void AddThoseOf(const YORPathElement& path) {
    const OrvelKnowledgeObject_var object = path.Find<OrvelKnowledgeObject>();
    AddIf(CanBeHidden(object, {"RelationSet", "OptOptimizationSet", "ParameterSet"}), "HideRel");

    // The first interface that matches decides, so an activable object gets none of the items that
    // the set branches below would add.
    if (path.Find<YORIVudActivable>()) {
      AddThoseOfActivable(path);
    } else if (path.Find<YORIRymMacrosSet>()) {
      headers_.insert("HiddenRels");
    } else if (const auto optimizations = path.Find<YORIRymOptimizationSet>(); optimizations && object) {
      headers_.insert("HiddenRels");
      ProtectFromDeletion(optimizations);
    } else if (const auto relations = path.Find<YORIRymRelationSet>()) {
      headers_.insert({"HiddenRels", "MeasureUpd", "UpgradeRelation"});
      AddIf(CanBeReordered(relations), "ReorderRel");
      ProtectFromDeletion(relations);
    }
  }

  YORCmdAccesses InOrder() const {
    YORCmdAccesses items;
    // The qualification is needed because the member AddIf hides the function of the same name in
    // YORSubMenus.
    for (const char* header : kOrderOfItems) YORSubMenus::AddIf(items, headers_.contains(header), header);
    return items;
  }

 private:
  void AddIf(bool condition, const YORString& header) {
    if (condition) headers_.insert(header);
  }

  void AddThoseOfActivable(const YORPathElement& path) {
    AddActivation(path.Find<YORIVudActivable>());
    AddIf(CanBeReordered(path.Find<YORIVudReaction>()), "ReorderRel");
    const YORIRymRelation_var relation = path.Find<YORIRymRelation>();
    if (relation) AddThoseOfRelation(relation);
    // A design table gets these items on top of those of an ordinary relation. An object that is
    // no relation leaves the pointer null and is skipped.
    if (const YORIDesignTable_var table = relation; table && YORRymVersion11()) AddThoseOfTable(table);
  }

  void AddActivation(const YORIVudActivable_var& activable) {
    const YORIRymRelation_var relation = activable;
    // Laws get no activation item. A relation without a type passes this test and is treated like
    // the other activables.
    if (relation && relation->Type() && relation->Type()->IsKindOf(YORRymContext::LawType())) return;
    if (const auto header = ActivationHeaderFor(activable, "RuleActivate", "RuleInactivate")) headers_.insert(*header);
  }

  void AddThoseOfRelation(const YORIRymRelation_var& relation) {
    const YORIRymType_var& type = relation->Type();
    YOR_ASSERT(type != NULL_var);
    AddIf(type->IsKindOf(YORRymContext::RelationExpCtrType()), "CheckHighlight");
    AddIf(CanBeReordered(relation), "ReorderRel");
    AddIf(YORUILevelManager::RYM_HYBRIDBODY() && YORPuxHybridBodyServices::IsUnderShapeBody(relation),
          "ReorderFeature");
    AddIf(type->IsKindOf(YORRymContext::RelationExpType()), "UpgradeRelation");
  }

  void AddThoseOfTable(const YORIDesignTable_var& table) {
    const YORISynchronize_var link = table;
    AddIf(link && link->GetSynchronizationState() == YORISynchronize::State::NotSynchronized,
          OrSynchronize("UpdateLink"));
    AddIf(!table->AssociationNames().IsEmpty() && !table->IsUnresolved(), "AddRow");
    const YORIRymSheet_var sheet = table->GetSheet();
    // An unknown projection state counts as done, so the item is offered only where the answer is
    // a definite no.
    AddIf(!YORRymSheet::IsProjectionDone(sheet).value_or(true), "SynchroHalden");
    AddIf(YORRymVersion12() && sheet && sheet->HoldsData(), "DTExportContent");
  }

  std::set<YORString> headers_;
};

}  // namespace

YORCmdAccesses YORMeskSubMenu::GetContextualSubMenu() {
  PrepareHeaders();
  Items items;
  for (const YORPathElement& path : YORSelectedPaths()) items.AddThoseOf(path);
  return items.InOrder();
}
