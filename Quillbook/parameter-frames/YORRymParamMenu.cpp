// The menu's items.
#include "Quillbook/parameter-frames/YORRymParamMenu.h"

#include <utility>

#include "Quillbook/parameter-frames/YORRymParamEditors.h"
#include "Quillbook/parameter-frames/YORRymParamFrame.h"
#include "Quillbook/parameter-frames/YORRymSpinner.h"

namespace {

using State = YORIRymNaming::State;

constexpr const YORMsgCatalog& kTexts = YORRymParamFrame::NlsFile_;

YORUnicodeString Title(const YORString& item) { return kTexts("YORRymParamFrame." + item + "_.Title"); }

bool IsFormula(const YORIRymRelation_var& relation) {
  return relation && relation->Type() == YORRymContext::RelationExpFctType();
}

bool IsEquivalentDimensions(const YORIRymRelation_var& relation) {
  return relation && relation->Type() == YORRymContext::EquivalentDimensionsType();
}

YORIRymRelation_var FirstFormulaOrEquivalence(const YORListValYORBaseUnknown_var& writers) {
  for (const YORIRymRelation_var relation : writers) {
    if (!relation || IsFormula(relation) || IsEquivalentDimensions(relation)) return relation;
  }
  return nullptr;
}

}  // namespace

YORRymParamMenu::YORRymParamMenu(YORRymParamFrame& frame, YORRymParamEditors& editors)
    : frame_(frame), editors_(editors), items_(frame) {}

const YORIRymParm_var& YORRymParamMenu::Parameter() const { return frame_.parm_; }

void YORRymParamMenu::HangOn(YORDialog& valueControl) {
  contextualMenu_ = valueControl.Add<YORDlgContextualMenu>("ContextualEdit", YORDlgMenuPopUp);
  frame_.On(contextualMenu_.get(), std::bind_front(&YORRymParamMenu::BuildContextualMenu, this));
}

void YORRymParamMenu::BuildContextualMenu(YORCommand* sender, YORNotification*, void*) {
  if (sender != contextualMenu_.get()) return;
  if (!frame_.IsSensitive() && !frame_.TestFrameStyle(YORRymKeepCxtMenuWhenDisable)) return;
  if (contextualMenu_->IsShown()) return Fill(*contextualMenu_);

  items_.Unbind();
  if (auto* spinner = dynamic_cast<YORRymSpinner*>(frame_.valueControl_)) spinner->RemoveStepMenuCallbacks();
}

YORDlgPushItem& YORRymParamMenu::AddItem(YORDlgMenu& menu, const YORUnicodeString& title, std::function<void()> action,
                                         const YORString& name) {
  const auto onActivate = [this, action = std::move(action)] {
    frame_.NotifyWithApplyCanMakeDocDirty();
    action();
  };
  return items_.Add(menu, title, onActivate, name);
}

void YORRymParamMenu::Fill(YORDlgMenu& menu) {
  if (frame_.OffersMenu()) AddDriverItems(menu);
  if (frame_.IsDissociatePushItemAvailable()) {
    AddItem(
        menu, kTexts("DissociateMenu"), [this] { OnSubmenuDissociate(); }, "DissociateMenu");
  }
  if (frame_.IsRenamePushItemAvailable()) AddItem(menu, Title("RenameMenu"), [this] { editors_.OnRenameSubmenu(); });
  AddToleranceItems(menu);
  if (auto* spinner = dynamic_cast<YORRymSpinner*>(frame_.valueControl_)) spinner->AddStepMenu(menu);
  AddMeasureItems(menu);
  AddMultipleValuesItems(menu);
  AddRangeItems(menu);
  AddStateItems(menu);
}

void YORRymParamMenu::AddDriverItems(YORDlgMenu& menu) {
  if (const YORIMeasure_var measure = frame_.driver_.Measure()) {
    if (!measure->CanRemoveLink(Parameter())) return;
    AddItem(
        menu, kTexts("RemoveLinkWithMeasure"), [this] { OnMeasureRemoveLink(); }, "RemoveLinkWithMeasure");
  } else if (!frame_.relationNotEditable_ && frame_.DoManageFormulas()) {
    AddFormulaItems(menu);
  }
}

YORRymParamMenu::Formulas YORRymParamMenu::FindFormulas() const {
  Formulas formulas = {Parameter()->DrivingRelation(), {}};
  const bool listsOthers = !formulas.current || formulas.current->GetState() == State::User;
  const auto writers = listsOthers ? Parameter()->Relations(YORIRymParm::Role::Output) : YORListValYORBaseUnknown_var();
  if (frame_.IsOriginalParmDrivenByEqDim()) formulas.current = YORDrivingEquivalentDimensions(frame_.originalParm_);

  if (YORGetEnv("FORMULA_NEW_CTX_MENU")) {
    if (!writers.IsEmpty() && !IsFormula(formulas.current)) formulas.current = FirstFormulaOrEquivalence(writers);
    return formulas;
  }
  for (const YORIRymRelationExp_var& writer : YOROnly<YORIRymRelationExp>(writers)) {
    const bool isEditable = writer->GetState() == State::User || writer->GetState() == State::Applicative;
    if (writer != formulas.current && IsFormula(writer) && isEditable) formulas.deactivated.Append(writer);
  }
  return formulas;
}

