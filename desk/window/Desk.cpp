/*
 * Presents the toolkit's display on the Qt desktop: the main window, the dialogs and the message
 * boxes. The display gets this object as its presenter. Sync brings the main window and then the
 * dialogs up to date, and runs before a box is shown, on each display update and when things have
 * settled. A timer drives the loop's clock while time-outs or idle calls are waiting.
 */
#include "desk/window/Desk.h"

#include <QApplication>
#include <QMessageBox>
#include <QStatusBar>
#include <algorithm>

#include "standin/commands/Loop.h"

namespace desk {
namespace {

using standin::Box;
using standin::Display;
using standin::Loop;

constexpr YORMsgCatalog kHostTexts("Host");
constexpr int kTickMilliseconds = 10;
constexpr int kTipMilliseconds = 6000;

QMessageBox::Icon IconOf(Box::Kind kind) {
  switch (kind) {
    case Box::Kind::Question: return QMessageBox::Question;
    case Box::Kind::Warning: return QMessageBox::Warning;
    case Box::Kind::Error: return QMessageBox::Critical;
    default: return QMessageBox::Information;
  }
}

const char* TitleKeyOf(YORAnswer answer) {
  switch (answer) {
    case YORAnswer::Cancel: return "Button.Cancel";
    case YORAnswer::Yes: return "Button.Yes";
    case YORAnswer::No: return "Button.No";
    default: return "Button.OK";
  }
}

YORAnswer Ask(const Box& box, QWidget& owner) {
  QMessageBox message(IconOf(box.kind), ToQt(box.title), ToQt(box.text), QMessageBox::NoButton, &owner);
  message.setTextFormat(Qt::PlainText);
  std::map<const QAbstractButton*, YORAnswer> answers;
  for (const YORAnswer answer : box.buttons) {
    // One role for all keeps them in the box's own order.
    QPushButton* button = message.addButton(Caption(kHostTexts(TitleKeyOf(answer))), QMessageBox::ActionRole);
    // The first button of the box becomes the default.
    if (answers.empty()) message.setDefaultButton(button);
    if (answer == box.answerOnClose) message.setEscapeButton(button);
    answers[button] = answer;
  }
  message.exec();
  // If no known button was clicked, the answer for closing counts.
  return answers.contains(message.clickedButton()) ? answers[message.clickedButton()] : box.answerOnClose;
}

}  // namespace

Desk::Desk() {
  ApplyLook();
  ticker_.setInterval(kTickMilliseconds);
  QObject::connect(&ticker_, &QTimer::timeout, [this] { Tick(); });
  Display::Current().SetPresenter(this);
  Sync();
  window_.show();
}

Desk::~Desk() {
  // Comes first, so that the display no longer calls a desk that is being taken down.
  Display::Current().SetPresenter(nullptr);
  for (DialogView* dialog : dialogs_) dialog->Retire();
}

YORAnswer Desk::ShowBox(const Box& box) {
  // A tip goes to the status bar for six seconds, on one line, and waits for no answer.
  if (box.kind == Box::Kind::Tip) {
    window_.statusBar()->showMessage(ToQt(box.text).simplified(), kTipMilliseconds);
    return box.answerOnClose;
  }
  // Lets the user see the current state behind the question.
  Sync();
  ShowBusyCursor(false);
  QWidget* active = QApplication::activeWindow();
  return Ask(box, active && active->isVisible() && active->isEnabled() ? *active : window_);
}

void Desk::UpdateDisplay() {
  Sync();
  ShowBusyCursor(Display::Current().busyCursor);
  // Lets Qt paint while the caller is still at work.
  QApplication::processEvents();
}

void Desk::Settled() {
  Sync();
  ShowBusyCursor(false);
  WindClock();
}

void Desk::Sync() {
  // Updating widgets may lead back here, and a nested call would change dialogs_ during the loop
  // over it.
  if (syncing_) return;
  const YORScopedValue syncing(syncing_, true);
  window_.Sync();
  SyncDialogs();
}

void Desk::SyncDialogs() {
  std::erase_if(dialogs_, [](DialogView* view) {
    // Retire leaves the view alive until Qt deletes it later, so its model can still be asked for
    // below.
    if (!view->Model()) view->Retire();
    return !view->Model();
  });
  for (YORDlgDialog* dialog : Display::Current().Dialogs()) {
    if (const auto known = std::ranges::find(dialogs_, dialog, &View::Model); known != dialogs_.end()) {
      (*known)->Present();
    } else if (dialog->IsShown()) {
      dialogs_.emplace_back(new DialogView(*dialog, &window_))->Present();
    }
  }
}

void Desk::ShowBusyCursor(bool shown) {
  // Qt stacks override cursors, so this keeps at most one of them on the stack.
  if (shown == (QApplication::overrideCursor() != nullptr)) return;
  shown ? QApplication::setOverrideCursor(Qt::BusyCursor) : QApplication::restoreOverrideCursor();
}

// The clock runs only while something waits for it.
void Desk::WindClock() {
  const Loop& loop = Loop::Current();
  if (!loop.TimeToNextTimeOut() && !loop.HasIdleCalls()) return ticker_.stop();
  // A restart would lose the time that has passed since the last tick.
  if (ticker_.isActive()) return;
  sinceTick_.start();
  ticker_.start();
}

// It also stands still while an action is under way, as behind a message box.
void Desk::Tick() {
  Loop& loop = Loop::Current();
  // Restarted before the busy check, so the time of an action is dropped: after a box open for 3
  // seconds, the clock goes on by about 10 milliseconds, not 3000.
  const qint64 elapsed = sinceTick_.restart();
  if (loop.IsBusy()) return;
  loop.AdvanceClock(elapsed);
  if (loop.HasIdleCalls()) loop.Settle();
  WindClock();
}

}  // namespace desk
