#pragma once

#include <compare>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Quillbook/host/component/List.h"

class YORUnicodeString;
using YORListValYORUnicodeString = YORListVal<YORUnicodeString>;

// Text that the user sees. Lengths and offsets count characters, from 0; narrow text is UTF-8.
class YORUnicodeString {
 public:
  static constexpr int kNotFound = -1;
  static constexpr int kToTheEnd = -1;

  YORUnicodeString() = default;
  YORUnicodeString(const char* utf8) : YORUnicodeString(std::string_view(utf8 ? utf8 : "")) {}
  YORUnicodeString(const std::string& utf8) : YORUnicodeString(std::string_view(utf8)) {}
  YORUnicodeString(std::string_view utf8);  // a malformed byte becomes U+FFFD
  explicit YORUnicodeString(std::u32string characters) : characters_(std::move(characters)) {}

  static YORUnicodeString FromNumber(long long number) { return std::to_string(number); }
  static YORUnicodeString Join(const YORListValYORUnicodeString& pieces, const YORUnicodeString& separator);

  std::string Utf8() const;
  std::u32string_view Characters() const { return characters_; }

  int Length() const { return static_cast<int>(characters_.size()); }
  bool IsEmpty() const { return characters_.empty(); }

  // The null character outside the text.
  char32_t operator[](int offset) const { return offset >= 0 && offset < Length() ? characters_[offset] : U'\0'; }

  int Find(const YORUnicodeString& text, int from = 0) const;
  int FindLast(const YORUnicodeString& text) const;
  bool Contains(const YORUnicodeString& text) const { return Find(text) != kNotFound; }
  bool StartsWith(const YORUnicodeString& text) const { return characters_.starts_with(text.characters_); }
  bool EndsWith(const YORUnicodeString& text) const { return characters_.ends_with(text.characters_); }

  // A span that reaches outside the text is cut to it.
  YORUnicodeString SubString(int start, int length = kToTheEnd) const;
  YORUnicodeString Replaced(int start, int length, const YORUnicodeString& replacement) const;

  YORUnicodeString ReplacedAll(const YORUnicodeString& text, const YORUnicodeString& replacement) const;
  YORUnicodeString Trimmed(std::u32string_view blanks = U" \t\r\n") const;
  YORUnicodeString ToLower() const;
  YORUnicodeString ToUpper() const;

  // Empty pieces are kept, so there is one more than there are separators.
  YORListValYORUnicodeString Split(const YORUnicodeString& separator) const;

  // None unless the whole text, blanks aside, is a number that fits. The decimal mark is a point.
  std::optional<int> ToInteger() const;
  std::optional<double> ToReal() const;

  YORUnicodeString& operator+=(const YORUnicodeString& text) {
    characters_ += text.characters_;
    return *this;
  }
  YORUnicodeString& operator+=(char32_t character) {
    characters_ += character;
    return *this;
  }

  friend YORUnicodeString operator+(YORUnicodeString a, const YORUnicodeString& b) { return std::move(a += b); }
  friend bool operator==(const YORUnicodeString&, const YORUnicodeString&) = default;
  friend std::strong_ordering operator<=>(const YORUnicodeString&, const YORUnicodeString&) = default;
  friend std::ostream& operator<<(std::ostream& stream, const YORUnicodeString& text);

 private:
  std::u32string characters_;
};

template <>
struct std::hash<YORUnicodeString> {
  std::size_t operator()(const YORUnicodeString& text) const {
    return std::hash<std::u32string_view>()(text.Characters());
  }
};
