#pragma once

#include <unordered_map>
#include <vector>

#include "Quillbook/host/frame/Editor.h"
#include "Quillbook/host/visualization/Representation.h"
#include "standin/documents/Feature.h"
#include "standin/host/Host.h"

namespace standin {

// What the 3D views show. There is no geometry, so that is only the dimension constraints that events have shown.
class Scene : public HostState {
 public:
  // Published by Events() for each model event, with the Feature* as data.
  static constexpr const char* kShown = "DimensionShown";
  static constexpr const char* kHidden = "DimensionHidden";
  static constexpr const char* kRedrawn = "DimensionRedrawn";

  static Scene& Current() { return Host::State<Scene>(); }

  YORCallbackManager* Events() { return &events_; }

  void Show(Feature& dimension, const YORBaseUnknown_var& father);
  void Hide(Feature& dimension);
  void Redraw(Feature& dimension);

  bool Shows(const Feature& dimension) const;

  // The paths that picks in the editor's view would give, oldest dimension first.
  YORListValYORPathElement ShownIn(const YORFrmEditor& editor) const;

 private:
  // Most dimensions show under one father, which needs no list of its own.
  struct Entry {
    YORWeak<Feature> dimension;
    YORWeak<Feature> father;
    std::vector<YORWeak<Feature>> laterFathers;
  };

  YORCallbackManager events_;
  std::unordered_map<YORUpdateStamp, Entry> shown_;  // by creation stamp
};

// Lets the selected objects add to their highlight, in place of what the former selection had preselected.
void BuildHighlightLooks(YORFrmEditor& editor);

}  // namespace standin
