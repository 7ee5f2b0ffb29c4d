#include "standin/paste/Removal.h"

#include <algorithm>
#include <ranges>
#include <unordered_set>

#include "Quillbook/host/documents/SelectionFilter.h"
#include "standin/frame/Frame.h"
#include "standin/knowledge/Parameter.h"

namespace standin::removal {
namespace {

// The path's own handle: a copy would touch the object's reference count, far from what a filter reads.
const YORBaseUnknown_var& LeafOf(const YORPathElement& path) { return path.Objects().Last(); }

Objects LeavesOf(const YORListValYORPathElement& paths) {
  Objects leaves;
  leaves.Reserve(paths.Size());
  for (const YORPathElement& path : paths) {
    if (path) leaves.Append(LeafOf(path));
  }
  return leaves;
}

int DepthOf(const Feature& feature) {
  int depth = 0;
  for (const Feature* father = feature.Father(); father; father = father->Father()) ++depth;
  return depth;
}

// Shallower first, and in the order of the selection among those of one depth. A selection of siblings, the most
// common, is in order already.
YORListVal<Feature_var> ByDepth(YORListVal<Feature_var> features) {
  std::vector<std::pair<int, std::size_t>> order;
  order.reserve(features.Size());
  for (const Feature_var& feature : features) order.emplace_back(DepthOf(*feature), order.size());
  if (std::ranges::is_sorted(order)) return features;
  std::ranges::sort(order);
  YORListVal<Feature_var> sorted;
  for (const auto& [depth, index] : order) sorted.Append(std::move(features[static_cast<int>(index) + 1]));
  return sorted;
}

class Gathering {
 public:
  explicit Gathering(const Objects& selection) : selection_(selection) {}

  Objects Run() {
    for (const Feature_var& feature : ByDepth(YOROnly<Feature>(selection_))) {
      if (!LiesBelowAny(feature, going_)) Ask(feature);
    }
    if (!staying_.IsEmpty()) {
      inOrder_.RemoveIf([this](const YORBaseUnknown_var& object) { return !going_.Contains(object); });
    }
    return inOrder_;
  }

 private:
  void Ask(const Feature_var& feature) {
    if (feature->IsRemoved() || staying_.Contains(feature) || going_.Contains(feature)) return;
    const YORICutAndPastable_var adapter = feature;
    Objects objects = {feature};
    if (!adapter->BoundaryRemove(objects, &selection_, adapter->ListRemoveFormats().First()) ||
        !objects.RemoveValue(feature)) {
      return Spare(feature);
    }
    going_.Insert(feature);
    inOrder_.Append(feature);
    for (const Feature_var& content : YOROnly<Feature>(objects)) Ask(content);
  }

  // With all that holds it.
  void Spare(Feature_var feature) {
    for (; feature; feature = feature->Father()) {
      staying_.Insert(feature);
      going_.Erase(feature);
    }
  }

  const Objects& selection_;
  YORIdentitySet going_;
  YORIdentitySet staying_;
  Objects inOrder_;
};

bool IsRemoved(const YORBaseUnknown_var& object) {
  const YORISpecObject* const feature = YORQuery<YORISpecObject>(object.Object());
  return feature && feature->IsRemoved();
}

// From the leaf, which is the one removed most often.
bool HoldsRemoved(const YORPathElement& path) {
  return std::ranges::any_of(path.Objects() | std::views::reverse, IsRemoved);
}

// A set that lost nothing is left as it is, without a copy of its paths.
void ForgetRemoved(YORFrmEditor& editor) {
  for (YORObjectSet* set : {editor.GetCSO(), editor.GetHSO(), editor.GetPSO()}) {
    const YORListValYORPathElement& paths = set->Elements();
    const auto firstRemoved = std::ranges::find_if(paths, HoldsRemoved);
    if (firstRemoved == paths.end()) continue;
    YORListValYORPathElement kept;
    kept.AppendAll(std::ranges::subrange(paths.begin(), firstRemoved));
    for (const YORPathElement& path : std::ranges::subrange(std::next(firstRemoved), paths.end())) {
      if (!HoldsRemoved(path)) kept.Append(path);
    }
    set->SetElements(kept);
  }

  YORPathElement active = editor.GetUIActivePath();
  if (!HoldsRemoved(active)) return;
  while (std::ranges::any_of(active.Objects(), IsRemoved)) active.Objects().RemovePosition(active.Objects().Size());
  editor.SetUIActivePath(active.SubPathTo(active.Find<YORIUIActivate>()));
}

void RemoveOne(const YORICutAndPastable_var& adapter) {
  adapter->Remove({adapter}, adapter->ListRemoveFormats().First());
}

// Asked of every object that goes, so it reads no more than the parameter's own list of readers.
bool IsRead(const YORBaseUnknown_var& object) {
  const Parameter* const parameter = YORQuery<Parameter>(object.Object());
  return parameter && !parameter->Readers().empty();
}

// As one deletion, from the last, which is the cheapest for a father to lose. A parameter that relations still read
// when its turn comes waits until the others have gone: the readers that go with them then never hear of its loss.
void RemoveEach(const Objects& gathered) {
  const Feature::Deletion deletion(YOROnly<Feature>(gathered));
  std::vector<YORICutAndPastable_var> read;
  for (const YORICutAndPastable_var adapter : gathered | std::views::reverse) {
    if (IsRead(adapter)) {
      read.push_back(adapter);
    } else {
      RemoveOne(adapter);
    }
  }
  for (const YORICutAndPastable_var& adapter : read) RemoveOne(adapter);
}

}  // namespace

// A filter judges the whole selection, so one of each late type is enough.
Objects Filter(std::string_view command, const YORListValYORPathElement& selection) {
  YORCSO remaining;
  remaining.SetElements(selection);
  bool narrowed = false;
  std::unordered_set<std::string_view> asked;
  for (const YORPathElement& path : selection) {
    // A late type that was asked once is not queried again, for thousands of parameters.
    if (!path || asked.contains(LeafOf(path)->IsA())) continue;
    const YORICSOFilter_var filter = LeafOf(path);
    // Until a filter narrows the selection, every path of it remains.
    if (!filter || (narrowed && !remaining.Contains(path)) || !asked.insert(filter->IsA()).second) continue;
    if (SUCCEEDED(filter->IsAvailableFor(command, &remaining))) continue;

    YORListValYORPathElement allowed;
    if (FAILED(filter->FilterElements(command, &remaining, allowed))) return {};
    remaining.SetElements(allowed);
    narrowed = true;
  }
  return LeavesOf(remaining.Elements());
}

Objects Gather(const Objects& selection) { return Gathering(selection).Run(); }

void Remove(const Objects& gathered) {
  RemoveEach(gathered);
  for (const YORHandle<YORFrmEditor>& editor : Frame::Current().Editors()) ForgetRemoved(*editor);
}

}  // namespace standin::removal
