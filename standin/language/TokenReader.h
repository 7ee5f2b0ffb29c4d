#pragma once

#include "standin/language/Lexer.h"

namespace standin::language {

// Walks through the tokens of a text. What it is told to expect or take must be there, or it throws Error.
class TokenReader {
 public:
  explicit TokenReader(const YORUnicodeString& text) : text_(text), tokens_(Tokenize(text)) {}

  const Token& Peek(std::size_t ahead = 0) const { return tokens_[std::min(next_ + ahead, tokens_.size() - 1)]; }
  const Token& Previous() const { return tokens_[next_ > 0 ? next_ - 1 : 0]; }
  bool AtEnd() const { return Peek().kind == Token::Kind::End; }
  bool AtNewLine() const { return Peek().line > Previous().line; }

  const Token& Take();
  const Token& TakeName();
  YORIRymType_var TakeType();

  bool Accept(std::u32string_view symbol);
  void Expect(std::u32string_view symbol);
  void ExpectWord(const YORUnicodeString& word);
  void ExpectEnd() const;

  // Fails at the next token, saying what should have come.
  [[noreturn]] void Refuse(const YORUnicodeString& expected) const;

 private:
  const YORUnicodeString& text_;
  std::vector<Token> tokens_;
  std::size_t next_ = 0;
};

}  // namespace standin::language
