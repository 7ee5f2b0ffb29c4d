/*
 * Runs the panel that edits the elements, value and type of equivalent dimensions. The elements
 * are kept in elements_ and reach the relation through UpdateView, while a change in the combo is
 * written to it at once. To change the elements, the panel hides and opens a chooser along with a
 * selection command. The end of that command, however it comes about, discards the chooser and
 * brings the panel back.
 */
#include "Quillbook/collections/YOREquivalentDimensionsDialog.h"

#include "Quillbook/collections/YOREquivalentDimensionsSelectionCmd.h"
#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/core/YORFrameStyles.h"
#include "Quillbook/host/commands/Application.h"
#include "Quillbook/host/knowledge/ListProtection.h"
#include "Quillbook/host/knowledge/Restore.h"
#include "Quillbook/parameter-frames/YORModifyParamFrame.h"

namespace {

constexpr int kColumns = 2;
// The list takes rows 0 to 5, so the value is in row 6 and the type in row 7. A taller list would
// need both to move down.
constexpr int kListRows = 6;
constexpr int kValueRow = 6;
constexpr int kTypeRow = 7;
constexpr int kAddRemoveRow = 1;  // beside the list
constexpr int kButtonColumn = 1;
constexpr int kListWidth = 30;
constexpr int kNameWidth = 15;

struct Kind {
  const char* word;
  // A function rather than a type, so that the dictionary is asked when the type is needed and not
  // while the program's constants are set up.
  const YORIRymType_var& (*type)();
};

// In the order of the combo's lines.
constexpr Kind kKinds[] = {{"Length", YORParmDictionary::LengthType}, {"Angle", YORParmDictionary::AngleType}};

}  // namespace

YOREquivalentDimensionsDialog::YOREquivalentDimensionsDialog(YORIRymType_var type, bool fullEdition)
    : YORFrmDialog(YORMainWindow(), ClassName(), YORDlgWndStandard),
      fullEdition_(fullEdition),
      type_(std::move(type)) {}

// The command goes first: it puts the view back only while it has its dialog.
YOREquivalentDimensionsDialog::~YOREquivalentDimensionsDialog() {
  YORDiscard(selectionCommand_);
  YORDiscard(chooser_);
}

std::optional<YORUnicodeString> YOREquivalentDimensionsDialog::KindWordOf(const YORIRymType_var& type) {
  for (const Kind& kind : kKinds) {
    if (kind.type() == type) return kind.word;
  }
  return std::nullopt;
}

void YOREquivalentDimensionsDialog::SetEquivalentDimensions(const YORIRymRelation_var& relation) {
  // Setting the same relation again must not overwrite elements that were changed in the panel but
  // not yet applied.
  if (relation == relation_) return;
  dimensions_ = relation_ = relation;
  // A null relation leaves the present elements and type as they are.
  if (relation) {
    elements_.RemoveAll();
    elements_.AppendAll(relation->Outputs());
  }
  if (dimensions_ && dimensions_->DimensionType()) type_ = dimensions_->DimensionType();
}

// Layout

void YOREquivalentDimensionsDialog::Build() {
  // The first three calls create the widgets that the last two fill.
  BuildElementList();
  BuildValueFrame();
  BuildTypeFrame();
  ShowType();
  SetMultiListForDisplay();
}

void YOREquivalentDimensionsDialog::BuildElementList() {
  // Without a relation there is nothing to protect, so the list counts as writable.
  const bool isWritable = !relation_ || !relation_->IsReadOnly();
  elementList_ = Add<YORDlgMultiList>({.rowSpan = kListRows}, "EquivalentDimensionsElements", YORDlgLstMultiSelect);
  elementList_->SetColumnTitles({NLS_FILE("EquivalentDimensionsName.Title")});
  elementList_->SetColumnTextWidth(0, kListWidth);
  elementList_->SetVisibleTextWidth(kListWidth);
  elementList_->SetSensitive(isWritable);
  SetGridRowResizable(kListRows - 1);
  SetGridColumnResizable(0);
  // Without full edition there is neither the button nor the highlighting of selected lines.
  if (!fullEdition_) return;

  auto* button = Add<YORDlgPushButton>({kAddRemoveRow, kButtonColumn}, "Edit Parameters List");
  button->SetTitle(NLS_FILE("AddRemoveButton.Title"));
  button->SetSensitive(isWritable);
  On(button, &YOREquivalentDimensionsDialog::AddRemove);
  On(elementList_, &YOREquivalentDimensionsDialog::Select);
}

