// The menu's items.
#include "Quillbook/parameter-frames/YORRymParamMenu.h"

#include <utility>

#include "Quillbook/parameter-frames/YORRymParamEditors.h"
#include "Quillbook/parameter-frames/YORRymParamFrame.h"
#include "Quillbook/parameter-frames/YORRymSpinner.h"

namespace {

using State = YORIRymNaming::State;

// Bound at compile time, so no catalog text is read while static objects are still being built.
constexpr const YORMsgCatalog& kTexts = YORRymParamFrame::NlsFile_;

bool IsFormula(const YORIRymRelation_var& relation) {
  return relation && relation->Type() == YORRymContext::RelationExpFctType();
}

bool IsEquivalentDimensions(const YORIRymRelation_var& relation) {
  return relation && relation->Type() == YORRymContext::EquivalentDimensionsType();
}

// Writers are taken in the order the parameter lists them, so with a rule, a formula and an
// equivalence in that order, the formula is returned.
YORIRymRelation_var FirstFormulaOrEquivalence(const YORListValYORBaseUnknown_var& writers) {
  for (const YORIRymRelation_var relation : writers) {
    if (!relation || IsFormula(relation) || IsEquivalentDimensions(relation)) return relation;
  }
  return nullptr;
}

}  // namespace

YORRymParamMenu::YORRymParamMenu(YORRymParamFrame& frame, YORRymParamEditors& editors)
    : frame_(frame), editors_(editors), items_(frame) {}

// This refers to the frame's own field, so it follows the frame when that shows another parameter.
// Copy it where the old one must be kept.
const YORIRymParm_var& YORRymParamMenu::Parameter() const { return frame_.parm_; }

void YORRymParamMenu::HangOn(YORDialog& valueControl) {
  contextualMenu_ = valueControl.Add<YORDlgContextualMenu>("ContextualEdit", YORDlgMenuPopUp);
  frame_.On(contextualMenu_.get(), std::bind_front(&YORRymParamMenu::BuildContextualMenu, this));
}

// Runs when the menu appears and also when it goes. On showing, Fill makes the items; otherwise
// their bindings and the spinner's step callbacks are dropped, so that they do not pile up from
// one showing to the next.
void YORRymParamMenu::BuildContextualMenu(YORCommand* sender, YORNotification*, void*) {
  if (sender != contextualMenu_.get()) return;
  if (!frame_.IsSensitive() && !frame_.TestFrameStyle(YORRymKeepCxtMenuWhenDisable)) return;
  if (contextualMenu_->IsShown()) return Fill(*contextualMenu_);

  items_.Unbind();
  if (auto* spinner = dynamic_cast<YORRymSpinner*>(frame_.valueControl_)) spinner->RemoveStepMenuCallbacks();
}

YORDlgPushItem& YORRymParamMenu::AddItem(YORDlgMenu& menu, const YORUnicodeString& title, std::function<void()> action,
                                         const YORString& name) {
  // Actions should ask Parameter() when they run instead of capturing it while the menu is filled,
  // since the notice sent just before may have changed it.
  const auto onActivate = [this, action = std::move(action)] {
    frame_.NotifyWithApplyCanMakeDocDirty();
    action();
  };
  return items_.Add(menu, title, onActivate, name);
}

// Each group checks its own conditions and adds nothing when they fail. Only the driver items are
// gated here by OffersMenu, so the other groups may appear without them.
void YORRymParamMenu::Fill(YORDlgMenu& menu) {
  if (frame_.OffersMenu()) AddDriverItems(menu);
  if (frame_.IsDissociatePushItemAvailable()) {
    AddItem(
        menu, kTexts("DissociateMenu"), [this] { OnSubmenuDissociate(); }, "DissociateMenu");
  }
  if (frame_.IsRenamePushItemAvailable())
    AddItem(menu, kTexts("YORRymParamFrame.RenameMenu_.Title"), [this] { editors_.OnRenameSubmenu(); });
  AddToleranceItems(menu);
  if (auto* spinner = dynamic_cast<YORRymSpinner*>(frame_.valueControl_)) spinner->AddStepMenu(menu);
  AddMeasureItems(menu);
  AddMultipleValuesItems(menu);
  AddRangeItems(menu);
  AddStateItems(menu);
}

void YORRymParamMenu::AddDriverItems(YORDlgMenu& menu) {
  // A measure takes the place of the formula items: while one drives the parameter no formula can
  // be created from here, and if its link cannot be removed the group stays empty.
  if (const YORIMeasure_var measure = frame_.driver_.Measure()) {
    if (!measure->CanRemoveLink(Parameter())) return;
    AddItem(
        menu, kTexts("RemoveLinkWithMeasure"), [this] { OnMeasureRemoveLink(); }, "RemoveLinkWithMeasure");
  } else if (!frame_.relationNotEditable_ && frame_.DoManageFormulas()) {
    AddFormulaItems(menu);
  }
}

