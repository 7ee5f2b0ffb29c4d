/*
 * Turns one picked parameter into a formula on the target. OnLiteralSelection sorts the pick: a
 * parameter of the same context is used by name, while one from another context is copied by
 * value, replaced by its earlier import or imported anew, as the part settings demand.
 * CreateQuickFormula then checks input, target and syntax before AddFormula stores, logs and
 * evaluates the result. Finish sends the dialog's OK to end the command.
 */
#include "Quillbook/relation-editors/YORQuickFormulaCmd.h"

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/core/YORSelectedParameter.h"
#include "Quillbook/expression-editor/YORRymParseErrorNotify.h"
#include "Quillbook/expression-editor/YORVudEditorDlg.h"
#include "Quillbook/expression-editor/YORVudExternalImport.h"
#include "Quillbook/host/documents/ParameterImport.h"
#include "Quillbook/host/frame/Boxes.h"
#include "Quillbook/host/knowledge/Journal.h"

namespace {

YORUnicodeString Text(const YORString& key) {
  return YORGetNlsString("YORQuickFormulaCmd", "YORQuickFormulaCmd." + key);
}

// Whoever evaluates it next hears of a failure.
YORIRymRelationExp_var NewFormula(const YORIRymParm_var& output, const YORRymBody& body) {
  const YORIRymRelationFactory_var fact = YOREditorContext::current_.Factory();
  YOR_ASSERT(!!fact);
  const YORErrorScope errors;
  const YORIRymRelationExp_var Formula = fact->CreateFormula({}, output, body);
  // An evaluation error left by the creation is dropped here, because AddFormula evaluates the
  // formula itself as its last step.
  YORDovErrorManager::Instance()->Clear<YORDovEvaluationError>();
  YOR_ASSERT(Formula != NULL_var);
  return Formula;
}

}  // namespace

YORQuickFormulaCmd::YORQuickFormulaCmd(YORIRymParm_var target, YORPathElement framePath)
    : YORRymSelectionCmd(nullptr, "QuickFormula", YORDlgEngWithoutUndo),
      target_(std::move(target)),
      framePath_(std::move(framePath)) {}

void YORQuickFormulaCmd::BuildGraph() {
  // Both sides are reduced to their spec object before the comparison, so paths that differ
  // elsewhere still match. After a refusal the base graph is not built.
  if (YORCurrentUIActivePath().Find<YORISpecObject>() != framePath_.Find<YORISpecObject>()) {
    const YORString refusal = "NoQuickFormulaBetweenDifferentDocs";
    YORShowError(Text(refusal + ".Text"), Text(refusal + ".Title"), refusal);
    return RequestDelayedDestruction();
  }
  SetInitialStateString(Text("CancelQuickFormula_.FirstHelp"));
  YORRymSelectionCmd::BuildGraph();
}

void YORQuickFormulaCmd::BuildDialog() {
  const YORUnicodeString title = Text("CancelQuickFormula_.Title");
  AdoptDialog(new YORRymSelectionDlg(YORMainWindow(), title.Utf8(), YORDlgWndCancel));
  dialog_->SetTitle(title);
  dialog_->SetButtonTitle(YORDlgButton::OK, Text("CancelQuickFormula_.OKTitle"));
  dialog_->SetDefaultOrientation(YOROrientation::Vertical);
  AddExplanation(Text("CancelQuickFormula_.Text"));
  dialog_->Show();
}

void YORQuickFormulaCmd::AddExplanation(const YORUnicodeString& text) {
  dialog_->Add<YORDlgLabel>(text.Utf8())->SetTitle(text);
}

void YORQuickFormulaCmd::Finish() {
  // Sends the OK notification in the user's place, since the pick alone completes the command.
  // Without a dialog nothing is sent.
  if (dialog_) dialog_->SendToFather(YORFrmDialog::GetDiaOKNotification());
}

YORStatusChange YORQuickFormulaCmd::Cancel(YORCommand* from, YORNotification* notification) {
  // The target is asked for its events interface; the test skips a null target or one that does
  // not offer it.
  if (const YORIParmEvents_var events = target_) events->SignalChange();
  return YORRymSelectionCmd::Cancel(from, notification);
}

// The pick

YORIRymParm_var YORQuickFormulaCmd::PickedParameter() const {
  return YORSelectedParameterOn(selectionAgent_->GetValue());
}

