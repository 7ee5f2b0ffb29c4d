#include "Quillbook/parameter-frames/YORModelNumbers.h"

#include <algorithm>
#include <cmath>
#include <locale>
#include <sstream>

#include "Quillbook/host/knowledge/Automation.h"

double YORModelValueOf(const YORIRymParm_var& parameter) {
  const YORIParmAsStored_var stored = parameter;
  return stored ? stored->ValueAsStored() : 0;
}

void YORSetModelValue(const YORIRymParm_var& parameter, double value) {
  if (const YORIParmAsStored_var stored = parameter) stored->ValuateAsStored(value);
}

void YORPutModelValue(const YORIRymParm_var& parameter, double value) {
  if (const OrvelDimension_var dimension = parameter) return dimension->SetValue(value);
  if (const OrvelRealParam_var real = parameter) return real->SetValue(value);
  YORSetModelValue(parameter, value);
}

bool YORAreSameNumber(double a, double b) {
  constexpr double kRoundOff = 1e-14;
  return std::abs(a - b) <= kRoundOff * std::max(std::abs(a), std::abs(b));
}

YORUnicodeString YORShowBriefly(double number) {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << number;
  return text.str();
}
