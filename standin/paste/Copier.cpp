#include "standin/paste/Copier.h"

#include <algorithm>
#include <unordered_map>

#include "Quillbook/host/knowledge/Parameter.h"
#include "standin/knowledge/RelationExp.h"

namespace standin {
namespace {

constexpr std::string_view kLateTypesThatStay[] = {"MechanicalPart", "ASMPRODUCT", "PUBLISHING", "Measure"};

bool IsAccessoryOf(const Feature& holder, const Feature& feature) {
  if (feature.Father() || feature.IsVolatile() || feature.GetContainer() != holder.GetContainer()) return false;
  return CanBeCopied(feature) && !YORQuery<YORIRymParm>(&feature) && !YORQuery<YORIParmValuator>(&feature);
}

}  // namespace

bool CanBeCopied(const Feature& feature) {
  const auto isItsKind = [&](std::string_view lateType) { return feature.IsAKindOf(lateType); };
  return !feature.IsRemoved() && !feature.IsVolatile() && std::ranges::none_of(kLateTypesThatStay, isItsKind);
}

Feature_var Copier::CopyBlank(const Feature& original) {
  const Feature_var copy = FeatureClass::New(original.IsA());
  copy->SetInitialName(original.OwnName());
  container_.Adopt(*copy);
  copies_.Assign(&original, copy.get());
  entries_.push_back({&original, copy});
  for (const Feature* child : original.Children()) copy->AddChild(*CopyBlank(*child));
  return copy;
}

// A copy loads its state as soon as that is mapped, while its original and the state are still at hand: what a state
// holds of other features are the copies, which exist from the start, and no class looks beyond its own state there.
void Copier::LoadStates(const std::function<void(Properties&)>& adjust) {
  // Features of one type save as many properties, so each state but the first of its type is made at its full size.
  std::unordered_map<const YORMetaClass*, std::size_t> stateSizes;
  const RelationExp::HandingOver programs;
  // By index, since mapping may add entries.
  for (std::size_t index = 0; index < entries_.size(); ++index) {
    auto& [original, copy, state] = entries_[index];
    for (const auto& [name, value] : original->Attributes()) copy->SetAttribute(name, Mapped(value, *original));
    std::size_t& stateSize = stateSizes[&original->GetMetaObject()];
    state.Reserve(stateSize);
    original->SaveState(state);
    stateSize = std::max(stateSize, state.Size());
    for (auto& [name, value] : state) value = Mapped(std::move(value), *original);
    if (index == 0 && adjust) adjust(state);
    copy->LoadState(state);
  }
  const RelationExp::CompilingMany alike;
  for (Entry& entry : entries_) {
    entry.copy->FinishLoading(std::exchange(entry.state, {}));
    if (!entry.original->UserName().IsEmpty()) entry.copy->SetAlias(entry.original->UserName());
  }
}

Property Copier::Mapped(Property value, const Feature& holder) {
  const auto map = [&](YORISpecObject_var& reference) {
    const Feature* feature = Feature::Of(reference);
    if (Feature* const* copy = copies_.Find(feature)) {
      reference = *copy;
    } else if (feature && IsAccessoryOf(holder, *feature)) {
      reference = CopyBlank(*feature);
    }
  };
  if (auto* feature = std::get_if<YORISpecObject_var>(&value)) map(*feature);
  if (auto* features = std::get_if<YORListValYORISpecObject_var>(&value)) std::ranges::for_each(*features, map);
  return value;
}

}  // namespace standin
