#pragma once

#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "Quillbook/host/commands/Command.h"
#include "Quillbook/host/toolkit/Styles.h"

class YORDialog;
class YORDlgWindow;

enum class YORVisibility { Shown = 2, Hidden = 4 };
enum class YOROrientation { Vertical = 0, Horizontal = 1 };

struct YORGridCell {
  int row = 0;
  int column = 0;
  int rowSpan = 1;
  int columnSpan = 1;
  YORGridAttachment attachment = YORGridFill;
};

// Which edge of its widgets a tabulation holds. A stretching one moves as the container is resized.
enum class YORAttachment { Start = 1, StretchingStart = 2, End = 3, StretchingEnd = 4, Centre = 5 };

// A line along which widgets are chained: from left to right on a horizontal one, downwards on a vertical one.
struct YORTabulation {
  YORAttachment kind = YORAttachment::Start;
  std::vector<YORDialog*> widgets;
};

// How a container places its children: by their grid cells, else by the tabulations, else along the orientation.
struct YORLayout {
  std::set<int> resizableRows;
  std::set<int> resizableColumns;
  std::map<int, YORTabulation> horizontalTabs;
  std::map<int, YORTabulation> verticalTabs;
  YOROrientation orientation = YOROrientation::Horizontal;
};

// The base of all widgets and windows. Make one with `new` or Add: its parent owns it, and is at first also its
// father in the command tree. A setter is silent unless it says otherwise.
class YORDialog : public YORCommand {
  YOR_CLASS(YORDialog, YORCommand)
  YORDialog(YORDialog* parent, YORString name, YORDlgStyle style = 0);
  ~YORDialog() override;

  // A new child, in a grid cell or not:  Add<YORDlgPushButton>({.row = 1, .column = 0}, "AddButton")
  // The name's type is deduced so that a cell such as {0, 1} is never taken for a text.
  template <class Widget, class Name, class... Arguments>
  requires std::is_convertible_v<Name, YORString> Widget* Add(const Name& name, Arguments&&... arguments) {
    return new Widget(this, name, std::forward<Arguments>(arguments)...);
  }
  template <class Widget, class... Arguments>
  Widget* Add(const YORGridCell& cell, const YORString& name, Arguments&&... arguments) {
    Widget* widget = Add<Widget>(name, std::forward<Arguments>(arguments)...);
    widget->SetGridConstraints(cell);
    return widget;
  }

  YORDialog* GetParent() const { return parent_; }
  const std::vector<YORDialog*>& GetChildren() const { return children_; }

  // The nearest window among the parents.
  YORDlgWindow* GetFatherWindow() const;

  YORDlgStyle GetStyle() const { return style_; }
  bool HasStyle(YORDlgStyle bits) const { return (style_ & bits) == bits; }

  // Windows and contextual menus start hidden. A real change sends the visibility notification.
  virtual void SetVisibility(YORVisibility visibility);
  void Show() { SetVisibility(YORVisibility::Shown); }
  void Hide() { SetVisibility(YORVisibility::Hidden); }
  void SetShown(bool shown) { shown ? Show() : Hide(); }
  bool IsShown() const { return visibility_ == YORVisibility::Shown; }
  YOR_SENDS(GetVisibilityNotification)

  // An insensitive container disables its children.
  void SetSensitive(bool sensitive) { Change(sensitive_, sensitive); }
  bool IsSensitive() const { return sensitive_; }

  // What is not set comes from the resource chain of the nearest parent that has "<name>.Title" (or .Help,
  // .ShortHelp, .LongHelp, .Icon), else from the widget's own chain under "Title".
  virtual void SetTitle(const YORUnicodeString& title) { Change(title_, title); }
  void SetHelp(const YORUnicodeString& help) { Change(help_, help); }
  void SetShortHelp(const YORUnicodeString& help) { Change(shortHelp_, help); }
  void SetLongHelp(const YORUnicodeString& help) { Change(longHelp_, help); }
  void SetIconName(const YORString& name) { Change(iconName_, name); }
  YORUnicodeString GetTitle() const { return title_ ? *title_ : WidgetResource("Title"); }
  YORUnicodeString GetHelp() const { return help_ ? *help_ : WidgetResource("Help"); }
  YORUnicodeString GetShortHelp() const { return shortHelp_ ? *shortHelp_ : WidgetResource("ShortHelp"); }
  YORUnicodeString GetLongHelp() const { return longHelp_ ? *longHelp_ : WidgetResource("LongHelp"); }
  YORString GetIconName() const { return iconName_ ? *iconName_ : WidgetResource("Icon").Utf8(); }

