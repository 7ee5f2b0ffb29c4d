#pragma once

#include "Quillbook/host/knowledge/Value.h"

namespace standin::language {

class Vocabulary;

// The built-in mathematics, text and list functions, and the attributes of features.
void AddLibrary(Vocabulary& vocabulary);

// An item of a list as a value of that type; a parameter stands for its value. Throws YORError.
YORRymValue ItemAs(const YORRymValue& item, const YORIRymType_var& type);

}  // namespace standin::language
