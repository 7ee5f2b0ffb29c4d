#pragma once

#include <vector>

#include "Quillbook/host/frame/FileChoosers.h"

// Lets the user choose the spreadsheet or text file to read or, with the style YORDlgFileSave, to write.
// It shows nothing itself: it runs one of the host's choosers, checks the choice, and sends its father its own OK or
// Cancel notification. The father then discards it.
class YORRymDTFileDlg : public YORDlgDialog {
  YOR_CLASS(YORRymDTFileDlg, YORDlgDialog)
  struct Options {
    bool textOverwriteCheck = false;   // ask before an existing file that is no spreadsheet is overwritten
    bool sheetOverwriteCheck = false;  // and before a spreadsheet is
    bool textFilterFirst = false;
    bool fileNameCheck = false;  // refuse a chosen document whose name the host rejects
  };

  // The selection when the host could not resolve the chosen document.
  static constexpr const char* kUnresolved = "NONE";

  YORRymDTFileDlg(YORDialog* father, const YORString& name, YORDlgStyle style, const Options& options);
  ~YORRymDTFileDlg() override;

  void SetTitle(const YORUnicodeString& title) override;
  void SetVisibility(YORVisibility visibility) override;

  // These two have no effect on the document chooser.
  void SetDirectory(const YORUnicodeString& directory);
  void SetFileName(const YORUnicodeString& name);

  YORUnicodeString GetSelection() const;
  YORUnicodeString GetDirectory() const;

  // The selection; a file to write that has no extension gets that of the chosen filter.
  YORUnicodeString GetSelectedPath() const;

  // The chosen document's name in data management; E_FAIL unless the document chooser gave a file.
  HRESULT GetQMBName_B(YOROctetSequence& name) const;

 private:
  void CreateHostChooser(YORDlgStyle style);
  void OfferFilters();
  YORIFmuDialogBox* HostChooser() const;
  YORIDocId_var ChosenDocument() const;

  void OnOK();
  void OnCancel();
  void Answer(YORNotification* notification);
  bool AcceptFile() const;
  bool MayOverwrite() const;
  bool AcceptDocument();

  const bool createMode_;
  const Options options_;

  // One of the two exists.
  YORWeak<YORIFmuDialogBox> fileDialog_;
  YORWeak<YORIDocChooser> documentChooser_;

  std::vector<YORUnicodeString> defaultExtensions_;  // by filter

  // What the chosen document resolved to.
  YORUnicodeString selection_;
  YOROctetSequence dataManagementName_;
};
