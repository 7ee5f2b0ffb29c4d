#pragma once

#include "Quillbook/host/knowledge/ParameterEditor.h"
#include "Quillbook/tools/YORVudDebugWidgets.h"

YOR_NOTIFICATION(YORBeginRecordNotification);
YOR_NOTIFICATION(YORStopRecordNotification);

// What the user has chosen to record.
struct YORVudDebugConfiguration {
  bool relations = false;
  bool parameters = false;
  bool errors = false;
  bool behaviors = false;
  ExecutionStepLevel level = ExecutionStepLevel::None;
};

// Chooses what the knowledge debugger records, runs the recording, and lets the user change parameters meanwhile.
// The debug session ends with it.
class YORVudDebugConfigurationFrm : public YORDlgFrame {
  YOR_CLASS(YORVudDebugConfigurationFrm, YORDlgFrame)
  YOR_RESOURCES(YORVudDebugConfigurationFrm, YORDlgFrame)
  // The name of the father to which it sends its two notifications.
  static constexpr const char* kDebuggerName = "YORKnowledgeDebugDialog";

  // For FillListOfParm.
  static constexpr int kClearList = -1;

  explicit YORVudDebugConfigurationFrm(YORDialog* father);
  ~YORVudDebugConfigurationFrm() override;

  void Build();
  void InitPreferences();

  // Appends those that come after the first `shown` and that the user may see.
  void FillListOfParm(const YORListValYORBaseUnknown_var& parameters, int shown);

  YORVudDebugConfiguration GetMaxConfiguration() const;
  void RestoreLevelOfDetails() const { levelButtons_.Apply(); }

  virtual YORNotification* GetStopRecordNotification() { return &stopNotification_; }
  virtual YORNotification* GetBeginRecordNotification() { return &beginNotification_; }

 protected:
  virtual void OnPushButtonResetPushBActivateNotification();
  virtual void OnPushButtonPausePushBActivateNotification();
  virtual void OnMultiListParametersListSelectNotification();
  virtual void OnCheckButtonRelationChkBModifyNotification();
  virtual void OnCheckButtonErrorsChkBModifyNotification();
  virtual void OnCheckButtonBehaviorsChkBModifyNotification();
  virtual void OnPushButtonStopPushBActivateNotification();
  virtual void OnPushButtonStartPushBActivateNotification();

 private:
  enum class State { Idle, Recording, Paused };

  void BuildChoices();
  void BuildExecutionButtons();
  void BuildParameterList();
  void BuildParameterEditor();
  void Enter(State state);
  void SendToDebugger(YORNotification* notification);
  void RefreshValues();

  State state_ = State::Idle;
  YORDlgFrame* levelFrame_ = nullptr;
  YORVudDebugLevelButtons levelButtons_;
  YORDlgFrame* objectsFrame_ = nullptr;
  YORDlgCheckButton* relations_ = nullptr;
  YORDlgCheckButton* parameters_ = nullptr;
  YORDlgCheckButton* errors_ = nullptr;
  YORDlgCheckButton* behaviors_ = nullptr;  // only in the development stage
  YORDlgPushButton* start_ = nullptr;
  YORDlgPushButton* stop_ = nullptr;
  YORDlgPushButton* pause_ = nullptr;
  YORDlgPushButton* reset_ = nullptr;
  YORDlgMultiList* parameterList_ = nullptr;
  YORDlgEditor* parameterName_ = nullptr;
  YORIParameterEditor_var parameterEditor_;
  YORBeginRecordNotification beginNotification_;
  YORStopRecordNotification stopNotification_;
  YORListVal<YORIRymParm_var> listedParameters_;
};
