#pragma once

#include <string_view>

#include "Quillbook/host/features/SpecObject.h"

YOR_HANDLE(YORISpecAttrAccess);

// The attribute that holds a feature's comment.
inline constexpr const char* YORRYM_SPECATTR_Pcomment = "Pcomment";

// A feature's attributes, by name. Each is absent, present without a value, or valuated.
class YORISpecAttrAccess : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORISpecAttrAccess)
  virtual bool HasAttribute(std::string_view name) const = 0;
  virtual bool IsValuated(std::string_view name) const = 0;

  // Zero, empty or null unless the attribute holds a value of that kind.
  virtual int GetInteger(std::string_view name) const = 0;
  virtual double GetDouble(std::string_view name) const = 0;
  virtual YORUnicodeString GetString(std::string_view name) const = 0;
  virtual YORUpdateStamp GetStamp(std::string_view name) const = 0;
  virtual YORISpecObject_var GetSpecObject(std::string_view name) const = 0;
  virtual YORListValYORISpecObject_var GetSpecObjects(std::string_view name) const = 0;

  // Each adds the attribute when it is absent. A feature that is removed leaves the attributes that hold it.
  virtual void SetInteger(std::string_view name, int value) = 0;
  virtual void SetDouble(std::string_view name, double value) = 0;
  virtual void SetString(std::string_view name, const YORUnicodeString& value) = 0;
  virtual void SetStamp(std::string_view name, YORUpdateStamp value) = 0;
  virtual void SetSpecObject(std::string_view name, const YORISpecObject_var& value) = 0;
  virtual void SetSpecObjects(std::string_view name, const YORListValYORISpecObject_var& values) = 0;
  virtual void UnsetAttribute(std::string_view name) = 0;

  virtual void RemoveAttribute(std::string_view name) = 0;
};
