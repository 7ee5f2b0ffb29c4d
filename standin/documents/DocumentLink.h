#pragma once

#include "Quillbook/host/documents/ExternalLink.h"
#include "standin/documents/Container.h"

namespace standin {

YOR_HANDLE(DocumentLink);

// A link object: a feature without a father that leads to a publication, or to a feature, of another document.
// All that it knows is in its attributes.
class DocumentLink : public Feature, public YORIExternalLink, public YORIXDLInput {
  YOR_INTERFACE(DocumentLink)
  static constexpr const char* kLateType = "DocumentLink";

  using Feature::Feature;

  static DocumentLink_var Create(Container& container, const Feature& target);

  YORBaseUnknown_var GetLinkFather() const override { return GetFather(); }
  YORBaseUnknown_var GetLinkedObject() const override { return this; }
  YORIExternalLink_var GetInnerLink() const override { return nullptr; }
  YORUnicodeString GetLinkTypeName() const override { return kLateType; }
  HRESULT GetLinkContext(YORBaseUnknown_var& context) const override;
  bool IsLinkListed() const override { return false; }  // its parameter is
  HRESULT GetPointedElement(YORBaseUnknown_var& element, bool load) override;
  std::optional<YORDocumentIdentifier> GetPointedDocumentIdentifier() override;

  YORDocument* GetPointedDocument() const override;
  std::optional<YORUnicodeString> GetPublicationPath() const override;
  YORISpecObject_var GetLinkedElement() const override { return this; }
  HRESULT ChangeDocument(YORDocument& document) override;

  // It is up to date while its source reads as it did at the last update.
  bool IsUpToDate() const override;
  bool Update() override;

  void LoadState(const Properties&) override { Target(); }

 protected:
  bool Declines(const IID& id) const override;

 private:
  const YORLinkName& Target() const { return Attributes().Require<YORLinkName>(YORRYM_SPECATTR_Context); }
};

}  // namespace standin