void YORRymParamMenu::AddFormulaItems(YORDlgMenu& menu) {
  const Formulas formulas = FindFormulas();
  const YORIRymRelation_var& current = formulas.current;
  if (IsEquivalentDimensions(current) && frame_.IsOriginalParmDrivenByEqDim()) return;

  if (IsFormula(current) && current->IsShown()) {
    AddFormulaActions(items_.AddSubMenu(menu, Title("ModifyEquMenu"), "Formula"), current, /*withActivation=*/true,
                      /*withDeletion=*/current->IsActive());
  } else {
    AddItem(
        menu, Title("CreateFormulaMenu"), [this] { editors_.OpenEquationEditor(nullptr); }, "Newformula");
  }
  if (!formulas.deactivated.IsEmpty()) AddDeactivatedFormulaItems(menu, formulas);
}

void YORRymParamMenu::AddDeactivatedFormulaItems(YORDlgMenu& menu, const Formulas& formulas) {
  const bool isAlone = formulas.deactivated.Size() == 1;
  const YORUnicodeString title = Title(isAlone ? "ModifyDeactivatedEquMenu" : "ModifyAllDeactivatedEquMenu");
  YORDlgMenu& subMenu = items_.AddSubMenu(menu, title, "ModifyEquMenu");
  for (const YORIRymRelationExp_var& formula : formulas.deactivated) {
    AddFormulaActions(isAlone ? subMenu : items_.AddSubMenu(subMenu, formula->Name()), formula,
                      /*withActivation=*/!formulas.current, /*withDeletion=*/true);
  }
}

void YORRymParamMenu::AddFormulaActions(YORDlgMenu& menu, const YORIRymRelationExp_var& formula, bool withActivation,
                                        bool withDeletion) {
  AddItem(menu, Title("EditEquMenu"), [this, formula] { editors_.OpenEquationEditor(formula); });
  if (withActivation && formula->IsActive()) {
    AddItem(menu, Title("DesactivateMenu"), [this, formula] { OnSubmenuDeactivate(formula); });
  } else if (withActivation) {
    AddItem(menu, Title("ActivateMenu"), [this, formula] { OnSubmenuActivate(formula); });
  }
  if (withDeletion) AddItem(menu, Title("DeleteEquMenu"), [this, formula] { OnSubmenuDeleteFormula(formula); });
}

void YORRymParamMenu::AddToleranceItems(YORDlgMenu& menu) {
  const auto edit = [this] { editors_.OnSubmenuCreateTolerance(); };
  if (frame_.IsCreateTolerancePushItemAvailable()) AddItem(menu, Title("CreateToleranceMenu"), edit);
  if (!frame_.IsModifyToleranceSubMenuAvailable()) return;
  YORDlgMenu& subMenu = items_.AddSubMenu(menu, Title("ModifyToleranceMenu"));
  AddItem(subMenu, Title("EditToleranceMenu"), edit);
  AddItem(subMenu, Title("SuppressToleranceMenu"), [this] { OnSubmenuSuppressTolerance(); });
}

void YORRymParamMenu::AddMeasureItems(YORDlgMenu& menu) {
  if (frame_.IsMeasureBetweenPushItemAvailable()) {
    AddItem(menu, Title("MeasuringMenu"), [this] { editors_.CreateMeasure(YORMeasureKind::Between); });
  }
  if (frame_.IsMeasureItemPushItemAvailable()) {
    AddItem(menu, Title("MeasuringMenu2"), [this] { editors_.CreateMeasure(YORMeasureKind::Item); });
  }
}

void YORRymParamMenu::AddMultipleValuesItems(YORDlgMenu& menu) {
  const auto edit = [this] { editors_.OnSubmenuUpdateListOfValues(); };
  if (frame_.IsCreateMultipleValuesPushItemAvailable()) AddItem(menu, Title("ListOfValuesAddMenu"), edit);
  if (!frame_.IsModifyMultipleValuesSubMenuAvailable()) return;
  YORDlgMenu& subMenu = items_.AddSubMenu(menu, Title("ListOfValuesGeneralSubMenu"));
  AddItem(subMenu, Title("ListOfValuesUpdateMenu"), edit);
  AddItem(subMenu, Title("ListOfValuesSuppressMenu"), [this] { OnSubmenuSuppressListOfValues(); });
}

void YORRymParamMenu::AddRangeItems(YORDlgMenu& menu) {
  const auto edit = [this] { editors_.OnSubmenuEditRange(); };
  if (frame_.IsCreateRangesPushItemAvailable()) AddItem(menu, Title("CreateRangeMenu"), edit);
  if (!frame_.IsModifyRangesSubMenuAvailable()) return;
  YORDlgMenu& subMenu = items_.AddSubMenu(menu, Title("ModifyRangeMenu"));
  AddItem(subMenu, Title("EditRangeMenu"), edit);

  // For the other fixed bounds, the action itself explains why it refuses.
  const auto [lower, upper] = Parameter()->Options()->Range();
  const bool isBarred = lower.kind == YORBoundKind::FixedInclusive || upper.kind == YORBoundKind::FixedExclusive;
  AddItem(subMenu, Title("SuppressRangeMenu"), [this] { OnSubmenuSuppressRange(); }).SetSensitive(!isBarred);
}

void YORRymParamMenu::AddStateItems(YORDlgMenu& menu) {
  if (frame_.IsCommentPushItemAvailable()) AddItem(menu, Title("CommentMenu"), [this] { editors_.OnSubmenuComment(); });
  if (frame_.IsLockUnlockPushItemAvailable()) {
    AddItem(menu, Title(Parameter()->IsLocked() ? "UnlockMenu" : "LockMenu"), [this] { OnSubmenuLockParameter(); });
  }
  if (frame_.IsHideShowPushItemAvailable()) {
    AddItem(menu, Title(Parameter()->IsHidden() ? "ShowMenu" : "HideMenu"), [this] { OnSubmenuHideShowParameter(); });
  }
  if (frame_.IsUnsetPushItemAvailable()) AddItem(menu, Title("UnSetMenu"), [this] { OnSubmenuUnset(); });
}
