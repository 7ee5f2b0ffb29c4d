/*
 * Turns picks of parameters and publishers into text in the body and into parameters offered by
 * the wizard. A pick from another document opens a chooser while the editor is hidden; its result
 * comes back through OnLiteralSelection, and EndExternalSelection closes the exchange. The picked
 * paths and externalSelection_ have to be set before the pick they describe, and the flag is used
 * up by the next one.
 */
#include "Quillbook/expression-editor/YORVudEditorDlg.h"
#include "Quillbook/expression-editor/YORVudExternalImport.h"
#include "Quillbook/expression-editor/YORVudExternalSelection.h"
#include "Quillbook/expression-editor/YORVudWizard.h"
#include "Quillbook/host/frame/Editor.h"

void YORVudEditorDlg::StoreSelectionPath(const YORPathElement& pickedPath, const YORPathElement& contextPath) {
  pickedPath_ = pickedPath;
  contextPath_ = contextPath;
}

void YORVudEditorDlg::ExternalSelection(bool isExternal, YORPuxServices::ContextKind kind) {
  externalSelection_ = isExternal;
  externalSelectionKind_ = kind;
}

// Parameters

YORIRymParm_var YORVudEditorDlg::AsParameter(const YORBaseUnknown_var& feature) {
  // A feature that is a parameter comes back as itself; another one is wrapped in a reference, so
  // comparing result and argument tells the two cases apart.
  if (const YORIRymParm_var parameter = feature) return parameter;
  return YORParmDictionary::GetVolatileFactory()->CreateObjectReference(feature);
}

void YORVudEditorDlg::OnLiteralSelection(const YORIRymParm_var& picked) {
  // Cleared before the editable test, so a pick that is ignored cannot make the next one count as
  // external.
  const bool isExternal = std::exchange(externalSelection_, false);
  if (!IsEditable()) return;
  if (!isExternal) {
    // A publication of the picked object, if there is one, takes precedence over the object
    // itself.
    const YORIRymParm_var published = YORPuxServices::GetPublication(relation_, pickedPath_);
    return InsertPicked(published ? published : picked);
  }

  const YORVudExternalImport::Result result =
      YORVudExternalImport(*this, publisher_, {picked, pickedPath_, contextPath_, externalSelectionKind_}).Run();
  // The import can yield plain text instead of a parameter, and then no parameter is added.
  if (result.valueText) return AddToBody(*result.valueText);
  if (!result.cancelled) InsertPicked(result.parameter);
}

// A null parameter only ends the pick.
void YORVudEditorDlg::InsertPicked(const YORIRymParm_var& parameter) {
  if (parameter) {
    // Comes before the text, so that the name is among the parameters when the body is next
    // parsed.
    AddParameter(parameter);
    AddToBody(parameter->RelativeName(publisher_) + " ");
  }
  if (YORFrmEditor* editor = YORFrmEditor::GetCurrentEditor()) editor->GetCSO()->Empty();
  SetFocusOnTextArea();
}

void YORVudEditorDlg::OnLiteralSelectionForFilter(const YORIRymParm_var& parameter) {
  if (!wizard_) return;
  // The stored literal is used up only when no parameter is given, so it is highlighted once at
  // most.
  const YORIRymParm_var highlighted = parameter ? parameter : std::exchange(publisherLiteral_, nullptr);
  if (highlighted) wizard_->HighlightParameter(highlighted);
}

void YORVudEditorDlg::OnFeatureSelection(const YORIRymParm_var& parameter) {
  LetTypeWizardFollow(parameter);
  AddParameter(parameter);
  OnLiteralSelection(parameter);
}

// Publishers

void YORVudEditorDlg::OnPublisherSelection(const YORIParmPublisher_var& publisher) {
  if (std::exchange(externalSelection_, false)) {
    return OnPublisherSelectionInContext(publisher, pickedPath_, contextPath_);
  }
  LetTypeWizardFollow(publisher);
  // Worked out before OfferParametersOf, which may clear includesPublisher_. For the same reason
  // selectedPublisher_ is updated afterwards: the old value is what reveals a repeated pick.
  const bool wizardOffersIt = publisher == selectedPublisher_ && includesPublisher_;
  OfferParametersOf(publisher);
  if (!wizardOffersIt && wizard_ && wizard_->IsShown()) FillTypeListOfWizardDependingOnPublisher(publisherParameters_);
  selectedPublisher_ = publisher;
  SetFocusOnTextArea();
}

