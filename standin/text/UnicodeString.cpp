#include "Quillbook/host/text/UnicodeString.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <locale>
#include <memory>
#include <ostream>

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kFirstNonAscii = 0x80;

// A UTF-8 sequence is a lead byte and up to three trailing bytes, 10xxxxxx. These go by the number of the latter.
constexpr int kMostTrailingBytes = 3;
constexpr std::size_t kMostBytesPerCharacter = kMostTrailingBytes + 1;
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
  return offset == std::u32string_view::npos ? YORUnicodeString::kNotFound : static_cast<int>(offset);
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

YORUnicodeString YORUnicodeString::Of(std::u32string_view characters) {
  YORUnicodeString text;
  text.Assign(characters);
  return text;
}

// Most texts are plain ASCII, which is a byte for a character both ways.
YORUnicodeString::YORUnicodeString(std::string_view utf8) {
  if (std::ranges::all_of(utf8, IsAsciiByte)) {
    if (utf8.size() > kInPlace) {
      BecomeApart(std::u32string(utf8.begin(), utf8.end()));
      return;
    }
    std::ranges::copy(utf8, InPlace());
    length_ = static_cast<std::uint32_t>(utf8.size());
    return;
  }
  if (utf8.size() > kMostBytesPerCharacter * kInPlace) Reserve(utf8.size());
  while (!utf8.empty()) *this += TakeCharacter(utf8);
}

YORUnicodeString::YORUnicodeString(std::u32string characters) {
  if (characters.size() <= kInPlace) {
    Assign(characters);
    return;
  }
  BecomeApart(std::move(characters));
}

YORUnicodeString& YORUnicodeString::operator=(const YORUnicodeString& other) {
  if (this != &other) Assign(other.Characters());
  return *this;
}

YORUnicodeString& YORUnicodeString::operator=(YORUnicodeString&& other) noexcept {
  if (this == &other) return *this;
  Clear();
  TakeFrom(other);
  return *this;
}

void YORUnicodeString::Assign(std::u32string_view characters) {
  if (!IsInPlace()) {
    Apart().assign(characters);
    return;
  }
  if (characters.size() <= kInPlace) {
    std::ranges::copy(characters, InPlace());
    length_ = static_cast<std::uint32_t>(characters.size());
    return;
  }
  BecomeApart(std::u32string(characters));
}

YORUnicodeString& YORUnicodeString::Append(std::u32string_view characters) {
  const std::size_t length = Characters().size() + characters.size();
  if (IsInPlace() && length <= kInPlace) {
    std::ranges::copy(characters, InPlace() + length_);  // the two never overlap, even when a text is added to itself
    length_ = static_cast<std::uint32_t>(length);
    return *this;
  }
  if (IsInPlace()) {
    std::u32string joined;
    joined.reserve(std::max<std::size_t>(length, 2 * kInPlace));  // grows as the standard string would
    joined.append(Characters()).append(characters);
    BecomeApart(std::move(joined));
    return *this;
  }
  Apart().append(characters);
  return *this;
}

void YORUnicodeString::Reserve(std::size_t length) {
  if (length <= kInPlace) return;
  if (!IsInPlace()) return Apart().reserve(length);
  std::u32string characters;
  characters.reserve(length);
  characters.append(Characters());
  BecomeApart(std::move(characters));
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
  const std::u32string_view characters = Characters();
  std::string utf8;
  if (std::ranges::all_of(characters, [](char32_t character) { return character < kFirstNonAscii; })) {
    utf8.resize(characters.size());
    std::ranges::transform(characters, utf8.begin(), [](char32_t character) { return static_cast<char>(character); });
    return utf8;
  }
  utf8.reserve(characters.size());
  for (const char32_t character : characters) AppendUtf8(character, utf8);
  return utf8;
}

int YORUnicodeString::Find(const YORUnicodeString& text, int from) const {
  return OffsetOrNotFound(Characters().find(text.Characters(), std::max(from, 0)));
}

int YORUnicodeString::FindLast(const YORUnicodeString& text) const {
  return OffsetOrNotFound(Characters().rfind(text.Characters()));
}

YORUnicodeString YORUnicodeString::SubString(int start, int length) const {
  return Of(Characters().substr(std::clamp(start, 0, Length()), length < 0 ? Length() : length));
}

// Made in one piece, as a copy that grew would copy a long text twice.
YORUnicodeString YORUnicodeString::Replaced(int start, int length, const YORUnicodeString& replacement) const {
  const std::u32string_view characters = Characters();
  const int from = std::clamp(start, 0, Length());
  const int replaced = std::min(length < 0 ? Length() : length, Length() - from);
  YORUnicodeString result;
  result.Reserve(characters.size() - replaced + replacement.Characters().size());
  result.Append(characters.substr(0, from)).Append(replacement.Characters()).Append(characters.substr(from + replaced));
  return result;
}

YORUnicodeString YORUnicodeString::ReplacedAll(const YORUnicodeString& text,
                                               const YORUnicodeString& replacement) const {
  return Join(Split(text), replacement);
}

YORUnicodeString YORUnicodeString::Trimmed(std::u32string_view blanks) const {
  const std::u32string_view characters = Characters();
  const std::size_t first = characters.find_first_not_of(blanks);
  if (first == std::u32string_view::npos) return {};
  return Of(characters.substr(first, characters.find_last_not_of(blanks) - first + 1));
}

YORUnicodeString YORUnicodeString::ToLower() const {
  YORUnicodeString result = *this;
  std::ranges::transform(Characters(), result.MutableCharacters(), Lower);
  return result;
}

YORUnicodeString YORUnicodeString::ToUpper() const {
  YORUnicodeString result = *this;
  std::ranges::transform(Characters(), result.MutableCharacters(), Upper);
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