void YOREquivalentDimensionsDialog::BuildValueFrame() {
  BuildReferenceParameter();
  auto* frame = Add<YORDlgFrame>({.row = kValueRow, .columnSpan = kColumns}, "RefParm", YORBorderlessGridFrame);
  // The frame then stays empty and valueFrame_ null, which ChangeReferenceParameterOnPanel allows
  // for.
  if (!referenceParameter_) return;
  valueFrame_ = new YORModifyParamFrame(frame, referenceParameter_, YOREditorContext::current_.GetRoot(),
                                        YORRymWithSpinner | YORRymNoLabel | YORRymNoRename, "NameValue", YORDlgFraBare,
                                        kNameWidth, /*editorStyle=*/0);
  valueFrame_->Build();
  valueFrame_->SetGridConstraints({0, 0});
  frame->SetGridColumnResizable(0);
}

void YOREquivalentDimensionsDialog::BuildTypeFrame() {
  typeFrame_ = Add<YORDlgFrame>({.row = kTypeRow, .columnSpan = kColumns}, "NumberLabel Frame", YORDlgGridLayout);
  typeFrame_->SetTitle(NLS_FILE("TypeNameLabel.Title"));
  typeFrame_->Add<YORDlgLabel>({0, 0}, "Label")->SetTitle(NLS_FILE("ComboTypeUsed"));
  typeCombo_ = typeFrame_->Add<YORDlgCombo>({0, 1}, "ComboType", YORDlgCmbDropDown);
  for (const Kind& kind : kKinds) typeCombo_->AddLine(kind.word);
  typeCombo_->SetSelect(0);  // until the relation's type is known
  typeFrame_->SetGridColumnResizable(1);
  On(typeCombo_, &YOREquivalentDimensionsDialog::OnComboSelectionChanged);
}

// The type can be changed only while there are no elements, since they have to match it. A type
// without a word leaves the combo's line alone.
void YOREquivalentDimensionsDialog::ShowType() {
  if (!typeFrame_) return;
  if (const auto word = KindWordOf(type_)) typeCombo_->SetSelect(typeCombo_->FindLine(*word));
  typeFrame_->SetSensitive(elements_.IsEmpty());
}

// The value and the kind

void YOREquivalentDimensionsDialog::BuildReferenceParameter() {
  // Without a relation the former parameter is kept; a relation without inputs sets it to null.
  if (!relation_) return;
  const YORListVal<YORIRymParm_var> inputs = relation_->Inputs();
  referenceParameter_ = inputs.IsEmpty() ? nullptr : inputs.First();
}

void YOREquivalentDimensionsDialog::ChangeReferenceParameterOnPanel(const YORIRymParm_var& parameter) {
  if (valueFrame_) valueFrame_->ChangeParm(parameter, /*updateDisplay=*/true);
}

void YOREquivalentDimensionsDialog::RefreshReferenceParameter() {
  BuildReferenceParameter();
  ChangeReferenceParameterOnPanel(referenceParameter_);
}

void YOREquivalentDimensionsDialog::OnComboSelectionChanged() {
  // No selected line means no index into kKinds.
  if (typeCombo_->GetSelect() == YORNoLine) return;
  type_ = kKinds[typeCombo_->GetSelect()].type();
  if (!dimensions_ || dimensions_->DimensionType() == type_) return;
  dimensions_->SetDimensionType(type_);
  // After a change of type the relation's first input is read again, so that the value field does
  // not go on showing the former one.
  RefreshReferenceParameter();
}

// The elements

void YOREquivalentDimensionsDialog::SetListOfParmSelected(const YORListValYORBaseUnknown_var& parameters) {
  elements_ = parameters;
  // Keeps the rule that all elements are parameters; SetMultiListForDisplay converts and uses each
  // one without a check.
  elements_.RemoveIf([](const YORBaseUnknown_var& element) { return !element.Answers<YORIRymParm>(); });
}

void YOREquivalentDimensionsDialog::SetMultiListForDisplay() {
  if (!elementList_) return;
  elementList_->RewriteLines(elements_.Size(), [this](int line) {
    return YORCellsOf(YORIRymParm_var(elements_[line + 1])->RelativeName(nullptr));
  });
}

void YOREquivalentDimensionsDialog::Select() {
  YORFrmEditor* editor = YORFrmEditor::GetCurrentEditor();
  if (!relation_ || !editor) return;
  editor->GetHSO()->Empty();
  for (const int line : elementList_->GetSelectedLines()) {
    YOREditorContext::HighlightParameter(elements_[line + 1], /*emptyFirst=*/false);
  }
}

