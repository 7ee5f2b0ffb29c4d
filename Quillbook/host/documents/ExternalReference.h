// An attribute that points into another document without having it loaded.
#pragma once

#include <optional>
#include <string_view>

#include "Quillbook/host/documents/DocId.h"
#include "Quillbook/host/documents/ExternalLink.h"

YOR_HANDLE(YORIExternalAttrAccess);

// Names an object of a document, loaded or not: by its identifier there, or by the name of a publication.
struct YORLinkName {
  YORIDocId_var document;
  int object = 0;
  YORUnicodeString publication{};

  friend bool operator==(const YORLinkName&, const YORLinkName&) = default;
};

// What every feature answers. Such an attribute is valuated wherever its object is, and GetSpecObject gives that
// object while it is loaded.
class YORIExternalAttrAccess : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIExternalAttrAccess)
  // None unless the attribute holds an external reference, or a link object that has one.
  virtual std::optional<YORLinkName> GetExternalIdentifier(std::string_view name) const = 0;

  // Null when it is out of reach. Loading raises a YORError for a file that cannot be read.
  virtual YORISpecObject_var GetExternalObject(std::string_view name, bool load) const = 0;

  // The object must lie in a document.
  virtual void SetExternalObject(std::string_view name, const YORISpecObject_var& object) = 0;
};

inline YORIDocId_var YORCreateDocIdFromNameB(const YORLinkName& name) { return name.document; }

inline YORLinkName YORReplaceDocInfo(YORLinkName name, const YORIDocId_var& document) {
  name.document = document;
  return name;
}

// Loads the document, or raises a YORError. Null when it has no such object.
YORISpecObject_var YORBindInterface_B(const YORLinkName& name);

namespace YORDocIdServices {
bool AreEqual(const YORIDocId_var& a, const YORIDocId_var& b);

// None for a document that was closed without ever being saved.
std::optional<YORDocumentIdentifier> GetIdentifier(const YORIDocId_var& document);
}  // namespace YORDocIdServices

namespace YORDocumentServices {
YORIDocId_var GetDocId(YORDocument& document);

// Null unless it is loaded.
YORDocument* GetDocumentInSession(const YORIDocId_var& document);

// Loads it, without an editor. Null when it cannot be read.
YORDocument* Open(const YORIDocId_var& document);

// Among them are all features of the container whose link leads to the source. It does not search the container.
YORListValYORISpecObject_var GetPointingCandidates(const YORIContainer_var& container,
                                                   const YORISpecObject_var& source);
}  // namespace YORDocumentServices
