#pragma once

// What the contextual sub-menus share. A header is made by the first menu that needs it, so those that several
// menus offer are described here, once.
#include <initializer_list>
#include <optional>

#include "Quillbook/formula-dialog/YORParamHeader.h"
#include "Quillbook/host/frame/ObjectMenu.h"
#include "Quillbook/host/knowledge/Relation.h"

namespace YORSubMenus {

using Header = YORParamHeader::Description;

// A header that the user cannot put on a toolbar.
Header MenuOnly(YORString name, YORString commandClass,
                YORParamHeader::Availability availability = YORParamHeader::Availability::General);
Header HostMenuOnly(YORString name, YORString commandClass, YORString library);

Header HideParam();
Header HideRel();
Header ReorderParam();
Header ReorderRel();
Header ReorderFeature();
Header UpgradeRelation();

// See YORParamHeader::Offer.
void OfferHeaders(std::initializer_list<Header> headers);

// "LockParam" and "UnLockParam", which a host before level 12 does not get.
void OfferLockHeaders();

void SetCutAndDeleteAvailable(bool available);

// Appends the starter of that header.
void AddIf(YORCmdAccesses& items, bool condition, const YORString& header);

// "Synchronize" stands in for a link header that the host does not have.
YORString OrSynchronize(const YORString& linkHeader);

// The header that locks the parameter, or unlocks it.
YORString LockHeaderFor(const YORIRymParm_var& parameter);

// The one of the two headers that would change the activity; none while something else drives that.
std::optional<YORString> ActivationHeaderFor(const YORIVudActivable_var& activable, YORString activate,
                                             YORString inactivate);

// Whether the object is shown, and lies in a set of one of these late types.
bool CanBeHidden(const YORBaseUnknown_var& object, std::initializer_list<std::string_view> setTypes);
bool CanBeReordered(const YORBaseUnknown_var& object);

}  // namespace YORSubMenus
