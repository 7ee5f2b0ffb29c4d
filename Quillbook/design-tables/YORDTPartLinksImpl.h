#pragma once

#include "Quillbook/host/documents/ExternalLink.h"
#include "Quillbook/host/documents/LinkEditing.h"
#include "Quillbook/host/sheets/DesignTable.h"

// Lets the host's link tools treat the file of a design table like any other external link.
class YORDTPartLinksImpl : public YORIExternalLink,
                           public YORIExternalLinkType,
                           public YORIExternalLinkAction,
                           public YORIExternalLinkValuate,
                           public YORIExternalLinkRefresh,
                           public YORIBreak {
 public:
  YORBaseUnknown_var GetLinkFather() const override { return Sheet(); }
  YORUnicodeString GetLinkTypeName() const override;
  YORBaseUnknown_var GetLinkedObject() const override;
  std::optional<YORDocumentIdentifier> GetPointedDocumentIdentifier() override;
  bool IsLinkListed() const override { return Sheet() && GetBreakStatus() != Status::Broken; }

  // The link points to a whole file, directly and in no context.
  HRESULT GetPointedElement(YORBaseUnknown_var& element, bool load) override;
  YORIExternalLink_var GetInnerLink() const override { return nullptr; }
  HRESULT GetLinkContext(YORBaseUnknown_var&) const override { return E_FAIL; }

  YORLinkType GetLinkType() const override { return YORLinkTypeServices::GetDesignTable(); }

  HRESULT OnLinkChanged() override;
  HRESULT OpenPointedDocument() override { return S_FALSE; }

  YORLinkVerdict CheckSetDocumentAllowed() const override;
  YORLinkVerdict CheckDocument(const YORIDocId_var& document) const override;
  HRESULT SetDocument(const YORIDocId_var& document) override;

  HRESULT Refresh() override;

  std::optional<Status> GetBreakStatus() const override;
  HRESULT Break() override;

 private:
  YORIDesignTable_var Table() const { return GetImpl(); }

  // Both are null when there is none.
  YORIRymSheet_var Sheet() const { return Table() ? Table()->GetSheet() : nullptr; }
  YORISpecObject_var OptimizationLog() const;
};

// The condition of those interfaces: false for a null object, and for a table whose sheet lives in the model.
extern "C" int YORSheetNotAModelSheet(YORBaseUnknown* object, const IID& id);
