#include "standin/paste/Copier.h"

#include <algorithm>
#include <optional>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "Quillbook/host/knowledge/Parameter.h"
#include "Quillbook/host/knowledge/UserFunction.h"
#include "standin/component/Dictionary.h"
#include "standin/knowledge/Parameter.h"
#include "standin/knowledge/RelationExp.h"

namespace standin {
namespace {

constexpr std::string_view kLateTypesThatStay[] = {"MechanicalPart", "ASMPRODUCT", "PUBLISHING", "Measure"};

bool IsAccessoryOf(const Feature& holder, const Feature& feature) {
  if (feature.Father() || feature.IsVolatile() || feature.GetContainer() != holder.GetContainer()) return false;
  return CanBeCopied(feature) && !YORQuery<YORIRymParm>(&feature) && !YORQuery<YORIParmValuator>(&feature);
}

// A parameter of the plain class whose state reads back as it is takes it over at once, as it would load it.
bool TakeParameterState(const Feature& original, Feature& copy) {
  if (typeid(original) != typeid(Parameter) || typeid(copy) != typeid(Parameter)) return false;
  const std::optional<Parameter::CopiedState> state = static_cast<const Parameter&>(original).StateToCopy();
  if (state) static_cast<Parameter&>(copy).TakeState(*state);
  return state.has_value();
}

}  // namespace

bool CanBeCopied(const Feature& feature) {
  static const std::vector<const YORMetaClass*> staying = [] {
    std::vector<const YORMetaClass*> types;
    for (const std::string_view lateType : kLateTypesThatStay) types.push_back(&fct_FindMetaObject(lateType));
    return types;
  }();
  if (feature.IsRemoved() || feature.IsVolatile()) return false;
  // The type's ancestry is walked once for all of them.
  for (const YORMetaClass* type = &feature.GetMetaObject(); type; type = type->base) {
    if (std::ranges::find(staying, type) != staying.end()) return false;
  }
  return true;
}

Feature_var Copier::CopyBlank(const Feature& original) {
  const Feature_var copy = Blank(original);
  copy->SetInitialName(original.OwnName());
  container_.Adopt(*copy);
  const std::size_t place = entries_.size();
  copies_.Assign(&original, {copy.get(), place});
  entries_.push_back({&original, copy});
  hasUserFunction_ = hasUserFunction_ || YORQuery<YORIRymUserFunction>(&original) != nullptr;
  if (const Parameter* parameter = YORQuery<Parameter>(&original); parameter && parameter->Driver()) {
    driven_.push_back({parameter->Driver(), YORQuery<Parameter>(copy.get())});
  }
  for (const Feature* child : original.Children()) copy->AddChild(*CopyBlank(*child));
  entries_[place].awaited = entries_.size() - 1;
  return copy;
}

// The maker of each type is looked up once, since the originals are mostly of a few types.
Feature_var Copier::Blank(const Feature& original) {
  const YORMetaClass& type = original.GetMetaObject();
  const auto [known, isNew] = makers_.try_emplace(&type);
  if (isNew) known->second = FeatureClass::MakerOf(type.name);
  return known->second ? known->second(type.name) : nullptr;
}

// A copy loads its state as soon as that is mapped, while its original and the state are still at hand: what a state
// holds of other features are the copies, which exist from the start, and no class looks beyond its own state there.
// The copies finish loading in their order too, each as soon as its descendants and the copies that it refers to have
// loaded, so that few states are alive at once. A user function makes itself known to relations as it loads, by its
// name only, so where one is copied every copy finishes after all have loaded.
void Copier::LoadStates(const std::function<void(Properties&)>& adjust) {
  const bool mayFinishEarly = !hasUserFunction_;
  // Features of one type save as many properties, so each state but the first of its type is made at its full size.
  std::unordered_map<const YORMetaClass*, std::size_t> stateSizes;
  const RelationExp::HandingOver programs;
  const RelationExp::CompilingMany alike;
  std::size_t finished = 0;  // the entries before it have finished loading
  // By index, since mapping may add entries.
  for (std::size_t index = 0; index < entries_.size(); ++index) {
    Entry& entry = entries_[index];
    awaited_ = &entry.awaited;
    for (const auto& [name, value] : entry.original->Attributes()) {
      entry.copy->SetAttribute(name, Mapped(value, *entry.original));
    }
    LoadState(entry, stateSizes[&entry.original->GetMetaObject()], index == 0 && adjust, adjust);
    while (mayFinishEarly && finished <= index && entries_[finished].awaited <= index) Finish(entries_[finished++]);
  }
  while (finished < entries_.size()) Finish(entries_[finished++]);
}

// A parameter or a relation whose state is typed throughout hands it over as it is to a copy of its class, unless it is
// to be adjusted in its saved form.
void Copier::LoadState(Entry& entry, std::size_t& stateSize, bool isAdjusted,
                       const std::function<void(Properties&)>& adjust) {
  if (!isAdjusted && TakeParameterState(*entry.original, *entry.copy)) {
    awaited_ = nullptr;
    return;
  }
  const Relation* relation = isAdjusted ? nullptr : Relation::Of(entry.original);
  if (relation && typeid(*entry.copy) != typeid(*relation)) relation = nullptr;
  entry.relationState = relation ? relation->StateToCopy() : nullptr;
  if (entry.relationState) {
    entry.relationState->ForEachReference([&](YORISpecObject_var& reference) { Map(reference, *entry.original); });
    awaited_ = nullptr;
    return;
  }

  Properties& state = entry.state;
  state.Reserve(stateSize);
  entry.original->SaveState(state);
  stateSize = std::max(stateSize, state.Size());
  for (auto& [name, value] : state) value = Mapped(std::move(value), *entry.original);
  awaited_ = nullptr;
  if (isAdjusted) adjust(state);
  entry.copy->LoadState(state);
}

void Copier::Finish(Entry& entry) {
  if (const auto relationState = std::exchange(entry.relationState, nullptr)) {
    Relation::Of(entry.copy)->TakeState(*relationState);
  } else {
    entry.copy->FinishLoading(std::exchange(entry.state, {}));
  }
  if (!entry.original->UserName().IsEmpty()) entry.copy->SetAlias(entry.original->UserName());
  entry.original = nullptr;  // let go of while it is at hand rather than when the copier goes
}

void Copier::Map(YORISpecObject_var& reference, const Feature& holder) {
  const Feature* feature = Feature::Of(reference);
  const Copy* copy = copies_.Find(feature);
  if (!copy && feature && IsAccessoryOf(holder, *feature)) {
    CopyBlank(*feature);
    copy = copies_.Find(feature);
  }
  if (!copy) return;
  reference = copy->feature;
  if (copy->place != kMadeElsewhere && awaited_) *awaited_ = std::max(*awaited_, copy->place);
}

Property Copier::Mapped(Property value, const Feature& holder) {
  const auto map = [&](YORISpecObject_var& reference) { Map(reference, holder); };
  if (auto* feature = std::get_if<YORISpecObject_var>(&value)) map(*feature);
  if (auto* features = std::get_if<YORListValYORISpecObject_var>(&value)) std::ranges::for_each(*features, map);
  return value;
}

}  // namespace standin
