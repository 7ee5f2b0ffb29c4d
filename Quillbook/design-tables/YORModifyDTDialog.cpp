// The dialog's layout, its two pages and its ends.
#include "Quillbook/design-tables/YORModifyDTDialog.h"

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/design-tables/YORDTConfigurations.h"
#include "Quillbook/host/documents/DataManagement.h"
#include "Quillbook/host/frame/Boxes.h"
#include "Quillbook/host/knowledge/Errors.h"

namespace {

constexpr YORDlgStyle kStyle = YORDlgWndButtonsBelow | YORDlgWndApply | YORDlgWndOKCancel | YORDlgGridLayout;
constexpr YORGridAttachment kAtLeft = YORGridLeft | YORGridTop | YORGridBottom;
constexpr YORGridAttachment kAtRight = YORGridRight | YORGridTop | YORGridBottom;

enum GridRow { kPropertiesRow, kPagesRow, kSheetRow };
constexpr int kGridColumns = 3;
constexpr int kRightColumn = kGridColumns - 1;

// The properties frame: a label, then a field that the comment's field runs across to the right column.
enum PropertiesRow { kNameRow, kCommentRow };
constexpr int kFieldColumn = 1;

void WarnOfMissingConfiguration() {
  YORShowWarning(YORModifyDTDialog::kTexts("NoConfigurationMessage"),
                 YORModifyDTDialog::kTexts("NoConfigurationHeader"));
}

}  // namespace

// root_ takes what ResetRoot returns, and BuildPages passes it on to the filter frame.
YORModifyDTDialog::YORModifyDTDialog(YORDialog* parent, YORString name)
    : YORRymSelectionDlg(parent, std::move(name), kStyle), root_(YOREditorContext::current_.ResetRoot()) {}

YORModifyDTDialog::~YORModifyDTDialog() {
  // The flag is cleared even when no table was set; ending the edition needs one.
  YORRymSheet::DuringSheetEdition_() = false;
  if (table_) table_->EndSheetEdition();
}

// Layout

void YORModifyDTDialog::Build() {
  BuildProperties();
  BuildPages();
  editTableButton_ = Add<YORDlgPushButton>({.row = kSheetRow, .attachment = kAtLeft}, "EditTableButton");
  copyModeCheck_ =
      Add<YORDlgCheckButton>({.row = kSheetRow, .column = kRightColumn, .attachment = kAtRight}, "CopyModeCheck");
  SetGridRowResizable(kPagesRow);
  for (int column = 0; column < kGridColumns; ++column) SetGridColumnResizable(column);

  On(editTableButton_, &YORModifyDTDialog::OnEditTable);
  On(copyModeCheck_, &YORModifyDTDialog::OnCopyModeModification);
  On(this, GetDiaOKNotification(), &YORModifyDTDialog::OnOK);
  On(this, GetDiaAPPLYNotification(), &YORModifyDTDialog::OnApply);
  On(this, GetDiaCANCELNotification(), &YORModifyDTDialog::OnCancel);
  On(this, GetWindCloseNotification(), &YORModifyDTDialog::OnCancel);
  // The base's Build runs last, once the widgets and their handlers exist.
  YORRymSelectionDlg::Build();
}

void YORModifyDTDialog::BuildProperties() {
  auto* frame =
      Add<YORDlgFrame>({.row = kPropertiesRow, .columnSpan = kGridColumns}, "PropertiesFrame", YORDlgGridLayout);
  frame->Add<YORDlgLabel>({kNameRow, 0}, "NameLabel");
  nameEditor_ = frame->Add<YORDlgEditor>({kNameRow, kFieldColumn}, "NameEditor");
  activityCheck_ =
      frame->Add<YORDlgCheckButton>({.row = kNameRow, .column = kRightColumn, .attachment = kAtRight}, "ActivityCheck");
  frame->Add<YORDlgLabel>({kCommentRow, 0}, "CommentLabel");
  commentEditor_ =
      frame->Add<YORDlgEditor>({.row = kCommentRow, .column = kFieldColumn, .columnSpan = 2}, "CommentEditor");
  frame->SetGridColumnResizable(kFieldColumn);
  frame->SetGridColumnResizable(kRightColumn);

  On(nameEditor_, &YORModifyDTDialog::OnNameModification);
  On(commentEditor_, &YORModifyDTDialog::OnCommentModification);
  On(activityCheck_, &YORModifyDTDialog::OnActivityModification);
}

