#include "standin/documents/JsonTree.h"

#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include <locale.h>
#include <stdlib.h>

namespace standin {
namespace {

// The texts and keys of a few hundred lines; a longer text has a block of its own.
constexpr std::size_t kBlockSize = 64 * 1024;

// The values of a hundred lines or so; a longer list has a block of its own.
constexpr std::size_t kValuesPerBlock = 2048;

}  // namespace

bool JsonTree::Value::Boolean() const {
  if (!IsBoolean()) throw WrongKind();
  return boolean_;
}

double JsonTree::Value::Real() const {
  switch (kind_) {
    case Kind::Boolean: return boolean_ ? 1 : 0;
    case Kind::Integer: return static_cast<double>(integer_);
    case Kind::Unsigned: return static_cast<double>(unsigned_);
    case Kind::Real: return real_;
    default: throw WrongKind();
  }
}

std::int64_t JsonTree::Value::Integer() const {
  if (kind_ == Kind::Unsigned) return static_cast<std::int64_t>(unsigned_);
  if (kind_ != Kind::Integer) throw WrongKind();
  return integer_;
}

std::uint64_t JsonTree::Value::Unsigned() const {
  if (kind_ == Kind::Integer) return static_cast<std::uint64_t>(integer_);
  if (kind_ != Kind::Unsigned) throw WrongKind();
  return unsigned_;
}

std::string_view JsonTree::Value::Text() const {
  if (!IsText()) throw WrongKind();
  return {text_.data, text_.size};
}

const JsonTree::Value* JsonTree::Value::Find(std::string_view key) const {
  const std::span<const Value> members = IsObject() ? Items() : std::span<const Value>();
  for (auto member = members.rbegin(); member != members.rend(); ++member) {
    if (member->Key() == key) return &*member;
  }
  return nullptr;
}

bool JsonTree::Value::RepeatsAnEarlierKey(const Value& object) const {
  for (const Value& member : object.Items()) {
    if (&member == this) return false;
    if (member.Key() == Key()) return true;
  }
  return false;
}

// Reads the text in one pass. The values wait on a stack until their list or object is complete; then they move into
// the tree side by side, where their container finds them. The lists and objects being read wait on a stack of their
// own, so that no nesting is too deep to read.
class JsonTree::Reader {
 public:
  Reader(JsonTree& tree, std::string_view text)
      : tree_(tree), text_(text), at_(text.data()), end_(text.data() + text.size()) {}

  void Read() {
    SkipByteOrderMark();
    do {
      SkipSpace();
      while (!ReadValue()) SkipSpace();
    } while (ReadToNextValue());
    SkipSpace();
    if (at_ != end_) Fail();
    tree_.root_ = pending_.back();
  }

 private:
  // Where a list or an object began on the stack, and under which key.
  struct Opening {
    std::size_t first;
    std::string_view key;
    Kind kind;
  };

  [[noreturn]] void Fail() const { throw SyntaxError{static_cast<std::size_t>(at_ - text_.data())}; }

  bool Take(char character) {
    if (at_ == end_ || *at_ != character) return false;
    ++at_;
    return true;
  }

  void SkipSpace() {
    while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
  }

  void SkipByteOrderMark() {
    if (text_.starts_with(kByteOrderMark)) at_ += kByteOrderMark.size();
  }

  // False when it has opened a list or an object whose first value comes next.
  bool ReadValue() {
    if (at_ == end_) Fail();
    switch (*at_) {
      case '{': return Open(Kind::Object, '}');
      case '[': return Open(Kind::List, ']');
      case '"': return Add(TextValue(ReadText()));
      case 't': return ReadWord("true", BooleanValue(true));
      case 'f': return ReadWord("false", BooleanValue(false));
      case 'n': return ReadWord("null", Value());
      default: return Add(ReadNumber());
    }
  }

  // After a complete value: closes the lists and objects that end there. False once the outermost one is complete.
  bool ReadToNextValue() {
    while (!openings_.empty()) {
      SkipSpace();
      const bool inObject = openings_.back().kind == Kind::Object;
      if (Take(',')) {
        if (inObject) ReadKey();
        return true;
      }
      if (!Take(inObject ? '}' : ']')) Fail();
      Close();
    }
    return false;
  }

