#pragma once

#include "Quillbook/host/toolkit/CodeEditor.h"
#include "Quillbook/tools/YORVudDebugWidgets.h"
#include "Quillbook/tools/YORVudDlgCheckList.h"
#include "Quillbook/tools/YORVudTraceFolder.h"
#include "Quillbook/tools/YORVudTracePage.h"

// Asks the frame's father to open the type browser, or to close it.
YOR_NOTIFICATION(YORWizardNotification);

// The evaluation page of the knowledge debugger: the recorded objects, and their traces as an HTML page.
class YORVudDebugRelationFrm : public YORDlgFrame {
  YOR_CLASS(YORVudDebugRelationFrm, YORDlgFrame)
  YOR_RESOURCES(YORVudDebugRelationFrm, YORDlgFrame)
  explicit YORVudDebugRelationFrm(YORDialog* father);
  ~YORVudDebugRelationFrm() override { traceFolder_.DeletePages(); }

  // When a recording has stopped, call these four in this order. The first offers the details that were recorded, and
  // Reset deletes the pages of the former recording.
  void SetMaxConfiguration(bool parameters, bool errors, ExecutionStepLevel level);
  void FillMultiList();
  virtual void Reset() { traceFolder_.DeletePages(); }
  void RecomputeTraces();

  virtual YORNotification* GetWizardNotification() { return &wizardNotification_; }

  // The text that the type browser follows. The traces are in an HTML view, so this frame links none.
  virtual YORQZEditorDlg* GetEditorLinkedWithTheWizard() const { return linkedEditor_; }

  virtual void OnbrowseFileLocalOK();
  virtual void OnCancel() { YORDiscard(saveBox_); }

 protected:
  YORQZEditorDlg* linkedEditor_ = nullptr;

 private:
  void Build();
  void BuildRelationList(YORDialog& frame);
  void BuildDetails(YORDialog& frame);
  void BuildTraceView(YORDialog& frame);
  void InitPreferences();

  void AddLine(const YORBaseUnknown_var& object);
  YORBaseUnknown_var CurrentObject() const;
  void OnRelationSetChosen();
  void OnErrorDetailsToggled();
  void OnRelationSelected();
  void OnRelationActivated();

  std::string PageName() const;
  std::string RenderTraces() const;
  void FillHTMLView();
  void DisplayPage();

  void OnFind();
  void OnOpenWeb();
  void OnSave();

  YORListValYORBaseUnknown_var recordedObjects_;
  YORDlgRadioButton* allRelations_ = nullptr;
  YORDlgRadioButton* selectedRelations_ = nullptr;
  YORVudDlgCheckList* relationList_ = nullptr;
  YORVudDebugLevelButtons levelButtons_;
  YORDlgCheckButton* parameterDetails_ = nullptr;
  YORDlgCheckButton* errorDetails_ = nullptr;
  YORDlgCombo* findCombo_ = nullptr;
  YORDlgHtmlView* htmlView_ = nullptr;
  YORWizardNotification wizardNotification_;
  YORWeak<YORIFmuDialogBox> saveBox_;
  YORVudTraceFolder traceFolder_;
  std::string pageName_;
  YORVudTracePage page_;
  bool displayHasFailed_ = false;
};
