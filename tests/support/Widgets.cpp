/*
 * Drives menus, lists and dialogs by the names of their widgets. An action finds its widget, asks
 * whether a user could reach it, and only then passes the gesture to the toolkit's input; a
 * refusal throws Refused with the reason. Queries such as CanUse() and Shows() make the same tests
 * without acting. Widgets are looked up again for each action, because the handlers of one gesture
 * may change the dialog before the next.
 */
#include "tests/support/Widgets.h"

#include <algorithm>

#include "standin/toolkit/Input.h"
#include "tests/support/Screenshots.h"

namespace input = standin::input;

namespace {

template <class T>
T& Reachable(T& widget) {
  // The widget itself is handed back, so that the check can wrap the argument of an input call.
  if (const auto reason = input::WhyUnreachable(widget))
    throw Refused("Cannot use " + widget.GetName() + ": " + *reason);
  return widget;
}

YORDlgEditor& Editable(YORDlgEditor& field) {
  // Asked first, so a field that is both read-only and unreachable is refused as read-only.
  if (field.IsReadOnly()) throw Refused(field.GetName() + " is read-only.");
  return Reachable(field);
}

void PressKey(YORDlgEditor& field, char32_t key) {
  const auto [start, end] = std::minmax(field.GetSelection().start, field.GetSelection().end);
  const bool isBackspace = key == U'\b';
  // A backspace with no selection takes the character before the caret: in "ab" with the caret at
  // 2, from is 1 and "b" goes. At 0 there is nothing to take, and max() keeps from at 0. With a
  // selection it deletes just that.
  const int from = isBackspace && start == end ? std::max(start - 1, 0) : start;
  const YORUnicodeString typed(isBackspace ? std::u32string() : std::u32string(1, key));
  // The key replaces the selection: "x" typed over 1 to 3 of "abcd" gives "axd", with the caret at
  // 2.
  input::Edit(field, field.GetText().Replaced(from, end - from, typed), from + typed.Length());
}

void PressKeys(const YORWeak<YORDlgEditor>& field, const YORUnicodeString& keys) {
  // Editable() is asked before every key, since the handling of one key can make the field
  // read-only or unreachable for the next.
  for (const char32_t key : keys.Characters()) PressKey(Editable(*field), key);
}

std::vector<std::string> Steps(const std::string& path) {
  std::vector<std::string> steps;
  for (const YORUnicodeString& step : YORUnicodeString(path).Split("/")) steps.push_back(step.Utf8());
  return steps;
}

// There is one metaobject for each class, so its chain of bases is compared by address.
bool IsWindow(const YORDialog& widget) {
  for (const YORMetaClass* meta = &widget.GetMetaObject(); meta; meta = meta->base) {
    if (meta == &YORDlgWindow::MetaObject()) return true;
  }
  return false;
}

// Every action looks at the widgets of the dialog on top, so the walk asks each child's class by its metaobject and
// gathers into one vector.
void CollectWidgets(const YORDialog& container, std::vector<YORDialog*>& widgets) {
  for (YORDialog* child : container.GetChildren()) {
    // A window among the children is a dialog of its own, so neither it nor what it contains
    // belongs to this one. Widgets that wait for their destruction are left out with all their
    // children.
    if (child->IsDestructionRequested() || IsWindow(*child)) continue;
    // A widget comes before its own children, and this order decides which of two widgets with the
    // same name is found.
    widgets.push_back(child);
    CollectWidgets(*child, widgets);
  }
}

}  // namespace

// The container itself is not in the result.
std::vector<YORDialog*> WidgetsOf(const YORDialog& container) {
  std::vector<YORDialog*> widgets;
  CollectWidgets(container, widgets);
  return widgets;
}

MenuDriver::~MenuDriver() {
  // A menu that the test opened but chose nothing from is closed here without a choice.
  if (menu_ && menu_->IsShown()) input::CloseMenu(*menu_);
}

Texts MenuDriver::Titles(const std::string& subMenu) const {
  const YORDialog* menu = subMenu.empty() ? menu_.get() : Find(subMenu);
  if (!menu) throw Refused("The menu has no " + subMenu + ".");
  Texts titles;
  for (const YORDialog* item : menu->GetChildren()) {
    // Insensitive items are listed too; CanChoose() tells them apart.
    if (item->IsShown() && !dynamic_cast<const YORDlgSeparatorItem*>(item)) titles.push_back(item->GetTitle().Utf8());
  }
  return titles;
}