  bool Open(Kind kind, char closing) {
    ++at_;
    openings_.push_back({pending_.size(), std::exchange(key_, {}), kind});
    SkipSpace();
    if (Take(closing)) return Close();
    if (kind == Kind::Object) ReadKey();
    return false;
  }

  bool Close() {
    const Opening opening = openings_.back();
    openings_.pop_back();
    const std::span<const Value> children = std::span<const Value>(pending_).subspan(opening.first);
    Value container;
    container.kind_ = opening.kind;
    container.SetKey(opening.key);
    container.children_ = {tree_.Keep(children), children.size()};
    pending_.resize(opening.first);
    pending_.push_back(container);
    return true;
  }

  void ReadKey() {
    SkipSpace();
    if (at_ == end_ || *at_ != '"') Fail();
    key_ = ReadText();
    SkipSpace();
    if (!Take(':')) Fail();
  }

  bool Add(Value value) {
    value.SetKey(std::exchange(key_, {}));
    pending_.push_back(value);
    return true;
  }

  bool ReadWord(std::string_view word, Value value) {
    if (!std::string_view(at_, end_).starts_with(word)) Fail();
    at_ += word.size();
    return Add(value);
  }

  // At the opening quote. A text without escapes is found where the file holds it; only the others are copied.
  std::string_view ReadText() {
    const char* const first = ++at_;
    for (;;) {
      SkipPlainCharacters();
      if (at_ == end_) Fail();
      if (*at_ == '"') return {first, static_cast<std::size_t>(at_++ - first)};
      if (*at_ == '\\') return ReadEscapedText(first);
      SkipCharacter();
    }
  }

  // Past the printable ASCII characters other than the quote and the backslash, which need no other check: most texts
  // are names and keys made of them only. Eight at a time, where the machine puts the first of them lowest.
  void SkipPlainCharacters() {
    if constexpr (std::endian::native == std::endian::little) {
      while (end_ - at_ >= static_cast<std::ptrdiff_t>(sizeof(std::uint64_t))) {
        std::uint64_t eight;
        std::memcpy(&eight, at_, sizeof eight);
        if (const std::uint64_t found = OtherThanPlain(eight)) {
          at_ += std::countr_zero(found) / 8;
          return;
        }
        at_ += sizeof eight;
      }
    }
    while (at_ != end_ && IsPlain(static_cast<unsigned char>(*at_))) ++at_;
  }

  static constexpr bool IsPlain(unsigned char character) {
    return character >= 0x20 && character < 0x80 && character != '"' && character != '\\';
  }

  // The high bit of each byte of `eight` that is a control, a quote, a backslash or beyond ASCII, and perhaps of some
  // bytes above the lowest of those: a byte below `limit` borrows in the subtraction, and so keeps its high bit, and
  // the borrow may reach the next one.
  static constexpr std::uint64_t OtherThanPlain(std::uint64_t eight) {
    constexpr std::uint64_t kEach = 0x0101010101010101;
    constexpr std::uint64_t kHighBits = 0x80 * kEach;
    const auto below = [](std::uint64_t bytes, std::uint64_t limit) {
      return (bytes - limit * kEach) & ~bytes & kHighBits;
    };
    const auto equal = [&](std::uint64_t byte) { return below(eight ^ (byte * kEach), 1); };
    return (eight & kHighBits) | below(eight, 0x20) | equal('"') | equal('\\');
  }

  std::string_view ReadEscapedText(const char* first) {
    copy_.assign(first, at_);
    for (;;) {
      if (at_ == end_) Fail();
      if (*at_ == '"') break;
      if (*at_ == '\\') {
        ReadEscape();
        continue;
      }
      const char* const character = at_;
      SkipCharacter();
      copy_.append(character, at_);
    }
    ++at_;
    return tree_.Keep(copy_);
  }

