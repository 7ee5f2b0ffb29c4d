// What the host's link tools ask of an object that has a link.
#pragma once

#include <optional>

#include "Quillbook/host/documents/DocId.h"
#include "Quillbook/host/visualization/PathElement.h"

YOR_HANDLE(YORIBreak);
YOR_HANDLE(YORIExternalLinkType);
YOR_HANDLE(YORIExternalLinkAction);
YOR_HANDLE(YORIExternalLinkRefresh);
YOR_HANDLE(YORIExternalLinkValuate);
YOR_HANDLE(YORIRerouteObjectLink);

class YORIBreak : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIBreak)
  enum class Status { Unbreakable = 0, Breakable = 1, Broken = 2 };

  // None when it cannot tell.
  virtual std::optional<Status> GetBreakStatus() const = 0;

  // The object keeps what it has, and ceases to depend on its source.
  virtual HRESULT Break() = 0;
};

enum class YORLinkType { Design, DesignTable };

namespace YORLinkTypeServices {
constexpr YORLinkType GetDesign() { return YORLinkType::Design; }
constexpr YORLinkType GetDesignTable() { return YORLinkType::DesignTable; }
}  // namespace YORLinkTypeServices

class YORIExternalLinkType : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIExternalLinkType)
  virtual YORLinkType GetLinkType() const = 0;
};

class YORIExternalLinkAction : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIExternalLinkAction)
  virtual HRESULT OnLinkChanged() = 0;

  // S_FALSE leaves the opening of the pointed document to the host.
  virtual HRESULT OpenPointedDocument() = 0;
};

class YORIExternalLinkRefresh : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIExternalLinkRefresh)
  // Looks again for a pointed document that was not found. S_FALSE when there was no need.
  virtual HRESULT Refresh() = 0;
};

// The answer of a check, which changes nothing.
struct YORLinkVerdict {
  HRESULT code = S_OK;  // S_FALSE refuses; a failure means that it cannot tell
  YORUnicodeString message{};

  bool Allows() const { return code == S_OK; }
};

// Replaces the pointed document.
class YORIExternalLinkValuate : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIExternalLinkValuate)
  virtual YORLinkVerdict CheckSetDocumentAllowed() const = 0;
  virtual YORLinkVerdict CheckDocument(const YORIDocId_var& document) const = 0;
  virtual HRESULT SetDocument(const YORIDocId_var& document) = 0;
};

// Replaces the pointed object by the leaf of a path.
class YORIRerouteObjectLink : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIRerouteObjectLink)
  virtual YORLinkVerdict CheckLinkChange() const = 0;
  virtual YORLinkVerdict CheckTarget(YORPathElement target) const = 0;
  virtual HRESULT Reroute(const YORPathElement& target) = 0;
};
