/*
 * Moves a cursor over the tokens of a text, whose last one is the End token. Accept tests and
 * moves on, while the Expect and Take methods go through Refuse when the token is not the wanted
 * one.
 */
#include "standin/language/TokenReader.h"

#include "standin/language/Error.h"

namespace standin::language {

// The cursor never passes the End token, so taking at the end gives that token again and again.
const Token& TokenReader::Take() { return AtEnd() ? Peek() : tokens_[next_++]; }

const Token& TokenReader::TakeName() {
  if (!Peek().IsName()) Refuse(kTexts("AName"));
  return Take();
}

YORIRymType_var TokenReader::TakeType() {
  const Token& name = TakeName();
  const YORIRymType_var type = YORParmDictionary::FindType(name.text);
  if (!type) Fail(name.line, "UnknownType", name.text);
  return type;
}

bool TokenReader::Accept(std::u32string_view symbol) {
  if (!Peek().Is(symbol)) return false;
  Take();
  return true;
}

void TokenReader::Expect(std::u32string_view symbol) {
  if (!Accept(symbol)) Refuse("\"" + YORUnicodeString(std::u32string(symbol)) + "\"");
}

void TokenReader::ExpectWord(const YORUnicodeString& word) {
  if (Peek().kind != Token::Kind::Name || Peek().text != word) Refuse("\"" + word + "\"");
  Take();
}

void TokenReader::ExpectEnd() const {
  if (!AtEnd()) Refuse(kTexts("AnOperator"));
}

// At the end there is no token to quote, so the message names only what was expected.
void TokenReader::Refuse(const YORUnicodeString& expected) const {
  const Token& found = Peek();
  if (AtEnd()) Fail(found.line, "EndsTooSoon", expected);
  Fail(found.line, "Unexpected", expected, text_.SubString(found.start, found.length));
}

}  // namespace standin::language
