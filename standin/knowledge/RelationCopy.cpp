// Copies of relations, and how a pasted one comes to life.
#include <algorithm>

#include "Quillbook/host/knowledge/PasteServices.h"
#include "standin/knowledge/Loops.h"
#include "standin/knowledge/Relation.h"
#include "standin/paste/Copier.h"

namespace standin {

Relation_var Relation::CopyInto(Container& container) const {
  Copier copier(container);
  const Relation_var copy = copier.CopyBlank(*this);
  copier.LoadStates([](Properties& state) { state.Set("active", false); });
  copy->Deactivate();  // for its activity parameter to agree
  return copy;
}

void Relation::Restore() {
  OnRestore();
  if (!std::exchange(dormant_, false)) return;

  const auto isOutOfReach = [this](const Parameter_var& output) {
    const bool isForeign = !output->IsVolatile() && output->GetContainer() != GetContainer();
    return isForeign || (output->Driver() && output->Driver() != this);
  };
  if (active_ && (std::ranges::any_of(outputs_, isOutOfReach) || (CanCompute() && ReportLoop(*this)))) SetActive(false);
  ClaimOutputs();
  Evaluate();
}

bool Relation::HasAttribute(std::string_view name) const {
  return name == YORRYM_SPECATTR_relparamin || name == YORRYM_SPECATTR_relparamout ||
         name == YORRYM_SPECATTR_relsynchrone || Feature::HasAttribute(name);
}

int Relation::GetInteger(std::string_view name) const {
  return name == YORRYM_SPECATTR_relsynchrone ? static_cast<int>(synchronous_) : Feature::GetInteger(name);
}

YORListValYORISpecObject_var Relation::GetSpecObjects(std::string_view name) const {
  if (name == YORRYM_SPECATTR_relparamin) return YOROnly<YORISpecObject>(inputs_);
  return name == YORRYM_SPECATTR_relparamout ? YOROnly<YORISpecObject>(outputs_) : Feature::GetSpecObjects(name);
}

}  // namespace standin
