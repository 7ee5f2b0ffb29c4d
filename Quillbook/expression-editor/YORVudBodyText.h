// What the expression editor works out from the text of a body alone. Positions count characters from 0, and lines
// count from 1.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "Quillbook/host/text/UnicodeString.h"

namespace YORVudBodyText {

int LineCount(const YORUnicodeString& text);

// Visits the lines between the line feeds, as views into the text: as many as LineCount, the last one maybe empty.
template <class Visit>
void ForEachLine(std::u32string_view text, Visit visit) {
  for (bool isLast = false; !isLast;) {
    const std::size_t lineFeed = text.find(U'\n');
    isLast = lineFeed == std::u32string_view::npos;
    visit(text.substr(0, lineFeed));
    text.remove_prefix(isLast ? text.size() : lineFeed + 1);
  }
}

// The line on which a caret at that position stands.
int LineAt(const YORUnicodeString& text, int position);

// The position of the line's first character. A line out of range stands for the nearest one.
int LineStart(const YORUnicodeString& text, int line);

struct TextWithCaret {
  YORUnicodeString text;
  int caret = 0;
};

// Indents the lines with one tab for each level, and joins them with "\r\n". The caret stays on its character.
TextWithCaret Autoformat(const YORUnicodeString& text, int caret);

struct LocalVariable {
  YORUnicodeString name;
  YORUnicodeString typeName;

  friend bool operator==(const LocalVariable&, const LocalVariable&) = default;
};

// The first "let name (Type)" of each line, as written.
std::vector<LocalVariable> LocalVariables(const YORUnicodeString& text);

// Whether the text holds the word, in any case, or may do so: letters outside ASCII have case rules of their own.
bool MayHoldIgnoringCase(std::u32string_view text, std::u32string_view lowerWord);

// Reads the text up to the first of the words, in any ASCII case, or up to a letter outside ASCII.
enum class AsciiScan { Holds, HoldsNot, MeetsOtherLetters };
AsciiScan ScanIgnoringAsciiCase(std::u32string_view text, std::span<const std::u32string_view> lowerWords);

// The base followed by the smallest number from 1 with which it does not occur in the text.
YORUnicodeString UnusedName(const YORUnicodeString& base, const YORUnicodeString& text);

// "(a:#In Length, b:#In Real) : VoidType" for the arguments "a: Length; b:Real".
YORUnicodeString ActionSignature(const YORUnicodeString& arguments);

}  // namespace YORVudBodyText
