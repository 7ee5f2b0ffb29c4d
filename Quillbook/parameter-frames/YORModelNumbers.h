// A parameter's value in model units, which are those of its bounds, its tolerance and its authorized values.
#pragma once

#include "Quillbook/host/knowledge/Parameter.h"

// For a parameter that is no number, the first gives 0 and the second does nothing.
double YORModelValueOf(const YORIRymParm_var& parameter);
void YORSetModelValue(const YORIRymParm_var& parameter, double value);

// The same, journaled, where the parameter has automation.
void YORPutModelValue(const YORIRymParm_var& parameter, double value);

// Equal, but for what a way to internal units and back may do to the last digits.
bool YORAreSameNumber(double a, double b);

// As "%g" writes it, with a point whatever the locale.
YORUnicodeString YORShowBriefly(double number);
