#include "Quillbook/host/documents/FilePaths.h"

#include <algorithm>
#include <filesystem>

YORPathSteps YORSplitPathEx(const YORUnicodeString& path) {
  const int separator = std::max(path.FindLast("/"), path.FindLast("\\"));
  if (separator == YORUnicodeString::kNotFound) return {{}, path};
  return {path.SubString(0, separator), path.SubString(separator + 1)};
}

YORUnicodeString GetFileExtensionName(const YORUnicodeString& path) {
  const YORUnicodeString name = YORSplitPathEx(path).fileName;
  const int dot = name.FindLast(".");
  return dot == YORUnicodeString::kNotFound ? YORUnicodeString() : name.SubString(dot + 1);
}

HRESULT YORFileAccess(const YORUnicodeString& path) {
  std::error_code ignored;
  return std::filesystem::exists(path.Utf8(), ignored) ? S_OK : E_FAIL;
}

HRESULT CheckFileName(const YORUnicodeString& text, YORFileNameForm form) {
  constexpr std::u32string_view kReserved = U"\\/:*?\"<>|";
  const auto isForbidden = [&](char32_t c) { return c < U' ' || kReserved.find(c) != kReserved.npos; };
  const YORUnicodeString name = form == YORFileNameForm::Path ? YORSplitPathEx(text).fileName : text;
  return name.IsEmpty() || std::ranges::any_of(name.Characters(), isForbidden) ? E_FAIL : S_OK;
}
