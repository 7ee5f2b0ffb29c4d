#include "Quillbook/tools/YORVudDebugRelationFrm.h"

#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/host/frame.h"
#include "Quillbook/host/knowledge/Names.h"
#include "Quillbook/host/knowledge/Relation.h"
#include "Quillbook/host/tree/Navigation.h"
#include "Quillbook/tools/YORPuxAddresses.h"

namespace {

using Self = YORVudDebugRelationFrm;

constexpr YORMsgCatalog kTexts("YORVudDebugRelationFrm");

constexpr const char* kAllTracesPreference = "AllTracesActivity";
constexpr const char* kErrorTracesPreference = "ErrorTracesActivity";

constexpr int kNameColumn = 1;
constexpr int kPathColumn = 2;
constexpr int kVisibleColumns = 2;
constexpr int kFindWidth = 8;
constexpr double kListShare = 42;
constexpr int kNoMargin = -1;

// The configuration side: which relations, their list, then the details to trace.
enum ConfigurationRow { kRelationSetRow, kRelationListRow, kDetailsRow };
constexpr int kSelectedRelationsColumn = 1;

// The details: the level, then the additional ones.
enum DetailsRow { kLevelRow, kAdditionalRow };
enum AdditionalRow { kParameterDetailsRow, kErrorDetailsRow };

// The trace side: its buttons above the page.
enum TraceRow { kTraceButtonsRow, kTracePageRow };

YORIDebugEvaluation_var DebugEvaluationOf(const YORBaseUnknown_var& object) {
  return object.Answers<YORIRymRelationExp>() ? object : nullptr;
}

// Its own activity, which that of all traces would hide.
bool IsTraced(const YORIDebugEvaluation& evaluation) {
  const bool allWereActive = YORVudDebugServices::AreAllTracesActive();
  YORVudDebugServices::SetAllTracesActivity(false);
  const bool isTraced = evaluation.GetActivity();
  YORVudDebugServices::SetAllTracesActivity(allWereActive);
  return isTraced;
}

// The step, the steps after it, and all that lies below them.
void RegisterExecutionStep(YORRymExecutionController& controller, const YORRymExecutionStep* step) {
  for (; step; step = step->GetNextSibling()) {
    controller.Enter(*step);
    RegisterExecutionStep(controller, step->GetFirstChild());
    controller.Leave(*step);
  }
}

// Empty when the object is not in the editor's document or its components.
YORPathElement PathFromRoot(const YORIBuildPath_var& object, const YORFrmEditor& editor) {
  YORPathElement path = object ? object->BuildPath(editor.GetUIActivePath()) : YORPathElement();
  return path.Top() == editor.GetReferencePath().Top() ? path : YORPuxServices::buildPathElement(object);
}

}  // namespace

YORVudDebugRelationFrm::YORVudDebugRelationFrm(YORDialog* father)
    : YORDlgFrame(father, "YORVudDebugRelationFrm", YORBorderlessGridFrame) {
  traceFolder_.InstallAssets();
  Build();
}

// Layout

void YORVudDebugRelationFrm::Build() {
  auto* splitter = Add<YORDlgSplitter>("DebugSplitter", YORDlgHorizontal | YORDlgSplLiveSash);
  splitter->SetSashPosition(kListShare);
  Attach4Sides(splitter);

  auto* configuration = splitter->Add<YORDlgFrame>("FrameConfig", YORDlgFraNoTitle | YORDlgGridLayout);
  BuildRelationList(*configuration);
  BuildDetails(
      *configuration->Add<YORDlgFrame>({.row = kDetailsRow, .columnSpan = 2}, "Frame011", YORBorderlessGridFrame));
  BuildTraceView(*splitter->Add<YORDlgFrame>("FrameTrace", YORBorderlessGridFrame));

  FillMultiList();
  InitPreferences();
}

void YORVudDebugRelationFrm::BuildRelationList(YORDialog& frame) {
  frame.SetGridRowResizable(kRelationListRow);
  frame.SetGridColumnResizable(kSelectedRelationsColumn);
  allRelations_ = frame.Add<YORDlgRadioButton>({kRelationSetRow, 0}, "RadioButtonAllRel");
  selectedRelations_ =
      frame.Add<YORDlgRadioButton>({kRelationSetRow, kSelectedRelationsColumn}, "RadioButtonSelectedRel");

  const YORListValYORString icons{"I_RelDebugOK", "I_RelDebugKO"};
  relationList_ =
      new YORVudDlgCheckList(&icons, &frame, "MultiListRelations", 0, YORVudDlgCheckList::kFlipOnActivation);
  relationList_->SetGridConstraints({.row = kRelationListRow, .columnSpan = 2});
  relationList_->SetColumnTitles({kTexts("DebugSplitter.FrameConfig.MultiListRelations.ColumnTitle1"),
                                  kTexts("DebugSplitter.FrameConfig.MultiListRelations.ColumnTitle2"),
                                  kTexts("DebugSplitter.FrameConfig.MultiListRelations.ColumnTitle3")});
  relationList_->SetVisibleColumnCount(kVisibleColumns);
  relationList_->DisableBehavior();

  On(allRelations_, &Self::OnRelationSetChosen);
  On(selectedRelations_, &Self::OnRelationSetChosen);
  On(relationList_, &Self::OnRelationSelected);
  On(relationList_, relationList_->GetActivateNotification(), &Self::OnRelationActivated);
}

