// The names of the generic types, which only gather others.
#pragma once

inline constexpr const char* YORRYM_SPEC_Parameter = "Atom";
inline constexpr const char* YORRYM_SPEC_Enumere = "Enum";
inline constexpr const char* YORRYM_SPEC_Dimension = "Dimension";
