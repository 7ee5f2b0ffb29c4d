// The add-parameters dialog's destination and its list.
#include "Quillbook/parameter-frames/YORPuxAddParametersDlg.h"

#include <algorithm>

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/host/commands/Application.h"
#include "Quillbook/host/frame/Boxes.h"
#include "Quillbook/host/knowledge.h"
#include "Quillbook/parameter-frames/YORCreateParamButton.h"
#include "Quillbook/parameter-frames/YORMultipleValuesDlg.h"
#include "Quillbook/parameter-frames/YORPlaceholder.h"
#include "Quillbook/relation-editors/YORVudFormulaEditorCmd.h"

namespace {

using AccessMode = YORIRymParm::UserAccessMode;

// The first element of the selection alone decides. Without an editor or a selection the result is
// null, and the dialog then opens with its list insensitive.
YORIParmPublisher_var SelectedPublisher() {
  YORFrmEditor* editor = YORFrmEditor::GetCurrentEditor();
  if (!editor || editor->GetCSO()->GetSize() == 0) return nullptr;
  return editor->GetCSO()->Elements().First().Find<YORIParmPublisher>();
}

// The path is built from the active object of the current editor, hence the test for an editor
// before it.
YORIParmPublisher_var PublisherAbove(const YORIBuildPath_var& object) {
  if (!object || !YORFrmEditor::GetCurrentEditor()) return nullptr;
  return object->BuildPath(YORCurrentUIActivePath()).Find<YORIParmPublisher>();
}

bool IsOfKind(const YORIRymRelationExp_var& relation, const YORIRymType_var& kind) {
  return relation && relation->Type()->IsKindOf(kind);
}

// A driver that is not a formula gives null here, so callers treat such a parameter as having no
// formula to edit.
YORIRymRelationExp_var DrivingFormulaOf(const YORIRymParm_var& parameter) {
  const YORIRymRelationExp_var driver = parameter->DrivingRelation();
  return IsOfKind(driver, YORRymContext::RelationExpFctType()) ? driver : nullptr;
}

// A formula with the body a+b shows as "= a+b". Another kind of driver shows its alias, and an
// undriven parameter an empty cell.
YORUnicodeString DriverText(const YORIRymParm_var& parameter) {
  if (const YORIRymRelationExp_var formula = DrivingFormulaOf(parameter)) return "= " + formula->Body();
  const YORIAlias_var driver = parameter->DrivingRelation();
  return driver ? driver->GetAlias() : YORUnicodeString();
}

// A rule that is switched off does not count, so its outputs can still be given a formula.
bool IsOutputOfActiveRule(const YORIRymParm_var& parameter) {
  return std::ranges::any_of(parameter->Relations(YORIRymParm::Role::Output), [](const YORIRymRelationExp_var& writer) {
    return IsOfKind(writer, YORRymContext::RelationExpPgType()) && writer->IsActive();
  });
}

// The combo box is enabled on the atom test alone. The enumeration test here is what sends an
// enumerated parameter down the single-value path in OnAdd.
bool CanHaveAllowedValues(const YORIRymType_var& type) {
  return type->IsKindOf(YORRymContext::AtomType()) && !type->IsKindOf(YORRymContext::EnumType());
}

}  // namespace

// The placeholder is made first because currentParm_ starts as a copy of it. Other methods call
// currentParm_ without a null test and compare it with placeholder_ to learn whether there is a
// real parameter.
YORPuxAddParametersDlg::YORPuxAddParametersDlg()
    : YORRymSelectionDlg(YORMainWindow(), "YORPuxAddParametersDlg", YORDlgWndStandard | YORDlgWndApply),
      placeholder_(YORNewPlaceholder()),
      currentParm_(placeholder_),
      root_(YOREditorContext::current_.ResetRoot()),
      destination_(SelectedPublisher()),
      importer_(*this, {.textOverwriteCheck = true, .fileNameCheck = true},
                [this](const auto& outcome) { OnImportAccepted(outcome); }) {}

// Accepts null, which empties the path field and makes the frames insensitive. The collection and
// the shown parameters must be replaced before RefreshList, which builds the lines from them.
void YORPuxAddParametersDlg::OnPublisherSelection(const YORIParmPublisher_var& publisher) {
  destination_ = publisher;
  parametersCollection_ = YORVudServices::GetParametersCollection(destination_);
  shownParms_ = YOROnly<YORIRymParm>(YORParmDictionary::VisibleParms(destination_, /*recursively=*/false));

  // A publisher that takes no new parameters still has its list shown and can be worked on; adding
  // and importing are what is switched off.
  const bool takesParameters = destination_ && destination_->AllowsUserAppend();
  parametersFrame_->SetSensitive(destination_ != nullptr);
  addFrame_->SetSensitive(takesParameters);
  importButton_->SetSensitive(takesParameters);
  featureEditor_->SetText(destination_ ? YORRymParmServices::GetObjectPathname(destination_) : YORUnicodeString());
  RefreshList();
}