  // Gives the widget the keyboard.
  void SetFocus();
  bool HasFocus() const;

  void SetGridConstraints(const YORGridCell& cell);
  const std::optional<YORGridCell>& GetGridConstraints() const { return cell_; }
  void SetGridRowResizable(int row, bool resizable = true);
  void SetGridColumnResizable(int column, bool resizable = true);

  // Each adds children to a tabulation of this container.
  void SetHorizontalAttachment(int tab, YORAttachment kind, const std::vector<YORDialog*>& children);
  void SetVerticalAttachment(int tab, YORAttachment kind, const std::vector<YORDialog*>& children);
  void InsertAlongVerticalTab(int tab, YORDialog* child, YORDialog* after);

  // The child fills this container.
  void Attach4Sides(YORDialog* child);

  // Takes the child off every tabulation and out of its cell.
  void ResetAttachment(YORDialog* child);

  void SetDefaultOrientation(YOROrientation orientation);
  const YORLayout& GetLayout() const { return layout_; }

  // Grow with each change of the widget's own state, and of its children or their places; for views.
  unsigned Revision() const { return revision_; }
  unsigned LayoutRevision() const { return layoutRevision_; }

 protected:
  YORUnicodeString WidgetResource(std::string_view attribute) const;
  void StartHidden() { visibility_ = YORVisibility::Hidden; }
  void Changed() { ++revision_; }

  // False when the member had that value already.
  template <class Member, class Value>
  bool Change(Member& member, Value&& value) {
    if (member == value) return false;
    member = std::forward<Value>(value);
    Changed();
    return true;
  }

  void NotifyIf(YORNotify notify, YORNotification* notification) {
    if (notify == YORNotify::Yes) Notify(notification);
  }

 private:
  void Attach(YORTabulation& tabulation, const std::vector<YORDialog*>& children, YORDialog* after = nullptr);

  YORDialog* parent_;
  std::vector<YORDialog*> children_;
  YORDlgStyle style_;
  YORVisibility visibility_ = YORVisibility::Shown;
  bool sensitive_ = true;
  std::optional<YORUnicodeString> title_;
  std::optional<YORUnicodeString> help_;
  std::optional<YORUnicodeString> shortHelp_;
  std::optional<YORUnicodeString> longHelp_;
  std::optional<YORString> iconName_;
  std::optional<YORGridCell> cell_;
  YORLayout layout_;
  unsigned revision_ = 0;
  unsigned layoutRevision_ = 0;
};

class YORDlgFrame : public YORDialog {
  YOR_CLASS(YORDlgFrame, YORDialog)
  using YORDialog::YORDialog;
};

// Its children are YORDlgTabPages.
class YORDlgTabContainer : public YORDialog {
  YOR_CLASS(YORDlgTabContainer, YORDialog)
  using YORDialog::YORDialog;

  // Pages count from 0.
  void SetSelectedPage(int page, YORNotify notify = YORNotify::No);
  int GetSelectedPage() const { return selectedPage_; }

  YOR_SENDS(GetSelectNotification)
  static YORNotification* GetMainNotification() { return GetSelectNotification(); }

 private:
  int selectedPage_ = 0;
};

class YORDlgTabPage : public YORDialog {
  YOR_CLASS(YORDlgTabPage, YORDialog)
  using YORDialog::YORDialog;
};

// Shows its two children side by side, or with YORDlgVertical one above the other.
class YORDlgSplitter : public YORDialog {
  YOR_CLASS(YORDlgSplitter, YORDialog)
  using YORDialog::YORDialog;

  // The first child's share, in percent.
  void SetSashPosition(double percent, YORNotify notify = YORNotify::No);
  double GetSashPosition() const { return sashPosition_; }

  YOR_SENDS(GetSashNotification)

 private:
  double sashPosition_ = 50;
};