// The current relation starts as the driving one, and other writers are listed only when there is
// none or it is in the User state. The equivalence that drives the original parameter replaces it
// after that choice, so it has no say in whether others are listed.
YORRymParamMenu::Formulas YORRymParamMenu::FindFormulas() const {
  Formulas formulas = {Parameter()->DrivingRelation(), {}};
  const bool listsOthers = !formulas.current || formulas.current->GetState() == State::User;
  const auto writers = listsOthers ? Parameter()->Relations(YORIRymParm::Role::Output) : YORListValYORBaseUnknown_var();
  if (frame_.IsOriginalParmDrivenByEqDim()) formulas.current = YORDrivingEquivalentDimensions(frame_.originalParm_);

  // With this variable set, the list of deactivated formulas stays empty. If the current relation
  // is no formula, the search among the writers decides it instead.
  if (YORGetEnv("FORMULA_NEW_CTX_MENU")) {
    if (!writers.IsEmpty() && !IsFormula(formulas.current)) formulas.current = FirstFormulaOrEquivalence(writers);
    return formulas;
  }
  // With F1 as the current formula, F2 in state User and F3 in state Internal, only F2 is kept: F1
  // already has its own items and F3 is not editable.
  for (const YORIRymRelationExp_var& writer : YOROnly<YORIRymRelationExp>(writers)) {
    const bool isEditable = writer->GetState() == State::User || writer->GetState() == State::Applicative;
    if (writer != formulas.current && IsFormula(writer) && isEditable) formulas.deactivated.Append(writer);
  }
  return formulas;
}

void YORRymParamMenu::AddFormulaItems(YORDlgMenu& menu) {
  const Formulas formulas = FindFormulas();
  const YORIRymRelation_var& current = formulas.current;
  // Equivalent dimensions on the original parameter leave no room for formulas: neither the create
  // item nor the list of deactivated ones appears.
  if (IsEquivalentDimensions(current) && frame_.IsOriginalParmDrivenByEqDim()) return;

  // A current relation that is hidden or is no formula leads to the create item, where the editor
  // is opened with null because there is no formula to edit.
  if (IsFormula(current) && current->IsShown()) {
    // An active formula can be deactivated or deleted, an inactive one activated; both can be
    // edited.
    AddFormulaActions(items_.AddSubMenu(menu, kTexts("YORRymParamFrame.ModifyEquMenu_.Title"), "Formula"), current,
                      current->IsActive() ? Switch::Deactivate : Switch::Activate,
                      /*withDeletion=*/current->IsActive());
  } else {
    AddItem(
        menu, kTexts("YORRymParamFrame.CreateFormulaMenu_.Title"), [this] { editors_.OpenEquationEditor(nullptr); },
        "Newformula");
  }
  if (!formulas.deactivated.IsEmpty()) AddDeactivatedFormulaItems(menu, formulas);
}

void YORRymParamMenu::AddDeactivatedFormulaItems(YORDlgMenu& menu, const Formulas& formulas) {
  // A single formula has its actions straight in the submenu. With two, the submenu holds two
  // nested ones, each titled with its formula's name so that the user can tell them apart.
  const bool isAlone = formulas.deactivated.Size() == 1;
  const YORUnicodeString title = isAlone ? kTexts("YORRymParamFrame.ModifyDeactivatedEquMenu_.Title")
                                         : kTexts("YORRymParamFrame.ModifyAllDeactivatedEquMenu_.Title");
  YORDlgMenu& subMenu = items_.AddSubMenu(menu, title, "ModifyEquMenu");
  for (const YORIRymRelationExp_var& formula : formulas.deactivated) {
    AddFormulaActions(isAlone ? subMenu : items_.AddSubMenu(subMenu, formula->Name()), formula,
                      formulas.current ? Switch::None : Switch::Activate, /*withDeletion=*/true);
  }
}

void YORRymParamMenu::AddFormulaActions(YORDlgMenu& menu, const YORIRymRelationExp_var& formula, Switch offered,
                                        bool withDeletion) {
  // The handlers hold their own copy of the formula handle, as the reference passed in comes from
  // the local result of FindFormulas, which is gone by the time an item is chosen.
  AddItem(menu, kTexts("YORRymParamFrame.EditEquMenu_.Title"),
          [this, formula] { editors_.OpenEquationEditor(formula); });
  if (offered == Switch::Deactivate) {
    AddItem(menu, kTexts("YORRymParamFrame.DesactivateMenu_.Title"), [this, formula] { OnSubmenuDeactivate(formula); });
  } else if (offered == Switch::Activate) {
    AddItem(menu, kTexts("YORRymParamFrame.ActivateMenu_.Title"), [this, formula] { OnSubmenuActivate(formula); });
  }
  if (withDeletion) {
    AddItem(menu, kTexts("YORRymParamFrame.DeleteEquMenu_.Title"),
            [this, formula] { OnSubmenuDeleteFormula(formula); });
  }
}

