// What an external parameter points to.
#include "Quillbook/document-integration/YORRymParmExternalLink.h"

#include "Quillbook/document-integration/PseudoOsmLinkListener.h"
#include "Quillbook/host/knowledge/Errors.h"

namespace {

YOR_ERROR_CLASS(YORNoPointedElementError, YORDovError);

// An element that is not linkable itself is looked up through its father.
YORDocument* DocumentOfElement(const YORBaseUnknown_var& element) {
  return YORRymParmServices::GetDocument(
      element.Answers<YORILinkableObject>() ? element : YORBaseUnknown_var(YORRym_GetFather(element)));
}

}  // namespace

int YORRymParmExternalLinkPreCond(YORBaseUnknown* object, const IID&) {
  const auto* attributes = YORQuery<YORISpecAttrAccess>(object);
  return attributes &&
         (attributes->HasAttribute(YORRYM_SPECATTR_ContextualLink) ||
          attributes->HasAttribute(YORRYM_SPECATTR_Reference) || attributes->HasAttribute(YORRYM_SPECATTR_RefRefLink));
}

// The link object attribute wins by being present: if it is there without a value, the answer is 0
// even when the reference holds one.
int YORRymParmRefRefLinkPreCond(YORBaseUnknown* object, const IID&) {
  const auto* attributes = YORQuery<YORISpecAttrAccess>(object);
  if (!attributes) return 0;
  const bool hasLinkObject = attributes->HasAttribute(YORRYM_SPECATTR_RefRefLink);
  return attributes->IsValuated(hasLinkObject ? YORRYM_SPECATTR_RefRefLink : YORRYM_SPECATTR_Reference);
}

bool YORRymParmExternalLink::Has(const char* attribute) const {
  const auto* attributes = YORQuery<YORISpecAttrAccess>(this);
  return attributes && attributes->HasAttribute(attribute);
}

// The order of the names is their priority, and an attribute counts once it is present, even
// without a value.
const char* YORRymParmExternalLink::FirstPresent(std::initializer_list<const char*> names) const {
  const auto* attributes = YORQuery<YORISpecAttrAccess>(this);
  if (!attributes) return nullptr;
  for (const char* name : names) {
    if (attributes->HasAttribute(name)) return name;
  }
  return nullptr;
}

YORUnicodeString YORRymParmExternalLink::GetLinkTypeName() const {
  return Has(YORRYM_SPECATTR_ContextualLink) ? "VUD_CONTEXTUAL" : "VUD_REFERENCE";
}

YORIExternalLink_var YORRymParmExternalLink::GetInnerLink() const {
  const YORISpecAttrAccess_var attributes = Attributes();
  return attributes ? InnerLinkOf(*attributes) : nullptr;
}

// The contextual link goes first. Null means that there is no link object, and the callers then
// turn to the plain reference attribute.
YORIExternalLink_var YORRymParmExternalLink::InnerLinkOf(const YORISpecAttrAccess& attributes) {
  if (const YORIExternalLink_var contextual = attributes.GetSpecObject(YORRYM_SPECATTR_ContextualLink)) {
    return contextual;
  }
  return attributes.GetSpecObject(YORRYM_SPECATTR_RefRefLink);
}

HRESULT YORRymParmExternalLink::OnLinkChanged() {
  YORRedraw(this);
  return S_OK;
}

HRESULT YORRymParmExternalLink::GetPointedElement(YORBaseUnknown_var& element, bool load) {
  const HRESULT result = FindPointedElement(element, load);
  // Only a success without an element is reported, which is the case of a link object that gives
  // none. A reference that gives none comes back as a plain failure.
  if (SUCCEEDED(result) && !element) {
    YORThrowError<YORNoPointedElementError>("", this, YORErrorSeverity::Error, " ", kNoPointedElement);
  }
  return result;
}