// A parameter that is itself a publisher becomes the destination. Another one that is not listed
// brings in the publisher above it; if there is none, the present destination is read again, which
// picks up parameters that have appeared since.
void YORPuxAddParametersDlg::OnLiteralSelection(const YORIRymParm_var& parameter) {
  if (const YORIParmPublisher_var publisher = parameter) return OnPublisherSelection(publisher);
  if (!shownParms_.Contains(parameter)) {
    const YORIParmPublisher_var publisher = PublisherAbove(parameter);
    OnPublisherSelection(publisher ? publisher : destination_);
  }
  if (const int position = shownParms_.Locate(parameter)) SelectLine(position - 1);
}

YORDlgMultiList::Cells YORPuxAddParametersDlg::LineOf(const YORIRymParm_var& parameter) const {
  // A user parameter that was not renamed goes by its short local name. Others are named relative
  // to the destination, so the same parameter can read differently under another publisher.
  const bool goesByLocalName = parameter->GetUserAccessMode() == AccessMode::User && !parameter->IsRenamed();
  return {goesByLocalName ? parameter->LocalName() : parameter->RelativeName(destination_),
          parameter->Type()->UserName(), parameter->Show(), DriverText(parameter)};
}

void YORPuxAddParametersDlg::RefreshList() {
  const int formerLine = list_->GetSelect();
  list_->ClearLines();
  for (const YORIRymParm_var& parameter : shownParms_) list_->AddLine(LineOf(parameter));
  SelectLine(list_->HasLine(formerLine) ? formerLine : 0);
}

// Both lists grow together, because line n has to show the parameter at position n + 1.
void YORPuxAddParametersDlg::Append(const YORIRymParm_var& parameter) {
  shownParms_.Append(parameter);
  list_->AddLine(LineOf(parameter));
}

void YORPuxAddParametersDlg::SelectLine(int line) {
  const int first = list_->GetFirstVisibleLine();
  if (line < first || line >= first + list_->GetVisibleTextHeight()) list_->SetFirstVisibleLine(line);
  list_->SetSelect(line);
  OnListSelect();
}

void YORPuxAddParametersDlg::OnListSelect() {
  // Lines count from 0 and positions from 1. A position outside the collection, as in an empty
  // list, makes the placeholder current.
  const int position = list_->GetSelect() + 1;
  SetCurrentParameter(shownParms_.HasPosition(position) ? shownParms_[position] : placeholder_);
}

// A change reaches the other lines only through relations.
void YORPuxAddParametersDlg::OnParameterEvent() {
  const bool concernsOthers = !currentParm_->Relations(YORIRymParm::Role::Any).IsEmpty();
  for (int line = 0; const YORIRymParm_var& parameter : shownParms_) {
    // Another line can have changed only if its parameter is the output of some relation, so the
    // rest are not rebuilt.
    if (parameter == currentParm_ || (concernsOthers && !parameter->Relations(YORIRymParm::Role::Output).IsEmpty())) {
      // The line is replaced in place, which spares the selection that a RefreshList would set
      // again.
      list_->SetLine(line, LineOf(parameter));
    }
    ++line;
  }
  UpdateFields();
}

// The placeholder is read-only, so activating the list without a real parameter ends at the mode
// test.
void YORPuxAddParametersDlg::OnListActivate() {
  const AccessMode mode = currentParm_->GetUserAccessMode();
  if (!YORRymVersion6() || (mode != AccessMode::Write && mode != AccessMode::User)) return;
  if (IsOutputOfActiveRule(currentParm_)) {
    constexpr YORMsgCatalog kListTexts("YORListParamFormula");
    return YORShowWarning(kListTexts("YORListParamFormula.Warning_.Text"),
                          kListTexts("YORListParamFormula.Warning_.Title"));
  }
  // The dialog is hidden and the display updated before the editor is made, so that it does not
  // linger on the screen meanwhile. The callback set in OpenFormulaEditor brings it back.
  Hide();
  YORApplication::MainApplication()->UpdateDisplay();
  YORApplicationFrame::SetBusyCursor();
  OpenFormulaEditor();
}

void YORPuxAddParametersDlg::OpenFormulaEditor() {
  const YORIRymRelationExp_var formula = DrivingFormulaOf(currentParm_);
  // An existing formula is edited where it is published. Without one, the editor is given the
  // local root of the destination.
  auto* editor = new YORVudFormulaEditorCmd(
      formula, currentParm_, formula ? formula->Publisher() : YORRymParmServices::GetLocalLiteralsRoot(destination_));
  editor->ForceIncremental();
  if (!destination_.Answers<YORIRymParameterSet>()) editor->SetAgregationContext(destination_);

  // Another module's command would not show the dialog again, and a new body alone is no event of the parameter.
  AddCallback(this, editor, YORCommand::Delete(), [this] {
    RefreshList();
    Show();
  });
}

