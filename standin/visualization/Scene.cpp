/*
 * Keeps track of which dimensions are shown and lets their representations ask for it. Model
 * events reach DimensionVisu, which passes them to the current Scene; the scene updates its entry
 * for the dimension and then publishes a callback. The Place that the extension keeps spares the
 * lookup by creation stamp while its generation equals the scene's.
 */
#include "standin/visualization/Scene.h"

#include <algorithm>

#include "Quillbook/host/component/Dictionary.h"
#include "standin/documents/Part.h"

namespace standin {
namespace {

class DimensionRep : public YOR3DRep {
 public:
  explicit DimensionRep(Feature* dimension) : dimension_(dimension) {}

  // Asks the scene at each call, so a representation built earlier follows later Show and Hide
  // events.
  bool IsShown() const { return dimension_ && Scene::Current().Shows(*dimension_); }

 private:
  YORWeak<Feature> dimension_;
};

class DimensionVisu : public YORExtIVisu, public YORIModelEvents {
 public:
  YOR3DRep_var BuildRep() override { return YORMake<DimensionRep>(&Dimension()); }

  void Dispatch(const YORModelEvent& event) override {
    Scene& scene = Scene::Current();
    // A create event shows, a delete event hides, and other events only redraw. EntryOf fills in
    // place_ or uses it.
    if (const auto* create = std::get_if<YORCreate>(&event)) return scene.Show(Dimension(), create->father, &place_);
    std::holds_alternative<YORDelete>(event) ? scene.Hide(Dimension(), &place_) : scene.Redraw(Dimension());
  }

 private:
  // The extension goes with its dimension, so it keeps the dimension and its place in the scene at hand.
  Feature& Dimension() {
    if (!dimension_) dimension_ = YORQuery<Feature>(this);
    return *dimension_;
  }

