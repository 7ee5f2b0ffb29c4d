#pragma once

#include "Quillbook/host/knowledge/Publisher.h"

YOR_HANDLE(YORIRelationAggregation);

// A father of parameters that says where the relations which drive them belong. No ordinary parameter set answers it.
class YORIRelationAggregation : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIRelationAggregation)
  // Null for the usual place.
  virtual YORIParmPublisher_var GetRelationHolder() const = 0;
};
