#pragma once

#include "Quillbook/host/knowledge/KnowledgeObjects.h"

// Patterns are not run here; what one answers lies in these attributes of its feature.
namespace standin::pattern {

inline constexpr const char* kLists = "PatternLists";
inline constexpr const char* kInputSet = "PatternInputSet";
inline constexpr const char* kMode = "PatternMode";

}  // namespace standin::pattern
