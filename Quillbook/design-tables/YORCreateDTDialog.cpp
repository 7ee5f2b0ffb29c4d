// The dialog's widgets, and the way from its OK to the file chooser.
#include "Quillbook/design-tables/YORCreateDTDialog.h"

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/core/YORFrameStyles.h"
#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/core/YORRymChooseParametersDlg.h"
#include "Quillbook/core/YORRymSelectionCmd.h"
#include "Quillbook/host/commands/Application.h"
#include "Quillbook/host/documents/FilePaths.h"
#include "Quillbook/host/frame/Boxes.h"
#include "Quillbook/host/knowledge/Names.h"
#include "Quillbook/host/knowledge/Restore.h"
#include "Quillbook/host/knowledge/Switches.h"

namespace {

constexpr YORMsgCatalog kFirstPanelTexts("YORQoFirstPanel");
constexpr YORMsgCatalog kRelationEditorTexts("YORVudRelationEditorCmd");

constexpr int kFieldWidth = 40;
constexpr int kHelpLines = 9;
constexpr int kDestinationLine = 0;

enum GridRow {
  kNameRow,
  kCommentRow,
  kFromFileRow,
  kFromCurrentRow,
  kSpacerRow,
  kOrientationRow,
  kSheetIndexRow,
  kHelpRow,
  kDestinationRow,
};
constexpr int kFieldColumn = 1;

// The orientation frame: its label, then one radio button a column.
constexpr int kVerticalColumn = 1;
constexpr int kHorizontalColumn = 2;

// The destination frame: its label above the list.
constexpr int kDestinationListRow = 1;

constexpr YORGridCell WideRow(int row) { return {.row = row, .columnSpan = 2}; }

YORUnicodeString WithoutBlanks(const YORUnicodeString& text) { return text.ReplacedAll(" ", ""); }

YORUnicodeString ProposedFileName(const YORUnicodeString& tableName) {
  const YORUnicodeString name = WithoutBlanks(tableName);
  const YORUnicodeString withoutDots = name.ReplacedAll(".", "");
  if (CheckFileName(withoutDots, YORFileNameForm::NameAlone) == S_OK) return withoutDots;

  int number = name.Length();
  while (number > 0 && name[number - 1] >= U'0' && name[number - 1] <= U'9') --number;
  return "DesignTable" + name.SubString(number);
}

}  // namespace

YORCreateDTDialog::YORCreateDTDialog(YORDialog* father, YORString name)
    : YORFrmDialog(father, std::move(name), YORDlgWndButtonsBelow | YORDlgWndFitContents | YORDlgGridLayout),
      root_(YOREditorContext::current_.ResetRoot()),
      hadRelationSet_(YOREditorContext::current_.RelationSet() != nullptr) {}

YORCreateDTDialog::~YORCreateDTDialog() { YORDiscard(choiceCommand_); }

void YORCreateDTDialog::Build() {
  BuildFields();
  BuildSheetOptions();
  if (OffersDestination()) BuildDestination();
  CreateTable();

  On(this, GetDiaOKNotification(), &YORCreateDTDialog::OnOK);
  On(this, GetDiaCANCELNotification(), &YORCreateDTDialog::OnCancel);
  On(this, GetWindCloseNotification(), &YORCreateDTDialog::OnCancel);
}

void YORCreateDTDialog::BuildFields() {
  Add<YORDlgLabel>({kNameRow, 0}, "NameLabel");
  NameEditor = Add<YORDlgEditor>({.row = kNameRow, .column = kFieldColumn, .columnSpan = 2}, "NameEditor");
  NameEditor->SetVisibleTextWidth(kFieldWidth);
  Add<YORDlgLabel>({kCommentRow, 0}, "CommentLabel");
  CommentEditor = Add<YORDlgEditor>({.row = kCommentRow, .column = kFieldColumn, .columnSpan = 2}, "CommentEditor");

  Add<YORDlgRadioButton>(WideRow(kFromFileRow), "FromFileRButton")->SetChecked(true);
  FromCurrentRButton = Add<YORDlgRadioButton>(WideRow(kFromCurrentRow), "FromCurrentRButton");
  Add<YORDlgLabel>({kSpacerRow, 0}, "Empty1")->SetTitle("  ");
}

