/*
 * Builds the editing dialog of a rule, a law or a check, choosing its texts by the type that the
 * constructor reads from the relation. Build lets the base class lay out the text area first, then
 * sets title and helps and, for a check, puts a frame with severity and message above the text.
 * During macro recording or replay the message has a plain field, and two callbacks copy its text
 * into the message parameter. Otherwise the parameter's own frame edits it, and messageField_
 * stays null, which the severity callback tests for.
 */
#include "Quillbook/relation-editors/YORVudRuleCheckEditorDlg.h"

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/core/YORFrameStyles.h"
#include "Quillbook/expression-editor/YORVudRuleCheckWizard.h"
#include "Quillbook/host/knowledge/ParameterEditor.h"
#include "Quillbook/host/knowledge/Switches.h"
#include "Quillbook/parameter-frames/YORRymParamFrame.h"

namespace {

constexpr int kTextWidth = 50;
constexpr int kTextHeight = 10;
constexpr int kMessageFieldWidth = 15;
constexpr int kMessageFrameWidth = 12;

enum SeverityColumn { kSeverityLabelColumn, kSeverityColumn, kMessageLabelColumn, kMessageColumn };

// A parameter that is no feature passes through unchanged, and so does null; only a feature marked
// as removed turns into null. Later code can therefore treat a lost parameter and an absent one
// alike.
YORIRymParm_var UnlessRemoved(const YORIRymParm_var& parameter) {
  const YORISpecObject_var feature = parameter;
  return feature && feature->IsRemoved() ? nullptr : parameter;
}

bool IsRule(const YORIRymType_var& type) { return type == YORRymContext::RelationExpPgType(); }

}  // namespace

YORVudRuleCheckEditorDlg::YORVudRuleCheckEditorDlg(YORDialog* parent, YORString name,
                                                   const YORIRymRelationExp_var& relation, YORUnicodeString initialText,
                                                   YORRymParser* parser, const YORIParmPublisher_var& publisher,
                                                   YORDlgStyle style)
    : YORVudEditorDlg(parent, std::move(name), parser, publisher, style),
      initialText_(std::move(initialText)),
      relationType_(relation->Type()) {
  SetRelation(relation);
}

void YORVudRuleCheckEditorDlg::Build() {
  YORVudEditorDlg::Build();
  BuildEditorTitle();
  // A law has a title of its own but shares the check's helps, since only the rule is told apart
  // here.
  const YORString textKey = IsRule(relationType_) ? "RuleEditorDlg.text_editor" : "CheckEditorDlg.text_editor";
  textArea_->SetLongHelp(kTexts(textKey + ".LongHelp"));
  textArea_->SetHelp(kTexts(textKey + ".Help"));

  if (relationType_ == YORRymContext::RelationExpCtrType()) CreateSeverityFrame();
  if (IsBodyEmpty()) {
    ShowText(initialText_);
    textArea_->SetCaret(initialText_.Length());
  }
  if (legacyLayout_) OnDisplayWizardNotification();
  On(this, GetDiaAPPLYNotification(), &YORVudRuleCheckEditorDlg::OnApplyNotification);
}

// The check's key is the fallback that a rule or a law replaces. An inactive law, for example,
// gets the text of LawEditorDlg.Inactive.Title, with the relation's name filled in.
void YORVudRuleCheckEditorDlg::BuildEditorTitle() {
  YORString key = "CheckEditorDlg";
  if (IsRule(relationType_)) key = "RuleEditorDlg";
  if (relationType_ == YORRymContext::LawType()) key = "LawEditorDlg";
  SetTitle(kTexts(key + (relation_->IsActive() ? ".Active.Title" : ".Inactive.Title"), relation_->Name()));
}

void YORVudRuleCheckEditorDlg::CreateTextArea() {
  AddTextArea(SplitterOrDialog(), YORDlgEdtMultiline, kTextWidth, kTextHeight);
}

void YORVudRuleCheckEditorDlg::CreateWizard() {
  wizard_ = new YORVudRuleCheckWizard(SplitterOrDialog(), relationType_);
  FillTypeListOfWizardDependingOnPublisher(knownParameters_);
}

