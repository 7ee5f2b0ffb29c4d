#pragma once

#include "Quillbook/host/features/SpecObject.h"

YOR_HANDLE(YORDocument);
YOR_HANDLE(YORILinkableObject);
YOR_HANDLE(YORIUIActivate);

// The late types of documents, as IsA() gives them.
inline constexpr std::string_view YORPartDocumentType = "YORPart";
inline constexpr std::string_view YORProductDocumentType = "YORProduct";

class YORDocument : public YORCallbackManager {
 public:
  // The part or the product; null once the document is closed.
  virtual YORISpecObject_var Root() const = 0;

  // The absolute path of its file; empty until it is saved.
  virtual YORUnicodeString StorageName() const = 0;

  // The name of its file, or of its root until it is saved.
  virtual YORUnicodeString DisplayName() const = 0;

  virtual bool IsModified() const = 0;
};

// A feature or a container, as something that lies in a document.
class YORILinkableObject : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORILinkableObject)
  // Null when it is in no open document.
  virtual YORDocument* GetDocument() const = 0;
};

// An object that the user can work inside: a part, a product, a sketch, a relation set.
class YORIUIActivate : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIUIActivate)
  virtual YORString GetWorkshopName() const = 0;
};

namespace YORRymParmServices {
// The document of a feature or of a container, or null.
YORDocument* GetDocument(const YORBaseUnknown_var& object);
}  // namespace YORRymParmServices
