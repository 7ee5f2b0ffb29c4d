/*
 * Builds the children of a knowledge object's node by asking its publisher for the direct ones and
 * dropping those whose own filter refuses this parent. The tests for hidden and shown objects and
 * the naming are free functions, so navigations that do not derive from the adapter can use them
 * too.
 */
#include "Quillbook/document-integration/YORPuxNavigAdapter.h"

#include "Quillbook/host/knowledge/Journal.h"
#include "Quillbook/host/knowledge/KnowledgeObjects.h"

YORPathElement YORPuxObjectPath::GetObjectPath(bool& continuesAbove) {
  continuesAbove = true;
  return YORPathElement(GetImpl());
}

bool YORPuxHiddenFlagFilter::IsShownUnder(const YORINavigateObject_var&) { return !YORPuxIsHidden(this); }

YORListValYORBaseUnknown_var YORPuxNavigAdapter::GetChildren() {
  const YORIParmPublisher_var publisher = this;
  if (!publisher) return {};
  YORListValYORBaseUnknown_var children = publisher->GetDirectChildren(YORINavigateFilter::Id());
  children.RemoveIf([this](const YORBaseUnknown_var& child) { return !YORPuxIsShownUnder(child, this); });
  return children;
}

bool YORPuxIsHidden(const YORBaseUnknown_var& object) {
  const OrvelKnowledgeObject_var automated = object;
  if (!automated) return false;
  // Has to be alive while the flag is read, so it is declared before the call and ends with the
  // function.
  const YORLogPause pause;
  return automated->GetHidden();
}

bool YORPuxIsShownUnder(const YORINavigateFilter_var& child, const YORINavigateObject_var& parent) {
  return child && child->IsShownUnder(parent);
}

YORUnicodeString YORPuxNodeName(const YORBaseUnknown_var& object) {
  if (const YORIAlias_var alias = object) return alias->GetAlias();
  const YORISpecObject_var feature = object;
  return feature ? feature->GetName() : YORUnicodeString();
}