void YORVudDebugRelationFrm::BuildDetails(YORDialog& frame) {
  frame.SetGridColumnResizable(0);
  levelButtons_.Build(*frame.Add<YORDlgFrame>({kLevelRow, 0}, "FrameLeveldetails", YORDlgGridLayout),
                      {.high = "RadioButtonHighDetails",
                       .medium = "RadioButtonMediumDetails",
                       .low = "RadioButtonLowdetails",
                       .preference = "LevelOfDetails"},
                      [this] { RecomputeTraces(); });

  auto* additional = frame.Add<YORDlgFrame>({kAdditionalRow, 0}, "FrameAdditionaldetails", YORDlgGridLayout);
  parameterDetails_ = additional->Add<YORDlgCheckButton>({kParameterDetailsRow, 0}, "CheckButtonParamDetails");
  errorDetails_ = additional->Add<YORDlgCheckButton>({kErrorDetailsRow, 0}, "CheckButtonErrorDetails");
  On(errorDetails_, &Self::OnErrorDetailsToggled);
}

void YORVudDebugRelationFrm::BuildTraceView(YORDialog& frame) {
  frame.SetGridRowResizable(kTracePageRow);
  frame.SetGridColumnResizable(0);

  auto* buttons = frame.Add<YORDlgFrame>({kTraceButtonsRow, 0}, "FrameButtom", YORBorderlessGridFrame);
  int column = 0;
  const auto addButton = [&](const char* name, const char* icon, auto handler) {
    auto* button = buttons->Add<YORDlgPushButton>({0, column++}, name);
    button->SetIconName(icon);
    On(button, handler);
  };
  addButton("PushButtonSave", "I_DebugSave", &Self::OnSave);
  addButton("PushButtonOpenWeb", "I_DebugWeb", &Self::OnOpenWeb);
  addButton("PushButtonTypeBrowser", "I_TypeWizard", [this] { SendToFather(GetWizardNotification()); });
  addButton("PushButtonFind", "I_DebugFind", &Self::OnFind);
  findCombo_ = buttons->Add<YORDlgCombo>({0, column}, "FindCombo", YORDlgCmbDropDown | YORDlgCmbEntry);
  findCombo_->SetVisibleTextWidth(kFindWidth);

  htmlView_ = frame.Add<YORDlgHtmlView>({kTracePageRow, 0}, "HtmlView");
  htmlView_->SetPage(traceFolder_.DisplayedPage());
}

void YORVudDebugRelationFrm::InitPreferences() {
  levelButtons_.ChoosePreferred();
  const bool showsAll = YORPuxServices::DialogPreferenceOr(kAllTracesPreference, 1) != 0;
  (showsAll ? allRelations_ : selectedRelations_)->SetChecked(true, YORNotify::Yes);
  errorDetails_->SetChecked(YORPuxServices::DialogPreferenceOr(kErrorTracesPreference, 0) != 0, YORNotify::Yes);
}

// What is to be shown

void YORVudDebugRelationFrm::SetMaxConfiguration(bool parameters, bool errors, ExecutionStepLevel level) {
  parameterDetails_->SetSensitive(parameters);
  parameterDetails_->SetChecked(parameters, YORNotify::Yes);
  errorDetails_->SetSensitive(errors);
  errorDetails_->SetChecked(errors, YORNotify::Yes);
  levelButtons_.LimitTo(level);
}

void YORVudDebugRelationFrm::FillMultiList() {
  relationList_->ClearLines();
  recordedObjects_ = YORVudDebugServices::GetErrorTracesObjects();
  for (const YORBaseUnknown_var& object : recordedObjects_) AddLine(object);
}

void YORVudDebugRelationFrm::AddLine(const YORBaseUnknown_var& object) {
  using List = YORVudDlgCheckList;
  const int line = relationList_->GetLineCount();
  if (const YORIDebugEvaluation_var evaluation = DebugEvaluationOf(object)) {
    relationList_->SetColumnItem(line, IsTraced(*evaluation) ? List::kFirstIcon : List::kSecondIcon,
                                 List::Mode::Append);
  }
  const YORISpecObject_var feature = object;
  relationList_->SetColumnItem(kNameColumn, line, feature ? feature->GetDisplayName() : YORUnicodeString());
  if (const YORIIcon_var icon = object) relationList_->SetCellIcon({line, kNameColumn}, icon->GetIconName());
  relationList_->SetColumnItem(kPathColumn, line, YORRymParmServices::GetObjectPathname(object));
}

