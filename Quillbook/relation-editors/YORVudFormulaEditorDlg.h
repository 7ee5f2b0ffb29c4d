#pragma once

#include "Quillbook/expression-editor/YORVudEditorDlg.h"

// The editor of a formula. Above the text stands the name of the output, which is renamed as soon as that is changed.
class YORVudFormulaEditorDlg : public YORVudEditorDlg {
  YOR_CLASS(YORVudFormulaEditorDlg, YORVudEditorDlg)
  YORVudFormulaEditorDlg(YORDialog* parent, YORString name, YORIRymParm_var output, YORRymParser* parser,
                         const YORIParmPublisher_var& publisher, YORDlgStyle style,
                         IncrementalMode incrementalMode = IncrementalMode::AsPreferred);

  // Without an output it builds nothing, and sends Cancel.
  void Build() override;

 private:
  static constexpr YORMsgCatalog kTexts{"YORVudEditorDlg"};

  void CreateOutputFrame();
  YORUnicodeString PlainNameOf(const YORIRymParm_var& parameter) const;
  bool IsNamePreexisting(const YORUnicodeString& name) const;
  void OnRenameNotification();

  const YORIRymParm_var output_;
  YORDlgEditor* nameField_ = nullptr;
};
