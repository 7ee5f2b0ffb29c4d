#pragma once

#include "Quillbook/host/knowledge/Parameter.h"

YOR_HANDLE(YORIMeasure);

enum class YORMeasureKind { Item = 0, Between = 1 };

// A measure of the geometry that drives a parameter; see YORIRymParm::DrivingRelation.
class YORIMeasure : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIMeasure)
  virtual YORMeasureKind GetKind() const = 0;

  // The parameter keeps its value.
  virtual bool CanRemoveLink(const YORIRymParm_var& parameter) const = 0;
  virtual void RemoveLink(const YORIRymParm_var& parameter) = 0;
};

// What an editor and the measure command that it starts tell each other.
struct YORMeasureExchange {
  bool RYMMeasureCmdFromParamEditor = false;

  // The command may make the measure drive the one that is set.
  YORIRymParm_var lengthParameter;
  YORIRymParm_var angleParameter;
  YORIMeasure_var measureToEdit;

  // As the user would type them; empty when nothing was measured.
  YORUnicodeString lengthResult;
  YORUnicodeString angleResult;
};

namespace YORVudServices {
YORMeasureExchange& MeasureExchange();
}
