#include "standin/visualization/Scene.h"

#include <algorithm>

#include "Quillbook/host/component/Dictionary.h"
#include "standin/documents/Part.h"

namespace standin {
namespace {

class DimensionRep : public YOR3DRep {
 public:
  explicit DimensionRep(Feature* dimension) : dimension_(dimension) {}

  bool IsShown() const { return dimension_ && Scene::Current().Shows(*dimension_); }

 private:
  YORWeak<Feature> dimension_;
};

class DimensionVisu : public YORExtIVisu, public YORIModelEvents {
 public:
  YOR3DRep_var BuildRep() override { return YORMake<DimensionRep>(&Dimension()); }

  void Dispatch(const YORModelEvent& event) override {
    Scene& scene = Scene::Current();
    if (const auto* create = std::get_if<YORCreate>(&event)) return scene.Show(Dimension(), create->father);
    std::holds_alternative<YORDelete>(event) ? scene.Hide(Dimension()) : scene.Redraw(Dimension());
  }

 private:
  Feature& Dimension() const { return *YORQuery<Feature>(this); }
};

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

void Scene::Show(Feature& dimension, const YORBaseUnknown_var& father) {
  const auto [entry, isNew] = shown_.try_emplace(dimension.CreationStamp());
  entry->second.dimension = &dimension;
  if (isNew) {
    entry->second.father = Feature::Of(father);
  } else {
    entry->second.laterFathers.emplace_back(Feature::Of(father));
  }
  events_.DispatchCallbacks(kShown, nullptr, &dimension);
}

void Scene::Hide(Feature& dimension) {
  shown_.erase(dimension.CreationStamp());
  events_.DispatchCallbacks(kHidden, nullptr, &dimension);
}

void Scene::Redraw(Feature& dimension) { events_.DispatchCallbacks(kRedrawn, nullptr, &dimension); }

bool Scene::Shows(const Feature& dimension) const {
  return !dimension.IsRemoved() && shown_.contains(dimension.CreationStamp());
}

YORListValYORPathElement Scene::ShownIn(const YORFrmEditor& editor) const {
  std::vector<std::pair<YORUpdateStamp, const Entry*>> byAge;
  byAge.reserve(shown_.size());
  for (const auto& [stamp, entry] : shown_) byAge.emplace_back(stamp, &entry);
  std::ranges::sort(byAge, {}, &std::pair<YORUpdateStamp, const Entry*>::first);

  YORListValYORPathElement paths;
  const YORPathElement& designed = editor.GetUIActivePath();
  const auto addUnder = [&](const Feature& dimension, const Feature* father) {
    const YORPathElement path = dimension.BuildPath(father ? father->BuildPath(designed) : designed);
    if (path.Top() == designed.Top()) paths.Append(path);
  };
  for (const auto& [stamp, entry] : byAge) {
    if (!entry->dimension || entry->dimension->IsRemoved()) continue;
    addUnder(*entry->dimension, entry->father);
    for (const Feature* father : entry->laterFathers) addUnder(*entry->dimension, father);
  }
  paths.RemoveDuplicates();
  return paths;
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
  if (std::exchange(builtAt_, stamp) != stamp || !representation_) representation_ = BuildRep();
  return representation_;
}
