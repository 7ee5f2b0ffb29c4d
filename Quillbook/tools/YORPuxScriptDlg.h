#pragma once

#include "Quillbook/core/YORVudRememberSizePositionDlg.h"
#include "Quillbook/host/knowledge/Publisher.h"
#include "Quillbook/host/knowledge/Scripts.h"
#include "Quillbook/host/toolkit.h"

class YORPuxScriptSelectInputsCmd;
class YORPuxSelectScriptInputs;

// The editor of a script macro. Each change is written into the script at once, so Cancel undoes nothing.
// Its owner calls Build and SetEditedScript, forwards the user's picks, and ends it after OK, Cancel or Close.
class YORPuxScriptDlg : public YORVudRememberSizePositionDlg {
  YOR_CLASS(YORPuxScriptDlg, YORVudRememberSizePositionDlg)
  YOR_RESOURCES(YORPuxScriptDlg, YORVudRememberSizePositionDlg)
  YORPuxScriptDlg();
  ~YORPuxScriptDlg() override;

  void Build() override;
  void HideRunButton() { runButton_->Hide(); }

  // A null one has a new script made under the root that is being designed.
  void SetEditedScript(const YORIVudVBScript_var& script);
  static void AppendToMacroSet(const YORIVudVBScript_var& script, const YORIParmPublisher_var& publisher);

  // Inserts the text that resolves the object, if the user has just asked for that.
  void OnBaseSelection(const YORBaseDispatch_var& object);

  // In place of the body's selection.
  void InsertText(const YORUnicodeString& text);

  // Keeps the lines that end with a line feed and occur, line feed and all, nowhere in the body. Line feeds in a row
  // make one.
  void RemoveDuplicates(YORUnicodeString& text) const;

  // Lines count from 1; one beyond the end stands for the last.
  void SetSelectedLine(int line);

  // The body gets the focus a moment later.
  void SetFocusOnEditor();

  void SetNbArgumentsLabelTitle();

 protected:
  virtual void OnTestSyntaxButtonPushed();
  virtual void OnLineColumnEditorChanged();
  virtual void OnCommentEditorChanged();
  virtual void OnCancel() { Leave(GetDiaCANCELNotification()); }
  virtual void OnClose() { Leave(GetWindCloseNotification()); }
  virtual void OnOK();
  virtual void OnInsertResolutionButtonPushed() { insertionRequested_ = true; }
  virtual void OnArgumentsEditorChanged();
  virtual void OnSubEditorChanged();
  virtual void OnBodyEditorChanged();
  virtual void OnBodySelectionChanged();
  virtual void OnNameEditorChanged();
  virtual void OnRunButtonPushed();
  virtual void OnSelectInputsOK();
  virtual void OnSelectInputsCancel();

 private:
  void BuildNameFrame(YORDlgFrame& frame);
  void BuildScriptFrame(YORDlgFrame& frame);
  void BuildSubFrame(YORDlgFrame& frame);
  void BuildLineColumnFrame(YORDlgFrame& frame);

  void ShowScript();
  void CreateScript();
  void GiveCreationComment();
  void ShowName();

  void AskForInputs();
  void EndInputsRequest(YORNotification* outcome);
  void OnInputsCommandGone();
  void RunOutOfSight();
  bool PointOutLastError();

  void DelayedPutFocusOnBodyEditor();
  void CancelDelayedFocus();
  void Leave(YORNotification* notification);

  YORIVudVBScript_var script_;
  YORListValYORUnicodeString argumentNames_;

  YORDlgEditor* nameEditor_ = nullptr;
  YORDlgEditor* commentEditor_ = nullptr;
  YORDlgEditor* subEditor_ = nullptr;
  YORDlgEditor* argumentsEditor_ = nullptr;
  YORDlgLabel* argumentsLabel_ = nullptr;
  YORDlgEditor* bodyEditor_ = nullptr;
  YORDlgEditor* lineEditor_ = nullptr;
  YORDlgEditor* columnEditor_ = nullptr;
  YORDlgPushButton* runButton_ = nullptr;

  YORWeak<YORPuxScriptSelectInputsCmd> inputsCommand_;
  YORWeak<YORPuxSelectScriptInputs> inputsPanel_;

  bool insertionRequested_ = false;
  bool ignoresNextSelectionChange_ = false;
  bool isClosed_ = false;
};
