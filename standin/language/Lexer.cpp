/*
 * Cuts a text into tokens with line, start and length, ending with an End token. Next skips blanks
 * and comments, then Read picks the reader by the first character. The position and the line count
 * are shared by the readers: Take counts line breaks, while Accept, SkipDigits and TakeUpTo only
 * move ahead, so they suit just characters that cannot be a line break.
 */
#include "standin/language/Lexer.h"

#include <cmath>

#include "standin/language/Error.h"

namespace standin::language {
namespace {

constexpr std::u32string_view kKeywords[] = {U"if",  U"else", U"for", U"let",  U"Let",
                                             U"and", U"or",   U"not", U"true", U"false"};

// A symbol comes before those that it begins with.
constexpr std::u32string_view kSymbols[] = {U"**", U"==", U"!=", U"<=", U">=", U"->", U"+", U"-", U"*", U"/", U"<",
                                            U">",  U"=",  U"(",  U")",  U"{",  U"}",  U",", U";", U".", U":", U"#"};

constexpr char32_t kNoBreakSpace = 0xA0;

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
// Each character above the no-break space counts as a letter, so names are not limited to ASCII.
bool IsLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c > kNoBreakSpace; }
bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == kNoBreakSpace; }
bool IsKeyword(const YORUnicodeString& word) { return std::ranges::count(kKeywords, word.Characters()) > 0; }

int EndOfWord(const YORUnicodeString& text, int at) {
  while (IsLetter(text[at]) || IsDigit(text[at])) ++at;
  return at;
}

// A step of a path is a word with its numbers: Hole.1. A point before a letter asks for an attribute instead.
int EndOfStep(const YORUnicodeString& text, int at) {
  // The digit after the point is only looked at; EndOfWord then takes it with what follows.
  // Hole.1.2 is one step, while Hole.1.Depth ends before .Depth.
  at = EndOfWord(text, at);
  while (text[at] == '.' && IsDigit(text[at + 1])) at = EndOfWord(text, at + 1);
  return at;
}

class Lexer {
 public:
  explicit Lexer(const YORUnicodeString& text) : text_(text) {}

  Token Next() {
    SkipBlanksAndComments();
    if (AtEnd()) return {.line = lastLine_, .start = at_};
    Token token{.line = line_, .start = at_};
    Read(token);
    token.length = at_ - token.start;
    lastLine_ = line_;
    return token;
  }

 private:
  bool AtEnd() const { return at_ >= text_.Length(); }
  bool AtLineEnd() const { return AtEnd() || Peek() == '\n'; }
  char32_t Peek(int ahead = 0) const { return text_[at_ + ahead]; }

  char32_t Take() {
    if (Peek() == '\n') ++line_;
    return text_[at_++];
  }

  bool Accept(std::u32string_view expected) {
    if (!text_.Characters().substr(at_).starts_with(expected)) return false;
    at_ += static_cast<int>(expected.size());
    return true;
  }

  YORUnicodeString TakeUpTo(int end) {
    const int start = std::exchange(at_, end);
    return text_.SubString(start, end - start);
  }

  void SkipBlanksAndComments() {
    while (!AtEnd()) {
      if (Accept(U"//")) {
        while (!AtLineEnd()) Take();
      } else if (Accept(U"/*")) {
        SkipRestOfComment();
      } else if (IsSpace(Peek())) {
        Take();
      } else {
        return;
      }
    }
  }

  void SkipRestOfComment() {
    const int firstLine = line_;
    while (!Accept(U"*/")) {
      if (AtEnd()) Fail(firstLine, "UnclosedComment");
      Take();
    }
  }

  void Read(Token& token) {
    // A number may begin with its point, as in .5, so this test must come before the symbols.
    if (IsDigit(Peek()) || (Peek() == '.' && IsDigit(Peek(1)))) return ReadNumber(token);
    if (IsLetter(Peek()) || Peek() == '`') return ReadPath(token);
    if (Accept(U"\"")) return ReadText(token);

    // Accept moves ahead when it matches, so the search itself consumes the symbol and stops
    // there.
    const auto symbol = std::ranges::find_if(kSymbols, [this](std::u32string_view each) { return Accept(each); });
    if (symbol == std::end(kSymbols)) Fail(line_, "UnexpectedCharacter", text_.SubString(at_, 1));
    token.kind = Token::Kind::Symbol;
    token.text = YORUnicodeString(std::u32string(*symbol));
  }

