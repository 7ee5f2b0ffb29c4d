#pragma once

#include "Quillbook/tools/YORVudDebugConfigurationFrm.h"

// The configuration page of the knowledge debugger: the configuration frame above the console.
class YORVudDebugConfigurationSplitterFrm : public YORDlgFrame {
  YOR_CLASS(YORVudDebugConfigurationSplitterFrm, YORDlgFrame)
  YOR_RESOURCES(YORVudDebugConfigurationSplitterFrm, YORDlgFrame)
  explicit YORVudDebugConfigurationSplitterFrm(YORDialog* father);

  YORVudDebugConfigurationFrm* GetConfigurationFrame() const { return configuration_; }

  void FillListOfParm(const YORListValYORBaseUnknown_var& parameters, int shown) {
    configuration_->FillListOfParm(parameters, shown);
  }
  YORVudDebugConfiguration GetMaxConfiguration() const { return configuration_->GetMaxConfiguration(); }

 private:
  YORVudDebugConfigurationFrm* configuration_ = nullptr;
};
