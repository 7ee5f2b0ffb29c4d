#include "Quillbook/tools/YORVudDlgCheckList.h"

YORVudDlgCheckList::YORVudDlgCheckList(const YORListValYORString* icons, YORDialog* father, const YORString& name,
                                       YORDlgStyle style, unsigned behavior)
    : YORDlgMultiList(father, name, style), icons_(icons ? *icons : YORListValYORString()), behavior_(behavior) {
  Build();
}

void YORVudDlgCheckList::Build() {
  DisableBehavior();
  YORNotification* gesture = behavior_ & kFlipOnSelection ? GetSelectNotification() : GetActivateNotification();
  flipCallback_ = On(this, gesture, [this, gesture] {
    OnVudCheckListSelectNotification();
    SendToFather(gesture);
  });
}

void YORVudDlgCheckList::DisableBehavior() { RemoveAnalyseNotificationCB(flipCallback_); }

void YORVudDlgCheckList::SetColumnItem(int line, unsigned long value, Mode mode) {
  if (mode == Mode::Append) {
    if (!HasLine(line)) line = GetLineCount();
    InsertLine(line, {});
  }
  SetLineIcon(line, IconOf(value % 2 == kFirstIcon ? State::First : State::Second));
}

std::optional<YORVudDlgCheckList::State> YORVudDlgCheckList::GetState(int line) const {
  const YORString icon = GetLineIcon(line);
  if (icon.empty()) return std::nullopt;
  return icon == IconOf(State::First) ? State::First : State::Second;
}

void YORVudDlgCheckList::OnVudCheckListSelectNotification() {
  const int line = GetCurrentLine();
  const std::optional<State> state = GetState(line);
  if (state && !readOnly_) SetColumnItem(line, state == State::First ? kSecondIcon : kFirstIcon, Mode::Modify);
}

// Empty unless the list has both icons.
YORString YORVudDlgCheckList::IconOf(State state) const {
  if (icons_.Size() < 2) return {};
  return icons_[state == State::First ? 1 : 2];
}
