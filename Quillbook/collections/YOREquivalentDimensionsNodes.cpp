#include "Quillbook/collections/YOREquivalentDimensionsNodes.h"

#include "Quillbook/collections/YOREquivalentDimensionsCmd.h"
#include "Quillbook/host/frame/DelayedMessages.h"

namespace {

constexpr YORMsgCatalog kServicesTexts("YORPuxServices");
constexpr const char* kIcon = "I_vudEquivalentDimensions";
constexpr YORNodeStatus::Rule kRules[] = {YORNodeStatus::kInactive, YORNodeStatus::kBroken};

}  // namespace

YORCommand* YOREquivalentDimensionsEdit::Activate(const YORPathElement& path) {
  const YORIRymRelation_var relation = path.Leaf();
  if (!relation) return nullptr;
  if (!YORNodeStatus::IsBroken(relation)) return new YOREquivalentDimensionsCmd(relation);

  if (YORRymValueServices::AreVUDMessagesEnabled()) {
    YORRymValueServices::AddDelayedMessage(nullptr, relation->Name(), kServicesTexts("EditTemporarilyBrokenMsg"),
                                           kServicesTexts("EditTemporarilyBrokenSmy"), "W");
  }
  return nullptr;
}

YORString YOREquivalentDimensionsIcon::GetIconName() const { return kIcon; }

YORListValYORBaseUnknown_var YOREquivalentDimensionsGraphNavig::GetChildren() {
  const YORIRymRelation_var relation = this;
  YORListValYORBaseUnknown_var children;
  if (relation.Answers<YORIParmPublisher>()) children.AppendAll(YOROnly<YORINavigateFilter>(relation->Inputs()));
  return children;
}

bool YOREquivalentDimensionsGraphNavig::IsShownUnder(const YORINavigateObject_var&) {
  const YORIRymRelation_var relation = this;
  return relation && relation->GetState() == YORIRymNaming::State::User;
}

void YORPuxEquivalentDimensionsGraphModify::UpdateElem(YORNavigInstance* instance) {
  const YORBaseUnknown_var object = BeginDecoration(instance, Underline::WithHybridBodies);
  if (!object) return;
  ShowPixmap(kIcon);
  if (object.Answers<YORIRymRelation>()) AddFirstMask(object, kRules, kMaskAside);
}
