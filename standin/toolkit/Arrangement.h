#pragma once

#include <set>
#include <vector>

#include "Quillbook/host/toolkit/Dialog.h"

namespace standin {

struct Placement {
  YORDialog* widget;
  YORGridCell cell;
};

// A container's shown children on one grid, in reading order. No two overlap, and a row or a column in which
// nothing starts is left out unless it is there to stretch.
struct Arrangement {
  std::vector<Placement> placements;
  std::set<int> resizableRows;
  std::set<int> resizableColumns;
};

// Children with a grid cell come first, then those on tabulations, then the others, each in a row of its own.
// When no child has a place they follow the default orientation. Windows, boxes and menus take no place.
Arrangement Arrange(const YORDialog& container);

}  // namespace standin
