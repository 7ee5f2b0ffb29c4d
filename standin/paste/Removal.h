// Deleting, as the user asks for it: the objects have their say.
#pragma once

#include <string_view>

#include "standin/paste/Transfer.h"

namespace standin::removal {

// The leaves of the elements of the selection on which its objects let "Cut" or "Delete" act.
Objects Filter(std::string_view command, const YORListValYORPathElement& selection);

// Asks the adapters, each set before its contents, and answers what is to go. They may ask the user.
Objects Gather(const Objects& selection);

// No editor goes on showing them as selected, highlighted or active.
void Remove(const Objects& gathered);

}  // namespace standin::removal
