#pragma once

#include "standin/documents/Feature.h"

namespace standin {

inline constexpr const char* kPathSeparator = "\\";
inline constexpr char32_t kPathSeparatorCharacter = U'\\';
inline constexpr char32_t kBackQuote = U'`';

// How an expression under `publisher` names a feature, without back-quotes. It starts below the publisher; else
// below the feature's own root; and with that root when the publisher is of another document.
YORUnicodeString ExpressionPath(const Feature& feature, const Feature* publisher);

}  // namespace standin
