/*
 * Writes collapsible sections and later changes them by searching the page's text. Start, Toggle
 * and WithoutCollapsed share the same marker strings, so a change to the markup must keep them in
 * step. Nothing is parsed beyond counting division tags.
 */
#include "standin/debugging/Sections.h"

#include "Quillbook/host/knowledge/Debugging.h"

namespace standin::sections {
namespace {

using Markers = YORRymExecutionController;

constexpr std::size_t npos = std::string::npos;
constexpr std::string_view kBeforeButton = R"x(" onclick="return Toggle(this)"><img src=")x";
constexpr std::string_view kBeforeStyle = R"(<div style="visibility:)";

template <class... Pieces>
std::string Joined(const Pieces&... pieces) {
  std::string text;
  ((text += pieces), ...);
  return text;
}

// Of two markers, puts the other in place of the one that follows the first `lead` from there on.
void Swap(std::string& page, std::size_t from, std::string_view lead, std::string_view one, std::string_view other) {
  const std::size_t found = page.find(lead, from);
  // A missing link reaches here as a start of npos, from which nothing is found, so Toggle with an
  // unknown name changes nothing.
  if (found == npos) return;
  const std::size_t at = found + lead.size();
  // If the first marker is not there, the second is taken to be, and the roles change; the lengths
  // may differ.
  if (page.compare(at, one.size(), one) != 0) std::swap(one, other);
  page.replace(at, one.size(), other);
}

// Just past the end tag of the <div> that starts there.
std::size_t EndOfDivision(std::string_view page, std::size_t start) {
  constexpr std::string_view kEndTag = "</div>";
  int depth = 0;
  // In "<div>a<div>b</div></div>" the depth goes 1, 2, 1, 0 and the result is 24. Text must be
  // escaped, or a "<div" in it would count.
  for (std::size_t tag = start; tag != npos; tag = page.find('<', tag + 1)) {
    if (page.substr(tag).starts_with("<div")) ++depth;
    if (page.substr(tag).starts_with(kEndTag) && --depth == 0) return tag + kEndTag.size();
  }
  return page.size();
}

}  // namespace

std::string Start(std::string_view name, std::string_view headingClass, std::string_view headingHtml) {
  // The heading is a closed division of its own, while the section's is left open for kEnd.
  // headingHtml goes in as it stands, so the caller escapes it.
  return Joined(R"(<div class=")", headingClass, R"(" style="text-align:left;margin-top:4px"><a href="#)", name,
                kBeforeButton, Markers::kExpandedButton, R"(.gif"></a> )", headingHtml, "</div>\n", kBeforeStyle,
                Markers::kExpandedStyle, R"(;margin-left:18px" id=")", name, "\">\n");
}

void Toggle(std::string& page, std::string_view name) {
  // The quote that begins kBeforeButton ends the name, so "s1" does not match "s10".
  const std::size_t link = page.find(Joined("<a href=\"#", name, kBeforeButton));
  Swap(page, link, kBeforeButton, Markers::kExpandedButton, Markers::kCollapsedButton);
  Swap(page, link, kBeforeStyle, Markers::kExpandedStyle, Markers::kCollapsedStyle);
}

std::string WithoutCollapsed(std::string_view page) {
  const std::string collapsed = Joined(kBeforeStyle, Markers::kCollapsedStyle);
  std::string shown;
  for (std::size_t start; (start = page.find(collapsed)) != npos; page.remove_prefix(EndOfDivision(page, start))) {
    // The heading lies before the cut and stays; sections nested in the collapsed one go with it.
    shown += page.substr(0, start);
  }
  // The += yields an lvalue, which would be copied without the move.
  return std::move(shown += page);
}

}  // namespace standin::sections
