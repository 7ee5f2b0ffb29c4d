#pragma once

#include <functional>

#include "Quillbook/host/commands/StateCommand.h"
#include "Quillbook/host/frame/ApplicationFrame.h"
#include "Quillbook/host/frame/Header.h"
#include "Quillbook/parameter-frames/YORRymParmDriver.h"

class YORRymParamFrame;

// The editors and dialogs that a parameter frame opens from its relation button and its menu.
class YORRymParamEditors : public YOREventSubscriber {
 public:
  explicit YORRymParamEditors(YORRymParamFrame& frame) : frame_(frame) {}
  ~YORRymParamEditors() override;

  void OnRelationButtonPushed(const YORRymParmDriver& driver);

  // On that formula, or on a new one when it is null.
  void OpenEquationEditor(const YORIRymRelationExp_var& formula);

  void CreateMeasure(YORMeasureKind kind);
  void OnRenameSubmenu();
  void OnSubmenuCreateTolerance();
  void OnSubmenuUpdateListOfValues();
  void OnSubmenuEditRange();
  void OnSubmenuComment();

 private:
  // Told whether the user pressed OK, rather than Cancel or the window's close button.
  using CloseHandler = std::function<void(bool confirmed)>;

  // Hides the frame's window until the command ends, however it does. False for a null command.
  bool RunWithFatherHidden(YORCommand* command);

  // The same for a dialog, in a standard command that ends, with the dialog, once the handler has run.
  void RunDialog(YORFrmDialog* dialog, CloseHandler onClose);

  void BindClosing(YORFrmDialog* dialog, const CloseHandler& onClose);

  void EditThroughHeader(YORCommandHeader& header, const YORIRymRelation_var& relation);
  void ChooseConfiguration(const YORIDesignTable_var& table);
  void OnDTConfigDlgOK();

  void StartMeasure(YORCommandHeader& header, const YORIMeasure_var& measureToEdit);
  void OnMeasureEnded();
  void SendNotificationDelayed();

  YORRymParamFrame& frame_;
  YORWeak<YORCommand> measureCommand_;
  YORWeak<YORStateCommand> dialogCommand_;
};
