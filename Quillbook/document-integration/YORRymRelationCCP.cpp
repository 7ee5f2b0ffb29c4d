// What a copy takes along, and what may be deleted.
#include "Quillbook/document-integration/YORRymRelationCCP.h"

#include "Quillbook/document-integration/YORPasteSupport.h"
#include "Quillbook/host/knowledge/PasteServices.h"

namespace {

// Refuses a null format, a move from part to product and the listed formats. BoundaryExtract then
// also takes the relation off the list of objects.
bool CanBeCopiedAs(const YORBaseUnknown_var& relation, const YORFormat* format) {
  return format && !YORPasteSupport::GoesFromPartToProduct(relation, format) &&
         !YORIsFormat(format, YORFormat::kResult, YORFormat::kResultWithoutLink, YORFormat::kMaterial,
                      YORFormat::kResultAllViews, YORFormat::kResultWithLinkAllViews);
}

void AddProxies(const YORISpecAttrAccess_var& relation, std::string_view attribute, std::string_view reason) {
  for (const YORISpecObject_var& parameter : relation->GetSpecObjects(attribute)) {
    YORRymProxiesServices::AddRefProxy(parameter, YORRymProxiesServices::kKnowledgeRelation, reason);
  }
}

}  // namespace

bool YORRymRelationCCP::BoundaryExtract(Objects& objects, const Objects* others, const YORFormat* format) {
  if (!CanBeCopiedAs(this, format)) {
    objects.RemoveValue(this);
    return false;
  }
  // The attribute for outputs decides for the inputs as well: a relation without it gets proxies
  // for neither. They are added before the base class gathers what is to be copied.
  if (const YORISpecAttrAccess_var relation = this; relation && relation->HasAttribute(YORRYM_SPECATTR_relparamout)) {
    AddProxies(relation, YORRYM_SPECATTR_relparamout, "Relation Param Out Copy");
    AddProxies(relation, YORRYM_SPECATTR_relparamin, "Relation Param In Copy");
  }
  return ObjectCCP_SPEC::BoundaryExtract(objects, others, format);
}

bool YORRymRelationCCP::BoundaryRemove(Objects& objects, const Objects* others, const YORFormat* format) {
  const YORISpecAttrAccess_var spec = this;
  const YORIRymRelation_var rel = this;
  YOR_ASSERT(spec != NULL_var);
  YOR_ASSERT(rel != NULL_var);

  // The base class has its turn first. A refusal is then made through the list of objects and not
  // through the return value, which is true either way.
  ObjectCCP_SPEC::BoundaryRemove(objects, others, format);
  if (rel->GetState() != YORIRymNaming::State::User) {
    YORPasteSupport::RefuseDeletion(objects, rel, "YORParamInspectorFrame.DeleteForbidden.Text");
  }
  const YORListValYORISpecObject_var outputs = spec->GetSpecObjects(YORRYM_SPECATTR_relparamout);
  // A formula without outputs must not get as far as First, hence the test for an empty list.
  if (YORPasteSupport::IsFormula(rel) && !outputs.IsEmpty()) YORRedraw(outputs.First());
  return true;
}