// Has() must come first, as Find() answers null for an unknown item.
bool MenuDriver::CanChoose(const std::string& item) const { return Has(item) && !input::WhyUnreachable(*Find(item)); }

void MenuDriver::Choose(const std::string& item, const Answering&) {
  // The cast gives null for an unknown item and also for one that is no push item, such as a
  // submenu, so both are refused.
  auto* chosen = dynamic_cast<YORDlgPushItem*>(Find(item));
  if (!chosen) throw Refused("The menu has no item " + item + ".");
  // Reachable() runs before the call, so an item that is refused leaves the menu open.
  input::CloseMenu(*menu_, &Reachable(*chosen));
}

YORDialog* MenuDriver::Find(const std::string& item) const {
  YORDialog* found = &*menu_;
  for (const std::string& step : Steps(item)) {
    const auto& items = found->GetChildren();
    // Each step looks only at the direct children, by name or by title, and takes the first match.
    // The dialog's Find() differs on both points: it searches all depths, by name alone.
    const auto next = std::ranges::find_if(
        items, [&](const YORDialog* at) { return at->GetName() == step || at->GetTitle() == step; });
    if (next == items.end()) return nullptr;
    found = *next;
  }
  return found;
}

Texts ListDriver::Column(int column) const {
  Texts texts;
  for (int line = 0; line < list_->GetLineCount(); ++line) texts.push_back(list_->GetCell(line, column).Utf8());
  return texts;
}

Texts ListDriver::Row(int line) const {
  const auto* multiList = dynamic_cast<const YORDlgMultiList*>(list_.get());
  // A list without columns counts as one cell; a multi-list with three columns gives three texts,
  // empty cells included.
  Texts texts(multiList ? multiList->GetColumns().size() : 1);
  for (int column = 0; column < std::ssize(texts); ++column) texts[column] = list_->GetCell(line, column).Utf8();
  return texts;
}

Texts ListDriver::Selected() const {
  Texts texts;
  for (const int line : list_->GetSelectedLines()) texts.push_back(list_->GetLine(line).Utf8());
  return texts;
}

ListDriver& ListDriver::SelectRow(const std::string& name, const Answering&) { return SelectRows({name}); }

ListDriver& ListDriver::SelectRows(const Texts& names, const Answering&) {
  std::vector<int> lines;
  // Every name is resolved before anything is selected, so an unknown one leaves the selection as
  // it was.
  for (const std::string& name : names) lines.push_back(LineOf(name));
  return SelectLines(lines);
}

ListDriver& ListDriver::SelectLines(const std::vector<int>& lines, const Answering&) {
  if (lines.size() > 1 && !list_->IsMultiSelect()) throw Refused(list_->GetName() + " selects one line at a time.");
  // No lines at all pass both checks, even in a list that selects one line at a time.
  if (!std::ranges::all_of(lines, [&](int line) { return list_->HasLine(line); })) throw Refused("No such line.");
  input::SelectLines(Reachable(*list_), lines);
  return *this;
}

ListDriver& ListDriver::DoubleClick(const std::string& name, const Answering&) {
  SelectRow(name);
  // The list is checked again, because the handlers of the selection may have made it unreachable.
  input::Activate(Reachable(*list_));
  return *this;
}

ListDriver& ListDriver::ClickTitle(int column, const Answering&) {
  // On a list that is no multi-list the cast throws std::bad_cast, not Refused. The same holds for
  // EditCell().
  input::ClickTitle(Reachable(dynamic_cast<YORDlgMultiList&>(*list_)), column);
  return *this;
}

ListDriver& ListDriver::EditCell(const std::string& name, int column, const std::string& text, const Answering&) {
  auto& list = Reachable(dynamic_cast<YORDlgMultiList&>(*list_));
  if (!list.GetColumns().at(column).editable) throw Refused("That column cannot be edited.");
  input::EditCell(list, {LineOf(name), column}, text);
  return *this;
}

int ListDriver::LineOf(const std::string& name) const {
  const int line = list_->FindLine(name);
  if (line != YORNoLine) return line;
  std::string lines;
  for (const std::string& text : Lines()) lines += "\n  " + text;
  // The message shows all lines, so that a failed test tells what the list held.
  throw Refused(list_->GetName() + " has no line \"" + name + "\". It has:" + lines);
}

template <class T>
T& DialogDriver::Reach(const std::string& name) const {
  return Reachable(Widget<T>(name));
}

