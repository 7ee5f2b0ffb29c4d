#pragma once

#include "Quillbook/host/component/ComponentState.h"
#include "Quillbook/host/documents/ExternalReference.h"
#include "Quillbook/host/documents/LinkEditing.h"
#include "Quillbook/host/documents/ParameterImport.h"
#include "Quillbook/host/features/Attributes.h"
#include "Quillbook/host/text/Catalog.h"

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
  // The same with its element, which was found just before.
  void Restore(const YORBaseUnknown_var& element);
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
  static constexpr YORMsgCatalog kTexts{"YORRymParmExternalLink"};
  static constexpr const char* kNoPointedElement = "NoPointedElement";
  static constexpr YORCallback kNoCallback = 0;  // no callback has this number

  static YORIDocId_var DocumentNamedBy(const YORIExternalAttrAccess_var& holder, const char* attribute);
  static YORIExternalLink_var InnerLinkOf(const YORISpecAttrAccess& attributes);

  YORISpecObject_var Feature() const { return this; }
  YORISpecAttrAccess_var Attributes() const { return this; }
  YORIExternalAttrAccess_var ExternalAttributes() const { return this; }
  bool Has(const char* attribute) const;
  const char* FirstPresent(std::initializer_list<const char*> attributes) const;
  HRESULT FindPointedElement(YORBaseUnknown_var& element, bool load);
  YORBaseUnknown_var AskForElement(const YORIExternalLink_var& link, bool load) const;
  YORBaseUnknown_var LoadElement(const YORIExternalLink_var& link);
  // The referenced document is the one that the reference names, which the callers need as well.
  std::optional<YORDocumentIdentifier> DocumentIdentifierOfAttributes(const YORIDocId_var& referenced) const;

  // A source that is unloaded takes the subscription with it, and comes back as another object.
  bool IsRestored() const { return source_ && !source_->IsRemoved(); }
  void Connect(const YORBaseUnknown_var& element);
  bool WaitThroughPublication();
  void WaitForDocument();
  void Subscribe(const YORBaseUnknown_var& element);
  void Unsubscribe();
  void StopListening();
  void OnSourceChanged();

  const char* LinkObjectAttribute() const;
  YORISpecObject_var LinkObject() const;
  HRESULT Valuate();
  bool TakeValue(const YORIRymParm_var& source, const YORISpecObject_var& link);
  HRESULT MissSource(const YORISpecObject_var& link);
  HRESULT RefuseMistypedSource();
  void ReportFailure(const char* key);
  HRESULT StoreStamp(YORUpdateStamp stamp);
  bool HasValueOf(const YORBaseUnknown_var& element) const;
  bool IsDeactivated() const { return GetActivationStatus() == YORIActivateInternal::Status::Deactivated; }

  YORISpecObject_var RefRefLink() const;
  YORISpecObject_var SameObjectIn(const YORIDocId_var& document) const;
  HRESULT SetDocumentOfLinkObject(const YORIDocId_var& document);
  HRESULT SetDocumentOfReference(const YORIDocId_var& document);
  void Reconnect();
  void MarkChangedType();

  YORWeak<YORISpecObject> source_;      // what it was connected to when it was restored
  YORCallback onSource_ = kNoCallback;  // when it refers to the source
  YORCallback onItself_ = kNoCallback;  // for the updates of the parameter
  bool waiting_ = false;
};

// A parameter that has a link attribute, with or without a value.
extern "C" int YORRymParmExternalLinkPreCond(YORBaseUnknown* object, const IID& id);

// One whose link between documents, or else whose reference, holds a value.
extern "C" int YORRymParmRefRefLinkPreCond(YORBaseUnknown* object, const IID& id);
