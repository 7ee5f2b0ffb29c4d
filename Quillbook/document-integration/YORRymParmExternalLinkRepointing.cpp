// Giving an external parameter another document, or another source.
#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/document-integration/YORRymParmExternalLink.h"
#include "Quillbook/host/component/LastError.h"
#include "Quillbook/host/documents/LinkObjects.h"

namespace {

constexpr YORMsgCatalog kErrors("MechModError");
constexpr const char* kDocumentRefused = "MfErrReplaceLinkOnDifferentDocument";

// S_FALSE is a success code, so FAILED does not see a refusal; a caller must ask the verdict
// itself, as Reroute does with Allows.
YORLinkVerdict Refusal(const char* key) { return {S_FALSE, kErrors(key)}; }
YORLinkVerdict Failure(const char* key) { return {E_FAIL, kErrors(key)}; }
HRESULT RefuseDocument() { return YORGetReturn(kErrors(kDocumentRefused)); }

// The factory comes from the document that holds the parameter, while the target is passed
// together with its own container. Null when either is missing, and then nothing has been made.
YORISpecObject_var CreateLink(const YORISpecObject_var& parameter, const YORISpecObject_var& target) {
  YORDocument* const document = YORRymParmServices::GetDocument(YORRym_GetFeatContainer(parameter));
  const YORIXDLLinkFactory_var factory = YORXDLLinkServices::GetLinkContainer(document);
  const YORIContainer_var targetContainer = YORRym_GetFeatContainer(target);
  if (!factory || !targetContainer) return nullptr;
  return factory->CreateLink(targetContainer, target, YORIXDLLinkFactory::kRefRef, YORIXDLLinkFactory::kParameters);
}

void RemoveLink(const YORIXDLInput_var& link) {
  if (const YORIXDLLinkFactory_var factory = YORRym_GetFeatContainer(link)) factory->RemoveLink(link);
}

}  // namespace

YORISpecObject_var YORRymParmExternalLink::RefRefLink() const {
  return Attributes() ? Attributes()->GetSpecObject(YORRYM_SPECATTR_RefRefLink) : nullptr;
}

YORLinkVerdict YORRymParmExternalLink::CheckSetDocumentAllowed() const {
  if (Has(YORRYM_SPECATTR_RefRefLink) || Has(YORRYM_SPECATTR_Reference)) return {};
  return {E_FAIL, kTexts("WhySetDocumentNotAllowed")};
}

YORLinkVerdict YORRymParmExternalLink::CheckDocument(const YORIDocId_var& document) const {
  // A link object passes for whatever document is given, as only ChangeDocument can tell later. A
  // bare reference must find its object in the new document first.
  return RefRefLink().Answers<YORIXDLInput>() || SameObjectIn(document) ? YORLinkVerdict() : Refusal(kDocumentRefused);
}

YORISpecObject_var YORRymParmExternalLink::SameObjectIn(const YORIDocId_var& document) const {
  const char* const attribute = FirstPresent({YORRYM_SPECATTR_RefRefLink, YORRYM_SPECATTR_Reference});
  const auto name = attribute && document ? ExternalAttributes()->GetExternalIdentifier(attribute) : std::nullopt;
  try {
    // The stored identifier keeps its object part and gets the new document. If it names a
    // parameter in document A and B is given, the same parameter is looked for in B; a binding
    // that throws counts as not found.
    return name ? YORBindInterface_B(YORReplaceDocInfo(*name, document)) : nullptr;
  } catch (const YORError&) {
    return nullptr;
  }
}

HRESULT YORRymParmExternalLink::SetDocument(const YORIDocId_var& document) {
  return Has(YORRYM_SPECATTR_RefRefLink) ? SetDocumentOfLinkObject(document) : SetDocumentOfReference(document);
}

