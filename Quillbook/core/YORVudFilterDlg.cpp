/*
 * Lays out the name and type fields, under a feature label if the style asks for one, and turns
 * the user's edits into notifications to the father. A name change reaches OnNameFilter by one of
 * three ways, chosen at construction: the apply button, the editor's own event while recording, or
 * a callback on the typed text.
 */
#include "Quillbook/core/YORVudFilterDlg.h"

#include <utility>

#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/host/knowledge/Switches.h"

namespace {

constexpr YORMsgCatalog kTexts("YORVudFilterDlg");

// The fields: a label and its field a row, with the apply button after the name.
enum FieldRow { kNameRow, kTypeRow };
constexpr int kFieldColumn = 1;
constexpr int kApplyColumn = 2;

}  // namespace

YORVudFilterDlg::YORVudFilterDlg(YORDialog* father, const YORIRymRelation_var& relation, Style style)
    : YORDlgFrame(father, "YORVudFilterDlg", YORDlgFraBare) {
  if (style == Style::WithFeatureLabel) BuildFeatureLabel();
  // The label must be built first: its presence decides whether the fields go in row 1 or row 0.
  YORDlgFrame* fields = BuildFields(featureLabel_ ? 1 : 0);
  SetGridColumnResizable(0);

  if (relation) {
    // On this path nothing listens to the editor, so an edited pattern has no effect until the
    // button is pushed.
    On(fields->Add<YORDlgPushButton>({kNameRow, kApplyColumn}, "VudApplyFilterName_"), &YORVudFilterDlg::OnNameFilter);
  } else {
    FollowTyping();
  }
  On(typeCombo_, &YORVudFilterDlg::OnTypeFilter);
}

void YORVudFilterDlg::BuildFeatureLabel() {
  auto* frame = Add<YORDlgFrame>({0, 0}, "VudFilterFrame2_", YORDlgFraBare);
  featureLabel_ = frame->Add<YORDlgLabel>({0, 0}, "VudFilterFeatureLabel_");
  frame->SetGridColumnResizable(0);
  // Gives the label its text for no publisher, until a filter names one.
  SetFeatureFilter(nullptr);
}

YORDlgFrame* YORVudFilterDlg::BuildFields(int row) {
  auto* frame = Add<YORDlgFrame>({row, 0}, "VudFilterFrame1_", YORDlgFraBare);
  frame->Add<YORDlgLabel>({kNameRow, 0}, "VudFilterNameLabel_");
  nameEditor_ = frame->Add<YORDlgEditor>({kNameRow, kFieldColumn}, "VudFilterName_");
  frame->Add<YORDlgLabel>({kTypeRow, 0}, "VudFilterTypeLabel_");
  typeCombo_ = frame->Add<YORDlgCombo>({kTypeRow, kFieldColumn}, "VudFilterTypeCbo_", YORDlgCmbDropDown);
  frame->SetGridColumnResizable(kFieldColumn);
  return frame;
}

// A record holds committed texts, not keys.
void YORVudFilterDlg::FollowTyping() {
  if (YORRecord::IsMainActive()) {
    On(nameEditor_, &YORVudFilterDlg::OnNameFilter);
  } else {
    nameEditor_->SetInputCallback([this](const YORUnicodeString& text) { OnNameInput(text); });
  }
}

void YORVudFilterDlg::OnNameInput(const YORUnicodeString& text) {
  static YORUnicodeString lastTextOfAnyFrame = kAnyName;
  // The exchange stores the new text and returns the former one, so a callback that repeats a text
  // sends nothing: after "*", the inputs "a", "a" and "ab" send two notifications.
  if (std::exchange(lastTextOfAnyFrame, text) != text) OnNameFilter();
}

void YORVudFilterDlg::AddFilterType(const YORUnicodeString& type) {
  // For a type already listed, the selection stays as it is.
  if (HasFilter(type)) return;
  typeCombo_->AddLine(type);
  SetFilterType(type);
}

void YORVudFilterDlg::SetFilterType(const YORUnicodeString& type) {
  typeCombo_->SetSelect(HasFilter(type) ? typeCombo_->FindLine(type) : 0);
}

void YORVudFilterDlg::SetFeatureFilter(const YORIParmPublisher_var& publisher) {
  if (featureLabel_)
    featureLabel_->SetTitle(
        kTexts("YORVudFilterDlg.VudFilterFeatureLabel_.Text", YORPuxServices::DisplayNameOf(publisher)));
}
