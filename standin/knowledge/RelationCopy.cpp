// Copies of relations, and how a pasted one comes to life.
#include <algorithm>
#include <typeindex>

#include "Quillbook/host/knowledge/PasteServices.h"
#include "standin/knowledge/Loops.h"
#include "standin/knowledge/Relation.h"
#include "standin/knowledge/RelationKinds.h"
#include "standin/paste/Copier.h"

namespace standin {

Relation_var Relation::CopyInto(Container& container) const {
  Copier copier(container);
  const Relation_var copy = copier.CopyBlank(*this);
  copier.LoadStates([](Properties& state) { state.Set("active", false); });
  copy->Deactivate();  // for its activity parameter to agree
  return copy;
}

namespace {

// The kinds whose whole state Relation and RelationExp keep. Any other, a kind made later included, is copied through
// its saved state.
bool IsCopiedTyped(const Relation& relation) {
  static const std::type_index kinds[] = {typeid(RelationExp), typeid(Formula), typeid(Procedure), typeid(Law),
                                          typeid(Action)};
  return std::ranges::find(kinds, std::type_index(typeid(relation))) != std::end(kinds);
}

}  // namespace

void Relation::CopiedState::ForEachReference(const Visit& visit) {
  inputs.Map(visit);
  outputs.Map(visit);
  if (activity) visit(activity);
}

std::unique_ptr<Relation::CopiedState> Relation::StateToCopy() const {
  return IsCopiedTyped(*this) ? MakeStateToCopy() : nullptr;
}

std::unique_ptr<Relation::CopiedState> Relation::MakeStateToCopy() const {
  auto state = std::make_unique<CopiedState>();
  Keep(*state);
  return state;
}

void Relation::TakeState(CopiedState& state) {
  LoadFlags(state.flags, state.upToDate, state.activity ? &state.activity : nullptr);
  ParameterList inputs = state.inputs.Taken();
  Register(std::move(inputs), state.outputs.Taken());
  ClaimOutputs();
}

void Relation::Restore() {
  OnRestore();
  if (!std::exchange(dormant_, false)) return;

  const auto isOutOfReach = [this](const Parameter_var& output) {
    const bool isForeign = !output->IsVolatile() && output->GetContainer() != GetContainer();
    return isForeign || (output->Driver() && output->Driver() != this);
  };
  if (flags_.active && (std::ranges::any_of(outputs_, isOutOfReach) || (CanCompute() && ReportLoop(*this)))) {
    SetActive(false);
  }
  ClaimOutputs();
  Evaluate();
}

bool Relation::HasAttribute(std::string_view name) const {
  return name == YORRYM_SPECATTR_relparamin || name == YORRYM_SPECATTR_relparamout ||
         name == YORRYM_SPECATTR_relsynchrone || Feature::HasAttribute(name);
}

int Relation::GetInteger(std::string_view name) const {
  return name == YORRYM_SPECATTR_relsynchrone ? static_cast<int>(flags_.synchronous) : Feature::GetInteger(name);
}

YORListValYORISpecObject_var Relation::GetSpecObjects(std::string_view name) const {
  if (name == YORRYM_SPECATTR_relparamin) return YOROnly<YORISpecObject>(inputs_);
  return name == YORRYM_SPECATTR_relparamout ? YOROnly<YORISpecObject>(outputs_) : Feature::GetSpecObjects(name);
}

}  // namespace standin
