// Link objects between documents, and what the host does with the features that have one.
#pragma once

#include <optional>
#include <string_view>

#include "Quillbook/host/documents/ExternalLink.h"

YOR_HANDLE(YORIXDLLinkFactory);
YOR_HANDLE(YORIXDLPointingObject);
YOR_HANDLE(YORIMfSynchroFailureReportMng);

// What a link container answers.
class YORIXDLLinkFactory : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIXDLLinkFactory)
  static constexpr std::string_view kRefRef = "RefRef";
  static constexpr std::string_view kParameters = "Parameters";

  // It passes through a publication of the target if there is one, and is not yet up to date. Null on failure.
  virtual YORISpecObject_var CreateLink(const YORIContainer_var& targetContainer, const YORISpecObject_var& target,
                                        std::string_view kind, std::string_view category) = 0;
  virtual void RemoveLink(const YORIXDLInput_var& link) = 0;
};

namespace YORXDLLinkServices {
// Where the document keeps its link objects; null for no document.
YORIContainer_var GetLinkContainer(YORDocument* document);
}  // namespace YORXDLLinkServices

// What a feature answers that may point into another document.
class YORIXDLPointingObject : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIXDLPointingObject)
  // Its own document has been read.
  virtual HRESULT OnDocumentOpenForRestore() = 0;

  virtual HRESULT OnLinkStatusChanged() = 0;
  virtual HRESULT OnPointedDocumentUnloaded() = 0;
};

// What the container of a part answers: why its objects could not be synchronized. It is not saved.
class YORIMfSynchroFailureReportMng : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIMfSynchroFailureReportMng)
  // An object has one entry at most.
  virtual void AddEntry(const YORISpecObject_var& object, const YORUnicodeString& reason) = 0;
  virtual void RemoveEntry(const YORISpecObject_var& object) = 0;
  virtual std::optional<YORUnicodeString> GetEntry(const YORISpecObject_var& object) const = 0;
};

namespace YORRymRelationFeatureFactory {
// Whether nbinit_, its count of initialisations, is not 0. Until then parameters are neither drawn nor updated.
bool IsInitialized();
}  // namespace YORRymRelationFeatureFactory

enum class YORExternalEvent { DocumentRead = 0 };

// Has the parameter restored.
void YORRymNotifyParameter(const YORBaseUnknown_var& parameter, YORExternalEvent event);

namespace YORRymParmServices {
// The link object of an external parameter; null when it has none.
YORISpecObject_var GetInputFromSpec(const YORBaseUnknown_var& parameter);
}  // namespace YORRymParmServices

// The update of a feature follows its link object unless that has been taken from its inputs.
namespace YORSpecObjectExt {
void AddINObject(const YORISpecObject_var& feature, const YORISpecObject_var& link);
void RemoveINObject(const YORISpecObject_var& feature, const YORISpecObject_var& link);
}  // namespace YORSpecObjectExt

namespace YORSpecNewEvents {
// Published by an external parameter that an update has given its source's value.
constexpr const char* UpdateEvent() { return "FeatureUpdated"; }
}  // namespace YORSpecNewEvents

namespace YORSpecObjServices {
enum class Chrono { InputChanged = 11 };

// Gives it a new update stamp.
void ChronoTop(const YORISpecObject_var& feature, Chrono why);
void MarkForRebuild(const YORISpecObject_var& feature);

struct TimeStamps {
  YORUpdateStamp creation;
  YORUpdateStamp lastChange;
};
TimeStamps GetTimeStamps(const YORISpecObject_var& feature);
}  // namespace YORSpecObjServices
