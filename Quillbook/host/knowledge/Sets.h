// The sets in which a publisher keeps its knowledge objects. Each is itself a publisher.
#pragma once

#include "Quillbook/host/knowledge/Publisher.h"

YOR_HANDLE(YORIRymParm);
YOR_HANDLE(YORIRymParameterSet);
YOR_HANDLE(YORIRymLocalSet);
YOR_HANDLE(YORIRymRelationSet);
YOR_HANDLE(YORIRymOptimizationSet);
YOR_HANDLE(YORIRymMacrosSet);
YOR_HANDLE(YORIRymSetFactory);

// Both the name and the late type of the set of external parameters.
inline constexpr const char* YORRYM_SPEC_ExternalParameterSet = "ExternalParameterSet";

// An integer attribute that only that set has.
inline constexpr const char* YORRYM_SPECATTR_paramcomp = "paramcomp";

class YORIRymParameterSet : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIRymParameterSet)
  // Not those of the sets within it.
  virtual YORListVal<YORIRymParm_var> Parameters() const = 0;
};

// Marks a parameter set that a feature keeps for itself, and that is never the current one.
class YORIRymLocalSet : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIRymLocalSet)
};

class YORIRymRelationSet : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIRymRelationSet)
  // Not those of the sets within it.
  virtual YORListValYORBaseUnknown_var Relations() const = 0;
};

class YORIRymOptimizationSet : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIRymOptimizationSet)
};

class YORIRymMacrosSet : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIRymMacrosSet)
};

// What a container answers. A new set has no father; the empty name gives "Parameters.1" and so on.
class YORIRymSetFactory : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIRymSetFactory)
  // The name YORRYM_SPEC_ExternalParameterSet gives that kind of set.
  virtual YORIRymParameterSet_var CreateParameterSet(const YORUnicodeString& name) = 0;
  virtual YORIRymRelationSet_var CreateRelationSet(const YORUnicodeString& name) = 0;
};

// A publisher's current set of a kind is the first among its children, the external and local ones aside.
// A product stands for the publisher of its parameters.
namespace YORRymParmServices {

// Null when there is none.
YORIRymParameterSet_var GetCurrentParameterSet(const YORIParmPublisher_var& publisher);
YORIRymRelationSet_var GetCurrentRelationSet(const YORIParmPublisher_var& publisher);
YORIRymOptimizationSet_var GetCurrentOptimizationSet(const YORIParmPublisher_var& publisher);

// Made when there is none.
YORIRymParameterSet_var GetParameterSet(const YORIParmPublisher_var& publisher);
YORIRymRelationSet_var GetRelationSet(const YORIParmPublisher_var& publisher);

// A null object only has the set made. A null publisher, or one of another document, stands for the object's root.
void AddToCurrentParameterSet(const YORBaseUnknown_var& object, const YORIParmPublisher_var& publisher);
void AddToCurrentRelationSet(const YORBaseUnknown_var& object, const YORIParmPublisher_var& publisher);
void AddToCurrentMacrosSet(const YORBaseUnknown_var& object, const YORIParmPublisher_var& publisher);

}  // namespace YORRymParmServices

namespace YORRymServices {

using YORRymParmServices::AddToCurrentRelationSet;
using YORRymParmServices::GetCurrentParameterSet;

// Both delete the object and redraw what held it.
void RemoveFromParameterSet(const YORBaseUnknown_var& object);
void RemoveFromRelationSet(const YORBaseUnknown_var& object);

}  // namespace YORRymServices

namespace YORVudServices {
using YORRymParmServices::AddToCurrentParameterSet;
using YORRymParmServices::AddToCurrentRelationSet;
}  // namespace YORVudServices
