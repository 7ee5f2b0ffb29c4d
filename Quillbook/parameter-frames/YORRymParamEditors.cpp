/*
 * Starts the commands and dialogs that edit a frame's parameter and whatever drives it. Relation
 * editors, measures and the configuration and rename dialogs run with the father window hidden,
 * and the window returns when their command is deleted. Those that work through the editor's
 * selection memorize the CSO first and restore it once the command ends or fails to start. A
 * measure also trades parameters and results with its command through the one shared
 * MeasureExchange, which is emptied before and after use.
 */
#include "Quillbook/parameter-frames/YORRymParamEditors.h"

#include <utility>

#include "Quillbook/collections/YOREquivalentDimensionsCmd.h"
#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/core/YORRymStandardCmd.h"
#include "Quillbook/design-tables/YORDTConfigurationDlg.h"
#include "Quillbook/formula-dialog/YORParamHeader.h"
#include "Quillbook/host/commands/Application.h"
#include "Quillbook/host/knowledge/Errors.h"
#include "Quillbook/parameter-frames/YORModifyParamFrame.h"
#include "Quillbook/parameter-frames/YORMultipleValuesDlg.h"
#include "Quillbook/parameter-frames/YORPuxRangeFrame.h"
#include "Quillbook/parameter-frames/YORRymParamFrame.h"
#include "Quillbook/parameter-frames/YORRymToleranceDialog.h"
#include "Quillbook/parameter-frames/YORRymValueControl.h"
#include "Quillbook/relation-editors/YORVudFormulaEditorCmd.h"
#include "Quillbook/tools/YORPuxCommentURLDlg.h"

namespace {

using Kind = YORRymParmDriver::Kind;

constexpr auto kIdle = YORApplication::Subscription::Idle;

YORCommandHeader& Header(const char* name, const char* library, const char* commandClass) {
  YORCommandHeader& header =
      YORParamHeader::FindOrCreate({.name = name, .commandClass = commandClass, .library = library});
  header.SetRepeatability(false);
  return header;
}

YORCommandHeader& RuleHeader() { return Header("ProgramEdit", "YORJopEditors", "YORVudRuleCheckEditorCmd"); }

YORCommandHeader& SetOfEquationsHeader() {
  return Header("SetOfEquationsEdit", "YORJopWispAddin", "YORVudSetOfEquationsEditorCmd");
}

YORCommandHeader& MeasureHeader(YORMeasureKind kind) {
  return kind == YORMeasureKind::Item ? Header("MeasureItem", "YORRuvMeasure", "YORWemMeasureEdgeCmd")
                                      : Header("MeasureBetween", "YORRuvMeasure", "YORWemMeasureBetwCmd");
}

}  // namespace

YORRymParamEditors::~YORRymParamEditors() {
  // Without a measure of its own this object leaves the shared exchange alone. With one, it
  // discards the command and clears the exchange, so the frame's parameter does not linger there
  // for a later measure.
  if (!measureCommand_) return;
  YORDiscard(measureCommand_);
  YORVudServices::MeasureExchange() = {};
}

// Answers whether there is a command, not whether a window was hidden: a command without a father
// window still gives true. With a null command nothing is hidden, so no window is left waiting for
// a deletion that never comes.
bool YORRymParamEditors::RunWithFatherHidden(YORCommand* command) {
  YORDlgWindow* father = frame_.GetFatherWindow();
  if (command && father) {
    father->Hide();
    // The window itself listens, so that it comes back even when the frame has gone meanwhile.
    AddCallback(father, command, YORCommand::Delete(), &YORDlgWindow::Show);
    YORApplication::MainApplication()->UpdateDisplay();
    YORApplicationFrame::SetBusyCursor();
  }
  return command != nullptr;
}

void YORRymParamEditors::RunDialog(YORFrmDialog* dialog, CloseHandler onClose) {
  dialogCommand_ = new YORRymStandardCmd(dialog, "StandardCmd");
  dialog->SetFather(&frame_);
  BindClosing(dialog, [this, onClose = std::move(onClose)](bool confirmed) {
    // The handler runs before the discard because the rename handler still needs dialogCommand_.
    // Discarding the command is then what brings the father window back.
    onClose(confirmed);
    YORDiscard(dialogCommand_);
  });
  RunWithFatherHidden(dialogCommand_);
}

