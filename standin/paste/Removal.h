// Deleting, as the user asks for it: the objects have their say.
#pragma once

#include <string_view>
#include <vector>

#include "Quillbook/host/visualization/ObjectSet.h"
#include "standin/paste/Transfer.h"

namespace standin::removal {

// Which leaves a command takes: a delete acts only on features that another holds.
enum class Leaves { Any, Held };

// The leaves of the elements of the selection on which its objects let "Cut" or "Delete" act.
Objects Filter(std::string_view command, const YORCSO& selection, Leaves which = Leaves::Any);

// What is to go, in the order in which the adapters agreed, and the adapter of each, which its object holds.
struct Gathered {
  YORICutAndPastable& AdapterAt(int position) const { return *adapters[static_cast<std::size_t>(position) - 1]; }

  YORListVal<Feature_var> features;
  std::vector<YORICutAndPastable*> adapters;  // by position in `features`, less one
};

// Asks the adapters, each set before its contents, and answers what is to go. They may ask the user.
Gathered Gather(const Objects& selection);

// No editor goes on showing them as selected, highlighted or active.
void Remove(const Gathered& gathered);

}  // namespace standin::removal
