// The root, its sets and its parameters.
#include "Quillbook/core/YOREditorContext.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "Quillbook/core/YORChangesSince.h"
#include "Quillbook/host/documents/Document.h"
#include "Quillbook/host/documents/DocumentEvents.h"
#include "Quillbook/host/documents/Part.h"
#include "Quillbook/host/documents/Product.h"
#include "Quillbook/host/features/Attributes.h"
#include "Quillbook/host/knowledge/Restore.h"

namespace {

// Null counts as not removed.
bool IsRemoved(const YORISpecObject_var& feature) { return feature && feature->IsRemoved(); }

bool IsExternalSet(const YORISpecObject_var& set) { return set && set->GetName() == YORRYM_SPEC_ExternalParameterSet; }

// Takes the first fitting set among the direct children, or null. The root must not be null, which
// Cached checks before it calls a finder.
template <class Predicate>
YORIRymParameterSet_var FirstParameterSet(const YORIParmPublisher_var& root, Predicate fits) {
  const auto sets = root->DirectChildren<YORIRymParameterSet>();
  const auto found = std::ranges::find_if(sets, fits);
  return found == sets.end() ? nullptr : *found;
}

YORIRymParameterSet_var FindOrdinarySet(const YORIParmPublisher_var& root) {
  return FirstParameterSet(
      root, [](const YORIRymParameterSet_var& set) { return !set.Answers<YORIRymLocalSet>() && !IsExternalSet(set); });
}

YORIRymParameterSet_var FindExternalSet(const YORIParmPublisher_var& root) {
  return FirstParameterSet(root, IsExternalSet);
}

// A set that the user has deleted since is looked up again.
template <class Set>
Set Cached(Set& set, const YORIParmPublisher_var& root, Set (*find)(const YORIParmPublisher_var&)) {
  // Writes through the reference, so the context's own member is refreshed. A search that finds
  // nothing leaves null there and is made again at the next call.
  if (!set || IsRemoved(set)) set = root ? find(root) : nullptr;
  return set;
}

// With the parameter that stands for the root, where that is a feature which expressions can name.
YORListValYORBaseUnknown_var ParametersOf(const YORIParmPublisher_var& root) {
  // A copy, so the parameter appended below does not end up in the remembered walk.
  YORListValYORBaseUnknown_var parameters = YOREditorContext::current_.VisibleParameters(root);
  if (!root.Answers<YORIRymFeature>()) return parameters;

  YORIRymParm_var own = root;
  if (!own) own = YORParmDictionary::GetVolatileFactory()->CreateObjectReference(root);
  if (own && !parameters.Contains(own)) parameters.Append(own);
  return parameters;
}

}  // namespace

YOREditorContext YOREditorContext::current_(nullptr);

YOREditorContext::YOREditorContext(YORIParmPublisher_var root) : Root_(std::move(root)) {
  AddCallback(this, YOREventBus::YOREventBusInstance(), YORDocumentUnloadingEvent,
              &YOREditorContext::DocumentUnloading);
}

void YOREditorContext::SetRoot(const YORIParmPublisher_var& publisher) {
  // Setting the same root again keeps the cached sets and literals. Null never matches here, so
  // SetRoot(nullptr) always clears them.
  if (Root_ && Root_ == publisher) return;
  const OrvelProduct_var product = publisher;
  // A product gives way to its parameter publisher where it has one, so Root_ can differ from what
  // the caller passed.
  const YORBaseUnknown_var ofProduct = product ? product->GetParameterPublisher() : nullptr;
  ChangeRoot(ofProduct ? YORIParmPublisher_var(ofProduct) : publisher);
}

YORIParmPublisher_var YOREditorContext::GetRoot() {
  // While RootWithOutUI_ is set it wins: a different root given to SetRoot lasts only until the
  // next call of this method.
  if (RootWithOutUI_ && RootWithOutUI_ != Root_) ChangeRoot(RootWithOutUI_);
  if (!Root_) Root_ = YORVudServices::GetLiteralsRootInUIContext();
  return Root_;
}