void YORModifyDTDialog::BuildPages() {
  pages_ = Add<YORDlgTabContainer>({.row = kPagesRow, .columnSpan = kGridColumns}, "VisuTabContainer");
  On(pages_, &YORModifyDTDialog::OnPropertySheetChange);

  auto* configurations = pages_->Add<YORDlgTabPage>("ConfigurationsPage", YORDlgGridLayout);
  // Captures this and not the frame, because associationsFrame_ is created only further down. The
  // filter frame must therefore not call it before BuildPages has finished.
  const auto rootParameters = [this] {
    associationsFrame_->InitParameterList();
    return associationsFrame_->GetRootParameters();
  };
  filterFrame_ = configurations->Add<YORDTFilterFrame>({0, 0}, "FilterFrame", YORDTFilterFrame::Owner::EditionDialog,
                                                       root_, rootParameters);
  listFrame_ = configurations->Add<YORDlgFrame>({1, 0}, "ListFrame", YORDlgFraBare);
  configurations->SetGridRowResizable(1);
  configurations->SetGridColumnResizable(0);
  ReplaceList();

  auto* associations = pages_->Add<YORDlgTabPage>("AssociationsPage");
  associationsFrame_ = associations->Add<YORAssociationsFrame>("AssociationsFrame");
  associationsFrame_->Build();
  associations->Attach4Sides(associationsFrame_);
  On(associationsFrame_, associationsFrame_->GetAssociationsChangeNotification(),
     &YORModifyDTDialog::OnAssociationsChange);
}

void YORModifyDTDialog::ReplaceList() {
  // The old list is detached from the frame before it is destroyed; on the first call there is
  // none.
  if (list_) listFrame_->ResetAttachment(list_);
  YORDiscard(list_);
  list_ = listFrame_->Add<YORDTConfigurationsList>("ConfigurationsMultilist");
  list_->Build();
  listFrame_->Attach4Sides(list_);
  // The filter and both handlers are tied to one list object, so a new list has to be connected
  // again or its changes and double clicks would go unheard.
  filterFrame_->SetList(list_);
  On(list_, list_->GetConfigurationChangeNotification(), &YORModifyDTDialog::OnConfigurationChange);
  On(list_, list_->GetActivateNotification(), &YORModifyDTDialog::OnDoubleClickList);
}

// Showing the table

void YORModifyDTDialog::SetDesignTable(const YORIDesignTable_var& table, Setup setup) {
  // The table must have a sheet, which is used below without a null test. Besides the command,
  // TryToActivate calls this again to rebuild the dialog after the number of associations has
  // changed.
  table_ = table;
  const YORIRymSheet_var sheet = table_->GetSheet();
  activity_ = table_->IsActive();
  // Remembered for OnCancel, which gives this value back to the table.
  wasSynchronous_ = table_->IsSynchronous();
  hadSheetUpdateMessage_ = table_->IsSheetUpdateMessageActivated();

  ShowProperties();
  filterFrame_->SetDesignTable(table_);
  copyModeCheck_->SetChecked(sheet->IsCopyMode());
  // With Setup::None the associations are not read here but on the first visit to their page.
  if (setup != Setup::None && HasRows()) SetUpAssociations(setup);
  associationsFrame_->SetSensitive(HasRows());
  WatchSheet(sheet);
  SettleSheetAccess(sheet);

  // A sheet that could not be read has no line at all, and says nothing about the configuration.
  if (sheet->LineCount() > 0) ResetConfigurationBeyondRows();
  UpdateList();
  SetTitle();
  Show();
}

