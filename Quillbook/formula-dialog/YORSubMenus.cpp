/*
 * Builds header descriptions and answers the questions that contextual menus ask when they choose
 * their items. A menu offers its headers first and then appends starters that refer to them by
 * name, so the names in both steps must agree.
 */
#include "Quillbook/formula-dialog/YORSubMenus.h"

#include <algorithm>

#include "Quillbook/host/documents/Reorder.h"
#include "Quillbook/host/knowledge/Journal.h"
#include "Quillbook/host/knowledge/KnowledgeObjects.h"
#include "Quillbook/host/knowledge/Switches.h"

namespace YORSubMenus {

Header MenuOnly(YORString name, YORString commandClass, YORParamHeader::Availability availability) {
  return {
      .name = std::move(name), .commandClass = std::move(commandClass), .availability = availability, .visible = false};
}

Header HostMenuOnly(YORString name, YORString commandClass, YORString library) {
  Header header = MenuOnly(std::move(name), std::move(commandClass));
  header.library = std::move(library);
  return header;
}

Header HideParam() { return MenuOnly("HideParam", "YORHideShowParamCmd"); }
Header HideRel() { return MenuOnly("HideRel", "YORHideShowRelCmd"); }
Header ReorderParam() { return MenuOnly("ReorderParam", "YORPuxReorderCmd"); }
Header ReorderRel() { return MenuOnly("ReorderRel", "YORPuxReorderCmd"); }
Header ReorderFeature() { return HostMenuOnly("ReorderFeature", "YORReorderCom", "YORMmuCommands"); }
Header UpgradeRelation() { return MenuOnly("UpgradeRelation", "YORPuxRelationUpgradeCmd"); }

void OfferHeaders(std::initializer_list<Header> headers) {
  for (const Header& header : headers) YORParamHeader::Offer(header);
}

void OfferLockHeaders() {
  if (!YORRymVersion12()) return;
  // Both headers start the same command class; the pointed text, "Lock" or "UnLock", tells it
  // which of them was used.
  OfferHeaders({
      {.name = "LockParam", .commandClass = "YORPuxParamLockCmd", .pointedText = "Lock", .repeatable = false},
      {.name = "UnLockParam", .commandClass = "YORPuxParamLockCmd", .pointedText = "UnLock", .repeatable = false},
  });
}

void SetCutAndDeleteAvailable(bool available) {
  for (const char* name : {"Cut", "Delete"}) YORCommandHeader::SetAvailability(name, available);
}

void AddIf(YORCmdAccesses& items, bool condition, const YORString& header) {
  if (condition) items.push_back(YORCmdStarter(header));
}

YORString OrSynchronize(const YORString& linkHeader) {
  return YORCommandHeader::GetHeaderFromList(linkHeader) ? linkHeader : "Synchronize";
}

YORString LockHeaderFor(const YORIRymParm_var& parameter) {
  // The parameter must not be null. A locked one gets "UnLockParam", the header for the opposite
  // of its present state.
  return parameter->IsLocked() ? "UnLockParam" : "LockParam";
}

std::optional<YORString> ActivationHeaderFor(const YORIVudActivable_var& activable, YORString activate,
                                             YORString inactivate) {
  const YORIRymParm_var activity = activable ? activable->ActivityParameter() : nullptr;
  // No activable, no activity parameter or a read-only one gives no header. Otherwise an active
  // object gets the inactivate name and an inactive one the activate name.
  if (!activity || activity->IsReadOnly()) return std::nullopt;
  return activable->IsActive() ? inactivate : activate;
}

bool CanBeHidden(const YORBaseUnknown_var& object, std::initializer_list<std::string_view> setTypes) {
  const OrvelKnowledgeObject_var hideable = object;
  const YORISpecObject_var father = YORRym_GetFather(hideable);
  // One matching type is enough: with {"RelationSet", "VudMacrosSet"}, a father of the second kind
  // passes. An object without a father is refused here, before hideable is dereferenced.
  if (!father || std::ranges::none_of(setTypes, [&](std::string_view type) { return father->IsAKindOf(type); })) {
    return false;
  }
  // Lives until the return, so it spans the GetHidden call.
  const YORLogPause pause;
  return !hideable->GetHidden();
}

bool CanBeReordered(const YORBaseUnknown_var& object) {
  const YORIVudReorderObject_var reorderable = object;
  return reorderable && reorderable->CanBeMoved();
}

}  // namespace YORSubMenus
