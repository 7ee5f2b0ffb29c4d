#pragma once

#include <filesystem>

#include "Quillbook/host/documents/DocId.h"
#include "standin/documents/Document.h"

namespace standin {

// Here a document is identified by the absolute path of its file. Once the identifier has met its document, it follows
// that to whatever file it is saved in.
class FileId : public YORIDocId {
 public:
  explicit FileId(const std::filesystem::path& file);
  explicit FileId(Document& document) : document_(&document) {}

  static const FileId& Of(const YORIDocId_var& identifier) { return static_cast<const FileId&>(*identifier); }

  // The one that the links to the document share while any holds it.
  static YORHandle<FileId> SharedBy(Document& document);

  // Empty for a document that was never saved.
  const std::filesystem::path& File() const { return document_ ? document_->File() : file_; }

  // Null unless it is in the session.
  Document* Loaded() const;

  // Throws a YORError that says why it cannot be.
  Document& Load() const;

  YORUnicodeString GetPath() const override { return File().string(); }
  std::optional<YORUnicodeString> GetDocumentName() const override;
  std::optional<YORString> GetDocumentType() const override;
  YORBaseUnknown_var GetStorage() const override;

 private:
  std::filesystem::path file_;
  mutable Document_var document_;  // it may be closed
  mutable YORBaseUnknown_var storage_;
};

}  // namespace standin
