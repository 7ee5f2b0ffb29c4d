/*
 * Models toolkit windows, dialogs and message boxes. Windows and dialogs keep their own rectangle
 * and button entries, and a change of rectangle goes out as a notification. Whatever concerns the
 * screen as a whole, raising a dialog or answering a box, goes to the current standin::Display.
 * Style bits decide which buttons exist, and TraitsOf ties each button to its bit and its catalog
 * key.
 */
#include "Quillbook/host/toolkit/Windows.h"

#include "standin/toolkit/Display.h"

namespace {

using standin::Box;

constexpr YORMsgCatalog kTexts("Host");

// Order decides when several styles are set: a box with both error and question bits is an Error.
// Without any of the styles named here it is Information.
Box::Kind KindOf(const YORDlgNotify& box) {
  if (box.GetStyle() == YORDlgNfyTip) return Box::Kind::Tip;
  if (box.HasStyle(YORDlgNfyError)) return Box::Kind::Error;
  if (box.HasStyle(YORDlgNfyWarning)) return Box::Kind::Warning;
  const bool asks = box.GetStyle() & (YORDlgNfyQuestion | YORDlgNfyYesNo | YORDlgNfyYesNoCancel);
  return asks ? Box::Kind::Question : Box::Kind::Information;
}

// The last one is also the answer to closing the box.
std::vector<YORAnswer> ButtonsOf(const YORDlgNotify& box) {
  if (box.HasStyle(YORDlgNfyYesNoCancel)) return {YORAnswer::Yes, YORAnswer::No, YORAnswer::Cancel};
  if (box.HasStyle(YORDlgNfyYesNo)) return {YORAnswer::Yes, YORAnswer::No};
  if (box.HasStyle(YORDlgNfyOKCancel)) return {YORAnswer::OK, YORAnswer::Cancel};
  // Every path gives at least one answer, so DisplayBlocked may call back() on the list.
  return {YORAnswer::OK};
}

struct ButtonTraits {
  YORDlgStyle style;
  const char* titleKey;
};

ButtonTraits TraitsOf(YORDlgButton button) {
  switch (button) {
    case YORDlgButton::OK: return {YORDlgWndOK, "Button.OK"};
    case YORDlgButton::Apply: return {YORDlgWndApply, "Button.Apply"};
    case YORDlgButton::Cancel: return {YORDlgWndCancel, "Button.Cancel"};
    case YORDlgButton::Close: break;
  }
  // Close comes here from the switch, which also gives a value outside the enumeration a result.
  return {YORDlgWndClose, "Button.Close"};
}

}  // namespace

YORDlgWindow::YORDlgWindow(YORDialog* parent, YORString name, YORDlgStyle style)
    : YORDialog(parent, std::move(name), style) {
  StartHidden();
}

void YORDlgWindow::SetRectDimensions(const DRECT& rectangle) {
  // Compared before Change stores the new rectangle. A move that also changes the size, say dx
  // from 200 to 300, is told as a resize only.
  const bool resized = rectangle.dx != rectangle_.dx || rectangle.dy != rectangle_.dy;
  if (Change(rectangle_, rectangle)) Notify(resized ? GetWindSizeNotification() : GetWindMoveNotification());
}

YORDlgDialog::YORDlgDialog(YORDialog* parent, YORString name, YORDlgStyle style)
    : YORDlgWindow(parent, std::move(name), style) {
  standin::Display::Current().Raise(*this);
}

void YORDlgDialog::SetVisibility(YORVisibility visibility) {
  // IsShown() must be asked before the base class takes the new visibility; a dialog that is shown
  // already is not raised again.
  if (visibility == YORVisibility::Shown && !IsShown()) standin::Display::Current().Raise(*this);
  wasEverShown_ |= visibility == YORVisibility::Shown;
  YORDlgWindow::SetVisibility(visibility);
}

bool YORDlgDialog::HasButton(YORDlgButton button) const {
  // A style that names no button stands for OK and Cancel. NoButton counts as naming, so it keeps
  // that default away.
  const bool namesButtons = GetStyle() & (YORDlgWndOKCancel | YORDlgWndApply | YORDlgWndClose | YORDlgWndNoButton);
  return (namesButtons ? GetStyle() : YORDlgWndOKCancel) & TraitsOf(button).style;
}

YORUnicodeString YORDlgDialog::GetButtonTitle(YORDlgButton button) const {
  const auto found = buttons_.find(button);
  // An entry may exist without a title of its own; then the catalog's text is used, as when there
  // is no entry.
  return found != buttons_.end() && found->second.title ? *found->second.title : kTexts(TraitsOf(button).titleKey);
}

bool YORDlgDialog::IsButtonSensitive(YORDlgButton button) const {
  const auto found = buttons_.find(button);
  return found == buttons_.end() || found->second.sensitive;
}

YORDlgNotify::YORDlgNotify(YORDialog* parent, YORString name, YORDlgStyle style)
    : YORDialog(parent, std::move(name), style) {
  StartHidden();
}

YORAnswer YORDlgNotify::DisplayBlocked(const YORUnicodeString& text, const YORUnicodeString& title) {
  const std::vector<YORAnswer> buttons = ButtonsOf(*this);
  return standin::Display::Current().ShowBox({GetName(), KindOf(*this), text, title, buttons, buttons.back()});
}
