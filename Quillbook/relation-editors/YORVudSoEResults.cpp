/*
 * Shows how a solve ended, in a modal dialog with the solver's report between two state icons.
 * When the set's errors option is on, Build also adds a More button and a hidden list of
 * constraints. The list is filled from the set on the first press of More, so a user who never
 * asks for it does not wait for it. OK and the window's close button both end in a delayed
 * destruction, so the creator need not delete the dialog.
 */
#include "Quillbook/relation-editors/YORVudSoEResults.h"

#include "Quillbook/host/frame/ApplicationFrame.h"

namespace {

constexpr int kReportLineCount = 8;
constexpr int kNarrowWidth = 5;
constexpr int kEquationWidth = 40;

enum DescriptionColumn { kLeftIconColumn, kReportColumn, kRightIconColumn };
enum ListColumn { kMarkColumn, kNumberColumn, kEquationColumn, kColumnCount };

// The description above the More button, and the constraint list beside both.
enum GridRow { kDescriptionRow, kMoreRow };
// The list stands in the second column and spans both rows, while the description and the button
// share the first column.
constexpr int kConstraintListColumn = 1;
constexpr int kConstraintListRows = 2;

YORDlgMultiList::Cells RowOf(const YORSolvedConstraint& constraint) {
  const int number = constraint.isViolated ? constraint.number + 1 : constraint.number;
  return {constraint.isViolated ? "x" : " ", YORUnicodeString::FromNumber(number), constraint.text};
}

}  // namespace

YORVudSoEResults::YORVudSoEResults(YORIRymSetOfEquations_var set)
    : YORDlgDialog(YORMainWindow(), "YORVudSoEResults",
                   YORDlgWndPlainBorder | YORDlgWndModal | YORDlgWndOK | YORDlgGridLayout),
      set_(std::move(set)) {}

void YORVudSoEResults::Build() {
  BuildDescription();
  if (set_ && set_->ErrorsMode()) BuildConstraintList();
  On(this, GetDiaOKNotification(), &YORVudSoEResults::RequestDelayedDestruction);
  On(this, GetWindCloseNotification(), &YORVudSoEResults::RequestDelayedDestruction);
}

void YORVudSoEResults::BuildDescription() {
  auto* frame = Add<YORDlgFrame>({kDescriptionRow, 0}, "DescriptionFrame", YORDlgFraNoTitle | YORDlgGridLayout);
  // A null set gets the KO icon, just like a solve without success.
  const char* icon = set_ && YORIsSuccess(set_->GetStatus()) ? "StateIconOK" : "StateIconKO";
  for (const int column : {kLeftIconColumn, kRightIconColumn}) frame->Add<YORDlgLabel>({0, column}, icon);

  const YORListValYORUnicodeString lines = (set_ ? set_->GetReport() : YORUnicodeString()).Split("\n");
  // Positions in the list count from 1, but grid rows count from 0. A report of three lines leaves
  // labels 4 to 8 empty, and lines after the eighth are not shown.
  for (int number = 1; number <= kReportLineCount; ++number) {
    auto* label = frame->Add<YORDlgLabel>({number - 1, kReportColumn}, "StateText" + std::to_string(number));
    label->SetTitle(lines.HasPosition(number) ? lines[number] : YORUnicodeString());
  }
}

void YORVudSoEResults::BuildConstraintList() {
  moreButton_ = Add<YORDlgPushButton>({.row = kMoreRow, .attachment = YORGridLeft | YORGridTop}, "MoreButton");
  moreButton_->SetTitle(kTexts("MoreButton.Title1"));
  On(moreButton_, &YORVudSoEResults::OnMoreNotification);

  constraintList_ = Add<YORDlgMultiList>({.column = kConstraintListColumn, .rowSpan = kConstraintListRows},
                                         "AllConstraintList", YORDlgLstSortable | YORDlgLstMultiSelect);
  // Stays hidden and empty until OnMoreNotification, which takes a visible list to mean that the
  // work is done.
  constraintList_->Hide();
  SetGridRowResizable(kMoreRow);
  SetGridColumnResizable(kConstraintListColumn);
}

// The button that leads here exists only when Build found a set with its errors option on, so
// neither set_ nor constraintList_ is null.
void YORVudSoEResults::OnMoreNotification() {
  YORDlgMultiList& list = *constraintList_;
  // A second pass would add every line again.
  if (list.IsShown()) return;
  list.SetColumnTitles({kTexts("CntSelectorList.ColumnTitle1"), kTexts("CntSelectorList.ColumnTitle2"),
                        kTexts("CntSelectorList.ColumnTitle3")});
  list.SetVisibleColumnCount(kColumnCount);
  list.SetColumnTextWidth(kMarkColumn, kNarrowWidth);
  list.SetColumnHidden(kNumberColumn, true);
  list.SetColumnTextWidth(kEquationColumn, kEquationWidth);
  // Constraints are numbered from 1, and the first index that yields none ends the loop.
  for (int index = 1; const auto constraint = set_->GetConstraint(index); ++index) list.AddLine(RowOf(*constraint));

  moreButton_->SetSensitive(false);
  list.Show();
  Notify(GetWindSizeNotification());
}
