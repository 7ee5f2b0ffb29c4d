/*
 * Builds the label and children from the common node name and adapter children, then adds what
 * only a pattern has: its update priority in automatic mode, its lists and its input set.
 */
#include "Quillbook/document-integration/YORVudGraphNavig.h"

#include "Quillbook/host/knowledge/KnowledgeObjects.h"
#include "Quillbook/host/text/Catalog.h"

namespace {
constexpr YORMsgCatalog kPriorityTexts("YORPuxUpdatePriorityFrame");
}

YORListValYORUnicodeString YORVudGraphNavig::GetNodeLabels() {
  YORUnicodeString label = YORPuxNodeName(this);
  const YORIVudPattern_var pattern = this;
  const YORIVudUpdatePriorityClient_var client = this;
  if (pattern && pattern->GetMode() == YORIVudPattern::Mode::Automatic && client) {
    label += kPriorityTexts("Graph", YORUnicodeString::FromNumber(client->GetUpdatePriority()));
  }
  return {label};
}

YORListValYORBaseUnknown_var YORVudGraphNavig::GetChildren() {
  YORListValYORBaseUnknown_var children = YORPuxNavigAdapter::GetChildren();
  if (const YORIVudPattern_var pattern = this) {
    children.AppendAll(pattern->GetLists());
    if (const YORISpecObject_var inputs = pattern->GetInputSet()) children.Append(inputs);
  }
  // Has to follow all the additions, since a list or the input set may already be among the
  // adapter's children.
  children.RemoveDuplicates();
  return children;
}
