// What the menu's items do to the parameter and its relations.
#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/host/frame/Boxes.h"
#include "Quillbook/host/knowledge.h"
#include "Quillbook/host/knowledge/Automation.h"
#include "Quillbook/parameter-frames/YORRymParamFrame.h"
#include "Quillbook/parameter-frames/YORRymParamMenu.h"
#include "Quillbook/parameter-frames/YORRymValueControl.h"

namespace {

constexpr const YORMsgCatalog& kTexts = YORRymParamFrame::NlsFile_;

// Covers both a missing key and an entry with an empty text, so that the question put to the user
// is not blank.
YORUnicodeString TextOr(const char* key, const char* fallback) {
  const YORUnicodeString text = kTexts.Find(key).value_or("");
  return text.IsEmpty() ? fallback : text;
}

bool ConfirmSuppressionOfValues() {
  const YORUnicodeString text =
      TextOr("YORRymParamFrame.ListOfValuesQuestionSuppression.Text", "Do you really want to delete multiple values?");
  const YORUnicodeString title =
      TextOr("YORRymParamFrame.ListOfValuesQuestionSuppression.Title", "Deletion of the multiple values");
  return YORAskQuestion(text, title) == YORAnswer::Yes;
}

void RefuseToSuppress(const YORRange& range) {
  // Names the bounds that are fixed. With only the lower one fixed, upper.IsFixed() is false and
  // Inferior is chosen; with both fixed neither test hits and the third key is used. The caller
  // must make sure that at least one is fixed, as two free bounds would also give Inferior.
  const char* fixedBounds = !range.upper.IsFixed()   ? "YORRymParamFrame.Inferior"
                            : !range.lower.IsFixed() ? "YORRymParamFrame.Superior"
                                                     : "YORRymParamFrame.InferiorAndSuperior";
  const YORUnicodeString title = kTexts("YORRymParamFrame.UnableToDeleteRange.Title");
  YORShowError(kTexts("YORRymParamFrame.UnableToDeleteRange.Message", kTexts(fixedBounds)), title, title.Utf8());
}

}  // namespace

void YORRymParamMenu::OnSubmenuActivate(const YORIRymRelation_var& formula) {
  {
    // The inner block ends the error scope before the call is logged, so the logging runs outside
    // it.
    const YORErrorScope errors;
    formula->Activate();
  }
  YORIExecLogEnv::LogCall(formula, "OrvelRelation", "Activate");
}

void YORRymParamMenu::OnSubmenuDeactivate(const YORIRymRelation_var& formula) {
  formula->Deactivate();
  YORIExecLogEnv::LogCall(formula, "OrvelRelation", "Deactivate");
}

void YORRymParamMenu::OnSubmenuDeleteFormula(const YORIRymRelation_var& formula) {
  // The removal works on the current relation set, so the root must first be this frame's
  // publisher: the editor context is shared, and creating another frame moves its root.
  YOREditorContext::current_.SetRoot(frame_.publisher_);
  YOREditorContext::current_.RemoveFromCurrentRelSet(formula);
}

void YORRymParamMenu::OnMeasureRemoveLink() {
  // Taken as a copy, since Parameter() refers into the frame, which may show another parameter
  // once the link is gone. The relation is read afresh too, as it may have changed since the menu
  // was filled.
  const YORIRymParm_var parameter = Parameter();
  const YORIMeasure_var measure = parameter->DrivingRelation();
  if (measure && measure->CanRemoveLink(parameter)) measure->RemoveLink(parameter);
}

void YORRymParamMenu::OnSubmenuDissociate() {
  const YORIDesignTable_var table = frame_.driver_.DesignTable();
  if (!table || YORAskQuestion(kTexts("DissociateQuestion"), kTexts("DissociateHeader")) == YORAnswer::No) return;

  const int index = table->AssociationIndexOf(Parameter());
  // Index 0 is treated as no association, and the parameter is detached instead. Another index
  // goes unchanged into AssociationNames.
  if (index == 0) return Parameter()->DetachFromDrivingRelation();
  table->RemoveAssociation(table->AssociationNames()[index]);
  frame_.ChangeParameter(Parameter());
}

void YORRymParamMenu::OnSubmenuSuppressTolerance() {
  const YORIParmTolerance_var tolerance = Parameter();
  if (tolerance && tolerance->HasTolerance()) tolerance->RemoveTolerance();
}

void YORRymParamMenu::OnSubmenuSuppressListOfValues() {
  YORValueOptions* options = Parameter()->Options();
  // The question comes last in the condition, so the user is not asked when there are no values to
  // remove.
  if (options && options->AuthorizedCount() > 0 && ConfirmSuppressionOfValues()) options->RemoveAuthorizedValues();
  frame_.UpdateFrameFromValue();
}

void YORRymParamMenu::OnSubmenuSuppressRange() {
  if (YORValueOptions* options = Parameter()->Options()) SuppressRange(*options);
  frame_.control_->Refresh();
}

void YORRymParamMenu::SuppressRange(YORValueOptions& options) {
  const YORRange range = options.Range();
  if (range.lower.IsFixed() || range.upper.IsFixed()) return RefuseToSuppress(range);
  if (const OrvelRealParam_var automation = Parameter()) {
    automation->SetLowerBound(range.lower.value);
    automation->SetUpperBound(range.upper.value);
  }
  // The range is given up by setting both kinds to None; the bound values themselves are kept.
  options.SetRange({{range.lower.value, YORBoundKind::None}, {range.upper.value, YORBoundKind::None}});
}

void YORRymParamMenu::OnSubmenuLockParameter() {
  Parameter()->SetLocked(!Parameter()->IsLocked());
  YORRedraw(YOREditorContext::current_.ParameterSet());
}

void YORRymParamMenu::OnSubmenuHideShowParameter() {
  // Hiding goes through the automation interface, whereas locking acts on the parameter directly.
  // A parameter without that interface keeps its state and only the redraw follows.
  if (const OrvelParameter_var automation = Parameter()) automation->SetHidden(!Parameter()->IsHidden());
  YORRedraw(YOREditorContext::current_.ParameterSet());
}

void YORRymParamMenu::OnSubmenuUnset() {
  if (Parameter()->HasValue()) Parameter()->Unset();
}
