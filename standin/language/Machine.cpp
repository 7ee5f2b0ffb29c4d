/*
 * Runs compiled stack code, one Machine for one run. Run fetches instructions and Execute carries
 * them out: operands come from the stack, results go back on it, and constants, slots, locals and
 * functions are found by the instruction's operand. Slots belong to the caller and are changed in
 * place, while locals live in the Machine. A YORError raised by an instruction leaves as an Error
 * with that instruction's line.
 */
#include "standin/language/Machine.h"

#include <cmath>

#include "standin/language/Library.h"

namespace standin::language {
namespace {

// Numbers this close, relatively, are equal: 0.1mm + 0.2mm == 0.3mm.
constexpr double kRoundingError = 1e-12;

// A text that is doubled again and again must not exhaust the memory.
constexpr int kLongestText = 1'000'000;

// Most expressions need no deeper a stack: room for them is made at once.
constexpr std::size_t kUsualDepth = 4;

// A relation used as a function may come to call itself.
constexpr int kDeepestCall = 50;
// Shared by all machines, so that a relation run by another Machine during a call counts as well.
// It is a plain global, so machines must not run on several threads at once.
int callDepth = 0;

}  // namespace

Machine::Machine(const Program& program, std::span<YORRymValue> slots, std::span<const YORRymValue> arguments)
    : program_(program), slots_(slots), locals_(arguments.begin(), arguments.end()) {
  YOR_ASSERT(slots.size() == program.slots_.size());
  stack_.reserve(kUsualDepth);
  // The arguments fill the first locals in order; the others start with the default of their type.
  while (locals_.size() < program.body_->locals.size()) {
    locals_.push_back(YORRymValue::DefaultOf(program.body_->locals[locals_.size()].type));
  }
}

std::vector<YORRymValue> Machine::Run() && {
  while (next_ < program_.body_->code.size()) {
    // The position moves on before the instruction runs, so a jump can simply overwrite it.
    const Program::Instruction& instruction = program_.body_->code[next_++];
    line_ = instruction.line;
    try {
      Execute(instruction.operation, instruction.operand);
    } catch (const YORError& error) {
      // Failures in function bodies know no line of this program, so they get it here. An Error is
      // a YORError too and is rebuilt with the current line.
      throw Error(line_, error.what());
    }
  }
  return std::move(stack_);
}

void Machine::Execute(Operation operation, int operand) {
  switch (operation) {
    case Operation::Push: Push(program_.body_->constants[operand]); break;
    case Operation::Drop: Pop(); break;
    case Operation::Load: Load(slots_[operand], program_.slots_[operand].type); break;
    case Operation::Store: slots_[operand] = PopAs(program_.slots_[operand].type); break;
    case Operation::LoadLocal: Load(locals_[operand], program_.body_->locals[operand].type); break;
    case Operation::StoreLocal: locals_[operand] = PopAs(program_.body_->locals[operand].type); break;
    case Operation::Call: Call(*program_.body_->functions[operand]); break;
    case Operation::Result: Push(PopAs(program_.body_->resultType)); break;
    case Operation::Negate: Push(-Pop().AsReal()); break;
    case Operation::Not: Push(!Pop().AsBoolean()); break;
    case Operation::Add:
    case Operation::Subtract:
    case Operation::Multiply:
    case Operation::Divide:
    case Operation::Power: Calculate(operation); break;
    case Operation::Concatenate: Concatenate(); break;
    // Different values that are neither numbers nor texts compare as unordered: Differ is then
    // true, while Equal and the four order tests are false.
    case Operation::Equal: Push(Compare() == 0); break;
    case Operation::Differ: Push(Compare() != 0); break;
    case Operation::Less: Push(Compare() < 0); break;
    case Operation::LessOrEqual: Push(Compare() <= 0); break;
    case Operation::Greater: Push(Compare() > 0); break;
    case Operation::GreaterOrEqual: Push(Compare() >= 0); break;
    case Operation::Jump: next_ = operand; break;
    case Operation::JumpUnless: next_ = Pop().AsBoolean() ? next_ : operand; break;
    case Operation::AndThen: ShortCut(false, operand); break;
    case Operation::OrElse: ShortCut(true, operand); break;
    case Operation::NextItem: NextItem(operand); break;
    case Operation::StoreItem: locals_[operand] = ItemAs(Pop(), program_.body_->locals[operand].type); break;
  }
}

YORRymValue Machine::Pop() {
  YORRymValue value = std::move(stack_.back());
  stack_.pop_back();
  return value;
}

void Machine::Load(const YORRymValue& value, const YORIRymType_var& type) {
  if (!value.IsSet()) Fail(line_, "NoValue");
  // An enumerated value goes on the stack as the text it is shown as, so Compare treats it as
  // text.
  Push(value.GetKind() == YORRymValue::Kind::Enumerated ? value.Show(type) : value);
}

YORRymValue Machine::PopAs(const YORIRymType_var& type) {
  const YORRymValue value = Pop();
  std::optional<YORRymValue> converted = value.ConvertedTo(type);
  if (!converted) Fail(line_, "DoesNotFit", value.Show(type), type->UserName());
  return std::move(*converted);
}

void Machine::Calculate(Operation operation) {
  const double right = Pop().AsReal();
  const double left = Pop().AsReal();
  if (operation == Operation::Divide && right == 0) Fail(line_, "DivisionByZero");
  const double result = operation == Operation::Add        ? left + right
                        : operation == Operation::Subtract ? left - right
                        : operation == Operation::Multiply ? left * right
                        : operation == Operation::Divide   ? left / right
                                                           : std::pow(left, right);
  // Catches overflow, such as 1e200 * 1e200, and powers with no real result, such as (-8) ** 0.5.
  if (!std::isfinite(result)) Fail(line_, "NoFiniteResult");
  Push(result);
}

void Machine::Concatenate() {
  const YORRymValue right = Pop();
  const YORRymValue left = Pop();
  if (left.AsText().Length() + right.AsText().Length() > kLongestText) Fail(line_, "TextTooLong");
  Push(left.AsText() + right.AsText());
}

std::partial_ordering Machine::Compare() {
  const YORRymValue right = Pop();
  const YORRymValue left = Pop();
  if (left.IsNumber()) {
    const double a = left.AsReal();
    const double b = right.AsReal();
    // The allowance grows with the left operand: 0.1 + 0.2 differs from 0.3 by about 5.6e-17, well
    // below 3e-13, so they are equal.
    return std::abs(a - b) <= kRoundingError * std::abs(a) ? std::partial_ordering::equivalent : a <=> b;
  }
  if (left.GetKind() == YORRymValue::Kind::Text) return left.AsText() <=> right.AsText();
  return left == right ? std::partial_ordering::equivalent : std::partial_ordering::unordered;
}

void Machine::ShortCut(bool decisive, int target) {
  // The deciding value stays on the stack as the result; otherwise it goes, to make room for that
  // of the next operand. Either way one value is there at the target.
  if (stack_.back().AsBoolean() == decisive) {
    next_ = target;
  } else {
    Pop();
  }
}

// While a loop runs, the stack holds its list and the number of items taken.
void Machine::NextItem(int exit) {
  // With 0 items taken, the position is 1. At the end of the list neither list nor count is put
  // back, so the loop leaves nothing behind.
  const int position = Pop().AsInteger() + 1;
  const YORRymValue list = Pop();
  if (!list.AsList().HasPosition(position)) {
    next_ = exit;
    return;
  }
  stack_.insert(stack_.end(), {list, position, list.AsList()[position]});
}

void Machine::Call(const Function& function) {
  // The depth starts at 0, so 50 nested calls run and the 51st fails.
  if (callDepth >= kDeepestCall) Fail(line_, "EndlessCalls", function.Name());
  const YORScopedValue deeper(callDepth, callDepth + 1);

  std::vector<YORRymValue> arguments(function.Arguments().size());
  for (int position = function.Arguments().Size(); position >= 1; --position) {
    arguments[position - 1] = PopAs(function.Arguments()[position].type);
  }
  const YORRymValue result = function.Call(arguments);
  if (!std::isfinite(result.AsReal())) Fail(line_, "OutsideDomain", function.Name());
  // A function without a result type still pushes its value, so a finished call leaves one value
  // on the stack in either case.
  function.ResultType() ? Load(result, function.ResultType()) : Push(result);
}

}  // namespace standin::language
