// A technological parameter is a volatile one that stands for a published parameter, as seen from an assembly. The two
// keep the same value, whichever is changed.
#pragma once

#include <optional>

#include "Quillbook/host/documents/TechnoLinks.h"
#include "Quillbook/host/knowledge/Parameter.h"

YOR_HANDLE(YORIRymTechnoFactory);
YOR_HANDLE(YORIProxyObject);

bool YORRym_IsTechno(const YORBaseUnknown_var& object);

struct YORTechnoInfos {
  YORUnicodeString technicalPath;  // the same for all that stand for one publication of one instance
  YORIRymParm_var source;          // the published parameter
};

// What the volatile factory answers too.
class YORIRymTechnoFactory : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIRymTechnoFactory)
  // With its type's default value. It is removed with its source.
  virtual YORIRymParm_var CreateTechnoParameter(const YORIRymType_var& type, const YORUnicodeString& name,
                                                const YORUnicodeString& technicalPath,
                                                const YORIRymParm_var& source) = 0;
};

namespace YORRymParmTechno {
// Empty for a parameter that is not technological.
YORUnicodeString GetTechnicalPath(const YORBaseUnknown_var& parameter);
}  // namespace YORRymParmTechno

// What a parameter answers that takes the place of an object of another document.
class YORIProxyObject : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIProxyObject)
  enum class Status { Resolved = 0, Broken = 1 };

  virtual Status GetStatus() const = 0;

  // Null unless it is resolved.
  virtual YORBaseUnknown_var GetRepresentedObject() const = 0;
};

namespace YORVudServices {

// None unless the parameter is technological and its source is still there. `context` is the feature that asks.
std::optional<YORTechnoInfos> GetInfosFromParmTechno(const YORBaseUnknown_var& parameter,
                                                     const YORBaseUnknown_var& context);

inline bool IsaProxy(const YORBaseUnknown_var& object) { return object.Answers<YORIProxyObject>(); }

// Null when something else is published.
YORIRymParm_var GetParameterFromPublication(const YORIPrdPublication_var& publication);

// "Bracket.1\Width": the instances of the chain, then the publication's name.
YORUnicodeString ComputePublicationName(const YORIPrdPublication_var& publication, const YORTechnoChain& chain);

}  // namespace YORVudServices
