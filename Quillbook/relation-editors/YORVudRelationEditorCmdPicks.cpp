// What the user picks, on its way to the dialog.
#include "Quillbook/core/YORSelectedParameter.h"
#include "Quillbook/expression-editor/YORVudEditorDlg.h"
#include "Quillbook/host/documents/Import.h"
#include "Quillbook/host/visualization/Representation.h"
#include "Quillbook/relation-editors/YORVudRelationEditorCmd.h"

namespace {

using Cmd = YORVudRelationEditorCmd;

constexpr YORBehavior kSinglePicks = YORDlgEngInContext | YORDlgEngRepeatedPicks;
constexpr YORBehavior kDoublePicks =
    YORDlgEngDoubleClick | YORDlgEngPrehighlight | YORDlgEngRepeat | YORDlgEngOnActivation;
constexpr YORBehavior kOtherDocumentPicks = YORDlgEngInContext | YORDlgEngPrevaluation | YORDlgEngAcrossWindows;

YORIRymFeature_var FeatureOn(const YORPathElement& path) { return YORRepresentedOrSelf(path.Find<YORIRymFeature>()); }

}  // namespace

void YORVudRelationEditorCmd::CreateSelectors() {
  selectionAgent_ = NewSelectionAgent("SelectionAgent", kSinglePicks);
  doubleClickAgent_ = NewSelectionAgent("DClickSelectionAgent", kDoublePicks);
  selectionAgent_->SetObjectContext(relation_);
  doubleClickAgent_->SetObjectContext(relation_);
}

void YORVudRelationEditorCmd::AddPickAgents() {
  if (YORApplicationFrame::GetFrame()) {
    otherDocumentAgent_ = new YORRymOtherDocumentAgent("OtherDocumentAgent", "YORRymSelectionMultiDocCmd", "VQ0PARAM",
                                                       YORIParmSelector::Id().Name(), kOtherDocumentPicks);
  }
  // The transitions lead back to state_, so picking can go on until OK or Cancel; the condition on
  // the last modified agent selects the handler that runs.
  const auto listen = [this](YORDialogAgent* agent, bool (Cmd::*action)()) {
    if (!agent) return;
    state_->AddDialogAgent(agent);
    AddTransition(state_, state_, IsLastModifiedAgentCondition(agent), Action(action));
  };
  listen(selectionAgent_, &Cmd::OnSelection);
  listen(doubleClickAgent_, &Cmd::OnDClickSelection);
  listen(otherDocumentAgent_, &Cmd::OnLiteralSelectionMultiDoc);
}

// The order of the tests decides for an object that answers several interfaces: one that is both a
// selector and a publisher is treated as a parameter. A lone feature goes to OnFeatureFilter,
// which inserts nothing here; the double pick does that. Anything else is refused with false.
bool YORVudRelationEditorCmd::OnSelection() {
  if (!selectionAgent_) return true;
  const YORBaseUnknown_var picked = selectionAgent_->GetElementValue();
  if (picked.Answers<YORIParmSelector>()) return OnLiteralFilter();
  if (picked.Answers<YORIParmPublisher>()) return OnPublisherFilter();
  return picked.Answers<YORIRymFeature>() && OnFeatureFilter();
}

bool YORVudRelationEditorCmd::OnDClickSelection() {
  if (!selectionAgent_) return true;
  // Read from selectionAgent_, not doubleClickAgent_: the single pick that came before has left
  // its value there. A parameter needs no more work, because that single pick already inserted it.
  const YORBaseUnknown_var picked = selectionAgent_->GetElementValue();
  if (picked.Answers<YORIParmSelector>()) return OnLiteralSelection();
  if (picked.Answers<YORIParmPublisher>()) return OnPublisherSelection();
  return picked.Answers<YORIRymFeature>() && OnFeatureSelection();
}

bool YORVudRelationEditorCmd::OnLiteralFilter() { return HandlePick(selectionAgent_, &Cmd::InsertParameter); }

bool YORVudRelationEditorCmd::OnPublisherFilter() { return HandlePick(selectionAgent_, &Cmd::OfferPublisher); }

bool YORVudRelationEditorCmd::OnPublisherSelection() { return HandlePick(selectionAgent_, &Cmd::InsertPublisher); }

bool YORVudRelationEditorCmd::OnFeatureSelection() { return HandlePick(selectionAgent_, &Cmd::InsertFeature); }

// A pick in another window can make that window's editor current. The command's own editor is put
// back before HandlePick asks for the current one; ownEditor_ is a weak reference, so it is tested
// first.
bool YORVudRelationEditorCmd::OnLiteralSelectionMultiDoc() {
  YORFrmLayout* layout = YORFrmLayout::GetCurrentLayout();
  if (layout && ownEditor_) layout->SetCurrentEditor(ownEditor_);
  return HandlePick(otherDocumentAgent_, &Cmd::InsertFromOtherDocument);
}