YORDialog* DialogDriver::Find(const std::string& name) const {
  if (!dialog_) throw Refused("The dialog is gone.");
  YORDialog* found = dialog_;
  for (const std::string& step : Steps(name)) {
    // Each step searches the whole subtree of the widget found before. "Frame/Name" thus takes the
    // first Name at any depth below Frame, which tells widgets of the same name apart.
    const std::vector<YORDialog*> widgets = WidgetsOf(*found);
    const auto next = std::ranges::find(widgets, step, &YORDialog::GetName);
    if (next == widgets.end()) return nullptr;
    found = *next;
  }
  return found;
}

YORDialog& DialogDriver::Require(const std::string& name) const {
  if (YORDialog* widget = Find(name)) return *widget;
  std::string names;
  // Find() has already thrown if there is no dialog, so dialog_ can be used here.
  for (const YORDialog* widget : WidgetsOf(*dialog_)) names += " " + widget->GetName();
  throw Refused(dialog_->GetName() + " has no widget " + name + ". It has:" + names);
}

// An absent widget answers false, where Require() alone would throw.
bool DialogDriver::Shows(const std::string& name) const { return Has(name) && !input::WhyUnseen(Require(name)); }

// Unlike Shows(), this throws when there is no such widget. A read-only field cannot be used even
// when it is reachable.
bool DialogDriver::CanUse(const std::string& name) const {
  const auto* field = dynamic_cast<const YORDlgEditor*>(&Require(name));
  return !input::WhyUnreachable(Require(name)) && !(field && field->IsReadOnly());
}

bool DialogDriver::CanPress(YORDlgButton button) const {
  const auto& dialog = As<YORDlgDialog>();
  // The button's presence is tested before its sensitivity is asked.
  return !input::WhyUnreachable(dialog) && dialog.HasButton(button) && dialog.IsButtonSensitive(button);
}

bool DialogDriver::IsChecked(const std::string& name) const {
  const auto* radio = dynamic_cast<const YORDlgRadioButton*>(&Require(name));
  // What is no radio button must be a check button.
  return radio ? radio->IsChecked() : Widget<YORDlgCheckButton>(name).IsChecked();
}

std::string DialogDriver::Text(const std::string& name) const {
  const YORDialog& widget = Require(name);
  // A field answers its content and a list its selected text; any other widget answers its title.
  if (const auto* field = dynamic_cast<const YORDlgEditor*>(&widget)) return field->GetText().Utf8();
  if (const auto* list = dynamic_cast<const YORDlgListControl*>(&widget)) return list->GetSelectedText().Utf8();
  return widget.GetTitle().Utf8();
}

DialogDriver& DialogDriver::Push(const std::string& button, const Answering&) {
  input::Push(Reach<YORDlgPushButton>(button));
  return *this;
}

DialogDriver& DialogDriver::Check(const std::string& checkOrRadioButton, const Answering&) {
  if (auto* radio = dynamic_cast<YORDlgRadioButton*>(&Require(checkOrRadioButton))) {
    // A radio button is chosen even when it is checked already. A check button is toggled only
    // when it is unchecked, as a second toggle would clear it.
    input::Choose(Reachable(*radio));
  } else if (auto& button = Reach<YORDlgCheckButton>(checkOrRadioButton); !button.IsChecked()) {
    input::Toggle(button);
  }
  return *this;
}

DialogDriver& DialogDriver::Uncheck(const std::string& checkButton, const Answering&) {
  if (auto& button = Reach<YORDlgCheckButton>(checkButton); button.IsChecked()) input::Toggle(button);
  return *this;
}

DialogDriver& DialogDriver::Choose(const std::string& combo, const std::string& line, const Answering&) {
  // A combo is driven as a list, so an unknown line is refused with the lines it has.
  List(combo).SelectRow(line);
  return *this;
}

DialogDriver& DialogDriver::SelectPage(const std::string& page, const Answering&) {
  const auto& wanted = Widget<YORDlgTabPage>(page);
  // The tabs must be reachable, not the page, which is only asked whether it is shown and
  // sensitive.
  auto& tabs = Reachable(Cast<YORDlgTabContainer>(*wanted.GetParent()));
  if (!wanted.IsShown() || !wanted.IsSensitive()) throw Refused(page + " is hidden or insensitive.");
  // The page is passed as its position among the children of the tabs, so the third child is 2.
  input::SelectPage(tabs,
                    static_cast<int>(std::ranges::find(tabs.GetChildren(), &wanted) - tabs.GetChildren().begin()));
  return *this;
}

DialogDriver& DialogDriver::Drag(const std::string& slider, double value, const Answering&) {
  input::Drag(Reach<YORDlgSlider>(slider), value);
  // The slider is looked up again, since the handlers of the drag may have changed the dialog.
  input::LetGo(Reach<YORDlgSlider>(slider));
  return *this;
}

