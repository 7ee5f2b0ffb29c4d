// A JSON text read at once into compact values, for files of many thousand lines.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

class JsonTree {
 public:
  enum class Kind : std::uint8_t { Null, Boolean, Integer, Unsigned, Real, Text, List, Object };

  class Value {
   public:
    Kind GetKind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsBoolean() const { return kind_ == Kind::Boolean; }
    bool IsInteger() const { return kind_ == Kind::Integer || kind_ == Kind::Unsigned; }
    bool IsReal() const { return kind_ == Kind::Real; }
    bool IsNumber() const { return IsInteger() || IsReal(); }
    bool IsText() const { return kind_ == Kind::Text; }
    bool IsList() const { return kind_ == Kind::List; }
    bool IsObject() const { return kind_ == Kind::Object; }

    // Each throws WrongKind for a value of another kind.
    bool Boolean() const;
    double Real() const;  // of any number, or of a Boolean as 0 or 1
    std::int64_t Integer() const;
    std::uint64_t Unsigned() const;
    std::string_view Text() const;

    // The items of a list, or the members of an object with their keys; nothing for any other value.
    std::span<const Value> Items() const {
      return IsList() || IsObject() ? std::span<const Value>(children_.items, children_.count)
                                    : std::span<const Value>();
    }
    std::string_view Key() const { return {key_, keySize_}; }

    // Of a key that an object holds more than once, the last counts. Null when it is absent or this is no object.
    const Value* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    // Whether an earlier member of the same object has the same key.
    bool RepeatsAnEarlierKey(const Value& object) const;

   private:
    friend class JsonTree;

    // A text, as a view would hold it.
    struct Characters {
      const char* data;
      std::size_t size;
    };

    void SetKey(std::string_view key) {
      key_ = key.data();
      keySize_ = static_cast<std::uint32_t>(key.size());
    }

    // Those of a list or an object lie side by side in the tree.
    struct Children {
      const Value* items;
      std::size_t count;
    };

    // The key is kept in pieces so that a value takes half a cache line.
    const char* key_ = nullptr;
    union {
      bool boolean_;
      std::int64_t integer_ = 0;
      std::uint64_t unsigned_;
      double real_;
      Characters text_;
      Children children_;
    };
    std::uint32_t keySize_ = 0;
    Kind kind_ = Kind::Null;
  };

  // Where the text stops being JSON, from 0.
  struct SyntaxError {
    std::size_t offset;
  };

  struct WrongKind {};

  // Throws SyntaxError. Most texts and keys of the tree are views of `text`, which must outlive it.
  explicit JsonTree(std::string_view text);
  JsonTree(const JsonTree&) = delete;
  JsonTree& operator=(const JsonTree&) = delete;

  const Value& Root() const { return root_; }

 private:
  class Reader;

  // Copies the characters into the blocks below, where they stay as more come: for a text that has escapes.
  std::string_view Keep(std::string_view text);

  // The same for the values of a list or an object, which are never split between blocks.
  const Value* Keep(std::span<const Value> values);

  Value root_;
  std::vector<std::vector<Value>> valueBlocks_;  // each filled no further than the room that it was given
  std::vector<std::unique_ptr<char[]>> blocks_;  // of the texts and keys, side by side
  char* free_ = nullptr;                         // in the last block
  std::size_t room_ = 0;
};

}  // namespace standin
