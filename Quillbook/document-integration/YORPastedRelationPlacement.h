#pragma once

#include "Quillbook/host/features/SpecObject.h"

// For a relation that was pasted onto a shape body or into one: sees that it may stand there, and makes it the in-work
// object. One that is dropped onto a shape body goes to the best place in it. Where it cannot stand the user is told,
// and it goes to the relation set. Any other target, or none, leaves it alone.
void YORCheckPastedRelationPlacement(const YORISpecObject_var& relation, const YORISpecObject_var& target);
