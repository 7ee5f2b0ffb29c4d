#pragma once

#include "Quillbook/host/knowledge/Relation.h"

// A relation that gives the value of a parameter of its own, its one input, to several lengths or angles.
// Unlike other relations, it lists that input first among its Parameters.
YOR_HANDLE(YORIEquivalentDimensions);
class YORIEquivalentDimensions : public virtual YORIRymRelation {
  YOR_INTERFACE(YORIEquivalentDimensions)
  // Both are null once the value parameter has been removed.
  virtual YORIRymParm_var ValueParameter() const = 0;
  virtual YORIRymType_var DimensionType() const = 0;

  // Another type replaces the value parameter. The outputs stay, and those of the former type no longer evaluate.
  virtual void SetDimensionType(const YORIRymType_var& type) = 0;

  // Frees the former ones. Nothing is evaluated until the relation is updated.
  virtual void SetOutputs(const YORListValYORBaseUnknown_var& parameters) = 0;
};

namespace YORRymRelationFactory {
// Active, of lengths, and without a father. The empty name gives "EquivalentDimensions.1" and so on.
YORIEquivalentDimensions_var CreateEquivalentDimensions(const YORIContainer_var& container,
                                                        const YORUnicodeString& name = {});
}  // namespace YORRymRelationFactory

namespace YORVudServices {
// Whether it is a length or an angle that the user may change, whatever drives it now.
bool ParameterAvailableForEquiDim(const YORIRymParm_var& parameter);

// Whether the relation could drive the object: a length or an angle of that type, which no other relation drives.
// A null type stands for either, and YORRymContext::VoidType for that of the relation.
bool ParameterWithGoodTypeAndNotValuated(const YORBaseUnknown_var& object, const YORIRymType_var& type,
                                         const YORIRymRelation_var& relation);
}  // namespace YORVudServices
