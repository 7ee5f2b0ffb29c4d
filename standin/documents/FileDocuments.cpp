#include "Quillbook/host/documents/FileDocuments.h"

#include "Quillbook/host/component/Dictionary.h"
#include "Quillbook/host/documents/FilePaths.h"
#include "standin/documents/DocumentFile.h"
#include "standin/documents/FileId.h"
#include "standin/host/Answers.h"

using standin::TheAnswers;

namespace {

class UniqueFileNameManager : public YORIWKDUniqueFileNameManager {
 public:
  bool IsAvailable() const override { return !TheAnswers().fileNames.uniqueNames.empty(); }

  std::optional<YORUnicodeString> GetUniqueName(const YORIDocId_var& document) const override {
    const auto& names = TheAnswers().fileNames.uniqueNames;
    const auto found = names.find(YORSplitPathEx(document->GetPath()).fileName.Utf8());
    return found == names.end() ? std::nullopt : std::optional<YORUnicodeString>(found->second);
  }
};

}  // namespace

YOR_REGISTER_CLASS(UniqueFileNameManager, Component, YORBaseUnknown, YORNoLateType);

std::optional<YORUnicodeString> YORGetRealPath(const YORUnicodeString& path) {
  if (const bool isWebAddress = path.Find("://") > 0; isWebAddress) return path;
  if (FAILED(YORFileAccess(path))) return std::nullopt;
  return standin::FullPath(path.Utf8()).string();
}

YORDocumentIdentifier GetDocumentLinkableName(const YORUnicodeString& path, std::string_view documentType) {
  return std::string(documentType) + ":" + path.Utf8();
}

YORIDocId_var YOROmbDocIdFinder::RecoverDocId(std::string_view environment, const YORUnicodeString& path,
                                              const YORUnicodeString& type) {
  const bool isKnown = environment == "File" && !TheAnswers().fileNames.unknownDocumentTypes.contains(type.Utf8());
  return isKnown && !path.IsEmpty() ? YORMake<standin::FileId>(path.Utf8()) : nullptr;
}
