#pragma once

#include <array>
#include <optional>

#include "Quillbook/host/knowledge/Unit.h"

namespace standin {

// The powers of length, mass, time and angle in a quantity.
using Dimension = std::array<int, 4>;

// All zero for a type that is no magnitude.
Dimension DimensionOf(const YORIRymType_var& type);

// Real for no dimension; null when no magnitude has it.
YORIRymType_var TypeOfDimension(const Dimension& dimension);

const YORListVal<YORIRymType_var>& Magnitudes();

// The built-in types, then those declared in this run.
YORListVal<YORIRymType_var> AllTypes();

// Null when no built-in type has that name. What it answers never changes.
YORIRymType_var FindBuiltInType(const YORUnicodeString& name);

// How a check reports its failure: Silent, Information or Warning.
const YORIRymType_var& SeverityType();

// These last until the host ends. A name that is taken raises.
YORIRymType_var DeclareType(const YORUnicodeString& name, const YORIRymType_var& superType);
YORIRymType_var DeclareEnumeration(const YORUnicodeString& name, YORListValYORUnicodeString valueNames,
                                   YORListValYORUnicodeString valueDescriptions = {});

// Shows the unit's magnitude in it until the host ends.
void SetDisplayUnit(const YORIRymUnit_var& unit);

}  // namespace standin
