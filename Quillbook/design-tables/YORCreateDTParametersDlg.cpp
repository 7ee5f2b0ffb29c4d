#include "Quillbook/design-tables/YORCreateDTParametersDlg.h"

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/design-tables/YORDTColumns.h"

namespace {

constexpr YORMsgCatalog kTexts("YORCreateDTParametersDlg");

enum ListColumn { kNameColumn, kTypeColumn, kColumnCount };

constexpr int kListWidth = 40;
constexpr int kNameWidth = 25;
constexpr int kTypeWidth = 15;

YORIRymParm_var Create(OrvelParameters& collection, const YORUnicodeString& name, const YORIRymType_var& type) {
  using namespace YORParmDictionary;
  if (type == StringType()) return collection.CreateString(name, {});
  if (type == IntegerType()) return collection.CreateInteger(name, 0);
  if (type == RealType()) return collection.CreateReal(name, 0);
  if (type == BooleanType()) return collection.CreateBoolean(name, true);
  if (type->IsKindOf(YORRymContext::DimensionType())) return collection.CreateDimension(name, type->Name(), 0);
  return nullptr;
}

}  // namespace

YORCreateDTParametersDlg::YORCreateDTParametersDlg(YORDialog* parent, YORCommand* father, YORString name)
    : YORFrmDialog(parent, std::move(name), YORDlgWndButtonsBelow | YORDlgGridLayout) {
  SetFather(father);
}

YORCreateDTParametersDlg::~YORCreateDTParametersDlg() { RemoveUnconfirmed(); }

void YORCreateDTParametersDlg::Build() {
  Add<YORDlgLabel>({.row = 0, .columnSpan = 2}, "CreationListLabel");
  parametersList_ = Add<YORDlgMultiList>({.row = 1, .columnSpan = 2}, "ParametersList", YORDlgLstMultiSelect);
  parametersList_->SetColumnTitles({kTexts("Name"), kTexts("Type")});
  parametersList_->SetVisibleColumnCount(kColumnCount);
  parametersList_->SetVisibleTextWidth(kListWidth);
  parametersList_->SetColumnTextWidth(kNameColumn, kNameWidth);
  parametersList_->SetColumnTextWidth(kTypeColumn, kTypeWidth);
  SetGridRowResizable(1);
  SetGridColumnResizable(1);

  On(this, GetDiaOKNotification(), &YORCreateDTParametersDlg::OnOK);
  On(this, GetDiaCANCELNotification(), &YORCreateDTParametersDlg::OnCancel);
  On(this, GetWindCloseNotification(), &YORCreateDTParametersDlg::OnCancel);
  if (table_) Fill();
}

void YORCreateDTParametersDlg::Fill() {
  const YORDTColumns columns(table_);
  for (const YORUnicodeString& name : columnNames_) {
    const YORIRymType_var type = table_->ColumnType(columns.PositionOf(name));
    columnTypes_.push_back(type ? type : YORParmDictionary::StringType());
    parametersList_->AddLine({name, columnTypes_.back()->UserName()});
    parametersList_->SetSelect(parametersList_->GetLineCount() - 1);
  }
}

void YORCreateDTParametersDlg::OnOK() {
  const std::vector<int> lines = parametersList_->GetSelectedLines();
  const OrvelParameters_var collection = YORVudServices::GetParametersCollection(YOREditorContext::current_.GetRoot());
  if (collection && !lines.empty()) {
    for (const int line : lines) {
      if (!unconfirmed_.contains(line) && !CreateParameterOfLine(line, *collection)) return;
    }
    Confirm(lines);
  }
  RemoveUnconfirmed();
  SendToFather(GetDiaOKNotification());
}

bool YORCreateDTParametersDlg::CreateParameterOfLine(int line, OrvelParameters& collection) {
  const YORUnicodeString& name = columnNames_[line + 1];
  const YORIRymParm_var parameter = Create(collection, name, columnTypes_[line]);
  if (!parameter) return false;
  UpdatePastedObjectName(parameter, name);
  unconfirmed_[line] = parameter;
  return true;
}

void YORCreateDTParametersDlg::Confirm(const std::vector<int>& lines) {
  YORListValYORUnicodeString names;
  for (const int line : lines) {
    names.Append(columnNames_[line + 1]);
    createdParameters_.Append(unconfirmed_.extract(line).mapped());
  }
  columnNames_ = std::move(names);
}

void YORCreateDTParametersDlg::RemoveUnconfirmed() {
  for (const auto& [line, parameter] : std::exchange(unconfirmed_, {})) {
    YORRymServices::RemoveFromParameterSet(parameter);
  }
}

void YORCreateDTParametersDlg::OnCancel() {
  RemoveUnconfirmed();
  SendToFather(GetDiaCANCELNotification());
}
