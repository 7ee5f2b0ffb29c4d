#pragma once

#include <QGridLayout>
#include <map>

#include "desk/views/View.h"

namespace desk {

// The views of a container's children, each made when it is first asked for.
class ChildViews {
 public:
  View& Of(YORDialog& child, QWidget* parent);

  // Hides them all, and retires those whose model is gone.
  void HideAllBut(const std::vector<View*>& shown);

 private:
  std::multimap<const YORDialog*, View*> views_;
};

// Lays out a container's children in a Qt widget, as standin::Arrange says.
class Grid {
 public:
  explicit Grid(QWidget* area) : area_(area) {}

  void Sync(const YORDialog& container);
  void SetMargin(int pixels);
  bool IsEmpty() const { return placed_.empty(); }
  void AppendTabStops(std::vector<QWidget*>& stops) const;

 private:
  void Rearrange(const YORDialog& container);

  QWidget* area_;
  ChildViews children_;
  std::vector<View*> placed_;
  std::optional<unsigned> layoutRevision_;
};

}  // namespace desk
