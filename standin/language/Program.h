// A body of the expression language, compiled. It knows no document: each name stands for a numbered slot.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "standin/language/Error.h"
#include "standin/language/Function.h"

namespace standin::language {

// Tells the compiler what names mean.
class Scope {
 public:
  struct Symbol {
    YORBaseUnknown_var object;  // names that give the same object share a slot
    YORIRymType_var type;
    bool isAssignable = true;
  };

  virtual ~Scope() = default;

  // `path` has no back quotes.
  virtual std::optional<Symbol> Find(const YORUnicodeString& path) const = 0;
};

// What a body is expected to be.
struct Grammar {
  enum class Form { Expression, Statements, Equations };

  Form form = Form::Expression;
  YORIRymType_var result;  // what an expression must give; null for anything
  unsigned usage = YORRymUsage::kFormula;
  YORListVal<YORRymTypedName> arguments;
};

// The arguments in "(a:#In Length, b:#In Real) : VoidType". Throws Error.
YORListVal<YORRymTypedName> ParseSignature(const YORUnicodeString& signature);

class Program {
 public:
  // In the order of their first mention.
  struct Slot {
    YORBaseUnknown_var object;
    YORIRymType_var type;
    bool isAssigned = false;
  };

  // Of one equation, in internal units.
  struct Sides {
    double left = 0;
    double right = 0;
    double unit = 1;  // a usual size for its dimension: 1mm for a length, 1mm2 for an area
  };

  // Throws Error.
  static Program Compile(const YORUnicodeString& text, const Grammar& grammar, const Scope& scope);

  const std::vector<Slot>& Slots() const { return slots_; }

  // The same program with other objects in its slots, one for each slot in order. It is what compiling would give
  // only when they are distinct and each is of its slot's type and as assignable as the slot needs.
  // The copy shares the body, so that only its slots are made anew.
  template <class Handles>
  Program WithSlotObjects(const Handles& objects) const {
    YOR_ASSERT(std::size(objects) == slots_.size());
    Program rebound = *this;
    auto object = std::begin(objects);
    for (Slot& slot : rebound.slots_) slot.object = YORBaseUnknown_var(*object++);
    return rebound;
  }

  // Another object in one slot, on the same terms as WithSlotObjects.
  void SetSlotObject(std::size_t slot, YORBaseUnknown_var object) { slots_[slot].object = std::move(object); }
  const YORIRymType_var& ResultType() const { return body_->resultType; }

  // The text with its layout and comments, and each name replaced by the path of its slot.
  YORUnicodeString Render(const std::function<YORUnicodeString(const Slot&)>& pathOf) const;

  // These take a value for each slot and throw Error. Statements assign to `values` and give an unset value.
  YORRymValue Run(std::span<YORRymValue> values, std::span<const YORRymValue> arguments = {}) const;

  std::vector<Sides> Equate(std::span<YORRymValue> values) const;

  std::size_t EquationCount() const { return body_->equationUnits.size(); }

 private:
  friend class Compiler;
  friend class Machine;

  // For a machine with a stack of values, which needs no recursion however long the body is.
  // clang-format off
  enum class Operation {
    Push, Drop, Load, Store, LoadLocal, StoreLocal, Call, Result,
    Negate, Not, Add, Subtract, Multiply, Divide, Power, Concatenate,
    Equal, Differ, Less, LessOrEqual, Greater, GreaterOrEqual,
    Jump, JumpUnless, AndThen, OrElse, NextItem, StoreItem,
  };
  // clang-format on

  struct Instruction {
    Operation operation;
    int operand;
    int line;
  };

  struct Mention {
    int start;
    int length;
    int slot;
  };

  // What compiling gives besides the slots. Copies with other objects in their slots share it: it is written only
  // while the program is compiled.
  struct Body {
    YORUnicodeString text;
    std::vector<Mention> mentions;
    std::vector<YORRymTypedName> locals;  // the arguments come first
    std::vector<YORRymValue> constants;
    std::vector<Function_var> functions;
    std::vector<Instruction> code;
    std::vector<double> equationUnits;
    YORIRymType_var resultType;
  };

  std::shared_ptr<Body> body_ = std::make_shared<Body>();
  std::vector<Slot> slots_;
};

}  // namespace standin::language
