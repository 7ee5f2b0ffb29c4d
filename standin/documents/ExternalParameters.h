// What the host does for the features that have a link attribute.
#pragma once

#include "Quillbook/host/documents/LinkObjects.h"
#include "standin/documents/Container.h"

namespace standin {

// Where its link leads, through its link object if it has one.
std::optional<YORLinkName> LinkNameOf(const Feature& feature);

// The same without a copy: null when it has none. It lasts as long as the attribute that holds it.
const YORLinkName* HeldLinkName(const Feature& feature);

// Oldest link first, each with where its link leads.
struct LinkedFeature {
  Feature_var feature;
  const YORLinkName* name;
};
std::vector<LinkedFeature> LinksOf(const Container& container);

// Does nothing for an object that needs no restoring.
void RestoreLink(const YORBaseUnknown_var& object);

// The part of an update that synchronizes a stale link. False on failure, which goes to the error manager.
bool FollowLink(Feature& feature);

// Its entry in the failure report of its part.
std::optional<YORUnicodeString> WhyNotSynchronized(const YORISpecObject_var& feature);

}  // namespace standin
