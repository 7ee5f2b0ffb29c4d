#include "Quillbook/tools/YORVudTracePage.h"

#include <ranges>
#include <utility>
#include <vector>

#include "Quillbook/host/knowledge/Debugging.h"
#include "Quillbook/host/text/Html.h"

namespace {

using Markers = YORRymExecutionController;

constexpr std::size_t npos = std::string::npos;
constexpr std::string_view kHighlightStart = R"(<i class="HighLight">)";
constexpr std::string_view kHighlightEnd = "</i>";

// `visit` gets each tag, with its brackets, and its position.
template <class Visit>
void ForEachTag(std::string_view text, Visit visit) {
  for (std::size_t start = text.find('<'); start != npos;) {
    const std::size_t end = text.find('>', start);
    if (end == npos) return;
    visit(text.substr(start, end + 1 - start), start);
    start = text.find('<', end);
  }
}

// `write` appends to the new text what is to take the place of a tag.
template <class Write>
std::string WithTagsRewritten(std::string_view text, Write write) {
  std::string rewritten;
  rewritten.reserve(text.size());
  std::size_t copied = 0;
  ForEachTag(text, [&](std::string_view tag, std::size_t position) {
    rewritten += text.substr(copied, position - copied);
    write(tag, rewritten);
    copied = position + tag.size();
  });
  return std::move(rewritten += text.substr(copied));
}

// False when the tag that starts there lacks the marker.
bool ReplaceInTag(std::string& text, std::size_t tag, std::string_view marker, std::string_view replacement) {
  if (tag == npos) return false;
  const std::size_t offset = std::string_view(text).substr(tag, text.find('>', tag) - tag).find(marker);
  if (offset != npos) text.replace(tag + offset, marker.size(), replacement);
  return offset != npos;
}

// The first position from `target` on that is within no tag and no entity; `start` must be such a one.
std::size_t SkipMarkup(std::string_view text, std::size_t start, std::size_t target) {
  while (start < target) {
    const char first = text[start];
    const std::size_t last = first == '<' ? text.find('>', start) : first == '&' ? text.find(';', start) : start;
    if (last == npos) return text.size();
    start = last + 1;
  }
  return start;
}

}  // namespace

void YORVudTracePage::StartNewSearch() {
  RemoveHighlights();
  text_ = WithTagsRewritten(text_, [](std::string_view tag, std::string& rewritten) {
    const std::size_t position = rewritten.size();
    rewritten += tag;
    ReplaceInTag(rewritten, position, Markers::kExpandedButton, Markers::kCollapsedButton);
    ReplaceInTag(rewritten, position, Markers::kExpandedStyle, Markers::kCollapsedStyle);
  });
  findPosition_ = 0;
}

void YORVudTracePage::RemoveHighlights() {
  if (text_.find(kHighlightStart) == npos) return;
  bool inHighlight = false;
  text_ = WithTagsRewritten(text_, [&](std::string_view tag, std::string& rewritten) {
    const bool belongsToHighlight = tag == (inHighlight ? kHighlightEnd : kHighlightStart);
    if (belongsToHighlight) {
      inHighlight = !inHighlight;
    } else {
      rewritten += tag;
    }
  });
}

void YORVudTracePage::FindNext(const YORUnicodeString& wanted) {
  if (wanted.IsEmpty()) return;
  // A page that was read back from its file may bring those of a former search.
  if (findPosition_ == 0) RemoveHighlights();

  const std::string escaped = YOREscapeHtml(wanted);
  const std::size_t hit = FindTextPosition(escaped, findPosition_);
  if (hit == npos) return;

  const std::size_t restSize = text_.size() - hit - escaped.size();
  text_.insert(hit + escaped.size(), kHighlightEnd);
  text_.insert(hit, kHighlightStart);
  ExpandSectionsAround(hit);
  findPosition_ = text_.size() - restSize;
}

// An escaped text holds no bracket and only whole entities, so a hit that starts well also ends well.
std::size_t YORVudTracePage::FindTextPosition(std::string_view escaped, std::size_t start) const {
  for (std::size_t hit = text_.find(escaped, start); hit != npos; hit = text_.find(escaped, start)) {
    start = SkipMarkup(text_, start, hit);
    if (start == hit) return hit;
  }
  return npos;
}

void YORVudTracePage::ExpandSectionsAround(std::size_t position) {
  struct Section {
    std::size_t start;
    std::size_t button;
  };
  std::vector<Section> enclosing;
  std::size_t lastImage = npos;
  ForEachTag(std::string_view(text_).substr(0, position), [&](std::string_view tag, std::size_t start) {
    if (tag.starts_with("<img")) lastImage = start;
    if (tag.starts_with("<div")) enclosing.push_back({start, lastImage});
    if (tag.starts_with("</div") && !enclosing.empty()) enclosing.pop_back();
  });

  // The innermost first, since each change moves what follows it.
  for (const auto& [start, button] : enclosing | std::views::reverse) {
    if (ReplaceInTag(text_, start, Markers::kCollapsedStyle, Markers::kExpandedStyle)) {
      ReplaceInTag(text_, button, Markers::kCollapsedButton, Markers::kExpandedButton);
    }
  }
}
