// The factory of tables and sheets, their automation interface, and what the host says about them.
#include "Quillbook/host/component/Dictionary.h"
#include "Quillbook/host/knowledge/Journal.h"
#include "standin/documents/Session.h"
#include "standin/host/Answers.h"
#include "standin/sheets/DesignTable.h"

namespace standin {
namespace {

// Lives in the host's state; DuringSheetEdition_ hands out a reference to the flag, so callers
// both read and set it there.
struct SheetEdition : HostState {
  bool isUnderWay = false;
};

class DesignTableFactory : public YORIRymDesignTableFactory {
 public:
  YORIDesignTable_var CreateDesignTable(const YORUnicodeString& name) override {
    Container& container = *Container::Of(this);
    const auto table = YORMake<DesignTable>(DesignTable::kLateType);
    // An empty name is replaced by the container's next one for this late type. The table is
    // initialized in its container before it is evaluated.
    table->Initialize(container, name.IsEmpty() ? container.GetNextName(DesignTable::kLateType) : name);
    table->Evaluate();
    return table;
  }

  YORIRymSheet_var CreateSheet(const YORUnicodeString& name, DesignTableFileKind kind) override {
    const Sheet_var sheet = Container::Of(this)->Create<Sheet>(Sheet::kLateType, kind);
    sheet->SetAlias(name);
    return sheet;
  }
};

// Passes automation calls on to the design table it extends, and journals them. The two setters
// give no result and are logged before they run; the other calls are logged only once they have
// succeeded, so a refused change leaves no entry.
class DesignTableAutomation : public OrvelDesignTable {
 public:
  void SetConfiguration(std::int16_t row) override {
    Log("SetConfiguration", {int{row}});
    Table().SetConfiguration(row);
  }

  void SetCopyMode(bool copyMode) override {
    Log("SetCopyMode", {copyMode});
    Table().SetCopyMode(copyMode);
  }

  HRESULT AddAssociation(const YORIRymParm_var& parameter, const YORUnicodeString& column) override {
    // The table takes the column first and the parameter second, the reverse of this method; the
    // log keeps the order of the automation call.
    const HRESULT result = Table().AddAssociation(column, parameter);
    if (SUCCEEDED(result)) Log("AddAssociation", {YORRymValue(YORBaseUnknown_var(parameter)), column});
    return result;
  }

  HRESULT RemoveAssociation(const YORUnicodeString& column) override {
    if (!Table().AssociationNames().Contains(column)) return E_FAIL;
    Table().RemoveAssociation(column);
    // The names are read again because the removal itself reports nothing here: a column still
    // listed counts as a failure and isn't logged.
    if (Table().AssociationNames().Contains(column)) return E_FAIL;
    Log("RemoveAssociation", {column});
    return S_OK;
  }

  HRESULT AddNewRow() override {
    const HRESULT result = Table().AddNewRow();
    if (SUCCEEDED(result)) Log("AddNewRow", {});
    return result;
  }

 private:
  DesignTable& Table() const { return *YORQuery<DesignTable>(this); }

  void Log(std::string_view method, const YORRymValue::List& arguments) {
    YORIExecLogEnv::LogCall(GetImpl(), OrvelDesignTable::Id().Name(), method, arguments);
  }
};

}  // namespace

YOR_REGISTER_CLASS(DesignTableFactory, CodeExtension, YORBaseUnknown, Container::kLateType);
YOR_REGISTER_TIE(DesignTableFactory, YORIRymDesignTableFactory);

YOR_REGISTER_CLASS(DesignTableAutomation, CodeExtension, YORBaseUnknown, DesignTable::kLateType);
YOR_REGISTER_TIE(DesignTableAutomation, OrvelDesignTable);

}  // namespace standin

using namespace standin;

bool YORRymDesignTable::GetCopyModeSetting() { return TheAnswers().designTables.copyModeSetting; }

YORListVal<YORIRymSheet_var> YORRymRelationFeatureFactory::SheetsList() {
  YORListVal<YORIRymSheet_var> sheets;
  for (const Document_var& document : Session::Current().LoadedDocuments()) {
    document->Content().ForEachFeature([&](Feature& feature) {
      // The conversion asks the feature for the sheet interface and gives null for features of
      // other kinds, which are passed over.
      if (const YORIRymSheet_var sheet = &feature) sheets.Append(sheet);
    });
  }
  return sheets;
}

bool& YORRymSheet::DuringSheetEdition_() { return Host::State<SheetEdition>().isUnderWay; }

bool YORRymSheet::IsSheetPDMBased(const YORIRymSheet_var& sheet) {
  // One answer holds for all sheets; only a null sheet is told apart.
  return sheet && TheAnswers().managedSheets.areManaged;
}

std::optional<bool> YORRymSheet::IsProjectionDone(const YORIRymSheet_var& sheet) {
  // No value means that the sheet isn't managed, which differs from false, a managed sheet without
  // a local copy.
  return IsSheetPDMBased(sheet) ? std::optional(TheAnswers().managedSheets.haveLocalCopy) : std::nullopt;
}

std::optional<bool> YORRymSheet::IsEditableVersion(const YORIRymSheet_var& sheet) {
  return IsSheetPDMBased(sheet) ? TheAnswers().managedSheets.areEditable : std::nullopt;
}

std::optional<YORISynchronize::State> YORRymSheet::IsSynchroWithPDMVersion(const YORIRymSheet_var& sheet) {
  using State = YORISynchronize::State;
  if (!IsSheetPDMBased(sheet)) return std::nullopt;
  const std::optional<bool> isLast = TheAnswers().managedSheets.areLastVersion;
  // The sheet is managed but the answers don't say whether it is the last version, so this is a
  // state and not the empty result of an unmanaged sheet.
  if (!isLast) return State::Undetermined;
  return *isLast ? State::Synchronized : State::NotSynchronized;
}

HRESULT YORRymSheet::Synchronize(const YORIDesignTable_var& table) {
  const Sheet_var sheet = table->GetSheet();
  // The sheet is fetched first, since the table is to synchronize with what the file then holds.
  // If that fails, the table isn't touched. The table must not be null, while a missing sheet is
  // reported as a failed fetch.
  const HRESULT fetched = ReportingErrors(table, [&] {
    if (!sheet || FAILED(sheet->SynchronizeWith(Sheet::Version::Pointed)))
      throw YORError(kSheetTexts("NotFetched").Utf8());
  });
  return FAILED(fetched) ? fetched : YORISynchronize_var(table)->Synchronize();
}

// Only notes the call, with the file's name and without its folder; no permission is changed here.
// The same goes for YORSetWriteMode.
void YORSetReadOnlyMode(const YORUnicodeString& path) {
  RecordCall("SetReadOnlyMode " + std::filesystem::path(path.Utf8()).filename().string());
}

void YORSetWriteMode(const YORUnicodeString& path) {
  RecordCall("SetWriteMode " + std::filesystem::path(path.Utf8()).filename().string());
}
