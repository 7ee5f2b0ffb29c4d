// Why an update failed at a feature.
#pragma once

#include <string_view>
#include <utility>

#include "Quillbook/host/features/SpecObject.h"

YOR_HANDLE(YORMfErrUpdate);
YOR_HANDLE(YORIUpdateError);
YOR_HANDLE(YORIComponentAttributes);

// The attribute in which a feature keeps its update error.
inline constexpr const char* MaUpdateError = "MaUpdateError";

class YORMfErrUpdate : public virtual YORBaseUnknown {
 public:
  // The first line says what failed, and each further one gives more detail.
  explicit YORMfErrUpdate(YORListValYORUnicodeString lines) : lines_(std::move(lines)) {}

  void SetAssociatedFeature(const YORISpecObject_var& feature) { feature_ = feature.get(); }

  // The feature's name and the first line, then `level` lines of detail.
  YORUnicodeString GetFullDiagnostic(int level) const;

 private:
  YORListValYORUnicodeString lines_;
  YORWeak<YORISpecObject> feature_;
};

class YORIUpdateError : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIUpdateError)
  virtual void SetUpdateError(const YORMfErrUpdate_var& error) = 0;
  virtual void ClearUpdateError() = 0;
  virtual bool HasUpdateError() const = 0;

  // Null, and empty, when there is none.
  virtual YORMfErrUpdate_var GetUpdateError() const = 0;
  virtual YORUnicodeString GetDiagnostic(int level) const = 0;
};

// What every feature answers: those of its attributes that hold a component which is no feature. The component is not
// saved with the document.
class YORIComponentAttributes : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIComponentAttributes)
  // Null unless the attribute is there and holds one.
  virtual YORBaseUnknown_var GetComponent(std::string_view name) const = 0;

  // Adds the attribute when it is absent.
  virtual void SetComponent(std::string_view name, const YORBaseUnknown_var& component) = 0;
};
