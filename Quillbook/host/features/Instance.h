// Instances, and the user-defined features that are made from a reference.
#pragma once

#include <optional>

#include "Quillbook/host/features/SpecObject.h"

YOR_HANDLE(YORIRymType);
YOR_HANDLE(YORIInstance);
YOR_HANDLE(YORISpecVisible);
YOR_HANDLE(YORIAttributesDescription);

// A relation or a mechanical feature, as an object of a knowledge type.
class YORIInstance : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIInstance)
  virtual YORIRymType_var GetInstanceType() const = 0;

  // The types that it has besides that one and its super types.
  virtual YORListVal<YORIRymType_var> GetAdditionalTypes() const { return {}; }

  // The definition of a user-defined feature; null for any other.
  virtual YORISpecObject_var GetReference() const = 0;
};

namespace YORVudServices {
// Whether it cannot be used for now, as when a package that it needs is not loaded. False for a null one.
bool IsTemporarilyBroken(const YORIInstance_var& instance);
}  // namespace YORVudServices

// What every feature answers.
class YORISpecVisible : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORISpecVisible)
  // The outermost user-defined feature above it, which the user sees in its place; null when there is none.
  virtual YORISpecObject_var GetVisibleOwner() const = 0;
};

// An attribute of a type or of a user-defined feature.
struct YORAttributeInfos {
  YORUnicodeString NLSName{};  // for people
  YORUnicodeString Name{};     // as an expression writes it
  YORIRymType_var Type{};
  bool IsVisible = true;
  bool IsWritable = false;
};

// What the definition of a user-defined feature answers.
class YORIAttributesDescription : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIAttributesDescription)
  virtual std::optional<YORAttributeInfos> DescribeAttribute(const YORUnicodeString& name) const = 0;
};
