#pragma once

#include <cstdint>
#include <optional>

#include "Quillbook/host/features/SpecObject.h"

namespace YORSpecObjServices {
// The features whose own state (a name, a value, a body) changed since ChangeCount() was `changes`, each once. None
// when something else changed since then: a feature placed, moved, taken away or of another kind, the units in which
// values show, or more features than the host keeps account of.
std::optional<YORListValYORISpecObject_var> ChangedSince(std::int64_t changes);
}  // namespace YORSpecObjServices