void YORRymParamEditors::BindClosing(YORFrmDialog* dialog, const CloseHandler& onClose) {
  // Each lambda keeps its own copy of the handler, so the caller's may go as soon as this returns.
  // Cancel and closing the window both count as not confirmed.
  frame_.On(dialog, YORDlgDialog::GetDiaOKNotification(), [onClose] { onClose(true); });
  frame_.On(dialog, YORDlgDialog::GetDiaCANCELNotification(), [onClose] { onClose(false); });
  frame_.On(dialog, YORDlgDialog::GetWindCloseNotification(), [onClose] { onClose(false); });
}

void YORRymParamEditors::OnRelationButtonPushed(const YORRymParmDriver& driver) {
  switch (driver.kind) {
    case Kind::DesignTable: return ChooseConfiguration(driver.DesignTable());
    case Kind::Formula: return OpenEquationEditor(driver.RelationExp());
    case Kind::Rule:
    case Kind::Check: return EditThroughHeader(RuleHeader(), driver.Relation());
    case Kind::SetOfEquations: return EditThroughHeader(SetOfEquationsHeader(), driver.Relation());
    case Kind::EquivalentDimensions: RunWithFatherHidden(new YOREquivalentDimensionsCmd(driver.Relation())); return;
    case Kind::Measure: return StartMeasure(MeasureHeader(driver.Measure()->GetKind()), driver.Measure());
    default: return;
  }
}

void YORRymParamEditors::OpenEquationEditor(const YORIRymRelationExp_var& formula) {
  if (!frame_.publisher_ || frame_.isVolatile_) return;
  // A null formula is allowed: the root is then the frame's publisher, and the output the frame's
  // own parameter.
  const YORIParmPublisher_var publisher = formula ? formula->Publisher() : nullptr;
  // The root has to be set before the command is made, since the constructor below is given the
  // context's root.
  YOREditorContext::current_.SetRoot(publisher ? publisher : frame_.publisher_);

  const bool hasOutput = formula && !formula->Outputs().IsEmpty();
  auto* command =
      new YORVudFormulaEditorCmd(formula, hasOutput ? formula->Outputs().First() : frame_.parm_,
                                 YOREditorContext::current_.GetRoot(), /*appends=*/true, frame_.GetFatherWindow());
  command->SetAgregationContext(frame_.newFormulaFather_);
  command->SetUpdateMode(false);
  RunWithFatherHidden(command);
}

// The header's command finds its relation in the selection, and one runs at a time.
void YORRymParamEditors::EditThroughHeader(YORCommandHeader& header, const YORIRymRelation_var& relation) {
  YORFrmEditor* editor = YORFrmEditor::GetCurrentEditor();
  if (!editor) return;
  // Memorized before the relation replaces the selection, so that the user's own elements are what
  // RestoreCSO brings back.
  YOREditorContext::current_.MemorizeCSO();
  editor->GetCSO()->SetElements({YORPathElement(relation)});

  YORCommand* command = header.StartCommand();
  if (!RunWithFatherHidden(command)) return YOREditorContext::current_.RestoreCSO();
  header.BecomeUnavailable();
  // The header is its own subscriber here, so it becomes available again even when these editors
  // have gone before the command.
  AddCallback(&header, command, YORCommand::Delete(), &YORCommandHeader::BecomeAvailable);
  AddCallback(this, command, YORCommand::Delete(), [] { YOREditorContext::current_.RestoreCSO(); });
}

void YORRymParamEditors::ChooseConfiguration(const YORIDesignTable_var& table) {
  const bool appliesAtOnce = !frame_.TestFrameStyle(YORRymWithApply);
  auto* dialog = new YORDTConfigurationDlg(&frame_, "DTConfigurationDlg", appliesAtOnce);
  dialog->Build();
  dialog->SetDesignTable(table, appliesAtOnce);
  RunDialog(dialog, [this](bool confirmed) {
    if (confirmed) OnDTConfigDlgOK();
  });
}

