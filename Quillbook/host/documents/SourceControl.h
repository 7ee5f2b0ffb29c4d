// How data management sees an object that has its source in another document.
#pragma once

#include <optional>

#include "Quillbook/host/documents/DocId.h"
#include "Quillbook/host/documents/Document.h"

YOR_HANDLE(YORIDocumentProxy);
YOR_HANDLE(YORIExternalSourceControl);

class YORIDocumentProxy : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIDocumentProxy)
  // Null when there is no source; the document also while it is not loaded.
  virtual YORIDocId_var GetSourceDocId() const = 0;
  virtual YORDocument* GetSourceDocument() const = 0;
};

class YORIExternalSourceControl : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIExternalSourceControl)
  // The version that the link names, as projected on this machine, or the newest.
  enum class Version { Pointed = 4, Latest = 16 };

  virtual bool CanSolveSource() const = 0;
  virtual bool NeedsProjection() const = 0;
  virtual bool CanSynchronizeSource() const = 0;

  // Its name in data management.
  virtual std::optional<YOROctetSequence> GetSourceName() const = 0;
  virtual HRESULT SetSourceName(const YOROctetSequence& name) = 0;

  virtual bool IsBehind(Version version) const = 0;
  virtual HRESULT SynchronizeWith(Version version) = 0;
};

// The host's own behaviour for the links of a feature to a document.
class YORDocumentExternalLink : public YORIDocumentProxy, public YORIExternalSourceControl {
 public:
  YORIDocId_var GetSourceDocId() const override;
  YORDocument* GetSourceDocument() const override;
  std::optional<YOROctetSequence> GetSourceName() const override;
  HRESULT SetSourceName(const YOROctetSequence& name) override;
  bool IsBehind(Version version) const override;
  HRESULT SynchronizeWith(Version version) override;
};
