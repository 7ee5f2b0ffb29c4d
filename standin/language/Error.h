#pragma once

#include "Quillbook/host/text/Catalog.h"

namespace standin::language {

inline constexpr YORMsgCatalog kTexts("YORRymParser");

// Why a body cannot be compiled or run.
class Error : public YORError {
 public:
  // Lines count from 1.
  Error(int line, const YORUnicodeString& message) : YORError(message.Utf8()), line_(line) {}

  int Line() const { return line_; }

 private:
  int line_;
};

template <class... Values>
[[noreturn]] void Fail(int line, std::string_view key, const Values&... values) {
  throw Error(line, kTexts(key, values...));
}

}  // namespace standin::language
