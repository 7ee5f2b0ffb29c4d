/*
 * Works out types and physical dimensions before anything runs. A Typing pairs a type with the
 * powers of the base units, and the operations combine these powers or give none. The value of a
 * plain number is kept along with them, because a bare 0 fits any dimension and a power needs its
 * exponent to find the resulting dimension.
 */
#include "standin/language/Typing.h"

#include <cmath>

#include "standin/language/Error.h"

namespace standin::language {
namespace {

using namespace YORParmDictionary;

constexpr double kLargestPower = 100;
constexpr const char* kBaseUnits[] = {"m", "kg", "s", "rad"};

YORIRymType_var InTheLanguage(const YORIRymType_var& type) {
  if (!type) return YORRymContext::VoidType();
  if (type->IsKindOf(YORRymContext::ListType())) return YORRymContext::ListType();
  return type.Answers<YORIEnumere>() && type != BooleanType() ? StringType() : type;
}

// The typing of a * b ** power; none when that has no whole dimension.
std::optional<Typing> Product(const Dimension& a, const Dimension& b, double power) {
  Dimension product{};
  for (std::size_t base = 0; base < product.size(); ++base) {
    const double exact = a[base] + b[base] * power;
    // An area to the power 0.5 has 2 * 0.5 = 1 and is a length; a length to the power 0.5 gives
    // none. The limit also keeps the cast to int in range, and a NaN fails the first test.
    if (exact != std::trunc(exact) || std::abs(exact) > kLargestPower) return std::nullopt;
    product[base] = static_cast<int>(exact);
  }
  return Typing(product);
}

}  // namespace

// The dimension comes from the type as given, not from the one it is reduced to.
Typing::Typing(const YORIRymType_var& type) : type_(InTheLanguage(type)), dimension_(DimensionOf(type)) {}

Typing::Typing(const Dimension& dimension) : type_(TypeOfDimension(dimension)), dimension_(dimension) {
  // A dimension without a type of its own still needs a type that is not null; Name then spells it
  // out from the base units.
  if (!type_) type_ = YORRymContext::DimensionType();
}

Typing Typing::OfLiteral(const YORIRymType_var& type, double number) {
  Typing typing(type);
  if (typing.dimension_ == Dimension{}) typing.literal_ = number;
  return typing;
}

YORUnicodeString Typing::Name() const {
  if (type_ != YORRymContext::DimensionType()) return type_->UserName();
  YORListValYORUnicodeString factors;
  for (std::size_t base = 0; base < dimension_.size(); ++base) {
    const int power = dimension_[base];
    // Powers of 1, 1, -2 and 0 give "m*kg*s**-2".
    if (power != 0) factors.Append(kBaseUnits[base] + (power == 1 ? "" : "**" + std::to_string(power)));
  }
  return YORUnicodeString::Join(factors, "*");
}

bool Typing::Fits(const Typing& target) const {
  // An empty literal is not equal to 0.0, so only a number known to be 0 passes with another
  // dimension.
  if (IsNumber() && target.IsNumber()) return dimension_ == target.dimension_ || literal_ == 0.0;
  return type_->IsKindOf(target.type_) && type_ != YORRymContext::VoidType();
}

std::optional<Typing> Typing::Negated() const {
  if (!IsNumber()) return std::nullopt;
  // The literal is kept with its sign turned, so that it can still serve as an exponent, as in x
  // ** -2.
  return literal_ ? OfLiteral(type_, -*literal_) : *this;
}

std::optional<Typing> Typing::CommonWith(const Typing& other) const {
  if (!Fits(other) && !other.Fits(*this)) return std::nullopt;
  const Typing& wider = other.Fits(*this) ? *this : other;
  // Made anew from the dimension, which drops the literal. Otherwise 0 + 5 would keep the literal
  // 0 of its left side and pass for a length.
  return IsNumber() ? Typing(wider.dimension_) : wider;
}

std::optional<Typing> Typing::Times(const Typing& other) const {
  return IsNumber() && other.IsNumber() ? Product(dimension_, other.dimension_, 1) : std::nullopt;
}

std::optional<Typing> Typing::DividedBy(const Typing& other) const {
  return IsNumber() && other.IsNumber() ? Product(dimension_, other.dimension_, -1) : std::nullopt;
}

std::optional<Typing> Typing::ToThePower(const Typing& exponent) const {
  if (!IsNumber() || !exponent.Fits(RealType())) return std::nullopt;
  if (dimension_ == Dimension{}) return Typing(RealType());
  // The dimension depends on the exponent's value, so it must be a literal: a length ** 2 is an
  // area, but a length ** x has no typing.
  return exponent.literal_ ? Product({}, dimension_, *exponent.literal_) : std::nullopt;
}

}  // namespace standin::language
