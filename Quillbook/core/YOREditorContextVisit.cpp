// The lists that the context collects under the root.
#include <functional>

#include "Quillbook/core/YORChangesSince.h"
#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/core/YORIdentityIndex.h"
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

// What an earlier visit found and nobody took is dropped, unless it is of the same root and nothing has changed since
// but the state of a few features that leaves the lists as they are.
void YOREditorContext::DoAPerformingInit() {
  const YORIParmPublisher_var root = GetRoot();
  AtInit_ = {.parameters = true, .relations = true, .constraints = true};
  if (root && Visited_.root == root && VisitHolds()) {
    Visited_.changes = YORSpecObjServices::ChangeCount();
    return;
  }

  Visited_ = {.root = root};
  if (!root) return;
  SortKnowledgeObjectsUnder(root, [this](const YORBaseUnknown_var& object) {
    if (object.Answers<YORIRymParm>()) {
      Visited_.found.Append(object);
    } else if (object.Answers<YORIRymRelation>()) {
      Visited_.relations.Append(object);
    } else if (object.Answers<YORIDimCst>()) {
      Visited_.constraints.Append(object);
    }
  });
  // Making the parameters that stand for features changes nothing that was worked out before.
  Visited_.changes = YORSpecObjServices::ChangeCount();
}

// Which features a visit meets and what they are depends on places and kinds only, so their own state leaves it as it
// is; but a parameter may be offered for formulas, or no more, once it changed.
bool YOREditorContext::VisitHolds() const {
  return YORHoldsSince(Visited_.changes, [this](const YORISpecObject_var& feature) {
    const YORIRymParm_var parameter = feature;
    if (!parameter || !Visited_.offered) return true;
    const bool isMet = YORRymParmServices::IsUnder(Visited_.root, feature) && feature.Answers<YORIVudPerfo>();
    return (isMet && IsOfferedForFormulas(parameter)) == Visited_.offered->Contains(parameter);
  });
}

std::optional<YORListValYORBaseUnknown_var> YOREditorContext::GetParametersAtInit() {
  if (!std::exchange(AtInit_.parameters, false)) return std::nullopt;
  if (!Visited_.offered) {
    // The first occurrence of each parameter offered, sifted once for all the visit's hand-outs.
    YORListValYORBaseUnknown_var offered;
    YORIdentityIndex seen(Visited_.found.Size());
    for (YORBaseUnknown_var& parameter : Visited_.found) {
      if (!IsOfferedForFormulas(parameter) || !seen.Insert(parameter.Object(), 0)) continue;
      offered.Append(std::move(parameter));
    }
    Visited_.found.RemoveAll();
    Visited_.offered = std::move(offered);
    if (Visited_.changes != YORSpecObjServices::ChangeCount()) Visited_.changes = -1;
  }

  // One pass caches each parameter offered and copies it, while the parameter is at hand.
  YORListValYORBaseUnknown_var offered;
  offered.Reserve(Visited_.offered->Size());
  const YORIdentitySet cached(Literals_);
  for (const YORBaseUnknown_var& parameter : *Visited_.offered) {
    if (!cached.Contains(parameter)) Literals_.Append(parameter);
    offered.Append(parameter);
  }
  return offered;
}

std::optional<YORListValYORISpecObject_var> YOREditorContext::GetRelationsAtInit() {
  if (!std::exchange(AtInit_.relations, false)) return std::nullopt;
  return Visited_.relations;
}

std::optional<YORListValYORISpecObject_var> YOREditorContext::GetVisibleConstraintsAtInit() {
  if (!std::exchange(AtInit_.constraints, false)) return std::nullopt;
  return YORPuxServices::GetVisibleConstraintsService(Visited_.constraints);
}
