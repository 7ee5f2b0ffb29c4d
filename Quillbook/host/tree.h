// The specification tree. An object's extensions give its label and its children; those of its node, whose late type
// is the object's followed by "_node", decorate it.
#pragma once

#include "Quillbook/host/tree/Navigation.h"
#include "Quillbook/host/tree/Node.h"
