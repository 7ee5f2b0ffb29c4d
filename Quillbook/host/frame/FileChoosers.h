#pragma once

#include <vector>

#include "Quillbook/host/documents/DocId.h"
#include "Quillbook/host/toolkit/Windows.h"

// The file is to be written, so it need not exist.
inline constexpr YORDlgStyle YORDlgFileSave = 0x800000;

struct YORFileFilter {
  YORUnicodeString name;
  YORUnicodeString pattern;  // "*.xlsx;*.xls"
};

// A modal file dialog. It sends its father OK, or Cancel also when its window is closed, and stays open until it is
// hidden or discarded:
//   box_ = YORFileMenuMethods::CreateCurrentDocEnvDialogBox(this, "Select File", YORDlgWndModal);
//   On(box_, box_->GetDiaOKNotification(), [this] { Read(box_->GetSelection()); YORDiscard(box_); });
//   On(box_, box_->GetDiaCANCELNotification(), [this] { YORDiscard(box_); });
//   box_->Show();
class YORIFmuDialogBox : public YORDlgDialog {
 public:
  using YORDlgDialog::YORDlgDialog;

  // Filters count from 0. Without any, all files are listed.
  virtual void SetFilters(std::vector<YORFileFilter> filters) = 0;
  virtual void SetFilterIndex(int index) = 0;
  virtual int GetFilterIndex() const = 0;

  virtual void SetDirectory(const YORUnicodeString& directory) = 0;
  virtual void SetFileName(const YORUnicodeString& name) = 0;

  // By default it holds OK back for an empty name and for a missing file to open, gives a name to save under the
  // filter's extension when it has none, and asks before it is overwritten. After this it takes any name as typed.
  virtual void LeaveChecksToFather() = 0;

  // The absolute path of the file, and its directory.
  virtual YORUnicodeString GetSelection() const = 0;
  virtual YORUnicodeString GetDirectory() const = 0;
};

// Chooses among the documents that exist.
class YORIDocChooser : public YORIFmuDialogBox {
 public:
  using YORIFmuDialogBox::YORIFmuDialogBox;

  virtual YORListVal<YORIDocId_var> GetChosenDocuments() const = 0;
};

// Each makes a hidden child of `parent`.
namespace YORFileMenuMethods {
YORIFmuDialogBox* CreateCurrentDocEnvDialogBox(YORDialog* parent, const YORString& name, YORDlgStyle style);
YORIDocChooser* CreateDocChooser(YORDialog* parent, const YORString& name, YORDlgStyle style);
}  // namespace YORFileMenuMethods
