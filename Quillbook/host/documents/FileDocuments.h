// Files that are not loaded as documents, and how the host names them.
#pragma once

#include <optional>

#include "Quillbook/host/documents/DocId.h"
#include "Quillbook/host/documents/ExternalLink.h"

YOR_HANDLE(YORIWKDUniqueFileNameManager);

// Absolute, with its links resolved; none for a file that does not exist.
std::optional<YORUnicodeString> YORGetRealPath(const YORUnicodeString& path);

// The identifier by which a link names the file as a document of that type.
YORDocumentIdentifier GetDocumentLinkableName(const YORUnicodeString& path, std::string_view documentType);

namespace YOROmbDocIdFinder {
// Null for an empty path, and for an environment or a type that the host does not know.
YORIDocId_var RecoverDocId(std::string_view environment, const YORUnicodeString& path, const YORUnicodeString& type);
}  // namespace YOROmbDocIdFinder

// Tells apart the documents whose files have one name.
class YORIWKDUniqueFileNameManager : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIWKDUniqueFileNameManager)
  // For YORInstantiateComponent.
  static constexpr const char* kComponent = "UniqueFileNameManager";

  virtual bool IsAvailable() const = 0;

  // None for a document that it does not manage.
  virtual std::optional<YORUnicodeString> GetUniqueName(const YORIDocId_var& document) const = 0;
};
