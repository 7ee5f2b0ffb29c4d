/*
 * Maintains the parameters that the dialog's parser may know, along with its life cycle and its
 * editable state. The constructor fills the list from the publisher or, in incremental mode, from
 * the current parameter set; relations and picks then append to it. Parameters added one by one
 * are also kept apart, so that the list can be rebuilt when incremental mode is switched off. The
 * record version, settled once during construction, decides whether the old layout and behaviour
 * apply.
 */
#include "Quillbook/expression-editor/YORVudEditorDlg.h"

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/core/YORPuxHybridBodyServices.h"
#include "Quillbook/expression-editor/YORVudExternalSelection.h"
#include "Quillbook/expression-editor/YORVudTypeWizard.h"
#include "Quillbook/expression-editor/YORVudWizard.h"
#include "Quillbook/host/frame/DelayedMessages.h"
#include "Quillbook/host/knowledge/Switches.h"

namespace {

// Older records were made with another layout and another validation, which their replay must meet again.
constexpr int kModernRecordVersion = 3;

// Runs for the base class's constructor, before recordVersion_ exists, so it asks the record
// itself. Only the replay of a record below version 3 keeps the style as given.
YORDlgStyle StyleFor(YORDlgStyle style) {
  const YORRecord* record = YORRecord::GetMain();
  const bool isOld = record && record->IsReplaying() && YORVudRecServices::GetRecordVersion() < kModernRecordVersion;
  return isOld ? style : style | YORDlgGridLayout;
}

int SettleRecordVersion() {
  // A new recording is stamped before the version is read back below. Outside any record the
  // modern version holds.
  if (YORVudRecServices::IsRecording()) YORVudRecServices::SetRecordVersion(kModernRecordVersion);
  return YORVudRecServices::RecordContext() ? YORVudRecServices::GetRecordVersion() : kModernRecordVersion;
}

}  // namespace

YORVudEditorDlg::YORVudEditorDlg(YORDialog* parent, YORString name, YORRymParser* parser,
                                 const YORIParmPublisher_var& publisher, YORDlgStyle style,
                                 IncrementalMode incrementalMode)
    : YORRymSelectionDlg(parent, std::move(name), StyleFor(style)),
      parser_(parser),
      publisher_(publisher),
      incrementalMode_(incrementalMode),
      recordVersion_(SettleRecordVersion()) {
  // Paired with DisableParseForced in the destructor.
  YORVudServices::EnableParseForced();
  // During construction, virtual calls such as IsIncremental and AddParameter reach this class's
  // versions, not a subclass's overrides.
  GetInitialListOfKnownParameters();
  legacyLayout_ = ReplaysOldRecord() && YORRecord::GetMain();
  // Autoformat is on unless the user's preference says otherwise, but starts off for an old record
  // whatever the preference.
  autoformatActive_ = !ReplaysOldRecord() && IsPreferred(kAutoformatPreference, true);
  ParseDelay();  // the first editor fixes it for the process
  if (YOREditorContext::current_.Factory()) YORDelayedMsgCmd::SetNoMultiMsgPanelMode(true);
}

YORVudEditorDlg::~YORVudEditorDlg() {
  // The timer goes first, so that no pending parse can reach a dialog that is being destroyed.
  RemoveParseTimeOut();
  if (splitter_) YORPuxServices::SetDialogPreference(SashPreference(), splitter_->GetSashPosition());
  YORDiscard(externalCommand_);
  YORDelayedMsgCmd::SetNoMultiMsgPanelMode(false);
  YORVudServices::DisableParseForced();
}

bool YORVudEditorDlg::IsPreferred(const YORString& key, bool fallback) {
  return YORPuxServices::DialogPreferenceOr(key, fallback ? 1 : 0) != 0;
}

void YORVudEditorDlg::SetPreferred(const YORString& key, bool on) {
  YORPuxServices::SetDialogPreference(key, on ? 1 : 0);
}

bool YORVudEditorDlg::ReplaysOldRecord() const { return recordVersion_ < kModernRecordVersion; }

void YORVudEditorDlg::SetVisibility(YORVisibility visibility) {
  if (typeWizard_) typeWizard_->SetVisibility(visibility);
  YORRymSelectionDlg::SetVisibility(visibility);
}

void YORVudEditorDlg::SetFocusOnTextArea() {
  if (textArea_) textArea_->SetFocus();
}

// The relation

void YORVudEditorDlg::SetRelation(const YORIRymRelationExp_var& relation) {
  relation_ = relation;
  SetPublicationOrigin(relation_);
  if (!relation_) return;
  // The relation's parameters join those already known; nothing of a former relation is taken out
  // here. A null relation returns above, with only the publication origin changed.
  AddParameter(relation_->Parameters());
  YORPuxServices::AddPublications(publicationOrigin_, selectedPublisher_, knownParameters_);
  if (editorFrame_) editorFrame_->SetSensitive(IsEditable());
}

YORIRymType_var YORVudEditorDlg::RelationType() const { return relation_ ? relation_->Type() : nullptr; }

