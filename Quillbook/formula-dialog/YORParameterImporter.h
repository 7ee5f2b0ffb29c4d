#pragma once

#include <functional>

#include "Quillbook/core/YORRymDTFileDlg.h"
#include "Quillbook/host/knowledge/ImportServices.h"

// Imports parameters and formulas for the dialog that it is a member of: the user chooses a file, and then accepts or
// refuses what came of it. An import that is still undecided when the dialog goes is taken back.
class YORParameterImporter {
 public:
  using Listener = std::function<void(const YORRymImportServices::Outcome&)>;

  YORParameterImporter(YORDialog& owner, const YORRymDTFileDlg::Options& chooserOptions, Listener onAccepted)
      : owner_(owner), chooserOptions_(chooserOptions), onAccepted_(std::move(onAccepted)) {}
  YORParameterImporter(const YORParameterImporter&) = delete;
  YORParameterImporter& operator=(const YORParameterImporter&) = delete;
  ~YORParameterImporter();

  void Start(const YORIParmPublisher_var& destination);

 private:
  void OnImportFileDlgCancel() { YORDiscard(fileDlg_); }
  void OnImportFileDlgOk(const YORIParmPublisher_var& destination);
  void ShowResult();
  void OnImportResultDlgClose(bool accepted);

  YORDialog& owner_;
  const YORRymDTFileDlg::Options chooserOptions_;
  const Listener onAccepted_;
  YORWeak<YORRymDTFileDlg> fileDlg_;
  YORRymImportServices_var importServices_;  // only while the result is shown
};
