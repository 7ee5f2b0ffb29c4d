/*
 * Collects design tables whose sheets can't be read or differ from the data they keep, and
 * launches a panel for them. Loading a document checks its tables, and opening it shows the panel
 * if the check found something. CheckAll does both at once for all loaded documents.
 */
#include "standin/sheets/TablesToHeal.h"

#include "standin/commands/CommandStack.h"
#include "standin/documents/Session.h"
#include "standin/sheets/DesignTable.h"

namespace standin {
namespace {

constexpr const char* kPanelClass = "YORDTSynchroDlg";

bool NeedsAttention(const Sheet& sheet) {
  if (sheet.GetStatus() == YORIRymSheet::Status::NoFile) return false;
  return !sheet.CanReadFile() || (sheet.HoldsData() && sheet.IsFileModified());
}

}  // namespace

YORListValYORBaseUnknown_var& TablesToHeal::List() {
  // Tables removed since the last check are dropped when the list is asked for.
  tables_.RemoveIf([](const YORISpecObject_var& table) { return table && table->IsRemoved(); });
  return tables_;
}

void TablesToHeal::WatchOpenings() {
  // A second call must not subscribe again, or each event would be handled twice.
  if (subscriber_) return;
  subscriber_ = YORMake<YOREventSubscriber>();
  YORCallbackManager* events = Session::Current().Events();
  AddCallback(subscriber_.get(), events, Session::kDocumentLoaded,
              [this](const YOREvent& event) { Check(*static_cast<YORDocument*>(event.data)); });
  AddCallback(subscriber_.get(), events, Session::kDocumentOpened, [this] { ShowPanel(); });
}

bool TablesToHeal::CheckAll() {
  tables_.RemoveAll();
  for (const Document_var& document : Session::Current().LoadedDocuments()) Check(*document);
  ShowPanel();
  return !tables_.IsEmpty();
}

// A table that keeps no data simply follows its file.
void TablesToHeal::Check(const YORDocument& document) {
  for (const DesignTable_var& table : Feature::Of(document.Root())->AllChildren<DesignTable>()) {
    const Sheet_var sheet = table->GetSheet();
    if (!sheet) continue;
    if (NeedsAttention(*sheet)) {
      // A table may be found again by a later check; it is listed once, but still counts as news.
      if (!tables_.Contains(table)) tables_.Append(table);
      hasNews_ = true;
    } else if (!sheet->HoldsData() && sheet->CanReadFile()) {
      table->ReloadFromSheet();
    }
  }
}

void TablesToHeal::ShowPanel() {
  // Clears the flag as it reads it, so one round of findings launches one panel, and openings
  // without findings launch none.
  if (!std::exchange(hasNews_, false)) return;
  YORDiscard(panel_);
  panel_ = CommandStack::Current().Launch(kPanelClass);
}

}  // namespace standin

YORListValYORBaseUnknown_var& YORRymDesignTable::GetListDTToHeal() { return standin::TablesToHeal::Current().List(); }
