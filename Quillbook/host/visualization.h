// Selection paths, and the sets of them that an editor keeps.
#pragma once

#include "Quillbook/host/visualization/ObjectSet.h"
#include "Quillbook/host/visualization/PathElement.h"
