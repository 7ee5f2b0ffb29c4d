// Connecting an external parameter to its source, now or once that is loaded.
#include <string>
#include <string_view>
#include <utility>

#include "Quillbook/document-integration/PseudoOsmLinkListener.h"
#include "Quillbook/document-integration/YORRymParmExternalLink.h"
#include "Quillbook/host/documents/LinkObjects.h"

namespace {

using Listener = PseudoOsmLinkListener;

constexpr std::string_view kDrawingDocumentType = "YORDrawing";

bool IsInDrawing(const YORISpecObject_var& feature) {
  const YORDocument* const document = YORRymParmServices::GetDocument(feature->GetFeatContainer());
  return document && document->IsA() == kDrawingDocumentType;
}

// A product that is kept in some other way may arrive under another identifier.
bool CanBeAwaited(const YORIDocId_var& document) {
  const YORBaseUnknown_var storage = document->GetStorage();
  if (storage && (storage->IsAKindOf("File") || storage->IsAKindOf("Vennmark"))) return true;
  return document->GetDocumentType().value_or(YORString(YORProductDocumentType)) != YORProductDocumentType;
}

// Whether all that go by this path to the document are found, or missed, together. The path is read in place: it is
// asked of every link that starts to wait.
bool CanBeAwaitedByPath(const YORIDocId_var& document, const YORUnicodeString& path) {
  constexpr std::u32string_view kMarker = U"!Parameters:";
  const std::u32string_view characters = path.Characters();
  const std::size_t position = characters.find(kMarker);
  if (position == std::u32string_view::npos) return document->GetDocumentType() == YORPartDocumentType;

  std::u32string_view name = characters.substr(position + kMarker.size());
  if (!name.empty()) name.remove_suffix(1);
  if (YORExternalParameterListenerTrace.IsActive()) {
    Listener::Trace("nom parm pointe = ", YORUnicodeString(std::u32string(name)));
  }
  return name.find(U'\\') == std::u32string_view::npos;
}

// The name is looked up only for the trace.
void TraceDocument(const YORIDocId_var& document) {
  if (!document || !YORExternalParameterListenerTrace.IsActive()) return;
  if (const auto name = document->GetDocumentName()) Listener::Trace("Document = ", *name);
}

void Await(const YORIDocId_var& document, YORRymParmExternalLink& link, YORUnicodeString path) {
  TraceDocument(document);
  Listener::Instance()->addExternalParameter_prive_1(document, link, std::move(path));
}

}  // namespace

void YORRymParmExternalLink::Restore() {
  if (!IsRestored()) Connect(FindElementSilently());
  if (YORRymRelationFeatureFactory::IsInitialized()) YORRedraw(this);
}

void YORRymParmExternalLink::Restore(const YORBaseUnknown_var& element) {
  if (!IsRestored()) Connect(element);
  if (YORRymRelationFeatureFactory::IsInitialized()) YORRedraw(this);
}

void YORRymParmExternalLink::Connect(const YORBaseUnknown_var& element) {
  if (!element) {
    if (!waiting_ && !WaitThroughPublication()) WaitForDocument();
    return;
  }
  if (IsInDrawing(Feature()) && GetSynchronizationState() == State::NotSynchronized) {
    YORSpecObjServices::MarkForRebuild(Feature());
  }
  if (element.Answers<YORIParmEvents>()) Subscribe(element);
}

bool YORRymParmExternalLink::WaitThroughPublication() {
  const YORIXDLInput_var input = YORRymParmServices::GetInputFromSpec(this);
  const YORIDocId_var document = input ? DocumentNamedBy(input->GetLinkedElement(), YORRYM_SPECATTR_Context) : nullptr;
  const YORISpecAttrAccess_var attributes = input;
  if (!document || !CanBeAwaited(document) || !attributes || !attributes->IsValuated(YORRYM_SPECATTR_TechnoLink)) {
    return false;
  }
  YORUnicodeString path = attributes->GetString(YORRYM_SPECATTR_TechnoLink);
  Listener::Trace("chemin techno = ", path);
  if (!CanBeAwaitedByPath(document, path)) return false;
  Await(document, *this, std::move(path));
  return true;
}

void YORRymParmExternalLink::WaitForDocument() {
  const YORIDocId_var document = DocumentNamedBy(this, YORRYM_SPECATTR_Reference);
  if (!DocumentIdentifierOfAttributes(document)) return;
  Await(document && document->GetStorage() && CanBeAwaited(document) ? document : nullptr, *this, {});
}

void YORRymParmExternalLink::Subscribe(const YORBaseUnknown_var& element) {
  Unsubscribe();
  if (Has(YORRYM_SPECATTR_Reference)) {
    onSource_ =
        AddCallback(this, element.get(), YORIParmEvents::ValueChangeEvent(), &YORRymParmExternalLink::OnSourceChanged);
  }
  onItself_ = AddCallback(this, GetImpl(), YORSpecNewEvents::UpdateEvent(), &YORRymParmExternalLink::OnSourceChanged);
  source_ = YORQuery<YORISpecObject>(element.get());

  // Asked for its effect: the host works out the parameter's state when it is asked.
  Feature()->IsUpToDate();
}

// By the callbacks that it made, so that neither party's subscriptions need be searched. A callback on a source that
// has gone went with it.
void YORRymParmExternalLink::Unsubscribe() {
  source_ = nullptr;
  for (YORCallback* callback : {&onSource_, &onItself_}) {
    if (*callback != kNoCallback) RemoveCallback(this, std::exchange(*callback, kNoCallback));
  }
}

void YORRymParmExternalLink::StopListening() {
  Unsubscribe();
  Listener::removeExternalParameter_prive(*this);
}

void YORRymParmExternalLink::OnSourceChanged() {
  if (!YORRymRelationFeatureFactory::IsInitialized()) return;
  YORRedraw(this);
  const YORISpecObject_var father = YORRym_GetFather(this);
  if (!father || IsDeactivated()) return;
  YORSpecObjServices::ChronoTop(father, YORSpecObjServices::Chrono::InputChanged);
  father->SetUpToDate(false);
}
