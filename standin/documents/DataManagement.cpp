/*
 * Answers questions about proxies, safe saving and cluster containers from the values in
 * TheAnswers().storage, without looking into the documents themselves.
 */
#include "Quillbook/host/documents/DataManagement.h"

#include "Quillbook/host/component/Dictionary.h"
#include "standin/documents/Feature.h"
#include "standin/host/Answers.h"

using standin::Feature;
using standin::TheAnswers;

namespace {

class DataManagementLink : public YORIRymKnowledgeHaldenLink {
 public:
  bool HoldsProxy() const override {
    // The match is by display name, so features that share a name get the same answer.
    return TheAnswers().storage.proxyHolders.contains(YORQuery<Feature>(this)->DisplayName().Utf8());
  }
};

}  // namespace

YOR_REGISTER_CLASS(DataManagementLink, CodeExtension, YORBaseUnknown, Feature::kLateType);
YOR_REGISTER_TIE(DataManagementLink, YORIRymKnowledgeHaldenLink);

YORSafeSaveStatus YORRymParmServices::IsPDMSafeSavable(const YORBaseUnknown_var&) {
  // The reason doubles as the flag: its presence alone, even with an empty text, makes saving
  // unsafe.
  const std::optional<std::string>& reason = TheAnswers().storage.whySavingIsUnsafe;
  return {.isSafe = !reason, .message = reason.value_or("")};
}

bool YOROmbClusterPublicService::IsAClusterContainer(const YORIContainer_var& container) {
  return container && TheAnswers().storage.containersAreClusters;
}
