/*
 * Answers whether a feature may be modified: it may not when its display name is among the
 * read-only objects of the host's answers. The extension is registered on Feature::kLateType.
 */
#include "Quillbook/host/features/Rights.h"

#include "Quillbook/host/component/Dictionary.h"
#include "standin/documents/Feature.h"
#include "standin/host/Answers.h"

namespace standin {

class ObjectRights : public YORIObjectRightsRuntime {
 public:
  bool CanModify() const override {
    return !TheAnswers().rights.readOnlyObjects.contains(YORQuery<Feature>(this)->DisplayName().Utf8());
  }
};

YOR_REGISTER_CLASS(ObjectRights, CodeExtension, YORBaseUnknown, Feature::kLateType);
YOR_REGISTER_TIE(ObjectRights, YORIObjectRightsRuntime);

}  // namespace standin
