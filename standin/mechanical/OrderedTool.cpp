#include <algorithm>
#include <limits>
#include <vector>

#include "Quillbook/host/component/Dictionary.h"
#include "Quillbook/host/documents/Part.h"
#include "standin/mechanical/Dependencies.h"
#include "standin/mechanical/Tools.h"

namespace standin {
namespace {

using Features = YORListValYORISpecObject_var;

bool IsTool(const Feature& feature) { return YORQuery<YORIBasicTool>(&feature) != nullptr; }

// The positions that lead from a tool down to a feature. They compare in the order of the tree.
using Address = std::vector<int>;

// As a last step, these give the place before a feature's children and the place behind it.
constexpr int kStart = 0;
constexpr int kBehind = std::numeric_limits<int>::max();

// Where some objects may stand in a tool.
class Window {
 public:
  Window(const Feature& tool, const Features& objects) : tool_(tool) {
    for (const Feature_var object : objects) objects_.push_back(object.get());
    for (const Feature* object : objects_) {
      for (const Feature_var used : Staying(UsedOutside(*object))) earliest_ = std::max(earliest_, At(*used, kBehind));
      for (const Feature_var user : Staying(UsersOutside(*object))) end_ = std::min(end_, At(*user, kStart));
    }
  }

  bool AllowsStartOf(const Feature& father) const { return Takes(father) && Allows(At(father, kStart)); }

  bool AllowsAfter(const Feature& feature) const {
    return feature.Father() && Takes(*feature.Father()) && Allows(At(feature, kBehind));
  }

  // In the order of the tree.
  Features Positions() const {
    Features positions;
    Address address;
    if (AllowsStartOf(tool_)) positions.Append(&tool_);
    CollectBelow(tool_, address, positions);
    return positions;
  }

 private:
  void CollectBelow(const Feature& father, Address& address, Features& positions) const {
    if (father.Children().empty() || !Takes(father)) return;
    address.push_back(0);
    for (const Feature* child : father.Children()) {
      ++address.back();
      // The places in a child and below it lie between its start and the place behind it. From a child that starts at
      // the window's end on, none is allowed; a child that ends before the window holds none.
      if (!IsBefore(address, kStart, end_)) break;
      if (IsBefore(address, kBehind, earliest_)) continue;
      address.push_back(kBehind);
      if (Allows(address) || (IsTool(*child) && AllowsStartOf(*child))) positions.Append(child);
      address.pop_back();
      CollectBelow(*child, address, positions);
    }
    address.pop_back();
  }

  // Whether the address followed by that last step comes before the limit.
  static bool IsBefore(Address& address, int lastStep, const Address& limit) {
    address.push_back(lastStep);
    const bool isBefore = address < limit;
    address.pop_back();
    return isBefore;
  }

  Address At(const Feature& feature, int lastStep) const {
    Address address = {lastStep};
    for (const Feature* step = &feature; step != &tool_; step = step->Father()) {
      address.insert(address.begin(), step->Father()->GetPosition(step));
    }
    return address;
  }

  // Those that lie in the tool and do not move along.
  Features Staying(Features features) const {
    features.RemoveIf(
        [this](const Feature_var& at) { return at.get() == &tool_ || !at->IsUnder(tool_) || Moves(*at); });
    return features;
  }

  bool Moves(const Feature& feature) const {
    return std::ranges::any_of(objects_, [&feature](const Feature* object) { return feature.IsUnder(*object); });
  }

  bool Takes(const Feature& father) const {
    return father.IsUnder(tool_) && father.AllowsUserAppend() && !Moves(father);
  }
  bool Allows(const Address& place) const { return earliest_ <= place && place < end_; }

  const Feature& tool_;
  std::vector<const Feature*> objects_;
  Address earliest_ = {kStart};
  Address end_ = {kBehind};
};

// Behind a child of `father`, or at its start.
struct Place {
  Feature* father = nullptr;
  Feature* behind = nullptr;
};

Feature* LastChildOf(const Feature& father) { return father.Children().empty() ? nullptr : father.Children().back(); }

// The end of the objects' own tool is also asked for by its last child, even if that is a tool itself.
Place PlaceOf(Feature& target, YORIOrderedOperation::MoveMode mode, const YORISpecObject_var& firstObject) {
  using enum YORIOrderedOperation::MoveMode;
  if (mode == After) return {target.Father(), &target};

  Feature* const own = Feature::Of(ToolAbove(firstObject));
  if (mode == ToEnd && own && LastChildOf(*own) == &target) return {own, &target};
  Feature* const tool = IsTool(target) ? &target : Feature::Of(ToolAbove(&target));
  return {tool, tool && mode == ToEnd ? LastChildOf(*tool) : nullptr};
}

void PutAt(const Place& place, const Features& objects) {
  YORISpecObject_var behind = place.behind;
  YORListValYORBaseUnknown_var changed = {place.father};
  for (const YORISpecObject_var& object : objects) {
    changed.Append(object->GetFather());
    place.father->InsertAt(place.father->GetPosition(behind) + 1, object);
    behind = object;
  }
  changed.RemoveDuplicates();
  for (const YORBaseUnknown_var& father : changed) YORRedraw(father);
}

class OrderedTool : public YORIOrderedOperation {
 public:
  Features GetAuthorizedPositions(const Features& objects) const override {
    return CanMove(objects) ? Window(Self(), objects).Positions() : Features();
  }

  HRESULT Move(const Features& objects, const YORISpecObject_var& target, MoveMode mode, bool makeInWork) override {
    if (!target || !CanMove(objects)) return E_FAIL;
    const Place place = PlaceOf(*Feature::Of(target), mode, objects.First());
    if (!place.father) return E_FAIL;
    const Window window(Self(), objects);
    if (!(place.behind ? window.AllowsAfter(*place.behind) : window.AllowsStartOf(*place.father))) return E_FAIL;

    PutAt(place, objects);
    const YORIPrtPart_var part = Self().GetRootFather();
    if (makeInWork && part) part->SetCurrentFeature(objects.Last());
    return S_OK;
  }

 private:
  Feature& Self() const { return *YORQuery<Feature>(this); }

  bool CanMove(const Features& objects) const {
    return !objects.IsEmpty() && std::ranges::all_of(objects, [this](const Feature_var& object) {
      return object && !object->IsRemoved() && object->GetContainer() == Self().GetContainer();
    });
  }
};

int IsOrderedSet(YORBaseUnknown* set, const IID&) {
  return YORQuery<Feature>(set)->GetInteger(YORToolTypeAttribute) != 0;
}

}  // namespace

YOR_REGISTER_CLASS(OrderedTool, CodeExtension, YORBaseUnknown, YORBodyLateType, YORGeometricSetLateType);
YOR_REGISTER_TIE(OrderedTool, YORIOrderedOperation);
YOR_REGISTER_CONDITION(YORGeometricSetLateType, YORIOrderedOperation, IsOrderedSet);

}  // namespace standin
