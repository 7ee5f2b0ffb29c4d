#include "Quillbook/formula-dialog/YORFormulaEditor.h"

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/formula-dialog/YORCurrentSelection.h"
#include "Quillbook/formula-dialog/YORParamInspectorFrame.h"
#include "Quillbook/host/documents/Document.h"
#include "Quillbook/host/documents/DocumentEvents.h"
#include "Quillbook/host/visualization/Representation.h"

namespace {

constexpr YORMsgCatalog kTexts("YORFormulaEditor");
constexpr YORDlgStyle kStyle = YORDlgWndButtonsBelow | YORDlgWndApply | YORDlgWndOKCancel;

}  // namespace

YORFormulaEditor::YORFormulaEditor(YORIParmPublisher_var publisher)
    : YORRymSelectionDlg(YORMainWindow(), "Formulas", kStyle),
      publisher_(std::move(publisher)),
      importer_(*this, {.textOverwriteCheck = true}, [this](const auto& outcome) { OnImportAccepted(outcome); }) {
  if (!YORFrmEditor::GetCurrentEditor()) {
    RequestDelayedDestruction();
    return;
  }
  const YORListVal<YORIParmPublisher_var> selected = SelectedPublishers();
  selected.IsEmpty() ? TitleAfter(publisher_) : TitleAfterAll(selected);
}

YORFormulaEditor::~YORFormulaEditor() { YOREditorContext::current_.SetRoot(nullptr); }

YORListVal<YORIParmPublisher_var> YORFormulaEditor::SelectedPublishers() {
  YORListVal<YORIParmPublisher_var> publishers;
  for (const YORPathElement& path : YORSelectedPaths()) {
    if (const auto publisher = YORRepresentedOrSelf(path.Find<YORIParmPublisher>())) publishers.Append(publisher);
  }
  return publishers;
}

void YORFormulaEditor::Build() {
  YORRymSelectionDlg::Build();
  SetDefaultButton(kNoDefaultButton);
  SetLongHelp(kTexts("General"));

  inspector_ = new YORParamInspectorFrame(this, this, publisher_, "Inspector", YORDlgFraBare);
  inspector_->ClearSelect();
  inspector_->SetSelect(0);
  Attach4Sides(inspector_);

  if (const YORFrmEditor* editor = YORFrmEditor::GetCurrentEditor()) {
    const YORIDocEvents_var document = editor->GetDocument();
    AddCallback(this, document.get(), YORIDocEvents::UndoRedoEvent(), &YORFormulaEditor::UndoRedo);
  }
  On(inspector_, inspector_->GetButtonImportNotification(), &YORFormulaEditor::OnImport);
  On(inspector_, inspector_->GetRootFilterNotification(), &YORFormulaEditor::OnRootFilter);
  On(this, GetDiaAPPLYNotification(), &YORFormulaEditor::OnApply);
}

void YORFormulaEditor::OnLiteralSelection(const YORIRymParm_var& parameter) {
  const YORIRymParm_var published = YORPuxServices::GetPublication(publisher_, selectionPath_);
  inspector_->OnLiteralSelection(published ? published : parameter);
}

void YORFormulaEditor::OnPublisherSelection(const YORIParmPublisher_var& publisher) {
  inspector_->OnPublisherSelection(publisher);
}

bool YORFormulaEditor::IsIncremental() const { return inspector_ && inspector_->IsIncremental(); }

void YORFormulaEditor::TitleAfter(const YORIParmPublisher_var& publisher) {
  if (publisher) TitleAfterAll({publisher});
}

void YORFormulaEditor::TitleAfterAll(const YORListVal<YORIParmPublisher_var>& publishers) {
  YORUnicodeString title = kTexts("YORFormulaEditor.Title");
  for (const YORIParmPublisher_var& publisher : publishers) title += YORPuxServices::DisplayNameOf(publisher);
  SetTitle(title);
}

void YORFormulaEditor::OnApply() {
  YOREditorContext::current_.GeometricUpdate();
  SendToFather(GetDiaAPPLYNotification());
}

void YORFormulaEditor::OnImport() { importer_.Start(publisher_); }

void YORFormulaEditor::OnImportAccepted(const YORRymImportServices::Outcome& outcome) {
  if (outcome.createdParameters.IsEmpty()) return;
  inspector_->SetNewParameters(outcome.createdParameters);
  inspector_->UpdateForNewParam();
  // The rows that were there may have other values and formulas now.
  if (!outcome.existingParameters.IsEmpty()) inspector_->OnTypeFilter();
}

void YORFormulaEditor::OnRootFilter() {
  TitleAfter(IsIncremental() ? YORIParmPublisher_var(YOREditorContext::current_.ParameterSet()) : publisher_);
}

void YORFormulaEditor::UndoRedo() { YOREditorContext::current_.ResetRelationSet(); }
