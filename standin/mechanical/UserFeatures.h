#pragma once

#include "standin/documents/Feature.h"

namespace standin {

// Appends a user-defined feature, with a reference of its own that has no father. The catalog "YORType" + `definition`
// translates the names of its parameters.
Feature_var AddUserFeature(Feature& father, const YORUnicodeString& name, const YORUnicodeString& definition);

}  // namespace standin