// Succeeds without an element when a link object gives none; fails when a reference gives none.
HRESULT YORRymParmExternalLink::FindPointedElement(YORBaseUnknown_var& element, bool load) {
  element = nullptr;
  const YORISpecAttrAccess_var attributes = Attributes();
  if (!attributes) return E_FAIL;
  const YORIExternalLink_var link = InnerLinkOf(*attributes);
  // While it waits, a call without loading does not ask at all and finds nothing: the result is
  // S_OK with a link object and E_FAIL without one.
  const YORBaseUnknown_var found = load ? LoadElement(link) : waiting_ ? nullptr : AskForElement(link, /*load=*/false);
  if (!found) return link ? S_OK : E_FAIL;
  // A literal reference is replaced by the parameter it resolves to; an element that does not
  // resolve is handed out as it is.
  const YORIRymParm_var parameter = YORRymResolveLiteralReference(found);
  element = parameter ? YORBaseUnknown_var(parameter) : found;
  return S_OK;
}

YORBaseUnknown_var YORRymParmExternalLink::AskForElement(const YORIExternalLink_var& link, bool load) const {
  if (!link) return ExternalAttributes()->GetExternalObject(YORRYM_SPECATTR_Reference, load);
  YORBaseUnknown_var element;
  // A failed link gives null, so the callers need not tell a failure from a missing element.
  return SUCCEEDED(link->GetPointedElement(element, load)) ? element : nullptr;
}

// The host may raise while it loads, which counts as finding nothing.
YORBaseUnknown_var YORRymParmExternalLink::LoadElement(const YORIExternalLink_var& link) {
  // Waiting is suspended during the load, so that a request without loading made meanwhile is not
  // turned away. The guard below puts the earlier state back on every way out and redraws.
  bool goesOnWaiting = std::exchange(waiting_, false);
  const YORScopeExit conclude([&] {
    waiting_ = goesOnWaiting;
    YORRedraw(this);
  });
  const YORBaseUnknown_var element = AskForElement(link, /*load=*/true);
  if (!element) return nullptr;
  // The guard refers to this variable, so the wait ends for good once an element is found. The
  // parameter then leaves the load listener as well.
  goesOnWaiting = false;
  PseudoOsmLinkListener::removeExternalParameter_prive(*this);
  return element;
}

// The report of a missing element would only be dropped, so none is made.
YORBaseUnknown_var YORRymParmExternalLink::FindElementSilently() {
  const YORErrorScope silence(YORErrorDisposal::Drop);
  YORBaseUnknown_var element;
  FindPointedElement(element, /*load=*/false);
  return element;
}

std::optional<YORDocumentIdentifier> YORRymParmExternalLink::GetPointedDocumentIdentifier() {
  const YORBaseUnknown_var element = FindElementSilently();
  // Without an element at hand, the attributes still tell which document is meant, and nothing is
  // loaded for it.
  if (!element) return DocumentIdentifierOfAttributes(DocumentNamedBy(this, YORRYM_SPECATTR_Reference));
  YORDocument* const document = DocumentOfElement(element);
  // An element without a document gives no identifier; the attributes are not tried again.
  return document ? YORDocIdServices::GetIdentifier(YORDocumentServices::GetDocId(*document)) : std::nullopt;
}

std::optional<YORDocumentIdentifier> YORRymParmExternalLink::DocumentIdentifierOfAttributes(
    const YORIDocId_var& referenced) const {
  // The first attribute present decides alone. If the RefRefLink attribute is present but empty,
  // neither the contextual link nor the reference is tried.
  if (const char* attribute = FirstPresent({YORRYM_SPECATTR_RefRefLink, YORRYM_SPECATTR_ContextualLink})) {
    const YORIExternalLink_var link = Attributes()->GetSpecObject(attribute);
    return link ? link->GetPointedDocumentIdentifier() : std::nullopt;
  }
  return referenced ? YORDocIdServices::GetIdentifier(referenced) : std::nullopt;
}

YORIDocId_var YORRymParmExternalLink::DocumentNamedBy(const YORIExternalAttrAccess_var& holder, const char* attribute) {
  // A missing holder and an attribute without an external name both end in null.
  const std::optional<YORLinkName> name = holder ? holder->GetExternalIdentifier(attribute) : std::nullopt;
  return name ? YORCreateDocIdFromNameB(*name) : nullptr;
}