YORIParmPublisher_var YOREditorContext::ResetRoot() {
  SetRoot(nullptr);
  return GetRoot();
}

// The literals and the four sets belong to the old root, so they go with it and are looked up
// again on demand.
void YOREditorContext::ChangeRoot(const YORIParmPublisher_var& root) {
  Root_ = root;
  Literals_.RemoveAll();
  RelationSet_ = nullptr;
  ParameterSet_ = nullptr;
  OptimizationSet_ = nullptr;
  ExternalParameterSet_ = nullptr;
}

// GetRoot runs before Cached reads the member, so if it changes the root, the old root's set is
// already cleared.
YORIRymParameterSet_var YOREditorContext::ParameterSet() { return Cached(ParameterSet_, GetRoot(), FindOrdinarySet); }

YORIRymParameterSet_var YOREditorContext::ExternalParameterSet() {
  return Cached(ExternalParameterSet_, GetRoot(), FindExternalSet);
}

YORIRymRelationSet_var YOREditorContext::RelationSet() {
  return Cached(RelationSet_, GetRoot(), YORRymParmServices::GetCurrentRelationSet);
}

YORIRymOptimizationSet_var YOREditorContext::OptimizationSet() {
  return Cached(OptimizationSet_, GetRoot(), YORRymParmServices::GetCurrentOptimizationSet);
}

YORIRymRelationFactory_var YOREditorContext::Factory() { return YORRym_GetFeatContainer(GetRoot()); }

void YOREditorContext::AddToCurrentParamSet(const YORBaseUnknown_var& object) {
  // The root is worked out from the object and not taken from GetRoot, so the set used need not be
  // the one that ParameterSet returns.
  YORVudServices::AddToCurrentParameterSet(object, YORVudServices::GetLiteralsRootInUIContext(object));
}

void YOREditorContext::AddToCurrentRelSet(const YORISpecObject_var& relation) {
  if (const YORIParmPublisher_var root = GetRoot()) YORVudServices::AddToCurrentRelationSet(relation, root);
}

void YOREditorContext::AddToCurrentExternalParamSet(const YORISpecObject_var& object) {
  // The call fills ExternalParameterSet_ as a side effect, and the lines below use that member
  // directly. A set is created only if none was found and there is a root.
  if (!ExternalParameterSet() && GetRoot()) CreateExternalParameterSet();
  YOR_ASSERT(ExternalParameterSet_ != NULL_var);

  const YORISpecAttrAccess_var attributes = ExternalParameterSet_;
  // Writes only where the attribute exists and is not 1 yet.
  if (attributes && attributes->HasAttribute(YORRYM_SPECATTR_paramcomp) &&
      attributes->GetInteger(YORRYM_SPECATTR_paramcomp) != 1) {
    attributes->SetInteger(YORRYM_SPECATTR_paramcomp, 1);
  }
  if (const YORIParmPublisher_var set = ExternalParameterSet_; set && object) set->Append(object);
  YORRedraw(ExternalParameterSet_);
}

void YOREditorContext::CreateExternalParameterSet() {
  const YORIRymSetFactory_var factory = Factory();
  // Without a factory the member stays null.
  if (!factory) return;
  ExternalParameterSet_ = factory->CreateParameterSet(YORRYM_SPEC_ExternalParameterSet);
  // The set is updated and restored before it is appended to the root. Root_ can be used directly
  // because the caller has just seen GetRoot succeed.
  YORVudServices::Update(ExternalParameterSet_);
  if (const YORIParmRestore_var restorable = ExternalParameterSet_) restorable->Restore();
  Root_->Append(ExternalParameterSet_);
  YORRedraw(Root_);
}

void YOREditorContext::RemoveFromCurrentParamSet(const YORBaseUnknown_var& object) {
  YORRymServices::RemoveFromParameterSet(object);
}

void YOREditorContext::RemoveFromCurrentRelSet(const YORISpecObject_var& relation) {
  YORRymServices::RemoveFromRelationSet(relation);
}

