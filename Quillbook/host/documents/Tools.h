// Tools are the bodies and the geometric sets of a part. An ordered one keeps each feature behind those that it uses.
#pragma once

#include "Quillbook/host/features/SpecObject.h"

YOR_HANDLE(YORIBasicTool);
YOR_HANDLE(YORIMechanicalTool);
YOR_HANDLE(YORIOrderedOperation);
YOR_HANDLE(YORIMmiAbsorptionServices);
YOR_HANDLE(YORIMmiSetServices);
YOR_HANDLE(YORIPrtContCCPManagement);

inline constexpr const char* YORBodyLateType = "HybridBody";
inline constexpr const char* YORGeometricSetLateType = "PLXTool";

// Integer attributes of a geometric set.
inline constexpr const char* YORToolTypeAttribute = "_Type";  // 0 for an unordered set
inline constexpr const char* YORPrivateToolAttribute = "_PrivateTool";

class YORIBasicTool : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIBasicTool)
};

class YORIMechanicalTool : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIMechanicalTool)
  // The feature of another tool that takes this one as its operand, or null.
  virtual YORISpecObject_var GetHolder() const = 0;
};

class YORIOrderedOperation : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIOrderedOperation)
  // The start and the end are those of the target if it is a tool, otherwise of the tool that holds it.
  enum class MoveMode { After = 0, ToStart = 1, ToEnd = 2 };

  // The features, at any depth, right after which the objects may stand. A tool is listed for its start as well.
  virtual YORListValYORISpecObject_var GetAuthorizedPositions(const YORListValYORISpecObject_var& objects) const = 0;

  // E_FAIL, with nothing moved, for a place that is not authorized or not in this tool.
  virtual HRESULT Move(const YORListValYORISpecObject_var& objects, const YORISpecObject_var& target, MoveMode mode,
                       bool makeInWork) = 0;
};

// A feature that modifies another absorbs it: what comes later sees only the result.
class YORIMmiAbsorptionServices : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIMmiAbsorptionServices)
  // Directly or not, the nearest first.
  virtual YORListValYORISpecObject_var GetAbsorbingFeatures(const YORISpecObject_var& feature) const = 0;
  virtual YORListValYORISpecObject_var GetAbsorbedFeatures(const YORISpecObject_var& feature) const = 0;
};

class YORIMmiSetServices : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIMmiSetServices)
  // The outermost of the ordered tools around the feature, or null.
  virtual YORISpecObject_var GetOrderedSet(const YORISpecObject_var& feature) const = 0;
};

// Both are null in a host without these services.
namespace YORMmiImplementServicesAccess {
YORIMmiAbsorptionServices_var CreateMmiAbsorptionServices();
YORIMmiSetServices_var CreateMmiSetServices();
}  // namespace YORMmiImplementServicesAccess

// What a part's container answers, to say where pasted features go.
class YORIPrtContCCPManagement : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIPrtContCCPManagement)
  // The feature behind which they go.
  virtual YORISpecObject_var GetCurrentFeature() const = 0;

  // The tool that takes them otherwise, or null.
  virtual YORISpecObject_var GetCurrentTool() const = 0;

  virtual void OnFeatureAppended(const YORISpecObject_var& feature) = 0;
};
