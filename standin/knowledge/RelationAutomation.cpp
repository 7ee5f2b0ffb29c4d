#include "Quillbook/host/knowledge/RelationAutomation.h"

#include "Quillbook/host/component/Dictionary.h"
#include "Quillbook/host/knowledge/Journal.h"
#include "Quillbook/host/knowledge/Relation.h"

namespace {

class RelationAutomation : public OrvelRelation, public OrvelKnowledgeActivableObject {
 public:
  void SetHidden(bool hidden) override {
    YORIExecLogEnv::LogCall(this, OrvelRelation::Id().Name(), "put_Hidden", {hidden});
    YORIRymRelation_var(this)->SetHidden(hidden);
  }
  void Deactivate() override {
    YORIExecLogEnv::LogCall(this, OrvelKnowledgeActivableObject::Id().Name(), "Deactivate");
    YORIRymRelation_var(this)->Deactivate();
  }
};

}  // namespace

YOR_REGISTER_CLASS(RelationAutomation, CodeExtension, YORBaseUnknown, "Relation");
YOR_REGISTER_TIE(RelationAutomation, OrvelRelation);
YOR_REGISTER_TIE(RelationAutomation, OrvelKnowledgeActivableObject);
