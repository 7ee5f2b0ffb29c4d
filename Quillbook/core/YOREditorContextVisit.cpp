// The lists that the context collects under the root.
#include <functional>
#include <unordered_set>

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/host/documents/Part.h"

namespace {

using Sorter = std::function<void(const YORBaseUnknown_var& object)>;

// Hands each knowledge object that the visit meets to its sorter at once, while the object is at hand.
class SortingVisitor : public YORIVisitor {
 public:
  explicit SortingVisitor(const Sorter& sort) : sort_(sort) {}

  HRESULT Visit(YORBaseUnknown* object) override {
    if (object && object->QueryInterface(YORIVudPerfo::Id())) sort_(YORBaseUnknown_var(object));
    return S_OK;
  }

 private:
  const Sorter& sort_;
};

void SortKnowledgeObjectsUnder(const YORIParmPublisher_var& root, const Sorter& sort) {
  if (YORGetEnv("RYM_NOVISIT")) {
    for (const YORBaseUnknown_var& object : root->GetAllChildren(YORIVudPerfo::Id())) sort(object);
    return;
  }
  SortingVisitor visitor(sort);
  root->VisitChildren(visitor, /*recursively=*/true);
}

bool IsOfferedForFormulas(const YORIRymParm_var& parameter) {
  if (parameter->GetUserAccessMode() == YORIRymParm::UserAccessMode::NotSeen) return false;
  return parameter->AcceptsFormula() || parameter->DrivingRelation().Answers<YORIRymRelationExp>();
}

}  // namespace

YORListValYORISpecObject_var YOREditorContext::GetVisibleConstraints() {
  const YORIParmPublisher_var root = GetRoot();
  if (!root) return {};
  return YORPuxServices::GetVisibleConstraintsService(YOROnly<YORISpecObject>(ConstraintsUnder(root)));
}

// What an earlier visit found and nobody took is dropped: it may be out of date, or of another root.
void YOREditorContext::DoAPerformingInit() {
  ParametersAtInit_.emplace();
  RelationsAtInit_.emplace();
  ConstraintsAtInit_.emplace();
  const YORIParmPublisher_var root = GetRoot();
  if (!root) return;

  SortKnowledgeObjectsUnder(root, [this](const YORBaseUnknown_var& object) {
    if (object.Answers<YORIRymParm>()) {
      ParametersAtInit_->Append(object);
    } else if (object.Answers<YORIRymRelation>()) {
      RelationsAtInit_->Append(object);
    } else if (object.Answers<YORIDimCst>()) {
      ConstraintsAtInit_->Append(object);
    }
  });
}

std::optional<YORListValYORBaseUnknown_var> YOREditorContext::GetParametersAtInit() {
  std::optional<YORListValYORBaseUnknown_var> parameters = std::exchange(ParametersAtInit_, std::nullopt);
  if (!parameters) return std::nullopt;

  // One pass keeps the first occurrence of each parameter offered and caches it, while the parameter is at hand.
  YORListValYORBaseUnknown_var offered;
  std::unordered_set<const YORBaseUnknown*> seen;
  const YORIdentitySet cached(Literals_);
  for (YORBaseUnknown_var& parameter : *parameters) {
    if (!IsOfferedForFormulas(parameter) || !seen.insert(parameter.Object()).second) continue;
    if (!cached.Contains(parameter)) Literals_.Append(parameter);
    offered.Append(std::move(parameter));
  }
  return offered;
}

std::optional<YORListValYORISpecObject_var> YOREditorContext::GetRelationsAtInit() {
  return std::exchange(RelationsAtInit_, std::nullopt);
}

std::optional<YORListValYORISpecObject_var> YOREditorContext::GetVisibleConstraintsAtInit() {
  const std::optional<YORListValYORISpecObject_var> constraints = std::exchange(ConstraintsAtInit_, std::nullopt);
  if (!constraints) return std::nullopt;
  return YORPuxServices::GetVisibleConstraintsService(*constraints);
}
