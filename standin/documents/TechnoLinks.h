#pragma once

#include "standin/documents/Feature.h"

namespace standin {

// A feature without a father, in the target's container, that can be published in its place.
Feature_var CreateConnector(Feature& target);

}  // namespace standin
