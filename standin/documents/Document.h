#pragma once

#include <filesystem>

#include "Quillbook/host/documents/Document.h"
#include "standin/documents/Container.h"

namespace standin {

YOR_HANDLE(Document);

// The session makes, saves and closes it.
class Document : public YORDocument {
 public:
  // Of one of the two late types of documents, and as yet without a root.
  explicit Document(std::string_view lateType);

  static Document& Of(YORDocument& document) { return static_cast<Document&>(document); }

  const YORMetaClass& GetMetaObject() const override { return lateType_; }

  YORISpecObject_var Root() const override;
  YORUnicodeString StorageName() const override { return file_.string(); }
  YORUnicodeString DisplayName() const override;
  bool IsModified() const override { return modified_; }

  // What changes until the end of the scope is not worth saving.
  YORScopedValue<bool> OverlookChanges() { return {modified_, modified_}; }

  Container& Content() const { return *container_; }

  // Absolute; empty until it is saved.
  const std::filesystem::path& File() const { return file_; }

  void NoteChange();

 private:
  friend class Session;
  friend class DocumentReader;

  const YORMetaClass& lateType_;
  YORHandle<Container> container_;
  std::filesystem::path file_;
  YORWeak<YORCallbackManager> sessionEvents_;  // null until it is complete
  bool modified_ = false;
};

}  // namespace standin
