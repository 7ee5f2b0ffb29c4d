// Drives widgets as a person would, and refuses with a Refused what a person could not do.
// Each action takes an optional Answering, and returns once control is back in the loop.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "Quillbook/host/toolkit.h"
#include "tests/support/Answering.h"

struct Refused : std::logic_error {
  using std::logic_error::logic_error;
};

using Texts = std::vector<std::string>;

// An open contextual menu. Items are named by widget name or title, those of sub-menus as "Formula/Edit".
class MenuDriver {
 public:
  explicit MenuDriver(YORDlgContextualMenu& menu) : menu_(&menu) {}
  MenuDriver(const MenuDriver&) = delete;
  MenuDriver& operator=(const MenuDriver&) = delete;
  ~MenuDriver();

  // The titles of the items, or of those of a sub-menu.
  Texts Titles(const std::string& subMenu = {}) const;
  bool Has(const std::string& item) const { return Find(item) != nullptr; }
  bool CanChoose(const std::string& item) const;
  void Choose(const std::string& item, const Answering& = Answering());

 private:
  YORDialog* Find(const std::string& item) const;

  YORWeak<YORDlgContextualMenu> menu_;
};

// A selector list, a multi-column list or a combo. A row is named by the text of its first column.
class ListDriver {
 public:
  explicit ListDriver(YORDlgListControl& list) : list_(&list) {}

  Texts Lines() const { return Column(0); }
  Texts Column(int column) const;
  Texts Row(const std::string& name) const { return Row(LineOf(name)); }
  Texts Row(int line) const;
  Texts Selected() const;

  ListDriver& SelectRow(const std::string& name, const Answering& = Answering());
  ListDriver& SelectRows(const Texts& names, const Answering& = Answering());
  ListDriver& SelectLines(const std::vector<int>& lines, const Answering& = Answering());
  ListDriver& DoubleClick(const std::string& name, const Answering& = Answering());
  ListDriver& ClickTitle(int column, const Answering& = Answering());
  ListDriver& EditCell(const std::string& name, int column, const std::string& text, const Answering& = Answering());

  YORDlgListControl* operator->() const { return &*list_; }

 private:
  int LineOf(const std::string& name) const;

  YORWeak<YORDlgListControl> list_;
};

// A dialog, or a frame within one. A widget is named by its own name, or by "Frame/Widget" where that is not unique.
class DialogDriver {
 public:
  explicit DialogDriver(YORDialog* dialog) : dialog_(dialog) {}

  bool Exists() const { return dialog_ != nullptr; }
  bool IsShown() const { return dialog_ && dialog_->IsShown(); }
  std::string Title() const { return dialog_->GetTitle().Utf8(); }

  // The dialog itself, and any of its widgets, for what the driver has no word for.
  template <class T = YORDialog>
  T& As() const {
    return Cast<T>(*dialog_);
  }
  template <class T = YORDialog>
  T& Widget(const std::string& name) const {
    return Cast<T>(Require(name));
  }

  DialogDriver In(const std::string& frame) const { return DialogDriver(&Require(frame)); }
  ListDriver List(const std::string& name) const { return ListDriver(Widget<YORDlgListControl>(name)); }

  bool Has(const std::string& name) const { return Find(name) != nullptr; }
  bool Shows(const std::string& name) const;
  bool CanUse(const std::string& name) const;
  bool CanPress(YORDlgButton button) const;
  bool IsChecked(const std::string& name) const;

  // The text of a field, the selected line of a list or a combo, or the title of anything else.
  std::string Text(const std::string& name) const;

  DialogDriver& Push(const std::string& button, const Answering& = Answering());
  DialogDriver& Check(const std::string& checkOrRadioButton, const Answering& = Answering());
  DialogDriver& Uncheck(const std::string& checkButton, const Answering& = Answering());
  DialogDriver& Choose(const std::string& combo, const std::string& line, const Answering& = Answering());
  DialogDriver& SelectPage(const std::string& page, const Answering& = Answering());
  DialogDriver& Drag(const std::string& slider, double value, const Answering& = Answering());
  DialogDriver& StepUp(const std::string& spinner, const Answering& = Answering());
  DialogDriver& StepDown(const std::string& spinner, const Answering& = Answering());

  // Key by key at the caret, over the selection, with '\b' for Backspace. Nothing is committed.
  // Without a name, into the field that has the focus, else the multi-line one, else the first.
  DialogDriver& Type(const std::string& keys, const Answering& = Answering());
  DialogDriver& TypeIn(const std::string& field, const std::string& keys, const Answering& = Answering());

  // Replaces the whole text at once, as pasting does, and commits it.
  DialogDriver& Enter(const std::string& field, const std::string& text, const Answering& = Answering());
  DialogDriver& SelectText(const std::string& field, const YORTextSpan& span);

  MenuDriver Menu(const std::string& widget) const;

  void Ok(const Answering& = Answering()) { Press(YORDlgButton::OK); }
  void Apply(const Answering& = Answering()) { Press(YORDlgButton::Apply); }
  void Cancel(const Answering& = Answering()) { Press(YORDlgButton::Cancel); }
  void Close(const Answering& = Answering());
  void MoveTo(const DRECT& rectangle);

  // A picture of the dialog as the desk shows it.
  void SavePng(const std::filesystem::path& file) const;

 private:
  template <class T>
  static T& Cast(YORDialog& widget) {
    if (auto* fitting = dynamic_cast<T*>(&widget)) return *fitting;
    throw Refused(widget.GetName() + " is a " + widget.IsA() + ", which does not fit here.");
  }

  template <class T>
  T& Reach(const std::string& name) const;

  YORDialog* Find(const std::string& name) const;
  YORDialog& Require(const std::string& name) const;
  YORDlgEditor& MainField() const;
  void Press(YORDlgButton button);
  void Step(const std::string& spinner, YORDlgSpinner::Direction direction);

  YORWeak<YORDialog> dialog_;
};

// The widgets below `container` in the order of their making, without those of other windows.
std::vector<YORDialog*> WidgetsOf(const YORDialog& container);
