// An object that takes something from outside its document: an external parameter, a design table.
#pragma once

#include <optional>

#include "Quillbook/host/documents/Document.h"

YOR_HANDLE(YORIExternalLink);
YOR_HANDLE(YORIXDLInput);
YOR_HANDLE(YORISynchronize);
YOR_HANDLE(YORIActivateInternal);

// The attributes of an external parameter. It has one of the first three.
inline constexpr const char* YORRYM_SPECATTR_ContextualLink = "ContextualLink";  // a link object, made in an assembly
inline constexpr const char* YORRYM_SPECATTR_RefRefLink = "RefRefLink";          // a link object, between documents
inline constexpr const char* YORRYM_SPECATTR_Reference = "Reference";            // the pointed feature itself
inline constexpr const char* YORRYM_SPECATTR_ReferenceUpdateStamp = "ReferenceUpdateStamp";
inline constexpr const char* YORRYM_SPECATTR_ActivationStatus = "ActivationStatus";

// The attribute of a contextual link object that holds the product in whose context the import was made.
inline constexpr const char* YORRYM_SPECATTR_LinkContext = "_Ctx";

// Markers, which hold no value. The last valuation met a source of another type; the source has had another type since
// its document was replaced.
inline constexpr const char* YORRYM_SPECATTR_BadPointedElementType = "_BadPointedElementType";
inline constexpr const char* YORRYM_SPECATTR_PseudoVUD5 = "_PseudoVUD5";

// The attributes of a link object that passes through a publication.
inline constexpr const char* YORRYM_SPECATTR_ContainerName = "_CntrName";  // for people; only a contextual one has it
inline constexpr const char* YORRYM_SPECATTR_Context = "Context";          // an external reference
inline constexpr const char* YORRYM_SPECATTR_TechnoLink = "TechnoLink";    // the way from there to the publication

// Names a document, loaded or not.
using YORDocumentIdentifier = YORString;

// Link objects answer it too.
class YORIExternalLink : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIExternalLink)
  // Null when there is none.
  virtual YORBaseUnknown_var GetLinkFather() const = 0;
  virtual YORBaseUnknown_var GetLinkedObject() const = 0;  // what carries the link
  virtual YORIExternalLink_var GetInnerLink() const = 0;   // the link object that it goes through

  virtual YORUnicodeString GetLinkTypeName() const = 0;

  // The product in which the link was made. Only a contextual link object can tell.
  virtual HRESULT GetLinkContext(YORBaseUnknown_var& context) const = 0;

  // Whether it is to be counted among the links of its document.
  virtual bool IsLinkListed() const = 0;

  // Success does not promise an element.
  virtual HRESULT GetPointedElement(YORBaseUnknown_var& element, bool load) = 0;
  virtual std::optional<YORDocumentIdentifier> GetPointedDocumentIdentifier() = 0;

  // Without loading; null when there is none.
  YORBaseUnknown_var PointedElement() {
    YORBaseUnknown_var element;
    return SUCCEEDED(GetPointedElement(element, /*load=*/false)) ? element : nullptr;
  }
};

// What a link object between documents answers when it passes through a publication.
class YORIXDLInput : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIXDLInput)
  // Null while it is out of reach.
  virtual YORDocument* GetPointedDocument() const = 0;

  virtual std::optional<YORUnicodeString> GetPublicationPath() const = 0;

  // What has the attribute Context.
  virtual YORISpecObject_var GetLinkedElement() const = 0;

  // Goes to the publication of the same name in another document. It fails, and stays, when there is none.
  virtual HRESULT ChangeDocument(YORDocument& document) = 0;
};

class YORISynchronize : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORISynchronize)
  enum class State { NotSynchronized = 0, Synchronized = 1, Undetermined = 2 };

  virtual State GetSynchronizationState() = 0;
  virtual HRESULT Synchronize() = 0;

  // When it last changed; none when it cannot tell.
  virtual std::optional<YORUpdateStamp> GetTimeStamp() const { return std::nullopt; }
};

// A deactivated link does not follow its source.
class YORIActivateInternal : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIActivateInternal)
  enum class Status { Active = 0, Deactivated = 1, Unknown = 2 };

  virtual Status GetActivationStatus() const = 0;
  virtual HRESULT Activate() = 0;
  virtual HRESULT Deactivate() = 0;
};

enum class YORLinkStatus { Synchronized = 0, Stale = 1, ElementNotFound = 2, DocumentNotFound = 3, NotLoaded = 4 };

namespace YORRymParmServices {
// It loads nothing and reports nothing.
YORLinkStatus GetLinkStatus(const YORBaseUnknown_var& object);
}  // namespace YORRymParmServices