bool YORQuickFormulaCmd::OnLiteralSelection() {
  YORPathElement path = selectionAgent_->GetValue();
  // False is for an empty path here, or for a refused unpublished parameter below; a pick that
  // holds no parameter returns true and makes nothing.
  if (!path) return false;
  if (!PickedParameter()) return true;
  if (const auto context = YORPuxServices::DesignInContext(path, framePath_)) {
    return TakeFromOtherContext(path, context.kind);
  }
  CreateQuickFormula(PickedParameter(), InputUse::ByName);
  Finish();
  return true;
}

bool YORQuickFormulaCmd::TakeFromOtherContext(YORPathElement path, YORPuxServices::ContextKind kind) {
  if (!YORRym_GetFeatContainer(root_).Answers<YORIVudInternalFactory>()) return true;
  const YORIRymParm_var picked = PickedParameter();
  const YORIMmiPartInfrastructureSettingAtt_var options = YORGetPartInfrastructureSettings();
  // The order of the tests matters. With links off the value is copied, even from an unpublished
  // parameter. The publication test comes before the reuse, so an earlier import does not excuse
  // an unpublished pick.
  if (!options || !options->KeepsLinks()) {
    CreateQuickFormula(picked, InputUse::ByValue);
  } else if (options->LinksOnlyPublished() && !YORPuxServices::IsSelectionPublished(path)) {
    YORShowError(YORGetNlsString("YORRymSelectionAgent", "PubOnly"), YORGetNlsString("YORCCPNotify", "Paste"));
    return false;
  } else if (const YORIRymParm_var earlier = YORPuxServices::IsAlreadyImported(picked)) {
    // Reusing the earlier import avoids a second external parameter for the same source.
    CreateQuickFormula(earlier, InputUse::ByName);
  } else {
    const YORVudExternalImport import(*dialog_, root_, {picked, path, framePath_, kind});
    CreateQuickFormula(import.MakeExternalParameter(/*triesPaths=*/kind == YORPuxServices::ContextKind::Other),
                       InputUse::ByName);
  }
  Finish();
  return true;
}

// The formula

void YORQuickFormulaCmd::CreateQuickFormula(const YORIRymParm_var& input, InputUse use) {
  // These cases give no message; the callers still go on to Finish.
  if (!input || !target_ || target_->GetUserAccessMode() == YORIRymParm::UserAccessMode::ReadOnly) return;
  if (input == target_) {
    dialog_->Hide();
    YORShowBox(YORMainWindow(), "ErrorInAssociation", YORDlgNfyWarning | YORDlgWndModal, Text("Error.Text"),
               Text("Error.Title"));
    return;
  }
  // By name, the text refers to the input, which is listed beside the target, so the formula
  // depends on it. By value, only a literal is left: for an input Width of 12 the text holds the
  // 12 and no link to Width.
  const YORRymBody body = use == InputUse::ByName
                              ? YORRymBody{input->RelativeName(root_), {input, target_}, root_}
                              : YORRymBody{input->Value().AsLiteral(input->Type()), {target_}, root_};
  if (body.text.IsEmpty()) return;
  // Parsing first keeps a faulty text from reaching the factory.
  if (const auto error = YORRymTermFactory::ParseFormula(target_, body)) return ShowParseError(*error);
  AddFormula(body);
}

void YORQuickFormulaCmd::ShowParseError(const YORRymParseError& error) {
  auto* box = new YORRymParseErrorNotify(YORMainWindow(), Text("Warning.Title").Utf8());
  box->ChangeParseError(error);
  dialog_->Hide();
  box->Display();
  box->RequestDelayedDestruction();
}

void YORQuickFormulaCmd::AddFormula(const YORRymBody& body) {
  const YORIRymRelationExp_var formula = NewFormula(target_, body);
  YOREditorContext::current_.AddToCurrentRelSet(formula);
  formula->SetSynchronous(YORVudServices::GetRelationSynchronizationSetting());
  YORVudEditorDlg::OfferUpdateIntegration(formula);
  YORIExecLogEnv::LogCall(
      YORRym_GetFather(formula), "OrvelRelations", "CreateFormula",
      {formula->Name(), formula->GetComment(), YORRymValue(YORBaseUnknown_var(target_)), formula->Body()});
  // Evaluated last, once the formula has its relation set, its synchronous setting and its log
  // entry; a failure shows here and not at creation.
  formula->Evaluate();
}
