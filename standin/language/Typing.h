#pragma once

#include <optional>

#include "standin/knowledge/Types.h"

namespace standin::language {

// What is known of an expression before it runs. An enumeration other than Boolean counts as a text.
class Typing {
 public:
  // A null type is that of a call that gives nothing.
  Typing(const YORIRymType_var& type);
  explicit Typing(const Dimension& dimension);
  static Typing OfLiteral(const YORIRymType_var& type, double number);

  const YORIRymType_var& Type() const { return type_; }
  const Dimension& GetDimension() const { return dimension_; }
  YORUnicodeString Name() const;

  bool IsNumber() const { return type_->IsKindOf(YORParmDictionary::RealType()); }
  bool IsText() const { return type_ == YORParmDictionary::StringType(); }

  // Whether a value of this typing can be assigned or passed as one of that. A bare 0 fits any dimension.
  bool Fits(const Typing& target) const;

  // Each gives none when the operation makes no sense.
  std::optional<Typing> Negated() const;
  std::optional<Typing> CommonWith(const Typing& other) const;
  std::optional<Typing> Times(const Typing& other) const;
  std::optional<Typing> DividedBy(const Typing& other) const;
  std::optional<Typing> ToThePower(const Typing& exponent) const;

 private:
  YORIRymType_var type_;
  Dimension dimension_{};
  std::optional<double> literal_;  // when it is a number written without a unit
};

}  // namespace standin::language
