/*
 * Provides the features that group parameters, relations, optimizations and macros, and finds or
 * makes the right one for a publisher. The GetCurrent functions only look, and give null when
 * there is no set, whereas GetParameterSet, GetRelationSet and the AddTo functions go through
 * MadeSet, which makes a missing one. A set is searched by its late type among the direct children
 * of the holder, and the first match counts. New sets all pass through NewSet, which names them
 * and has the container adopt them.
 */
#include "standin/knowledge/Sets.h"

#include <algorithm>

#include "Quillbook/host/component/Dictionary.h"
#include "Quillbook/host/documents/Product.h"
#include "Quillbook/host/knowledge/Parameter.h"
#include "Quillbook/host/knowledge/Sets.h"
#include "standin/documents/Container.h"

using standin::Container;
using standin::Feature;
using standin::Feature_var;
using standin::FeatureClass;

namespace {

// The late type picks the class in FeatureClass::New and is what CurrentSet searches for. The name
// is the base for naming a new set, and NewSet reads it only when it is given an empty name.
struct SetKind {
  const char* lateType;
  const char* name;
};

constexpr SetKind kParameterSet = {"ParameterSet", "Parameters"};
constexpr SetKind kRelationSet = {"RelationSet", "Relations"};
constexpr SetKind kOptimizationSet = {"OptOptimizationSet", "Optimizations"};
constexpr SetKind kMacrosSet = {"VudMacrosSet", "Macros"};

// A set is recognised by its name, so renaming leaves that alone.
class KnowledgeSet : public Feature {
 public:
  using Feature::Feature;

  void SetAlias(const YORUnicodeString& alias) override {
    // An alias equal to the set's own name clears the user name instead of storing a copy of it,
    // so the set goes back to having no user name.
    SetUserName(alias == OwnName() ? YORUnicodeString() : alias);
  }
};

class ParameterSet : public KnowledgeSet, public YORIRymParameterSet {
 public:
  using KnowledgeSet::KnowledgeSet;

  YORListVal<YORIRymParm_var> Parameters() const override { return DirectChildren<YORIRymParm>(); }
  // Users may append to any parameter set that still exists, except the external one.
  bool AllowsUserAppend() const override { return !IsRemoved() && IsA() != YORRYM_SPEC_ExternalParameterSet; }
};

class LocalParameterSet : public ParameterSet, public YORIRymLocalSet {
 public:
  using ParameterSet::ParameterSet;
};

class RelationSet : public KnowledgeSet, public YORIRymRelationSet, public YORIUIActivate {
 public:
  using KnowledgeSet::KnowledgeSet;

  YORListValYORBaseUnknown_var Relations() const override {
    YORListValYORBaseUnknown_var relations;
    for (Feature* child : Children()) {
      // Only direct children are looked at, so relations inside a nested set are not in the list.
      if (child->IsAKindOf("Relation")) relations.Append(child);
    }
    return relations;
  }

  YORString GetWorkshopName() const override { return "KnowledgeBrim"; }
};

class OptimizationSet : public KnowledgeSet, public YORIRymOptimizationSet, public YORIUIActivate {
 public:
  using KnowledgeSet::KnowledgeSet;

  YORString GetWorkshopName() const override { return "SagWorkshop"; }
};

class MacrosSet : public KnowledgeSet, public YORIRymMacrosSet {
 public:
  using KnowledgeSet::KnowledgeSet;
};

// NewSet reaches these classes by the late type string, which is why the registrations take it
// from the same SetKind constants that the search uses.
const FeatureClass kParameterSets(kParameterSet.lateType, FeatureClass::Blank<ParameterSet>);
const FeatureClass kLocalSets("LocalParameterSet", FeatureClass::Blank<LocalParameterSet>);
const FeatureClass kRelationSets(kRelationSet.lateType, FeatureClass::Blank<RelationSet>);
const FeatureClass kOptimizationSets(kOptimizationSet.lateType, FeatureClass::Blank<OptimizationSet>);
const FeatureClass kMacrosSets(kMacrosSet.lateType, FeatureClass::Blank<MacrosSet>);

// The container adopts the set only after it has its name. Placing it among the children of a
// holder is left to the caller, as MadeSet does.
Feature_var NewSet(Container& container, const SetKind& kind, const YORUnicodeString& name) {
  const Feature_var set = FeatureClass::New(kind.lateType);
  set->SetInitialName(name.IsEmpty() ? container.GetNextName(kind.name) : name);
  container.Adopt(*set);
  return set;
}

class SetFactory : public YORIRymSetFactory {
 public:
  YORIRymParameterSet_var CreateParameterSet(const YORUnicodeString& name) override {
    // This one name decides the type as well: the set is made with it as its late type, which is
    // what AllowsUserAppend tests.
    if (name != YORRYM_SPEC_ExternalParameterSet) return Create(kParameterSet, name);
    const Feature_var set = Create({YORRYM_SPEC_ExternalParameterSet}, name);
    set->SetAlias("External parameters");
    set->UnsetAttribute(YORRYM_SPECATTR_paramcomp);
    return set;
  }

  YORIRymRelationSet_var CreateRelationSet(const YORUnicodeString& name) override { return Create(kRelationSet, name); }

