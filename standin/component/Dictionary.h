#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Quillbook/host/component/AddressMap.h"
#include "Quillbook/host/component/Dictionary.h"

namespace standin {

// A late type inherits the bindings of its base. Safe during static initialisation, in any order.
const YORMetaClass& DeclareLateType(std::string_view name, std::string_view base);

// Whether `type` is `kind` or lies below it, by their metaobjects, which are one for each name: for questions asked of
// every object of a list.
inline bool IsAKindOf(const YORMetaClass& type, const YORMetaClass& kind) {
  for (const YORMetaClass* each = &type; each; each = each->base) {
    if (each == &kind) return true;
  }
  return false;
}

// What the loaded libraries have entered. It lasts as long as the process.
class Dictionary {
 public:
  struct Binding {
    const YORMetaClass* implementation;
    YORAdapterCreator creator;
  };

  // A late type and the name of an interface.
  using Slot = std::pair<YORString, YORString>;

  static Dictionary& Instance();

  void AddCommand(std::string_view className, YORCommandFactory factory);
  void AddImplementation(const YORMetaClass& implementation, YORInstanceFactory factory);
  void AddBinding(Slot slot, Binding binding);
  void AddCondition(Slot slot, YORCondition condition);

  // A library may also export a condition for all the bindings of a class, named after it: <class>TIECond.
  void AdoptExportedConditions(const std::function<YORCondition(const YORString& symbol)>& findSymbol);

  // To call when a late type gets its base.
  void ForgetResolutions();

  // Grows whenever what Binds answers may change.
  std::uint64_t Generation() const { return generation_; }

  YORCommandFactory FindCommand(std::string_view className) const;
  YORBaseUnknown* NewInstance(const YORMetaClass& implementation) const;

  // The extension through which the nearest binding answers for this object, or null. Most interfaces are nobody's
  // extension, and then the object need not be asked.
  YORBaseUnknown* AdapterFor(YORBaseUnknown& object, const IID& id) {
    return RecentFor(id).bound ? BoundAdapterFor(object, id) : nullptr;
  }

  // Whether a binding may answer for objects of that late type, as its conditions allow.
  bool Binds(const YORMetaClass& lateType, const IID& id);

  const std::map<YORString, YORCommandFactory, std::less<>>& Commands() const { return commands_; }
  const std::map<Slot, Binding>& Bindings() const { return bindings_; }
  const std::map<Slot, YORCondition>& Conditions() const { return conditions_; }

 private:
  struct Resolution {
    YORAdapterCreator creator = nullptr;
    std::vector<YORCondition> conditions;
  };

  // Whether any late type binds an interface, and the last two late types for which it was resolved: a walk down a
  // tree meets features and their parameters in turn. The others are found by the address of their metaobject.
  struct Recent {
    struct Resolved {
      const YORMetaClass* lateType = nullptr;
      const Resolution* resolution = nullptr;
    };
    bool known = false;
    bool bound = false;
    std::size_t older = 0;
    std::array<Resolved, 2> resolved;
    YORAddressMap<const Resolution*> byLateType;
  };

  Recent& RecentFor(const IID& id) {
    const std::size_t index = id.Index();
    return index < recentByInterface_.size() && recentByInterface_[index].known ? recentByInterface_[index]
                                                                                : LearnAbout(id);
  }
  Recent& LearnAbout(const IID& id);
  YORBaseUnknown* BoundAdapterFor(YORBaseUnknown& object, const IID& id);
  const Resolution& ResolutionFor(const YORMetaClass& lateType, const IID& id);
  Resolution Resolve(const YORMetaClass& lateType, const IID& id) const;

  std::map<YORString, YORCommandFactory, std::less<>> commands_;
  std::unordered_map<const YORMetaClass*, YORInstanceFactory> implementations_;
  std::map<Slot, Binding> bindings_;
  std::set<YORString, std::less<>> boundInterfaces_;
  std::map<Slot, YORCondition> conditions_;
  std::unordered_map<const YORMetaClass*, YORCondition> exportedConditions_;
  // A resolution stays where it is, even once forgotten, for a condition may query in turn while it is asked.
  std::deque<Resolution> resolved_;
  std::vector<Recent> recentByInterface_;
  std::uint64_t generation_ = 0;
};

}  // namespace standin
