#include "Quillbook/host/knowledge/RelationAggregation.h"

#include "Quillbook/host/component/Dictionary.h"

namespace {

// A feature that keeps a set of parameters for itself keeps their relations too.
class LocalSetAggregation : public YORIRelationAggregation {
 public:
  YORIParmPublisher_var GetRelationHolder() const override { return YORRym_GetFather(GetImpl()); }
};

}  // namespace

YOR_REGISTER_CLASS(LocalSetAggregation, CodeExtension, YORBaseUnknown, "LocalParameterSet");
YOR_REGISTER_TIE(LocalSetAggregation, YORIRelationAggregation);