YORBaseUnknown_var YORVudDebugRelationFrm::CurrentObject() const {
  const int position = relationList_->GetCurrentLine() + 1;
  return recordedObjects_.HasPosition(position) ? recordedObjects_[position] : nullptr;
}

void YORVudDebugRelationFrm::OnRelationSetChosen() {
  const bool showsAll = allRelations_->IsChecked();
  relationList_->SetReadOnly(showsAll);
  YORVudDebugServices::SetAllTracesActivity(showsAll);
  YORPuxServices::SetDialogPreference(kAllTracesPreference, int{showsAll});
  RecomputeTraces();
}

void YORVudDebugRelationFrm::OnErrorDetailsToggled() {
  YORVudDebugServices::SetErrorTracesActivity(errorDetails_->IsChecked());
  YORPuxServices::SetDialogPreference(kErrorTracesPreference, int{errorDetails_->IsChecked()});
  RecomputeTraces();
}

void YORVudDebugRelationFrm::OnRelationSelected() {
  YORFrmEditor* editor = YORFrmEditor::GetCurrentEditor();
  const YORBaseUnknown_var object = CurrentObject();
  if (editor && object) editor->GetCSO()->SetElements({PathFromRoot(object, *editor)});
}

void YORVudDebugRelationFrm::OnRelationActivated() {
  if (relationList_->IsReadOnly()) return;
  relationList_->OnVudCheckListSelectNotification();
  if (const auto evaluation = DebugEvaluationOf(CurrentObject())) evaluation->SetActivity(!IsTraced(*evaluation));
  RecomputeTraces();
}

// The page

std::string YORVudDebugRelationFrm::PageName() const {
  if (selectedRelations_->IsChecked()) return std::string(YORVudTraceFolder::kSelectedPage);
  return YORVudTraceFolder::PageName(levelButtons_.Chosen(), parameterDetails_->IsChecked(),
                                     errorDetails_->IsChecked());
}

void YORVudDebugRelationFrm::RecomputeTraces() {
  pageName_ = PageName();
  std::optional<std::string> kept = selectedRelations_->IsChecked() ? std::nullopt : traceFolder_.Read(pageName_);
  page_ = YORVudTracePage(kept ? std::move(*kept) : RenderTraces());
  kept ? DisplayPage() : FillHTMLView();
}

// The configuration page sets the host's level too, so a page would not always have the one that its name says.
std::string YORVudDebugRelationFrm::RenderTraces() const {
  levelButtons_.Apply();
  YORVudDebugServices::SetParameterTracesActivity(parameterDetails_->IsChecked());
  YORRymExecutionController& controller = YORRymExecutionManagerInternal::GetController();
  controller.Reset();
  RegisterExecutionStep(controller, YORRymExecutionManagerInternal::GetRootStep());
  return controller.GetHtml();
}

void YORVudDebugRelationFrm::FillHTMLView() {
  YORVudDebugServices::SetMargin(kNoMargin);
  traceFolder_.Keep(pageName_, page_.Text());
  DisplayPage();
}

void YORVudDebugRelationFrm::DisplayPage() {
  try {
    traceFolder_.Display(page_.Text());
    displayHasFailed_ = false;
  } catch (const YORError& error) {
    const bool isNews = !std::exchange(displayHasFailed_, true);
    if (isNews) YORShowWarning(kTexts("NotDisplayed", error.what()), kTexts("Error.Title"));
  }
  htmlView_->Refresh();
}

// The buttons above the page

void YORVudDebugRelationFrm::OnFind() {
  const YORUnicodeString wanted = findCombo_->GetField();
  if (wanted != findCombo_->GetLine(0)) {
    page_.StartNewSearch();
    findCombo_->InsertLine(0, wanted);
    findCombo_->SetSelect(0);
  }
  page_.FindNext(wanted);
  FillHTMLView();
}

void YORVudDebugRelationFrm::OnOpenWeb() { YOROpenAddress(YORVudTraceFolder().DisplayedPage().string()); }

void YORVudDebugRelationFrm::OnSave() {
  YORIFmuDialogBox* const _SaveAsTraces = YORVudDebugSaving::CreateBox(this);
  YOR_ASSERT(_SaveAsTraces);
  saveBox_ = _SaveAsTraces;
  On(saveBox_, saveBox_->GetDiaOKNotification(), &Self::OnbrowseFileLocalOK);
  On(saveBox_, saveBox_->GetDiaCANCELNotification(), &Self::OnCancel);
  saveBox_->Show();
}

void YORVudDebugRelationFrm::OnbrowseFileLocalOK() {
  YORVudDebugSaving::Save(*saveBox_, page_.Text());
  YORDiscard(saveBox_);
}