void YORModifyDTDialog::ShowProperties() {
  nameEditor_->SetText(table_->Name());
  commentEditor_->SetText(table_->GetComment());
  activityCheck_->SetChecked(activity_);
  const YORIRymParm_var activity = table_->ActivityParameter();
  if (activity && activity->IsReadOnly()) activityCheck_->SetSensitive(false);
}

void YORModifyDTDialog::SetUpAssociations(Setup setup) {
  FillAssociations();
  // Only a new table without associations leads to the question; Setup::Activate, which
  // TryToActivate passes, skips it.
  if (setup == Setup::OfferAndActivate && AssociationCount() == 0 &&
      YORAskQuestion(kTexts("AssociationsMsg"), kTexts("AssociationsHd")) == YORAnswer::Yes) {
    associationsFrame_->AssociateByName();
  }
  // The notification runs OnActivityModification, so checking the box also tries to activate the
  // table. If associating by name gives 3 associations, 3 > 0 and the table goes on to
  // TryToActivate.
  if (AssociationCount() > 0) activityCheck_->SetChecked(true, YORNotify::Yes);
}

void YORModifyDTDialog::FillAssociations() {
  associationsFrame_->InitParameterList();
  associationsFrame_->SetDesignTable(table_);
  associationsFilled_ = true;
}

void YORModifyDTDialog::ResetConfigurationBeyondRows() {
  const YORErrorScope errors;
  // With 3 rows, configuration 5 is beyond the end and becomes the first, while 3 is kept. Only
  // the upper end is tested.
  if (table_->GetConfiguration() > YORDTConfigurations::Count(table_)) {
    table_->SetConfiguration(YORDTConfigurations::kFirst);
  }
}

bool YORModifyDTDialog::HasRows() const { return YORDTConfigurations::Count(table_) > 0; }

bool YORModifyDTDialog::HasValidConfiguration() const {
  return YORDTConfigurations::Exists(table_, table_->GetConfiguration());
}

void YORModifyDTDialog::SetTitle() {
  // activity_ and not the table decides the word, so a handler must set that field before it calls
  // this.
  SetTitle(table_->Name() + " " + kTexts(activity_ ? "Active" : "Inactive") +
           YORDTConfigurations::TitleSuffix(kTexts, table_, table_->GetConfiguration()));
}

// A new list, since its columns follow the associations.
void YORModifyDTDialog::UpdateList() {
  ReplaceList();
  // The filter's check is passed again, as the new list knows nothing of the old one's. Without a
  // table the list stays unfilled.
  if (table_) list_->SetDesignTable(table_, YORDTConfigurationsList::Mode::Direct, filterFrame_->IsChecked());
}

// Being static it needs no dialog, so the command can call it from its destructor.
void YORModifyDTDialog::UpdateTree(const YORIRelationEvents_var& table) {
  if (table) table->SignalModification();
}

// The properties

void YORModifyDTDialog::OnNameModification() {
  if (table_->Rename(nameEditor_->GetText())) return SetTitle();
  nameEditor_->SetText(table_->Name());
  YORShowWarning(kTexts("InvalidName"), kTexts("InvalidNameHd"));
}

// Written to the table at once, not on OK or Apply.
void YORModifyDTDialog::OnCommentModification() { table_->SetComment(commentEditor_->GetText()); }

void YORModifyDTDialog::OnActivityModification() {
  activity_ = activityCheck_->IsChecked();
  activity_ ? TryToActivate() : table_->Deactivate();
  UpdateTree();
  SetTitle();
}

void YORModifyDTDialog::TryToActivate() {
  const int formerCount = AssociationCount();
  const bool isUpdated = table_->UpdateAssociations();
  // Both steps run before either result is tested, unlike in PassesActivationSteps, where a failed
  // update skips the check.
  const bool isChecked = table_->CheckAssociations();
  if (!isUpdated) return;
  // If the update takes the count from 2 to 4, the list's columns no longer fit and the dialog is
  // filled anew. That can lead back here through the checked box, and it stops once an update
  // leaves the count alone.
  if (AssociationCount() != formerCount) SetDesignTable(table_, Setup::Activate);
  if (isChecked) table_->Activate();
}

