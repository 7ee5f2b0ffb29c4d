/*
 * Derives line numbers, local variables, unused names and action signatures from a body's text,
 * with results that depend on the arguments alone. To find variables, each line first passes a
 * cheap scan without a copy, and only a line that may hold the keyword is copied and parsed.
 */
#include "Quillbook/expression-editor/YORVudBodyText.h"

#include <algorithm>
#include <bitset>
#include <optional>

namespace YORVudBodyText {
namespace {

constexpr int kNotFound = YORUnicodeString::kNotFound;

// Where the keyword ends in a line. A name such as "Inlet.1" or "letter" is not the keyword.
std::optional<int> EndOfLet(const YORUnicodeString& line) {
  static const YORUnicodeString kLet = "let";
  constexpr std::u32string_view kMayPrecede = U" \t{};)/";
  constexpr std::u32string_view kMayFollow = U" \t`";
  const YORUnicodeString lower = line.ToLower();
  // A rejected occurrence does not end the search: in "Inlet.1 = 2 let x (Length)" the first hit
  // follows an "n", so the loop goes on to the second.
  for (int start = lower.Find(kLet); start != kNotFound; start = lower.Find(kLet, start + 1)) {
    const int end = start + kLet.Length();
    const bool beginsWord = start == 0 || kMayPrecede.find(line[start - 1]) != kMayPrecede.npos;
    if (beginsWord && kMayFollow.find(line[end]) != kMayFollow.npos) return end;
  }
  return std::nullopt;
}

// For "let x (Length)" the keyword ends at 3 and the parentheses stand at 6 and 13, which gives "
// x ", trimmed to "x", and "Length". Without both parentheses there is no declaration.
std::optional<LocalVariable> DeclarationIn(const YORUnicodeString& line) {
  const std::optional<int> nameStart = EndOfLet(line);
  if (!nameStart) return std::nullopt;
  const int open = line.Find("(", *nameStart);
  const int close = open == kNotFound ? kNotFound : line.Find(")", open);
  if (close == kNotFound) return std::nullopt;
  return LocalVariable{line.SubString(*nameStart, open - *nameStart).Trimmed(),
                       line.SubString(open + 1, close - open - 1).Trimmed()};
}

}  // namespace

int LineCount(const YORUnicodeString& text) { return LineAt(text, text.Length()); }

int LineAt(const YORUnicodeString& text, int position) {
  return 1 + static_cast<int>(std::ranges::count(text.Characters().substr(0, std::max(position, 0)), U'\n'));
}

int LineStart(const YORUnicodeString& text, int line) {
  std::size_t start = 0;
  for (; line > 1; --line) {
    const std::size_t lineFeed = text.Characters().find(U'\n', start);
    if (lineFeed == std::u32string_view::npos) break;
    start = lineFeed + 1;
  }
  return static_cast<int>(start);
}

std::vector<LocalVariable> LocalVariables(const YORUnicodeString& text) {
  std::vector<LocalVariable> variables;
  ForEachLine(text.Characters(), [&](std::u32string_view line) {
    // Only a line that may hold the keyword is copied, as a body may have thousands.
    if (!MayHoldIgnoringCase(line, U"let")) return;
    std::optional<LocalVariable> variable = DeclarationIn(YORUnicodeString(std::u32string(line)));
    // A nameless declaration such as "let (Length)" is dropped.
    if (variable && !variable->name.IsEmpty()) variables.push_back(std::move(*variable));
  });
  return variables;
}

AsciiScan ScanIgnoringAsciiCase(std::u32string_view text, std::span<const std::u32string_view> lowerWords) {
  constexpr char32_t kFirstNonAscii = 0x80;
  // Any text holds an empty word. This test must come first, because front() below needs a
  // character.
  if (std::ranges::any_of(lowerWords, &std::u32string_view::empty)) return AsciiScan::Holds;
  const auto lower = [](char32_t c) { return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c; };
  const auto isAt = [&](std::size_t at, std::u32string_view word) {
    return at + word.size() <= text.size() && std::ranges::equal(text.substr(at, word.size()), word, {}, lower);
  };
  // Most characters begin none of the words, and are passed at a glance.
  std::bitset<kFirstNonAscii> beginsWord;
  for (const std::u32string_view word : lowerWords) {
    if (word.front() < kFirstNonAscii) beginsWord.set(word.front());
  }
  for (std::size_t at = 0; at < text.size(); ++at) {
    // This also keeps the index into the bitset below 0x80. A word found earlier in the text has
    // already returned Holds.
    if (text[at] >= kFirstNonAscii) return AsciiScan::MeetsOtherLetters;
    const char32_t first = lower(text[at]);
    if (!beginsWord[first]) continue;
    for (const std::u32string_view word : lowerWords) {
      if (word.front() == first && isAt(at, word)) return AsciiScan::Holds;
    }
  }
  return AsciiScan::HoldsNot;
}

bool MayHoldIgnoringCase(std::u32string_view text, std::u32string_view lowerWord) {
  return ScanIgnoringAsciiCase(text, {&lowerWord, 1}) != AsciiScan::HoldsNot;
}

YORUnicodeString UnusedName(const YORUnicodeString& base, const YORUnicodeString& text) {
  for (int number = 1;; ++number) {
    // The test is for a substring, not a whole name: with base "p" and text "p12", "p1" counts as
    // taken and the result is "p2".
    YORUnicodeString name = base + YORUnicodeString::FromNumber(number);
    if (!text.Contains(name)) return name;
  }
}

YORUnicodeString ActionSignature(const YORUnicodeString& arguments) {
  const int lineFeed = arguments.Find("\n");
  const YORUnicodeString list = lineFeed == kNotFound ? arguments : arguments.Replaced(lineFeed, 1, {});
  // Dropping the blank after a colon first lets "a: Length" and "b:Real" both end up with exactly
  // one blank after "#In".
  return "(" + list.ReplacedAll(": ", ":").ReplacedAll(":", ":#In ").ReplacedAll(";", ",") + ") : VoidType";
}

}  // namespace YORVudBodyText