void YORPuxAddParametersDlg::OnTypeSelected() {
  if (const YORIRymType_var type = addButton_->TypeSelected()) {
    valueCountCombo_->SetSensitive(type->IsKindOf(YORRymContext::AtomType()));
  }
}

// Nothing happens if no parameter was created. Multiple values take a path of their own, in which
// the line is added after the second dialog closes.
void YORPuxAddParametersDlg::OnAdd() {
  const YORIRymParm_var created =
      YORPuxServices::CreateParmFromSelectedFeature(addButton_->TypeSelected(), destination_, /*offerPlacement=*/false)
          .parameter;
  if (!created) return;
  if (valueCountCombo_->GetSelect() == kMultipleValuesLine && CanHaveAllowedValues(created->Type())) {
    return OpenMultipleValues(created);
  }

  if (const YORIRymParameterSet_var set = YORRym_GetFather(created)) {
    UpdatePastedObjectName(created, created->RelativeName(set));
  }
  RedrawPublisher(destination_);
  Append(created);
  // The new parameter was appended last, so its line is the size less one.
  SelectLine(shownParms_.Size() - 1);
}

// The destination is captured by value, since destination_ may have changed by the time the
// callback runs. The new parameter becomes current without a line of its own in the list.
void YORPuxAddParametersDlg::OpenMultipleValues(const YORIRymParm_var& created) {
  new YORMultipleValuesDlg(this, created, nullptr, created->LocalName(),
                           [this, created, where = destination_](bool) { OnMultipleValuesClosed(created, where); });
  NoteDestinationChanged();
  SetCurrentParameter(created);
}

void YORPuxAddParametersDlg::OnMultipleValuesClosed(const YORIRymParm_var& created,
                                                    const YORIParmPublisher_var& destination) {
  RedrawPublisher(destination);
  // The line is added only if the dialog still shows the same destination, and the second test
  // prevents a duplicate when the list was read again in the meantime.
  if (destination == destination_ && !shownParms_.Contains(created)) Append(created);
  SelectLine(std::max(list_->GetSelect(), 0));
}

void YORPuxAddParametersDlg::OnRemove() {
  // A copy is needed because RefreshList replaces currentParm_. If the removal fails, the list is
  // left as it was.
  const YORIRymParm_var parameter = currentParm_;
  if (!RemoveFromDocument(parameter)) return;
  shownParms_.RemoveValue(parameter);
  RefreshList();
  NoteDestinationChanged();
}

// Without a collection the object removes itself, and this counts as a success. With one, the
// parameter is removed by its alias, and a parameter without an alias is refused.
bool YORPuxAddParametersDlg::RemoveFromDocument(const YORIRymParm_var& parameter) {
  if (!parametersCollection_) {
    YORISpecObject_var(parameter)->Remove();
    return true;
  }
  const YORIAlias_var alias = parameter;
  return alias && SUCCEEDED(parametersCollection_->Remove(alias->GetAlias()));
}

void YORPuxAddParametersDlg::OnImport() { importer_.Start(destination_); }

void YORPuxAddParametersDlg::OnImportAccepted(const YORRymImportServices::Outcome& outcome) {
  // New relations alone are reason enough to go on, because they can change the values and drivers
  // of lines already shown.
  if (outcome.createdParameters.IsEmpty() && outcome.createdRelations.IsEmpty()) return;
  shownParms_.AppendAll(outcome.createdParameters);
  RedrawPublisher(destination_);
  RefreshList();
}

void YORPuxAddParametersDlg::OnApply() { YOREditorContext::current_.GeometricUpdate(); }

void YORPuxAddParametersDlg::OnOK() {
  OnApply();
  SendToFather(GetDiaOKNotification());
}

void YORPuxAddParametersDlg::NoteDestinationChanged() {
  // A publisher is noted once however often it is changed, so RedrawTouched does not repeat it.
  if (!touchedPublishers_.Contains(destination_)) touchedPublishers_.Append(destination_);
  RedrawPublisher(destination_);
}

// The argument is converted to the redraw interface on the way in, and a null one is skipped. This
// also covers a dialog that has no destination.
void YORPuxAddParametersDlg::RedrawPublisher(const YORIRedrawEvent_var& publisher) {
  if (!publisher) return;
  publisher->Redraw();
  publisher->RedrawNode();
}

// Run by the command's Cancel. Changes are not undone by it, so the display has to catch up with
// them.
void YORPuxAddParametersDlg::RedrawTouched() {
  for (const YORIParmPublisher_var& publisher : touchedPublishers_) RedrawPublisher(publisher);
  if (currentParm_ != placeholder_) YORRedraw(currentParm_);
}
