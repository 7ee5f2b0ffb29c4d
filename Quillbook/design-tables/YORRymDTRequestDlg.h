#pragma once

#include <memory>

#include "Quillbook/expression-editor/YORVudEditorDlg.h"

// The expression editor for the filter of a design table.
class YORRymDTRequestDlg : public YORVudEditorDlg {
  YOR_CLASS(YORRymDTRequestDlg, YORVudEditorDlg)
  YOR_RESOURCES(YORRymDTRequestDlg, YORVudEditorDlg)
  // It takes the parser, which a pending parse may need for as long as the dialog lives.
  YORRymDTRequestDlg(YORDialog* parent, YORString name, YORIRymRelationExp_var filter,
                     std::unique_ptr<YORRymParser> parser, const YORIParmPublisher_var& publisher, YORDlgStyle style);

  void Build() override;

  const YORIRymRelationExp_var& GetFilter() const { return filter_; }

 protected:
  void CreateTextArea() override;
  void CreateWizard() override;

 private:
  const YORIRymRelationExp_var filter_;
  const std::unique_ptr<YORRymParser> ownedParser_;
};
