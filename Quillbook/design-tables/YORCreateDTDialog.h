#pragma once

#include "Quillbook/design-tables/YORDTFiles.h"
#include "Quillbook/host/frame/ApplicationFrame.h"
#include "Quillbook/host/sheets/DesignTable.h"
#include "Quillbook/host/text/Catalog.h"
#include "Quillbook/host/toolkit.h"

class YORRymChooseParametersDlg;
class YORRymSelectionCmd;

// Asks for the name, comment, source and destination of a new design table, then for its parameters if they are its
// source, then for its file. Once the table works it starts its edition and sends its father OK; it sends Cancel when
// the user or a failure ends it.
class YORCreateDTDialog : public YORFrmDialog {
  YOR_CLASS(YORCreateDTDialog, YORFrmDialog)
  YOR_RESOURCES(YORCreateDTDialog, YORFrmDialog)

  static constexpr YORMsgCatalog kTexts{"YORCreateDTDialog"};

  // Otherwise a table goes into the current relation set at once.
  static bool OffersDestination() { return !YORGetEnv("RYM_OLD_CCP"); }

  YORCreateDTDialog(YORDialog* father, YORString name);
  ~YORCreateDTDialog() override;

  // Also creates the table, for its default name and comment.
  void Build() override;

  // Ignored unless the destination's line is selected.
  void SetDestination(const YORIParmPublisher_var& publisher);

  // True until the user cancels or accepts a file.
  bool GetUndoAtCancel() const { return undoAtCancel_; }

  // Unless the creation has succeeded, removes the table, its sheet and a relation set that was made only for it.
  void RemoveUnfinishedTable();

 private:
  // YORCreateDTDialog.cpp
  void BuildFields();
  void BuildSheetOptions();
  void BuildDestination();
  void CreateTable();
  YORIRymDesignTableFactory_var Factory() const;
  void ShowDestination(const YORIParmPublisher_var& publisher);
  bool IsFromCurrentValues() const { return FromCurrentRButton->IsChecked(); }

  void OnEditorFocusIn();
  void OnOK();
  void OnCancel();
  void PlaceTable();
  void ChooseParameters();
  void OnChooseParametersOK();
  void OnChooseParametersCancel();
  void EndParameterChoice(YORNotification* notification);
  void ChooseFile();
  void OnFileCancel();

  // YORCreateDTDialogCreation.cpp
  void OnFileOK();
  bool CompleteTable(const YORUnicodeString& path);
  void CreateSheet(DesignTableFileKind kind);
  bool CreateFile(const YORUnicodeString& path, DesignTableFileKind kind);
  bool LinkFile(const YORUnicodeString& path, DesignTableFileKind kind);
  void NameTable();
  bool FillTable();
  bool AssociateChosenParameters();
  void RecordCreation() const;

  YORDlgEditor* NameEditor = nullptr;
  YORDlgEditor* CommentEditor = nullptr;
  YORDlgRadioButton* FromCurrentRButton = nullptr;
  YORDlgRadioButton* HorizontalButton = nullptr;
  YORDlgEditor* SheetIndexEditor = nullptr;
  YORDlgSelectorList* destinationEditor = nullptr;  // null unless a destination is offered

  YORWeak<YORRymChooseParametersDlg> parametersChooser_;
  YORWeak<YORRymSelectionCmd> choiceCommand_;
  YORWeak<YORRymDTFileDlg> fileChooser_;

  const YORIParmPublisher_var root_;
  const bool hadRelationSet_;
  YORIParmPublisher_var destination_;  // null stands for the current relation set
  YORIDesignTable_var table_;
  YORIRymSheet_var sheet_;
  YORListValYORBaseUnknown_var chosenParameters_;
  bool undoAtCancel_ = true;
  bool succeeded_ = false;
};
