#include "standin/documents/JsonTree.h"

#include <locale.h>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>

namespace standin {
namespace {

// Nothing that we write nests this deep; a recursive reader must stop somewhere.
constexpr int kDeepestNesting = 512;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

constexpr std::size_t kCharactersPerValue = 16;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Independent of the user's locale, which may write a decimal comma.
double RealOf(std::string_view number) {
  static const locale_t plain = newlocale(LC_ALL_MASK, "C", nullptr);
  return strtod_l(std::string(number).c_str(), nullptr, plain);
}

void AppendUtf8(std::string& text, char32_t code) {
  const auto byte = [&](unsigned value) { text += static_cast<char>(value); };
  if (code < 0x80) {
    byte(code);
  } else if (code < 0x800) {
    byte(0xC0 | (code >> 6));
    byte(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    byte(0xE0 | (code >> 12));
    byte(0x80 | ((code >> 6) & 0x3F));
    byte(0x80 | (code & 0x3F));
  } else {
    byte(0xF0 | (code >> 18));
    byte(0x80 | ((code >> 12) & 0x3F));
    byte(0x80 | ((code >> 6) & 0x3F));
    byte(0x80 | (code & 0x3F));
  }
}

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
    if (member->key_ == key) return &*member;
  }
  return nullptr;
}

bool JsonTree::Value::RepeatsAnEarlierKey(const Value& object) const {
  for (const Value& member : object.Items()) {
    if (&member == this) return false;
    if (member.key_ == key_) return true;
  }
  return false;
}

// Values wait on a stack until their list or object is complete; then they move into the tree side by side, where
// their container finds them.
class JsonTree::Reader {
 public:
  Reader(JsonTree& tree, std::string_view text) : tree_(tree), text_(text) {}

  void Read() {
    // Our files have a value for every twenty characters or so; a little more room spares a second allocation.
    tree_.values_.reserve(text_.size() / kCharactersPerValue);
    if (text_.starts_with(kByteOrderMark)) at_ = kByteOrderMark.size();
    ReadValue(0);
    SkipSpace();
    if (at_ != text_.size()) Fail();

    std::vector<Value>& values = tree_.values_;
    values.push_back(pending_.back());
    for (Value& value : values) {
      if (value.IsList() || value.IsObject()) value.children_.items = values.data() + value.children_.first;
    }
  }

 private:
  [[noreturn]] void Fail() const { throw SyntaxError{at_}; }

  // A NUL byte is no JSON anywhere, so it may stand for the end.
  char Next() const { return at_ < text_.size() ? text_[at_] : '\0'; }

