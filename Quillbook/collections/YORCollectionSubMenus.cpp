/*
 * Builds the contextual sub-menus for equivalent dimensions, loops and lists. Each one first makes
 * sure that its headers exist and are available, and then returns starters that refer to them by
 * name. The two relation menus share their items and differ in their header names and in the test
 * that allows reordering.
 */
#include "Quillbook/collections/YORCollectionSubMenus.h"

#include "Quillbook/collections/YORCollectionHeaders.h"
#include "Quillbook/core/YORPuxHybridBodyServices.h"
#include "Quillbook/formula-dialog/YORCurrentSelection.h"
#include "Quillbook/formula-dialog/YORSubMenus.h"
#include "Quillbook/host/knowledge/Switches.h"

namespace {

// The headers that both kinds of relation have, each under names of its own.
struct RelationHeaders {
  const char* activate;
  const char* inactivate;
  const char* hide;
  const char* reorder;
  const char* reorderCommand;
};

constexpr RelationHeaders kDimensionsHeaders{"EquivalentDimensionsActivate", "EquivalentDimensionsInactivate",
                                             "HideEquivalentDimensions", "ReorderEquivalentDimensions",
                                             "YORPuxRelReorderCmd"};
constexpr RelationHeaders kLoopHeaders{"LoopActivate", "LoopInactivate", "HideLoop", "ReorderLoop", "YORPuxReorderCmd"};

// Both activation headers start the same command, and at most one of them gets into the menu.
template <class Header>
void Offer(const RelationHeaders& headers) {
  YORSubMenus::SetCutAndDeleteAvailable(true);
  Header::Offer(headers.activate, "YORMeskActivateCmd");
  Header::Offer(headers.inactivate, "YORMeskActivateCmd");
  Header::Offer(headers.hide, "YORHideShowRelCmd");
  Header::Offer(headers.reorder, headers.reorderCommand);
}

// Puts the items in a fixed order: activation, hide, reorder. The caller passes the reorder test
// because the two kinds of relation have different rules for it.
YORCmdAccesses RelationItems(const YORPathElement& path, const RelationHeaders& headers,
                             bool (*canBeReordered)(const YORBaseUnknown_var&)) {
  YORCmdAccesses items;
  const auto activation =
      YORSubMenus::ActivationHeaderFor(path.Find<YORIVudActivable>(), headers.activate, headers.inactivate);
  if (activation) items.push_back(YORCmdStarter(*activation));

  const YORIRymRelation_var relation = path.Find<YORIRymRelation>();
  // A path can have something to activate and yet no relation; the menu then ends with the
  // activation item.
  if (!relation) return items;
  const YORIRymType_var& type = relation->Type();
  YOR_ASSERT(type != NULL_var);
  // What is hidden already gets no item for hiding.
  if (!relation->IsHidden()) items.push_back(YORCmdStarter(headers.hide));
  if (canBeReordered(relation)) items.push_back(YORCmdStarter(headers.reorder));
  return items;
}

// A relation without a father counts as being outside a relation set, so it cannot be reordered.
bool IsInRelationSet(const YORBaseUnknown_var& relation) {
  const YORISpecObject_var father = YORRym_GetFather(relation);
  return father && father->IsAKindOf("RelationSet");
}

}  // namespace

YORCmdAccesses YOREquivalentDimensionsSubMenu::GetContextualSubMenu() {
  Offer<YOREquivalentDimensionsHeader>(kDimensionsHeaders);
  const YORPathElement path = YORFirstSelectedPath();
  YORCmdAccesses items = RelationItems(path, kDimensionsHeaders, IsInRelationSet);
  // With the switch off, the second reorder header is not even offered.
  if (!YORVudEnvVarServices::RYM_HYBRIDBODY_PHASE2()) return items;

  const YORCommandHeader& reorderFeature = YORParamHeader::Offer(YORSubMenus::ReorderFeature());
  // This item comes on top of the one for relation sets, because reordering within a shape body
  // goes through a header of its own.
  if (YORPuxHybridBodyServices::IsUnderShapeBody(path.Find<YORIRymRelation>())) {
    items.push_back(YORCmdStarter(reorderFeature.GetName()));
  }
  return items;
}

YORCmdAccesses YORLoopSubMenu::GetContextualSubMenu() {
  Offer<YORLoopHeader>(kLoopHeaders);
  return RelationItems(YORFirstSelectedPath(), kLoopHeaders, YORSubMenus::CanBeReordered);
}

YORCmdAccesses YORListSubMenu::GetContextualSubMenu() {
  using namespace YORSubMenus;
  SetCutAndDeleteAvailable(true);
  OfferHeaders({HideParam(), ReorderParam()});
  OfferLockHeaders();

  const YORIRymParm_var list = YORFirstSelectedPath().Find<YORIRymParm>();
  // A list without a father gets an empty menu, although its headers have been offered by then.
  if (!YORRym_GetFather(list)) return {};
  YORCmdAccesses items;
  if (!list->IsHidden()) items.push_back(YORCmdStarter(HideParam().name));
  items.push_back(YORCmdStarter(ReorderParam().name));
  if (YORRymVersion12()) items.push_back(YORCmdStarter(LockHeaderFor(list)));
  return items;
}
