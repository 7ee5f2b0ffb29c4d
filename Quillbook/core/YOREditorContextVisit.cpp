// The lists that the context collects under the root.
#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/host/documents/Part.h"

namespace {

YORListValYORBaseUnknown_var KnowledgeObjectsUnder(const YORIParmPublisher_var& root) {
  if (YORGetEnv("RYM_NOVISIT")) return root->GetAllChildren(YORIVudPerfo::Id());

  YORListValYORBaseUnknown_var objects;
  YORStdVisitor visitor(YORIVudPerfo::Id(), objects);
  root->VisitChildren(visitor, /*recursively=*/true);
  return objects;
}

bool IsOfferedForFormulas(const YORIRymParm_var& parameter) {
  if (parameter->GetUserAccessMode() == YORIRymParm::UserAccessMode::NotSeen) return false;
  return parameter->AcceptsFormula() || parameter->DrivingRelation().Answers<YORIRymRelationExp>();
}

}  // namespace

YORListValYORISpecObject_var YOREditorContext::GetVisibleConstraints() {
  const YORIParmPublisher_var root = GetRoot();
  if (!root) return {};
  return YORPuxServices::GetVisibleConstraintsService(YOROnly<YORISpecObject>(root->GetAllChildren(YORIDimCst::Id())));
}

// What an earlier visit found and nobody took is dropped: it may be out of date, or of another root.
void YOREditorContext::DoAPerformingInit() {
  ParametersAtInit_.emplace();
  RelationsAtInit_.emplace();
  ConstraintsAtInit_.emplace();
  const YORIParmPublisher_var root = GetRoot();
  if (!root) return;

  for (const YORBaseUnknown_var& object : KnowledgeObjectsUnder(root)) {
    if (object.Answers<YORIRymParm>()) {
      ParametersAtInit_->Append(object);
    } else if (object.Answers<YORIRymRelation>()) {
      RelationsAtInit_->Append(object);
    } else if (object.Answers<YORIDimCst>()) {
      ConstraintsAtInit_->Append(object);
    }
  }
}

std::optional<YORListValYORBaseUnknown_var> YOREditorContext::GetParametersAtInit() {
  std::optional<YORListValYORBaseUnknown_var> parameters = std::exchange(ParametersAtInit_, std::nullopt);
  if (!parameters) return std::nullopt;

  parameters->RemoveIf(std::not_fn(IsOfferedForFormulas));
  parameters->RemoveDuplicates();
  const YORIdentitySet cached(Literals_);
  for (const YORBaseUnknown_var& parameter : *parameters) {
    if (!cached.Contains(parameter)) Literals_.Append(parameter);
  }
  return parameters;
}

std::optional<YORListValYORISpecObject_var> YOREditorContext::GetRelationsAtInit() {
  return std::exchange(RelationsAtInit_, std::nullopt);
}

std::optional<YORListValYORISpecObject_var> YOREditorContext::GetVisibleConstraintsAtInit() {
  const std::optional<YORListValYORISpecObject_var> constraints = std::exchange(ConstraintsAtInit_, std::nullopt);
  if (!constraints) return std::nullopt;
  return YORPuxServices::GetVisibleConstraintsService(*constraints);
}
