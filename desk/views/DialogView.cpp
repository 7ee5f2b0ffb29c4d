/*
 * Shows a dialog model as a window, and reports to the model when the user presses a button or
 * key, or closes, moves or resizes the window. Present is the way in: it syncs the contents, puts
 * the tab stops in order, and then either opens the window at its place or adapts it to contents
 * that have changed size. Both directions share knownPlace_, the last place taken from the model
 * or reported to it, which tells a place that the model has newly set from one that the window
 * already has.
 */
#include "desk/views/DialogView.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "standin/toolkit/Input.h"

namespace desk {
namespace {

namespace input = standin::input;

constexpr int kMargin = 10;
constexpr int kLeastWidth = 300;

// Keeps the window on the screen, which may be another one than when its place was remembered.
QRect WithinScreen(QRect place, const QRect& screen) {
  // The size is cut down first, since std::clamp needs a lower bound that is not above the upper
  // one. On a screen from 0 to 1920, a window 400 wide at 1800 moves to 1520.
  place.setSize(place.size().boundedTo(screen.size()));
  place.moveLeft(std::clamp(place.left(), screen.left(), screen.left() + screen.width() - place.width()));
  place.moveTop(std::clamp(place.top(), screen.top(), screen.top() + screen.height() - place.height()));
  return place;
}

// A modal dialog opens in the middle. The others open at the right, clear of the tree, each a step from the last.
QRect FirstPlace(QRect place, const QWidget& owner, bool isModal) {
  constexpr QPoint kInset(-30, 90);
  constexpr QPoint kStep(-30, 40);
  const auto others =
      std::ranges::count_if(owner.findChildren<QWidget*>(Qt::FindDirectChildrenOnly),
                            [](QWidget* other) { return other->windowType() == Qt::Dialog && other->isVisible(); });
  isModal ? place.moveCenter(owner.geometry().center())
          : place.moveTopRight(owner.geometry().topRight() + kInset + kStep * static_cast<int>(others));
  return place;
}

// Qt passes a change of size up through the layouts one posted event at a time.
void FinishLayouts(QWidget& widget) {
  // Goes depth first, so that the inner layouts have new size hints by the time the outer one asks
  // for them.
  for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!child->isHidden() && !child->isWindow()) FinishLayouts(*child);
  }
  QCoreApplication::sendPostedEvents(&widget, QEvent::LayoutRequest);
}

}  // namespace

DialogView::DialogView(YORDlgDialog& model, QWidget* owner) : ViewOf(model) {
  qt_->setParent(owner, Qt::Dialog);
  auto* column = new QVBoxLayout(qt_);
  column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  column->setSpacing(kMargin);
  column->addWidget(contents_, 1);
  column->addLayout(MakeButtons());
}

QLayout* DialogView::MakeButtons() {
  auto* row = new QHBoxLayout;
  row->setSpacing(kMargin / 2);
  row->addStretch();
  for (const YORDlgButton which : {YORDlgButton::OK, YORDlgButton::Apply, YORDlgButton::Cancel, YORDlgButton::Close}) {
    if (!model_->HasButton(which)) continue;
    QPushButton* button = buttons_[which] = new QPushButton(qt_);
    connect(button, &QPushButton::clicked, this, [this, which] { Deliver([&] { input::Press(*model_, which); }); });
    Watch(button);
    row->addWidget(button);
  }
  // Stretches on both sides centre the buttons, while the first alone pushes them to the right.
  if (model_->HasStyle(YORDlgWndButtonsCentred)) row->addStretch();
  return row;
}

void DialogView::Present() {
  const auto quiet = CatchingUp();
  if (!model_->IsShown()) return qt_->hide();
  qt_->setEnabled(!input::WhyUnreachable(*model_));
  // Sync can replace child widgets, so the tab order and the size are settled after it. A visible
  // window whose place in the model has changed goes through Open again, which moves it.
  Sync();
  OrderTabStops();
  qt_->isVisible() && model_->GetRectDimensions() == knownPlace_ ? FollowContents() : Open();
}

