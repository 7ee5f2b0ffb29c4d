#pragma once

#include <compare>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iosfwd>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Quillbook/host/component/List.h"

class YORUnicodeString;
using YORListValYORUnicodeString = YORListVal<YORUnicodeString>;

// Text that the user sees. Lengths and offsets count characters, from 0; narrow text is UTF-8.
//
// Most texts are short names ("Length.12", "Bracket"), so a text of up to kInPlace characters lives inside the object
// and a longer one in a block of its own: a document of thousands of parameters then holds its names without a block
// each.
class YORUnicodeString {
 public:
  static constexpr int kNotFound = -1;
  static constexpr int kToTheEnd = -1;

  YORUnicodeString() noexcept {}
  YORUnicodeString(const char* utf8) : YORUnicodeString(std::string_view(utf8 ? utf8 : "")) {}
  YORUnicodeString(const std::string& utf8) : YORUnicodeString(std::string_view(utf8)) {}
  YORUnicodeString(std::string_view utf8);  // a malformed byte becomes U+FFFD
  explicit YORUnicodeString(std::u32string characters);

  YORUnicodeString(const YORUnicodeString& other) {
    if (other.IsInPlace()) {
      CopyInPlace(other);
    } else {
      Assign(other.Characters());
    }
  }
  YORUnicodeString(YORUnicodeString&& other) noexcept { TakeFrom(other); }
  YORUnicodeString& operator=(const YORUnicodeString& other);
  YORUnicodeString& operator=(YORUnicodeString&& other) noexcept;
  ~YORUnicodeString() { Clear(); }

  static YORUnicodeString FromNumber(long long number) { return std::to_string(number); }
  static YORUnicodeString Join(const YORListValYORUnicodeString& pieces, const YORUnicodeString& separator);

  std::string Utf8() const;
  std::u32string_view Characters() const {
    return IsInPlace() ? std::u32string_view(InPlace(), length_) : std::u32string_view(Apart());
  }

  int Length() const { return static_cast<int>(Characters().size()); }
  bool IsEmpty() const { return Characters().empty(); }

  // The null character outside the text.
  char32_t operator[](int offset) const { return offset >= 0 && offset < Length() ? Characters()[offset] : U'\0'; }

  int Find(const YORUnicodeString& text, int from = 0) const;
  int FindLast(const YORUnicodeString& text) const;
  bool Contains(const YORUnicodeString& text) const { return Find(text) != kNotFound; }
  bool StartsWith(const YORUnicodeString& text) const { return Characters().starts_with(text.Characters()); }
  bool EndsWith(const YORUnicodeString& text) const { return Characters().ends_with(text.Characters()); }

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

  YORUnicodeString& operator+=(const YORUnicodeString& text) { return Append(text.Characters()); }
  YORUnicodeString& operator+=(char32_t character) { return Append(std::u32string_view(&character, 1)); }

  friend YORUnicodeString operator+(YORUnicodeString a, const YORUnicodeString& b) { return std::move(a += b); }
  friend bool operator==(const YORUnicodeString& a, const YORUnicodeString& b) {
    return a.Characters() == b.Characters();
  }
  friend std::strong_ordering operator<=>(const YORUnicodeString& a, const YORUnicodeString& b) {
    return a.Characters() <=> b.Characters();
  }
  friend std::ostream& operator<<(std::ostream& stream, const YORUnicodeString& text);

 private:
  // Most names of parameters fit, "Length.1234" among them; the text then takes no more room than a standard one and
  // its length.
  static constexpr std::uint32_t kInPlace = 11;
  static constexpr std::uint32_t kApart = std::numeric_limits<std::uint32_t>::max();  // a length that marks Apart()

  static YORUnicodeString Of(std::u32string_view characters);

  bool IsInPlace() const { return length_ != kApart; }
  char32_t* InPlace() { return reinterpret_cast<char32_t*>(storage_); }
  const char32_t* InPlace() const { return reinterpret_cast<const char32_t*>(storage_); }
  std::u32string& Apart() { return *std::launder(reinterpret_cast<std::u32string*>(storage_)); }
  const std::u32string& Apart() const { return *std::launder(reinterpret_cast<const std::u32string*>(storage_)); }
  char32_t* MutableCharacters() { return IsInPlace() ? InPlace() : Apart().data(); }

  // Each leaves the text in place when it fits.
  void Assign(std::u32string_view characters);
  YORUnicodeString& Append(std::u32string_view characters);
  void Reserve(std::size_t length);

  // The storage was in place or empty.
  void BecomeApart(std::u32string characters) noexcept {
    std::construct_at(reinterpret_cast<std::u32string*>(storage_), std::move(characters));
    length_ = kApart;
  }
  void CopyInPlace(const YORUnicodeString& other) noexcept {
    std::memcpy(storage_, other.storage_, sizeof storage_);  // all of it is quicker to copy than a counted part
    length_ = other.length_;
  }
  void TakeFrom(YORUnicodeString& other) noexcept {
    if (other.IsInPlace()) return CopyInPlace(other);
    BecomeApart(std::move(other.Apart()));
    other.Clear();
  }
  void Clear() noexcept {
    if (!IsInPlace()) std::destroy_at(&Apart());
    length_ = 0;
  }

  // The characters in place, or a standard string with the longer ones.
  alignas(std::u32string) unsigned char storage_[kInPlace * sizeof(char32_t)];
  std::uint32_t length_ = 0;  // of the characters in place, or kApart
  static_assert(sizeof storage_ >= sizeof(std::u32string));
};

template <>
struct std::hash<YORUnicodeString> {
  std::size_t operator()(const YORUnicodeString& text) const {
    return std::hash<std::u32string_view>()(text.Characters());
  }
};