// A publisher that is to be included waits for the first pick that changes the offer.
void YORVudEditorDlg::OfferParametersOf(const YORIParmPublisher_var& publisher) {
  if (!IsIncremental() && publisher == publisher_) {
    publisherParameters_ = knownParameters_;
    return;
  }
  if (publisher == selectedPublisher_) return;

  YORRymSelectionDlg::OnPublisherSelection(publisher);
  if (!IsIncremental() && std::exchange(includesPublisher_, false)) IncludeInOffer(publisher);
  // Insert succeeds only on the first visit, so a publisher's parameters are added once. It
  // follows IncludeInOffer so that the publisher's own parameter is among them.
  if (visitedPublishers_.Insert(publisher)) AddParameter(publisherParameters_);
}

void YORVudEditorDlg::IncludeInOffer(const YORIParmPublisher_var& publisher) {
  if (!publisher.Answers<YORIRymFeature>()) return;
  const YORIRymParm_var parameter = AsParameter(publisher);
  publisherParameters_.Append(parameter);
  // Only a wrapped publisher is remembered, for OnLiteralSelectionForFilter to highlight later.
  if (parameter != publisher) publisherLiteral_ = parameter;
}

void YORVudEditorDlg::OnPublisherSelectionForSonFilter(const YORIParmPublisher_var& publisher) {
  LetTypeWizardFollow(publisher);
  YORRymSelectionDlg::OnPublisherSelection(publisher);
  FillTypeListOfWizardDependingOnPublisher(publisherParameters_);
  // The offer was replaced here, so the next OnPublisherSelection must not mistake the same
  // publisher for a repeat and skip the update.
  selectedPublisher_ = nullptr;
  SetFocusOnTextArea();
}

// Publishers of other documents

void YORVudEditorDlg::OnPublisherSelectionInContext(const YORIParmPublisher_var& publisher,
                                                    const YORPathElement& pickedPath,
                                                    const YORPathElement& contextPath) {
  externalSelection_ = false;
  LetTypeWizardFollow(publisher);
  if (!IsEditable()) return;
  StoreSelectionPath(pickedPath, contextPath);

  auto* chooser = new YORVudExternalSelectionDlg(YORMainWindow(GetFatherWindow()), "Select");
  chooser->SetPathOfSelectedFeature(pickedPath_);
  chooser->Build();
  externalDialog_ = chooser;
  externalCommand_ = new YORVudExternalSelectionCmd(publisher, chooser, "SelectExternalParameterCommand",
                                                    YORDlgEngWithoutUndo, YORCommandMode::Shared);

  // The command has made itself the chooser's father, but is to hear of it only at the end.
  chooser->SetFather(this);
  On(chooser, GetDiaOKNotification(), &YORVudEditorDlg::OnExternalSelectionOK);
  On(chooser, GetDiaCANCELNotification(), &YORVudEditorDlg::EndExternalSelection);
  // Brings the editor back even if the command is deleted without OK or Cancel in the chooser.
  AddCallback(this, externalCommand_.get(), YORCommand::Delete(), [this] { Show(); });
  chooser->Show();
  Hide();
}

void YORVudEditorDlg::OnExternalSelectionOK() {
  // Resets the flag first; NoteContextOf may then set it again, which sends OnLiteralSelection
  // down the import route. Swapping these steps would lose the context.
  ExternalSelection(false);
  bool isParameter = false;
  if (const YORIRymParm_var chosen = externalDialog_->GetSelectedParameter(&isParameter)) {
    NoteContextOf(chosen, isParameter);
    OnLiteralSelection(chosen);
  }
  EndExternalSelection();
}

// Geometry has been imported by the chooser already.
void YORVudEditorDlg::NoteContextOf(const YORIRymParm_var& chosen, bool isParameter) {
  // Without a publisher, or with both objects in one container, the choice is treated as an
  // ordinary pick.
  if (!publisher_ || YORRym_GetFeatContainer(publisher_) == YORRym_GetFeatContainer(chosen)) return;
  if (const YORIBuildPath_var locatable = chosen) pickedPath_ = locatable->BuildPath(pickedPath_);
  if (!isParameter) return;
  if (const auto context = YORPuxServices::DesignInContext(pickedPath_, contextPath_)) {
    ExternalSelection(true, context.kind);
  }
}

void YORVudEditorDlg::EndExternalSelection() {
  Show();
  if (externalDialog_ && externalCommand_) {
    // The command gets its place as father back so that it receives the cancel notification. This
    // happens after OK as well, when the chosen parameter has already been dealt with.
    externalDialog_->SetFather(externalCommand_);
    externalDialog_->SendToFather(GetDiaCANCELNotification());
  }
  externalDialog_ = nullptr;
  YORDiscard(externalCommand_);
}
