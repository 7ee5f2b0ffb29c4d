#pragma once

#include <string>
#include <string_view>

#include "Quillbook/host/text/UnicodeString.h"

// The body of a trace page, as HTML in UTF-8, and how far it has been searched.
class YORVudTracePage {
 public:
  explicit YORVudTracePage(std::string text = {}) : text_(std::move(text)) {}

  const std::string& Text() const { return text_; }

  // Removes the highlights and collapses all sections. The next hit is the first.
  void StartNewSearch();

  // Highlights the next hit in what the reader sees, if there is one, and expands the sections around it.
  void FindNext(const YORUnicodeString& wanted);

 private:
  void RemoveHighlights();
  std::size_t FindTextPosition(std::string_view escaped, std::size_t start) const;
  void ExpandSectionsAround(std::size_t position);

  std::string text_;
  std::size_t findPosition_ = 0;  // just past the last hit
};