  void SkipDigits() {
    while (IsDigit(Peek())) ++at_;
  }

  bool AcceptExponentMark() {
    // The mark is an e with an optional sign, and it counts only before a digit: 1e-3 has one,
    // while in 2e the letter is left for ReadUnit.
    const int length = Peek(1) == '+' || Peek(1) == '-' ? 2 : 1;
    if ((Peek() != 'e' && Peek() != 'E') || !IsDigit(Peek(length))) return false;
    at_ += length;
    return true;
  }

  void ReadNumber(Token& token) {
    SkipDigits();
    const int endOfWholePart = at_;
    if (Accept(U".")) SkipDigits();
    if (AcceptExponentMark()) SkipDigits();
    token.kind = Token::Kind::Number;
    // Anything read after the whole part makes the number real: 12 is an integer, 12. and 1e3 are
    // real. A unit found below replaces this type.
    token.type = at_ == endOfWholePart ? YORParmDictionary::IntegerType() : YORParmDictionary::RealType();
    token.text = text_.SubString(token.start, at_ - token.start);
    // A number that ToReal cannot give becomes infinite and so fails the test at the end, which
    // also catches an overflow in the conversion of units.
    token.number = token.text.ToReal().value_or(HUGE_VAL);

    if (const YORIRymUnit_var unit = ReadUnit()) {
      token.type = unit->Magnitude();
      token.number = unit->ToInternal(token.number);
    }
    if (!std::isfinite(token.number)) Fail(line_, "NumberOutOfRange", token.text);
  }

  // A word that touches the number must be a unit; one that stands apart may be.
  YORIRymUnit_var ReadUnit() {
    int start = at_;
    while (text_[start] == ' ') ++start;
    if (!IsLetter(text_[start])) return nullptr;

    const int end = EndOfWord(text_, start);
    const YORUnicodeString symbol = text_.SubString(start, end - start);
    const YORIRymUnit_var unit = YORParmDictionary::FindUnit(symbol);
    if (!unit && start == at_) Fail(line_, "UnknownUnit", symbol);
    // In "5 or x" the word after the number is no unit, so the position stays before the blank and
    // the word becomes a token of its own.
    if (unit) at_ = end;
    return unit;
  }

  void ReadPath(Token& token) {
    token.kind = Token::Kind::Name;
    ReadStep(token);
    while (Accept(U"\\")) {
      token.text += U'\\';
      ReadStep(token);
    }
    // Quoting any step keeps the path a name, so a keyword in backquotes can still name something.
    if (token.kind == Token::Kind::Name && IsKeyword(token.text)) token.kind = Token::Kind::Symbol;
  }

  void ReadStep(Token& token) {
    if (!Accept(U"`")) {
      token.text += TakeUpTo(EndOfStep(text_, at_));
      return;
    }
    token.kind = Token::Kind::QuotedName;
    while (!Accept(U"`")) {
      if (AtEnd()) Fail(token.line, "UnclosedName");
      token.text += Take();
    }
  }

  void ReadText(Token& token) {
    token.kind = Token::Kind::Text;
    while (!Accept(U"\"")) {
      if (AtLineEnd()) Fail(token.line, "UnclosedText");
      // Escapes are tried before a plain character, so that \" does not end the text. Another
      // backslash stays as it is: \t gives a backslash and a t.
      token.text += Accept(U"\\\"") ? U'"' : Accept(U"\\\\") ? U'\\' : Accept(U"\\n") ? U'\n' : Take();
    }
  }

  // Refers to the caller's text, which must outlive the lexer.
  const YORUnicodeString& text_;
  int at_ = 0;
  int line_ = 1;
  int lastLine_ = 1;
};

}  // namespace

std::vector<Token> Tokenize(const YORUnicodeString& text) {
  Lexer lexer(text);
  std::vector<Token> tokens;
  do {
    tokens.push_back(lexer.Next());
  } while (tokens.back().kind != Token::Kind::End);
  return tokens;
}

bool IsBlank(const YORUnicodeString& text) {
  try {
    // One token is enough to decide. An error also means that something other than blanks and
    // complete comments is there.
    return Lexer(text).Next().kind == Token::Kind::End;
  } catch (const Error&) {
    return false;
  }
}

}  // namespace standin::language
