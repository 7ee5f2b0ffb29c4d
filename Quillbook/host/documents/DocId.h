#pragma once

#include <cstdint>
#include <vector>

#include "Quillbook/host/text/UnicodeString.h"

// A name in data management, or an identifier in its stored form.
using YOROctetSequence = std::vector<std::uint8_t>;

// Identifies a document, loaded or not.
YOR_HANDLE(YORIDocId);
class YORIDocId : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIDocId)
  virtual YORUnicodeString GetPath() const = 0;
};
