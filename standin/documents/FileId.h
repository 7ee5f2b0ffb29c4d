#pragma once

#include "Quillbook/host/documents/DocId.h"

namespace standin {

// Here a document is identified by the absolute path of its file.
class FileId : public YORIDocId {
 public:
  explicit FileId(YORUnicodeString path) : path_(std::move(path)) {}

  YORUnicodeString GetPath() const override { return path_; }

 private:
  YORUnicodeString path_;
};

}  // namespace standin