const YORListValYORBaseUnknown_var& YOREditorContext::GetLiterals() {
  const YORIParmPublisher_var root = GetRoot();
  // An empty list stands for one that is not worked out yet, so a root without parameters is asked
  // again each time. The result is a reference to the member, which later calls can change.
  if (Literals_.IsEmpty() && root) Literals_ = ParametersOf(root);
  return Literals_;
}

void YOREditorContext::UpdateLiterals(const YORIRymParm_var& parameter, bool add) {
  // Null stands for an unknown change: the list is dropped as a whole instead of being adjusted.
  if (!parameter) {
    ForgetLiterals();
  } else if (add) {
    Literals_.Append(parameter);
  } else {
    Literals_.RemoveValue(parameter);
  }
}

void YOREditorContext::AddLiterals(const YORListVal<YORIRymParm_var>& parameters) {
  // An empty list has not been worked out yet. Adding to it would make GetLiterals take these few
  // for the full list, so it is left for GetLiterals to fill.
  if (Literals_.IsEmpty() && GetRoot()) return;
  const YORIdentitySet cached(Literals_);
  for (const YORIRymParm_var& parameter : parameters) {
    if (!cached.Contains(parameter)) Literals_.Append(parameter);
  }
}

const YORListValYORBaseUnknown_var& YOREditorContext::Remembered(
    WalkMemo& memo, const YORIParmPublisher_var& publisher,
    YORListValYORBaseUnknown_var (*walk)(const YORIParmPublisher_var&), std::int64_t (*count)()) {
  // The walk is repeated when the publisher or the count differs. The returned reference is to the
  // memo, so its contents change when the memo is filled again.
  if (memo.publisher == publisher && memo.changes == count()) return memo.found;
  memo = {publisher, -1, publisher ? walk(publisher) : YORListValYORBaseUnknown_var()};
  // Making the parameters that stand for features changes nothing that was worked out before.
  memo.changes = count();
  return memo.found;
}

// The one that holds the publisher, or else the older one, which the walk then fills anew.
YOREditorContext::WalkMemo& YOREditorContext::MemoFor(TwoWalksMemo& memos, const YORIParmPublisher_var& publisher) {
  for (std::size_t slot = 0; slot < memos.walks.size(); ++slot) {
    if (memos.walks[slot].publisher == publisher) {
      // The slot just used becomes the newer one. With A in slot 0 and B in slot 1, asking for A
      // sets older to 1, so a following C replaces B and leaves A in place.
      memos.older = 1 - slot;
      return memos.walks[slot];
    }
  }
  WalkMemo& replaced = memos.walks[memos.older];
  memos.older = 1 - memos.older;
  return replaced;
}

const YORListValYORBaseUnknown_var& YOREditorContext::VisibleParameters(const YORIParmPublisher_var& publisher) {
  return Remembered(
      MemoFor(Visible_, publisher), publisher,
      [](const YORIParmPublisher_var& under) { return YORParmDictionary::VisibleParms(under, /*recursively=*/true); },
      YORSpecObjServices::StructureCount);
}

std::shared_ptr<const YORIdentitySet> YOREditorContext::VisibleParameterSet(const YORIParmPublisher_var& publisher) {
  const YORListValYORBaseUnknown_var& parameters = VisibleParameters(publisher);
  // Needs the call above first, which brings the walk up to date; this then finds the same slot
  // again. Comparing publisher and count tells whether the set was built from this very walk.
  const WalkMemo& walk = MemoFor(Visible_, publisher);
  if (!VisibleSet_.set || VisibleSet_.publisher != walk.publisher || VisibleSet_.changes != walk.changes) {
    // Makes a new set instead of altering the old one, so a caller that still holds the earlier
    // pointer keeps an unchanged set.
    VisibleSet_ = {walk.publisher, walk.changes, std::make_shared<const YORIdentitySet>(parameters)};
  }
  return VisibleSet_.set;
}

