#include "standin/toolkit/Input.h"

#include "standin/commands/Loop.h"
#include "standin/toolkit/Display.h"

namespace standin::input {
namespace {

// The widget may be gone by the time that it has the focus: a committed text can rebuild a whole frame.
template <class Widget, class Action>
void Use(Widget& widget, Action action) {
  const YORWeak<Widget> stillThere = &widget;
  Focus(widget);
  if (stillThere) Loop::Current().Perform(action);
}

bool IsOnBackPage(const YORDialog& widget) {
  const auto* tabs = dynamic_cast<const YORDlgTabContainer*>(widget.GetParent());
  if (!tabs) return false;
  const std::size_t front = tabs->GetSelectedPage();
  return front >= tabs->GetChildren().size() || tabs->GetChildren()[front] != &widget;
}

// The widget and its parents, up to its window or its contextual menu.
std::vector<const YORDialog*> Lineage(const YORDialog& widget) {
  std::vector<const YORDialog*> lineage;
  for (const YORDialog* at = &widget; at; at = at->GetParent()) {
    lineage.push_back(at);
    if (dynamic_cast<const YORDlgWindow*>(at) || dynamic_cast<const YORDlgContextualMenu*>(at)) break;
  }
  return lineage;
}

bool IsWithin(const YORDialog& widget, const YORDialog& container) {
  return &widget == &container || (widget.GetParent() && IsWithin(*widget.GetParent(), container));
}

// A dialog that was shown after the modal one lies above it.
bool IsBlockedByModalDialog(const YORDialog& widget) {
  const YORDlgDialog* modal = Display::Current().ModalDialog();
  if (!modal) return false;
  bool above = false;
  for (const YORDlgDialog* dialog : Display::Current().Dialogs()) {
    above |= dialog == modal;
    if (above && dialog->IsShown() && IsWithin(widget, *dialog)) return false;
  }
  return true;
}

YORNotification* NotificationOf(YORDlgButton button) {
  switch (button) {
    case YORDlgButton::OK: return YORDlgDialog::GetDiaOKNotification();
    case YORDlgButton::Apply: return YORDlgDialog::GetDiaAPPLYNotification();
    case YORDlgButton::Cancel: return YORDlgDialog::GetDiaCANCELNotification();
    case YORDlgButton::Close: break;
  }
  return YORDlgDialog::GetWindCloseNotification();
}

bool CanPress(const YORDlgDialog& dialog, YORDlgButton button) {
  return dialog.HasButton(button) && dialog.IsButtonSensitive(button);
}

unsigned ChangeCount(const YORDialog& widget) {
  unsigned count = widget.Revision() + widget.LayoutRevision();
  for (const YORDialog* child : widget.GetChildren()) count += ChangeCount(*child);
  return count;
}

YORDlgContextualMenu* MenuOf(YORDialog& widget) {
  for (const YORDialog* at : Lineage(widget)) {
    for (YORDialog* child : at->GetChildren()) {
      if (auto* menu = dynamic_cast<YORDlgContextualMenu*>(child)) return menu;
    }
  }
  return nullptr;
}

}  // namespace

std::optional<std::string> WhyUnseen(const YORDialog& widget) {
  for (const YORDialog* at : Lineage(widget)) {
    if (!at->IsShown()) return at->GetName() + " is hidden";
    if (IsOnBackPage(*at)) return at->GetName() + " is not the front page";
  }
  return std::nullopt;
}

std::optional<std::string> WhyUnreachable(const YORDialog& widget) {
  if (auto reason = WhyUnseen(widget)) return reason;
  for (const YORDialog* at : Lineage(widget)) {
    if (!at->IsSensitive()) return at->GetName() + " is insensitive";
  }
  if (IsBlockedByModalDialog(widget)) return "a modal dialog is in the way";
  return std::nullopt;
}

void Focus(YORDialog& widget) {
  if (widget.HasFocus()) return;
  Loop::Current().Perform([&] {
    if (auto* former = dynamic_cast<YORDlgEditor*>(Display::Current().focus.get())) former->Commit();
    widget.SetFocus();
    if (dynamic_cast<YORDlgControl*>(&widget)) widget.Notify(YORDlgControl::GetFocusInNotification());
  });
}

void Press(YORDlgDialog& dialog, YORDlgButton button) {
  Use(dialog, [&] { dialog.Notify(NotificationOf(button)); });
}

void Return(YORDlgDialog& dialog) {
  const YORWeak<YORDlgDialog> stillThere = &dialog;
  const unsigned before = ChangeCount(dialog);
  const YORWeak<YORDlgEditor> field = dynamic_cast<YORDlgEditor*>(Display::Current().focus.get());
  if (field) Commit(*field);
  if (field) Loop::Current().Perform([&] { field->Notify(YORDlgEditor::GetEditValidateNotification()); });
  if (!stillThere || ChangeCount(dialog) != before) return;
  if (const auto button = dialog.GetDefaultButton(); button && CanPress(dialog, *button)) Press(dialog, *button);
}

void Escape(YORDlgDialog& dialog) {
  CanPress(dialog, YORDlgButton::Cancel) ? Press(dialog, YORDlgButton::Cancel) : CloseWindow(dialog);
}

void CloseWindow(YORDlgWindow& window) {
  Use(window, [&] { window.Notify(window.GetWindCloseNotification()); });
}

void PlaceWindow(YORDlgWindow& window, const DRECT& rectangle) {
  Loop::Current().Perform([&] { window.SetRectDimensions(rectangle); });
}

void Push(YORDlgPushButton& button) {
  Use(button, [&] { button.Notify(button.GetPushBActivateNotification()); });
}

void Toggle(YORDlgCheckButton& button) {
  Use(button, [&] { button.SetChecked(!button.IsChecked(), YORNotify::Yes); });
}

void Choose(YORDlgRadioButton& button) {
  if (!button.IsChecked()) Use(button, [&] { button.SetChecked(true, YORNotify::Yes); });
}

void Drag(YORDlgSlider& slider, double value) {
  Use(slider, [&] {
    slider.SetCurrentValue(value);
    slider.Notify(slider.GetSliderDragNotification());
  });
}

void LetGo(YORDlgSlider& slider) {
  Use(slider, [&] { slider.Notify(slider.GetSliderModifyNotification()); });
}

void SelectPage(YORDlgTabContainer& tabs, int page) {
  if (page != tabs.GetSelectedPage()) Use(tabs, [&] { tabs.SetSelectedPage(page, YORNotify::Yes); });
}

void MoveSash(YORDlgSplitter& splitter, double percent) {
  Loop::Current().Perform([&] { splitter.SetSashPosition(percent, YORNotify::Yes); });
}

void Edit(YORDlgEditor& editor, const YORUnicodeString& text, int caret) {
  Use(editor, [&] {
    editor.Input(text, caret);
    editor.Notify(editor.GetCaretNotification());
  });
}

void MoveCaret(YORDlgEditor& editor, const YORTextSpan& selection) {
  Use(editor, [&] {
    editor.SetSelection(selection);
    editor.Notify(editor.GetCaretNotification());
  });
}

void Commit(YORDlgEditor& editor) {
  Loop::Current().Perform([&] { editor.Commit(); });
}

void Step(YORDlgSpinner& spinner, YORDlgSpinner::Direction direction) {
  Use(spinner, [&] {
    spinner.Commit();
    spinner.Step(direction);
  });
}

void SelectLines(YORDlgListControl& list, const std::vector<int>& lines) {
  Use(list, [&] {
    auto* combo = dynamic_cast<YORDlgCombo*>(&list);
    if (combo && !lines.empty()) combo->SetField(list.GetLine(lines.front()));
    list.SetSelectedLines(lines, YORNotify::Yes);
  });
}

void Activate(YORDlgListControl& list) {
  Use(list, [&] { list.Notify(list.GetActivateNotification()); });
}

void EnterText(YORDlgCombo& combo, const YORUnicodeString& text) {
  Use(combo, [&] { combo.SetField(text, YORNotify::Yes); });
}

void ClickTitle(YORDlgMultiList& list, int column) {
  Use(list, [&] { list.ClickTitle(column); });
}

void EditCell(YORDlgMultiList& list, const YORDlgMultiList::Position& cell, const YORUnicodeString& text) {
  Use(list, [&] { list.EditCell(cell, text); });
}

YORDlgContextualMenu* OpenMenu(YORDialog& widget) {
  const YORWeak<YORDlgContextualMenu> menu = MenuOf(widget);
  if (menu) Loop::Current().Perform([&] { menu->Show(); });
  return menu;
}

void CloseMenu(YORDlgContextualMenu& menu, YORDlgPushItem* chosen) {
  Loop::Current().Perform([&] {
    const YORScopeExit hide([&] { menu.Hide(); });
    if (chosen) chosen->Notify(chosen->GetMenuIActivateNotification());
  });
}

}  // namespace standin::input