// Valuating again tells the parameter's listeners, even when the new row gives it the same value.
void YORRymParamEditors::OnDTConfigDlgOK() {
  const YORIRymParm_var parameter = frame_.parm_;
  const YORIParmEvents_var events = parameter;
  if (frame_.TestFrameStyle(YORRymWithApply) || !events) return;

  const YORErrorScope errors;
  // This mode lasts for one valuation. Left on, it would make later writes of an unchanged value
  // raise events too.
  events->SetEventsMode(YORIParmEvents::Mode::OnEveryValuation);
  parameter->Valuate(YORRymValue(parameter->Value()));
  YORRymParamFrame::DispatchModifyEvent(parameter);
  events->SetEventsMode(YORIParmEvents::Mode::OnChange);
}

void YORRymParamEditors::OnRenameSubmenu() {
  constexpr YORDlgStyle kDialogStyle = YORDlgWndButtonsBelow | YORDlgWndCompact | YORDlgWndOKCancel;
  constexpr YORRymStyle kValueStyle = YORRymNoCxtMenuEdit | YORRymNoLabel | YORRymNoFormula;
  constexpr int kNameWidth = 15;
  // A second dialog would overwrite dialogCommand_, which the close handler of the first one still
  // uses and discards.
  if (dialogCommand_) return;

  auto* dialog = new YORFrmDialog(YORMainWindow(frame_.GetFatherWindow()), "RenameParam", kDialogStyle);
  dialog->SetTitle(YORRymParamFrame::NlsFile_("YORRymParamFrame.RenameDlg_.Title"));
  dialog->SetDefaultButton(YORDlgDialog::kNoDefaultButton);
  auto* renameFrame = new YORModifyParamFrame(dialog, frame_.parm_, frame_.publisher_, kValueStyle, "rename",
                                              YORDlgFraBare, kNameWidth, /*editorStyle=*/0);
  renameFrame->Build();
  dialog->Attach4Sides(renameFrame);
  RunDialog(dialog, [this](bool confirmed) {
    // The undo is only requested here. It takes place when the command ends, and RunDialog
    // discards the command right after this handler.
    if (!confirmed) dialogCommand_->ExecuteUndoAtEnd();
  });
}

void YORRymParamEditors::OnSubmenuCreateTolerance() { new YORRymToleranceDialog(frame_.parm_); }

void YORRymParamEditors::OnSubmenuUpdateListOfValues() {
  if (frame_.IsOfKind(YORRymContext::EnumType())) return;
  // The handler holds the parameter itself, so it announces and journals the one that was edited
  // even if the frame has moved to another meanwhile.
  const YORIRymParm_var parameter = frame_.parm_;
  const auto onClose = [this, parameter](bool confirmed) {
    if (confirmed) {
      YORRymParamFrame::DispatchModifyEvent(parameter);
      YORRymParamFrame::SaveInMacro(parameter);
    }
    // Done after Cancel as well, so the frame shows the parameter's present state either way.
    frame_.UpdateFrameFromValue();
  };
  new YORMultipleValuesDlg(&frame_, parameter, frame_.publisher_, parameter->RelativeName(frame_.publisher_), onClose);
}

// The comment is the value control's short help.
void YORRymParamEditors::OnSubmenuComment() {
  auto* dialog = new YORPuxCommentURLDlg(&frame_, frame_.parm_, YORPuxCommentURLDlg::kEditingMode);
  frame_.On(dialog, dialog->GetDiaOKNotification(), [this] { frame_.SetEditorHelps(); });
}

