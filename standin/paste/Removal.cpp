#include "standin/paste/Removal.h"

#include <algorithm>
#include <ranges>
#include <unordered_set>
#include <vector>

#include "Quillbook/host/component/AddressMap.h"
#include "Quillbook/host/documents/SelectionFilter.h"
#include "standin/frame/Frame.h"
#include "standin/knowledge/Parameter.h"

namespace standin::removal {
namespace {

// The path's own handle: a copy would touch the object's reference count, far from what a filter reads.
const YORBaseUnknown_var& LeafOf(const YORPathElement& path) { return path.Objects().Last(); }

bool IsHeld(const YORBaseUnknown_var& object) {
  const Feature* const feature = Feature::Of(object);
  return feature && feature->Father();
}

// Told as each is taken, while its object is at hand.
Objects LeavesOf(const YORListValYORPathElement& paths, Leaves which) {
  Objects leaves;
  leaves.Reserve(paths.Size());
  for (const YORPathElement& path : paths) {
    if (path && (which == Leaves::Any || IsHeld(LeafOf(path)))) leaves.Append(LeafOf(path));
  }
  return leaves;
}

int DepthOf(const Feature& feature) {
  int depth = 0;
  for (const Feature* father = feature.Father(); father; father = father->Father()) ++depth;
  return depth;
}

// The features of the selection, which holds them: shallower first, and in the order of the selection among those of
// one depth. A selection of siblings, the most common, is in order already.
std::vector<Feature*> ByDepth(const Objects& selection) {
  std::vector<Feature*> features;
  features.reserve(selection.Size());
  for (const YORBaseUnknown_var& object : selection) {
    if (Feature* const feature = Feature::Of(object)) features.push_back(feature);
  }
  std::vector<std::pair<int, std::size_t>> order;
  order.reserve(features.size());
  for (const Feature* feature : features) order.emplace_back(DepthOf(*feature), order.size());
  if (std::ranges::is_sorted(order)) return features;
  std::ranges::sort(order);
  std::vector<Feature*> sorted;
  sorted.reserve(features.size());
  for (const auto& [depth, index] : order) sorted.push_back(features[index]);
  return sorted;
}

// What the adapters said of each feature asked, and of the fathers of those spared, by address: the list of those that
// go holds them, and the few that stay are held apart.
class Gathering {
 public:
  explicit Gathering(const Objects& selection)
      : selection_(selection), verdicts_(static_cast<std::size_t>(selection.Size())) {}

  Gathered Run() {
    for (Feature* feature : ByDepth(selection_)) {
      if (!LiesBelowOneThatGoes(*feature)) Ask(*feature);
    }
    if (!spared_.IsEmpty()) LeaveOutSpared();
    return std::move(going_);
  }

 private:
  enum class Verdict { Unasked, Goes, Stays };

  Verdict VerdictOn(const Feature& feature) const {
    const Verdict* const verdict = verdicts_.Find(&feature);
    return verdict ? *verdict : Verdict::Unasked;
  }
  bool Goes(const Feature& feature) const { return VerdictOn(feature) == Verdict::Goes; }

  bool LiesBelowOneThatGoes(const Feature& feature) const {
    for (const Feature* father = feature.Father(); father; father = father->Father()) {
      if (Goes(*father)) return true;
    }
    return false;
  }

  void Ask(Feature& feature) {
    if (feature.IsRemoved() || VerdictOn(feature) != Verdict::Unasked) return;
    const YORBaseUnknown_var object = &feature;
    const YORICutAndPastable_var adapter = object;
    Objects objects = {object};
    if (!adapter->BoundaryRemove(objects, &selection_, adapter->ListRemoveFormats().First()) ||
        !objects.RemoveValue(object)) {
      return Spare(feature);
    }
    verdicts_.Assign(&feature, Verdict::Goes);
    going_.features.Append(&feature);
    going_.adapters.push_back(adapter.get());
    for (const YORBaseUnknown_var& content : objects) {
      if (Feature* const contained = Feature::Of(content)) Ask(*contained);
    }
  }

  void LeaveOutSpared() {
    Gathered going;
    for (int position = 1; position <= going_.features.Size(); ++position) {
      const Feature_var& feature = going_.features[position];
      if (!Goes(*feature)) continue;
      going.features.Append(feature);
      going.adapters.push_back(&going_.AdapterAt(position));
    }
    going_ = std::move(going);
  }

  // With all that holds it. What holds one that stays was spared with it.
  void Spare(Feature& feature) {
    for (Feature* held = &feature; held && VerdictOn(*held) != Verdict::Stays; held = held->Father()) {
      verdicts_.Assign(held, Verdict::Stays);
      spared_.Append(held);
    }
  }

