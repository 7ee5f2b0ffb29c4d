#pragma once

#include "Quillbook/expression-editor/YORVudEditorDlg.h"

class YORCreateParamButton;

// The editor of a law, with the list of its formal parameters. These are created, renamed and removed on the law at
// once, whatever becomes of the text.
class YORVudLawEditorDlg : public YORVudEditorDlg {
  YOR_CLASS(YORVudLawEditorDlg, YORVudEditorDlg)
  YOR_RESOURCES(YORVudLawEditorDlg, YORVudEditorDlg)
  // The law must not be null. The initial text is shown in place of an empty body. Apply is added to the style.
  YORVudLawEditorDlg(YORDialog* parent, YORString name, const YORIRymRelationExp_var& law, YORUnicodeString initialText,
                     YORRymParser* parser, const YORIParmPublisher_var& publisher, YORDlgStyle style);

  void Build() override;

  // Whether OK selects the law.
  void AddToCSO(bool adds) { addsToSelection_ = adds; }

 protected:
  void CreateTextArea() override;
  void CreateWizard() override;
  bool OnOKPostTreatment(const YORIRymType_var& type, YORParseStatus status, bool isApply) override;
  virtual void BuildEditorTitle();

 private:
  static constexpr YORMsgCatalog kTexts{"YORVudLawEditorDlg"};

  void CreateFormalParametersFrame();
  void BindFormalParametersFrame();
  void FillMultiList();
  void ChangeParameter(const YORIRymParm_var& parameter);
  YORIRymParm_var SelectedFormal() const;
  int LastLine() const { return formals_.Size() - 1; }
  YORUnicodeString NameOf(const YORIRymParm_var& formal) const { return formal->RelativeName(relation_); }
  void GiveDefaultName(const YORIRymParm_var& formal) const;

  void NewFormalParam();
  void OnListSelection();
  void OnListDoubleClick();
  void OnNameEditorChanged();
  void OnRemoveParameter();

  const YORUnicodeString initialText_;
  bool addsToSelection_ = false;
  YORListVal<YORIRymParm_var> formals_;  // in the order of the list's lines
  YORIRymParm_var currentParameter_;     // the one in the name field

  YORDlgMultiList* parameterList_ = nullptr;
  YORDlgEditor* nameField_ = nullptr;
  YORCreateParamButton* newButton_ = nullptr;
  YORDlgPushButton* removeButton_ = nullptr;
};
