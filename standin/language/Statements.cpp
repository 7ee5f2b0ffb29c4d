/*
 * Reads statements and emits their code in the same pass, with no tree in between. Statement looks
 * at the next one or two tokens to choose a reader, and blocks, branches and loops call it again
 * for what they hold. A jump forward is emitted before its target is known, and LandHere fills it
 * in once the code in between has been emitted.
 */
#include "standin/language/Compiler.h"

namespace standin::language {

void Compiler::Statement() {
  const auto nesting = OneLevelDeeper();
  if (tokens_.Accept(U"{")) return Block();
  if (tokens_.Accept(U"if")) return If();
  if (tokens_.Accept(U"for")) return For();

  if (tokens_.Accept(U"let") || tokens_.Accept(U"Let")) {
    Let();
  } else if (!tokens_.Peek().IsName()) {
    tokens_.Refuse(kTexts("AStatement"));
  } else if (tokens_.Peek(1).Is(U"(") || tokens_.Peek(1).Is(U"->")) {
    CallStatement();
  } else {
    Assignment();
  }
  // Only a let, a call or an assignment gets here; blocks, branches and loops have returned above
  // and need no separator.
  EndOfStatement();
}

// The "{" is already taken. The loop also stops at the end of the text, so that a missing "}" is
// reported by Expect.
void Compiler::Block() {
  while (!tokens_.AtEnd() && !tokens_.Peek().Is(U"}")) Statement();
  tokens_.Expect(U"}");
}

// A chain of "else if" is read in a loop, so that its length does not count as nesting.
void Compiler::If() {
  std::vector<int> exits;
  bool hasElse = false;
  do {
    tokens_.Expect(U"(");
    const int line = tokens_.Peek().line;
    Require(Expression(), YORParmDictionary::BooleanType(), line);
    tokens_.Expect(U")");
    const int skip = Emit(Operation::JumpUnless);
    Statement();
    hasElse = tokens_.Accept(U"else");
    if (hasElse) exits.push_back(Emit(Operation::Jump));
    // This lies behind the Jump that ends the branch, so a false condition goes on with the "else"
    // part, while a branch that ran leaves the whole chain.
    LandHere(skip);
  } while (hasElse && tokens_.Accept(U"if"));

  if (hasElse) Statement();
  for (const int exit : exits) LandHere(exit);
}

// The variable takes the items as features, unless it was declared with another type.
void Compiler::For() {
  const Token& name = tokens_.TakeName();
  tokens_.ExpectWord("in");
  // The list is read before the variable is declared, so a new variable cannot be used in its own
  // list.
  Require(Expression(), YORRymContext::ListType(), name.line);
  const std::optional<int> declared = FindLocal(name);
  const int variable = declared ? *declared : DeclareLocal({name.text, YORParmDictionary::FeatureType()}, name.line);

  // The count of items starts at 0, on top of the list. The Jump below goes back to NextItem and
  // not to this constant, or the loop would start over forever.
  EmitConstant(0);
  const int next = Emit(Operation::NextItem);
  Emit(Operation::StoreItem, variable);
  Statement();
  Emit(Operation::Jump, next);
  LandHere(next);
}

void Compiler::Let() {
  const Token& name = tokens_.TakeName();
  tokens_.Expect(U"(");
  const YORIRymType_var type = tokens_.TakeType();
  tokens_.Expect(U")");
  // The default is stored by code that runs, so a "let" inside a loop resets its variable on each
  // pass.
  EmitConstant(YORRymValue::DefaultOf(type));
  Emit(Operation::StoreLocal, DeclareLocal({name.text, type}, name.line));
}

void Compiler::Assignment() {
  const Token& name = tokens_.Take();
  tokens_.Expect(U"=");
  if (const std::optional<int> local = FindLocal(name)) {
    Require(Expression(), program_.body_->locals[*local].type, name.line);
    EmitAt(name.line, Operation::StoreLocal, *local);
    return;
  }

  const std::optional<Scope::Symbol> symbol = scope_.Find(name.text);
  if (!symbol) Fail(name.line, "UnknownName", name.text);
  if (!symbol->isAssignable) Fail(name.line, "NotAssignable", name.text);
  // The slot is taken before the right side is read, which keeps slots in the order of first
  // mention: in "a = b", a comes before b.
  const int slot = SlotFor(name, *symbol);
  program_.slots_[slot].isAssigned = true;
  Require(Expression(), symbol->type, name.line);
  EmitAt(name.line, Operation::Store, slot);
}

void Compiler::CallStatement() {
  Postfix();
  // The result is not used. Left on the stack, it would lie above the list and count of a loop
  // around this call.
  Emit(Operation::Drop);
}

void Compiler::EndOfStatement() {
  if (tokens_.Accept(U";") || tokens_.AtEnd() || tokens_.AtNewLine()) return;
  // Both are left in place for Block and If to take.
  if (!tokens_.Peek().Is(U"}") && !tokens_.Peek().Is(U"else")) tokens_.Refuse(kTexts("ANewLine"));
}

}  // namespace standin::language
