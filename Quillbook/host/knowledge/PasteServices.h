// What the copy-and-paste adapters need of the knowledge layer.
#pragma once

#include <string_view>

#include "Quillbook/host/documents/Product.h"
#include "Quillbook/host/features/Attributes.h"
#include "Quillbook/host/knowledge/Relation.h"

YOR_HANDLE(YORIReplace);
YOR_HANDLE(YORIRymHaldenObjectFinder);

// The attributes that list a relation's parameters. They cannot be set.
inline constexpr const char* YORRYM_SPECATTR_relparamin = "relparamin";
inline constexpr const char* YORRYM_SPECATTR_relparamout = "relparamout";

// An attribute of the features whose alias the user has chosen.
inline constexpr const char* YORRYM_SPECATTR_AliasName = "RymAliasName";

// A new-style parameter is no object of its own: its father holds it under a key.
bool YORRym_IsNewLitt(const YORBaseUnknown_var& parameter);
YORUnicodeString YORRym_GetObjKey(const YORIRymParm_var& parameter);
YORIRymParm_var YORRym_GetParm(const YORISpecAttrAccess_var& father, const YORUnicodeString& key);

// What a relation answers.
class YORIReplace : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIReplace)
  virtual bool AcceptsReplacement(const YORIRymParm_var& former, const YORIRymParm_var& candidate) const = 0;

  // What already stands for that parameter in the relation's document, or null.
  virtual YORIRymParm_var ProposeReplacement(const YORIRymParm_var& former) const = 0;
};

// What a container under data management answers.
class YORIRymHaldenObjectFinder : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIRymHaldenObjectFinder)
  static constexpr int kForDeletion = 256;

  // Finds the managed object that holds this one, and tells data management what is to happen to it and why.
  virtual void FindManagedObject(const YORBaseUnknown_var& object, int flags, const YORUnicodeString& reason) = 0;
};

namespace YORRymRelation {
// The feature that carries one of a relation's parameters: the parameter itself if it is an ordinary one, or what a
// volatile one stands for. Null when it has no value of its own that could be copied.
YORISpecObject_var UnderlyingSpec(const YORBaseUnknown_var& member);

// Drops the lists of parameters that it has cached.
void EmptyLists(const YORIRymRelation_var& relation);

// Its body in the form that does not depend on names.
YORRymBody GetExpression(const YORIRymRelationExp_var& relation);
}  // namespace YORRymRelation

namespace YORRymRelationFeat {
// Drops the partial results of its last evaluation.
void ClearIntermediates(const YORIRymRelationExp_var& relation);
}  // namespace YORRymRelationFeat

namespace YORRymProxiesServices {
inline constexpr std::string_view kKnowledgeRelation = "Knowledge Relation";

// Tells data management that the object is referred to, by what and why.
void AddRefProxy(const YORBaseUnknown_var& object, std::string_view kind, std::string_view reason);
}  // namespace YORRymProxiesServices

namespace YORRymParmServices {
// Appends it as the user would expect: a root keeps parameters and relations in its current sets.
void AddToPublisher(const YORBaseUnknown_var& object, const YORIParmPublisher_var& publisher);
}  // namespace YORRymParmServices

namespace YORVudServices {
// One of its publications, or null.
YORIPrdPublication_var IsParameterPublished(const YORIRymParm_var& parameter);

// The stage that the instantiation of a template has reached.
inline constexpr int kNoTemplateInstantiation = -1;
int IsTemplateInstantiating();
}  // namespace YORVudServices
