/*
 * Keeps one metaobject for each type name, and a process-wide table of the implementations,
 * commands, adapter bindings and conditions entered for them. Names may be met in any order: a
 * lookup makes a bare metaobject that a later declaration fills in place. A query for an interface
 * goes through BoundAdapterFor to ResolutionFor, which takes a cached answer or has Resolve walk
 * from the late type up its bases. Whatever enters a binding or condition must therefore end in
 * ForgetResolutions, or stale answers would remain.
 */
#include "standin/component/Dictionary.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "standin/component/NameHash.h"
#include "standin/component/Ties.h"
#include "standin/host/Forever.h"

using standin::Dictionary;

bool YORMetaClass::IsAKindOf(std::string_view typeName) const {
  return name == typeName || (base && base->IsAKindOf(typeName));
}

void YORMetaClass::SetExtensionOf(const YORMetaClass& lateType) {
  if (lateType.name != YORNoLateType && !std::ranges::count(extensionOf, &lateType)) extensionOf.push_back(&lateType);
}

namespace {

// By name, hashed: every feature that is made looks its class up by name. The metaobjects never move.
using MetaObjects = std::unordered_map<YORString, YORMetaClass, standin::NameHash, std::equal_to<>>;

}  // namespace

YORMetaClass& fct_FindMetaObject(std::string_view name) {
  auto& metaobjects = standin::Forever<MetaObjects>();
  if (const auto found = metaobjects.find(name); found != metaobjects.end()) return found->second;
  return metaobjects[YORString(name)] = {.name = YORString(name)};
}

YORMetaClass& fct_RetrieveMetaObject(std::string_view name, YORComponentKind kind, const YORMetaClass* base,
                                     std::string_view lateType, std::string_view framework, std::size_t instanceSize) {
  YORMetaClass& meta = fct_FindMetaObject(name);
  // A non-zero size marks a metaobject already filled in, and that first declaration stands. A
  // bare one is filled at its old address, so pointers taken to it earlier stay good.
  if (meta.instanceSize != 0) return meta;
  meta = {meta.name, kind, base, YORString(framework), instanceSize};
  meta.SetExtensionOf(fct_FindMetaObject(lateType));
  return meta;
}

const YORMetaClass& YORDeclareImplementation(std::string_view name, YORComponentKind kind, std::string_view base,
                                             std::initializer_list<std::string_view> lateTypes,
                                             std::string_view framework, std::size_t size, YORInstanceFactory factory) {
  // The base may still be bare here; its address is final, so its own declaration can follow
  // later.
  YORMetaClass& meta = fct_RetrieveMetaObject(name, kind, &fct_FindMetaObject(base), YORNoLateType, framework, size);
  for (const std::string_view lateType : lateTypes) meta.SetExtensionOf(fct_FindMetaObject(lateType));
  Dictionary::Instance().AddImplementation(meta, factory);
  return meta;
}

// A component answers for itself. For any other kind the object gets one instance, made when first
// asked for and then found again among its extensions.
YORBaseUnknown* YORAdapterOf(YORBaseUnknown* object, const YORMetaClass& implementation) {
  if (!object || implementation.kind == YORComponentKind::Component) return object;
  for (const auto& extension : object->GetImpl()->GetTies().extensions) {
    if (extension.implementation == &implementation) return extension.object.get();
  }
  std::unique_ptr<YORBaseUnknown> extension(Dictionary::Instance().NewInstance(implementation));
  YOR_ASSERT(extension);
  return YORBaseUnknown::Ties::Attach(*object->GetImpl(), implementation, std::move(extension));
}

YORBaseUnknown_var YORInstantiateComponent(std::string_view className) {
  const YORBaseUnknown_var component = Dictionary::Instance().NewInstance(fct_FindMetaObject(className));
  // The holder has taken its own reference, so the one that came with the new instance is given
  // up; kept, it would hold the component for good.
  if (component) component->Release();
  return component;
}

YORFillDictionary::YORFillDictionary(std::string_view className, YORCommandFactory factory) {
  Dictionary::Instance().AddCommand(className, factory);
}

YORFillDictionary::YORFillDictionary(const YORMetaClass& implementation, const IID& id, YORAdapterCreator creator) {
  // An implementation that extends nothing is bound under its own name. The late types are read
  // now, so one added to the implementation afterwards gets no binding from here.
  if (implementation.extensionOf.empty()) YORFillDictionary(implementation, id, implementation.name, creator);
  for (const YORMetaClass* lateType : implementation.extensionOf) {
    YORFillDictionary(implementation, id, lateType->name, creator);
  }
}

YORFillDictionary::YORFillDictionary(const YORMetaClass& implementation, const IID& id, std::string_view lateType,
                                     YORAdapterCreator creator) {
  Dictionary::Instance().AddBinding({YORString(lateType), id.Name()}, {&implementation, creator});
}

YORFillDictionary::YORFillDictionary(std::string_view lateType, std::string_view interfaceName,
                                     YORCondition condition) {
  Dictionary::Instance().AddCondition({YORString(lateType), YORString(interfaceName)}, condition);
}

