// What the inspector's buttons do.
#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/formula-dialog/YORFormulaEditor.h"
#include "Quillbook/formula-dialog/YORListParamFormula.h"
#include "Quillbook/formula-dialog/YORParamInspectorFrame.h"
#include "Quillbook/host/documents/Document.h"
#include "Quillbook/host/documents/ExternalLink.h"
#include "Quillbook/host/frame/Boxes.h"
#include "Quillbook/host/knowledge/Journal.h"
#include "Quillbook/parameter-frames/YORCreateParamButton.h"
#include "Quillbook/parameter-frames/YORMultipleValuesDlg.h"
#include "Quillbook/relation-editors/YORVudFormulaEditorCmd.h"

namespace {

constexpr YORMsgCatalog kTexts = YORParamInspectorFrame::kTexts;
constexpr YORMsgCatalog kFilterTexts("YORParmFilters");
constexpr int kMultipleValuesLine = 1;

YORUnicodeString UsersFilter() { return kFilterTexts("YORParmFilters.Users"); }

void JournalValueOf(const YORIRymParm_var& parameter) {
  using namespace YORParmDictionary;
  const YORIRymType_var& type = parameter->Type();
  if (!type || YORRym_IsVolatile(parameter)) return;

  const auto put = [&](std::string_view automationInterface, const YORRymValue& value) {
    YORIExecLogEnv::LogCall(parameter, automationInterface, "put_Value", {value});
  };
  if (type == StringType()) {
    put("OrvelStrParam", YORRymContext::RemoveDoubleCote(parameter->Value().AsText()));
  } else if (type == IntegerType()) {
    put("OrvelIntParam", parameter->Value().AsInteger());
  } else if (type->IsKindOf(YORRymContext::DimensionType())) {
    put("OrvelDimension", YORIParmAsStored_var(parameter)->ValueAsStored());
  } else if (type == RealType()) {
    put("OrvelRealParam", parameter->Value().AsReal());
  }
}

bool LiesInOtherContext(const YORIRymParm_var& parameter, const YORIParmPublisher_var& root) {
  const YORDocument* document = YORRymParmServices::GetDocument(root);
  if (!document || document->IsA() != YORPartDocumentType) return false;

  const auto pathOf = [active = YORCurrentUIActivePath()](const YORIBuildPath_var& object) {
    return object ? object->BuildPath(active) : YORPathElement();
  };
  YORPathElement parameterPath = pathOf(parameter);
  return YORPuxServices::DesignInContext(parameterPath, pathOf(root)).inOtherContext;
}

bool IsDeletable(const YORIRymParm_var& parameter) {
  return parameter->GetUserAccessMode() == YORIRymParm::UserAccessMode::User || parameter.Answers<YORIExternalLink>();
}

void RefuseDeletion(const YORIRymParm_var& parameter) {
  if (const YORISpecObject_var father = YORRym_GetFather(parameter)) {
    YORPuxServices::HighlightElement(father, /*emptyFirst=*/true);
  }
  YORShowWarning(kTexts("YORParamInspectorFrame.FormatWarning_.Text"), kTexts("YORParamInspectorFrame.Warning_.Title"));
}

bool ConfirmDeletion(const YORUnicodeString& name) {
  return YORAskQuestion(kTexts("YORParamInspectorFrame.ParamDeleteConfirmation_.Text", name),
                        kTexts("YORParamInspectorFrame.DeleteConfirmation_.Title")) == YORAnswer::Yes;
}

void RemoveFromDocument(const YORIRymParm_var& parameter) {
  if (!parameter.Answers<YORIExternalLink>()) return YOREditorContext::current_.RemoveFromCurrentParamSet(parameter);
  const YORISpecObject_var father = YORRym_GetFather(parameter);
  YORISpecObject_var(parameter)->Remove();
  YORRedraw(father);
}

}  // namespace

// New parameters

void YORParamInspectorFrame::NewParam() {
  // Whatever the toolkit lets through, one parameter at a time is being made.
  if (multipleValuesDlg_) return;
  const YORIRymType_var type = newButton_->TypeSelected();
  if (!type) return;
  const YORIRymParm_var parameter =
      YORPuxServices::CreateParmFromSelectedFeature(type, root_, /*offerPlacement=*/true).parameter;
  if (!parameter) return;

  newParameter_ = parameter;
  newParameters_.Append(parameter);
  WantsMultipleValues(parameter) ? OpenMultiValuesDlg(parameter) : TakeInAsCurrent();
}

bool YORParamInspectorFrame::WantsMultipleValues(const YORIRymParm_var& parameter) const {
  return valuesCombo_->IsSensitive() && valuesCombo_->GetSelect() == kMultipleValuesLine &&
         !parameter->Type()->IsKindOf(YORRymContext::EnumType());
}