  void ReadEscape() {
    ++at_;
    if (at_ == end_) Fail();
    const char escaped = *at_++;
    switch (escaped) {
      case '"':
      case '\\':
      case '/': copy_ += escaped; return;
      case 'b': copy_ += '\b'; return;
      case 'f': copy_ += '\f'; return;
      case 'n': copy_ += '\n'; return;
      case 'r': copy_ += '\r'; return;
      case 't': copy_ += '\t'; return;
      case 'u': return AppendUtf8(ReadCodePoint());
      default: --at_; Fail();
    }
  }

  // After "\u": one code point, which takes two escapes beyond the basic plane.
  char32_t ReadCodePoint() {
    const char32_t unit = ReadHexUnit();
    if (unit >= kLowSurrogates && unit < kSurrogatesEnd) Fail();
    if (unit < kHighSurrogates || unit >= kLowSurrogates) return unit;
    if (!Take('\\') || !Take('u')) Fail();
    const char32_t low = ReadHexUnit();
    if (low < kLowSurrogates || low >= kSurrogatesEnd) Fail();
    return kSupplementaryPlanes + ((unit - kHighSurrogates) << 10) + (low - kLowSurrogates);
  }

  char32_t ReadHexUnit() {
    char32_t unit = 0;
    for (int digit = 0; digit < 4; ++digit, ++at_) {
      if (at_ == end_ || !std::isxdigit(static_cast<unsigned char>(*at_))) Fail();
      const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(*at_)));
      unit = unit * 16 + static_cast<char32_t>(c <= '9' ? c - '0' : c - 'a' + 10);
    }
    return unit;
  }

  void AppendUtf8(char32_t code) {
    const auto append = [this](char32_t bits) { copy_ += static_cast<char>(bits); };
    const auto continuation = [&](int shift) { append(0x80 | (code >> shift & 0x3F)); };
    if (code < 0x80) {
      append(code);
    } else if (code < 0x800) {
      append(0xC0 | code >> 6);
      continuation(0);
    } else if (code < kSupplementaryPlanes) {
      append(0xE0 | code >> 12);
      continuation(6);
      continuation(0);
    } else {
      append(0xF0 | code >> 18);
      continuation(12);
      continuation(6);
      continuation(0);
    }
  }

  // One character of a text as UTF-8 spells it, in its shortest form and outside the surrogates; no control.
  void SkipCharacter() {
    const auto lead = static_cast<unsigned char>(*at_);
    if (lead < 0x80) {
      if (lead < 0x20) Fail();
      ++at_;
      return;
    }
    // The range of the second byte depends on the first; those after it lie in 80-BF.
    unsigned char low = 0x80, high = 0xBF;
    int continuations = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      continuations = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      continuations = 2;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      continuations = 3;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      Fail();
    }
    ++at_;
    for (int count = 0; count < continuations; ++count, ++at_, low = 0x80, high = 0xBF) {
      if (at_ == end_) Fail();
      const auto next = static_cast<unsigned char>(*at_);
      if (next < low || next > high) Fail();
    }
  }

  // As JSON spells a number. A whole number too large for 64 bits is read as a real, as is any with a fraction or an
  // exponent; a real too large for a double is a damage.
  Value ReadNumber() {
    const char* const first = at_;
    const bool isNegative = Take('-');
    const char* const digits = at_;
    std::uint64_t whole = 0;
    if (!Take('0') && !SkipDigits(whole)) Fail();
    const std::ptrdiff_t wholeDigits = at_ - digits;
    bool isWhole = true;
    std::uint64_t ignored = 0;
    if (Take('.')) {
      isWhole = false;
      if (!SkipDigits(ignored)) Fail();
    }
    if (Take('e') || Take('E')) {
      isWhole = false;
      if (!Take('+')) Take('-');
      if (!SkipDigits(ignored)) Fail();
    }
    const char* const last = at_;
    if (isWhole && wholeDigits <= kDigitsThatFit) return SmallWholeNumber(whole, isNegative);
    if (isWhole) {
      if (const std::optional<Value> number = WholeNumber(first, last, isNegative)) return *number;
    }
    const double real = RealNumber(first, last);
    if (!std::isfinite(real)) {
      at_ = first;
      Fail();
    }
    Value value;
    value.kind_ = Kind::Real;
    value.real_ = real;
    return value;
  }

  // Reads the digits as it passes them, into `number`, which wraps beyond 64 bits. False when there are none.
  bool SkipDigits(std::uint64_t& number) {
    const char* const first = at_;
    for (; at_ != end_ && *at_ >= '0' && *at_ <= '9'; ++at_) number = number * 10 + static_cast<unsigned>(*at_ - '0');
    return at_ != first;
  }

  // Of at most kDigitsThatFit digits, which any sign leaves within a signed 64 bits.
  static Value SmallWholeNumber(std::uint64_t number, bool isNegative) {
    Value value;
    value.kind_ = Kind::Integer;
    value.integer_ = isNegative ? -static_cast<std::int64_t>(number) : static_cast<std::int64_t>(number);
    return value;
  }

  // A whole number that no signed 64 bits hold stays unsigned.
  static std::optional<Value> WholeNumber(const char* first, const char* last, bool isNegative) {
    Value value;
    if (isNegative) {
      if (std::from_chars(first, last, value.integer_).ec != std::errc()) return std::nullopt;
      value.kind_ = Kind::Integer;
      return value;
    }
    if (std::from_chars(first, last, value.unsigned_).ec != std::errc()) return std::nullopt;
    value.kind_ = value.unsigned_ <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                      ? Kind::Integer
                      : Kind::Unsigned;
    return value;
  }

  // Out of range, the C library's reading tells a number too large (infinite) from one too small (zero).
  static double RealNumber(const char* first, const char* last) {
    double real = 0;
    if (std::from_chars(first, last, real).ec != std::errc::result_out_of_range) return real;
    static const locale_t plain = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtod_l(std::string(first, last).c_str(), nullptr, plain);
  }

  static Value TextValue(std::string_view text) {
    Value value;
    value.kind_ = Kind::Text;
    value.text_ = {text.data(), text.size()};
    return value;
  }

  static Value BooleanValue(bool boolean) {
    Value value;
    value.kind_ = Kind::Boolean;
    value.boolean_ = boolean;
    return value;
  }

  static constexpr std::ptrdiff_t kDigitsThatFit = std::numeric_limits<std::int64_t>::digits10;
  static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  static constexpr char32_t kHighSurrogates = 0xD800;
  static constexpr char32_t kLowSurrogates = 0xDC00;
  static constexpr char32_t kSurrogatesEnd = 0xE000;
  static constexpr char32_t kSupplementaryPlanes = 0x10000;

  JsonTree& tree_;
  std::string_view text_;
  const char* at_;
  const char* const end_;
  std::string_view key_;
  std::string copy_;  // of the text being read, where it has escapes
  std::vector<Value> pending_;
  std::vector<Opening> openings_;
};

JsonTree::JsonTree(std::string_view text) { Reader(*this, text).Read(); }

std::string_view JsonTree::Keep(std::string_view text) {
  if (text.size() > room_) {
    if (text.size() > kBlockSize / 4) {
      char* const own = blocks_.emplace_back(std::make_unique_for_overwrite<char[]>(text.size())).get();
      return {own, text.copy(own, text.size())};
    }
    free_ = blocks_.emplace_back(std::make_unique_for_overwrite<char[]>(kBlockSize)).get();
    room_ = kBlockSize;
  }
  char* const kept = free_;
  free_ += text.copy(kept, text.size());
  room_ -= text.size();
  return {kept, text.size()};
}

const JsonTree::Value* JsonTree::Keep(std::span<const Value> values) {
  if (values.empty()) return nullptr;
  const bool fits =
      !valueBlocks_.empty() && valueBlocks_.back().capacity() - valueBlocks_.back().size() >= values.size();
  if (!fits) valueBlocks_.emplace_back().reserve(std::max(values.size(), kValuesPerBlock));
  std::vector<Value>& block = valueBlocks_.back();
  return &*block.insert(block.end(), values.begin(), values.end());
}

}  // namespace standin
