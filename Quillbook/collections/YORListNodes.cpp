#include "Quillbook/collections/YORListNodes.h"

#include "Quillbook/collections/YORListCmd.h"
#include "Quillbook/host/features/Attributes.h"
#include "Quillbook/host/knowledge/Parameter.h"
#include "Quillbook/host/knowledge/Switches.h"

namespace {

YORIdentitySet NotOwnedBy(const YORISpecAttrAccess_var& list) {
  if (!list) return {};
  YORListValYORISpecObject_var features = list->GetSpecObjects(YORRYM_SPECATTR_semlinks);
  features.AppendAll(list->GetSpecObjects(YORRYM_SPECATTR_VolParmList));
  return YORIdentitySet(features);
}

}  // namespace

void YORPuxListGraphModify::UpdateElem(YORNavigInstance* instance) {
  if (!YORVudRecServices::RecordContext()) OpenOneLevelOnly();
  if (BeginDecoration(instance, Underline::WithHybridBodies)) ShowPixmap("I_vudList");
}

YORListValYORUnicodeString YORListGraphNavig::GetNodeLabels() {
  if (const YORIRymParm_var parameter = this) return {parameter->RelativeName(YORRym_GetFather(parameter))};
  const YORIAlias_var alias = this;
  return {alias ? alias->GetAlias() : YORUnicodeString()};
}

YORListValYORBaseUnknown_var YORListGraphNavig::GetChildren() {
  const YORISpecObject_var spec = this;
  YOR_ASSERT(spec != NULL_var);
  const YORIDescendants_var components = spec;
  if (!components) return {};

  YORListValYORBaseUnknown_var children = components->GetDirectChildren(YORINavigateObject::Id());
  const YORIdentitySet notOwned = NotOwnedBy(spec);
  children.RemoveIf([&](const YORBaseUnknown_var& child) { return notOwned.Contains(child); });
  return children;
}

YORCommand* YORListEdit::Activate(const YORPathElement&) { return new YORListCmd(YORIList_var(this)); }
