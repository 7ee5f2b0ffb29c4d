/*
 * Checks the functions that lay out and scan the text of a relation's body: automatic indentation
 * with its caret, the search for local variables, a quick keyword test, and the signature of an
 * action. Each test compares plain input with expected output, and none shares state with another.
 * The formatting tests go through one helper that turns a marked text into a text and a caret and
 * back.
 */
#include "Quillbook/expression-editor/YORVudBodyText.h"
#include "tests/support/HostTest.h"

namespace {

using namespace YORVudBodyText;

// A bar marks the caret, and the result's line breaks are shown as line feeds.
std::string Formatted(const YORUnicodeString& marked) {
  // Without a bar Find gives a negative position; the text is then formatted with the caret at 0
  // and comes back unmarked. For "{\n      b|=1\n}" the caret goes in as 9 and returns as 5: six
  // blanks become one tab, and the line feed gains a carriage return.
  const int caret = marked.Find("|");
  const TextWithCaret result = Autoformat(marked.ReplacedAll("|", {}), std::max(caret, 0));
  const YORUnicodeString text = caret < 0 ? result.text : result.text.Replaced(result.caret, 0, "|");
  EXPECT_EQ(text.Split("\r\n").Size(), LineCount(text));
  return text.ReplacedAll("\r\n", "\n").Utf8();
}

TEST(Autoformat, IndentsBlocksAndBranches) {
  // An if or else without a brace indents just the one line after it, while a brace indents up to
  // its partner. Surplus closing braces leave the margin at zero, and blank lines and trailing
  // blanks come out empty.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"if (a) {\nb=1\n} else {\nc=2\n}", "if (a) {\n\tb=1\n\t} else {\n\tc=2\n}"},
      {"IF (a)\nb=1\nelse\nb=2\nc=2", "IF (a)\n\tb=1\nelse\n\tb=2\nc=2"},
      {"for x in l\n{\nif(x)\nb=1\n}\nc=1", "for x in l\n{\n\tif(x)\n\t\tb=1\n}\nc=1"},
      {" \t a=1  \r\n\r\n}\n}\nb=1\n", "a=1\n\n}\n}\nb=1\n"},
      {"welsel=1\nb=1", "welsel=1\n\tb=1"},
      {"a=1 // if {\nb=1 /* { */ /* else\nc=1", "a=1 // if {\nb=1 /* { */ /* else\nc=1"},
      {"/* { */\nb=1", "/* { */\n\tb=1"},
      {"/* if so */\n/*\nif so\nthen\n*/\nb=1", "/* if so */\n/*\nif so\nthen\n*/\nb=1"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Formatted(text), expected);
}

TEST(Autoformat, KeepsTheCaretOnItsCharacter) {
  // A caret inside blanks that are removed has no character of its own: in front of the text it
  // lands behind the new tab, after the text at the line's end. Between a carriage return and its
  // line feed it stays before the break.
  const std::pair<const char*, const char*> cases[] = {
      {"{\n      b|=1\n}", "{\n\tb|=1\n}"}, {"\n\n\nb=|1", "\n\n\nb=|1"},     {"{\r\n  |  b=1", "{\n\t|b=1"},
      {"a=1   |\nb=1", "a=1|\nb=1"},        {"if (a) {\n|", "if (a) {\n\t|"}, {"a=1\r|\nb=1", "a=1|\nb=1"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Formatted(text), expected);
}

TEST(BodyText, LocalVariablesNeedTheWholeKeywordAndBothParentheses) {
  // Case and blanks around the name and type don't matter, and a quoted name keeps its quotes. The
  // other lines only contain the letters, have the parentheses the wrong way round, or lack a
  // name.
  EXPECT_THAT(LocalVariables("Let x ( Length )\r\n"
                             "if (a) { let `a b`(Real) }\n"
                             "Inlet.1 = sqrt(4)\n"
                             "letter = f(1)\n"
                             "Pipe\\let = f(1)\n"
                             "let y )(\n"
                             "let (Real)"),
              ElementsAre(LocalVariable{"x", "Length"}, LocalVariable{"`a b`", "Real"}));
}

// A scan that spares lowering each line must not miss a keyword in another case, nor rule out a line whose letters
// outside ASCII could lower to it.
TEST(BodyText, MayHoldIgnoringCaseMissesNoSpelling) {
  struct Case {
    std::u32string_view text;
    std::u32string_view word;
    bool holds;
  };
  // True means only that the word may be there: the text with a letter outside ASCII holds no let
  // but must not be ruled out. Blanks count, so "if (a)" doesn't match "if(".
  const Case cases[] = {
      {U"", U"let", false},     {U"let", U"let", true},         {U"a = LeT x", U"let", true},
      {U"le t", U"let", false}, {U"ends in le", U"let", false}, {U"\u00dcber", U"let", true},
      {U"IF(a)", U"if(", true}, {U"if (a)", U"if(", false},     {U"} ELSE {", U"else", true},
  };
  for (const auto& [text, word, holds] : cases) {
    EXPECT_EQ(MayHoldIgnoringCase(text, word), holds) << YORUnicodeString(std::u32string(text)).Utf8();
  }
}

TEST(BodyText, ActionSignatureMarksEachArgumentAndDropsOneLineFeed) {
  // Semicolons turn into commas, and blanks after a colon go while those after a semicolon stay.
  // In the second text the first line feed is dropped and the last one kept.
  EXPECT_EQ(ActionSignature("a: Length; b:Real"), "(a:#In Length, b:#In Real) : VoidType");
  EXPECT_EQ(ActionSignature("a:Real;\nb:Real\n"), "(a:#In Real,b:#In Real\n) : VoidType");
}

}  // namespace
