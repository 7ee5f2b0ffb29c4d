#include "standin/tree/Redraws.h"

#include <algorithm>
#include <optional>

#include "standin/documents/ChangeJournal.h"
#include "standin/documents/Feature.h"
#include "standin/documents/Session.h"

namespace standin {
namespace {

// Past this many features changed, every node is drawn again rather than looked at for each of them.
constexpr std::size_t kFewChanges = 8;

// Redraws of single nodes kept apart; past them, every node is drawn again.
constexpr std::size_t kNodesToRedrawKept = 64;

// The features that one use joins to this one, either way.
template <class Visit>
void ForEachNeighbour(const Feature& feature, Visit visit) {
  feature.ForEachUsed(visit);
  feature.ForEachUser(visit);
}

// With its fathers, which stop at the first that is there already.
void AddWithFathers(std::unordered_set<const YORBaseUnknown*>& objects, const Feature& feature) {
  for (const Feature* each = &feature; each && objects.insert(each).second;) each = each->Father();
}

}  // namespace

Redraws::Redraws() : changesSeen_(ChangeCount()) {
  for (const char* event : {Session::kRedraw, Session::kDocumentLoaded, Session::kDocumentUnloading}) {
    AddCallback(&subscriber_, Session::Current().Events(), event, [this] { NoteContentChange(); });
  }
  AddCallback(&subscriber_, Session::Current().Events(), Session::kDocumentChanged, [this] { NoteChangeOfFeatures(); });
  AddCallback(&subscriber_, Session::Current().Events(), Session::kRedrawNode,
              [this](const YOREvent& event) { NoteRedrawOf(static_cast<Feature*>(event.data)); });
}

void Redraws::NoteContentChange() {
  if (drawing_) return;
  lastChangeOfAll_ = ++content_;
  changesSeen_ = ChangeCount();
  nodesToRedraw_.clear();
  NoteViewChange();
}

// A document tells of each change of its features, after the change journal has it. One that the journal does not
// account for concerns all nodes.
void Redraws::NoteChangeOfFeatures() {
  if (drawing_) return;
  if (ChangeCount() == changesSeen_) return NoteContentChange();
  changesSeen_ = ChangeCount();
  ++content_;
  NoteViewChange();
}

// Until a node draws after every node was to be drawn again, the redraw of one adds nothing: a paste of thousands asks
// for a redraw of each.
void Redraws::NoteRedrawOf(Feature* feature) {
  if (drawing_) return;
  if (lastDrawing_ < lastChangeOfAll_) return NoteViewChange();
  if (!feature || nodesToRedraw_.size() == kNodesToRedrawKept) return NoteContentChange();
  nodesToRedraw_.emplace_back(++content_, feature);
  NoteViewChange();
}

TreeDrawing Redraws::Now() {
  lastDrawing_ = content_;
  return {content_, ChangeCount()};
}

bool Redraws::MayShowChangeSince(const YORAnyHandle& object, const YORDocument* document, const TreeDrawing& drawn) {
  if (drawn.revision < lastChangeOfAll_ || !document) return true;
  const Reach* const reach = ReachSince(drawn);
  return !reach || document != reach->document || reach->objects.contains(object.Object());
}

const Redraws::Reach* Redraws::ReachSince(const TreeDrawing& drawn) {
  const bool isKnown =
      reach_.since.revision == drawn.revision && reach_.since.changes == drawn.changes && reach_.until == content_;
  if (isKnown) return reachesAll_ ? nullptr : &reach_;

  reach_ = {.since = drawn, .until = content_};
  reachesAll_ = true;
  const std::optional<std::vector<Feature*>> changed = FewChangedSince(drawn);
  if (!changed) return nullptr;

  reach_.document = changed->front()->GetDocument();
  for (const Feature* feature : *changed) {
    if (!feature->GetDocument() || feature->GetDocument() != reach_.document) return nullptr;
    AddAround(reach_, *feature);
  }
  reachesAll_ = false;
  return &reach_;
}

std::optional<std::vector<Feature*>> Redraws::FewChangedSince(const TreeDrawing& drawn) const {
  if (drawn.revision < lastChangeOfAll_) return std::nullopt;
  std::optional<std::vector<Feature*>> changed = standin::ChangedSince(drawn.changes);
  if (!changed) return std::nullopt;
  for (const auto& [revision, feature] : nodesToRedraw_) {
    if (revision <= drawn.revision) continue;
    if (!feature) return std::nullopt;
    if (std::ranges::find(*changed, feature.get()) == changed->end()) changed->push_back(feature);
  }
  if (changed->empty() || changed->size() > kFewChanges) return std::nullopt;
  return changed;
}

void Redraws::AddAround(Reach& reach, const Feature& changed) {
  AddWithFathers(reach.objects, changed);
  changed.ForEachDescendant([&](const Feature& child) { reach.objects.insert(&child); });
  ForEachNeighbour(changed, [&](const Feature& neighbour) {
    AddWithFathers(reach.objects, neighbour);
    ForEachNeighbour(neighbour, [&](const Feature& next) { AddWithFathers(reach.objects, next); });
  });
}

}  // namespace standin
