#include "Quillbook/core/YORVudRememberSizePositionDlg.h"

#include <cstdlib>
#include <utility>

#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/host/knowledge/Switches.h"
#include "Quillbook/host/settings.h"

namespace {

constexpr int kSnapDistance = 35;
constexpr int kGap = 8;
constexpr int kUnplaced = -1;

// Each preference is named after the dialog, with one of these suffixes.
constexpr std::pair<const char*, int DRECT::*> kCoordinates[] = {
    {"x", &DRECT::x}, {"y", &DRECT::y}, {"dx", &DRECT::dx}, {"dy", &DRECT::dy}};

int Right(const DRECT& rectangle) { return rectangle.x + rectangle.dx; }
int Bottom(const DRECT& rectangle) { return rectangle.y + rectangle.dy; }
bool AreNear(int edge, int other) { return std::abs(edge - other) < kSnapDistance; }

}  // namespace

YORVudRememberSizePositionDlg::YORVudRememberSizePositionDlg(YORDialog* father, YORString name, YORDlgStyle style,
                                                             Snapping snapping)
    : YORFrmDialog(father, std::move(name), style), snapping_(snapping) {}

void YORVudRememberSizePositionDlg::Build() {
  On(this, GetWindSizeNotification(), &YORVudRememberSizePositionDlg::OnResizeNotification);
  On(this, GetWindMoveNotification(), &YORVudRememberSizePositionDlg::OnResizeNotification);
  On(this, GetVisibilityNotification(), &YORVudRememberSizePositionDlg::OnVisibility);
}

void YORVudRememberSizePositionDlg::OnVisibility() {
  if (std::exchange(wasShown_, true) || YORVudRecServices::RecordContext()) return;
  const YORSettingRepository* preferences = YORPuxServices::DialogPreferences();
  if (!preferences || RestorePlacement(*preferences)) SendToFather(GetVisibilityNotification());
}

void YORVudRememberSizePositionDlg::OnResizeNotification(YORCommand*, YORNotification* notification, void*) {
  if (YORSettingRepository* preferences = YORPuxServices::DialogPreferences()) {
    SnapToFather(*notification);
    if (wasShown_) SavePlacement(*preferences);
  }
  if (childToNotify_) childToNotify_->Follow(GetRectDimensions());
}

// False when none is stored.
bool YORVudRememberSizePositionDlg::RestorePlacement(const YORSettingRepository& preferences) {
  if (!preferences.IsPresent<int>(GetName() + "x")) return false;

  DRECT rectangle = GetRectDimensions();
  for (const auto& [suffix, coordinate] : kCoordinates) {
    rectangle.*coordinate = preferences.Read<int>(GetName() + suffix).value_or(rectangle.*coordinate);
  }
  if (rectangle.x != kUnplaced) SetRectDimensions(rectangle);
  return true;
}

void YORVudRememberSizePositionDlg::SavePlacement(YORSettingRepository& preferences) const {
  const DRECT& rectangle = GetRectDimensions();
  if (rectangle.dx > 0 && rectangle.dy > 0) {
    for (const auto& [suffix, coordinate] : kCoordinates) preferences.Write(GetName() + suffix, rectangle.*coordinate);
  }
  preferences.SaveRepository();
}

void YORVudRememberSizePositionDlg::SnapToFather(const YORNotification& notification) {
  const auto* father = dynamic_cast<const YORDlgWindow*>(GetFather());
  if (snapping_ == Snapping::None || !father) return;

  if (notification.Name() == GetWindMoveNotification()->Name()) {
    SetRectDimensions(SnapAfterMove(GetRectDimensions(), father->GetRectDimensions()));
  } else if (notification.Name() == GetWindSizeNotification()->Name()) {
    SetRectDimensions(SnapAfterResize(GetRectDimensions(), father->GetRectDimensions()));
  }
}

// A place beyond the left or top edge of the screen is mirrored back onto it.
DRECT YORVudRememberSizePositionDlg::SnapAfterMove(DRECT own, const DRECT& father) {
  const int rightPlace = Right(father) + kGap;
  contact_.rightOfFather = AreNear(own.x, rightPlace);
  if (contact_.rightOfFather) own.x = rightPlace;

  const int leftPlace = father.x - kGap - own.dx;
  contact_.leftOfFather = AreNear(own.x, leftPlace);
  if (contact_.leftOfFather && own.x != leftPlace) own.x = std::abs(leftPlace);

  contact_.topAligned = contact_.IsBesideFather() && AreNear(own.y, father.y);
  if (contact_.topAligned) own.y = father.y;

  const int bottomPlace = Bottom(father) - own.dy;
  contact_.bottomAligned = contact_.IsBesideFather() && AreNear(own.y, bottomPlace);
  if (contact_.bottomAligned && !contact_.topAligned && own.y != bottomPlace) own.y = std::abs(bottomPlace);
  return own;
}

DRECT YORVudRememberSizePositionDlg::SnapAfterResize(DRECT own, const DRECT& father) {
  const int rightPlace = Right(father) + kGap;
  contact_.rightOfFather = AreNear(own.x, rightPlace);
  if (contact_.rightOfFather && own.x != rightPlace) {
    own.dx = Right(own) - Right(father);
    own.x = rightPlace;
  }

  contact_.leftOfFather = AreNear(Right(own), father.x);
  if (contact_.leftOfFather && Right(own) != father.x) own.dx = father.x - kGap - own.x;

  contact_.topAligned = contact_.IsBesideFather() && AreNear(own.y, father.y);
  if (contact_.topAligned) {
    own.dy = Bottom(own) - father.y;
    own.y = father.y;
  }

  contact_.bottomAligned = contact_.IsBesideFather() && AreNear(Bottom(own), Bottom(father));
  if (contact_.bottomAligned) own.dy = Bottom(father) - own.y;
  return own;
}

void YORVudRememberSizePositionDlg::Follow(const DRECT& father) {
  DRECT own = GetRectDimensions();
  if (contact_.rightOfFather) own.x = Right(father);
  if (contact_.leftOfFather) own.x = father.x - own.dx;
  if (contact_.topAligned) own.y = father.y;
  if (contact_.topAligned && contact_.bottomAligned) own.dy = father.dy;
  if (contact_.bottomAligned) own.y = Bottom(father) - own.dy;
  SetRectDimensions(own);
}
