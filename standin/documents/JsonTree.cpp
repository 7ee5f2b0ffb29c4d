#include "standin/documents/JsonTree.h"

#include <cmath>
#include <iterator>
#include <limits>

#include <nlohmann/json.hpp>

namespace standin {
namespace {

// The texts and keys of a few hundred lines; a longer text has a block of its own.
constexpr std::size_t kBlockSize = 64 * 1024;

// The values of a hundred lines or so; a longer list has a block of its own.
constexpr std::size_t kValuesPerBlock = 2048;

// Walks the text for the parser, and tells where the parser has got to.
class TrackedCharacter {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  TrackedCharacter(const char* at, const char** reached) : at_(at), reached_(reached) {}

  reference operator*() const {
    *reached_ = at_;
    return *at_;
  }
  TrackedCharacter& operator++() {
    ++at_;
    return *this;
  }
  TrackedCharacter operator++(int) {
    TrackedCharacter former = *this;
    ++at_;
    return former;
  }
  bool operator==(const TrackedCharacter& other) const { return at_ == other.at_; }

 private:
  const char* at_;
  const char** reached_;
};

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

// The parser hands the values over one by one. They wait on a stack until their list or object is complete; then
// they move into the tree side by side, where their container finds them.
class JsonTree::Reader final : public nlohmann::json_sax<nlohmann::json> {
 public:
  Reader(JsonTree& tree, std::string_view text) : tree_(tree), text_(text), reached_(text.data()) {}

  // The parser's own steps, a call for each character, are worth folding into one loop.
  [[gnu::flatten]] void Read() {
    const TrackedCharacter first(text_.data(), &reached_);
    const TrackedCharacter last(text_.data() + text_.size(), &reached_);
    if (!nlohmann::json::sax_parse(first, last, this)) Fail(refusedAt_);
    tree_.root_ = pending_.back();
  }

  bool null() override { return Add(Value()); }

  bool boolean(bool boolean) override {
    Value value;
    value.kind_ = Kind::Boolean;
    value.boolean_ = boolean;
    return Add(value);
  }

  // A whole number that no signed 64 bits hold stays unsigned.
  bool number_integer(number_integer_t number) override { return AddInteger(number); }
  bool number_unsigned(number_unsigned_t number) override {
    if (number <= static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max())) {
      return AddInteger(static_cast<std::int64_t>(number));
    }
    Value value;
    value.kind_ = Kind::Unsigned;
    value.unsigned_ = number;
    return Add(value);
  }

  // No value of ours is too large for a double, so such a number is a damage.
  bool number_float(number_float_t number, const string_t& spelling) override {
    if (!std::isfinite(number)) return Refuse(spelling);
    Value value;
    value.kind_ = Kind::Real;
    value.real_ = number;
    return Add(value);
  }

  bool string(string_t& text) override {
    const std::string_view kept = Kept(text);
    Value value;
    value.kind_ = Kind::Text;
    value.text_ = {kept.data(), kept.size()};
    return Add(value);
  }

  bool binary(binary_t&) override { return false; }  // no text holds one

  bool start_object(std::size_t) override { return Open(); }
  bool end_object() override { return Close(Kind::Object); }
  bool start_array(std::size_t) override { return Open(); }
  bool end_array() override { return Close(Kind::List); }

  bool key(string_t& key) override {
    key_ = Kept(key);
    return true;
  }

  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
    Fail(position > 0 ? position - 1 : 0);
  }

 private:
  // Where a list or an object began on the stack, and under which key.
  struct Opening {
    std::size_t first;
    std::string_view key;
  };

  [[noreturn]] static void Fail(std::size_t offset) { throw SyntaxError{offset}; }

  // The parser has just read the closing quote. A text without escapes is found as it stands just before, in the
  // file's own characters; only the others are copied.
  std::string_view Kept(const string_t& text) {
    const std::size_t end = static_cast<std::size_t>(reached_ - text_.data());
    if (end >= text.size()) {
      const std::string_view written = text_.substr(end - text.size(), text.size());
      if (written == text) return written;
    }
    return tree_.Keep(text);
  }

  bool AddInteger(std::int64_t number) {
    Value value;
    value.kind_ = Kind::Integer;
    value.integer_ = number;
    return Add(value);
  }

  bool Add(Value value) {
    value.SetKey(std::exchange(key_, {}));
    pending_.push_back(value);
    return true;
  }

  bool Open() {
    openings_.push_back({pending_.size(), std::exchange(key_, {})});
    return true;
  }

  bool Close(Kind kind) {
    const Opening opening = openings_.back();
    openings_.pop_back();
    const std::span<const Value> children = std::span<const Value>(pending_).subspan(opening.first);
    Value container;
    container.kind_ = kind;
    container.SetKey(opening.key);
    container.children_ = {tree_.Keep(children), children.size()};
    pending_.resize(opening.first);
    pending_.push_back(container);
    return true;
  }

  // The parser has read the spelling and at most the character after it.
  bool Refuse(const string_t& spelling) {
    const std::size_t reached = static_cast<std::size_t>(reached_ - text_.data());
    refusedAt_ = text_.rfind(spelling, reached);
    if (refusedAt_ == std::string_view::npos) refusedAt_ = reached;
    return false;
  }

  JsonTree& tree_;
  std::string_view text_;
  const char* reached_;
  std::size_t refusedAt_ = 0;
  std::string_view key_;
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
