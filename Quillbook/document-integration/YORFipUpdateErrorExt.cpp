/*
 * Keeps the error on the feature itself, so the extension has no state of its own. On an object
 * without the needed attribute interface, setting does nothing and the queries give false, null or
 * an empty text.
 */
#include "Quillbook/document-integration/YORFipUpdateErrorExt.h"

#include "Quillbook/host/features/Attributes.h"

void YORFipUpdateErrorExt::SetUpdateError(const YORMfErrUpdate_var& error) {
  const YORIComponentAttributes_var feature = this;
  if (!feature) return;
  feature->SetComponent(MaUpdateError, error);
  if (error) error->SetAssociatedFeature(feature);
}

void YORFipUpdateErrorExt::ClearUpdateError() {
  if (!HasUpdateError()) return;
  SetUpdateError(nullptr);
  // HasUpdateError tests whether the attribute exists, not what it holds, so storing null is not
  // enough to clear it.
  YORISpecAttrAccess_var(this)->RemoveAttribute(MaUpdateError);
}

bool YORFipUpdateErrorExt::HasUpdateError() const {
  const YORISpecAttrAccess_var feature = this;
  return feature && feature->HasAttribute(MaUpdateError);
}

YORMfErrUpdate_var YORFipUpdateErrorExt::GetUpdateError() const {
  const YORIComponentAttributes_var feature = this;
  return feature ? feature->GetComponent(MaUpdateError) : nullptr;
}

YORUnicodeString YORFipUpdateErrorExt::GetDiagnostic(int level) const {
  const YORMfErrUpdate_var error = GetUpdateError();
  return error ? error->GetFullDiagnostic(level) : YORUnicodeString();
}
