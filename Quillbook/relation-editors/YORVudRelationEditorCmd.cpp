// The command's graph, its dialog and its two ends.
#include "Quillbook/relation-editors/YORVudRelationEditorCmd.h"

#include <algorithm>

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/expression-editor/YORVudEditorDlg.h"
#include "Quillbook/host/documents/Product.h"
#include "Quillbook/host/frame/Boxes.h"
#include "Quillbook/host/knowledge/Switches.h"

namespace {

constexpr int kEditingNamingMode = 1;

const YORRymNamingManager& NamingManager() { return *YORGlobalFunctions2::GetNamingManager(); }

// Null when no feature is UI-active.
const YORDocument* DocumentBeingDesigned() {
  // A UI-active product stands for its reference product, whose document is then the one being
  // designed; any other object is looked up itself.
  const YORISpecObject_var uiActive = YORCurrentUIActivePath().Leaf();
  const OrvelProduct_var product = uiActive;
  const YORISpecObject_var reference = product ? product->GetReferenceProduct() : nullptr;
  return YORRymParmServices::GetDocument(reference ? reference : uiActive);
}

// Empty unless the feature lies in a product.
YORUnicodeString OwnerNameOf(const YORISpecObject_var& feature) {
  const OrvelProduct_var product = feature->GetRootFather();
  const YORISpecObject_var reference = product ? product->GetReferenceProduct() : nullptr;
  return reference ? reference->GetName() : YORUnicodeString();
}

// The subject selects two texts: "NotEditable" reads YORVudRelationEditorCmd.NotEditable.Text,
// which is given the value, and YORVudRelationEditorCmd.NotEditable.Title. A new subject needs
// both entries in the catalog.
void Warn(const YORMsgCatalog& texts, const YORString& subject, const YORUnicodeString& value = {}) {
  const YORString key = "YORVudRelationEditorCmd." + subject;
  YORShowWarning(texts(key + ".Text", value), texts(key + ".Title"));
}

}  // namespace

// relationExists_ is set from the member, because the parameter has been moved from by then.
// Members are initialized in the order of their declaration, so relation_ must stay declared
// before relationExists_. formerNamingMode_ is read here too, before the body changes the mode.
YORVudRelationEditorCmd::YORVudRelationEditorCmd(YORVudEditorDlg* dialog, YORString name,
                                                 YORIRymRelationExp_var relation, bool appends, YORBehavior behavior,
                                                 YORCommandMode mode)
    : YORRymSelectionCmd(dialog, std::move(name), behavior, mode),
      relation_(std::move(relation)),
      relationExists_(relation_),
      appends_(appends),
      formerNamingMode_(NamingManager().GetMode()),
      ownEditor_(YORFrmEditor::GetCurrentEditor()) {
  NamingManager().SetMode(kEditingNamingMode);
}

YORVudRelationEditorCmd::~YORVudRelationEditorCmd() {
  YORDiscard(doubleClickAgent_);  // no state owns it when the command ends as it starts
  NamingManager().SetMode(formerNamingMode_);
}

YORVudEditorDlg* YORVudRelationEditorCmd::EditorDialog() const { return dynamic_cast<YORVudEditorDlg*>(dialog_.get()); }

// Works before and after the parser exists: CreateParser hands the stored publisher to a parser
// made later.
void YORVudRelationEditorCmd::SetAgregationContext(const YORIParmPublisher_var& publisher) {
  aggregationContext_ = publisher;
  if (parser_) parser_->SetAggregationContext(publisher);
}

// The two flags serve different ends: relationExists_ being false lets OnOK append the relation,
// if the command appends at all, and isProvisional_ makes Cancel remove it even if it has got a
// father meanwhile.
void YORVudRelationEditorCmd::AdoptNewRelation(YORIRymRelationExp_var relation) {
  relation_ = std::move(relation);
  relationExists_ = false;
  isProvisional_ = true;
}

bool YORVudRelationEditorCmd::CreateParser(const YORIParmPublisher_var& publisher) {
  parser_ = YORRymParser::Create(relation_, publisher);
  if (parser_) parser_->SetAggregationContext(aggregationContext_);
  return parser_ != nullptr;
}

// Its owner, or the user in another editor, may have deleted it meanwhile.
bool YORVudRelationEditorCmd::HasLiveRelation() const {
  const YORISpecObject_var feature = relation_;
  // A relation that is no feature cannot be asked whether it was removed, so a non-null one counts
  // as live.
  return feature ? !feature->IsRemoved() : static_cast<bool>(relation_);
}

// Starting

void YORVudRelationEditorCmd::BuildGraph() {
  SetBehavior(YORDlgEngWithoutUndo);
  // BuildDialog can supply both the dialog and the relation, so it precedes the selectors, which
  // take relation_ as their context, and the agents, which listen to the dialog. Without a dialog
  // the method returns before state_ is set, which BuildGraphFor checks.
  BuildDialog();
  if (!dialog_) return;
  CreateSelectors();
  RememberVisibleConstraints();

  state_ = GetInitialState("InitialState");
  state_->SetResourceID(initialStateString_);
  if (YORPuxServices::hasQMBProxies(relation_)) {
    YORPuxServices::displayQMBProxiesWarning();
    return RequestDelayedDestruction();
  }

  AddPickAgents();
  okAgent_ = AddNotificationAgent(state_, "OkAgent", dialog_, YORFrmDialog::GetDiaOKNotification());
  cancelAgent_ = AddNotificationAgent(state_, "CancelAgent", dialog_, YORFrmDialog::GetDiaCANCELNotification());
  closeAgent_ = AddNotificationAgent(state_, "CloseAgent", dialog_, YORFrmDialog::GetWindCloseNotification());
  AddTransition(state_, kEnd, IsOutputSetCondition(okAgent_), Action(&YORVudRelationEditorCmd::OnOK));
  AddTransition(state_, GetCancelState(), IsOutputSetCondition(cancelAgent_));
  AddTransition(state_, GetCancelState(), IsOutputSetCondition(closeAgent_));
}