void YORCreateDTDialog::BuildSheetOptions() {
  auto* orientation = Add<YORDlgFrame>(WideRow(kOrientationRow), "OrientationFrame", YORBareGridFrame);
  orientation->Add<YORDlgLabel>({0, 0}, "OrientationLabel");
  orientation->Add<YORDlgRadioButton>({0, kVerticalColumn}, "VerticalButton")->SetChecked(true);
  HorizontalButton = orientation->Add<YORDlgRadioButton>({0, kHorizontalColumn}, "HorizontalButton");

  auto* sheetIndex = Add<YORDlgFrame>(WideRow(kSheetIndexRow), "SheetIndexFrame", YORBareGridFrame);
  sheetIndex->Add<YORDlgLabel>({0, 0}, "SheetIndexLabel");
  SheetIndexEditor = sheetIndex->Add<YORDlgEditor>({0, kFieldColumn}, "SheetIndexEditor", YORDlgEdtInteger);
  SheetIndexEditor->SetIntegerValue(1);
  sheetIndex->SetGridColumnResizable(kFieldColumn);

  auto* help = Add<YORDlgEditor>(WideRow(kHelpRow), "HelpEditor", YORDlgEdtReadOnly | YORDlgEdtMultiline);
  help->SetVisibleTextHeight(kHelpLines);
  help->SetSensitive(false);
  help->SetText(kTexts("HelpEditor.Title"));
}

void YORCreateDTDialog::BuildDestination() {
  auto* frame = Add<YORDlgFrame>(WideRow(kDestinationRow), "destinationFrame", YORBareGridFrame);
  frame->Add<YORDlgLabel>({0, 0}, "destinationLabel")->SetTitle(kFirstPanelTexts("YORQoFirstPanel.Destination"));
  destinationEditor = frame->Add<YORDlgSelectorList>(WideRow(kDestinationListRow), "destinationEditor");
  destinationEditor->SetVisibleTextHeight(1);
  destinationEditor->SetVisibleTextWidth(kFieldWidth);

  YORVudServices::AddToCurrentRelationSet(nullptr, root_);
  if (const YORIParmPublisher_var set = YOREditorContext::current_.RelationSet()) ShowDestination(set);
  for (YORDlgEditor* field : {NameEditor, CommentEditor}) {
    On(field, field->GetFocusInNotification(), &YORCreateDTDialog::OnEditorFocusIn);
  }
}

YORIRymDesignTableFactory_var YORCreateDTDialog::Factory() const {
  const YORIRymDesignTableFactory_var factory = YORRymParmServices::GetFactory(root_);
  YOR_ASSERT(factory != NULL_var);
  return factory;
}

void YORCreateDTDialog::CreateTable() {
  table_ = Factory()->CreateDesignTable();
  if (!YORRymVersion6() || !OffersDestination()) YOREditorContext::current_.AddToCurrentRelSet(table_);

  const YORIParmRestore_var restore = table_;
  YOR_ASSERT(restore != NULL_var);
  restore->Restore();
  table_->Activate();

  CommentEditor->SetText(YORPuxServices::ComputeCreationComment(table_).comment);
  NameEditor->SetText(table_->Name());
}

void YORCreateDTDialog::RemoveUnfinishedTable() {
  if (succeeded_) return;
  if (const YORISpecObject_var sheet = sheet_) sheet->Remove();
  YORRymServices::RemoveFromRelationSet(table_);

  const YORIDescendants_var set = YORRymParmServices::GetCurrentRelationSet(root_);
  if (set && !hadRelationSet_ && set->GetNumberOfChildren() == 0) YORRymServices::RemoveFromRelationSet(set);
}

// The destination

void YORCreateDTDialog::ShowDestination(const YORIParmPublisher_var& publisher) {
  destination_ = publisher;
  destinationEditor->SetLines({YORRymParmServices::GetObjectPathname(publisher)});
}

void YORCreateDTDialog::OnEditorFocusIn() { destinationEditor->ClearSelect(); }