void YORVudEditorDlg::SetEditorConst(bool isConst) {
  // Without the frame even isConst_ stays as it was, so an early call is not remembered for later.
  if (!editorFrame_) return;
  isConst_ = isConst;
  for (YORDialog* widget :
       std::initializer_list<YORDialog*>{textArea_, wizard_, editorFrame_, clearButton_, frameAboveText_}) {
    if (widget) widget->SetSensitive(!isConst);
  }
}

// The dialog's own lock outranks the relation's state. Without a relation there is nothing else to
// forbid editing.
bool YORVudEditorDlg::IsEditable() const {
  if (isConst_) return false;
  if (!relation_) return true;
  using State = YORIRymNaming::State;
  const State state = relation_->GetState();
  return !relation_->IsReadOnly() && state != State::NotSeen && state != State::Internal;
}

// The known parameters

bool YORVudEditorDlg::IsIncremental() const {
  // Only AsPreferred consults the stored preference, which counts as off when none is stored; On
  // and Off override it.
  if (incrementalMode_ == IncrementalMode::AsPreferred) return IsPreferred(kIncrementalPreference);
  return incrementalMode_ == IncrementalMode::On;
}

void YORVudEditorDlg::GetInitialListOfKnownParameters() {
  YOREditorContext& context = YOREditorContext::current_;
  if (IsIncremental()) {
    AdoptPublisher(context.ParameterSet());
  } else {
    // The root is set before the literals are fetched, as GetLiterals is not told the publisher.
    context.SetRoot(publisher_);
    knownParameters_.AppendAll(context.GetLiterals());
    knownParameters_.AppendAll(context.FeaturesAsParameters(publisher_));
    selectedPublisher_ = publisher_;
  }
  YORPuxServices::AddPublications(publisher_, selectedPublisher_, knownParameters_);
}

void YORVudEditorDlg::AdoptPublisher(const YORIParmPublisher_var& publisher) {
  // The qualified call runs the base class's handling and bypasses this dialog's own override for
  // picks. publisherParameters_ is read only after it.
  YORRymSelectionDlg::OnPublisherSelection(publisher);
  AddParameter(publisherParameters_);
  visitedPublishers_.Insert(publisher);
  selectedPublisher_ = publisher;
}

void YORVudEditorDlg::SetAgregationContext(const YORIParmPublisher_var& publisher) { AdoptPublisher(publisher); }

void YORVudEditorDlg::AddParameter(const YORListValYORBaseUnknown_var& parameters) {
  knownParameters_.AppendAll(parameters);
}

void YORVudEditorDlg::AddParameter(const YORIRymParm_var& parameter) {
  knownParameters_.Append(parameter);
  // This second list outlives the emptying of knownParameters_ in OnIncrementalSwitched. The
  // overload for lists does not write to it.
  singlyAddedParameters_.Append(parameter);
}

// The parameter must leave both lists, or the next rebuild would bring it back.
void YORVudEditorDlg::RemoveParameter(const YORIRymParm_var& parameter) {
  const auto isIt = [&](const YORBaseUnknown_var& known) { return known == parameter; };
  knownParameters_.RemoveIf(isIt);
  singlyAddedParameters_.RemoveIf(isIt);
}

void YORVudEditorDlg::FillTypeListOfWizardDependingOnPublisher(const YORListValYORBaseUnknown_var& parameters) {
  if (!wizard_) return;
  using Placement = YORPuxHybridBodyServices;
  // The list is filtered only if the environment switch is on and the relation calls for it;
  // otherwise the wizard gets it whole.
  if (YORVudEnvVarServices::RYM_HYBRIDBODY_PHASE2() && Placement::FilterShouldBeApplied(relation_)) {
    YORListValYORBaseUnknown_var usable = parameters;
    Placement::FilterListOfAuthorizedFeatures(relation_, usable, Placement::UsableFeatures::UpToInWorkObject);
    wizard_->FillTypeListDependingOnPublisher(usable);
  } else {
    wizard_->FillTypeListDependingOnPublisher(parameters);
  }
  SetFocusOnTextArea();
}

void YORVudEditorDlg::OnIncrementalSwitched() {
  if (incrementalMode_ == IncrementalMode::AsPreferred) {
    // Stored before the list is rebuilt, because GetInitialListOfKnownParameters reads this
    // preference through IsIncremental.
    SetPreferred(kIncrementalPreference, incrementalCheck_->IsChecked());
  }
  ShowSwitchIcons();
  // Switching on keeps what is known so far and only sets the relation again. Switching off goes
  // on to rebuild the list from nothing.
  if (incrementalCheck_->IsChecked()) return SetRelation(relation_);

  knownParameters_.RemoveAll();
  visitedPublishers_.Clear();
  GetInitialListOfKnownParameters();
  // Puts back what RemoveAll dropped and the publisher may not offer. As a list, these parameters
  // are not entered a second time in singlyAddedParameters_.
  AddParameter(singlyAddedParameters_);
  // The relation's own parameters were dropped as well, and setting it again appends them.
  SetRelation(relation_);
  if (wizard_ && wizard_->IsShown()) FillTypeListOfWizardDependingOnPublisher(knownParameters_);
}
