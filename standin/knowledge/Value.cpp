#include "Quillbook/host/knowledge/Value.h"

#include <charconv>
#include <cmath>
#include <limits>

using namespace YORParmDictionary;

namespace {

constexpr int kTrueIndex = 1;
constexpr int kFalseIndex = 2;
constexpr int kReliableDigits = std::numeric_limits<double>::digits10;
constexpr int kAllDigits = std::numeric_limits<double>::max_digits10;

bool FitsInteger(double value) {
  return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

YORIRymUnit_var UnitToShow(const YORIRymMagnitude_var& magnitude, const YORIRymUnit_var& chosen) {
  return chosen ? chosen : magnitude->DisplayUnit();
}

std::optional<YORRymValue> ParseDimension(const YORUnicodeString& text, const YORIRymMagnitude_var& magnitude,
                                          const YORIRymUnit_var& bareUnit) {
  const auto inUnit = [](const YORUnicodeString& digits, const YORIRymUnit_var& unit) -> std::optional<YORRymValue> {
    const std::optional<double> number = digits.ToReal();
    if (!number || !std::isfinite(unit->ToInternal(*number))) return std::nullopt;
    return unit->ToInternal(*number);
  };
  for (const YORIRymUnit_var& unit : magnitude->Units()) {
    if (!text.EndsWith(unit->Symbol())) continue;
    if (auto value = inUnit(text.SubString(0, text.Length() - unit->Symbol().Length()), unit)) return value;
  }
  return inUnit(text, UnitToShow(magnitude, bareUnit));
}

std::optional<YORRymValue> ToEnumerated(const YORRymValue& value, const YORIRymType_var& type) {
  using Kind = YORRymValue::Kind;
  const bool isBoolean = type == BooleanType();
  if (value.GetKind() == Kind::Boolean) return isBoolean ? std::optional(value) : std::nullopt;
  if (isBoolean && value == YORRymValue(0)) return false;

  const YORListValYORUnicodeString& names = YORIEnumere_var(type)->ValueNames();
  const int index = value.GetKind() == Kind::Text ? names.Locate(value.AsText()) : value.AsInteger();
  if (!names.HasPosition(index)) return std::nullopt;
  return isBoolean ? YORRymValue(index == kTrueIndex) : YORRymValue::Enumerated(index);
}

YORUnicodeString Quoted(const YORUnicodeString& text) {
  return "\"" + text.ReplacedAll("\\", "\\\\").ReplacedAll("\"", "\\\"").ReplacedAll("\n", "\\n") + "\"";
}

// The shortest number in `unit` that gives the value again.
YORUnicodeString ExactNumber(double value, const YORIRymUnit_var& unit) {
  YORUnicodeString text;
  for (int digits = kReliableDigits; digits <= kAllDigits; ++digits) {
    text = YORRymNumbersDisplay::DoubleToUString(unit ? unit->FromInternal(value) : value, digits);
    const double read = text.ToReal().value_or(0);
    if ((unit ? unit->ToInternal(read) : read) == value) break;
  }
  return text;
}

}  // namespace

YORRymValue YORRymValue::Enumerated(int index) {
  YORRymValue value;
  value.content_ = Index{index};
  return value;
}

YORRymValue YORRymValue::DefaultOf(const YORIRymType_var& type) {
  if (type == BooleanType()) return false;
  if (type.Answers<YORIEnumere>()) return Enumerated(1);
  if (type->IsKindOf(IntegerType())) return 0;
  if (type->IsKindOf(RealType())) return 0.0;
  if (type->IsKindOf(StringType())) return "";
  if (type->IsKindOf(YORRymContext::ListType())) return YORRymValue(List());
  return {};
}

std::optional<YORRymValue> YORRymValue::Parse(const YORUnicodeString& text, const YORIRymType_var& type,
                                              const YORIRymUnit_var& unit) {
  if (type->IsKindOf(StringType())) return text;
  if (type == BooleanType()) return ToEnumerated(text.Trimmed().ToLower(), type);
  if (type.Answers<YORIEnumere>()) return ToEnumerated(text.Trimmed(), type);
  if (const YORIRymMagnitude_var magnitude = type) return ParseDimension(text.Trimmed(), magnitude, unit);

  const std::optional<double> number = text.ToReal();
  if (!number || (type->IsKindOf(IntegerType()) && std::trunc(*number) != *number)) return std::nullopt;
  return YORRymValue(*number).ConvertedTo(type);
}

bool YORRymValue::AsBoolean() const { return GetKind() == Kind::Boolean && std::get<bool>(content_); }

int YORRymValue::AsInteger() const {
  using Limits = std::numeric_limits<int>;
  switch (GetKind()) {
    case Kind::Boolean: return AsBoolean() ? kTrueIndex : kFalseIndex;
    case Kind::Integer: return std::get<int>(content_);
    case Kind::Real: return static_cast<int>(std::fmin(std::fmax(AsReal(), Limits::min()), Limits::max()));
    case Kind::Enumerated: return static_cast<int>(std::get<Index>(content_));
    default: return 0;
  }
}

double YORRymValue::AsReal() const { return GetKind() == Kind::Real ? std::get<double>(content_) : AsInteger(); }

const YORUnicodeString& YORRymValue::AsText() const {
  static const YORUnicodeString none;
  return GetKind() == Kind::Text ? std::get<YORUnicodeString>(content_) : none;
}

YORBaseUnknown_var YORRymValue::AsObject() const {
  return GetKind() == Kind::Object ? std::get<YORBaseUnknown_var>(content_) : nullptr;
}

YORBaseUnknown* YORRymValue::ObjectInPlace() const {
  const auto* object = std::get_if<YORBaseUnknown_var>(&content_);
  return object ? object->Object() : nullptr;
}

const YORRymValue::List& YORRymValue::AsList() const {
  static const List none{};
  return GetKind() == Kind::List ? *std::get<std::shared_ptr<List>>(content_) : none;
}

YORRymValue::List* YORRymValue::ListToChange() {
  auto* list = std::get_if<std::shared_ptr<List>>(&content_);
  if (!list) return nullptr;
  if (list->use_count() > 1) *list = std::make_shared<List>(**list);
  return list->get();
}

std::optional<YORRymValue> YORRymValue::ConvertedTo(const YORIRymType_var& type) const {
  if (!IsSet()) return *this;
  if (type->IsKindOf(RealType())) {
    if (!IsNumber() || !std::isfinite(AsReal())) return std::nullopt;
    if (!type->IsKindOf(IntegerType())) return AsReal();
    const double rounded = std::round(AsReal());
    return FitsInteger(rounded) ? std::optional<YORRymValue>(static_cast<int>(rounded)) : std::nullopt;
  }
  if (type.Answers<YORIEnumere>()) return ToEnumerated(*this, type);

  const bool fits = type->IsKindOf(StringType())                ? GetKind() == Kind::Text
                    : type->IsKindOf(YORRymContext::ListType()) ? GetKind() == Kind::List
                                                                : GetKind() == Kind::Object;
  return fits ? std::optional(*this) : std::nullopt;
}

YORUnicodeString YORRymValue::Show(const YORIRymType_var& type, const YORIRymUnit_var& unit) const {
  switch (GetKind()) {
    case Kind::Boolean: return AsBoolean() ? "true" : "false";
    case Kind::Integer:
    case Kind::Real: {
      const YORIRymMagnitude_var magnitude = type;
      return magnitude ? UnitToShow(magnitude, unit)->Show(AsReal()) : YORRymNumbersDisplay::DoubleToUString(AsReal());
    }
    case Kind::Enumerated: return YORIEnumere_var(type)->ValueNames()[AsInteger()];
    default: return AsText();
  }
}

YORUnicodeString YORRymValue::AsLiteral(const YORIRymType_var& type) const {
  if (GetKind() == Kind::Text || GetKind() == Kind::Enumerated) return Quoted(Show(type));
  if (!IsNumber()) return Show(type);
  const YORIRymMagnitude_var magnitude = type;
  if (!magnitude) return ExactNumber(AsReal(), nullptr);
  return ExactNumber(AsReal(), magnitude->DisplayUnit()) + magnitude->DisplayUnit()->Symbol();
}

bool operator==(const YORRymValue& a, const YORRymValue& b) {
  using Kind = YORRymValue::Kind;
  if (a.GetKind() == Kind::List && b.GetKind() == Kind::List) return a.AsList() == b.AsList();
  return a.content_ == b.content_;
}

YORUnicodeString YORRymContext::RemoveDoubleCote(const YORUnicodeString& text) {
  const bool isEnclosed = text.Length() >= 2 && text.StartsWith("\"") && text.EndsWith("\"");
  return isEnclosed ? text.SubString(1, text.Length() - 2) : text;
}

bool YORRymValueServices::RelativeCompare(double x, double y, double tolerance) {
  return std::abs(x - y) <= tolerance * std::max({std::abs(x), std::abs(y), 1.0});
}

YORUnicodeString YORRymNumbersDisplay::DoubleToUString(double value, int digits) {
  if (value == 0) return "0";  // also the negative one
  const double size = std::abs(value);
  const int wholeDigits = size >= 1 && size < 1e15 ? static_cast<int>(std::log10(size)) + 1 : 1;
  char text[32];
  const auto written = std::to_chars(std::begin(text), std::end(text), value, std::chars_format::general,
                                     std::clamp(digits, wholeDigits, kAllDigits));
  return std::string_view(text, written.ptr);
}

YORUnicodeString YORRymNumbersDisplay::DoubleToUStringPlusUnit(double value, int digits,
                                                               const YORUnicodeString& symbol) {
  return DoubleToUString(value, digits) + symbol;
}