HRESULT YORRymParmExternalLink::SetDocumentOfLinkObject(const YORIDocId_var& document) {
  const YORIXDLInput_var input = RefRefLink();
  YORDocument* const opened = input ? YORDocumentServices::Open(document) : nullptr;
  // Until ChangeDocument has succeeded nothing is disconnected, so a refusal leaves the callbacks
  // on the old source in place.
  if (!opened || FAILED(input->ChangeDocument(*opened))) return RefuseDocument();
  Reconnect();
  if (GetSynchronizationState() == State::Synchronized) MarkChangedType();
  return S_OK;
}

HRESULT YORRymParmExternalLink::SetDocumentOfReference(const YORIDocId_var& document) {
  // Bound before the attribute is overwritten: if the new document lacks the object, the old
  // reference stays.
  const YORISpecObject_var object = SameObjectIn(document);
  if (!object) return RefuseDocument();
  ExternalAttributes()->SetExternalObject(YORRYM_SPECATTR_Reference, object);
  Reconnect();
  return S_OK;
}

void YORRymParmExternalLink::Reconnect() {
  // Restore skips Connect for a link that counts as restored, so the old callbacks and the wait
  // for a document must go first.
  StopListening();
  Restore();
  // Subscribe asks this too, but it is not reached when the source was not found; asked here, the
  // state is worked out in that case as well.
  Feature()->IsUpToDate();
}

// The link object does not look at types, so it may call itself up to date with a source that cannot be used.
void YORRymParmExternalLink::MarkChangedType() {
  const YORIRymParm_var parameter = this;
  const YORIRymParm_var source = FindElementSilently();
  if (!parameter || !source || parameter->Type()->Name() == source->Type()->Name()) return;
  // HasValueOf answers false for as long as Has finds this attribute; Valuate removes it.
  Attributes()->UnsetAttribute(YORRYM_SPECATTR_PseudoVUD5);
  Feature()->SetUpToDate(false);
}

YORLinkVerdict YORRymParmExternalLink::CheckLinkChange() const {
  // The order decides which message is given: a contextual import is refused before its link
  // object is looked at.
  if (Has(YORRYM_SPECATTR_ContextualLink)) return Refusal("MfErrReplaceLinkOnContextualImport");
  if (!RefRefLink()) return Failure("MfErrInvalidElement");
  const YORIXDLInput_var input = RefRefLink();
  return input && input->GetPublicationPath() ? YORLinkVerdict() : Refusal("MfErrUnpublishedImport");
}

YORLinkVerdict YORRymParmExternalLink::CheckTarget(YORPathElement target) const {
  constexpr const char* kUnusable = "MfErrNullPointerAccess";
  // A null or unpublished target is a failure, whereas a published one that is no parameter is a
  // refusal, with a message of its own.
  if (!target || !YORPuxServices::IsSelectionPublished(target)) return Failure(kUnusable);
  const YORIRymParm_var source = YORILinkableObject_var(target.Leaf());
  if (!source) return Refusal("MfErrImportCreation");
  return source->Type() == YORIRymParm_var(this)->Type() ? YORLinkVerdict() : Failure(kUnusable);
}

// All that can fail comes before anything is changed.
HRESULT YORRymParmExternalLink::Reroute(const YORPathElement& target) {
  if (!CheckTarget(target).Allows() || !Has(YORRYM_SPECATTR_RefRefLink)) return E_FAIL;
  // Made while the old link is still attached, so that E_FAIL leaves the parameter as it was.
  const YORISpecObject_var link = CreateLink(Feature(), target.Leaf());
  if (!link) return E_FAIL;

  StopListening();
  // RefRefLink reads the attribute, so the old link has to be removed before the new one is stored
  // over it.
  RemoveLink(RefRefLink());
  Attributes()->SetSpecObject(YORRYM_SPECATTR_RefRefLink, link);
  // The outcome is not passed on: S_OK from here says that the link was exchanged, not that the
  // new source's value was accepted.
  Valuate();
  Restore();
  YORSpecObjectExt::AddINObject(Feature(), link);
  return S_OK;
}
