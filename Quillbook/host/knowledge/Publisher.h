#pragma once

#include "Quillbook/host/features/Structure.h"
#include "Quillbook/host/features/Visitor.h"

YOR_HANDLE(YORIParmPublisher);
YOR_HANDLE(YORILiteralsRoot);
YOR_HANDLE(YORIRymFeature);
YOR_HANDLE(YORIVudPerfo);
YOR_HANDLE(YORIRymType);

// What can hold parameters and relations: every feature but a parameter without children.
class YORIParmPublisher : public YORIDescendants {
  YOR_INTERFACE(YORIParmPublisher)
  // Whether the user may put knowledge objects here. Append does not ask.
  virtual bool AllowsUserAppend() const = 0;

  // Fathers first. Answers the visitor's first answer that is not S_OK.
  virtual HRESULT VisitChildren(YORIVisitor& visitor, bool recursively) = 0;
};

// What a document's container and its root answer.
class YORILiteralsRoot : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORILiteralsRoot)
  static constexpr std::string_view kPartContext = "PartContext";
  static constexpr std::string_view kProductContext = "YORIProduct";

  // The publisher at the top of the document.
  virtual YORIParmPublisher_var GetRoot() const = 0;
  virtual std::string_view GetContextName() const = 0;
};

// A feature that a parameter or an expression can refer to: a body, a geometric set, a sketch, a shape.
class YORIRymFeature : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIRymFeature)
  // A kind of YORParmDictionary::FeatureType.
  virtual YORIRymType_var GetFeatureType() const = 0;
};

// Marks parameters, relations and dimension constraints, so that one visit finds them all.
class YORIVudPerfo : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIVudPerfo)
};

namespace YORRymParmServices {

// The publisher at the top of the object's document, or else of the container's; null when there is none.
YORIParmPublisher_var GetLocalLiteralsRoot(const YORBaseUnknown_var& object, const YORIContainer_var& container = {});
inline YORIParmPublisher_var GetLiteralsRoot(const YORBaseUnknown_var& object) { return GetLocalLiteralsRoot(object); }

// What makes the parameters, sets and relations of that root: convert it to the factory wanted.
YORIContainer_var GetFactory(const YORBaseUnknown_var& publisher);

}  // namespace YORRymParmServices

namespace YORVudServices {
using YORRymParmServices::GetLocalLiteralsRoot;
}

namespace YORParmDictionary {

// In the order of the tree, hidden ones included; empty for a null publisher. Unless `recursively`, they are the
// publisher's own and those of the set that it keeps them in. A parameter of access mode NotSeen is left out.
YORListValYORBaseUnknown_var VisibleParms(const YORIParmPublisher_var& publisher, bool recursively);
YORListValYORBaseUnknown_var VisibleRelations(const YORIParmPublisher_var& publisher, bool recursively);

}  // namespace YORParmDictionary