// Common path of the picks. The handlers use EditorDialog() without a test because it is checked
// here, so call them through this method. An empty path is refused with false; when no editor is
// current the command ends itself, and the pick counts as handled.
bool YORVudRelationEditorCmd::HandlePick(const YORPathElementAgent* agent, void (Cmd::*handle)(Pick&)) {
  if (!agent || !EditorDialog()) return true;
  Pick pick{agent->GetValue(), YORCurrentUIActivePath()};
  if (!pick.path) return false;
  if (!YORFrmEditor::GetCurrentEditor()) {
    RequestDelayedDestruction();
    return true;
  }
  // Clears the mark that an earlier pick from another context may have set; a handler sets it
  // again if its own pick needs it.
  EditorDialog()->ExternalSelection(false);
  EditorDialog()->StoreSelectionPath(pick.path, pick.uiActivePath);
  (this->*handle)(pick);
  return true;
}

void YORVudRelationEditorCmd::InsertParameter(Pick& pick) {
  YORVudEditorDlg& dialog = *EditorDialog();
  const YORIRymParm_var parameter = YORSelectedParameterOn(pick.path);
  // In another context the pick just marks the coming parameter as external. In the same context
  // the publisher's filter comes before the parameter's. OnLiteralSelection comes last either way,
  // and not at all for a path without a parameter.
  if (const auto context = YORPuxServices::DesignInContext(pick.path, pick.uiActivePath)) {
    if (parameter) dialog.ExternalSelection(true, context.kind);
  } else {
    if (const auto publisher = pick.path.Find<YORIParmPublisher>()) dialog.OnPublisherSelectionForSonFilter(publisher);
    if (parameter) dialog.OnLiteralSelectionForFilter(parameter);
  }
  if (parameter) dialog.OnLiteralSelection(parameter);
}

void YORVudRelationEditorCmd::OfferPublisher(Pick& pick) {
  if (ChoosesInOtherContext(pick)) return;
  EditorDialog()->IncludePublisher(true);
  Filter(pick.path);
  EditorDialog()->OnLiteralSelectionForFilter(nullptr);
}

void YORVudRelationEditorCmd::InsertPublisher(Pick& pick) {
  const YORIVudImportManager_var manager = pick.uiActivePath.Find<YORIVudImportManager>();
  // With RYM_GEOM_IMPORT set and a manager on the UI-active path, the pick is imported with its
  // link kept and the imported feature is inserted, so the test for another context is not
  // reached. A pick that cannot be imported is dropped.
  if (manager && YORGetEnv("RYM_GEOM_IMPORT")) {
    if (!manager->IsImportable(pick.path, pick.uiActivePath)) return;
    return InsertReferenceTo(manager->Import(pick.path, pick.uiActivePath, /*keepLink=*/true).Find<YORIRymFeature>());
  }
  if (ChoosesInOtherContext(pick)) return;

  const YORIRymFeature_var feature = FeatureOn(pick.path);
  // A feature that is itself a parameter goes in directly; another one needs an object reference
  // made for it.
  if (const YORIRymParm_var parameter = feature) return EditorDialog()->OnFeatureSelection(parameter);
  InsertReferenceTo(feature);
}

void YORVudRelationEditorCmd::InsertFeature(Pick& pick) { InsertReferenceTo(FeatureOn(pick.path)); }

// The parameter wins over the publisher. A path with a YORIParmSelector but no parameter inserts
// nothing, yet the agent is still initialized again for the next pick.
void YORVudRelationEditorCmd::InsertFromOtherDocument(Pick& pick) {
  YORVudEditorDlg& dialog = *EditorDialog();
  const YORIParmPublisher_var publisher = pick.path.Find<YORIParmPublisher>();
  if (const YORIRymParm_var parameter = YORSelectedParameterOn(pick.path)) {
    dialog.ExternalSelection(true, YORPuxServices::ContextKind::Ordinary);
    dialog.OnLiteralSelection(parameter);
  } else if (publisher && !pick.path.Find<YORIParmSelector>()) {
    dialog.ExternalSelection(true, YORPuxServices::ContextKind::Ordinary);
    dialog.OnPublisherSelectionInContext(publisher, pick.path, pick.uiActivePath);
  }
  otherDocumentAgent_->InitializeAcquisition();
}

// For a publisher of another component, the dialog opens a chooser of its parameters.
bool YORVudRelationEditorCmd::ChoosesInOtherContext(Pick& pick) {
  if (!YORPuxServices::DesignInContext(pick.path, pick.uiActivePath)) return false;
  if (const auto publisher = pick.path.Find<YORIParmPublisher>()) {
    EditorDialog()->OnPublisherSelectionInContext(publisher, pick.path, pick.uiActivePath);
  }
  // True even without a publisher on the path: the caller must stop, since its own handling is for
  // picks in the same context.
  return true;
}

void YORVudRelationEditorCmd::InsertReferenceTo(const YORIRymFeature_var& feature) {
  const YORIRymParm_var reference = YORParmDictionary::GetVolatileFactory()->CreateObjectReference(feature);
  if (reference) EditorDialog()->OnFeatureSelection(reference);
}
