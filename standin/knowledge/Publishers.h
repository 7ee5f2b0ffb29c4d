#pragma once

#include <vector>

#include "standin/documents/Feature.h"

namespace standin {

// The parameters that VisibleParms lists below a publisher, fathers first, as the feature keeps them.
const std::vector<Feature*>& VisibleParametersBelow(const Feature& publisher);

}  // namespace standin