void YOREquivalentDimensionsDialog::UpdateView() {
  if (relation_) {
    // The elements go in first, so that the activation and the update work with the new ones.
    // ShowType follows because ApplyElements may change both type_ and what the relation holds.
    ApplyElements();
    ShowType();
    relation_->Activate();
    YORRedraw(relation_);
    if (const YORIParmRestore_var restorable = relation_) restorable->Restore();
    if (const YORISpecObject_var feature = relation_) feature->Update();
  }
  YOREditorContext::current_.GeometricUpdate();
}

void YOREquivalentDimensionsDialog::ApplyElements() {
  if (!dimensions_) return;
  // This object lives until the method returns, so it covers both the outputs and the value taken
  // from the first element.
  const YORRymProxiesServices::ListProtection protection(elements_, "Knowledge Relation",
                                                         "YOREquivalentDimensionsDialog UpdateView");
  dimensions_->SetOutputs(elements_);
  if (!dimensions_->ValueParameter()) return;
  // The type is read back from the relation, which has the last word once its outputs are set.
  type_ = dimensions_->DimensionType();
  // The flag is cleared only if there are elements, because the second test is not run for an
  // empty list. Later updates thus leave a value that the user has typed.
  if (!elements_.IsEmpty() && std::exchange(firstFilling_, false)) TakeValueOfFirstElement();
}

void YOREquivalentDimensionsDialog::TakeValueOfFirstElement() {
  const YORIRymParm_var first = elements_.First();
  // Values are copied only between equal types: if the first element is a length and the type is
  // an angle, the relation keeps its value.
  if (first->Type() == type_) dimensions_->ValueParameter()->Valuate(first->Value());
}

// The chooser

void YOREquivalentDimensionsDialog::AddRemove() {
  if (!relation_) return;
  Hide();
  YORApplication::MainApplication()->UpdateDisplay();

  chooser_ = new YOREquivalentDimensionsChooseParmsDlg(YORMainWindow(), this, "ChooseParmDlg", relation_);
  // The chooser gets the present elements and its filter before it is built.
  chooser_->SetInsertedParameters(elements_);
  chooser_->SetSpecialFilterStyle(YORRymChooseParametersDlg::kFitForEquivalentDimensions);
  chooser_->Build();
  chooser_->SetTitle(NLS_FILE("ChooseDlgTitle"));
  chooser_->SetPublicationOrigin(relation_);
  On(chooser_, GetDiaOKNotification(), &YOREquivalentDimensionsDialog::OnChooseDlgOK);
  On(chooser_, GetDiaCANCELNotification(), &YOREquivalentDimensionsDialog::OnChooseDlgCancel);
  chooser_->Show();

  selectionCommand_ = new YOREquivalentDimensionsSelectionCmd(chooser_, "ChooseParmDlgCommand", relation_,
                                                              YORDlgEngWithoutUndo, YORCommandMode::Shared,
                                                              /*emptyHighlight=*/true);
  // While the user chooses, the panel is the chooser's father; EndChoosing later hands that role
  // to the command.
  chooser_->SetFather(this);
  // This callback is what shows the panel again, so each way of ending the choice must lead to the
  // command's deletion.
  AddCallback(this, selectionCommand_.get(), Delete(), &YOREquivalentDimensionsDialog::OnSelectionCommandDeleted);
}

void YOREquivalentDimensionsDialog::OnChooseDlgOK() {
  if (!selectionCommand_) return;
  // The choice must be read before EndChoosing, since the command's deletion discards the chooser.
  UpdateElementsListes();
  EndChoosing(GetDiaOKNotification());
}

void YOREquivalentDimensionsDialog::OnChooseDlgCancel() {
  if (selectionCommand_) EndChoosing(GetDiaCANCELNotification());
}

void YOREquivalentDimensionsDialog::UpdateElementsListes() {
  // Tested before elements_ is replaced. Going from none to three elements sets the flag; going
  // from three to five does not, and the value stays.
  if (elements_.IsEmpty() && !chooser_->GetInserted().IsEmpty()) firstFilling_ = true;
  SetListOfParmSelected(chooser_->GetInserted());
  SetMultiListForDisplay();
  UpdateView();
}

void YOREquivalentDimensionsDialog::EndChoosing(YORNotification* ending) {
  // The command becomes the father just before the notification is sent, so it is the one that
  // receives the ending. Discarding it then triggers OnSelectionCommandDeleted.
  chooser_->SetFather(selectionCommand_);
  chooser_->SendToFather(ending);
  YORDiscard(selectionCommand_);
}

// Also when it was ended from outside. The chooser may have changed the relation's type, even if it was cancelled.
void YOREquivalentDimensionsDialog::OnSelectionCommandDeleted() {
  selectionCommand_ = nullptr;
  YORDiscard(chooser_);
  // The value is read again before the panel is shown, so that it does not appear with a former
  // one.
  RefreshReferenceParameter();
  Show();
}