namespace standin {

const YORMetaClass& DeclareLateType(std::string_view name, std::string_view base) {
  YORMetaClass& lateType = fct_FindMetaObject(name);
  const YORMetaClass& baseType = fct_FindMetaObject(base);
  // A base that is this type, or already derives from it, would close a ring, and the walks along
  // base would never end.
  YOR_ASSERT(!baseType.IsAKindOf(name));
  if (std::exchange(lateType.base, &baseType) != &baseType) Dictionary::Instance().ForgetResolutions();
  return lateType;
}

Dictionary& Dictionary::Instance() { return Forever<Dictionary>(); }

void Dictionary::AddCommand(std::string_view className, YORCommandFactory factory) {
  commands_[YORString(className)] = factory;
}

void Dictionary::AddImplementation(const YORMetaClass& implementation, YORInstanceFactory factory) {
  implementations_[&implementation] = factory;
}

void Dictionary::AddBinding(Slot slot, Binding binding) {
  boundInterfaces_.insert(slot.second);
  bindings_[std::move(slot)] = binding;
  ForgetResolutions();
}

void Dictionary::AddCondition(Slot slot, YORCondition condition) {
  conditions_[std::move(slot)] = condition;
  ForgetResolutions();
}

void Dictionary::AdoptExportedConditions(const std::function<YORCondition(const YORString& symbol)>& findSymbol) {
  // For an implementation named Pad the symbol asked for is PadTIECond. Only implementations
  // entered so far are visited, and one without such a symbol keeps the condition it had, if any.
  for (const auto& [implementation, factory] : implementations_) {
    if (const YORCondition condition = findSymbol(implementation->name + "TIECond")) {
      exportedConditions_[implementation] = condition;
    }
  }
  ForgetResolutions();
}

YORCommandFactory Dictionary::FindCommand(std::string_view className) const {
  const auto found = commands_.find(className);
  return found == commands_.end() ? nullptr : found->second;
}

YORBaseUnknown* Dictionary::NewInstance(const YORMetaClass& implementation) const {
  const auto found = implementations_.find(&implementation);
  return found == implementations_.end() ? nullptr : found->second();
}

void Dictionary::ForgetResolutions() {
  ++generation_;
  recentByInterface_.clear();
}

YORBaseUnknown* Dictionary::BoundAdapterFor(YORBaseUnknown& object, const IID& id) {
  const Resolution& resolution = ResolutionFor(object.GetMetaObject(), id);
  if (!resolution.creator) return nullptr;
  // A condition agrees by returning non-zero. The first that refuses ends the query with null: no
  // binding of a farther base is tried instead.
  const auto holds = [&](YORCondition condition) { return condition(&object, id) != 0; };
  return std::ranges::all_of(resolution.conditions, holds) ? resolution.creator(&object, nullptr) : nullptr;
}

bool Dictionary::Binds(const YORMetaClass& lateType, const IID& id) {
  return RecentFor(id).bound && ResolutionFor(lateType, id).creator;
}

Dictionary::Recent& Dictionary::LearnAbout(const IID& id) {
  // Growing may move the entries, so no Recent reference may be kept across it. Asking first for
  // index 5 makes six entries, of which 0 to 4 stay unknown until asked for.
  if (id.Index() >= recentByInterface_.size()) recentByInterface_.resize(id.Index() + 1);
  Recent& recent = recentByInterface_[id.Index()];
  if (!recent.known) recent = {.known = true, .bound = boundInterfaces_.contains(std::string_view(id.Name()))};
  return recent;
}

const Dictionary::Resolution& Dictionary::ResolutionFor(const YORMetaClass& lateType, const IID& id) {
  Recent& recent = RecentFor(id);
  for (const Recent::Resolved& resolved : recent.resolved) {
    if (resolved.lateType == &lateType) return *resolved.resolution;
  }
  const Resolution* resolution = nullptr;
  if (const Resolution* const* known = recent.byLateType.Find(&lateType)) {
    resolution = *known;
  } else {
    // A result without a creator is stored too, so a late type that binds nothing is walked only
    // once. Resolve calls no condition, hence nothing can clear recentByInterface_ and leave
    // recent dangling meanwhile.
    resolution = &resolved_.emplace_back(Resolve(lateType, id));
    recent.byLateType.Assign(&lateType, resolution);
  }
  // The two places are filled in turn: late types A, B and C go to 0, 1 and 0, so C replaces A. A
  // hit does not change the turn.
  recent.resolved[std::exchange(recent.older, 1 - recent.older)] = {&lateType, resolution};
  return *resolution;
}

Dictionary::Resolution Dictionary::Resolve(const YORMetaClass& lateType, const IID& id) const {
  Resolution resolution;
  // The nearest binding wins, and the conditions met on the way to it all count. With C derived
  // from B and B from A, a binding at B and conditions at all three, those of C and B are kept and
  // that of A is not reached.
  for (const YORMetaClass* type = &lateType; type; type = type->base) {
    const Slot slot{type->name, id.Name()};
    if (const auto condition = conditions_.find(slot); condition != conditions_.end()) {
      resolution.conditions.push_back(condition->second);
    }
    const auto binding = bindings_.find(slot);
    if (binding == bindings_.end()) continue;

    resolution.creator = binding->second.creator;
    const auto exported = exportedConditions_.find(binding->second.implementation);
    if (exported != exportedConditions_.end()) resolution.conditions.push_back(exported->second);
    break;
  }
  return resolution;
}

}  // namespace standin
