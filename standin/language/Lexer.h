#pragma once

#include <vector>

#include "Quillbook/host/knowledge/Unit.h"

namespace standin::language {

struct Token {
  enum class Kind {
    End,
    Symbol,  // an operator, a punctuation mark or a keyword
    Name,
    QuotedName,
    Number,
    Text,
  };

  Kind kind = Kind::End;
  int line = 1;
  int start = 0;
  int length = 0;
  YORUnicodeString text;  // without quotes and escapes
  double number = 0;      // in internal units
  YORIRymType_var type;   // of a number

  bool Is(std::u32string_view symbol) const { return kind == Kind::Symbol && text.Characters() == symbol; }
  bool IsName() const { return kind == Kind::Name || kind == Kind::QuotedName; }
};

// The last token is the end, on the line of the one before it. Throws Error.
std::vector<Token> Tokenize(const YORUnicodeString& text);

// Whether the text holds nothing but blanks and comments.
bool IsBlank(const YORUnicodeString& text);

}  // namespace standin::language
