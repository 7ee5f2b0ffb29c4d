#include "Quillbook/tools/YORKnowledgeDebugDialog.h"

#include <functional>

#include "Quillbook/expression-editor/YORVudTypeWizard.h"
#include "Quillbook/tools/YORVudDebugConfigurationSplitterFrm.h"
#include "Quillbook/tools/YORVudDebugRelationFrm.h"

namespace {

using Self = YORKnowledgeDebugDialog;
using TimerVisitor = YORVudRecursiveTimerVisitor;

constexpr int kEvaluationPage = 1;

constexpr int kExpectedObjects = 1000;
constexpr int kSliceTicks = 100;
constexpr int kPauseMilliseconds = 10;

// Lists what the collector has found at once, so that the time of a slice includes that of the list.
class ListingVisitor : public YORIVisitor {
 public:
  ListingVisitor(YORIVisitor_var collector, std::function<void()> list)
      : collector_(std::move(collector)), list_(std::move(list)) {}

  HRESULT Visit(YORBaseUnknown* object) override {
    const HRESULT answer = collector_->Visit(object);
    list_();
    return answer;
  }

 private:
  YORIVisitor_var collector_;
  std::function<void()> list_;
};

}  // namespace

YORKnowledgeDebugDialog::YORKnowledgeDebugDialog()
    : YORVudRememberSizePositionDlg(YORMainWindow(), YORVudDebugConfigurationFrm::kDebuggerName,
                                    YORDlgWndClose | YORDlgGridLayout),
      editor_(YORFrmEditor::GetCurrentEditor()) {
  Self::Build();
  Show();
  FillParameterWithCSO();
}

void YORKnowledgeDebugDialog::Build() {
  YORVudRememberSizePositionDlg::Build();
  BuildPages();

  On(this, GetWindCloseNotification(), &Self::OnYORKnowledgeDebugDialogDiaCLOSENotification);
  YORVudDebugConfigurationFrm* configuration = splitterFrame_->GetConfigurationFrame();
  On(configuration, configuration->GetBeginRecordNotification(), &Self::OnBegin);
  On(configuration, configuration->GetStopRecordNotification(), &Self::OnStop);
  On(relationFrame_, relationFrame_->GetWizardNotification(), &Self::OnWizard);
  if (YORQZEditorDlg* linked = relationFrame_->GetEditorLinkedWithTheWizard()) {
    On(linked, linked->GetCaretNotification(), &Self::OnSelectionNotification);
  }

  if (editor_) AddCallback(this, editor_->GetCSO(), YORCSO::ChangedEvent(), &Self::CSOChanged);
  AddCallback(this, TimerVisitor::GetCBManager(), TimerVisitor::GetUpdateNotification(), &Self::UpdateListOfParm);
  AddCallback(this, TimerVisitor::GetCBManager(), TimerVisitor::GetEndNotification(), &Self::UpdateListOfParm);
}

void YORKnowledgeDebugDialog::BuildPages() {
  tabs_ = Add<YORDlgTabContainer>("DebugTabDlg", YORDlgGridLayout);
  Attach4Sides(tabs_);

  auto* configurationPage = tabs_->Add<YORDlgTabPage>("TabPageDebugConfiguration", YORDlgGridLayout);
  splitterFrame_ = new YORVudDebugConfigurationSplitterFrm(configurationPage);
  configurationPage->Attach4Sides(splitterFrame_);

  evaluationPage_ = tabs_->Add<YORDlgTabPage>("TabPageDebugEvaluation", YORDlgGridLayout);
  relationFrame_ = new YORVudDebugRelationFrm(evaluationPage_);
  evaluationPage_->Attach4Sides(relationFrame_);
  evaluationPage_->SetSensitive(false);
}

void YORKnowledgeDebugDialog::FillParameterWithCSO() {
  if (!editor_ || editor_->GetCSO()->Elements().IsEmpty()) return;
  const auto publisher = editor_->GetCSO()->Elements().First().Find<YORIParmPublisher>();
  if (!publisher) return;

  visitor_ = nullptr;
  collected_.RemoveAll();
  passedCount_ = 0;
  splitterFrame_->FillListOfParm(collected_, YORVudDebugConfigurationFrm::kClearList);
  FindAllParameters(publisher);
}

void YORKnowledgeDebugDialog::FindAllParameters(const YORIParmPublisher_var& publisher) {
  if (!publisher) return;
  const auto collector = YORMake<YORStdVisitor>(YORIRymParm::Id(), collected_);
  const auto lister = YORMake<ListingVisitor>(collector, [this] { UpdateListOfParm(); });
  visitor_ = YORMake<TimerVisitor>(lister, kExpectedObjects, kSliceTicks, kPauseMilliseconds);
  visitor_->Visit(publisher.Object());
}

void YORKnowledgeDebugDialog::UpdateListOfParm() {
  if (passedCount_ == collected_.Size()) return;
  splitterFrame_->FillListOfParm(collected_, std::exchange(passedCount_, collected_.Size()));
}

void YORKnowledgeDebugDialog::OnStop() {
  evaluationPage_->SetSensitive(true);
  tabs_->SetSelectedPage(kEvaluationPage);

  const YORVudDebugConfiguration recorded = splitterFrame_->GetMaxConfiguration();
  relationFrame_->SetMaxConfiguration(recorded.parameters, recorded.errors, recorded.level);
  relationFrame_->FillMultiList();
  relationFrame_->Reset();
  relationFrame_->RecomputeTraces();
}

void YORKnowledgeDebugDialog::OnWizard() {
  if (typeWizard_) return OnWizardCloseNotification();
  typeWizard_ = new YORVudTypeWizard(this);
  typeWizard_->Build();
  typeWizard_->Show();
  On(typeWizard_, GetWindCloseNotification(), &Self::OnWizardCloseNotification);
}

void YORKnowledgeDebugDialog::OnWizardCloseNotification() { YORDiscard(typeWizard_); }

void YORKnowledgeDebugDialog::OnSelectionNotification() {
  const YORQZEditorDlg* linked = relationFrame_->GetEditorLinkedWithTheWizard();
  if (typeWizard_) typeWizard_->OnStringSelection(linked->GetTokenBelowCursor(YORQZEditorDlg::TokenExtent::Word));
}
