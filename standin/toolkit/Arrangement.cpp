#include "standin/toolkit/Arrangement.h"

#include <algorithm>
#include <list>
#include <map>

#include "Quillbook/host/toolkit.h"

namespace standin {
namespace {

using Widgets = std::vector<YORDialog*>;
using Tabulations = std::map<int, YORTabulation>;

// Lets one piece of code serve both rows and columns, which it calls tracks.
struct Axis {
  int YORGridCell::*first;
  int YORGridCell::*span;
  std::set<int> Arrangement::*resizable;
  Tabulations YORLayout::*edgeTabs;   // those that cross the axis, and hold the edges of their widgets
  Tabulations YORLayout::*chainTabs;  // those that run along it, and put their widgets one after the other
  YORGridAttachment startSide;
  YORGridAttachment endSide;

  int End(const YORGridCell& cell) const { return cell.*first + cell.*span; }
  bool Covers(const YORGridCell& cell, int track) const { return cell.*first <= track && track < End(cell); }
  bool Overlap(const YORGridCell& a, const YORGridCell& b) const { return a.*first < End(b) && b.*first < End(a); }
};

constexpr Axis kRows{&YORGridCell::row,
                     &YORGridCell::rowSpan,
                     &Arrangement::resizableRows,
                     &YORLayout::horizontalTabs,
                     &YORLayout::verticalTabs,
                     YORGridTop,
                     YORGridBottom};
constexpr Axis kColumns{&YORGridCell::column,
                        &YORGridCell::columnSpan,
                        &Arrangement::resizableColumns,
                        &YORLayout::verticalTabs,
                        &YORLayout::horizontalTabs,
                        YORGridLeft,
                        YORGridRight};

bool TakesRoom(const YORDialog* widget) {
  return widget->IsShown() && !widget->IsDestructionRequested() && !dynamic_cast<const YORDlgWindow*>(widget) &&
         !dynamic_cast<const YORDlgMenu*>(widget) && !dynamic_cast<const YORDlgNotify*>(widget);
}

bool IsTabulated(const YORDialog* widget, const YORLayout& layout) {
  const auto holdsIt = [&](const auto& entry) { return std::ranges::count(entry.second.widgets, widget) > 0; };
  return std::ranges::any_of(layout.horizontalTabs, holdsIt) || std::ranges::any_of(layout.verticalTabs, holdsIt);
}

bool HoldsEnd(YORAttachment kind) { return kind == YORAttachment::End || kind == YORAttachment::StretchingEnd; }

int Extent(const Arrangement& arrangement, const Axis& axis) {
  int extent = 0;
  for (const Placement& placement : arrangement.placements) extent = std::max(extent, axis.End(placement.cell));
  return extent;
}

// Finds the lowest positions, along one axis, of the tabulations and of the edges of the widgets on them.
class TabulationSolver {
 public:
  TabulationSolver(const YORLayout& layout, const Axis& axis, const Widgets& widgets) : axis_(axis) {
    for (YORDialog* widget : widgets) Require(edges_[widget].start, 1, edges_[widget].end);
    for (const auto& [number, tabulation] : layout.*axis.chainTabs) Chain(Present(tabulation));
    for (const auto& [number, tabulation] : layout.*axis.edgeTabs) Hold(Present(tabulation), tabulation.kind);
    Relax();
  }

  // Position p has the track 2p for a gap that stretches, and the track 2p + 1 for widgets.
  void Place(Placement& placement, int origin) const {
    const Edges& edges = edges_.at(placement.widget);
    placement.cell.*axis_.first = origin + 2 * edges.start + 1;
    placement.cell.*axis_.span = 2 * std::max(1, edges.end - edges.start) - 1;
    if (edges.heldSides == axis_.startSide) placement.cell.attachment &= ~axis_.endSide;
    if (edges.heldSides == axis_.endSide && placement.cell.*axis_.span == 1)
      placement.cell.attachment &= ~axis_.startSide;
  }

  void AddResizableTracks(std::set<int>& tracks, int origin) const {
    for (const Line& line : lines_) {
      if (line.kind == YORAttachment::StretchingEnd) tracks.insert(origin + 2 * line.position - 1);
      if (line.kind == YORAttachment::StretchingStart && line.position > 0) tracks.insert(origin + 2 * line.position);
    }
  }

 private:
  struct Edges {
    int start = 0;
    int end = 0;
    YORGridAttachment heldSides = 0;
  };
  struct Line {
    YORAttachment kind;
    int position = 0;
  };
  struct Constraint {
    const int* earlier;
    int distance;
    int* later;
  };

  void Require(const int& earlier, int distance, int& later) { constraints_.push_back({&earlier, distance, &later}); }

  std::vector<Edges*> Present(const YORTabulation& tabulation) {
    std::vector<Edges*> present;
    for (YORDialog* widget : tabulation.widgets) {
      if (edges_.contains(widget)) present.push_back(&edges_[widget]);
    }
    return present;
  }

  void Chain(const std::vector<Edges*>& chain) {
    for (std::size_t i = 1; i < chain.size(); ++i) Require(chain[i - 1]->end, 0, chain[i]->start);
  }