// The dialog is modal. The parameter stays, even after Cancel.
void YORParamInspectorFrame::OpenMultiValuesDlg(const YORIRymParm_var& parameter) {
  if (!parameter) return;
  multipleValuesDlg_ = new YORMultipleValuesDlg(this, parameter, root_, parameter->RelativeName(root_),
                                                [this](bool confirmed) { DestroyMultiValuesDlg(confirmed); });
}

void YORParamInspectorFrame::DestroyMultiValuesDlg(bool confirmed) {
  multipleValuesDlg_ = nullptr;
  if (confirmed && newParameter_) JournalValueOf(newParameter_);
  TakeInAsCurrent();
}

void YORParamInspectorFrame::TakeInAsCurrent() {
  const YORIRymParm_var parameter = std::exchange(newParameter_, nullptr);
  UpdateForNewParam();
  if (parameter) MakeCurrent(parameter);
}

void YORParamInspectorFrame::UpdateForNewParam() {
  const Parameters created = std::exchange(newParameters_, {});
  if (created.IsEmpty()) return;
  Remember(created);
  OfferTypesOf(created);

  if (IsIncremental()) parameterSet_ = YOREditorContext::current_.ParameterSet();
  const YORIParmPublisher_var& top = IsIncremental() ? parameterSet_ : root_;
  if (shownPublisher_ == top && (ShowsAllTypes() || typeFilter_ == UsersFilter())) return AddRowsFor(created);
  shownPublisher_ = top;
  ShowUserParameters();
}

void YORParamInspectorFrame::Remember(const Parameters& created) {
  YOREditorContext& context = YOREditorContext::current_;
  context.SetRoot(root_);
  context.AddLiterals(created);
  allKnown_.AppendAll(created);
  known_ = allKnown_;
}

void YORParamInspectorFrame::OfferTypesOf(const Parameters& created) {
  for (const YORIRymParm_var& parameter : created) {
    const YORUnicodeString type = YORPuxServices::FilterNameFor(parameter);
    if (allTypes_.Contains(type)) continue;
    allTypes_.Append(type);
    if (shownPublisher_ == root_) filterFrame_->AddFilterType(type);
  }
  if (shownPublisher_ != root_) filterFrame_->SetTypeList(allTypes_);
}

void YORParamInspectorFrame::AddRowsFor(const Parameters& created) {
  shown_ = filter_->FilterBySpecifiedType(typeFilter_, known_, /*resetName=*/false);
  for (const YORIRymParm_var& parameter : created) list_->AddNewParm(parameter);
}

void YORParamInspectorFrame::ShowUserParameters() {
  SetTypeFilter(UsersFilter());
  shown_ = filter_->FilterBySpecifiedType(typeFilter_, known_, /*resetName=*/false);
  list_->ChangeParms(shown_);
  filterFrame_->SetFeatureFilter(shownPublisher_);
  SendNotification(formulaEditor_, &rootFilterNotification_);
}

// Deletion

void YORParamInspectorFrame::DeleteParam() {
  const YORIRymParm_var parameter = list_->CurrentParameter();
  if (!parameter) return;
  if (!IsDeletable(parameter)) return RefuseDeletion(parameter);
  if (!ConfirmDeletion(parameter->RelativeName(root_))) return;

  Forget(parameter);
  for (const YORIRymRelation_var relation : parameter->Relations(YORIRymParm::Role::Output)) {
    if (YORListParamFormula::IsFormula(relation)) ForgetActivityOf(relation);
  }
  RemoveFromDocument(parameter);
  list_->ChangeParms(shown_);
  YORRedraw(root_);
}

void YORParamInspectorFrame::ForgetActivityOf(const YORIRymRelation_var& formula) {
  if (const YORIRymParm_var activity = formula->ActivityParameter()) Forget(activity);
}

void YORParamInspectorFrame::ForgetRemoved(const YORIRymParm_var& parameter) {
  Forget(parameter);
  OnTypeFilter();
}

void YORParamInspectorFrame::Forget(const YORIRymParm_var& parameter) {
  for (YORVudFilter::Objects* list : {&shown_, &known_, &allKnown_}) list->RemoveValue(parameter);
  YOREditorContext::current_.SetRoot(root_);
  YOREditorContext::current_.UpdateLiterals(parameter, /*add=*/false);
}

// Formulas

void YORParamInspectorFrame::AddFormula() {
  const YORIRymParm_var parameter = list_->CurrentParameter();
  if (!parameter) return;
  if (LiesInOtherContext(parameter, root_)) return YORListParamFormula::Warn("YORListParamFormula.Warning2_.Text");
  if (YORListParamFormula::RefusesBecauseOfRule(parameter, root_) || !YORListParamFormula::MayHaveFormula(parameter)) {
    return;
  }
  list_->StartFormulaEditor(nullptr, root_)->SetUpdateMode(false);
}

void YORParamInspectorFrame::DeleteFormula() { list_->DeleteFormula(); }