void YORCreateDTDialog::SetDestination(const YORIParmPublisher_var& publisher) {
  if (!destinationEditor || destinationEditor->GetSelect() != kDestinationLine) return;
  if (!publisher->AllowsUserAppend()) return;

  if (const YORISpecObject_var picked = publisher) {
    const YORISpecObject_var present = destination_;
    const YORISpecObject_var pickedRoot = picked->GetRootFather();
    const YORISpecObject_var presentRoot = present ? present->GetRootFather() : nullptr;
    if (!pickedRoot || !presentRoot) return;
    if (pickedRoot != presentRoot) {
      return YORShowWarning(kRelationEditorTexts("AggregationFailed"), kRelationEditorTexts("AggregationFailedHd"));
    }
  }
  ShowDestination(publisher);
  destinationEditor->SetSelect(kDestinationLine);
}

void YORCreateDTDialog::PlaceTable() {
  if (YORRym_GetFather(table_)) return;
  if (!destination_ || !destination_->Append(table_)) YOREditorContext::current_.AddToCurrentRelSet(table_);
}

// The buttons

void YORCreateDTDialog::OnCancel() {
  undoAtCancel_ = false;
  SendToFather(GetDiaCANCELNotification());
}

void YORCreateDTDialog::OnOK() {
  if (OffersDestination()) PlaceTable();
  if (WithoutBlanks(NameEditor->GetText()).IsEmpty()) {
    return YORShowWarning(kTexts("EmptyNameMessage"), kTexts("EmptyNameHeader"));
  }
  IsFromCurrentValues() ? ChooseParameters() : ChooseFile();
}

// The parameters

void YORCreateDTDialog::ChooseParameters() {
  Hide();
  YORApplication::MainApplication()->UpdateDisplay();
  YORApplicationFrame::SetBusyCursor();

  parametersChooser_ = new YORRymChooseParametersDlg(YORMainWindow(), this, "ChooseParmDlg");
  parametersChooser_->SetUnwantedParameters({table_->ConfigurationParameter(), table_->ActivityParameter()});
  parametersChooser_->SetSpecialFilterStyle(YORRymChooseParametersDlg::kLocalToReference, nullptr, destination_);
  parametersChooser_->SetPublicationOrigin(table_);
  parametersChooser_->Build();
  On(parametersChooser_, GetDiaOKNotification(), &YORCreateDTDialog::OnChooseParametersOK);
  On(parametersChooser_, GetDiaCANCELNotification(), &YORCreateDTDialog::OnChooseParametersCancel);
  parametersChooser_->Show();

  choiceCommand_ = new YORRymSelectionCmd(parametersChooser_, "ChooseParmDlgCommand", YORDlgEngWithoutUndo);
  choiceCommand_->SetInitialStateString(kTexts("ChooseParmDlgInitialState"));
  parametersChooser_->SetFather(this);

  // Escape ends that command without a word from its chooser.
  AddCallback(this, choiceCommand_, YORCommand::Delete(), [this] { SetShown(!fileChooser_); });
}

void YORCreateDTDialog::EndParameterChoice(YORNotification* notification) {
  parametersChooser_->SetFather(choiceCommand_);
  parametersChooser_->SendToFather(notification);
  YORDiscard(choiceCommand_);
}

void YORCreateDTDialog::OnChooseParametersOK() {
  if (!choiceCommand_) return;
  chosenParameters_ = parametersChooser_->GetInserted();
  EndParameterChoice(GetDiaOKNotification());
  YORApplication::MainApplication()->UpdateDisplay();
  ChooseFile();
}

void YORCreateDTDialog::OnChooseParametersCancel() {
  if (!choiceCommand_) return;
  Show();
  EndParameterChoice(GetDiaCANCELNotification());
}

// The file

void YORCreateDTDialog::ChooseFile() {
  fileChooser_ = YORNewDTFileDlg(this, IsFromCurrentValues() ? YORDTFileUse::Write : YORDTFileUse::Read);
  fileChooser_->SetTitle(kTexts(IsFromCurrentValues() ? "FileTitle2" : "FileTitle1"));
  if (IsFromCurrentValues()) fileChooser_->SetFileName(ProposedFileName(NameEditor->GetText()));
  On(fileChooser_, GetDiaOKNotification(), &YORCreateDTDialog::OnFileOK);
  On(fileChooser_, GetDiaCANCELNotification(), &YORCreateDTDialog::OnFileCancel);
  fileChooser_->Show();
}

void YORCreateDTDialog::OnFileCancel() {
  if (!fileChooser_) return;
  YORDiscard(fileChooser_);
  Show();
}