const YORListValYORBaseUnknown_var& YOREditorContext::FeaturesAsParameters(const YORIParmPublisher_var& publisher) {
  return Remembered(Features_, publisher, [](const YORIParmPublisher_var& under) {
    const YORIRymParmFactory_var factory = YORParmDictionary::GetVolatileFactory();
    YORListValYORBaseUnknown_var parameters;
    for (const auto& feature : under->AllChildren<YORIRymFeature>()) {
      const YORIRymParm_var parameter = feature;
      // A feature that is itself a parameter stands for itself; another gets a reference object
      // from the volatile factory.
      parameters.Append(parameter ? parameter : factory->CreateObjectReference(feature));
    }
    return parameters;
  });
}

const YORUnicodeString& YOREditorContext::RelativeNameOf(const YORBaseUnknown_var& parameter,
                                                         const YORIParmPublisher_var& publisher) {
  return NameLineOf(parameter, publisher)->front();
}

const YOREditorContext::NameLine& YOREditorContext::NameLineOf(const YORBaseUnknown_var& parameter,
                                                               const YORIParmPublisher_var& publisher) {
  const std::int64_t changes = YORSpecObjServices::ChangeCount();
  // A name may depend on a changed feature, so any change drops the names of both publishers.
  if (Names_[NamesInUse_].changes != changes) Names_ = {};
  if (Names_[NamesInUse_].publisher != publisher || Names_[NamesInUse_].changes != changes) {
    // Turns to the other memo, which is emptied only if it is not this publisher's either. Lists
    // that alternate between two publishers therefore keep the names of both.
    NamesInUse_ = 1 - NamesInUse_;
    NamesMemo& other = Names_[NamesInUse_];
    if (other.publisher != publisher || other.changes != changes) {
      other = {};
      other.publisher = publisher;
      other.changes = changes;
    }
  }
  NamesMemo& names = Names_[NamesInUse_];
  // Lists ask again in the order of the last time, so the one after the last asked for is looked at first.
  if (names.next < names.names.size() && names.names[names.next].first == parameter) {
    return names.names[names.next++].second;
  }
  const auto [number, isNew] = names.numbers.TryAdd(parameter.Object(), static_cast<int>(names.names.size()));
  if (!isNew) {
    // After p0, p1 and p2 are first asked for, next is 3, past the end. Asking for p0 again finds
    // number 0 here and sets next to 1, so p1 and then p2 are met by the quick check above without
    // the map.
    names.next = number + 1;
    return names.names[number].second;
  }
  // The name line is given the address of these cells, so names.lines must keep its elements in
  // place as it grows.
  const std::vector<YORUnicodeString>& cells =
      names.lines->emplace_back(std::vector<YORUnicodeString>{YORIRymParm_var(parameter)->RelativeName(publisher)});
  names.next = names.names.size() + 1;
  return names.names.emplace_back(parameter, NameLine(names.lines, &cells)).second;
}

const YORListValYORUnicodeString& YOREditorContext::TypeNamesOf(
    const YORListValYORBaseUnknown_var& objects, YORUnicodeString (*typeNameOf)(const YORIRymParm_var&)) {
  const std::int64_t changes = YORSpecObjServices::ChangeCount();
  // A kept result serves if it was made with the same function for the same objects in the same
  // order, and if the few features changed since leave the types as they are.
  const auto holds = [&](const TypesMemo& kept) {
    return kept.typeNameOf == typeNameOf &&
           std::ranges::equal(kept.objects, objects,
                              [](const YORBaseUnknown_var& one, const YORBaseUnknown_var& other) {
                                return one.Object() == other.Object();
                              }) &&
           YORHoldsSince(kept.changes, [&](const YORISpecObject_var& feature) { return kept.HasSameType(feature); });
  };
  for (TypesMemo& kept : Types_) {
    if (!holds(kept)) continue;
    // Moves the count forward, so changes already checked are not checked again and do not add up
    // towards kYORFewChanges.
    kept.changes = changes;
    return kept.types;
  }

  TypesMemo& made = Types_[std::exchange(OlderTypes_, 1 - OlderTypes_)];
  made = {changes, typeNameOf, objects, {}};
  made.typeOf.reserve(objects.Size());
  // Each type is listed once, in the order first met, and typeOf keeps its place from 0. Objects
  // of types Length, Angle, Length give types {Length, Angle} and typeOf {0, 1, 0}.
  std::unordered_map<YORUnicodeString, int> listed;
  for (const YORBaseUnknown_var& object : objects) {
    YORUnicodeString type = typeNameOf(object);
    const auto [found, isNew] = listed.try_emplace(type, made.types.Size());
    if (isNew) made.types.Append(std::move(type));
    made.typeOf.push_back(found->second);
  }
  return made.types;
}

