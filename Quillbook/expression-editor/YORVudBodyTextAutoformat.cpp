#include <algorithm>
#include <span>

#include "Quillbook/expression-editor/YORVudBodyText.h"

namespace YORVudBodyText {
namespace {

using View = std::u32string_view;

constexpr std::size_t kNone = View::npos;
constexpr View kCommentStart = U"/*";
constexpr View kCommentEnd = U"*/";
constexpr View kLineComment = U"//";
constexpr View kLineBreak = U"\r\n";
constexpr View kBranchKeywords[] = {U"else", U"if(", U"if ", U"for "};

struct Line {
  YORUnicodeString text;  // without indentation
  bool startsComment = false;
  bool endsComment = false;
  bool isInComment = false;
  bool branches = false;
  int opens = 0;
  int closes = 0;
  int level = 0;

  bool OpensAndCloses() const { return opens > 0 && closes > 0; }
};

bool Holds(View text, View part) { return text.find(part) != kNone; }

int CountOf(View text, char32_t character) { return static_cast<int>(std::ranges::count(text, character)); }

std::u32string Unindented(View text) {
  std::u32string kept(text);
  std::erase(kept, U'\r');
  return kept.erase(0, kept.find_first_not_of(U" \t"));
}

YORUnicodeString Cleaned(View line) {
  if (line.ends_with(U'\r')) line.remove_suffix(1);
  while (line.ends_with(U' ')) line.remove_suffix(1);
  return YORUnicodeString(Unindented(line));
}

// A block comment that begins the line is left in.
std::u32string WithoutComments(View line) {
  line = line.substr(0, line.find(kLineComment));
  if (line.starts_with(kCommentStart)) return std::u32string(line);

  std::u32string code;
  for (;;) {
    const std::size_t start = line.find(kCommentStart);
    code += line.substr(0, start);
    const std::size_t end = start == kNone ? kNone : line.find(kCommentEnd, start + kCommentStart.size());
    if (end == kNone) return code;
    code += U' ';
    line.remove_prefix(end + kCommentEnd.size());
  }
}

bool IsWhollyAComment(View line) {
  constexpr std::size_t kCharactersAllowedBehind = 1;
  const std::size_t end = line.find(kCommentEnd);
  return line.starts_with(kCommentStart) && end != kNone &&
         end + kCommentEnd.size() + kCharactersAllowedBehind >= line.size();
}

Line Analyse(View source, const Line* previous) {
  Line line{.text = Cleaned(source)};
  const View text = line.text.Characters();
  line.startsComment = Holds(text, kCommentStart);
  line.endsComment = Holds(text, kCommentEnd);
  const bool followsOpenComment =
      previous && (previous->isInComment || previous->startsComment) && !previous->endsComment;
  line.isInComment = (followsOpenComment && !line.endsComment) || IsWhollyAComment(text);

  // The keywords are sought in any case. Only a line with letters outside ASCII is lowered whole first.
  const std::u32string code = WithoutComments(text);
  line.opens = CountOf(code, U'{');
  line.closes = CountOf(code, U'}');
  const bool mayBranch =
      std::ranges::any_of(kBranchKeywords, [&](View keyword) { return MayHoldIgnoringCase(code, keyword); });
  if (mayBranch) {
    const std::u32string lowerCode = WithoutComments(line.text.ToLower().Characters());
    line.branches = std::ranges::any_of(kBranchKeywords, [&](View keyword) { return Holds(lowerCode, keyword); });
  }
  return line;
}

// A line such as "} else {" keeps the inner level, and its "}" takes effect on the next one.
int StepByBraces(const Line& previous, const Line& line) {
  if (previous.OpensAndCloses()) return previous.opens - previous.closes;
  if (line.OpensAndCloses()) return previous.opens + line.opens - line.closes;
  return previous.opens - line.closes;
}

bool IsBracelessBranch(const Line& previous, const Line& line) {
  return previous.branches && !previous.isInComment && previous.opens == 0 && line.opens == 0;
}

void AssignLevels(std::span<Line> lines) {
  int lent = 0;  // to the one line of a branch without braces
  for (std::size_t index = 1; index < lines.size(); ++index) {
    const Line& previous = lines[index - 1];
    Line& line = lines[index];
    const int returned = std::exchange(lent, IsBracelessBranch(previous, line) ? 1 : 0);
    line.level = std::max(0, previous.level + StepByBraces(previous, line) + lent - returned);
  }
}

}  // namespace

TextWithCaret Autoformat(const TextWithCaret& body) {
  std::vector<Line> lines;
  for (const View source : LineViews(body.text.Characters())) {
    lines.push_back(Analyse(source, lines.empty() ? nullptr : &lines.back()));
  }
  AssignLevels(lines);

  const int caretLine = LineAt(body.text, body.caret);
  const int caretLineStart = LineStart(body.text, caretLine);
  const View beforeCaret = body.text.Characters().substr(caretLineStart, body.caret - caretLineStart);
  const int column = static_cast<int>(Unindented(beforeCaret).size());

  std::u32string text;
  int caret = 0;
  for (int number = 1; const Line& line : lines) {
    if (number > 1) text += kLineBreak;
    text.append(line.level, U'\t');
    if (number++ == caretLine) caret = static_cast<int>(text.size()) + std::min(column, line.text.Length());
    text += line.text.Characters();
  }
  return {YORUnicodeString(std::move(text)), caret};
}

}  // namespace YORVudBodyText
