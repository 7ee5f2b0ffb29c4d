/*
 * Defines the module's three trace channels, which share one output and one buffer size; only
 * YORParameterLockTrace is given kOn.
 */
#include "Quillbook/registration/Traces.h"

namespace {

constexpr bool kOn = true;
constexpr bool kOff = false;
constexpr const char* kOutput = "STDERR";
constexpr int kBufferSize = 1024;

}  // namespace

const YORTrace YORParameterLockTrace("YORVQ0PARAMTrace", "Traces for module VQ0PARAM", kOn, kOutput, kBufferSize);
// The first string is the name given to the trace object, and it differs from the variable's.
const YORTrace YORExternalParameterListenerTrace("RymParmExtListener", "Traces for external parameters link listener",
                                                 kOff, kOutput, kBufferSize);
const YORTrace YORSetOfEquationsTrace("YORWAddinTrace", "Traces for module YORTzvWispAddin", kOff, kOutput,
                                      kBufferSize);
