// What the navigation extensions of knowledge objects share.
#pragma once

#include "Quillbook/host/tree.h"

// An object that is one step of its node's path.
class YORPuxObjectPath : public YORINavigateObjectModify {
 public:
  YORPathElement GetObjectPath(bool& continuesAbove) override;
};

// Shows the object under any parent, unless it is hidden.
class YORPuxHiddenFlagFilter : public YORINavigateFilter {
 public:
  bool IsShownUnder(const YORINavigateObject_var& parent) override;
};

// The base of the navigations whose children are those of the publisher that accept it as their parent.
class YORPuxNavigAdapter : public YORINavigateObject, public YORPuxObjectPath {
 public:
  YORListValYORBaseUnknown_var GetChildren() override;
};

// The flag of OrvelKnowledgeObject, read without a trace in the execution log; false for any other object.
bool YORPuxIsHidden(const YORBaseUnknown_var& object);

// False for a child that has no filter.
bool YORPuxIsShownUnder(const YORINavigateFilter_var& child, const YORINavigateObject_var& parent);

// The alias, or else the feature's own name; empty for an object with neither.
YORUnicodeString YORPuxNodeName(const YORBaseUnknown_var& object);