// One action serves both creation and editing, so only the title and the place in the menu differ.
// The lists of values and the ranges follow the same pattern.
void YORRymParamMenu::AddToleranceItems(YORDlgMenu& menu) {
  const auto edit = [this] { editors_.OnSubmenuCreateTolerance(); };
  if (frame_.IsCreateTolerancePushItemAvailable())
    AddItem(menu, kTexts("YORRymParamFrame.CreateToleranceMenu_.Title"), edit);
  if (!frame_.IsModifyToleranceSubMenuAvailable()) return;
  YORDlgMenu& subMenu = items_.AddSubMenu(menu, kTexts("YORRymParamFrame.ModifyToleranceMenu_.Title"));
  AddItem(subMenu, kTexts("YORRymParamFrame.EditToleranceMenu_.Title"), edit);
  AddItem(subMenu, kTexts("YORRymParamFrame.SuppressToleranceMenu_.Title"), [this] { OnSubmenuSuppressTolerance(); });
}

void YORRymParamMenu::AddMeasureItems(YORDlgMenu& menu) {
  if (frame_.IsMeasureBetweenPushItemAvailable()) {
    AddItem(menu, kTexts("YORRymParamFrame.MeasuringMenu_.Title"),
            [this] { editors_.CreateMeasure(YORMeasureKind::Between); });
  }
  if (frame_.IsMeasureItemPushItemAvailable()) {
    AddItem(menu, kTexts("YORRymParamFrame.MeasuringMenu2_.Title"),
            [this] { editors_.CreateMeasure(YORMeasureKind::Item); });
  }
}

void YORRymParamMenu::AddMultipleValuesItems(YORDlgMenu& menu) {
  const auto edit = [this] { editors_.OnSubmenuUpdateListOfValues(); };
  if (frame_.IsCreateMultipleValuesPushItemAvailable())
    AddItem(menu, kTexts("YORRymParamFrame.ListOfValuesAddMenu_.Title"), edit);
  if (!frame_.IsModifyMultipleValuesSubMenuAvailable()) return;
  YORDlgMenu& subMenu = items_.AddSubMenu(menu, kTexts("YORRymParamFrame.ListOfValuesGeneralSubMenu_.Title"));
  AddItem(subMenu, kTexts("YORRymParamFrame.ListOfValuesUpdateMenu_.Title"), edit);
  AddItem(subMenu, kTexts("YORRymParamFrame.ListOfValuesSuppressMenu_.Title"),
          [this] { OnSubmenuSuppressListOfValues(); });
}

void YORRymParamMenu::AddRangeItems(YORDlgMenu& menu) {
  const auto edit = [this] { editors_.OnSubmenuEditRange(); };
  if (frame_.IsCreateRangesPushItemAvailable()) AddItem(menu, kTexts("YORRymParamFrame.CreateRangeMenu_.Title"), edit);
  if (!frame_.IsModifyRangesSubMenuAvailable()) return;
  YORDlgMenu& subMenu = items_.AddSubMenu(menu, kTexts("YORRymParamFrame.ModifyRangeMenu_.Title"));
  AddItem(subMenu, kTexts("YORRymParamFrame.EditRangeMenu_.Title"), edit);

  // For the other fixed bounds, the action itself explains why it refuses.
  const auto [lower, upper] = Parameter()->Options()->Range();
  // A barred item stays in the menu and is only made insensitive, so the user still sees that the
  // command exists.
  const bool isBarred = lower.kind == YORBoundKind::FixedInclusive || upper.kind == YORBoundKind::FixedExclusive;
  AddItem(subMenu, kTexts("YORRymParamFrame.SuppressRangeMenu_.Title"), [this] {
    OnSubmenuSuppressRange();
  }).SetSensitive(!isBarred);
}

void YORRymParamMenu::AddStateItems(YORDlgMenu& menu) {
  if (frame_.IsCommentPushItemAvailable())
    AddItem(menu, kTexts("YORRymParamFrame.CommentMenu_.Title"), [this] { editors_.OnSubmenuComment(); });
  // The title reflects the state at filling, while the action toggles whatever state it finds when
  // it runs. The same holds for hiding and showing below.
  if (frame_.IsLockUnlockPushItemAvailable()) {
    AddItem(menu,
            Parameter()->IsLocked() ? kTexts("YORRymParamFrame.UnlockMenu_.Title")
                                    : kTexts("YORRymParamFrame.LockMenu_.Title"),
            [this] { OnSubmenuLockParameter(); });
  }
  if (frame_.IsHideShowPushItemAvailable()) {
    AddItem(menu,
            Parameter()->IsHidden() ? kTexts("YORRymParamFrame.ShowMenu_.Title")
                                    : kTexts("YORRymParamFrame.HideMenu_.Title"),
            [this] { OnSubmenuHideShowParameter(); });
  }
  if (frame_.IsUnsetPushItemAvailable())
    AddItem(menu, kTexts("YORRymParamFrame.UnSetMenu_.Title"), [this] { OnSubmenuUnset(); });
}