// The pages

void YORModifyDTDialog::OnPropertySheetChange() {
  const int page = pages_->GetSelectedPage();
  if (page == kAssociationsPage && !associationsFilled_) {
    YORApplicationFrame::SetBusyCursor();
    FillAssociations();
  }
  // The flag is cleared only when the configurations page is opened, so a change survives until
  // then, and several changes cost one rebuild.
  if (page == kConfigurationsPage && std::exchange(associationsChanged_, false)) UpdateList();
}

void YORModifyDTDialog::OnLiteralSelection(const YORIRymParm_var& parameter) {
  // Ignored until FillAssociations has run, as the frame has no table before that.
  if (associationsFilled_) associationsFrame_->SelectParameter(parameter);
}

void YORModifyDTDialog::OnPublisherSelection(const YORIParmPublisher_var& publisher) {
  if (associationsFilled_) associationsFrame_->SetPublisher(publisher);
}

void YORModifyDTDialog::OnAssociationsChange() {
  associationsChanged_ = true;
  const YORErrorScope errors;
  // Without associations no configuration stays chosen. Otherwise a valid one is kept, and one
  // that does not exist gives way to the first.
  if (AssociationCount() == 0) {
    table_->SetConfiguration(YORIDesignTable::kNoConfiguration);
  } else if (!HasValidConfiguration()) {
    table_->SetConfiguration(YORDTConfigurations::kFirst);
  }
  SetTitle();
}

void YORModifyDTDialog::OnConfigurationChange() {
  SetTitle();
  UpdateTree();
}

void YORModifyDTDialog::OnDoubleClickList() {
  // A double click acts like OK, but not when no line is selected.
  if (list_->GetSelect() != YORNoLine) OnOK();
}

// Ending

bool YORModifyDTDialog::PassesActivationSteps() { return table_->UpdateAssociations() && table_->CheckAssociations(); }

// Failed activation steps only skip the activation; the update and the notification still follow.
// A missing configuration stops before both.
void YORModifyDTDialog::OnApply() {
  if (!activity_) {
    table_->Deactivate();
  } else if (!HasValidConfiguration()) {
    return WarnOfMissingConfiguration();
  } else if (PassesActivationSteps()) {
    table_->Activate();
  }
  YOREditorContext::current_.GeometricUpdate();
  SendToFather(GetDiaAPPLYNotification());
}

void YORModifyDTDialog::OnOK() {
  if (RefusesToCloseDuringEdition()) return;
  if (!activity_) {
    table_->Deactivate();
  } else if (!HasValidConfiguration()) {
    // Unlike Apply, OK lets a table without associations through: with a count of 0 the dialog
    // goes on towards closing without activating, with 2 it warns and stays open.
    if (AssociationCount() > 0) return WarnOfMissingConfiguration();
  } else if (PassesActivationSteps()) {
    YORDTConfigurations::Choose(table_, table_->GetConfiguration());
    table_->Activate();
  }
  YOREditorContext::current_.GeometricUpdate();
  UpdateTree();

  const YORSafeSaveStatus status = YORRymParmServices::IsPDMSafeSavable(table_);
  // Returning here withholds the OK notification, so the father is not told to end, although the
  // changes above are already made.
  if (!status) return YORPuxServices::ShowMessageIfNotPDMSafeSavable(this, status.message);
  SendToFather(GetDiaOKNotification());
}

void YORModifyDTDialog::OnCancel() {
  // Done before the edition test, so the value is restored even when the dialog refuses to close.
  table_->SetSynchronous(wasSynchronous_);
  if (RefusesToCloseDuringEdition()) return;
  UpdateTree();
  SendToFather(GetDiaCANCELNotification());
}
