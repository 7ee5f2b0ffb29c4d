#include <algorithm>

#include "Quillbook/host/toolkit.h"

void YORDlgCheckButton::SetChecked(bool checked, YORNotify notify) {
  Change(checked_, checked);
  NotifyIf(notify, GetChkBModifyNotification());
}

void YORDlgRadioButton::SetChecked(bool checked, YORNotify notify) {
  if (checked && GetParent()) {
    for (YORDialog* sibling : GetParent()->GetChildren()) {
      auto* other = dynamic_cast<YORDlgRadioButton*>(sibling);
      if (other && other != this) other->SetChecked(false);
    }
  }
  Change(checked_, checked);
  NotifyIf(notify, GetRadBModifyNotification());
}

void YORDlgSlider::SetRange(const Range& range) {
  Change(range_, range);
  SetCurrentValue(value_);
}

void YORDlgSlider::SetCurrentValue(double value, YORNotify notify) {
  Change(value_, std::clamp(value, std::min(range_.start, range_.end), std::max(range_.start, range_.end)));
  NotifyIf(notify, GetSliderModifyNotification());
}

YORDlgContextualMenu::YORDlgContextualMenu(YORDialog* parent, YORString name, YORDlgStyle style)
    : YORDlgMenu(parent, std::move(name), style) {
  StartHidden();
}

void YORDlgContextualMenu::SetVisibility(YORVisibility visibility) {
  const bool wasShown = IsShown();
  if (!wasShown) lastingItems_ = GetChildren();
  YORDlgMenu::SetVisibility(visibility);
  if (!wasShown || IsShown()) return;
  for (YORDialog* item : GetChildren()) {
    if (!std::ranges::count(lastingItems_, item)) item->RequestDelayedDestruction();
  }
}
