// Which features changed since a change count, while each change was one of a feature's own state.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace standin {

class Container;
class Feature;

// A change that only the feature's own state accounts for. A clipboard is no document that anything is drawn from, so
// the changes of its features are left out.
void NoteChangeOf(Feature& feature);

// A feature placed, moved, taken away or of another kind: nothing is told of the changes before.
void NoteStructureChange();

// The same within a container, which tells nothing when it is a clipboard.
void NoteStructureChangeIn(const Container* container);

// The features changed since ChangeCount() was `changes`, each once, or none when some change since was no feature's
// own.
std::optional<std::vector<Feature*>> ChangedSince(std::int64_t changes);

}  // namespace standin
