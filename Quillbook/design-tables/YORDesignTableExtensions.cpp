/*
 * Presents a design table as a tree node: it opens the editing command, decorates the node with an
 * icon and at most one mask, and supplies its label and children. A table without a sheet still
 * gets a node, but neither a file name nor a sheet child. While a record runs, the double click
 * and the label follow other rules.
 */
#include "Quillbook/design-tables/YORDesignTableExtensions.h"

#include "Quillbook/design-tables/YORModifyDTCmd.h"
#include "Quillbook/host/component/Dictionary.h"
#include "Quillbook/host/documents/FileDocuments.h"
#include "Quillbook/host/documents/FilePaths.h"
#include "Quillbook/host/documents/LinkEditing.h"
#include "Quillbook/host/frame/ApplicationFrame.h"
#include "Quillbook/host/knowledge/Switches.h"
#include "Quillbook/host/sheets/DesignTable.h"

using YORVudRecServices::RecordContext;

namespace {

constexpr const char* kSynchronizedMask = "I_MaskRefSync";
constexpr const char* kDesynchronizedMask = "I_MaskRefDesync";

// Both masks are null when there is none.
const char* SynchronizationMask(const YORIDesignTable_var& table) {
  using State = YORISynchronize::State;
  // The comparison with the PDM version wins; the table's own status counts only when there is no
  // such answer.
  if (const std::optional<State> state = YORRymSheet::IsSynchroWithPDMVersion(table->GetSheet())) {
    if (state == State::NotSynchronized) return kDesynchronizedMask;
    return state == State::Synchronized ? kSynchronizedMask : "I_MaskRefSyncUnknown";
  }
  const std::optional<bool> isSynchronized = table->SynchronizeStatus();
  if (!isSynchronized) return nullptr;
  return *isSynchronized ? kSynchronizedMask : kDesynchronizedMask;
}

// The first test that matches ends the search, so their order is the masks' priority. An inactive
// table with a broken link therefore shows only the inactive mask.
const char* MaskOf(const YORIDesignTable_var& table) {
  if (table->IsUnresolved()) return YORNodeMasks::kUnresolved;
  if (!table->IsActive()) return YORNodeMasks::kInactive;
  if (table->IsLightBroken()) return "I_MaskLightBroken";

  const YORIRymSheet_var sheet = table->GetSheet();
  if (!sheet || !sheet->HoldsData()) return nullptr;
  const YORIBreak_var link = table;
  // A table that offers no link interface skips the isolation test and gets its synchronization
  // mask.
  return link && link->GetBreakStatus() == YORIBreak::Status::Broken ? "I_MaskIsolated" : SynchronizationMask(table);
}

// Empty for a file that the host does not know as a document.
YORUnicodeString DocumentNameOf(const YORUnicodeString& path) {
  const YORUnicodeString extension = GetFileExtensionName(path).ToLower();
  // Extensions other than the two spreadsheet ones are looked up as text: "Sizes.XLSX" gives the
  // type xlsx, "sizes.csv" gives txt.
  const YORUnicodeString type = extension == "xls" || extension == "xlsx" ? extension : "txt";
  const YORIDocId_var document = YOROmbDocIdFinder::RecoverDocId("File", path, type);
  if (!document) return {};

  const YORIWKDUniqueFileNameManager_var manager = YORInstantiateComponent(YORIWKDUniqueFileNameManager::kComponent);
  // The manager's name is preferred; without a manager, or when it is unavailable or gives none,
  // the document's own name is used.
  const auto uniqueName = manager && manager->IsAvailable() ? manager->GetUniqueName(document) : std::nullopt;
  return uniqueName ? *uniqueName : document->GetDocumentName().value_or("");
}

}  // namespace

YORCommand* YORDesignTableEdit::Activate(const YORPathElement& path) {
  const YORIDesignTable_var table = path.Leaf();
  if (!table) return nullptr;
  // Restored before the command is made, since that command's dialog reads the table and its
  // sheet.
  table->ForceRestoreIfNeeded();
  YORApplicationFrame::SetBusyCursor();
  return new YORModifyDTCmd(table, /*isCreation=*/false);
}

void YORDesignTableGraphModify::ProcessAfterAction() {
  RecordContext() ? YORNodeExtension::ProcessAfterAction() : ProcessAfterSelect();
}

void YORDesignTableGraphModify::UpdateElem(YORNavigInstance* instance) {
  if (!RecordContext()) OpenOneLevelOnly();
  const YORIDesignTable_var table = BeginDecoration(instance, Underline::WithHybridBodies);
  if (!table) return;
  ShowPixmap("I_DesignTableGM");
  if (const char* mask = MaskOf(table)) AddMask(mask);
}

YORListValYORUnicodeString YORDesignTableGraphNavig::GetNodeLabels() {
  const YORUnicodeString name = YORPuxNodeName(this);
  const YORIRymSheet_var sheet = YORIDesignTable_var(this)->GetSheet();
  if (!sheet || YORGetEnv("DTNoFileNameDisplayInTree")) return {name};

  YORUnicodeString file = DocumentNameOf(sheet->GetFilePath());
  if (RecordContext()) file = YORSplitPathEx(file).fileName;  // a record must not depend on directories
  // An empty document name leaves out the brackets too.
  return {file.IsEmpty() ? name : name + " [" + file + "]"};
}

YORListValYORBaseUnknown_var YORDesignTableGraphNavig::GetChildren() {
  // Read once per run, so a later change of this variable has no effect, unlike the file name
  // switch, which is read at each call.
  static const bool showsSheet = !YORGetEnv("DTNoSheetDisplay");
  const YORIDesignTable_var table = this;
  YORListValYORBaseUnknown_var children = YORPuxNavigAdapter::GetChildren();
  if (const YORIRymParm_var configuration = table->ConfigurationParameter()) children.Append(configuration);
  if (const YORIRymSheet_var sheet = table->GetSheet(); sheet && showsSheet) children.Append(sheet);
  return children;
}
