#pragma once

#include <unordered_map>

#include "standin/language/Program.h"
#include "standin/language/TokenReader.h"

namespace standin::language {

// Parses a body, checks its types and writes its code, in one pass.
class Compiler {
 public:
  Compiler(const YORUnicodeString& text, const Grammar& grammar, const Scope& scope);

  Program Compile() &&;

 private:
  using Operation = Program::Operation;

  // Compiler.cpp
  void WholeExpression();
  void Equations();
  int Emit(Operation operation, int operand = 0);
  int EmitAt(int line, Operation operation, int operand = 0);
  void EmitConstant(YORRymValue value);
  void LandHere(int jump);
  int DeclareLocal(const YORRymTypedName& local, int line);
  std::optional<int> FindLocal(const Token& name) const;
  int SlotFor(const Token& name, const Scope::Symbol& symbol);
  void Require(const Typing& given, const Typing& wanted, int line) const;
  YORScopedValue<int> OneLevelDeeper();

  // Statements.cpp
  void Statement();
  void Block();
  void If();
  void For();
  void Let();
  void Assignment();
  void CallStatement();
  void EndOfStatement();

  // Expressions.cpp, from the loosest binding to the tightest
  Typing Expression();
  Typing Logical(std::u32string_view keyword, Operation shortCut, Typing (Compiler::*operand)());
  Typing Conjunction();
  Typing Negation();
  Typing Comparison();
  Typing Sum();
  Typing Product();
  Typing Signed();
  Typing Power();
  Typing Postfix();
  Typing Primary();
  Typing Variable(const Token& name);
  Typing Attribute(const Typing& owner);
  Typing Call(const Token& name, std::optional<Typing> receiver);
  void ArgumentList(std::vector<Typing>& arguments);
  void EmitCall(const Function_var& function, int line);
  bool AtArgumentList() const { return tokens_.Peek().Is(U"(") && !tokens_.AtNewLine(); }

  const Grammar& grammar_;
  const Scope& scope_;
  TokenReader tokens_;
  Program program_;
  std::unordered_map<const YORBaseUnknown*, int> slotOf_;
  std::unordered_map<YORUnicodeString, int> localOf_;
  int depth_ = 0;
};

}  // namespace standin::language
