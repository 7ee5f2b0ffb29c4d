/*
 * Puts together the tree labels of relations and decides which of them appear; a formula's label
 * joins its name, its last output and its body.
 */
#include "Quillbook/document-integration/YORRelExpGraphNavig.h"

#include "Quillbook/host/knowledge/Relation.h"
#include "Quillbook/host/text/Catalog.h"

namespace {

constexpr YORMsgCatalog kMethodNames("YORMethodName");

YORUnicodeString NameWithOutput(const YORIRymRelation_var& formula) {
  const YORListVal<YORIRymParm_var> outputs = formula->Outputs();
  if (outputs.IsEmpty()) return "????";
  return YORPuxNodeName(formula) + ": " + outputs.Last()->RelativeName(formula->Publisher());
}

}  // namespace

YORListValYORUnicodeString YORRelExpGraphNavig::GetNodeLabels() {
  if (!YORISpecObject_var(this)) return {};
  const YORIRymRelationExp_var relation = this;
  // Compares the type itself, so a relation of a derived type gets its name alone.
  if (!relation || relation->Type() != YORRymContext::RelationExpFctType()) return {YORPuxNodeName(this)};
  return {NameWithOutput(relation) + "=" + relation->Body()};
}

bool YORRelExpGraphNavig::IsShownUnder(const YORINavigateObject_var&) {
  const YORIRymRelation_var relation = this;
  return relation && relation->GetState() == YORIRymNaming::State::User;
}

YORListValYORUnicodeString YORExpGraphNavig::GetNodeLabels() { return {kMethodNames("Relations")}; }
