// Without data management a source has one version, and its name there is the path of its file.
#include "Quillbook/host/documents/SourceControl.h"

#include "Quillbook/host/documents/LinkEditing.h"
#include "standin/documents/ExternalParameters.h"
#include "standin/documents/FileId.h"

// Null when the feature has no link name; the methods below build on this answer.
YORIDocId_var YORDocumentExternalLink::GetSourceDocId() const {
  const std::optional<YORLinkName> name = standin::LinkNameOf(*standin::Feature_var(this));
  return name ? name->document : nullptr;
}

YORDocument* YORDocumentExternalLink::GetSourceDocument() const {
  return YORDocumentServices::GetDocumentInSession(GetSourceDocId());
}

// The bytes are the path in UTF-8. No document and an empty path both give no name.
std::optional<YOROctetSequence> YORDocumentExternalLink::GetSourceName() const {
  const YORIDocId_var document = GetSourceDocId();
  const std::string path = document ? document->GetPath().Utf8() : std::string();
  return path.empty() ? std::nullopt : std::optional(YOROctetSequence(path.begin(), path.end()));
}

// The reverse of GetSourceName: the bytes are read as a path and become the document that the link
// names. A link that cannot be given a document answers E_NOINTERFACE.
HRESULT YORDocumentExternalLink::SetSourceName(const YOROctetSequence& name) {
  const YORIExternalLinkValuate_var link = this;
  return link ? link->SetDocument(YORMake<standin::FileId>(std::string(name.begin(), name.end()))) : E_NOINTERFACE;
}

// The version is ignored, as there is just one; being behind means that the link's status is
// Stale.
bool YORDocumentExternalLink::IsBehind(Version) const {
  return YORRymParmServices::GetLinkStatus(this) == YORLinkStatus::Stale;
}

// Brings the link up to date through its own Synchronize, whatever version is asked for.
HRESULT YORDocumentExternalLink::SynchronizeWith(Version) {
  const YORISynchronize_var link = this;
  return link ? link->Synchronize() : E_NOINTERFACE;
}
