// How a feature, taken with all that is below it, depends on the rest of the model. A volatile parameter is followed
// to what lies behind it.
#pragma once

#include "standin/documents/Feature.h"

namespace standin {

YORListValYORISpecObject_var UsedOutside(const Feature& feature);
YORListValYORISpecObject_var UsersOutside(const Feature& feature);

}  // namespace standin
