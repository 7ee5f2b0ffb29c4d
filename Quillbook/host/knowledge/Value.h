#pragma once

#include <memory>
#include <optional>
#include <variant>

#include "Quillbook/host/knowledge/Unit.h"

// What a parameter holds or an expression gives. It does not know its type: a dimension is a real in internal units.
class YORRymValue {
 public:
  enum class Kind { Unset, Boolean, Integer, Real, Enumerated, Text, Object, List };
  using List = YORListVal<YORRymValue>;

  YORRymValue() = default;
  YORRymValue(bool value) : content_(value) {}
  YORRymValue(int value) : content_(value) {}
  YORRymValue(double value) : content_(value) {}
  YORRymValue(YORUnicodeString text) : content_(std::move(text)) {}
  YORRymValue(const char* text) : content_(YORUnicodeString(text)) {}
  YORRymValue(const void*) = delete;  // would become a Boolean
  explicit YORRymValue(YORBaseUnknown_var object) : content_(std::move(object)) {}
  explicit YORRymValue(List items) : content_(std::make_shared<List>(std::move(items))) {}

  // `index` counts from 1.
  static YORRymValue Enumerated(int index);

  // Zero, the empty text, false, the first of an enumeration or the empty list; unset for a feature.
  static YORRymValue DefaultOf(const YORIRymType_var& type);

  // Reads what Show writes; none when the text is no value of the type. A dimension may carry any unit of its
  // magnitude; a bare number is in `unit`, or else in the display unit.
  static std::optional<YORRymValue> Parse(const YORUnicodeString& text, const YORIRymType_var& type,
                                          const YORIRymUnit_var& unit = nullptr);

  Kind GetKind() const { return static_cast<Kind>(content_.index()); }
  bool IsSet() const { return GetKind() != Kind::Unset; }
  bool IsNumber() const { return GetKind() == Kind::Integer || GetKind() == Kind::Real; }

  // Each gives false, zero or nothing for a value of another kind.
  bool AsBoolean() const;
  int AsInteger() const;  // cuts a real toward zero; an enumeration's index, so 1 for true and 2 for false
  double AsReal() const;
  const YORUnicodeString& AsText() const;
  YORBaseUnknown_var AsObject() const;
  // The object without a handle of its own, so without writing its count; the value keeps it alive.
  YORBaseUnknown* ObjectInPlace() const;
  const List& AsList() const;
  // The list, to change in place: copied first where another value shares it. Null for a value of another kind.
  List* ListToChange();

  // The value in the form that the type keeps: an integer as a real, an index or a name as an enumerated value.
  // A real is rounded to an integer. None when it does not fit; an unset value fits every type.
  std::optional<YORRymValue> ConvertedTo(const YORIRymType_var& type) const;

  // For people: 12mm, true, Steel; empty when unset. A dimension is in `unit`, or else in the display unit.
  YORUnicodeString Show(const YORIRymType_var& type, const YORIRymUnit_var& unit = nullptr) const;

  // For expressions: a number keeps all its digits, and a text is quoted and escaped.
  YORUnicodeString AsLiteral(const YORIRymType_var& type) const;

  friend bool operator==(const YORRymValue& a, const YORRymValue& b);

  // Two values of the same kind trade their contents in place, without a move through a third.
  friend void swap(YORRymValue& a, YORRymValue& b) { a.content_.swap(b.content_); }

 private:
  enum class Index : int {};

  std::variant<std::monostate, bool, int, double, Index, YORUnicodeString, YORBaseUnknown_var,
               std::shared_ptr<List>>
      content_;  // a list may be shared by copies of the value, and is changed only where it is not
};

namespace YORRymContext {

// The text without the double quotes that enclose it, if any do.
YORUnicodeString RemoveDoubleCote(const YORUnicodeString& text);

}  // namespace YORRymContext

namespace YORRymValueServices {

// Whether the two differ by at most `tolerance` times the larger of them and 1.
bool RelativeCompare(double x, double y, double tolerance);

}  // namespace YORRymValueServices
