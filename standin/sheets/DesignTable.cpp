// A table's configuration, cells, files and saving.
#include "standin/sheets/DesignTable.h"

#include "Quillbook/host/knowledge/Errors.h"
#include "standin/documents/DocumentFile.h"
#include "standin/sheets/TablesToHeal.h"

namespace standin {
namespace {

constexpr const char* kConfigurationName = "Configuration";

const FeatureClass kDesignTables(DesignTable::kLateType, FeatureClass::Blank<DesignTable>);

}  // namespace

void DesignTable::CreateOwnParameters() {
  Relation::CreateOwnParameters();
  Connect({Parameter::CreateUnder(*this, YORParmDictionary::IntegerType(), kConfigurationName)}, {});
}

void DesignTable::OnRemove() {
  sheet_ = nullptr;
  names_.RemoveAll();
  Relation::OnRemove();
}

// Evaluation

int DesignTable::GetConfiguration() const {
  return ConfigurationParameter() ? ConfigurationParameter()->Value().AsInteger() : kNoConfiguration;
}

void DesignTable::SetConfiguration(int row) {
  if (const YORIRymParm_var configuration = ConfigurationParameter()) configuration->Valuate(row);
}

YORRymValue DesignTable::ValueFor(const Parameter& output, const YORUnicodeString& name, int row) const {
  const SheetContent& content = RequireContent();
  const int column = content.FindColumn(name);
  if (column == 0) throw YORError(kSheetTexts("MissingColumn", sheet_->GetFilePath(), name).Utf8());

  const std::optional<YORRymValue> value = content.CellValue(row + 1, column, output.Type());
  if (value) return value->IsSet() ? *value : output.Value();
  throw ErrorInFile(sheet_->File(), content.LineInFile(row + 1, column),
                    kSheetTexts("WrongCell", content.CellToShow(row + 1, column), name, output.Type()->UserName()));
}

// A row is taken whole or not at all.
void DesignTable::Compute() {
  if (FAILED(CheckAssociationsSizes()) && resetSwitch_) return;
  RequireParallelLists();
  const ParameterList outputs = OutputList();
  const int row = GetConfiguration();
  if (outputs.empty() || row < 1 || row >= RequireContent().LineCount()) return;

  std::vector<YORRymValue> values;
  for (const Parameter_var& output : outputs) {
    values.push_back(ValueFor(*output, names_[values.size() + 1], row));
    CheckAssignment(*output, values.back());
  }
  for (std::size_t index = 0; index < outputs.size(); ++index) Assign(*outputs[index], values[index]);
}

// The sheet and its cells

void DesignTable::SetSheet(const YORIRymSheet_var& sheet) {
  if (sheet == sheet_) return;
  if (sheet_) sheet_->Remove();
  sheet_ = Append(sheet) ? sheet : nullptr;
  NoteModification();
}

Sheet& DesignTable::RequireSheet() const {
  if (!OwnSheet()) throw YORError(kSheetTexts("NoSheet").Utf8());
  return *sheet_;
}

const SheetContent& DesignTable::RequireContent() const {
  if (!RequireSheet().Content()) throw YORError(kSheetTexts("NoContent", sheet_->GetFilePath()).Utf8());
  return *Content();
}

const std::filesystem::path& DesignTable::RequireFile() const {
  const Sheet& sheet = RequireSheet();
  if (sheet.GetStatus() == YORIRymSheet::Status::NoFile) throw YORError(kSheetTexts("NoFile").Utf8());
  if (sheet.NeedsProjection()) throw YORError(kSheetTexts("NoLocalCopy", sheet.GetFilePath()).Utf8());
  return sheet.File();
}

YORListValYORUnicodeString DesignTable::ColumnNames() const {
  YORListValYORUnicodeString names;
  for (int column = 1; Content() && Content()->HasColumn(column); ++column) names.Append(Content()->ColumnName(column));
  return names;
}

YORIRymType_var DesignTable::ColumnType(int column) const {
  return Content() && Content()->HasColumn(column) ? Content()->ColumnType(column) : nullptr;
}

YORUnicodeString DesignTable::GetCellText(int line, int column) const {
  return Content() ? Content()->Cell(line, column) : YORUnicodeString();
}

double DesignTable::GetCellValue(int line, int column) const {
  return Content() ? Content()->RealValue(line, column) : 0;
}

YORUnicodeString DesignTable::GetCellToShow(int line, int column) const {
  const SheetContent* content = Content();
  return content ? content->CellToShow(line, column) : YORUnicodeString();
}

// Reading its file

void DesignTable::FollowSheet() {
  Evaluate();
  SignalModification();
}

HRESULT DesignTable::ReloadFromSheet() {
  return ReportingErrors(this, [this] {
    const std::filesystem::path file = RequireFile();
    sheet_->Take(file, sheet_->ReadContent(file));
    FollowSheet();
  });
}

void DesignTable::ForceRestoreIfNeeded() {
  if (OwnSheet() && !sheet_->HoldsData() && sheet_->IsFileModified()) ReloadFromSheet();
}

void DesignTable::SynchronizeWith(const std::filesystem::path& file) {
  const SharedContent content = RequireSheet().ReadContent(file);
  if (const auto name = MissingColumn(*content)) {
    throw YORError(kSheetTexts("MissingColumn", file.string(), *name).Utf8());
  }
  sheet_->Take(file, content);
  FollowSheet();
}

HRESULT DesignTable::Synchronize() {
  return ReportingErrors(this, [this] { SynchronizeWith(std::filesystem::path(RequireFile())); });
}

bool DesignTable::ChangeDTFile(const YORUnicodeString& path) {
  const std::filesystem::path file = path.IsEmpty() ? std::filesystem::path() : FullPath(path.Utf8());
  return SUCCEEDED(ReportingErrors(this, [&] { SynchronizeWith(file); }));
}

std::optional<bool> DesignTable::SynchronizeStatus() const {
  return OwnSheet() && sheet_->CanReadFile() ? std::optional(!sheet_->IsFileModified()) : std::nullopt;
}

YORISynchronize::State DesignTable::GetSynchronizationState() {
  const std::optional<bool> isSynchronized = SynchronizeStatus();
  if (!isSynchronized) return YORISynchronize::State::Undetermined;
  return *isSynchronized ? YORISynchronize::State::Synchronized : YORISynchronize::State::NotSynchronized;
}

bool DesignTable::IsUnresolved() const { return !Content() || (!sheet_->HoldsData() && !sheet_->CanReadFile()); }

void DesignTable::SetCopyMode(bool copyMode) {
  if (!OwnSheet() || sheet_->IsCopyMode() == copyMode) return;
  sheet_->SetCopyMode(copyMode);
  Content() ? FollowSheet() : SignalModification();
}

void DesignTable::StartSheetEdition() { YORRymSheet::DuringSheetEdition_() = sheetIsEdited_ = true; }

void DesignTable::EndSheetEdition() { YORRymSheet::DuringSheetEdition_() = sheetIsEdited_ = false; }

// Writing its file

bool DesignTable::WriteColumnNames(const YORListValYORBaseUnknown_var& parameters, const YORIParmPublisher_var& root) {
  SheetContent::Cells headings;
  SheetContent::Cells values;
  for (const YORIRymParm_var& parameter : YOROnly<YORIRymParm>(parameters)) {
    const YORIRymType_var& type = parameter->Type();
    const YORIRymMagnitude_var magnitude = type;
    headings.push_back(SheetContent::Heading(parameter->RelativeName(root), type));
    values.push_back(SheetContent::CellFor(parameter->Value(), type, magnitude ? magnitude->DisplayUnit() : nullptr));
  }
  return SUCCEEDED(ReportingErrors(this, [&] { RequireSheet().WriteLines({headings, values}); }));
}

HRESULT DesignTable::AddNewRow() {
  ForceRestoreIfNeeded();
  return ReportingErrors(this, [this] {
    const SheetContent& content = RequireContent();
    SheetContent::Cells cells(content.ColumnCount());
    for (int column = 1; content.HasColumn(column); ++column) {
      const YORIRymParm_var output = ParameterOfColumn(content.ColumnName(column));
      if (output)
        cells[column - 1] = SheetContent::CellFor(output->Value(), output->Type(), content.ColumnUnit(column));
    }
    sheet_->AppendLine(cells);
    FollowSheet();
  });
}

// Saving

void DesignTable::SaveState(Properties& state) const {
  Relation::SaveState(state);
  state.Set("columns", names_);
}

void DesignTable::FinishLoading(const Properties& state) {
  Relation::FinishLoading(state);
  names_ = state.Require<YORListValYORUnicodeString>("columns");
  if (const YORListVal<Sheet_var> sheets = DirectChildren<Sheet>(); !sheets.IsEmpty()) sheet_ = sheets.First();
  TablesToHeal::Current().WatchOpenings();
}

}  // namespace standin
