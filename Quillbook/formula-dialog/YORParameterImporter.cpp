#include "Quillbook/formula-dialog/YORParameterImporter.h"

#include "Quillbook/formula-dialog/YORImportResultDlg.h"
#include "Quillbook/host/frame/Boxes.h"

namespace {

constexpr YORMsgCatalog kTexts("YORParamInspectorFrame");

}  // namespace

YORParameterImporter::~YORParameterImporter() {
  if (importServices_) importServices_->RemoveAllCreatedFeatures();
}

void YORParameterImporter::Start(const YORIParmPublisher_var& destination) {
  fileDlg_ = new YORRymDTFileDlg(&owner_, "FileDlg", YORDlgWndModal, chooserOptions_);
  fileDlg_->SetTitle(kTexts("FileTitleNT"));
  fileDlg_->Show();
  owner_.On(fileDlg_, YORDlgDialog::GetDiaOKNotification(), [this, destination] { OnImportFileDlgOk(destination); });
  owner_.On(fileDlg_, YORDlgDialog::GetDiaCANCELNotification(), [this] { OnImportFileDlgCancel(); });
}

void YORParameterImporter::OnImportFileDlgOk(const YORIParmPublisher_var& destination) {
  const YORUnicodeString path = fileDlg_->GetSelectedPath();
  YORDiscard(fileDlg_);

  const YORRymImportServices_var services = YORRymImportServices::Create();
  if (!services->CreateParmAndFormulasFromFile(path, destination, YORIRymParm::UserAccessMode::User)) {
    return YORShowWarning(services->GetErrorMessage(), kTexts("ImportError"));
  }
  importServices_ = services;
  ShowResult();
}

// The dialog reports the closing of its window as Cancel.
void YORParameterImporter::ShowResult() {
  auto* result = new YORImportResultDlg(&owner_, importServices_);
  result->Build();
  result->Show();
  owner_.On(result, YORDlgDialog::GetDiaOKNotification(), [this] { OnImportResultDlgClose(/*accepted=*/true); });
  owner_.On(result, YORDlgDialog::GetDiaCANCELNotification(), [this] { OnImportResultDlgClose(/*accepted=*/false); });
}

void YORParameterImporter::OnImportResultDlgClose(bool accepted) {
  const YORRymImportServices_var services = std::exchange(importServices_, nullptr);
  if (services && accepted) onAccepted_(services->GetOutcome());
}