void DialogView::Refresh() {
  qt_->setWindowTitle(ToQt(model_->GetTitle()));
  for (const auto& [which, button] : buttons_) {
    button->setText(Caption(model_->GetButtonTitle(which)));
    button->setEnabled(model_->IsButtonSensitive(which));
    button->setDefault(model_->GetDefaultButton() == which);
  }
}

void DialogView::Open() {
  qt_->ensurePolished();
  FinishLayouts(*qt_);
  wantedSize_ = qt_->sizeHint();
  knownPlace_ = model_->GetRectDimensions();
  QRect place(knownPlace_.x, knownPlace_.y, knownPlace_.dx, knownPlace_.dy);
  const bool isPlaced = !place.isEmpty();
  // A dialog that fits its contents keeps its remembered corner but not its remembered size.
  if (!isPlaced || model_->HasStyle(YORDlgWndFitContents)) place.setSize(wantedSize_.expandedTo({kLeastWidth, 0}));
  place.setSize(place.size().expandedTo(qt_->minimumSizeHint()));

  if (const QWidget* owner = qt_->parentWidget()) {
    if (!isPlaced) place = FirstPlace(place, *owner, model_->HasStyle(YORDlgWndModal));
    place = WithinScreen(place, owner->screen()->availableGeometry());
  }
  qt_->setGeometry(place);
  if (qt_->isVisible()) return;
  qt_->show();
  qt_->activateWindow();
}

void DialogView::FollowContents() {
  FinishLayouts(*qt_);
  const QSize wanted = qt_->sizeHint();
  const QSize former = std::exchange(wantedSize_, wanted);
  if (wanted == former) return;
  // The height follows the contents until the user has changed it, and the width only ever grows.
  // If the hint goes from 300 by 200 to 320 by 240, a window of 360 by 200 becomes 360 by 240, and
  // one of 360 by 260 stays as it is.
  const bool fits = model_->HasStyle(YORDlgWndFitContents) || qt_->height() == former.height();
  const int width = wanted.width() > former.width() ? std::max(wanted.width(), qt_->width()) : qt_->width();
  qt_->resize(width, fits ? wanted.height() : qt_->height());
}

void DialogView::OrderTabStops() {
  std::vector<QWidget*> stops;
  grid_.AppendTabStops(stops);
  for (const auto& [which, button] : buttons_) stops.push_back(button);
  if (stops == tabStops_) return;
  tabStops_ = std::move(stops);
  // Qt wants the pairs in sequence, each starting with the widget that ended the one before.
  for (std::size_t i = 1; i < tabStops_.size(); ++i) QWidget::setTabOrder(tabStops_[i - 1], tabStops_[i]);
}

bool DialogView::eventFilter(QObject* watched, QEvent* event) {
  if (watched != qt_) return View::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::KeyPress: return HandleKey(static_cast<QKeyEvent*>(event)->key());
    case QEvent::Close:
      // Qt must not hide the window by itself. The model hears of the wish, and Present hides the
      // window once the model is no longer shown.
      event->ignore();
      if (qt_->isEnabled()) Deliver([&] { input::CloseWindow(*model_); });
      return true;
    case QEvent::Move:
    // The filter runs before the widget has handled the event. By the time the timer fires, a move
    // and a resize that came together are both done, and the second report finds nothing new.
    case QEvent::Resize: QTimer::singleShot(0, this, [this] { ReportPlace(); }); return false;
    default: return View::eventFilter(watched, event);
  }
}

// These keys arrive here when the widget that has the focus has no use for them.
bool DialogView::HandleKey(int key) {
  if (key == Qt::Key_Escape) {
    Deliver([&] { input::Escape(*model_); });
  } else if (key != Qt::Key_Return && key != Qt::Key_Enter) {
    return false;
  } else if (auto* button = qobject_cast<QPushButton*>(qt_->focusWidget())) {
    button->click();
  } else {
    Deliver([&] { input::Return(*model_); });
  }
  return true;
}

void DialogView::ReportPlace() {
  const DRECT place{qt_->geometry().x(), qt_->geometry().y(), qt_->width(), qt_->height()};
  if (std::exchange(knownPlace_, place) != place) Deliver([&] { input::PlaceWindow(*model_, place); });
}

}  // namespace desk