DialogDriver& DialogDriver::StepUp(const std::string& spinner, const Answering&) {
  Step(spinner, YORDlgSpinner::Direction::Up);
  return *this;
}

DialogDriver& DialogDriver::StepDown(const std::string& spinner, const Answering&) {
  Step(spinner, YORDlgSpinner::Direction::Down);
  return *this;
}

void DialogDriver::Step(const std::string& spinner, YORDlgSpinner::Direction direction) {
  auto& widget = Reach<YORDlgSpinner>(spinner);
  if (!widget.IsButtonSensitive(direction)) throw Refused("That button of " + spinner + " is insensitive.");
  input::Step(widget, direction);
}

YORDlgEditor& DialogDriver::MainField() const {
  std::vector<YORDlgEditor*> fields;
  for (YORDialog* widget : WidgetsOf(As())) {
    auto* field = dynamic_cast<YORDlgEditor*>(widget);
    // Fields that a user could not type in are no candidates, so a read-only field never wins by
    // having the focus.
    if (field && !field->IsReadOnly() && !input::WhyUnreachable(*field)) fields.push_back(field);
  }
  if (fields.empty()) throw Refused(dialog_->GetName() + " has no field to type in.");
  // The pairs compare focus first and then multiline: a focused single-line field (true, false)
  // beats an unfocused multiline one (false, true). Among equals the first in the dialog wins.
  return *std::ranges::max(fields, {},
                           [](const auto* field) { return std::pair(field->HasFocus(), field->IsMultiline()); });
}

DialogDriver& DialogDriver::Type(const std::string& keys, const Answering&) {
  // The field is chosen once, so all keys go to it even if the focus moves while they are typed.
  PressKeys(&MainField(), keys);
  return *this;
}

DialogDriver& DialogDriver::TypeIn(const std::string& field, const std::string& keys, const Answering&) {
  // Reachability is left to PressKeys(), which checks before every key.
  PressKeys(&Widget<YORDlgEditor>(field), keys);
  return *this;
}

DialogDriver& DialogDriver::Enter(const std::string& field, const std::string& text, const Answering&) {
  if (auto* combo = dynamic_cast<YORDlgCombo*>(&Require(field)); combo && combo->HasStyle(YORDlgCmbEntry)) {
    // Only a combo with the entry style takes free text here.
    input::EnterText(Reachable(*combo), text);
    return *this;
  }
  // Held weakly, because the handlers of the edit may destroy the field; the commit is then
  // skipped.
  const YORWeak<YORDlgEditor> editor = &Editable(Widget<YORDlgEditor>(field));
  // The whole text is replaced in one edit, with the caret at its end, where TypeIn() makes one
  // edit for each key.
  input::Edit(*editor, text, YORUnicodeString(text).Length());
  if (editor) input::Commit(*editor);
  return *this;
}

DialogDriver& DialogDriver::SelectText(const std::string& field, const YORTextSpan& span) {
  input::MoveCaret(Reach<YORDlgEditor>(field), span);
  return *this;
}

MenuDriver DialogDriver::Menu(const std::string& widget) const {
  // The widget need only be seen, not reachable, for its menu to be opened.
  if (const auto reason = input::WhyUnseen(Require(widget))) throw Refused(*reason);
  YORDlgContextualMenu* menu = input::OpenMenu(Require(widget));
  if (!menu) throw Refused(widget + " has no menu.");
  return MenuDriver(*menu);
}

void DialogDriver::Press(YORDlgButton button) {
  auto& dialog = Reachable(As<YORDlgDialog>());
  if (!CanPress(button)) throw Refused(dialog.GetButtonTitle(button).Utf8() + " is absent or insensitive.");
  // The picture is taken before the button is pressed, as the press may close the dialog.
  TakeScreenshot(&dialog);
  input::Press(dialog, button);
}

void DialogDriver::Close(const Answering&) {
  TakeScreenshot(dialog_);
  input::CloseWindow(Reachable(As<YORDlgWindow>()));
}

// The leading :: names the free function; without it the name would mean this method.
void DialogDriver::SavePng(const std::filesystem::path& file) const { ::SavePng(As<YORDlgDialog>(), file); }

// Placing a window does not ask whether it is reachable, as Close() does.
void DialogDriver::MoveTo(const DRECT& rectangle) { input::PlaceWindow(As<YORDlgWindow>(), rectangle); }
