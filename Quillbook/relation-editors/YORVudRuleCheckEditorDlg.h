#pragma once

#include "Quillbook/expression-editor/YORVudEditorDlg.h"

// The editor of a rule, a check or a constraint satisfaction. A check has its severity and its message above the text;
// both change at once, whatever becomes of the text.
class YORVudRuleCheckEditorDlg : public YORVudEditorDlg {
  YOR_CLASS(YORVudRuleCheckEditorDlg, YORVudEditorDlg)
  YOR_RESOURCES(YORVudRuleCheckEditorDlg, YORVudEditorDlg)
  // The relation must not be null. The initial text is shown in place of an empty body.
  YORVudRuleCheckEditorDlg(YORDialog* parent, YORString name, const YORIRymRelationExp_var& relation,
                           YORUnicodeString initialText, YORRymParser* parser, const YORIParmPublisher_var& publisher,
                           YORDlgStyle style);

  void Build() override;

 protected:
  void CreateTextArea() override;
  void CreateWizard() override;
  virtual void BuildEditorTitle();

  // Stores the text as OK does; the command goes on.
  void OnApplyNotification(YORCommand* sender, YORNotification* notification, void* data);

  const YORUnicodeString initialText_;
  const YORIRymType_var relationType_;

 private:
  static constexpr YORMsgCatalog kTexts{"YORVudRuleCheckEditorDlg"};

  void CreateSeverityFrame();
  void CreateSeverityControl(YORDlgFrame& frame);
  void CreateMessageField(YORDlgFrame& frame);
  void CreateMessageFrame(YORDlgFrame& frame);
  YORUnicodeString DefaultMessage() const;
  void OnChangeSeverityNotification();
  void OnEditMessageNotification();

  // Of a check; each is null when the check has lost it.
  YORIRymParm_var severity_;
  YORIRymParm_var message_;

  YORDlgEditor* messageField_ = nullptr;  // in place of the message's frame, while a macro is recorded or replayed
};
