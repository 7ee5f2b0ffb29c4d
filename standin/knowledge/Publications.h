#pragma once

#include "standin/knowledge/Parameter.h"

namespace standin {

// The published parameter that a technological one stands for; null for any other.
Parameter_var SourceOf(const Parameter& parameter);

// The readers of the parameter, and of all that share its value through a publication.
std::vector<Valuator*> ReadersOfValue(const Parameter& parameter);

// A parameter of that container, without a father, that answers YORIProxyObject. It breaks when `represented` goes.
Parameter_var CreateProxy(Container& container, Parameter& represented);

}  // namespace standin
