#include "standin/language/Compiler.h"

#include <cmath>

namespace standin::language {
namespace {

// Of parentheses, signs and blocks within one another. It bounds the compiler's recursion.
constexpr int kDeepestNesting = 200;

// Parts are measured in millimetres, and kept in metres.
double UsualSizeOf(const Typing& typing) {
  constexpr double kMillimetre = 1e-3;
  const auto powerOfLength = typing.GetDimension().front();
  return powerOfLength > 0 ? std::pow(kMillimetre, powerOfLength) : 1;
}

}  // namespace

Compiler::Compiler(const YORUnicodeString& text, const Grammar& grammar, const Scope& scope)
    : grammar_(grammar), scope_(scope), tokens_(text) {
  program_.body_->text = text;
}

Program Compiler::Compile() && {
  for (const YORRymTypedName& argument : grammar_.arguments) DeclareLocal(argument, 1);
  switch (grammar_.form) {
    case Grammar::Form::Expression: WholeExpression(); break;
    case Grammar::Form::Equations: Equations(); break;
    case Grammar::Form::Statements:
      while (!tokens_.AtEnd()) Statement();
  }
  program_.body_->code.shrink_to_fit();
  return std::move(program_);
}

void Compiler::WholeExpression() {
  const int line = tokens_.Peek().line;
  const Typing typing = Expression();
  tokens_.ExpectEnd();
  if (grammar_.result) Require(typing, grammar_.result, line);
  program_.body_->resultType = grammar_.result ? grammar_.result : typing.Type();
  Emit(Operation::Result);
}

void Compiler::Equations() {
  while (!tokens_.AtEnd()) {
    const Typing left = Sum();
    tokens_.Expect(U"==");
    const int line = tokens_.Previous().line;
    const Typing right = Sum();
    if (!left.IsNumber() || !left.CommonWith(right)) Fail(line, "WrongOperands", "==", left.Name(), right.Name());
    program_.body_->equationUnits.push_back(UsualSizeOf(*left.CommonWith(right)));
    if (!tokens_.AtEnd()) tokens_.Expect(U";");
  }
}

int Compiler::Emit(Operation operation, int operand) { return EmitAt(tokens_.Previous().line, operation, operand); }

int Compiler::EmitAt(int line, Operation operation, int operand) {
  program_.body_->code.push_back({operation, operand, line});
  return static_cast<int>(program_.body_->code.size()) - 1;
}

void Compiler::EmitConstant(YORRymValue value) {
  Emit(Operation::Push, static_cast<int>(program_.body_->constants.size()));
  program_.body_->constants.push_back(std::move(value));
}

void Compiler::LandHere(int jump) {
  program_.body_->code[jump].operand = static_cast<int>(program_.body_->code.size());
}

int Compiler::DeclareLocal(const YORRymTypedName& local, int line) {
  const auto [entry, isNew] = localOf_.try_emplace(local.name, static_cast<int>(program_.body_->locals.size()));
  if (!isNew) Fail(line, "DeclaredTwice", local.name);
  program_.body_->locals.push_back(local);
  return entry->second;
}

// Back quotes reach a parameter that a local variable hides.
std::optional<int> Compiler::FindLocal(const Token& name) const {
  const auto found = localOf_.find(name.text);
  if (found == localOf_.end()) return std::nullopt;
  const bool meansParameter = name.kind == Token::Kind::QuotedName && scope_.Find(name.text);
  return meansParameter ? std::nullopt : std::optional(found->second);
}

int Compiler::SlotFor(const Token& name, const Scope::Symbol& symbol) {
  const auto [entry, isNew] = slotOf_.try_emplace(symbol.object.Object(), static_cast<int>(program_.slots_.size()));
  if (isNew) program_.slots_.push_back({symbol.object, symbol.type});
  program_.body_->mentions.push_back({name.start, name.length, entry->second});
  return entry->second;
}

void Compiler::Require(const Typing& given, const Typing& wanted, int line) const {
  if (given.Fits(wanted)) return;
  const YORIRymMagnitude_var magnitude = wanted.Type();
  if (magnitude && given.Fits(YORParmDictionary::RealType())) {
    Fail(line, "UnitMissing", wanted.Name(), magnitude->DisplayUnit()->Symbol());
  }
  Fail(line, "WrongType", wanted.Name(), given.Name());
}

YORScopedValue<int> Compiler::OneLevelDeeper() {
  if (depth_ >= kDeepestNesting) Fail(tokens_.Peek().line, "TooDeep", YORUnicodeString::FromNumber(kDeepestNesting));
  return YORScopedValue(depth_, depth_ + 1);
}

}  // namespace standin::language
