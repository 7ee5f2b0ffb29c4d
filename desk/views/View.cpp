/*
 * Holds what the views have in common: picking the view for a model, catching up with it, passing
 * input back, and following focus and context menus. Sync carries state from the model to Qt, and
 * Deliver carries input the other way and then syncs. While a sync runs, a flag keeps the signals
 * it causes from being taken for input.
 */
#include "desk/views/View.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QMenu>

#include "standin/toolkit/Input.h"

namespace desk {
namespace {

namespace input = standin::input;

// One flag for all views, since setting one widget may make another one send signals.
bool catchingUp = false;

// A button that is clicked takes the host's focus as it is released, so that committing a field cannot eat the click.
bool IsUsersChoice(const QFocusEvent& event, const QObject* target) {
  if (event.reason() == Qt::MouseFocusReason) return !qobject_cast<const QAbstractButton*>(target);
  return event.reason() == Qt::TabFocusReason || event.reason() == Qt::BacktabFocusReason;
}

void FillMenu(QMenu& menu, const YORDialog& model, YORWeak<YORDlgPushItem>& chosen) {
  for (YORDialog* item : model.GetChildren()) {
    if (!item->IsShown() || item->IsDestructionRequested()) continue;
    QAction* action = nullptr;
    if (auto* pushItem = dynamic_cast<YORDlgPushItem*>(item)) {
      action = menu.addAction(Icon(item->GetIconName()), Caption(item->GetTitle()));
      // Kept weakly, as the item may vanish while the menu is open.
      QObject::connect(action, &QAction::triggered, [&chosen, weak = YORWeak(pushItem)] { chosen = weak; });
    } else if (dynamic_cast<YORDlgMenu*>(item)) {
      QMenu* subMenu = menu.addMenu(Icon(item->GetIconName()), Caption(item->GetTitle()));
      FillMenu(*subMenu, *item, chosen);
      action = subMenu->menuAction();
    } else {
      action = menu.addSeparator();
    }
    action->setEnabled(item->IsSensitive());
  }
}

// Takes the first help text that is not empty. A widget with an icon falls back on its title.
YORUnicodeString HelpOf(const YORDialog& model) {
  for (const auto help : {&YORDialog::GetShortHelp, &YORDialog::GetHelp, &YORDialog::GetLongHelp}) {
    if (YORUnicodeString text = (model.*help)(); !text.IsEmpty()) return text;
  }
  return model.GetIconName().empty() ? YORUnicodeString() : model.GetTitle();
}

}  // namespace

View* View::For(YORDialog& model) {
  for (const auto make : {MakeControlView, MakeFieldView, MakeListView}) {
    if (View* view = make(model)) return view;
  }
  return MakeContainerView(model);
}

View::View(YORDialog& model, QWidget* widget) : QObject(widget), model_(&model), widget_(widget) {
  widget->setObjectName(QString::fromStdString(model.GetName()));
  Watch(widget);
}

YORScopedValue<bool> View::CatchingUp() { return {catchingUp, true}; }

void View::Sync() {
  if (!model_) return;
  const auto quiet = CatchingUp();
  // Children come first, so that a container refreshes with theirs already up to date.
  SyncChildren();
  if (std::exchange(revision_, model_->Revision()) != model_->Revision()) {
    RefreshCommonState();
    Refresh();
  }
  // Stands outside the check, so a moved focus is followed even if the revision is the same.
  FollowFocus();
}

void View::Retire() {
  const auto quiet = CatchingUp();
  // From here on the view ignores input and events, though its widget lives until Qt deletes it
  // later.
  model_ = nullptr;
  widget_->hide();
  widget_->setObjectName({});
  widget_->deleteLater();
}

void View::AppendTabStops(std::vector<QWidget*>& stops) const {
  if (widget_->focusPolicy() & Qt::TabFocus || widget_->focusProxy()) stops.push_back(widget_);
}

void View::Deliver(const std::function<void()>& input) {
  if (catchingUp || !model_) return;
  input();
  // Forces a Refresh even if the model refused the input and did not change; otherwise the widget
  // would go on showing what the user entered.
  revision_.reset();
  Sync();
}

bool View::eventFilter(QObject* watched, QEvent* event) {
  if (catchingUp || !model_) return false;
  if (event->type() == QEvent::ContextMenu)
    return RunContextualMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
  if (event->type() == QEvent::FocusIn && IsUsersChoice(*static_cast<QFocusEvent*>(event), watched))
    input::Focus(*model_);
  // Focus events are merely noted, and Qt still handles them.
  return false;
}

void View::RefreshCommonState() {
  if (dynamic_cast<YORDlgWindow*>(Model())) return;
  widget_->setEnabled(model_->IsSensitive());
  widget_->setToolTip(ToolTip(HelpOf(*model_)));
}

void View::FollowFocus() {
  // Acts when the model gains the focus, not while it has it, so that later syncs do not pull the
  // focus back.
  const bool gained = !std::exchange(hadFocus_, model_->HasFocus()) && model_->HasFocus();
  if (gained && dynamic_cast<YORDlgControl*>(Model())) widget_->setFocus();
}

bool View::RunContextualMenu(const QPoint& position) {
  const YORWeak<YORDlgContextualMenu> model = input::OpenMenu(*model_);
  if (!model) return false;
  YORWeak<YORDlgPushItem> chosen;
  QMenu menu;
  FillMenu(menu, *model, chosen);
  if (!menu.isEmpty()) menu.exec(position);
  // The menu runs its own event loop, in which the model may go. Without a choice, chosen is null.
  if (model) input::CloseMenu(*model, chosen);
  return true;
}

}  // namespace desk
