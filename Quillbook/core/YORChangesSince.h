// Whether what was worked out from features still holds after a few of them changed.
#pragma once

#include <algorithm>
#include <cstdint>

#include "Quillbook/host/features/Changes.h"

// Past this many features changed, what was worked out is worked out again rather than looked at for each of them.
inline constexpr int kYORFewChanges = 8;

// True when nothing changed since the change count was `changes`, or when only features changed whose every one
// `leaves` as it is; false for a count below 0, which nothing holds for.
template <class Leaves>
bool YORHoldsSince(std::int64_t changes, Leaves leaves) {
  if (changes < 0) return false;
  if (changes == YORSpecObjServices::ChangeCount()) return true;
  const std::optional<YORListValYORISpecObject_var> changed = YORSpecObjServices::ChangedSince(changes);
  return changed && changed->Size() <= kYORFewChanges && std::ranges::all_of(*changed, leaves);
}
