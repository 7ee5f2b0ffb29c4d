#include "Quillbook/host/documents/ParameterImport.h"

#include "Quillbook/host/component/Dictionary.h"
#include "Quillbook/host/documents/ExternalLink.h"
#include "Quillbook/host/documents/Product.h"
#include "Quillbook/host/features/Attributes.h"
#include "Quillbook/host/knowledge/ParameterServices.h"
#include "standin/documents/Container.h"

namespace standin {
namespace {

class ParameterImporter : public YORIVudInternalFactory {
 public:
  YORIRymParm_var ImportParameter(const YORIRymParm_var& source, bool keepLink) override {
    const YORISpecObject_var feature = source;
    if (!feature || feature->IsRemoved()) return nullptr;
    const YORIRymParm_var copy = YORIRymParmFactory_var(GetImpl())->CreateParameter(source->Type(), source->Name());
    if (!copy) return nullptr;
    YORVudServices::CopyContentOfParm(source, copy, /*withValue=*/true);
    if (keepLink) {
      const YORISpecAttrAccess_var attributes = copy;
      attributes->SetSpecObject(YORRYM_SPECATTR_Reference, feature);
      attributes->SetStamp(YORRYM_SPECATTR_ReferenceUpdateStamp, feature->GetUpdateStamp());
    }
    return copy;
  }

  YORIRymParm_var ImportPublished(const YORPathElement& source, const YORPathElement&) override {
    return source.Find<YORIPrdPublication>() ? ImportParameter(source.Find<YORIRymParm>(), /*keepLink=*/true) : nullptr;
  }
};

}  // namespace

YOR_REGISTER_CLASS(ParameterImporter, CodeExtension, YORBaseUnknown, Container::kLateType);
YOR_REGISTER_TIE(ParameterImporter, YORIVudInternalFactory);

}  // namespace standin