  const Objects& selection_;
  YORAddressMap<Verdict> verdicts_;
  Gathered going_;
  Objects spared_;
};

// Only features can be removed. Asked through the class, the flag is read without touching the interface's part of
// the object.
bool IsRemoved(const YORBaseUnknown_var& object) {
  const Feature* const feature = Feature::Of(object);
  return feature && feature->IsRemoved();
}

// From the leaf, which is the one removed most often.
bool HoldsRemoved(const YORPathElement& path) {
  return std::ranges::any_of(path.Objects() | std::views::reverse, IsRemoved);
}

// Tells the paths of one list that hold a removed object. Such paths mostly go down from the same few objects, which
// the last path that held none showed to stay: only the objects below those that it shares with that one are asked.
// The list stays as it is while it is read.
class RemovedOnPaths {
 public:
  bool HeldBy(const YORPathElement& path) {
    const Objects& objects = path.Objects();
    const auto below = std::ranges::subrange(objects.begin() + SharedFromTop(objects), objects.end());
    if (std::ranges::any_of(below | std::views::reverse, IsRemoved)) return true;
    lastKept_ = &objects;
    return false;
  }

 private:
  std::ptrdiff_t SharedFromTop(const Objects& objects) const {
    if (!lastKept_) return 0;
    return std::ranges::mismatch(objects, *lastKept_).in1 - objects.begin();
  }

  const Objects* lastKept_ = nullptr;
};

// A set that lost nothing is left as it is, without a copy of its paths. The highlight mostly shows the selection, so a
// set with the very paths of one that lost nothing is not looked at again.
void ForgetRemoved(YORFrmEditor& editor) {
  const YORListValYORPathElement* untouched = nullptr;
  for (YORObjectSet* set : {editor.GetCSO(), editor.GetHSO(), editor.GetPSO()}) {
    const YORListValYORPathElement& paths = set->Elements();
    if (untouched && paths == *untouched) continue;
    RemovedOnPaths removed;
    const auto holdsRemoved = [&](const YORPathElement& path) { return removed.HeldBy(path); };
    const auto firstRemoved = std::ranges::find_if(paths, holdsRemoved);
    if (firstRemoved == paths.end()) {
      untouched = &paths;
      continue;
    }
    YORListValYORPathElement kept;
    kept.AppendAll(std::ranges::subrange(paths.begin(), firstRemoved));
    for (const YORPathElement& path : std::ranges::subrange(std::next(firstRemoved), paths.end())) {
      if (!holdsRemoved(path)) kept.Append(path);
    }
    set->SetElements(kept);
    untouched = nullptr;  // those who heard of the change may have changed any set
  }

  YORPathElement active = editor.GetUIActivePath();
  if (!HoldsRemoved(active)) return;
  while (std::ranges::any_of(active.Objects(), IsRemoved)) active.Objects().RemovePosition(active.Objects().Size());
  editor.SetUIActivePath(active.SubPathTo(active.Find<YORIUIActivate>()));
}

void RemoveOne(const Feature_var& feature, YORICutAndPastable& adapter) {
  adapter.Remove({feature}, adapter.ListRemoveFormats().First());
}

// Asked of every object that goes, so it reads no more of the parameter's own list of readers than the first awake.
bool IsRead(const Feature_var& feature) {
  const Parameter* const parameter = YORQuery<Parameter>(feature.Object());
  return parameter && parameter->HasReaders();
}

// As one deletion, from the last, which is the cheapest for a father to lose. A parameter that relations still read
// when its turn comes waits until the others have gone: the readers that go with them then never hear of its loss.
void RemoveEach(const Gathered& gathered) {
  const Feature::Deletion deletion(gathered.features);
  const auto removeAt = [&](int position) { RemoveOne(gathered.features[position], gathered.AdapterAt(position)); };
  std::vector<int> read;
  for (int position = gathered.features.Size(); position >= 1; --position) {
    if (IsRead(gathered.features[position])) {
      read.push_back(position);
    } else {
      removeAt(position);
    }
  }
  for (const int position : read) removeAt(position);
}

}  // namespace

// A filter judges the whole selection, so one of each late type is enough. Until one narrows it, the filters are shown
// the selection itself.
Objects Filter(std::string_view command, const YORCSO& selection, Leaves which) {
  const YORCSO* remaining = &selection;
  YORCSO narrowed;
  std::unordered_set<std::string_view> asked;
  // Each late type keeps one name, so the last one asked is known by its address: most leaves share it.
  const YORString* lastAsked = nullptr;
  for (const YORPathElement& path : selection.Elements()) {
    // A late type that was asked once is not queried again, for thousands of parameters.
    if (!path || &LeafOf(path)->IsA() == lastAsked || asked.contains(LeafOf(path)->IsA())) continue;
    const YORICSOFilter_var filter = LeafOf(path);
    if (!filter || (remaining == &narrowed && !narrowed.Contains(path)) || !asked.insert(filter->IsA()).second)
      continue;
    lastAsked = &filter->IsA();
    if (SUCCEEDED(filter->IsAvailableFor(command, remaining))) continue;

    YORListValYORPathElement allowed;
    if (FAILED(filter->FilterElements(command, remaining, allowed))) return {};
    narrowed.SetElements(allowed);
    remaining = &narrowed;
  }
  return LeavesOf(remaining->Elements(), which);
}

Gathered Gather(const Objects& selection) { return Gathering(selection).Run(); }

void Remove(const Gathered& gathered) {
  RemoveEach(gathered);
  for (const YORHandle<YORFrmEditor>& editor : Frame::Current().Editors()) ForgetRemoved(*editor);
}

}  // namespace standin::removal
