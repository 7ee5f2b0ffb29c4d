#pragma once

#include "Quillbook/host/tree/Navigation.h"

// The icon of a set of equations, whatever its state.
class YORVudSOEIcon : public YORIIcon {
 public:
  YORString GetIconName() const override { return "I_SetOfEquations"; }
};
