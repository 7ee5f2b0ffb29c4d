#include "Quillbook/tools/YORVudDebugConfigurationSplitterFrm.h"

#include "Quillbook/tools/YORVudDebugConsoleFrm.h"

YORVudDebugConfigurationSplitterFrm::YORVudDebugConfigurationSplitterFrm(YORDialog* father)
    : YORDlgFrame(father, "YORVudDebugConfigurationSplitterFrm", YORBorderlessGridFrame) {
  constexpr double kConfigurationShare = 70;
  auto* splitter = Add<YORDlgSplitter>("VudDebugConfigurationSplitter", YORDlgVertical | YORDlgSplLiveSash);
  splitter->SetSashPosition(kConfigurationShare);
  Attach4Sides(splitter);

  configuration_ = new YORVudDebugConfigurationFrm(splitter);
  configuration_->Build();
  new YORVudDebugConsoleFrm(splitter);
}