  Feature* dimension_ = nullptr;
  Scene::Place place_;
};

// Each scene, and each time entries go from it, takes a new one, so that no place kept before is taken for one now.
std::uint64_t NextGeneration() {
  // The first value is 1, so a fresh Place, whose generation is 0, matches no scene.
  static std::uint64_t last = 0;
  return ++last;
}

// A face or an edge, which is a child of the feature that made it.
class ResultRepresentative : public YORIRepresentative {
 public:
  YORBaseUnknown_var GetRepresented() const override { return YORRym_GetFather(GetImpl()); }
};

}  // namespace

YOR_REGISTER_CLASS(DimensionVisu, DataExtension, YORExtIVisu, DimensionConstraint::kLateType);
YOR_REGISTER_TIE(DimensionVisu, YORI3DGeoVisu);
YOR_REGISTER_TIE(DimensionVisu, YORIModelEvents);

YOR_REGISTER_CLASS(ResultRepresentative, CodeExtension, YORBaseUnknown, "FeatureResult");
YOR_REGISTER_TIE(ResultRepresentative, YORIRepresentative);

Scene::Scene() : generation_(NextGeneration()) {}

Scene::Entry* Scene::EntryOf(Feature& dimension, Place* place, bool make) {
  // The generation is compared before the entry is read, since the pointer holds only while no
  // entries have been erased. Insertions do no harm: an unordered_map leaves its elements in place
  // when it rehashes.
  if (place && place->generation == generation_ && place->entry->dimension == &dimension) return place->entry;
  Entry* entry = nullptr;
  if (make) {
    entry = &entries_[dimension.CreationStamp()];
  } else if (const auto found = entries_.find(dimension.CreationStamp()); found != entries_.end()) {
    entry = &found->second;
  }
  if (!entry) return nullptr;
  if (entry->dimension != &dimension || entry->lifetime.expired()) {
    entry->dimension = &dimension;
    entry->lifetime = dimension.Lifetime();
  }
  if (place) *place = {entry, generation_};
  return entry;
}

void Scene::Show(Feature& dimension, const YORBaseUnknown_var& father, Place* place) {
  // Must come before EntryOf, because it may erase entries and change the generation that the
  // place is given.
  ForgetTheGone();
  Entry& entry = *EntryOf(dimension, place, /*make=*/true);
  Feature* const shownUnder = Feature::Of(father);
  if (!entry.shown) {
    entry.shown = true;
    // Hide leaves the father in the entry, so showing the dimension again under the same one needs
    // no assignment.
    if (entry.father.get() != shownUnder) entry.father = shownUnder;
  } else {
    // The same father may be added twice; ShownIn removes the duplicate paths.
    entry.laterFathers.emplace_back(shownUnder);
  }
  events_.DispatchCallbacks(kShown, nullptr, &dimension);
}

void Scene::Hide(Feature& dimension, Place* place) {
  if (Entry* entry = EntryOf(dimension, place, /*make=*/false)) {
    entry->shown = false;
    entry->laterFathers.clear();
  }
  events_.DispatchCallbacks(kHidden, nullptr, &dimension);
}

void Scene::Redraw(Feature& dimension) { events_.DispatchCallbacks(kRedrawn, nullptr, &dimension); }

bool Scene::Shows(const Feature& dimension) const {
  if (dimension.IsRemoved()) return false;
  const auto found = entries_.find(dimension.CreationStamp());
  return found != entries_.end() && found->second.shown;
}

YORListValYORPathElement Scene::ShownIn(const YORFrmEditor& editor) const {
  std::vector<std::pair<YORUpdateStamp, const Entry*>> byAge;
  for (const auto& [stamp, entry] : entries_) {
    if (entry.shown) byAge.emplace_back(stamp, &entry);
  }
  std::ranges::sort(byAge, {}, &std::pair<YORUpdateStamp, const Entry*>::first);

  YORListValYORPathElement paths;
  const YORPathElement& designed = editor.GetUIActivePath();
  const auto addUnder = [&](const Feature& dimension, const Feature* father) {
    const YORPathElement path = dimension.BuildPath(father ? father->BuildPath(designed) : designed);
    if (path.Top() == designed.Top()) paths.Append(path);
  };
  for (const auto& [stamp, entry] : byAge) {
    // The lifetime is checked first, because the entry's plain pointer may dangle once it has
    // expired.
    if (entry->lifetime.expired() || entry->dimension->IsRemoved()) continue;
    addUnder(*entry->dimension, entry->father);
    for (const Feature* father : entry->laterFathers) addUnder(*entry->dimension, father);
  }
  paths.RemoveDuplicates();
  return paths;
}

void Scene::ForgetTheGone() {
  // The first call sweeps the empty map and stores 1. The next sweep comes at 2 entries and, if
  // both stay, the one after that at 4, so most calls return here.
  if (entries_.size() < 2 * entriesAfterForgetting_) return;
  if (std::erase_if(entries_, [](const auto& entry) { return entry.second.lifetime.expired(); }) != 0) {
    generation_ = NextGeneration();
  }
  entriesAfterForgetting_ = std::max<std::size_t>(entries_.size(), 1);
}

void BuildHighlightLooks(YORFrmEditor& editor) {
  editor.GetPSO()->Empty();
  for (const YORPathElement& path : YORListVal(editor.GetCSO()->Elements())) {
    if (const YORI3DGeoVisu_var visu = path.Leaf()) {
      visu->BuildHighlightLook(path, YORRepPath(YORRepPath::Context::Interactive));
    }
  }
}

}  // namespace standin

bool IsRepVisible(const YOR3DRep_var& representation) {
  const auto* dimension = YORQuery<standin::DimensionRep>(representation.Object());
  return dimension && YORFrmEditor::GetCurrentEditor() && dimension->IsShown();
}

YOR3DRep_var YORExtIVisu::GiveRep() {
  const YORISpecObject* feature = YORQuery<YORISpecObject>(this);
  const YORUpdateStamp stamp = feature ? feature->GetUpdateStamp() : builtAt_;
  // The exchange stores the new stamp and returns the former one: with 5 kept and 7 now, the
  // representation is built again, and the next call compares 7 with 7 and keeps it. Without a
  // YORISpecObject, builtAt_ is compared with itself, so it is built only while there is none.
  if (std::exchange(builtAt_, stamp) != stamp || !representation_) representation_ = BuildRep();
  return representation_;
}
