/*
 * Answers questions about spreadsheet programs and chosen documents from the settings in
 * TheAnswers, without looking at the machine.
 */
#include "Quillbook/host/sheets/SheetFiles.h"

#include "standin/host/Answers.h"

using standin::TheAnswers;

bool YORRymSheet::IsExcelAvailable() { return TheAnswers().sheetKinds.excel; }

bool YORRymSheet::IsExcelXMLAvailable() { return TheAnswers().sheetKinds.excelXml; }

bool YORRymSheet::IsLotusAvailable() { return TheAnswers().sheetKinds.lotus; }

std::optional<YORResolvedSheetFile> YORRymSheet::GetRealDTPathFromDocChooser(const YORIDocId_var& document) {
  const auto& answers = TheAnswers().chosenDocuments;
  // Without a document, or while the answers leave chosen documents unresolved, there is no file
  // to give.
  if (!document || !answers.areResolved) return std::nullopt;
  const std::string& name = answers.dataManagementName;
  return YORResolvedSheetFile{document->GetPath(), answers.kind, {name.begin(), name.end()}};
}
