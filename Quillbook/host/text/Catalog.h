#pragma once

#include <optional>
#include <string_view>

#include "Quillbook/host/text/UnicodeString.h"

// The text of `key`, with {1}, {2}... replaced by the values. A missing key gives the empty text and is recorded.
YORUnicodeString YORGetNlsString(std::string_view catalog, std::string_view key,
                                 const YORListValYORUnicodeString& values = {});

// A catalog by name:
//   constexpr YORMsgCatalog kTexts("YORRymChooseParametersDlg");
//   SetTitle(kTexts("TitlePlus", publisherName));
class YORMsgCatalog {
 public:
  // The name is not copied.
  explicit constexpr YORMsgCatalog(std::string_view name) : name_(name) {}

  constexpr std::string_view Name() const { return name_; }

  template <class... Values>
  YORUnicodeString operator()(std::string_view key, const Values&... values) const {
    return YORGetNlsString(name_, key, {YORUnicodeString(values)...});
  }

  // For a key that may be absent.
  std::optional<YORUnicodeString> Find(std::string_view key, const YORListValYORUnicodeString& values = {}) const;

 private:
  std::string_view name_;
};
