/*
 * Parses expressions by recursive descent, checks their types and emits stack code, all in one
 * pass. Each level of precedence has a method that calls the next tighter one: or, and, not,
 * comparison, sum, product, sign, power, then arrow and point. A method returns the Typing of the
 * one value that its code leaves on the stack. Operands are emitted before their operator, so
 * Machine finds the right operand on top.
 */
#include "standin/language/Compiler.h"
#include "standin/language/Vocabulary.h"

namespace standin::language {
namespace {

using namespace YORParmDictionary;

Typing Checked(const std::optional<Typing>& result, const Token& sign, const Typing& left, const Typing& right) {
  if (!result) Fail(sign.line, "WrongOperands", sign.text, left.Name(), right.Name());
  return *result;
}

YORUnicodeString NamesOf(const std::vector<Typing>& typings) {
  YORListValYORUnicodeString names;
  for (const Typing& typing : typings) names.Append(typing.Name());
  return YORUnicodeString::Join(names, ", ");
}

// The owner's own attribute comes first. Otherwise a Member of that name serves if it accepts the
// owner as its single argument; other kinds of functions are passed over.
Function_var FindAttribute(const Typing& owner, const YORUnicodeString& name) {
  const Vocabulary& vocabulary = Vocabulary::Current();
  if (Function_var attribute = vocabulary.FindAttribute(owner.Type(), name)) return attribute;
  for (const Function_var& function : vocabulary.Named(name)) {
    if (function->Kind() == YORRymSignatureKind::Member && function->ResultFor({&owner, 1})) return function;
  }
  return nullptr;
}

}  // namespace

Typing Compiler::Expression() {
  const auto nesting = OneLevelDeeper();
  return Logical(U"or", Operation::OrElse, &Compiler::Conjunction);
}

Typing Compiler::Conjunction() { return Logical(U"and", Operation::AndThen, &Compiler::Negation); }

// In "a or b", OrElse keeps a true a and jumps behind b; otherwise it drops a, and the value of b
// takes its place. In "a or b or c" the first jump lands on the second OrElse, which sees the same
// true and jumps on. Without a keyword the operand's type passes through unchecked, so a lone
// number stays a number.
Typing Compiler::Logical(std::u32string_view keyword, Operation shortCut, Typing (Compiler::*operand)()) {
  const Typing first = (this->*operand)();
  while (tokens_.Accept(keyword)) {
    const int line = tokens_.Previous().line;
    Require(first, BooleanType(), line);
    const int jump = Emit(shortCut);
    Require((this->*operand)(), BooleanType(), line);
    LandHere(jump);
  }
  return first;
}

// This binds looser than a comparison: "not a == b" negates the result of "a == b".
Typing Compiler::Negation() {
  if (!tokens_.Accept(U"not")) return Comparison();
  const auto nesting = OneLevelDeeper();
  const int line = tokens_.Previous().line;
  Require(Negation(), BooleanType(), line);
  Emit(Operation::Not);
  return BooleanType();
}

// Takes one comparison at most: in "a < b < c" the second sign stays unread for the caller.
Typing Compiler::Comparison() {
  static constexpr std::pair<std::u32string_view, Operation> kComparisons[] = {
      {U"==", Operation::Equal},       {U"!=", Operation::Differ}, {U"<", Operation::Less},
      {U"<=", Operation::LessOrEqual}, {U">", Operation::Greater}, {U">=", Operation::GreaterOrEqual}};

  const Typing left = Sum();
  for (const auto& [symbol, operation] : kComparisons) {
    if (!tokens_.Peek().Is(symbol)) continue;
    const Token& sign = tokens_.Take();
    const Typing right = Sum();
    const bool makesSense = left.IsNumber() || left.IsText() || sign.Is(U"==") || sign.Is(U"!=");
    Checked(makesSense ? left.CommonWith(right) : std::nullopt, sign, left, right);
    Emit(operation);
    return BooleanType();
  }
  return left;
}

Typing Compiler::Sum() {
  Typing left = Product();
  while (tokens_.Peek().Is(U"+") || tokens_.Peek().Is(U"-")) {
    const Token& sign = tokens_.Take();
    const Typing right = Product();
    const bool joinsTexts = left.IsText() && sign.Is(U"+");
    left = Checked(left.IsNumber() || joinsTexts ? left.CommonWith(right) : std::nullopt, sign, left, right);
    EmitAt(sign.line, joinsTexts ? Operation::Concatenate : sign.Is(U"+") ? Operation::Add : Operation::Subtract);
  }
  return left;
}

Typing Compiler::Product() {
  Typing left = Signed();
  while (tokens_.Peek().Is(U"*") || tokens_.Peek().Is(U"/")) {
    const Token& sign = tokens_.Take();
    const Typing right = Signed();
    const bool multiplies = sign.Is(U"*");
    left = Checked(multiplies ? left.Times(right) : left.DividedBy(right), sign, left, right);
    EmitAt(sign.line, multiplies ? Operation::Multiply : Operation::Divide);
  }
  return left;
}

// A sign binds looser than a power: -2 ** 2 is -(2 ** 2) = -4. A plus emits nothing, but its
// operand must still be one that can be negated.
Typing Compiler::Signed() {
  if (!tokens_.Peek().Is(U"-") && !tokens_.Peek().Is(U"+")) return Power();
  const auto nesting = OneLevelDeeper();
  const Token& sign = tokens_.Take();
  const Typing operand = Signed();
  const std::optional<Typing> negated = operand.Negated();
  if (!negated) Fail(sign.line, "WrongOperand", sign.text, operand.Name());
  if (sign.Is(U"+")) return operand;
  Emit(Operation::Negate);
  return *negated;
}

Typing Compiler::Power() {
  const Typing base = Postfix();
  if (!tokens_.Peek().Is(U"**")) return base;
  const auto nesting = OneLevelDeeper();
  const Token& sign = tokens_.Take();
  // Reading the exponent through Signed allows 2 ** -1 and groups from the right: 2 ** 3 ** 2 is 2
  // ** 9 = 512.
  const Typing exponent = Signed();
  EmitAt(sign.line, Operation::Power);
  return Checked(base.ToThePower(exponent), sign, base, exponent);
}

Typing Compiler::Postfix() {
  Typing typing = Primary();
  while (tokens_.Peek().Is(U"->") || tokens_.Peek().Is(U".")) {
    // The receiver's value is on the stack before the arguments are parsed, so it becomes the
    // first argument of the function.
    typing = tokens_.Take().Is(U".") ? Attribute(typing) : Call(tokens_.TakeName(), typing);
  }
  return typing;
}

Typing Compiler::Primary() {
  const Token& token = tokens_.Peek();
  if (token.IsName()) {
    tokens_.Take();
    return AtArgumentList() ? Call(token, std::nullopt) : Variable(token);
  }
  if (token.kind == Token::Kind::Number) {
    EmitConstant(tokens_.Take().number);
    return Typing::OfLiteral(token.type, token.number);
  }
  if (token.kind == Token::Kind::Text) {
    EmitConstant(tokens_.Take().text);
    return StringType();
  }
  if (token.Is(U"true") || token.Is(U"false")) {
    EmitConstant(tokens_.Take().Is(U"true"));
    return BooleanType();
  }
  if (!tokens_.Accept(U"(")) tokens_.Refuse(kTexts("AValue"));
  const Typing inner = Expression();
  tokens_.Expect(U")");
  return inner;
}

// The first match wins: a local variable hides a symbol of the scope, which hides a constant,
// which hides a function without arguments.
Typing Compiler::Variable(const Token& name) {
  if (const std::optional<int> local = FindLocal(name)) {
    Emit(Operation::LoadLocal, *local);
    return program_.body_->locals[*local].type;
  }
  if (const std::optional<Scope::Symbol> symbol = scope_.Find(name.text)) {
    Emit(Operation::Load, SlotFor(name, *symbol));
    return symbol->type;
  }
  if (const std::optional<double> constant = FindConstant(name.text)) {
    EmitConstant(*constant);
    return RealType();
  }
  const auto needsNothing = [](const Function_var& function) { return function->Arguments().IsEmpty(); };
  // A function that needs arguments does not count here, so its bare name is reported as unknown.
  if (std::ranges::none_of(Vocabulary::Current().Named(name.text), needsNothing)) {
    Fail(name.line, "UnknownName", name.text);
  }
  return Call(name, std::nullopt);
}

Typing Compiler::Attribute(const Typing& owner) {
  const Token& name = tokens_.TakeName();
  const Function_var attribute = FindAttribute(owner, name.text);
  if (!attribute) Fail(name.line, "UnknownAttribute", owner.Name(), name.text);
  EmitCall(attribute, name.line);
  return attribute->ResultType();
}

Typing Compiler::Call(const Token& name, std::optional<Typing> receiver) {
  const Vocabulary::Functions& namesakes = Vocabulary::Current().Named(name.text);
  if (namesakes.IsEmpty()) Fail(name.line, "UnknownFunction", name.text);
  std::vector<Typing> arguments;
  if (receiver) arguments.push_back(*receiver);
  if (AtArgumentList()) ArgumentList(arguments);

  // The code for the arguments is already emitted, so the choice rests on their types alone. The
  // first namesake that takes them decides, so the order of namesakes matters; if its usage is not
  // allowed here, later ones are not tried.
  for (const Function_var& function : namesakes) {
    const std::optional<Typing> result = function->ResultFor(arguments);
    if (!result) continue;
    if (!(function->UsageMask() & grammar_.usage)) Fail(name.line, "FunctionNotAllowed", name.text);
    EmitCall(function, name.line);
    return *result;
  }
  Fail(name.line, "WrongArguments", name.text, NamesOf(arguments), namesakes.First()->DisplayText());
}

void Compiler::ArgumentList(std::vector<Typing>& arguments) {
  tokens_.Expect(U"(");
  if (tokens_.Accept(U")")) return;
  do {
    arguments.push_back(Expression());
  } while (tokens_.Accept(U","));
  tokens_.Expect(U")");
}

void Compiler::EmitCall(const Function_var& function, int line) {
  // The operand is the index that the function gets by the push below, so the size must be read
  // first.
  EmitAt(line, Operation::Call, static_cast<int>(program_.body_->functions.size()));
  program_.body_->functions.push_back(function);
}

}  // namespace standin::language
