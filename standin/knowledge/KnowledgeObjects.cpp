/*
 * Gives features their knowledge interfaces through extensions registered by late type, and
 * answers the questions about broken and hidden objects. The extensions keep no state of their
 * own: what they answer lies in the feature they extend, reached through FeatureOf, or in the
 * answers. IsHidden and Hide are the one place that knows where hiding is stored, and both the
 * extensions and the counting of hidden children go through them.
 */
#include "standin/knowledge/KnowledgeObjects.h"

#include <optional>
#include <unordered_set>
#include <vector>

#include "Quillbook/host/component/Dictionary.h"
#include "Quillbook/host/features/Instance.h"
#include "Quillbook/host/knowledge/Journal.h"
#include "standin/documents/ChangeJournal.h"
#include "standin/host/Answers.h"
#include "standin/host/Forever.h"
#include "standin/knowledge/Relation.h"

namespace standin {
namespace {

constexpr const char* kHidden = "Hidden";
constexpr const char* kUpdatePriority = "UpdatePriority";

// The result of the query is dereferenced unchecked, so this is only for extensions of a Feature.
Feature& FeatureOf(const YORBaseUnknown* extension) { return *YORQuery<Feature>(extension); }

// Parameters and relations keep the flag themselves; other features carry it as an attribute,
// which is there only while they are hidden.
bool IsHidden(const Feature& feature) {
  if (const auto* parameter = YORQuery<Parameter>(&feature)) return parameter->IsHidden();
  if (const auto* relation = YORQuery<Relation>(&feature)) return relation->IsHidden();
  return feature.GetInteger(kHidden) != 0;
}

// The hidden children of the feature whose count was asked for last. A set's label asks at each drawing, so they are
// kept while no feature is made, placed, moved or destroyed, and follow the features whose own state changes.
struct HiddenChildren {
  const Feature* holder = nullptr;
  std::int64_t lifetimes = -1;
  std::int64_t changes = -1;
  std::unordered_set<const Feature*> hidden;

  // Brings the kept set up to date and returns true, or returns false if it can't, and then Count
  // must build it anew. The lifetimes are compared as well as the address, since a new feature may
  // lie where a destroyed one was.
  bool Follow(const Feature& asked) {
    if (&asked != holder || LifetimeCount() != lifetimes) return false;
    const std::optional<std::vector<Feature*>> changed = ChangedSince(changes);
    if (!changed) return false;
    for (const Feature* feature : *changed) {
      if (feature->Father() != holder) continue;
      // Inserting and erasing may be repeated without harm, so a feature may be listed though its
      // hiding is as before. With A and B kept, a change that shows A and hides C leaves B and C.
      if (IsHidden(*feature)) {
        hidden.insert(feature);
      } else {
        hidden.erase(feature);
      }
    }
    // The next call then looks only at later changes.
    changes = ChangeCount();
    return true;
  }

  // The assignment replaces the whole object, which also empties the old set before the children
  // are gone through.
  void Count(const Feature& asked) {
    *this = {.holder = &asked, .lifetimes = LifetimeCount(), .changes = ChangeCount()};
    for (const Feature* child : asked.Children()) {
      if (IsHidden(*child)) hidden.insert(child);
    }
  }
};

// One holder is kept for all callers, so asking for two in alternation counts the children each
// time.
int HiddenChildrenOf(const Feature& holder) {
  HiddenChildren& kept = Forever<HiddenChildren>();
  if (!kept.Follow(holder)) kept.Count(holder);
  return static_cast<int>(kept.hidden.size());
}

// Must choose the same storage as IsHidden. Showing a feature removes the attribute rather than
// storing a zero.
void Hide(Feature& feature, bool hidden) {
  if (auto* parameter = YORQuery<Parameter>(&feature)) return parameter->SetHidden(hidden);
  if (auto* relation = YORQuery<Relation>(&feature)) return relation->SetHidden(hidden);
  hidden ? feature.SetInteger(kHidden, 1) : feature.RemoveAttribute(kHidden);
}

class AutomatedKnowledgeObject : public OrvelKnowledgeObject {
 public:
  bool GetHidden() const override {
    YORIExecLogEnv::LogCall(this, Id().Name(), "GetHidden");
    return IsHidden(FeatureOf(this));
  }

  void SetHidden(bool hidden) override {
    YORIExecLogEnv::LogCall(this, Id().Name(), "SetHidden", {hidden});
    Hide(FeatureOf(this), hidden);
  }
};

// Reads its lists, input set and mode from attributes of the feature; running or upgrading it only
// records the call.
class Pattern : public YORIVudPattern, public YORIVudUpdatePriorityClient {
 public:
  YORListValYORISpecObject_var GetLists() const override { return FeatureOf(this).GetSpecObjects(pattern::kLists); }
  YORISpecObject_var GetInputSet() const override { return FeatureOf(this).GetSpecObject(pattern::kInputSet); }
  Mode GetMode() const override { return static_cast<Mode>(FeatureOf(this).GetInteger(pattern::kMode)); }

  void Execute() override { RecordCall("Execute " + FeatureOf(this).DisplayName().Utf8()); }
  void UpgradeInstances() override { RecordCall("UpgradeInstances " + FeatureOf(this).DisplayName().Utf8()); }

