#include "standin/documents/Container.h"
#include "standin/knowledge/Relation.h"

namespace standin {
namespace {

// Copies features by way of the state that they would save.
class Copier {
 public:
  explicit Copier(Container& container) : container_(container) {}

  // With its descendants, but as yet without states.
  Feature_var CopyBlank(const Feature& original) {
    const Feature_var copy = FeatureClass::New(original.IsA());
    copy->SetName(original.GetName());
    container_.Adopt(*copy);
    copies_[&original] = copy;
    entries_.push_back({&original, copy});
    for (const Feature* child : original.Children()) copy->Append(CopyBlank(*child));
    return copy;
  }

  // `adjust` may change the state of the first feature before it is loaded.
  void LoadStates(const std::function<void(Properties&)>& adjust) {
    for (Entry& entry : entries_) {
      for (const auto& [name, value] : entry.original->Attributes()) entry.copy->SetAttribute(name, Mapped(value));
      entry.original->SaveState(entry.state);
      for (auto& [name, value] : entry.state) value = Mapped(value);
    }
    adjust(entries_.front().state);
    for (const Entry& entry : entries_) entry.copy->LoadState(entry.state);
    for (const Entry& entry : entries_) entry.copy->FinishLoading(entry.state);
    for (const Entry& entry : entries_) {
      if (entry.copy->DisplayName() != entry.original->DisplayName())
        entry.copy->SetAlias(entry.original->DisplayName());
    }
  }

 private:
  struct Entry {
    const Feature* original;
    Feature_var copy;
    Properties state;
  };

  Property Mapped(Property value) const {
    const auto map = [this](YORISpecObject_var& feature) {
      if (const auto copy = copies_.find(Feature::Of(feature)); copy != copies_.end()) feature = copy->second;
    };
    if (auto* feature = std::get_if<YORISpecObject_var>(&value)) map(*feature);
    if (auto* features = std::get_if<YORListValYORISpecObject_var>(&value)) std::ranges::for_each(*features, map);
    return value;
  }

  Container& container_;
  std::vector<Entry> entries_;
  std::unordered_map<const Feature*, Feature_var> copies_;
};

}  // namespace

Relation_var Relation::CopyInto(Container& container) const {
  Copier copier(container);
  const Relation_var copy = copier.CopyBlank(*this);
  copier.LoadStates([](Properties& state) { state.Set("active", false); });
  copy->Deactivate();  // for its activity parameter to agree
  return copy;
}

}  // namespace standin
