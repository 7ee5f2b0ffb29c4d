// What the user can do to a widget. Each function is one turn of the loop, or two when it first takes the focus
// from a field, which commits its text. The desk and the test driver have no other way in.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Quillbook/host/toolkit.h"

namespace standin::input {

// Why the user cannot see the widget, or cannot act on it; none when they can.
std::optional<std::string> WhyUnseen(const YORDialog& widget);
std::optional<std::string> WhyUnreachable(const YORDialog& widget);

void Focus(YORDialog& widget);

void Press(YORDlgDialog& dialog, YORDlgButton button);

// Enter commits the field that has the focus. Unless the dialog answers that with some change, which the user should
// see first, it then presses the default button.
void Return(YORDlgDialog& dialog);

// Escape presses Cancel, or else closes the window.
void Escape(YORDlgDialog& dialog);

void CloseWindow(YORDlgWindow& window);
void PlaceWindow(YORDlgWindow& window, const DRECT& rectangle);

void Push(YORDlgPushButton& button);
void Toggle(YORDlgCheckButton& button);
void Choose(YORDlgRadioButton& button);
void Drag(YORDlgSlider& slider, double value);
void LetGo(YORDlgSlider& slider);
void SelectPage(YORDlgTabContainer& tabs, int page);
void MoveSash(YORDlgSplitter& splitter, double percent);

// A key has made the text and the caret so.
void Edit(YORDlgEditor& editor, const YORUnicodeString& text, int caret);
void MoveCaret(YORDlgEditor& editor, const YORTextSpan& selection);
void Commit(YORDlgEditor& editor);
void Step(YORDlgSpinner& spinner, YORDlgSpinner::Direction direction);

void SelectLines(YORDlgListControl& list, const std::vector<int>& lines);

// The second click of a double click, on the line that the first has selected.
void Activate(YORDlgListControl& list);
void EnterText(YORDlgCombo& combo, const YORUnicodeString& text);
void ClickTitle(YORDlgMultiList& list, int column);
void EditCell(YORDlgMultiList& list, const YORDlgMultiList::Position& cell, const YORUnicodeString& text);

// Shows the menu of the widget or of its nearest parent that has one; null when there is none.
YORDlgContextualMenu* OpenMenu(YORDialog& widget);

// Activates the chosen item, if any, and then hides the menu.
void CloseMenu(YORDlgContextualMenu& menu, YORDlgPushItem* chosen = nullptr);

}  // namespace standin::input
