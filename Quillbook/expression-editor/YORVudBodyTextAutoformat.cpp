#include <algorithm>
#include <optional>

#include "Quillbook/expression-editor/YORVudBodyText.h"

namespace YORVudBodyText {
namespace {

using View = std::u32string_view;

constexpr std::size_t kNone = View::npos;
constexpr View kCommentStart = U"/*";
constexpr View kCommentEnd = U"*/";
constexpr View kLineComment = U"//";
constexpr View kLineBreak = U"\r\n";
constexpr View kIndentation = U" \t";
constexpr View kBranchKeywords[] = {U"else", U"if(", U"if ", U"for "};

// What the indentation of a line follows from. The line's text is not kept: a body may have thousands.
struct Shape {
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
  return kept.erase(0, kept.find_first_not_of(kIndentation));
}

// The line without its indentation and trailing blanks. Only a line with a carriage return inside is copied, to
// `storage`.
View Cleaned(View line, std::u32string& storage) {
  if (line.ends_with(U'\r')) line.remove_suffix(1);
  while (line.ends_with(U' ')) line.remove_suffix(1);
  if (line.find(U'\r') != kNone) return storage = Unindented(line);
  const std::size_t first = line.find_first_not_of(kIndentation);
  return first == kNone ? View() : line.substr(first);
}

// A block comment that begins the line is left in. Only a line with a block comment inside is copied, to `storage`.
View WithoutComments(View line, std::u32string& storage) {
  line = line.substr(0, line.find(kLineComment));
  if (line.starts_with(kCommentStart) || !Holds(line, kCommentStart)) return line;

  storage.clear();
  for (;;) {
    const std::size_t start = line.find(kCommentStart);
    storage += line.substr(0, start);
    const std::size_t end = start == kNone ? kNone : line.find(kCommentEnd, start + kCommentStart.size());
    if (end == kNone) return storage;
    storage += U' ';
    line.remove_prefix(end + kCommentEnd.size());
  }
}

bool IsWhollyAComment(View line) {
  constexpr std::size_t kCharactersAllowedBehind = 1;
  const std::size_t end = line.find(kCommentEnd);
  return line.starts_with(kCommentStart) && end != kNone &&
         end + kCommentEnd.size() + kCharactersAllowedBehind >= line.size();
}

// A keyword met before any letter outside ASCII stays one whatever their case rules, and so does a line without such
// letters. Any other line is lowered whole first, by those rules.
bool Branches(View code, View text) {
  switch (ScanIgnoringAsciiCase(code, kBranchKeywords)) {
    case AsciiScan::Holds: return true;
    case AsciiScan::HoldsNot: return false;
    case AsciiScan::MeetsOtherLetters: break;
  }
  std::u32string storage;
  const YORUnicodeString lowerText = YORUnicodeString(std::u32string(text)).ToLower();
  const View lowerCode = WithoutComments(lowerText.Characters(), storage);
  return std::ranges::any_of(kBranchKeywords, [&](View keyword) { return Holds(lowerCode, keyword); });
}

Shape Analyse(View text, const Shape* previous) {
  // Every comment mark holds a slash, which most lines lack.
  const bool mayComment = text.find(U'/') != kNone;
  Shape line;
  line.startsComment = mayComment && Holds(text, kCommentStart);
  line.endsComment = mayComment && Holds(text, kCommentEnd);
  const bool followsOpenComment =
      previous && (previous->isInComment || previous->startsComment) && !previous->endsComment;
  line.isInComment = (followsOpenComment && !line.endsComment) || (mayComment && IsWhollyAComment(text));

  std::u32string storage;
  const View code = mayComment ? WithoutComments(text, storage) : text;
  line.opens = CountOf(code, U'{');
  line.closes = CountOf(code, U'}');
  line.branches = Branches(code, text);
  return line;
}

// A line such as "} else {" keeps the inner level, and its "}" takes effect on the next one.
int StepByBraces(const Shape& previous, const Shape& line) {
  if (previous.OpensAndCloses()) return previous.opens - previous.closes;
  if (line.OpensAndCloses()) return previous.opens + line.opens - line.closes;
  return previous.opens - line.closes;
}

bool IsBracelessBranch(const Shape& previous, const Shape& line) {
  return previous.branches && !previous.isInComment && previous.opens == 0 && line.opens == 0;
}

// Each line's level follows from the line before it alone, so the lines are formatted in one pass.
class Formatter {
 public:
  explicit Formatter(std::size_t expectedSize) { text_.reserve(expectedSize); }

  // Returns where the line's text begins in the formatted text.
  std::size_t Add(View source) {
    std::u32string storage;
    const View text = Cleaned(source, storage);
    Shape line = Analyse(text, previous_ ? &*previous_ : nullptr);
    if (previous_) {
      const int returned = std::exchange(lent_, IsBracelessBranch(*previous_, line) ? 1 : 0);
      line.level = std::max(0, previous_->level + StepByBraces(*previous_, line) + lent_ - returned);
      text_ += kLineBreak;
    }
    text_.append(line.level, U'\t');
    const std::size_t start = text_.size();
    text_ += text;
    lastLength_ = text.size();
    previous_ = line;
    return start;
  }

  std::size_t LastLength() const { return lastLength_; }
  std::u32string Text() && { return std::move(text_); }

 private:
  std::u32string text_;
  std::optional<Shape> previous_;
  std::size_t lastLength_ = 0;
  int lent_ = 0;  // to the one line of a branch without braces
};

}  // namespace

TextWithCaret Autoformat(const YORUnicodeString& body, int caret) {
  const View source = body.Characters();
  const int caretLine = LineAt(body, caret);
  const int caretLineStart = LineStart(body, caretLine);
  const View beforeCaret = source.substr(caretLineStart, caret - caretLineStart);
  const std::size_t column = Unindented(beforeCaret).size();

  // A body that is formatted already keeps its size, give or take the line being typed.
  constexpr std::size_t kRoomForNewIndentation = 64;
  Formatter formatter(source.size() + kRoomForNewIndentation);
  std::size_t formattedCaret = 0;
  ForEachLine(source, [&, number = 1](View line) mutable {
    const std::size_t start = formatter.Add(line);
    if (number++ == caretLine) formattedCaret = start + std::min(column, formatter.LastLength());
  });
  return {YORUnicodeString(std::move(formatter).Text()), static_cast<int>(formattedCaret)};
}

}  // namespace YORVudBodyText
