#include "Quillbook/formula-dialog/YORParamSubMenu.h"

#include "Quillbook/core/YORPuxHybridBodyServices.h"
#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/formula-dialog/YORCurrentSelection.h"
#include "Quillbook/formula-dialog/YORSubMenus.h"
#include "Quillbook/host/documents/ExternalLink.h"
#include "Quillbook/host/documents/LinkEditing.h"
#include "Quillbook/host/features/Instance.h"
#include "Quillbook/host/knowledge.h"
#include "Quillbook/host/knowledge/EquivalentDimensions.h"
#include "Quillbook/relation-editors/YORVudFormulaEditorCmd.h"

namespace {

using namespace YORSubMenus;
using Availability = YORParamHeader::Availability;

constexpr YORMsgCatalog kTexts("YORParamSubMenu");

// A document that is under data management can be edited only in this mode.
constexpr int kEditablePDMMode = 4;

// Headers

bool DataManagementAllowsEdition() {
  const std::optional<YORPDMContext> context =
      YORVudServices::GetPDMContext(YORVudServices::GetLiteralsRootInUIContext());
  return context && (!context->inContext || context->mode == kEditablePDMMode);
}

void PrepareHeaders() {
  SetCutAndDeleteAvailable(true);
  const auto offerIfEditable = DataManagementAllowsEdition() ? YORParamHeader::Offer : YORParamHeader::FindOrCreate;
  offerIfEditable(MenuOnly("EditFormulaBis", "YORVudFormulaEditorCmd", Availability::RelationEdition));
  OfferHeaders({HideParam(), MenuOnly("HiddenParams", "YORParameterSetCmd"), ReorderParam()});
  if (YORVudEnvVarServices::RYM_HYBRIDBODY_PHASE2()) YORParamHeader::Offer(ReorderFeature());
  YORParamHeader::FindOrCreate(MenuOnly("EquDim", "YOREquivalentDimensionsCmd", Availability::RelationEdition));
  offerIfEditable(MenuOnly("EditEquDim", "YOREquivalentDimensionsCmd", Availability::RelationEdition));
  OfferLockHeaders();
}

// Formulas

// `number` is that of a deactivated formula; the empty one stands for the formula that drives the parameter.
YORCmdAccess FormulaItem(const YORString& action, const YORString& commandClass, const YORString& number = {}) {
  YORParamHeader::Offer({.name = action + number,
                         .commandClass = commandClass,
                         .availability = Availability::FormulaItem,
                         .argument = number,
                         .title = kTexts(action),
                         .repeatable = false});
  return YORCmdStarter(action + number);
}

void AddActivatedFormulaItem(YORCmdAccess& container) {
  container.children = {FormulaItem("EditFormula", "YORVudFormulaEditorCmd"),
                        FormulaItem("DeactivateFormula", "YORVudDeactivateFormulaCmd"),
                        FormulaItem("DeleteFormula", "YORVudDeleteFormulaCmd")};
}

void AddDeactivatedFormulaItem(YORCmdAccess& container, const YORString& number, bool offersActivation) {
  YORCmdAccesses& items = container.children;
  items.push_back(FormulaItem("EditFormula", "YORVudFormulaEditorCmd", number));
  if (offersActivation) items.push_back(FormulaItem("ActivateFormula", "YORVudActivateFormulaCmd", number));
  items.push_back(FormulaItem("DeleteFormula", "YORVudDeleteFormulaCmd", number));
}

void AddDeactivatedFormulas(YORCmdAccess& container, const YORListVal<YORIRymRelationExp_var>& formulas,
                            bool offersActivation) {
  if (formulas.Size() == 1) return AddDeactivatedFormulaItem(container, "1", offersActivation);
  for (int position = 1; position <= formulas.Size(); ++position) {
    const YORString number = std::to_string(position);
    container.children.push_back(YORCmdContainer(number, formulas[position]->Name(), {}));
    AddDeactivatedFormulaItem(container.children.back(), number, offersActivation);
  }
}

bool IsUserFormula(const YORIRymRelation_var& relation) {
  return relation && relation->Type() == YORRymContext::RelationExpFctType() &&
         relation->GetState() == YORIRymNaming::State::User;
}

bool LetsUserEditFormulas(const YORIRymParm_var& parameter) {
  const YORISpecVisible_var driver = parameter->DrivingRelation();
  if (driver && driver->GetVisibleOwner()) return false;
  const YORIRymParm::UserAccessMode mode = parameter->GetUserAccessMode();
  return mode == YORIRymParm::UserAccessMode::Write || mode == YORIRymParm::UserAccessMode::User;
}

bool IsInOtherContext(const YORIBuildPath_var& parameter) {
  const YORPathElement uiActivePath = YORCurrentUIActivePath();
  YORPathElement path = parameter ? parameter->BuildPath(uiActivePath) : YORPathElement();
  return path && YORPuxServices::DesignInContext(path, uiActivePath);
}

YORCmdAccesses FormulaItems(const YORIRymParm_var& parameter) {
  if (!LetsUserEditFormulas(parameter)) return {};
  const bool inOtherContext = IsInOtherContext(parameter);
  const bool isDetailed = !YORGetEnv("FORMULA_NEW_CTX_MENU");
  const YORIRymRelation_var driver = parameter->DrivingRelation();
  YORListVal<YORIRymRelationExp_var> deactivated;
  if (isDetailed) deactivated = YORVudFormulaEditorCmd::DeactivatedFormulasOf(parameter);

  YORCmdAccesses items;
  if (isDetailed && IsUserFormula(driver)) {
    AddActivatedFormulaItem(items.emplace_back(YORCmdContainer("editExistingFormula", kTexts("ActivatedFormula"), {})));
  } else if (!inOtherContext || !deactivated.IsEmpty()) {
    items.push_back(YORCmdStarter("EditFormulaBis"));
  }
  if (deactivated.IsEmpty()) return items;

  const YORUnicodeString title = kTexts(deactivated.Size() == 1 ? "DeactivatedFormula" : "DeactivatedFormulas");
  items.push_back(YORCmdContainer("newEditFormula", title, {}));
  if (!inOtherContext) AddDeactivatedFormulas(items.back(), deactivated, /*offersActivation=*/!driver);
  return items;
}

// The rest

YORCmdAccesses ParameterItems(const YORIRymParm_var& parameter) {
  YORCmdAccesses items = FormulaItems(parameter);
  AddIf(items, YORPuxServices::IsHideShowSubMenuAvailable(parameter) && !parameter->IsHidden(), "HideParam");
  if (!YORRym_GetFather(parameter)) return items;

  AddIf(items, CanBeReordered(parameter), "ReorderParam");
  AddIf(items, YORVudEnvVarServices::RYM_HYBRIDBODY_PHASE2() && YORPuxHybridBodyServices::IsUnderShapeBody(parameter),
        "ReorderFeature");

  const YORIRymRelation_var relation = parameter->DrivingRelation();
  const bool isEquivalent = relation && relation->Type() == YORRymContext::EquivalentDimensionsType();
  AddIf(items, !isEquivalent, LockHeaderFor(parameter));
  if (YORVudServices::ParameterAvailableForEquiDim(parameter)) {
    AddIf(items, isEquivalent, "EditEquDim");
    AddIf(items, !parameter->DrivingRelation(), "EquDim");
  }
  return items;
}

YORCmdAccesses ItemsOf(const YORPathElement& path) {
  if (const YORIRymParm_var parameter = path.Find<YORIRymParm>()) return ParameterItems(parameter);
  YORCmdAccesses items;
  if (const YORIRymParameterSet_var set = path.Find<YORIRymParameterSet>()) {
    items.push_back(YORCmdStarter("HiddenParams"));
    AddIf(items, CanBeReordered(set), "ReorderParam");
  }
  return items;
}

// Their headers are the host's.
void AddLinkItems(YORCmdAccesses& items, const YORIExternalLink_var& link) {
  using Activation = YORIActivateInternal::Status;
  const YORLinkStatus status = YORRymParmServices::GetLinkStatus(link);
  const YORIActivateInternal_var activable = link;
  const Activation activation = activable ? activable->GetActivationStatus() : Activation::Unknown;
  const YORIBreak_var breakable = link;
  const bool canBreak = breakable && breakable->GetBreakStatus() == YORIBreak::Status::Breakable;

  AddIf(items, status == YORLinkStatus::NotLoaded, OrSynchronize("Load"));
  AddIf(items, status != YORLinkStatus::DocumentNotFound && YORCommandHeader::GetHeaderFromList("OpenPointedDoc"),
        "OpenPointedDoc");
  AddIf(items, status == YORLinkStatus::Stale && activation != Activation::Deactivated, OrSynchronize("UpdateLink"));
  AddIf(items, canBreak || status != YORLinkStatus::ElementNotFound, "Isolate");
  AddIf(items, activation == Activation::Deactivated, OrSynchronize("Activate"));
  AddIf(items, activation == Activation::Active, OrSynchronize("Deactivate"));
}

}  // namespace

YORCmdAccesses YORParamSubMenu::GetContextualSubMenu() {
  PrepareHeaders();
  YORCmdAccesses items = ItemsOf(YORFirstSelectedPath());
  if (const YORIExternalLink_var link = this; link && !items.empty()) {
    items.push_back(YORCmdSeparator("Separator1"));
    AddLinkItems(items, link);
  }
  return items;
}
