#include "Quillbook/host/text/UnicodeString.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <locale>
#include <ostream>

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kFirstNonAscii = 0x80;

// A UTF-8 sequence is a lead byte and up to three trailing bytes, 10xxxxxx. These go by the number of the latter.
constexpr int kMostTrailingBytes = 3;
constexpr char32_t kLeastCharacter[] = {0, 0x80, 0x800, 0x10000};
constexpr unsigned char kLeadMark[] = {0x00, 0xC0, 0xE0, 0xF0};
constexpr unsigned char kLeadPayload[] = {0x7F, 0x1F, 0x0F, 0x07};
constexpr unsigned char kTrailMark = 0x80;
constexpr unsigned char kTrailPayload = 0x3F;
constexpr int kTrailBits = 6;

char32_t TakeCharacter(std::string_view& utf8) {
  const unsigned char lead = utf8.front();
  utf8.remove_prefix(1);
  int trailing = 0;
  while (trailing <= kMostTrailingBytes && (lead & ~kLeadPayload[trailing]) != kLeadMark[trailing]) ++trailing;
  if (trailing > kMostTrailingBytes) return kReplacementCharacter;

  char32_t character = lead & kLeadPayload[trailing];
  for (int i = 0; i < trailing; ++i, utf8.remove_prefix(1)) {
    if (utf8.empty()) return kReplacementCharacter;
    const unsigned char next = utf8.front();
    if ((next & ~kTrailPayload) != kTrailMark) return kReplacementCharacter;
    character = character << kTrailBits | (next & kTrailPayload);
  }
  const bool isSurrogate = character >= kFirstSurrogate && character <= kLastSurrogate;
  const bool isValid = character >= kLeastCharacter[trailing] && character <= kLastCharacter && !isSurrogate;
  return isValid ? character : kReplacementCharacter;
}

bool IsAsciiByte(char byte) { return static_cast<unsigned char>(byte) < kFirstNonAscii; }

void AppendUtf8(char32_t character, std::string& utf8) {
  int trailing = 0;
  while (trailing < kMostTrailingBytes && character >= kLeastCharacter[trailing + 1]) ++trailing;
  utf8 += static_cast<char>(kLeadMark[trailing] | character >> (kTrailBits * trailing));
  while (trailing-- > 0) utf8 += static_cast<char>(kTrailMark | (character >> (kTrailBits * trailing) & kTrailPayload));
}

const std::ctype<wchar_t>& UnicodeCases() {
  static const std::locale locale("C.UTF-8");
  return std::use_facet<std::ctype<wchar_t>>(locale);
}

char32_t Lower(char32_t character) {
  if (character >= kFirstNonAscii) return UnicodeCases().tolower(static_cast<wchar_t>(character));
  return character >= U'A' && character <= U'Z' ? character - U'A' + U'a' : character;
}

char32_t Upper(char32_t character) { return UnicodeCases().toupper(static_cast<wchar_t>(character)); }

int OffsetOrNotFound(std::size_t offset) {
  return offset == std::u32string::npos ? YORUnicodeString::kNotFound : static_cast<int>(offset);
}

template <class Number>
std::optional<Number> ParseWhole(const YORUnicodeString& text) {
  const std::string digits = text.Trimmed().Utf8();
  const bool hasPlus = digits.starts_with('+') && !digits.starts_with("+-");
  const char* end = digits.data() + digits.size();
  Number number{};
  const auto [stop, error] = std::from_chars(digits.data() + hasPlus, end, number);
  return error == std::errc() && stop == end && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

}  // namespace

// Most texts are plain ASCII, which is a byte for a character both ways.
YORUnicodeString::YORUnicodeString(std::string_view utf8) {
  if (std::ranges::all_of(utf8, IsAsciiByte)) {
    characters_.assign(utf8.begin(), utf8.end());
    return;
  }
  characters_.reserve(utf8.size());
  while (!utf8.empty()) characters_ += TakeCharacter(utf8);
}

YORUnicodeString YORUnicodeString::Join(const YORListValYORUnicodeString& pieces, const YORUnicodeString& separator) {
  YORUnicodeString joined;
  for (int position = 1; position <= pieces.Size(); ++position) {
    if (position > 1) joined += separator;
    joined += pieces[position];
  }
  return joined;
}

std::string YORUnicodeString::Utf8() const {
  std::string utf8;
  if (std::ranges::all_of(characters_, [](char32_t character) { return character < kFirstNonAscii; })) {
    utf8.resize(characters_.size());
    std::ranges::transform(characters_, utf8.begin(), [](char32_t character) { return static_cast<char>(character); });
    return utf8;
  }
  utf8.reserve(characters_.size());
  for (const char32_t character : characters_) AppendUtf8(character, utf8);
  return utf8;
}

int YORUnicodeString::Find(const YORUnicodeString& text, int from) const {
  return OffsetOrNotFound(characters_.find(text.characters_, std::max(from, 0)));
}

int YORUnicodeString::FindLast(const YORUnicodeString& text) const {
  return OffsetOrNotFound(characters_.rfind(text.characters_));
}

YORUnicodeString YORUnicodeString::SubString(int start, int length) const {
  return YORUnicodeString(characters_.substr(std::clamp(start, 0, Length()), length < 0 ? Length() : length));
}

// Made in one piece, as a copy that grew would copy a long text twice.
YORUnicodeString YORUnicodeString::Replaced(int start, int length, const YORUnicodeString& replacement) const {
  const int from = std::clamp(start, 0, Length());
  const int replaced = std::min(length < 0 ? Length() : length, Length() - from);
  std::u32string characters;
  characters.reserve(characters_.size() - replaced + replacement.characters_.size());
  characters.append(characters_, 0, from).append(replacement.characters_).append(characters_, from + replaced);
  return YORUnicodeString(std::move(characters));
}

YORUnicodeString YORUnicodeString::ReplacedAll(const YORUnicodeString& text,
                                               const YORUnicodeString& replacement) const {
  return Join(Split(text), replacement);
}

YORUnicodeString YORUnicodeString::Trimmed(std::u32string_view blanks) const {
  const std::size_t first = characters_.find_first_not_of(blanks);
  if (first == std::u32string::npos) return {};
  return YORUnicodeString(characters_.substr(first, characters_.find_last_not_of(blanks) - first + 1));
}

YORUnicodeString YORUnicodeString::ToLower() const {
  YORUnicodeString result = *this;
  for (char32_t& character : result.characters_) character = Lower(character);
  return result;
}

YORUnicodeString YORUnicodeString::ToUpper() const {
  YORUnicodeString result = *this;
  for (char32_t& character : result.characters_) character = Upper(character);
  return result;
}

YORListValYORUnicodeString YORUnicodeString::Split(const YORUnicodeString& separator) const {
  if (separator.IsEmpty()) return {*this};
  YORListValYORUnicodeString pieces;
  int start = 0;
  for (int end = Find(separator); end != kNotFound; end = Find(separator, start)) {
    pieces.Append(SubString(start, end - start));
    start = end + separator.Length();
  }
  pieces.Append(SubString(start));
  return pieces;
}

std::optional<int> YORUnicodeString::ToInteger() const { return ParseWhole<int>(*this); }

std::optional<double> YORUnicodeString::ToReal() const { return ParseWhole<double>(*this); }

std::ostream& operator<<(std::ostream& stream, const YORUnicodeString& text) { return stream << text.Utf8(); }