 private:
  Feature_var Create(const SetKind& kind, const YORUnicodeString& name) {
    // The factory is registered as an extension of the container's type, so it finds the container
    // from itself.
    return NewSet(*Container::Of(this), kind, name);
  }
};

// For a product, the sets hang under the feature of its parameter publisher; any other publisher
// is its own holder. The result can be null, which CurrentSet and MadeSet both accept.
Feature* HolderOf(const YORIParmPublisher_var& publisher) {
  const OrvelProduct_var product = publisher;
  return product ? Feature::Of(product->GetParameterPublisher()) : Feature::Of(publisher);
}

Feature* CurrentSet(const Feature* holder, const SetKind& kind) {
  if (!holder) return nullptr;
  // Compares the exact type, so a LocalParameterSet is not taken for a ParameterSet although its
  // class derives from it.
  const auto found = std::ranges::find(holder->Children(), std::string_view(kind.lateType), &Feature::IsA);
  return found == holder->Children().end() ? nullptr : *found;
}

// A new set goes before the geometry, where the user expects it and where it is found at once.
Feature* MadeSet(Feature* holder, const SetKind& kind) {
  // The search comes before the tests on the holder: a set that is there is returned even from a
  // removed or volatile holder, and only making a new one is refused.
  if (Feature* set = CurrentSet(holder, kind)) return set;
  if (!holder || holder->IsRemoved() || holder->IsVolatile()) return nullptr;

  const auto isSet = [](const Feature* child) { return dynamic_cast<const KnowledgeSet*>(child) != nullptr; };
  // Counts the unbroken run of sets at the front, of whatever kind. With Parameters, Relations and
  // a body as children the count is 2, so the new set is inserted at 3, just ahead of the body.
  // Without leading sets it goes to 1.
  const auto sets = std::ranges::find_if_not(holder->Children(), isSet) - holder->Children().begin();
  const Feature_var set = NewSet(*holder->GetContainer(), kind, kind.name);
  holder->InsertAt(static_cast<int>(sets) + 1, set);
  holder->Redraw();
  return set.get();
}

void AddToCurrentSet(const YORBaseUnknown_var& object, const YORIParmPublisher_var& publisher, const SetKind& kind) {
  Feature* holder = HolderOf(publisher);
  const Feature* member = Feature::Of(object);
  // The set and its new member must share a container. If the publisher lies in another one, or is
  // missing, the root of the member's own container becomes the holder; a member without a
  // container gets no set at all.
  if (member && (!holder || holder->GetContainer() != member->GetContainer())) {
    holder = member->GetContainer() ? member->GetContainer()->Root() : nullptr;
  }
  Feature* set = MadeSet(holder, kind);
  // A member that is already in the set is not appended again, and nothing is redrawn. An object
  // that is no feature is not appended either, though the set has been made by then.
  if (set && member && member->Father() != set && set->Append(object)) set->Redraw();
}

void RemoveAndRedraw(const YORISpecObject_var& feature) {
  if (!feature) return;
  // The father is read before the removal, because it is needed afterwards for the redraw and the
  // feature may no longer lead to it.
  const YORISpecObject_var father = feature->GetFather();
  feature->Remove();
  YORRedraw(father);
}

}  // namespace

YOR_REGISTER_CLASS(SetFactory, CodeExtension, YORBaseUnknown, Container::kLateType);
YOR_REGISTER_TIE(SetFactory, YORIRymSetFactory);

// Needs the exact type, the own name "Parameters" and a father that is not itself a parameter set.
// A set that was given an alias still counts, since the own name is compared; one called
// Parameters inside another parameter set does not.
bool standin::IsOwnParameterSet(const Feature& feature) {
  static const YORUnicodeString ownName = kParameterSet.name;
  const bool isNested = feature.Father() && feature.Father()->IsA() == kParameterSet.lateType;
  return feature.IsA() == kParameterSet.lateType && feature.OwnName() == ownName && !isNested;
}

namespace YORRymParmServices {

YORIRymParameterSet_var GetCurrentParameterSet(const YORIParmPublisher_var& publisher) {
  return CurrentSet(HolderOf(publisher), kParameterSet);
}

YORIRymRelationSet_var GetCurrentRelationSet(const YORIParmPublisher_var& publisher) {
  return CurrentSet(HolderOf(publisher), kRelationSet);
}

YORIRymOptimizationSet_var GetCurrentOptimizationSet(const YORIParmPublisher_var& publisher) {
  return CurrentSet(HolderOf(publisher), kOptimizationSet);
}

YORIRymParameterSet_var GetParameterSet(const YORIParmPublisher_var& publisher) {
  return MadeSet(HolderOf(publisher), kParameterSet);
}

YORIRymRelationSet_var GetRelationSet(const YORIParmPublisher_var& publisher) {
  return MadeSet(HolderOf(publisher), kRelationSet);
}

void AddToCurrentParameterSet(const YORBaseUnknown_var& object, const YORIParmPublisher_var& publisher) {
  AddToCurrentSet(object, publisher, kParameterSet);
}

void AddToCurrentRelationSet(const YORBaseUnknown_var& object, const YORIParmPublisher_var& publisher) {
  AddToCurrentSet(object, publisher, kRelationSet);
}

void AddToCurrentMacrosSet(const YORBaseUnknown_var& object, const YORIParmPublisher_var& publisher) {
  AddToCurrentSet(object, publisher, kMacrosSet);
}

}  // namespace YORRymParmServices

// Neither this nor the next function checks which set the object lies in: it is removed from
// wherever it is. An object without a spec object interface is left alone.
void YORRymServices::RemoveFromParameterSet(const YORBaseUnknown_var& object) { RemoveAndRedraw(object); }

void YORRymServices::RemoveFromRelationSet(const YORBaseUnknown_var& object) { RemoveAndRedraw(object); }
