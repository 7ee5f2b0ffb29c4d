/*
 * Adapts the general expression editor to a table filter: it adds an Apply button that runs the
 * same handler as OK, a multiline text area, and a wizard opened in the Check context.
 */
#include "Quillbook/design-tables/YORRymDTRequestDlg.h"

#include "Quillbook/expression-editor/YORVudWizard.h"

namespace {

constexpr int kTextWidth = 50;
constexpr int kTextHeight = 8;

}  // namespace

// The base class is initialised before the members, so it receives the raw pointer while the
// argument still owns the parser; ownership moves afterwards.
YORRymDTRequestDlg::YORRymDTRequestDlg(YORDialog* parent, YORString name, YORIRymRelationExp_var filter,
                                       std::unique_ptr<YORRymParser> parser, const YORIParmPublisher_var& publisher,
                                       YORDlgStyle style)
    : YORVudEditorDlg(parent, std::move(name), parser.get(), publisher, style | YORDlgWndApply),
      filter_(std::move(filter)),
      ownedParser_(std::move(parser)) {}

void YORRymDTRequestDlg::Build() {
  YORVudEditorDlg::Build();
  if (legacyLayout_) OnDisplayWizardNotification();
  On(this, GetDiaAPPLYNotification(), &YORRymDTRequestDlg::OnOKNotification);
}

void YORRymDTRequestDlg::CreateTextArea() { AddTextArea(this, YORDlgEdtMultiline, kTextWidth, kTextHeight); }

void YORRymDTRequestDlg::CreateWizard() {
  wizard_ = new YORVudWizard(this, WizardEditionContext::Check);
  wizard_->FillTypeListDependingOnPublisher(knownParameters_);
  SetFocusOnTextArea();
}