void YORVudRuleCheckEditorDlg::OnApplyNotification(YORCommand* sender, YORNotification* notification, void* data) {
  OnOKNotification(sender, notification, data);
}

// A check's severity and message

void YORVudRuleCheckEditorDlg::CreateSeverityFrame() {
  const YORIRymCheck_var spec_rel = relation_;
  YOR_ASSERT(spec_rel != NULL_var);
  severity_ = UnlessRemoved(spec_rel->SeverityParameter());
  message_ = UnlessRemoved(spec_rel->MessageParameter());

  YORDlgFrame& frame = *Add<YORDlgFrame>("frSeverity", YORBareGridFrame);
  frame.SetGridColumnResizable(kMessageColumn);
  if (severity_) CreateSeverityControl(frame);
  if (message_) {
    frame.Add<YORDlgLabel>({.column = kMessageLabelColumn}, "message_label");
    YORRecord::IsMainActive() ? CreateMessageField(frame) : CreateMessageFrame(frame);
  }
  PlaceAboveText(&frame);

  // Called once by hand, since no change event comes for the severity that the check already has.
  // It sets the field's sensitivity and, unless the severity is silent, stores the default message
  // that the field may be showing.
  OnChangeSeverityNotification();
  AddCallback(this, severity_.get(), YORIParmEvents::ValueChangeEvent(),
              &YORVudRuleCheckEditorDlg::OnChangeSeverityNotification);
}

void YORVudRuleCheckEditorDlg::CreateSeverityControl(YORDlgFrame& frame) {
  frame.Add<YORDlgLabel>({.column = kSeverityLabelColumn}, "check_severity_label");
  const YORIRymParamFrame_var maker = severity_;
  // A severity that offers no frame of its own leaves just the label in the row.
  if (!maker) return;
  YORRymParamFrame* control =
      maker->CreateParamFrame(nullptr, &frame, YORRymNoLabel | YORRymNoRename | YORRymNoFormula);
  control->SetEditorHelps({}, {}, kTexts("frSeverity.check_severity_combo.LongHelp"));
  control->SetGridConstraints({.column = kSeverityColumn});
}

void YORVudRuleCheckEditorDlg::CreateMessageField(YORDlgFrame& frame) {
  const YORUnicodeString& message = message_->Value().AsText();
  messageField_ = frame.Add<YORDlgEditor>({.column = kMessageColumn}, "message_editor");
  messageField_->SetVisibleTextWidth(kMessageFieldWidth);
  messageField_->SetText(message.IsEmpty() ? DefaultMessage() : message);
  On(messageField_, &YORVudRuleCheckEditorDlg::OnEditMessageNotification);
}

void YORVudRuleCheckEditorDlg::CreateMessageFrame(YORDlgFrame& frame) {
  if (const YORIRymParamFrame_var maker = message_) {
    YORRymParamFrame* control =
        maker->CreateParamFrame(YOREditorContext::current_.ResetRoot(), &frame, YORRymNoLabel, "message_editor");
    control->SetVisibleTextWidth(kMessageFrameWidth);
    control->SetGridConstraints({.column = kMessageColumn});
  }
  // No field callback exists on this path, so the default goes straight into the parameter, and
  // only where it is empty and may be written.
  if (message_->Value().AsText().IsEmpty() && !message_->IsReadOnly()) message_->Valuate(DefaultMessage());
}

YORUnicodeString YORVudRuleCheckEditorDlg::DefaultMessage() const {
  return kTexts("frSeverity.message_editor.default", relation_->Name());
}

void YORVudRuleCheckEditorDlg::OnChangeSeverityNotification() {
  // Without a plain field there is nothing to enable or to copy, as when the message has its own
  // frame.
  if (!severity_ || !messageField_) return;
  const bool speaks = YORPuxServices::Show(severity_) != "Silent";
  messageField_->SetSensitive(speaks);
  // Under a silent severity the field is greyed and the parameter keeps its message; the field's
  // text is stored once the severity speaks again.
  if (speaks) OnEditMessageNotification();
}

// Needs both pointers: the field is made only when message_ is not null, and the callers run only
// once it exists.
void YORVudRuleCheckEditorDlg::OnEditMessageNotification() { message_->Valuate(messageField_->GetText()); }
