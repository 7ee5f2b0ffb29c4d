#pragma once

#include <optional>

#include "Quillbook/host/toolkit/Lists.h"

// A list whose first column shows one of two icons. A line's icon is its state, so the two come and go together;
// a line without one is never flipped.
class YORVudDlgCheckList : public YORDlgMultiList {
  YOR_CLASS(YORVudDlgCheckList, YORDlgMultiList)
  enum class State { First = 0, Second = 1 };
  enum class Mode { Append = 0x40, Modify = 0x80 };

  // Behaviour bits. Without the first, lines flip on a double click.
  static constexpr unsigned kFlipOnSelection = 0x4;
  static constexpr unsigned kFlipOnActivation = 0x8;

  // Values for SetColumnItem: any odd one shows the first icon, any even one the second.
  static constexpr unsigned long kFirstIcon = 1;
  static constexpr unsigned long kSecondIcon = 2;

  // `icons` may be null.
  YORVudDlgCheckList(const YORListValYORString* icons, YORDialog* father, const YORString& name, YORDlgStyle style = 0,
                     unsigned behavior = 0);

  // The first lets the user flip lines, as the constructor does; after the second only the client flips them.
  void Build();
  void DisableBehavior();

  // Nothing flips in a read-only list.
  void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
  bool IsReadOnly() const { return readOnly_; }

  // Appending makes a new line at that place, or at the end when there is no such line.
  void SetColumnItem(int line, unsigned long value, Mode mode);
  using YORDlgMultiList::SetColumnItem;

  std::optional<State> GetState(int line) const;

  // The selected line, or else line 0.
  int GetCurrentLine() const { return std::max(GetSelect(), 0); }

  // Flips the current line.
  void OnVudCheckListSelectNotification();

 private:
  YORString IconOf(State state) const;

  YORListValYORString icons_;
  unsigned behavior_;
  YORCallback flipCallback_ = 0;
  bool readOnly_ = false;
};