void YORVudRelationEditorCmd::BuildDialog() {
  if (relationExists_) ProtectForeignRelation();
  if (YORUILevelManager::RYM_HYBRIDBODY() && relation_.Answers<YORISpecObject>()) {
    YORRym_GetFather(relation_) ? EnterShapeBody() : OfferShapeBody();
  }
  // This follows the shape body step because OfferShapeBody may have chosen a new
  // aggregationContext_ for the dialog.
  if (YORVudEditorDlg* dialog = EditorDialog()) {
    dialog->SetRelation(relation_);
    if (aggregationContext_) dialog->SetAgregationContext(aggregationContext_);
  }
  // Appending at once needs the destination that OfferShapeBody found; OnOK then skips its own
  // append, since appendedAtBuild_ is set.
  if (!relationExists_ && appends_ && appendedAtBuild_) AppendRelation();
}

void YORVudRelationEditorCmd::ProtectForeignRelation() {
  const YORDocument* designed = DocumentBeingDesigned();
  const YORDocument* own = YORRymParmServices::GetDocument(relation_);
  if (!designed || !own || own == designed) return;
  Warn(kTexts, "NotEditable", OwnerNameOf(relation_));
  if (YORVudEditorDlg* dialog = EditorDialog()) dialog->SetEditorConst(true);
}

// An editor that ran on top of this one has switched the forced parse off as it closed.
YORStatusChange YORVudRelationEditorCmd::Activate(YORCommand* from, YORNotification* notification) {
  if (dialog_) YORVudServices::EnableParseForced();
  return YORRymSelectionCmd::Activate(from, notification);
}

// Ending

bool YORVudRelationEditorCmd::OnOK() {
  if (!HasLiveRelation()) return true;
  if (WasEmptied()) {
    // An emptied relation is removed, except a new one of type RelationExpPgType: that is kept
    // with an empty body and goes on through the rest of OnOK.
    if (relationExists_ || relation_->Type() != YORRymContext::RelationExpPgType()) {
      RemoveRelation();
      return true;
    }
    relation_->KeepInvalidBody({});  // Apply may have stored a text
  }
  // From here on a Cancel leaves the relation alone as long as it has a father.
  isProvisional_ = false;
  if (!relationExists_ && appends_ && !appendedAtBuild_) AppendRelation();
  UpdateRelation();

  // Outputs are read after AppendRelation, which may have replaced relation_ with a copy in
  // another container.
  const YORListVal<YORIRymParm_var> outputs = relation_->Outputs();
  DisplayMultiValWarning(outputs);
  // A relation appended into a body at build stays the in-work object; one that was in the body
  // before gives way to the former object.
  if (!appendedAtBuild_) RestoreCurrentFeature();
  if (std::ranges::any_of(outputs, &YORIRymParm::IsLocked)) Warn(kTexts, "ConstOutParameter");
  if (!EditorDialog() || EditorDialog()->GetUpdateMode()) YOREditorContext::current_.GeometricUpdate();
  return true;
}

bool YORVudRelationEditorCmd::WasEmptied() const {
  const YORVudEditorDlg* dialog = EditorDialog();
  return appends_ && dialog && dialog->IsEditable() && dialog->IsBodyEmpty();
}

void YORVudRelationEditorCmd::UpdateRelation() const {
  const std::optional<YORRymUpdateContext> context = relation_->UpdateContext();
  const YORISpecObject_var feature = relation_;
  if (!context || !feature) return;
  // Either of the first two conditions is enough even for an up-to-date feature. Otherwise it must
  // be out of date and YORRymVersion12() must hold: with alwaysUpdates and YORRymNoPropag() both
  // false, an up-to-date relation is skipped without a question.
  const bool isDue = context->alwaysUpdates || YORRymNoPropag() || (!feature->IsUpToDate() && YORRymVersion12());
  if (!isDue) return;
  if (context->asksFirst && YORAskQuestion(kTexts("YORVudRelationEditorCmd.UpdateQuestion"),
                                           kTexts("YORVudRelationEditorCmd.UpdateTitle")) != YORAnswer::Yes) {
    return;
  }
  const YORErrorScope errors;
  YORVudServices::Update(feature);
}

void YORVudRelationEditorCmd::DisplayMultiValWarning(const YORListVal<YORIRymParm_var>& parameters) const {
  YOREditorContext::current_.SetRoot(nullptr);
  YORUnicodeString names;
  for (const YORIRymParm_var& parameter : parameters) {
    const YORValueOptions* options = parameter->Options();
    if (options && options->AuthorizedCount() > 0) names += parameter->RelativeName(root_) + ", ";
  }
  if (!names.IsEmpty()) Warn(kTexts, "MultiValWarning_", names);
}

YORStatusChange YORVudRelationEditorCmd::Cancel(YORCommand* from, YORNotification* notification) {
  // A confirmed or given relation with a father survives. One that OnOK has already removed and
  // forgotten is skipped.
  if (HasLiveRelation() && (isProvisional_ || !YORRym_GetFather(relation_))) RemoveRelation();
  return YORRymSelectionCmd::Cancel(from, notification);
}
