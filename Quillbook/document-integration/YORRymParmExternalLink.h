#pragma once

#include "Quillbook/host/component/ComponentState.h"
#include "Quillbook/host/documents/ExternalReference.h"
#include "Quillbook/host/documents/LinkEditing.h"
#include "Quillbook/host/documents/ParameterImport.h"
#include "Quillbook/host/features/Attributes.h"

// The link of a parameter that takes its value from an element of another document.
class YORRymParmExternalLink : public YORIExternalLink,
                               public YORIExternalLinkType,
                               public YORIExternalLinkAction,
                               public YORIExternalParmRestore,
                               public YORISynchronize,
                               public YORIBreak,
                               public YORIActivateInternal,
                               public YORIExternalLinkValuate,
                               public YORIRerouteObjectLink,
                               public YORIComponentState {
 public:
  YORBaseUnknown_var GetLinkFather() const override { return YORRym_GetFather(this); }
  YORBaseUnknown_var GetLinkedObject() const override { return this; }
  YORIExternalLink_var GetInnerLink() const override;
  YORUnicodeString GetLinkTypeName() const override;
  HRESULT GetLinkContext(YORBaseUnknown_var&) const override { return E_FAIL; }
  bool IsLinkListed() const override { return true; }
  HRESULT GetPointedElement(YORBaseUnknown_var& element, bool load) override;
  std::optional<YORDocumentIdentifier> GetPointedDocumentIdentifier() override;

  YORLinkType GetLinkType() const override { return YORLinkTypeServices::GetDesign(); }
  HRESULT OnLinkChanged() override;
  HRESULT OpenPointedDocument() override { return S_FALSE; }

  void Restore() override;
  void ChangeComponentState(YORComponentState) override { StopListening(); }

  State GetSynchronizationState() override;
  HRESULT Synchronize() override;
  std::optional<YORUpdateStamp> GetTimeStamp() const override;

  std::optional<YORIBreak::Status> GetBreakStatus() const override { return YORIBreak::Status::Breakable; }
  HRESULT Break() override;

  YORIActivateInternal::Status GetActivationStatus() const override;
  HRESULT Activate() override;
  HRESULT Deactivate() override;

  YORLinkVerdict CheckSetDocumentAllowed() const override;
  YORLinkVerdict CheckDocument(const YORIDocId_var& document) const override;
  HRESULT SetDocument(const YORIDocId_var& document) override;

  YORLinkVerdict CheckLinkChange() const override;
  YORLinkVerdict CheckTarget(YORPathElement target) const override;
  HRESULT Reroute(const YORPathElement& target) override;

  // While it waits in the load listener, its element is looked for only by loading.
  bool IsWaiting() const { return waiting_; }
  void SetWaiting(bool waiting) { waiting_ = waiting; }

  // Without loading and without a report; null when there is none.
  YORBaseUnknown_var FindElementSilently();

 private:
  YORISpecObject_var Feature() const { return this; }
  YORISpecAttrAccess_var Attributes() const { return this; }
  bool Has(const char* attribute) const;
  const char* LinkObjectAttribute() const;
  YORBaseUnknown_var AskForElement(const YORIExternalLink_var& link, bool load);
  std::optional<YORDocumentIdentifier> DocumentIdentifierOfAttributes() const;

  bool IsRestored() const { return source_ && !source_->IsRemoved(); }
  void Connect();
  void Subscribe(const YORBaseUnknown_var& element);
  void Unsubscribe();
  void StopListening();
  bool WaitThroughPublication();
  void WaitForDocument();
  void OnSourceChanged();

  HRESULT Valuate();
  HRESULT TakeValue(const YORIRymParm_var& source, const YORISpecObject_var& link, YORUpdateStamp stamp);
  HRESULT RefuseMistypedSource();
  void ReportFailure(const char* key);
  HRESULT StoreStamp(YORUpdateStamp stamp);

  YORISpecObject_var SameObjectIn(const YORIDocId_var& document) const;
  HRESULT SetDocumentOfLinkObject(const YORIDocId_var& document);
  HRESULT SetDocumentOfReference(const YORIDocId_var& document);
  void Reconnect();
  void MarkChangedType();

  YORWeak<YORISpecObject> source_;  // what it was connected to when it was restored
  bool waiting_ = false;
};

// A parameter that has a link attribute, with or without a value.
extern "C" int YORRymParmExternalLinkPreCond(YORBaseUnknown* object, const IID& id);

// One whose link between documents, or else whose reference, holds a value.
extern "C" int YORRymParmRefRefLinkPreCond(YORBaseUnknown* object, const IID& id);
