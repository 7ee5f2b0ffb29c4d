/*
 * Runs the command that creates or edits equivalent dimensions. BuildGraph makes the preselection
 * agent, the panel and the states, and OpenPanel then creates the relation if there is none and
 * shows the panel. When a new relation starts from a usable selection, an extra first state passes
 * the selected parameters to the panel before edition begins. The relation is held twice, as
 * relation_ and as dimensions_, and both have to be set together.
 */
#include "Quillbook/collections/YOREquivalentDimensionsCmd.h"

#include <algorithm>

#include "Quillbook/collections/YOREquiDimSelectionAgent.h"
#include "Quillbook/collections/YOREquivalentDimensionsDialog.h"
#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/core/YORPuxHybridBodyServices.h"
#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/formula-dialog/YORCurrentSelection.h"
#include "Quillbook/host/frame/Boxes.h"
#include "Quillbook/host/frame/Header.h"
#include "Quillbook/host/knowledge/Creation.h"
#include "Quillbook/host/knowledge/Switches.h"

namespace {

using Placement = YORPuxHybridBodyServices;
using YORVudServices::ParameterWithGoodTypeAndNotValuated;

// The parameter of a selector on the path, or else its leaf.
YORBaseUnknown_var ObjectMeantBy(const YORPathElement& path) {
  const YORIParmSelector_var selector = path.Find<YORIParmSelector>();
  return selector ? YORBaseUnknown_var(selector->GetSelectedParameter()) : path.Leaf();
}

// Looks at the selected paths in order and takes the first active relation that has the parameter
// among its outputs, since the elements are what the relation drives. Inactive ones are passed
// over. A null result makes the command create a new relation.
YORIRymRelation_var RelationOfSelection() {
  for (const YORPathElement& path : YORSelectedPaths()) {
    YORIRymParm_var parameter = path.Find<YORIRymParm>();
    if (!parameter) parameter = ObjectMeantBy(path);
    if (!parameter) continue;
    for (const auto& relation : YOROnly<YORIEquivalentDimensions>(parameter->Relations(YORIRymParm::Role::Output))) {
      if (relation->IsActive()) return relation;
    }
  }
  return nullptr;
}

bool AllowsFullEdition(const YORIRymRelation_var& relation) {
  using State = YORIRymNaming::State;
  // No relation means that one is about to be created, so its elements must be open to choice.
  return !relation || relation->GetState() == State::User || relation->GetState() == State::Applicative;
}

// The first that fits sets the type for the others.
struct Preselection {
  YORListValYORBaseUnknown_var accepted;
  YORIRymType_var type;
  bool hasRejected = false;

  // With a length, an angle and another length selected, the first sets the type to length, the
  // angle is rejected and two parameters are accepted. If nothing fits, the type stays null.
  Preselection(const YORListValYORPathElement& paths, const YORIRymRelation_var& relation) {
    for (const YORPathElement& path : paths) {
      const YORIRymParm_var parameter = ObjectMeantBy(path);
      if (!ParameterWithGoodTypeAndNotValuated(parameter, type, relation)) {
        hasRejected = true;
        continue;
      }
      if (accepted.IsEmpty()) type = parameter->Type();
      accepted.Append(parameter);
    }
    accepted.RemoveDuplicates();  // a dimension may be selected along with its parameter
  }
};

// A null type, or one that is neither length nor angle, has no word of its own, so the message
// falls back on a general one.
void WarnOfRejected(const YORIRymType_var& type) {
  const auto word = YOREquivalentDimensionsDialog::KindWordOf(type);
  YORShowWarning(YOREquivalentDimensionsCmd::NLS_FILE(
                     "BadItemsSelected", word ? *word : YOREquivalentDimensionsCmd::NLS_FILE("EquiDimObjectType")),
                 YOREquivalentDimensionsCmd::NLS_FILE("BadItemsSelectedTitle"));
}

}  // namespace

YOREquivalentDimensionsCmd::YOREquivalentDimensionsCmd() : YOREquivalentDimensionsCmd(RelationOfSelection()) {}

// dimensions_ is initialized from relation_ in the class, which works only because relation_ is
// declared before it.
YOREquivalentDimensionsCmd::YOREquivalentDimensionsCmd(const YORIRymRelation_var& relation)
    : YORStateCommand(ClassName(), YORDlgEngDefault, YORCommandMode::Shared), relation_(relation) {}

YOREquivalentDimensionsCmd::~YOREquivalentDimensionsCmd() { YORDiscard(panel_); }

