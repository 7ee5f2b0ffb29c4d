/*
 * Holds the editing of one design table together, from the check of its contents to the dialog and
 * the end. The creation commands are made unavailable when the graph is built and available again
 * in Cancel. The dialog is given the table only if the table still has its sheet.
 */
#include "Quillbook/design-tables/YORModifyDTCmd.h"

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/design-tables/YORModifyDTDialog.h"
#include "Quillbook/host/frame/Boxes.h"
#include "Quillbook/host/frame/Header.h"

namespace {

constexpr YORMsgCatalog kTexts = YORModifyDTDialog::kTexts;

void SetCreationAvailable(bool available) {
  for (const char* header : {"YORAfrLawHdr", "DesignTable"}) YORCommandHeader::SetAvailability(header, available);
}

}  // namespace

YORModifyDTCmd::YORModifyDTCmd(YORIDesignTable_var table, bool isCreation)
    : YORRymSelectionCmd(nullptr, "YORModifyDTCmd"), table_(std::move(table)), isCreation_(isCreation) {
  YOREditorContext::current_.SetRoot(nullptr);
}

// Refreshes the tree however the command ended; a null table is ignored.
YORModifyDTCmd::~YORModifyDTCmd() { YORModifyDTDialog::UpdateTree(table_); }

YORModifyDTDialog* YORModifyDTCmd::GetDialog() const { return static_cast<YORModifyDTDialog*>(dialog_.get()); }

void YORModifyDTCmd::BuildGraph() {
  YORRymSelectionCmd::BuildGraph();
  SetCreationAvailable(false);
  // A table with QMB proxies only gets a warning, and the command ends.
  if (!YORPuxServices::hasQMBProxies(table_)) return;
  YORPuxServices::displayQMBProxiesWarning();
  RequestDelayedDestruction();
}

void YORModifyDTCmd::BuildDialog() {
  using Setup = YORModifyDTDialog::Setup;
  // Keeps an existing dialog, so a repeated call builds no second one.
  if (dialog_) return;
  // SetDesignTable uses the sheet without a null test, so a table that lost its sheet must stop
  // here.
  if (table_ && !table_->GetSheet()) {
    YORShowError(kTexts("DeletedSheetError"), kTexts("DeletedSheetErrorHd"));
    return RequestDelayedDestruction();
  }
  auto* dialog = new YORModifyDTDialog(YORMainWindow(), "ModifyDTDialog");
  dialog->Build();
  AdoptDialog(dialog);
  if (table_) dialog->SetDesignTable(table_, isCreation_ ? Setup::OfferAndActivate : Setup::None);
}

YORStatusChange YORModifyDTCmd::Activate(YORCommand* from, YORNotification* notification) {
  return table_ ? YORRymSelectionCmd::Activate(from, notification) : YORStatusChange::Refused;
}

YORStatusChange YORModifyDTCmd::Cancel(YORCommand* from, YORNotification* notification) {
  SetCreationAvailable(true);
  return YORRymSelectionCmd::Cancel(from, notification);
}
