#pragma once

#include "Quillbook/core/YORVudRememberSizePositionDlg.h"
#include "Quillbook/host/frame/Editor.h"
#include "Quillbook/tools/YORVudRecursiveTimerVisitor.h"

class YORVudDebugConfigurationSplitterFrm;
class YORVudDebugRelationFrm;
class YORVudTypeWizard;

// The knowledge debugger, which records how relations are evaluated. It is a command of its own, and shows itself.
class YORKnowledgeDebugDialog : public YORVudRememberSizePositionDlg {
  YOR_CLASS(YORKnowledgeDebugDialog, YORVudRememberSizePositionDlg)
  YOR_RESOURCES(YORKnowledgeDebugDialog, YORVudRememberSizePositionDlg)
  YORKnowledgeDebugDialog();

  // Lists the parameters below the first selected object, in place of those that are listed.
  void FillParameterWithCSO();

  // Adds those below the publisher to the list, slice by slice.
  void FindAllParameters(const YORIParmPublisher_var& publisher);

 protected:
  void Build() override;
  virtual void OnYORKnowledgeDebugDialogDiaCLOSENotification() { RequestDelayedDestruction(); }

 private:
  void BuildPages();
  void CSOChanged() { FillParameterWithCSO(); }
  void UpdateListOfParm();
  void OnBegin() { evaluationPage_->SetSensitive(false); }
  void OnStop();
  void OnWizard();
  void OnWizardCloseNotification();
  void OnSelectionNotification();

  YORDlgTabPage* evaluationPage_ = nullptr;
  YORDlgTabContainer* tabs_ = nullptr;
  YORWeak<YORFrmEditor> editor_;
  YORVudDebugRelationFrm* relationFrame_ = nullptr;
  YORVudDebugConfigurationSplitterFrm* splitterFrame_ = nullptr;
  YORWeak<YORVudTypeWizard> typeWizard_;
  YORListValYORBaseUnknown_var collected_;  // the visitor fills it, so it must go after that
  YORVudRecursiveTimerVisitor_var visitor_;
  int passedCount_ = 0;
};
