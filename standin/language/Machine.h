#pragma once

#include <compare>

#include "standin/language/Program.h"

namespace standin::language {

// One run of a program.
class Machine {
 public:
  Machine(const Program& program, std::span<YORRymValue> slots, std::span<const YORRymValue> arguments);

  // What is left on the stack: an expression's value, or the two sides of each equation.
  std::vector<YORRymValue> Run() &&;

 private:
  using Operation = Program::Operation;

  void Execute(Operation operation, int operand);
  void Push(YORRymValue value) { stack_.push_back(std::move(value)); }
  YORRymValue Pop();
  void Load(const YORRymValue& value, const YORIRymType_var& type);
  YORRymValue PopAs(const YORIRymType_var& type);
  void Calculate(Operation operation);
  void Concatenate();
  std::partial_ordering Compare();
  void ShortCut(bool decisive, int target);
  void NextItem(int exit);
  void Call(const Function& function);

  const Program& program_;
  std::span<YORRymValue> slots_;
  std::vector<YORRymValue> locals_;
  std::vector<YORRymValue> stack_;
  std::size_t next_ = 0;
  int line_ = 1;
};

}  // namespace standin::language
