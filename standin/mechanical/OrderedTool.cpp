#include <algorithm>
#include <limits>
#include <unordered_map>

#include "Quillbook/host/component/Dictionary.h"
#include "Quillbook/host/documents/Part.h"
#include "standin/mechanical/Dependencies.h"
#include "standin/mechanical/Tools.h"

namespace standin {
namespace {

using Features = YORListValYORISpecObject_var;

bool IsTool(const Feature& feature) { return YORQuery<YORIBasicTool>(&feature) != nullptr; }

// Where some objects may stand in a tool. Its features are ranked in the order of the tree, and a place has the rank
// of the feature just before it.
class Window {
 public:
  Window(const Feature& tool, const Features& objects) : tool_(tool) {
    for (const Feature_var object : objects) objects_.push_back(object.get());
    Rank(tool);
    for (const Feature* object : objects_) {
      for (const Span& used : SpansOf(UsedOutside(*object))) earliest_ = std::max(earliest_, used.last);
      for (const Span& user : SpansOf(UsersOutside(*object))) latest_ = std::min(latest_, user.first - 1);
    }
  }

  bool AllowsStartOf(const Feature& father) const { return Takes(father) && Allows(spans_.at(&father).first); }

  bool AllowsAfter(const Feature& feature) const {
    return feature.Father() && Takes(*feature.Father()) && Allows(spans_.at(&feature).last);
  }

 private:
  struct Span {
    int first;
    int last;  // that of its last descendant
  };

  void Rank(const Feature& feature) {
    const int first = count_++;
    for (const Feature* child : feature.Children()) Rank(*child);
    spans_[&feature] = {first, count_ - 1};
  }

  // Only of those that lie in the tool and stay where they are.
  std::vector<Span> SpansOf(const Features& features) const {
    std::vector<Span> spans;
    for (const Feature_var feature : features) {
      const auto found = spans_.find(feature.get());
      if (found != spans_.end() && feature.get() != &tool_ && !Moves(*feature)) spans.push_back(found->second);
    }
    return spans;
  }

  bool Moves(const Feature& feature) const {
    return std::ranges::any_of(objects_, [&feature](const Feature* object) { return feature.IsUnder(*object); });
  }

  bool Takes(const Feature& father) const {
    return father.IsUnder(tool_) && father.AllowsUserAppend() && !Moves(father);
  }
  bool Allows(int place) const { return earliest_ <= place && place <= latest_; }

  const Feature& tool_;
  std::vector<const Feature*> objects_;
  std::unordered_map<const Feature*, Span> spans_;
  int count_ = 0;
  int earliest_ = 0;
  int latest_ = std::numeric_limits<int>::max();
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
    Features positions;
    if (!CanMove(objects)) return positions;

    const Window window(Self(), objects);
    const auto consider = [&](Feature& feature) {
      if (window.AllowsAfter(feature) || (IsTool(feature) && window.AllowsStartOf(feature))) positions.Append(&feature);
    };
    consider(Self());
    Self().ForEachDescendant(consider);
    return positions;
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