bool YOREditorContext::TypesMemo::HasSameType(const YORISpecObject_var& feature) const {
  // Compares the feature's type now with the one listed at each place where it stands. A feature
  // that is not among the objects passes, as it cannot affect the list. Places count from 0 and
  // the lists from 1, hence the + 1.
  for (int place = 0; place < objects.Size(); ++place) {
    if (objects[place + 1].Object() == feature.Object() && typeNameOf(feature) != types[typeOf[place] + 1]) {
      return false;
    }
  }
  return true;
}

const YORListValYORBaseUnknown_var& YOREditorContext::ConstraintsUnder(const YORIParmPublisher_var& publisher) {
  return Remembered(Constraints_, publisher,
                    [](const YORIParmPublisher_var& under) { return under->GetAllChildren(YORIDimCst::Id()); });
}

YORListValYORBaseUnknown_var YOREditorContext::GetRelations() {
  const YORIRymRelationSet_var set = RelationSet();
  return set ? set->Relations() : YORListValYORBaseUnknown_var();
}

void YOREditorContext::DocumentUnloading(const YOREvent& event) {
  // An object goes if it was removed or if it belongs to the document that is unloading, which the
  // event carries as its data.
  const auto goes = [&](const YORBaseUnknown_var& object) {
    return IsRemoved(object) || YORRymParmServices::GetDocument(object) == event.data;
  };
  const auto anyGoes = [&](const auto& objects) { return std::ranges::any_of(objects, goes); };

  if (goes(RootWithOutUI_)) RootWithOutUI_ = nullptr;
  // Also clears the literals and the cached sets, so the next GetRoot starts afresh.
  if (goes(Root_)) ChangeRoot(nullptr);
  if (anyGoes(Literals_)) ForgetLiterals();
  // These are dropped without looking at what they hold, unlike the literals and the last visit,
  // which are tested first.
  Names_ = {};
  Types_ = {};
  Features_ = {};
  Visible_ = {};
  VisibleSet_ = {};
  Constraints_ = {};
  KeptOffer_.reset();
  KeptFormulaRows_.reset();
  KeptChooserVerdicts_.reset();
  KeptParameterNames_.reset();
  const bool visitedGoes = goes(Visited_.root) || anyGoes(Visited_.found) || anyGoes(Visited_.relations) ||
                           anyGoes(Visited_.constraints) || (Visited_.offered && anyGoes(*Visited_.offered));
  if (visitedGoes) {
    // One departing object invalidates the whole visit, and AtInit_ is reset together with it.
    Visited_ = {};
    AtInit_ = {};
  }
  CSOMemory_.RemoveIf([&](const YORPathElement& path) { return anyGoes(path.Objects()); });

  PasteRelations_.RemoveIf(goes);
  // The two lists run in parallel, a source and its copy at the same position, so both lose the
  // pair if either goes. Walking backwards keeps the remaining positions valid: removing 3 of 5
  // shifts only 4 and 5, which are already done.
  for (int position = PasteSources_.Size(); position >= 1; --position) {
    if (!goes(PasteSources_[position]) && !goes(PastedCopies_[position])) continue;
    PasteSources_.RemovePosition(position);
    PastedCopies_.RemovePosition(position);
  }
}
