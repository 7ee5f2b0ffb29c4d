#include "Quillbook/host/visualization/Indicators.h"

#include "Quillbook/host/component/Dictionary.h"

namespace standin {

// There is no 3D view, so the indicators are only kept.
class SymbolManager : public YORISymbolManager {
 public:
  void ShowIndicator(YORIndicator indicator) override { indicators_.push_back(std::move(indicator)); }
  void ClearIndicators() override { indicators_.clear(); }
  const std::vector<YORIndicator>& GetIndicators() const override { return indicators_; }

 private:
  std::vector<YORIndicator> indicators_;
};

YOR_REGISTER_CLASS(SymbolManager, DataExtension, YORBaseUnknown, "YORFrmEditor");
YOR_REGISTER_TIE(SymbolManager, YORISymbolManager);

}  // namespace standin
