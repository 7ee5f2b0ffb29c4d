/*
 * Throws an error about an invalid type whose message names the source file and line passed in.
 */
#include "Quillbook/host/knowledge/RaiseExc.h"

#include "Quillbook/host/text/Catalog.h"

void YORRymRaiseExc::RaiseInvalidType(const std::source_location& where) {
  constexpr YORMsgCatalog kTexts("Parameters");
  throw YORError(kTexts("InvalidType", where.file_name(), YORUnicodeString::FromNumber(where.line())).Utf8());
}
