#pragma once

#include <cstdint>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "standin/host/Host.h"
#include "standin/tree/Tree.h"

namespace standin {

class Feature;

// Merges the redraws that documents ask for, and tells a node whether what it drew may have changed since. A node of
// a feature shows that feature, what lies within two uses of it (a formula and the inputs that its text names), its
// fathers' and children's states, and may show any feature of another document. So after a change of a few features
// of one document that is all of their own, such as a rename or a value, only the nodes around them are drawn again;
// after any other change, all are.
class Redraws : public HostState {
 public:
  Redraws();

  static Redraws& Current() { return Host::State<Redraws>(); }

  TreeRevision OfContent() const { return content_; }
  TreeRevision OfView() const { return view_; }

  // Of everything.
  void NoteContentChange();
  void NoteViewChange() { ++view_; }

  // A node takes it when it draws.
  TreeDrawing Now();

  // False only when no change since `drawn` can show in what a node of the object drew then. The document is the
  // object's, or null if it is no feature of one.
  bool MayShowChangeSince(const YORAnyHandle& object, const YORDocument* document, const TreeDrawing& drawn);

  // The few features whose own state changed, or whose nodes were asked to be drawn again, since the drawing; none when
  // anything else changed, or too much did.
  std::optional<std::vector<Feature*>> FewChangedSince(const TreeDrawing& drawn) const;

  // Drawing a check evaluates it, which must not ask for the next drawing.
  YORScopedValue<bool> Drawing() { return {drawing_, true}; }

 private:
  // The nodes that may show the changes since a drawing; null for all of them.
  struct Reach {
    TreeDrawing since;
    TreeRevision until = 0;
    const YORDocument* document = nullptr;
    std::unordered_set<const YORBaseUnknown*> objects;
  };

  void NoteChangeOfFeatures();
  void NoteRedrawOf(Feature* feature);
  const Reach* ReachSince(const TreeDrawing& drawn);
  void AddAround(Reach& reach, const Feature& changed);

  YOREventSubscriber subscriber_;
  TreeRevision content_ = 1;
  TreeRevision view_ = 1;
  TreeRevision lastChangeOfAll_ = 1;
  TreeRevision lastDrawing_ = 0;
  std::int64_t changesSeen_ = 0;
  std::vector<std::pair<TreeRevision, YORWeak<Feature>>> nodesToRedraw_;
  Reach reach_;
  bool reachesAll_ = true;
  bool drawing_ = false;
};

}  // namespace standin