  int GetUpdatePriority() const override { return FeatureOf(this).GetInteger(kUpdatePriority); }
  void SetUpdatePriority(int priority) override { FeatureOf(this).SetInteger(kUpdatePriority, priority); }
};

// No event comes here, so its activity is all that there is to it.
class Reaction : public YORIVudReaction, public YORIVudActivable {
 public:
  // A reaction without an activity parameter counts as active, so asking need not create one.
  bool IsActive() const override { return !Activity() || Activity()->Value().AsBoolean(); }
  void Activate() override { ActivityParameter()->Valuate(true); }
  void Deactivate() override { ActivityParameter()->Valuate(false); }

  // Creates the parameter when it is first asked for, and finds it again through the attribute. A
  // removed feature gets no new one, so the result can be null there.
  YORIRymParm_var ActivityParameter() override {
    if (!Activity() && !FeatureOf(this).IsRemoved()) {
      const Parameter_var activity =
          Parameter::CreateUnder(FeatureOf(this), YORParmDictionary::BooleanType(), kActivity);
      // True is what IsActive answers without the parameter, so creating it doesn't switch the
      // reaction.
      activity->Valuate(true);
      FeatureOf(this).SetSpecObject(kActivity, activity);
    }
    return Activity();
  }

 private:
  static constexpr const char* kActivity = "Activity";
  YORIRymParm_var Activity() const { return FeatureOf(this).GetSpecObject(kActivity); }
};

}  // namespace

// A late type may have several extensions: vudReaction is named here for hiding and again below
// for Reaction.
YOR_REGISTER_CLASS(AutomatedKnowledgeObject, CodeExtension, YORBaseUnknown, "ParameterSet", "RelationSet",
                   "OptOptimizationSet", "VudMacrosSet", "Relation", "ListType", "OptOptimization", "vudReaction",
                   "vudVBScript", "RuleBase", "dteDocTemplate");
YOR_REGISTER_TIE(AutomatedKnowledgeObject, OrvelKnowledgeObject);

YOR_REGISTER_CLASS(Pattern, CodeExtension, YORBaseUnknown, "vudPattern");
YOR_REGISTER_TIE(Pattern, YORIVudPattern);
YOR_REGISTER_TIE(Pattern, YORIVudUpdatePriorityClient);

YOR_REGISTER_CLASS(Reaction, CodeExtension, YORBaseUnknown, "vudReaction");
YOR_REGISTER_TIE(Reaction, YORIVudReaction);
YOR_REGISTER_TIE(Reaction, YORIVudActivable);

// As the module that solves it shows it: with what it reads and aims at.
class OptimizationLook : public YORIOptimizationVisualization {
 public:
  YORString GetOptimizationIcon() const override { return "I_OptimizeInGraph"; }
  // Direct children only, hidden ones included.
  YORListValYORBaseUnknown_var GetShownChildren() const override {
    YORListValYORBaseUnknown_var shown;
    for (Feature* child : FeatureOf(this).Children()) shown.Append(child);
    return shown;
  }
};

// The condition registered below for the visualization of an optimization; it looks at neither
// argument, only at the answers.
int IsSolverLoaded(YORBaseUnknown*, const IID&) { return TheAnswers().optimizations.solverLoaded; }

YOR_REGISTER_CLASS(OptimizationLook, CodeExtension, YORBaseUnknown, "OptOptimization");
YOR_REGISTER_TIE(OptimizationLook, YORIOptimizationVisualization);
YOR_REGISTER_CONDITION("OptOptimization", YORIOptimizationVisualization, IsSolverLoaded);

// For an interface without operations, which only says what kind of object a feature is.
#define MARK_AS(Interface, lateType)                                            \
  class Interface##Mark : public Interface {};                                  \
  YOR_REGISTER_CLASS(Interface##Mark, CodeExtension, YORBaseUnknown, lateType); \
  YOR_REGISTER_TIE(Interface##Mark, Interface)

MARK_AS(YORIVudAction, "vudAction");
MARK_AS(YORILoop, "Loop");
MARK_AS(YORIRuleBase, "RuleBase");
MARK_AS(YORIDocumentTemplate, "dteDocTemplate");
MARK_AS(YORIOptOptimization, "OptOptimization");
MARK_AS(YORIOptCntSatisfaction, "ConstraintSatisfaction");

}  // namespace standin

// Looked up by display name, so features that share one are broken together. What is no feature
// counts as not broken.
bool YORVudServices::IsTemporarilyBroken(const YORIInstance_var& instance) {
  const standin::Feature* const feature = standin::Feature::Of(instance);
  return feature && standin::TheAnswers().relations.temporarilyBroken.contains(feature->DisplayName().Utf8());
}

// Returns a count, not just yes or no. If a holder has a hidden child A and a shown child B, which
// itself has a hidden child C, the result is 1, and 2 when recursive.
int YORVudServices::HasHiddenObjectsInside(const YORIParmPublisher_var& publisher, bool recursively) {
  const standin::Feature* const holder = standin::Feature::Of(publisher);
  if (!holder) return 0;
  if (!recursively) return standin::HiddenChildrenOf(*holder);
  int count = 0;
  // Goes through the tree afresh each time, without the kept set, which holds the children of a
  // single feature. Children below a hidden child are counted too.
  for (standin::Feature* child : holder->Children()) {
    if (standin::IsHidden(*child)) ++count;
    count += HasHiddenObjectsInside(child, recursively);
  }
  return count;
}
