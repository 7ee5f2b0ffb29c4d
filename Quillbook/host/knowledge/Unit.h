// Units and magnitudes. Values are kept in internal units (m, rad); the model's are others (mm, deg).
#pragma once

#include "Quillbook/host/knowledge/Type.h"

YOR_HANDLE(YORIRymMagnitude);

YOR_HANDLE(YORIRymUnit);
class YORIRymUnit : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIRymUnit)
  // As written behind a number.
  virtual const YORUnicodeString& Symbol() const = 0;
  virtual YORIRymMagnitude_var Magnitude() const = 0;

  virtual double FromInternal(double internalValue) const = 0;
  virtual double ToInternal(double valueInThisUnit) const = 0;

  // For 0.012 and the millimetre: "12mm".
  virtual YORUnicodeString Show(double internalValue) const = 0;
};

// What the type of a dimension answers.
class YORIRymMagnitude : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIRymMagnitude)
  // The model's unit, in which bounds, steps, allowed and previous values are held.
  virtual YORIRymUnit_var ReferenceUnit() const = 0;
  virtual YORIRymUnit_var DisplayUnit() const = 0;
  virtual const YORListVal<YORIRymUnit_var>& Units() const = 0;

  // In model units: anything smaller counts as zero.
  virtual double ZeroThreshold() const = 0;
};

// A value in the unit is a * value + b in internal units.
struct YORRymUnitInfo {
  explicit YORRymUnitInfo(const YORIRymUnit_var& unit)
      : a(unit->ToInternal(1) - unit->ToInternal(0)), b(unit->ToInternal(0)) {}

  double a;
  double b;
};

namespace YORParmDictionary {

// Null when no unit has that symbol.
YORIRymUnit_var FindUnit(const YORUnicodeString& symbol);

}  // namespace YORParmDictionary

namespace YORVudServices {

// Between internal and model units. The value is unchanged when the type is no magnitude.
double MKSToModel(double internalValue, const YORIRymType_var& type);
double ModelToMKS(double modelValue, const YORIRymType_var& type);

}  // namespace YORVudServices

namespace YORRymNumbersDisplay {

inline constexpr int kShownDigits = 9;

// At most `digits` significant digits, though a whole part is not cut; a point whatever the locale.
YORUnicodeString DoubleToUString(double value, int digits = kShownDigits);
YORUnicodeString DoubleToUStringPlusUnit(double value, int digits, const YORUnicodeString& symbol);

}  // namespace YORRymNumbersDisplay