void YORRymParamEditors::OnSubmenuEditRange() {
  constexpr YORMsgCatalog kTexts("YORRangeFrame");
  constexpr YORDlgStyle kDialogStyle = YORDlgWndButtonsBelow | YORDlgWndFitContents | YORDlgWndOK | YORDlgWndModal;
  if (!frame_.IsOfKind(YORParmDictionary::RealType())) return;

  auto* dialog = new YORFrmDialog(&frame_, "Range", kDialogStyle);
  auto* rangeFrame = new YORPuxRangeFrame(dialog);
  rangeFrame->ChangeParameter(frame_.parm_);
  dialog->Attach4Sides(rangeFrame);
  dialog->SetTitle(kTexts("Title"));
  dialog->SetShortHelp(kTexts("YORRangeFrame.ShortHelp", frame_.parm_->RelativeName(frame_.publisher_)));
  dialog->SetDefaultButton(YORDlgDialog::kNoDefaultButton);
  // The outcome is ignored because the range frame writes each change as it is made. The
  // destruction is delayed because the dialog is still sending the notification that led here.
  BindClosing(dialog, [this, dialog](bool) {
    frame_.control_->Refresh();
    dialog->RequestDelayedDestruction();
  });
  dialog->Show();
}

void YORRymParamEditors::CreateMeasure(YORMeasureKind kind) {
  YORCommandHeader& header = MeasureHeader(kind);
  header.BecomeAvailable();
  // The null measure makes this a creation, whereas OnRelationButtonPushed passes the measure that
  // is to be edited.
  StartMeasure(header, nullptr);
}

void YORRymParamEditors::StartMeasure(YORCommandHeader& header, const YORIMeasure_var& measureToEdit) {
  YORFrmEditor* editor = YORFrmEditor::GetCurrentEditor();
  if (!editor) return;
  YOREditorContext::current_.MemorizeCSO();
  // Both selections are emptied so that the measure starts from what the user picks next, not from
  // what was selected before.
  editor->GetCSO()->Empty();
  editor->GetHSO()->Empty();

  // Starting from an empty record keeps an earlier measure's results from being taken for this
  // one's. It must be filled before StartCommand, so that the command finds it complete.
  YORMeasureExchange& exchange = YORVudServices::MeasureExchange() = {};
  exchange.RYMMeasureCmdFromParamEditor = true;
  exchange.measureToEdit = measureToEdit;
  // A new measure on a volatile parameter is not given that parameter. Its result then arrives
  // only as the text that OnMeasureEnded reads.
  if (measureToEdit || !frame_.isVolatile_) {
    if (frame_.IsOfKind(YORParmDictionary::LengthType())) exchange.lengthParameter = frame_.parm_;
    if (frame_.IsOfKind(YORParmDictionary::AngleType())) exchange.angleParameter = frame_.parm_;
  }

  measureCommand_ = header.StartCommand();
  // A command that did not start goes through the same ending, which empties the exchange and
  // restores the selection.
  if (!RunWithFatherHidden(measureCommand_)) return OnMeasureEnded();
  AddCallback(this, measureCommand_.get(), YORCommand::Delete(), &YORRymParamEditors::OnMeasureEnded);
}

void YORRymParamEditors::OnMeasureEnded() {
  // Taking the record and emptying it in one step means that a result is used once.
  const YORMeasureExchange exchange = std::exchange(YORVudServices::MeasureExchange(), {});
  const bool isLength = frame_.IsOfKind(YORParmDictionary::LengthType());
  const YORUnicodeString& result = isLength ? exchange.lengthResult : exchange.angleResult;
  // An empty result, as when no measure was made, leaves the text alone. So does a driving
  // relation, since the value is then the relation's to give.
  if (!result.IsEmpty() && !frame_.parm_->DrivingRelation()) {
    // The text is shown at once but without a notification, which waits for idle because this can
    // run during the command's own deletion.
    frame_.SetText(result);
    YORApplication::MainApplication()->Subscribe(kIdle, this, [this] { SendNotificationDelayed(); });
  }
  YOREditorContext::current_.RestoreCSO();
}

// Once the measure command has gone, the result is handled as if the user had typed it.
void YORRymParamEditors::SendNotificationDelayed() {
  // Unsubscribed first, so that this runs for one idle pass and not for each one that follows.
  YORApplication::MainApplication()->RemoveSubscribe(kIdle, this);
  // The text is set to what it already is, for the sake of the notification alone.
  frame_.SetText(frame_.GetCurrentText(), YORNotify::Yes);
}
