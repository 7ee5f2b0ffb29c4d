/*
 * Gives a design table's sheet its behaviour in the specification tree: its icon and state mask,
 * its label, its menu and its response to removal. The classes share no state, and each reads what
 * it needs from the sheet when called.
 */
#include "Quillbook/design-tables/YORSheetExtensions.h"

#include "Quillbook/host/frame/Header.h"
#include "Quillbook/host/sheets/Sheet.h"
#include "Quillbook/host/text/Catalog.h"

namespace {

constexpr YORMsgCatalog kLiteralTexts("LiteralsNLS");

}  // namespace

void YORSheetGraphModify::UpdateElem(YORNavigInstance* instance) {
  using Status = YORIRymSheet::Status;
  const YORIRymSheet_var sheet = BeginDecoration(instance, Underline::WithHybridBodies);
  if (!sheet) return;
  ShowPixmap("I_DTSheet");

  const bool isInDataManagement = YORRymSheet::IsProjectionDone(sheet).has_value();
  // Data management takes precedence: such a sheet gets this mask and its file status is not
  // examined, so it is not marked unresolved.
  if (isInDataManagement) return AddMask("I_MaskBase");
  const Status status = sheet->GetStatus();
  if (status == Status::NotFound || status == Status::NotReadable) AddMask(YORNodeMasks::kUnresolved);
}

YORListValYORUnicodeString YORSheetGraphNavig::GetNodeLabels() {
  const YORIAlias_var alias = this;
  const YORUnicodeString name = alias ? alias->GetAlias() : kLiteralTexts("DTSheet");
  const YORIRymOleSheet_var spreadsheet = this;
  // Index 1 gets no number, as does a sheet that is not a spreadsheet.
  if (!spreadsheet || spreadsheet->GetSheetIndex() <= 1) return {name};
  return {name + " (" + YORUnicodeString::FromNumber(spreadsheet->GetSheetIndex()) + ")"};
}

YORCmdAccesses YORSheetSubMenu::GetContextualSubMenu() {
  for (const char* header : {"Cut", "Delete"}) YORCommandHeader::SetAvailability(header, false);
  return {};
}

// Takes the sheet out of the objects about to be removed, so that the rest of the selection can go
// on without it.
bool YORSheetCCP::BoundaryRemove(Objects& objects, const Objects*, const YORFormat*) {
  objects.RemoveValue(GetImpl());
  return false;
}
