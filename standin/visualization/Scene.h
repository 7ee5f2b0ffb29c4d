#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Quillbook/host/frame/Editor.h"
#include "Quillbook/host/visualization/Representation.h"
#include "standin/documents/Feature.h"
#include "standin/host/Host.h"

namespace standin {

// What the 3D views show. There is no geometry, so that is only the dimension constraints that events have shown.
class Scene : public HostState {
  struct Entry;

 public:
  // Published by Events() for each model event, with the Feature* as data.
  static constexpr const char* kShown = "DimensionShown";
  static constexpr const char* kHidden = "DimensionHidden";
  static constexpr const char* kRedrawn = "DimensionRedrawn";

  static Scene& Current() { return Host::State<Scene>(); }

  YORCallbackManager* Events() { return &events_; }

  // Where a dimension's entry lies, which its events keep so as not to look for it again, while `generation` is the
  // scene's: it changes when entries go.
  struct Place {
    Entry* entry = nullptr;
    std::uint64_t generation = 0;
  };

  Scene();

  void Show(Feature& dimension, const YORBaseUnknown_var& father, Place* place = nullptr);
  void Hide(Feature& dimension, Place* place = nullptr);
  void Redraw(Feature& dimension);

  bool Shows(const Feature& dimension) const;

  // The paths that picks in the editor's view would give, oldest dimension first.
  YORListValYORPathElement ShownIn(const YORFrmEditor& editor) const;

 private:
  // Most dimensions show under one father, which needs no list of its own. A hidden dimension keeps its entry, so
  // that showing it again finds its place: picks switch thousands back and forth.
  struct Entry {
    Feature* dimension = nullptr;
    std::weak_ptr<const void> lifetime;  // the dimension's
    YORWeak<Feature> father;
    std::vector<YORWeak<Feature>> laterFathers;
    bool shown = false;
  };

  // The dimension's entry, made for it where there is none, or else null.
  Entry* EntryOf(Feature& dimension, Place* place, bool make);
  // Drops the entries of the dimensions that are gone, once their number may have doubled since the last time.
  void ForgetTheGone();

  YORCallbackManager events_;
  std::unordered_map<YORUpdateStamp, Entry> entries_;  // by creation stamp
  std::size_t entriesAfterForgetting_ = 0;
  std::uint64_t generation_;
};

// Lets the selected objects add to their highlight, in place of what the former selection had preselected.
void BuildHighlightLooks(YORFrmEditor& editor);

}  // namespace standin
