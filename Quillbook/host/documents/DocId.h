#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Quillbook/host/text/UnicodeString.h"

// A name in data management, or an identifier in its stored form.
using YOROctetSequence = std::vector<std::uint8_t>;

// Identifies a document, loaded or not.
YOR_HANDLE(YORIDocId);
class YORIDocId : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIDocId)
  virtual YORUnicodeString GetPath() const = 0;

  // Each is none, or null, when it is not known. The type is the late type of the document.
  virtual std::optional<YORUnicodeString> GetDocumentName() const = 0;
  virtual std::optional<YORString> GetDocumentType() const = 0;
  virtual YORBaseUnknown_var GetStorage() const = 0;  // its class tells how the document is kept
};