  void SkipSpace() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t')) {
      ++at_;
    }
  }

  void ReadValue(int depth) {
    if (depth > kDeepestNesting) Fail();
    SkipSpace();
    Value value;
    switch (Next()) {
      case '{': return ReadMembers(depth);
      case '[': return ReadItems(depth);
      case '"': ReadTextValue(value); break;
      case 't': ReadWord("true", value, true); break;
      case 'f': ReadWord("false", value, false); break;
      case 'n':
        ReadWord("null", value, false);
        value.kind_ = Kind::Null;
        break;
      default: ReadNumber(value);
    }
    pending_.push_back(value);
  }

  void ReadTextValue(Value& value) {
    const std::string_view text = ReadText();
    value.kind_ = Kind::Text;
    value.text_ = {text.data(), text.size()};
  }

  void ReadWord(std::string_view word, Value& value, bool boolean) {
    if (text_.substr(at_, word.size()) != word) Fail();
    at_ += word.size();
    value.kind_ = Kind::Boolean;
    value.boolean_ = boolean;
  }

  void ReadItems(int depth) {
    ++at_;
    const std::size_t first = pending_.size();
    SkipSpace();
    if (Next() == ']') {
      ++at_;
    } else {
      do ReadValue(depth + 1);
      while (SkipSeparator(']'));
    }
    Complete(Kind::List, first);
  }

  void ReadMembers(int depth) {
    ++at_;
    const std::size_t first = pending_.size();
    SkipSpace();
    if (Next() == '}') {
      ++at_;
    } else {
      do {
        SkipSpace();
        if (Next() != '"') Fail();
        const std::string_view key = ReadText();
        SkipSpace();
        if (Next() != ':') Fail();
        ++at_;
        ReadValue(depth + 1);
        pending_.back().key_ = key;
      } while (SkipSeparator('}'));
    }
    Complete(Kind::Object, first);
  }

  // True after a comma, false after the closing character.
  bool SkipSeparator(char closing) {
    SkipSpace();
    const char next = Next();
    if (next != ',' && next != closing) Fail();
    ++at_;
    return next == ',';
  }

  void Complete(Kind kind, std::size_t first) {
    std::vector<Value>& values = tree_.values_;
    Value container;
    container.kind_ = kind;
    container.children_ = {nullptr, static_cast<std::uint32_t>(pending_.size() - first),
                           static_cast<std::uint32_t>(values.size())};
    values.insert(values.end(), pending_.begin() + static_cast<std::ptrdiff_t>(first), pending_.end());
    pending_.resize(first);
    pending_.push_back(container);
  }

  std::string_view ReadText() {
    ++at_;
    const std::size_t begin = at_;
    for (;;) {
      const char next = Next();
      if (next == '"') return text_.substr(begin, at_++ - begin);
      if (next == '\\') break;
      SkipCharacter();
    }

    std::string& unescaped = tree_.unescaped_.emplace_back(text_.substr(begin, at_ - begin));
    for (;;) {
      const char next = Next();
      if (next == '"') {
        ++at_;
        return unescaped;
      }
      if (next == '\\') {
        ++at_;
        ReadEscape(unescaped);
      } else {
        const std::size_t from = at_;
        SkipCharacter();
        unescaped.append(text_.substr(from, at_ - from));
      }
    }
  }

  // One character of a text, which must be well-formed UTF-8 and no control character.
  void SkipCharacter() {
    const auto lead = static_cast<unsigned char>(Next());
    if (lead < 0x20) Fail();
    if (lead < 0x80) {
      ++at_;
      return;
    }
    unsigned char lowest = 0x80;
    unsigned char highest = 0xBF;
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) lowest = 0xA0;
      if (lead == 0xED) highest = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) lowest = 0x90;
      if (lead == 0xF4) highest = 0x8F;
    } else {
      Fail();
    }
    for (std::size_t index = 1; index < length; ++index) {
      ++at_;
      const auto continuation = static_cast<unsigned char>(Next());
      if (continuation < lowest || continuation > highest) Fail();
      lowest = 0x80;
      highest = 0xBF;
    }
    ++at_;
  }

  void ReadEscape(std::string& text) {
    switch (Next()) {
      case '"': text += '"'; break;
      case '\\': text += '\\'; break;
      case '/': text += '/'; break;
      case 'b': text += '\b'; break;
      case 'f': text += '\f'; break;
      case 'n': text += '\n'; break;
      case 'r': text += '\r'; break;
      case 't': text += '\t'; break;
      case 'u': return ReadCodePoint(text);
      default: Fail();
    }
    ++at_;
  }

  // After "\u"; a character beyond the first plane comes as two halves.
  void ReadCodePoint(std::string& text) {
    ++at_;
    char32_t code = ReadHexadecimal();
    if (code >= 0xDC00 && code <= 0xDFFF) Fail();
    if (code >= 0xD800 && code <= 0xDBFF) {
      if (text_.substr(at_, 2) != "\\u") Fail();
      at_ += 2;
      const char32_t low = ReadHexadecimal();
      if (low < 0xDC00 || low > 0xDFFF) Fail();
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    AppendUtf8(text, code);
  }

  char32_t ReadHexadecimal() {
    char32_t code = 0;
    for (int digit = 0; digit < 4; ++digit, ++at_) {
      const char next = Next();
      code <<= 4;
      if (IsDigit(next)) {
        code |= next - '0';
      } else if (next >= 'a' && next <= 'f') {
        code |= next - 'a' + 10;
      } else if (next >= 'A' && next <= 'F') {
        code |= next - 'A' + 10;
      } else {
        Fail();
      }
    }
    return code;
  }

  void SkipDigits() {
    if (!IsDigit(Next())) Fail();
    while (IsDigit(Next())) ++at_;
  }

  // A whole number that no 64 bits hold is read as a real one.
  void ReadNumber(Value& value) {
    const std::size_t begin = at_;
    if (Next() == '-') ++at_;
    if (Next() == '0') {
      ++at_;
    } else {
      SkipDigits();
    }
    bool whole = true;
    if (Next() == '.') {
      whole = false;
      ++at_;
      SkipDigits();
    }
    if (Next() == 'e' || Next() == 'E') {
      whole = false;
      ++at_;
      if (Next() == '+' || Next() == '-') ++at_;
      SkipDigits();
    }

    const char* const first = text_.data() + begin;
    const char* const last = text_.data() + at_;
    if (whole && std::from_chars(first, last, value.integer_).ec == std::errc()) {
      value.kind_ = Kind::Integer;
      return;
    }
    if (whole && *first != '-' && std::from_chars(first, last, value.unsigned_).ec == std::errc()) {
      value.kind_ = Kind::Unsigned;
      return;
    }
    value.kind_ = Kind::Real;
    if (std::from_chars(first, last, value.real_).ec != std::errc()) value.real_ = RealOf({first, last});
    if (!std::isfinite(value.real_)) {
      at_ = begin;  // no value of ours is that large
      Fail();
    }
  }

  JsonTree& tree_;
  const std::string_view text_;
  std::size_t at_ = 0;
  std::vector<Value> pending_;
};

JsonTree::JsonTree(std::string_view text) { Reader(*this, text).Read(); }

}  // namespace standin
