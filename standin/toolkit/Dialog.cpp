#include "Quillbook/host/toolkit/Dialog.h"

#include <algorithm>

#include "standin/toolkit/Display.h"

namespace {

void SetMember(std::set<int>& set, int member, bool present) {
  if (present) {
    set.insert(member);
  } else {
    set.erase(member);
  }
}

}  // namespace

YORDialog::YORDialog(YORDialog* parent, YORString name, YORDlgStyle style)
    : YORCommand(parent, std::move(name)), parent_(parent), style_(style) {
  if (!parent_) return;
  parent_->children_.push_back(this);
  ++parent_->layoutRevision_;
}

YORDialog::~YORDialog() {
  // A child that somebody still holds a handle on survives as an orphan.
  while (!children_.empty()) {
    YORDialog* child = children_.back();
    children_.pop_back();
    child->parent_ = nullptr;
    child->Disown();
  }
  if (!parent_) return;
  parent_->ResetAttachment(this);
  std::erase(parent_->children_, this);
}

YORDlgWindow* YORDialog::GetFatherWindow() const {
  for (YORDialog* above = parent_; above; above = above->parent_) {
    if (auto* window = dynamic_cast<YORDlgWindow*>(above)) return window;
  }
  return nullptr;
}

void YORDialog::SetVisibility(YORVisibility visibility) {
  if (!Change(visibility_, visibility)) return;
  if (parent_) ++parent_->layoutRevision_;
  Notify(GetVisibilityNotification());
}

void YORDialog::SetFocus() { standin::Display::Current().focus = this; }

bool YORDialog::HasFocus() const { return standin::Display::Current().focus == this; }

// Asked for each widget's title and helps whenever they are shown, so the key is written into one reused text.
YORUnicodeString YORDialog::WidgetResource(std::string_view attribute) const {
  thread_local YORString key;
  key.assign(GetName()).append(".").append(attribute);
  for (const YORDialog* above = parent_; above; above = above->parent_) {
    if (auto text = above->FindResource(key)) return *text;
  }
  return FindResource(attribute).value_or(YORUnicodeString());
}

void YORDialog::SetGridConstraints(const YORGridCell& cell) {
  cell_ = cell;
  if (parent_) ++parent_->layoutRevision_;
}

void YORDialog::SetGridRowResizable(int row, bool resizable) {
  SetMember(layout_.resizableRows, row, resizable);
  ++layoutRevision_;
}

void YORDialog::SetGridColumnResizable(int column, bool resizable) {
  SetMember(layout_.resizableColumns, column, resizable);
  ++layoutRevision_;
}

void YORDialog::SetHorizontalAttachment(int tab, YORAttachment kind, const std::vector<YORDialog*>& children) {
  layout_.horizontalTabs[tab].kind = kind;
  Attach(layout_.horizontalTabs[tab], children);
}

void YORDialog::SetVerticalAttachment(int tab, YORAttachment kind, const std::vector<YORDialog*>& children) {
  layout_.verticalTabs[tab].kind = kind;
  Attach(layout_.verticalTabs[tab], children);
}

void YORDialog::InsertAlongVerticalTab(int tab, YORDialog* child, YORDialog* after) {
  Attach(layout_.verticalTabs[tab], {child}, after);
}

// Null entries stand for optional widgets that were not built.
void YORDialog::Attach(YORTabulation& tabulation, const std::vector<YORDialog*>& children, YORDialog* after) {
  std::vector<YORDialog*>& chain = tabulation.widgets;
  for (YORDialog* child : children) {
    if (!child) continue;
    YOR_ASSERT(child->parent_ == this);
    std::erase(chain, child);
    const auto predecessor = std::ranges::find(chain, after);
    chain.insert(predecessor == chain.end() ? predecessor : predecessor + 1, child);
  }
  ++layoutRevision_;
}

void YORDialog::Attach4Sides(YORDialog* child) {
  child->SetGridConstraints({});
  SetGridRowResizable(0);
  SetGridColumnResizable(0);
}

void YORDialog::ResetAttachment(YORDialog* child) {
  if (!child) return;
  child->cell_.reset();
  for (auto* tabs : {&layout_.horizontalTabs, &layout_.verticalTabs}) {
    for (auto& [tab, tabulation] : *tabs) std::erase(tabulation.widgets, child);
  }
  ++layoutRevision_;
}

void YORDialog::SetDefaultOrientation(YOROrientation orientation) {
  layout_.orientation = orientation;
  ++layoutRevision_;
}

void YORDlgTabContainer::SetSelectedPage(int page, YORNotify notify) {
  Change(selectedPage_, page);
  NotifyIf(notify, GetSelectNotification());
}

void YORDlgSplitter::SetSashPosition(double percent, YORNotify notify) {
  constexpr double kWhole = 100;
  if (Change(sashPosition_, std::clamp(percent, 0.0, kWhole))) NotifyIf(notify, GetSashNotification());
}