void YOREquivalentDimensionsCmd::BuildGraph() {
  root_ = YOREditorContext::current_.ResetRoot();
  // Without a root, the command ends before any agent, panel or transition exists; panel_ and
  // preselectionAgent_ are then still null.
  if (!root_) return EndForLackOfRoot();

  SetBehavior(YORDlgEngWithoutUndo);
  const bool fullEdition = AllowsFullEdition(relation_);
  // The agent must exist before HasUsablePreselection, which asks it to decode the selected paths.
  AddPreselectionAgent(fullEdition);
  panel_ = new YOREquivalentDimensionsDialog(dimensions_ ? dimensions_->DimensionType() : nullptr, fullEdition);
  panel_->SetFather(this);

  YORDialogState* initial = GetInitialState("InitialState");
  // The extra state is for new relations only. In every other case the initial state is the
  // edition state itself, and InitDialogForPreSelectionItems is not called by the graph.
  if (!relation_ && HasUsablePreselection()) {
    YORDialogState* edition = AddDialogState("Edition");
    initial->AddDialogAgent(preselectionAgent_);
    AddTransition(initial, edition, IsOutputSetCondition(preselectionAgent_),
                  Action(&YOREquivalentDimensionsCmd::InitDialogForPreSelectionItems));
    BuildEditionState(edition);
  } else {
    BuildEditionState(initial);
  }

  // When there are such proxies, the user is warned and the command ends; the panel exists but is
  // neither built nor shown.
  if (!YORPuxServices::hasQMBProxies(dimensions_)) return OpenPanel();
  YORPuxServices::displayQMBProxiesWarning();
  RequestDelayedDestruction();
}

void YOREquivalentDimensionsCmd::EndForLackOfRoot() {
  YORCommandHeader::SetAvailability("EquivalentDimensionsHead", false);
  RequestDelayedDestruction();
}

void YOREquivalentDimensionsCmd::AddPreselectionAgent(bool fullEdition) {
  preselectionAgent_ = new YOREquiDimSelectionAgent("EquivalentDimensions Filling", relation_);
  // Several parameters can be acquired at once only if the elements may be changed.
  if (fullEdition) {
    preselectionAgent_->SetBehavior(YORDlgEngPrehighlight | YORDlgEngPrevaluation | YORDlgEngMultiAcquisition);
  }
  preselectionAgent_->AddElementTypes<YORIRymParm, YORIParmSelector>();
  AddCSOClient(preselectionAgent_);
}

// The agent is offered the selection, not the highlight. Were it to get nothing, the panel could not be closed.
bool YOREquivalentDimensionsCmd::HasUsablePreselection() const {
  // Two sets are checked: the highlight must hold a parameter that fits, and the selection a path
  // that the agent can decode. Neither test stands in for the other. No relation is passed,
  // because this is called only when there is none yet.
  YORFrmEditor* editor = YORFrmEditor::GetCurrentEditor();
  const auto fits = [](const YORPathElement& path) {
    return ParameterWithGoodTypeAndNotValuated(ObjectMeantBy(path), nullptr, nullptr);
  };
  const auto reachesAgent = [this](const YORPathElement& path) { return !!preselectionAgent_->DecodePath(path); };
  return editor && std::ranges::any_of(editor->GetHSO()->Elements(), fits) &&
         std::ranges::any_of(editor->GetCSO()->Elements(), reachesAgent);
}

// The state may be the initial one or the one after the preselection. OK applies the panel's
// content and goes to the end; Cancel and closing the window share one action and go to the cancel
// state.
void YOREquivalentDimensionsCmd::BuildEditionState(YORDialogState* state) {
  YORDialogAgent* ok = AddNotificationAgent(state, "OkAgent", panel_, panel_->GetDiaOKNotification());
  YORDialogAgent* cancel = AddNotificationAgent(state, "CancelAgent", panel_, panel_->GetDiaCANCELNotification());
  YORDialogAgent* close = AddNotificationAgent(state, "CloseAgent", panel_, panel_->GetWindCloseNotification());
  AddTransition(state, kEnd, IsOutputSetCondition(ok), Action(&YOREquivalentDimensionsCmd::Ok));
  AddTransition(state, GetCancelState(), IsOutputSetCondition(cancel), Action(&YOREquivalentDimensionsCmd::Close));
  AddTransition(state, GetCancelState(), IsOutputSetCondition(close), Action(&YOREquivalentDimensionsCmd::Close));

  // No transition waits for this one: a pick is only highlighted.
  auto* picks = new YOREquiDimSelectionAgent(" Select Agent", relation_);
  picks->SetBehavior(YORDlgEngHighlight | YORDlgEngRepeat);
  picks->AddElementTypes<YORIRymParm, YORIParmSelector>();
  state->AddDialogAgent(picks);
}

