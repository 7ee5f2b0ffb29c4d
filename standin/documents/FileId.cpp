#include "standin/documents/FileId.h"

#include <unordered_map>

#include "standin/documents/DocumentFile.h"
#include "standin/documents/Session.h"
#include "standin/host/Answers.h"

namespace standin {
namespace {

// Its class is that of the answers at each question; the last one is kept, since a wait for a document asks for each
// link.
class Storage : public virtual YORBaseUnknown {
 public:
  const YORMetaClass& GetMetaObject() const override {
    const std::string& name = TheAnswers().links.storageClass;
    if (!class_ || name != className_) class_ = &fct_FindMetaObject(className_ = name);
    return *class_;
  }

 private:
  mutable std::string className_;
  mutable const YORMetaClass* class_ = nullptr;
};

// Each link holds the identifier of its document: thousands of links to one document need not make thousands.
struct SharedIdentifiers : HostState {
  std::unordered_map<const Document*, YORWeak<FileId>> byDocument;
};

}  // namespace

YORHandle<FileId> FileId::SharedBy(Document& document) {
  YORWeak<FileId>& shared = Host::State<SharedIdentifiers>().byDocument[&document];
  // One that has gone on to a reopened document no longer stands for this one, which may lie where the closed one lay.
  if (FileId* identifier = shared; identifier && identifier->document_.get() == &document) return identifier;
  const YORHandle<FileId> made = YORMake<FileId>(document);
  shared = made.get();
  return made;
}

FileId::FileId(const std::filesystem::path& file) : file_(file.empty() ? file : FullPath(file)) {}

Document* FileId::Loaded() const {
  if (document_ && document_->Content().Root()) return document_.get();
  if (File().empty()) return nullptr;
  for (const Document_var& loaded : Session::Current().LoadedDocuments()) {
    if (loaded->File().native() == File().native()) return (document_ = loaded).get();
  }
  return nullptr;
}

Document& FileId::Load() const {
  if (Document* loaded = Loaded()) return *loaded;
  if (File().empty()) throw YORError("The document was closed without ever being saved.");
  document_ = Session::Current().Load(std::filesystem::path(File()));
  return *document_;
}

std::optional<YORUnicodeString> FileId::GetDocumentName() const {
  if (!File().empty()) return File().filename().string();
  return Loaded() ? std::optional(Loaded()->DisplayName()) : std::nullopt;
}

std::optional<YORString> FileId::GetDocumentType() const {
  if (const Document* loaded = Loaded()) return loaded->IsA();
  const std::filesystem::path extension = File().extension();
  if (extension == ".part") return YORString(YORPartDocumentType);
  return extension == ".product" ? std::optional(YORString(YORProductDocumentType)) : std::nullopt;
}

// Made once: it tells its class as the answers stand at each question.
YORBaseUnknown_var FileId::GetStorage() const {
  if (File().empty()) return nullptr;
  if (!storage_) storage_ = YORMake<Storage>();
  return storage_;
}

}  // namespace standin

using standin::Document;
using standin::FileId;

bool YORDocIdServices::AreEqual(const YORIDocId_var& a, const YORIDocId_var& b) {
  if (!a || !b || a == b) return a == b;
  const FileId& first = FileId::Of(a);
  const FileId& second = FileId::Of(b);
  if (first.File().empty()) return first.Loaded() && first.Loaded() == second.Loaded();
  return first.File().native() == second.File().native();
}

std::optional<YORDocumentIdentifier> YORDocIdServices::GetIdentifier(const YORIDocId_var& document) {
  const FileId& id = FileId::Of(document);
  if (!id.File().empty()) return id.File().string();
  return id.Loaded() ? std::optional(id.Loaded()->DisplayName().Utf8()) : std::nullopt;
}

YORIDocId_var YORDocumentServices::GetDocId(YORDocument& document) { return FileId::SharedBy(Document::Of(document)); }

YORDocument* YORDocumentServices::GetDocumentInSession(const YORIDocId_var& document) {
  return document ? FileId::Of(document).Loaded() : nullptr;
}

YORDocument* YORDocumentServices::Open(const YORIDocId_var& document) {
  try {
    return document ? &FileId::Of(document).Load() : nullptr;
  } catch (const YORError&) {
    return nullptr;
  }
}
