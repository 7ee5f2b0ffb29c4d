/*
 * Turns a table's sheet status and the outcomes of earlier repairs into the words and the single
 * repair that the synchronization panel shows. GetTableState condenses the sheet into flags; both
 * public reports start from it, return empty when there is no state, and then part into a branch
 * for found files and one for missing files. Within a branch the order of the tests is the
 * priority of the messages.
 */
#include "Quillbook/design-tables/YORDTSynchroReport.h"

#include "Quillbook/host/text/Catalog.h"

namespace {

using Repair = YORDTRepair;
using Results = YORDTRepairResults;
using State = DTSynchroStateBits;

constexpr YORMsgCatalog kTexts("YORDTSynchroDlg");

// Empty for what was not attempted.
YORUnicodeString Outcome(std::optional<bool> result, std::string_view successKey, std::string_view failureKey) {
  return result ? kTexts(*result ? successKey : failureKey) : YORUnicodeString();
}

YORUnicodeString FileOutcome(const Results& results) {
  // A file change outranks a save, whichever was done later.
  if (results.changeFile) return Outcome(results.changeFile, "ChangeFileOK", "ChangeFileKO");
  return Outcome(results.saveAs, "SaveAsFileOK", "SaveAsFileKO");
}

YORUnicodeString ShortStateOfFound(const State& state, const Results& results) {
  // What is wrong now goes before what was repaired. With synchronize true but holdsData and
  // isModified set again, the line says desynchronized, not that the synchronization succeeded.
  if (state.IsDesynchronized()) return kTexts("Desynchronized");
  if (state.isUnreadable) return kTexts(state.holdsData ? "FileNotReadableData" : "FileNotReadableNoData");
  if (results.synchronize) return Outcome(results.synchronize, "SynchroOK", "SynchroKO");
  if (results.changeFile || results.saveAs) return FileOutcome(results);
  if (results.projection != true) return {};

  const YORUnicodeString version = Outcome(results.lastVersion, "SynchroLastOK", "SynchroLastKO");
  // With lastVersion none and editable false this gives the ProjectionOK text followed by
  // NotEditable; with lastVersion true, SynchroLastOK takes the place of ProjectionOK.
  return (results.lastVersion ? version : kTexts("ProjectionOK")) +
         Outcome(results.editable, "Editable", "NotEditable");
}

YORUnicodeString ShortStateOfMissing(const State& state, const Results& results) {
  if (results.changeFile || results.saveAs) return FileOutcome(results);
  if (state.holdsData) return kTexts("FileNotFoundData");
  // Only a fetch that was tried and failed is reported as such; an unattempted one reads as a
  // plain missing file.
  return kTexts(results.projection == false ? "ProjectionKO" : "FileNotFoundNoData");
}

YORUnicodeString RepairsDone(const YORUnicodeString& path, const Results& results) {
  YORUnicodeString text;
  if (results.projection == true) {
    text = kTexts("ProjectionOKLong", path) + Outcome(results.lastVersion, "SynchroLastOKLong", "SynchroLastKOLong") +
           Outcome(results.editable, "EditableLong", "NotEditableLong");
  } else if (results.changeFile == true) {
    text = kTexts("ChangeFileOKLong");
  } else if (results.saveAs == true) {
    text = kTexts("SaveAsFileOKLong");
  }
  // When no repair was done both parts are empty, and the advice adds nothing to the heading.
  return text + Outcome(results.synchronize, "SynchroOKLong", "SynchroKOLong");
}

YORDTAdvice AdviceForFound(const YORUnicodeString& path, const State& state, const Results& results) {
  if (state.IsDesynchronized()) return {kTexts("FileModifiedDataInside"), Repair::Synchronize};
  if (state.isUnreadable && state.holdsData) return {kTexts("NotReadableDataInside"), Repair::SaveAs};
  if (state.isUnreadable) return {kTexts("NotReadableNoData"), Repair::ChangeFile};
  return {RepairsDone(path, results)};
}

YORDTAdvice AdviceForMissing(const State& state, const Results& results) {
  // Failed attempts come before the state, so the same repair is offered again. With changeFile
  // false and holdsData true the advice is still ChangeFile, not SaveAs.
  if (results.changeFile == false) return {kTexts("ChangeFileKOLong"), Repair::ChangeFile};
  if (results.saveAs == false) return {kTexts("SaveAsFileKOLong"), Repair::SaveAs};
  if (state.holdsData) return {kTexts("NotFoundDataInside"), Repair::SaveAs};
  if (results.projection == false) return {kTexts("ProjectionKOLong"), Repair::SynchronizeDataManagement};
  return {kTexts("NotFoundNoDataInside"), Repair::ChangeFile};
}

}  // namespace

std::optional<State> GetTableState(const YORIDesignTable_var& table) {
  using Status = YORIRymSheet::Status;
  const YORIRymSheet_var sheet = table ? table->GetSheet() : nullptr;
  // A missing table or sheet is folded into NoFile, so past the next test sheet is not null.
  const Status status = sheet ? sheet->GetStatus() : Status::NoFile;
  if (status == Status::NoFile) return std::nullopt;
  // An unknown answer is not false and goes on to the ordinary flags.
  if (YORRymSheet::IsProjectionDone(sheet) == false) return State{.lacksLocalCopy = true};
  return State{.isFound = status != Status::NotFound,
               .holdsData = sheet->HoldsData(),
               .isModified = sheet->IsFileModified(),
               .isUnreadable = status == Status::NotReadable};
}

YORUnicodeString YORDTShortState(const YORIDesignTable_var& table, const Results& results) {
  const std::optional<State> state = GetTableState(table);
  if (!state) return {};
  if (state->lacksLocalCopy) return kTexts("HaldenFileShort");
  return state->isFound ? ShortStateOfFound(*state, results) : ShortStateOfMissing(*state, results);
}

YORDTAdvice YORDTAdviceFor(const YORIDesignTable_var& table, const Results& results) {
  const std::optional<State> state = GetTableState(table);
  if (!state) return {};
  if (state->lacksLocalCopy) return {kTexts("HaldenFile"), Repair::SynchronizeDataManagement};

  // A state exists only for a table with a sheet, so GetSheet needs no null test here.
  const YORUnicodeString path = table->GetSheet()->GetFilePath();
  const YORUnicodeString heading = kTexts("File") + path + " " + (state->isFound ? "" : kTexts("NotFound"));
  const YORDTAdvice advice = state->isFound ? AdviceForFound(path, *state, results) : AdviceForMissing(*state, results);
  return {heading + "\n" + advice.text, advice.repair};
}