void YOREquivalentDimensionsCmd::OpenPanel() {
  if (relation_) {
    // An existing relation is edited from its own elements, so the current selection is emptied.
    if (YORFrmEditor* editor = YORFrmEditor::GetCurrentEditor()) editor->GetCSO()->Empty();
  } else {
    const YORIRymRelationFactory_var factory = YORRymParmServices::GetFactory(YOREditorContext::current_.ResetRoot());
    if (!factory) return RequestDelayedDestruction();
    // Both members get the new relation here, before the panel and the preselection action use
    // them.
    relation_ = dimensions_ = YORRymRelationFactory::CreateEquivalentDimensions(factory);
    if (relation_) PlaceNewRelation();
  }
  // The relation has to be set before Build, which reads it to fill the list, to find the value
  // and to see whether it is read-only.
  panel_->SetEquivalentDimensions(relation_);
  panel_->Build();
  panel_->Show();
}

// Tries the shape body first, if the switch is on and the user agrees. Whatever is not placed
// there, for instance after a "no" or when the part has no current feature, goes into the current
// relation set.
void YOREquivalentDimensionsCmd::PlaceNewRelation() {
  bool isPlaced = false;
  if (YORVudEnvVarServices::RYM_HYBRIDBODY_PHASE2()) {
    const auto answer = Placement::AskIfAppendObjectInHybridBody(relation_, Placement::kTexts("EqDim"));
    YORVudServices::BindToLiteralsRoot(relation_, YOREditorContext::current_.ResetRoot());
    if (const YORISpecObject_var inWork = answer.yes && answer.part ? answer.part->GetCurrentFeature() : nullptr) {
      isPlaced = PlaceInShapeBody(inWork);
      answer.part->SetCurrentFeature(relation_);
    }
  }
  if (!isPlaced) YORVudServices::AddToCurrentRelationSet(relation_, root_);
}

// Appends the relation to the destination and then asks for its position: at the end if the
// feature in work is itself a shape body, otherwise right after that feature. The result tells
// only whether the append succeeded.
bool YOREquivalentDimensionsCmd::PlaceInShapeBody(const YORISpecObject_var& inWork) {
  using Position = Placement::ReorderPosition;
  const YORIParmPublisher_var destination = Placement::DestinationAt(inWork);
  const bool isPlaced = destination && destination->AllowsUserAppend() && destination->Append(relation_);
  Placement::MoveObject(YORISpecObject_var(relation_), inWork,
                        Placement::IsAShapeBody(inWork) > 0 ? Position::End : Position::After,
                        {.check = true, .makeInWork = true});
  return isPlaced;
}

bool YOREquivalentDimensionsCmd::InitDialogForPreSelectionItems() {
  if (!panel_ || !dimensions_) return true;
  const Preselection preselection(preselectionAgent_->GetListOfValues(), relation_);
  // The type goes in before BuildReferenceParameter below, because the reference parameter is read
  // again after a change of type.
  if (preselection.type) dimensions_->SetDimensionType(preselection.type);
  panel_->SetListOfParmSelected(preselection.accepted);
  panel_->SetMultiListForDisplay();
  if (preselection.hasRejected) WarnOfRejected(preselection.type);

  panel_->BuildReferenceParameter();
  const YORIRymParm_var reference = panel_->GetReferenceParameter();
  panel_->ChangeReferenceParameterOnPanel(reference);
  if (reference && !preselection.accepted.IsEmpty()) {
    panel_->Show();
    // The new relation starts with the value of the first accepted parameter: with 10 mm and 25 mm
    // selected in that order, the reference becomes 10 mm.
    reference->Valuate(YORIRymParm_var(preselection.accepted.First())->Value());
    panel_->SetReferenceParameter(reference);
  }

  // The agent's values have been copied by now, so its acquisition can start afresh.
  preselectionAgent_->InitializeAcquisition();
  // Until this call the accepted parameters are only in the panel; here they become the relation's
  // outputs.
  panel_->UpdateView();
  return true;
}

bool YOREquivalentDimensionsCmd::Ok() {
  // The elements must reach the relation before the father is told to close.
  if (panel_) panel_->Ok();
  return Close();
}

bool YOREquivalentDimensionsCmd::Close() {
  YORCloseEquivalentDimensionsNotification notification;
  SendToFather(&notification);
  return true;
}