  void Hold(const std::vector<Edges*>& held, YORAttachment kind) {
    if (held.empty()) return;
    const Line* former = lines_.empty() ? nullptr : &lines_.back();
    Line& line = lines_.emplace_back(Line{kind});
    if (former) Require(former->position, HoldsEnd(former->kind) && !HoldsEnd(kind) ? 0 : 1, line.position);
    for (Edges* edges : held) {
      int& edge = HoldsEnd(kind) ? edges->end : edges->start;
      Require(edge, 0, line.position);
      Require(line.position, 0, edge);
      if (kind != YORAttachment::Centre) edges->heldSides |= HoldsEnd(kind) ? axis_.endSide : axis_.startSide;
    }
  }

  // The rounds are counted, since attachments may contradict each other.
  void Relax() {
    bool moved = true;
    for (std::size_t round = 0; moved && round < constraints_.size(); ++round) {
      moved = false;
      for (const auto& [earlier, distance, later] : constraints_) {
        moved |= *later < *earlier + distance;
        *later = std::max(*later, *earlier + distance);
      }
    }
  }

  const Axis& axis_;
  std::map<const YORDialog*, Edges> edges_;
  std::list<Line> lines_;
  std::vector<Constraint> constraints_;
};

// Those that would cover another one are added to `unplaced`.
void Admit(Arrangement& arrangement, const std::vector<Placement>& candidates, Widgets& unplaced) {
  for (const Placement& candidate : candidates) {
    const bool collides = std::ranges::any_of(arrangement.placements, [&](const Placement& other) {
      return kRows.Overlap(candidate.cell, other.cell) && kColumns.Overlap(candidate.cell, other.cell);
    });
    collides ? unplaced.push_back(candidate.widget) : arrangement.placements.push_back(candidate);
  }
}

std::vector<Placement> Tabulate(Arrangement& arrangement, const YORLayout& layout, const Widgets& widgets) {
  std::vector<Placement> placements;
  for (YORDialog* widget : widgets) placements.push_back({widget});
  for (const auto& [axis, origin] : {std::pair(&kRows, Extent(arrangement, kRows)), std::pair(&kColumns, -1)}) {
    const TabulationSolver solver(layout, *axis, widgets);
    for (Placement& placement : placements) solver.Place(placement, origin);
    solver.AddResizableTracks(arrangement.*axis->resizable, origin);
  }
  return placements;
}

void Append(Arrangement& arrangement, const Widgets& widgets, const Axis& along, const Axis& across) {
  YORGridCell cell;
  cell.*along.first = Extent(arrangement, along);
  cell.*across.span = std::max(1, Extent(arrangement, across));
  for (YORDialog* widget : widgets) {
    arrangement.placements.push_back({widget, cell});
    ++(cell.*along.first);
  }
}

// A resizable track stops stretching while all that it holds is hidden.
void DropVacatedTracks(Arrangement& arrangement, const YORDialog& container, const Axis& axis) {
  std::erase_if(arrangement.*axis.resizable, [&](int track) {
    const auto holdsShown = [&](const Placement& placement) { return axis.Covers(placement.cell, track); };
    const auto holds = [&](const YORDialog* child) {
      return child->GetGridConstraints() && axis.Covers(*child->GetGridConstraints(), track);
    };
    return std::ranges::none_of(arrangement.placements, holdsShown) &&
           std::ranges::any_of(container.GetChildren(), holds);
  });
}

void Compact(Arrangement& arrangement, const Axis& axis) {
  std::set<int> kept = arrangement.*axis.resizable;
  for (const Placement& placement : arrangement.placements) kept.insert(placement.cell.*axis.first);
  const auto renumbered = [&](int track) {
    return static_cast<int>(std::distance(kept.begin(), kept.lower_bound(track)));
  };

  for (auto& [widget, cell] : arrangement.placements) {
    cell.*axis.span = renumbered(axis.End(cell)) - renumbered(cell.*axis.first);
    cell.*axis.first = renumbered(cell.*axis.first);
  }
  for (const int track : std::exchange(arrangement.*axis.resizable, {}))
    (arrangement.*axis.resizable).insert(renumbered(track));
}

YORGridCell AtLeastOneCell(YORGridCell cell) {
  cell.rowSpan = std::max(1, cell.rowSpan);
  cell.columnSpan = std::max(1, cell.columnSpan);
  return cell;
}

}  // namespace

Arrangement Arrange(const YORDialog& container) {
  const YORLayout& layout = container.GetLayout();
  std::vector<Placement> inCells;
  Widgets tabulated;
  Widgets unplaced;
  for (YORDialog* child : container.GetChildren()) {
    if (!TakesRoom(child)) continue;
    if (const auto& cell = child->GetGridConstraints()) {
      inCells.push_back({child, AtLeastOneCell(*cell)});
    } else {
      (IsTabulated(child, layout) ? tabulated : unplaced).push_back(child);
    }
  }

  Arrangement arrangement{{}, layout.resizableRows, layout.resizableColumns};
  Admit(arrangement, inCells, unplaced);
  Admit(arrangement, Tabulate(arrangement, layout, tabulated), unplaced);
  const bool sideBySide = arrangement.placements.empty() && layout.orientation == YOROrientation::Horizontal;
  sideBySide ? Append(arrangement, unplaced, kColumns, kRows) : Append(arrangement, unplaced, kRows, kColumns);

  for (const Axis* axis : {&kRows, &kColumns}) {
    DropVacatedTracks(arrangement, container, *axis);
    Compact(arrangement, *axis);
  }
  std::ranges::sort(arrangement.placements, {},
                    [](const Placement& at) { return std::pair(at.cell.row, at.cell.column); });
  return arrangement;
}

}  // namespace standin
