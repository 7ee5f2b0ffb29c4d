#pragma once

#include "standin/documents/Feature.h"

namespace standin {

// Whether it is the set that the host made for a publisher's parameters. That set is no step in their names.
bool IsOwnParameterSet(const Feature& feature);

}  // namespace standin
