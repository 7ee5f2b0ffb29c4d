/*
 * Drives the desk with Qt mouse and key events, then gives Qt's event loop a millisecond to deal
 * with them before the test goes on. Mouse input passes through Aim, which activates the window
 * first; keys go to the window that has the focus, so a click usually comes before them. Boxes and
 * menus are answered by handlers queued in advance, which a timer tries one after another, and
 * TearDown expects that queue to be empty.
 */
#include "tests/desk/DeskTest.h"

#include <QMenu>
#include <QMessageBox>

#include "tests/support/Screenshots.h"

namespace {

char programName[] = "desk-tests", platformOption[] = "-platform", platform[] = "offscreen";
char* arguments[4];
// QApplication keeps a reference to the count and the array, so both outlive it here. The array's
// fourth element stays null, the usual end of an argv.
int argumentCount = 0;

// Qt takes out the arguments that it has read.
char** FreshArguments() {
  std::ranges::copy(std::array{programName, platformOption, platform}, arguments);
  argumentCount = 3;
  return arguments;
}

void LetQtCatchUp() { QTest::qWait(1); }

// As a window manager does on a click.
std::pair<QWindow*, QPoint> Aim(QWidget& widget, QPoint position) {
  LetQtCatchUp();
  widget.activateWindow();
  LetQtCatchUp();
  // The event goes to the window in its own coordinates, and Qt picks the widget that gets it.
  // QPoint(0, 0) counts as null, so the exact top left corner can't be asked for.
  return {widget.window()->windowHandle(),
          widget.mapTo(widget.window(), position.isNull() ? widget.rect().center() : position)};
}

}  // namespace

DeskTest::OffscreenApplication::OffscreenApplication() : QApplication(argumentCount, FreshArguments()) {}

void DeskTest::TearDown() {
  EXPECT_TRUE(awaited_.empty()) << "A box or a menu has not opened.";
  for (YORDlgDialog* dialog : standin::Display::Current().Dialogs()) TakeScreenshot(dialog);
  HostTest::TearDown();
}

void DeskTest::Do(const std::function<void()>& action) {
  standin::Loop::Current().Perform(action);
  LetQtCatchUp();
}

void DeskTest::Click(QWidget& widget, QPoint position, Qt::KeyboardModifiers modifiers) {
  const auto [window, point] = Aim(widget, position);
  QTest::mouseClick(window, Qt::LeftButton, modifiers, point);
  LetQtCatchUp();
}

void DeskTest::DoubleClick(QWidget& widget, QPoint position) {
  const auto [window, point] = Aim(widget, position);
  QTest::mouseDClick(window, Qt::LeftButton, {}, point);
  LetQtCatchUp();
}

void DeskTest::RightClick(QWidget& widget, QPoint position) {
  const auto [window, point] = Aim(widget, position);
  QTest::mouseClick(window, Qt::RightButton, {}, point);
  LetQtCatchUp();
}

void DeskTest::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(QApplication::focusWindow(), key, modifiers);
  LetQtCatchUp();
}

void DeskTest::Type(const QString& text) {
  // The focus window is looked up for each character, as a key may move the focus. Characters
  // outside Latin-1 become 0, so the text must do without them.
  for (const QChar character : text) QTest::keyClick(QApplication::focusWindow(), character.toLatin1());
  LetQtCatchUp();
}

QModelIndex DeskTest::TreeRow(const QString& label, const QModelIndex& under) {
  const QAbstractItemModel& rows = *Tree().model();
  const QModelIndex start = under.isValid() ? rows.index(0, 0, under) : rows.index(0, 0);
  // A row is tried before its children and the first hit wins; no hit gives an invalid index.
  return rows.match(start, Qt::DisplayRole, label, 1, Qt::MatchStartsWith | Qt::MatchRecursive).value(0);
}

// In the viewport's coordinates: a row whose rectangle starts at (20, 40) gives (50, 48), and its
// arrow (10, 48).
QPoint DeskTest::LabelOf(const QModelIndex& row) { return Tree().visualRect(row).topLeft() + kRowToLabel; }

QPushButton& DeskTest::ButtonOf(const QWidget& window, const QString& caption) {
  QStringList captions;
  for (QPushButton* button : window.findChildren<QPushButton*>()) {
    if (button->isVisible() && button->text().remove('&') == caption) return *button;
    captions << button->text();
  }
  throw std::logic_error("The window has no button " + caption.toStdString() + ", but " +
                         captions.join(", ").toStdString());
}

void DeskTest::AnswerBox(const QString& textFragment, const QString& button) {
  WhenOpen([=] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return false;
    EXPECT_THAT(box->text().toStdString(), testing::HasSubstr(textFragment.toStdString()));
    const QList<QAbstractButton*> buttons = box->buttons();
    const auto found = std::ranges::find(buttons, button, &QAbstractButton::text);
    // A caption that no button has, such as "(Escape)", sends Escape instead. The box gets an
    // answer even when its text was wrong, so that the test isn't left waiting in it.
    found == buttons.end() ? QTest::keyClick(box, Qt::Key_Escape) : QTest::mouseClick(*found, Qt::LeftButton);
    return true;
  });
}

void DeskTest::ChooseInMenu(const QString& item) {
  WhenOpen([=] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return false;
    const QList<QAction*> actions = menu->actions();
    const auto found = std::ranges::find(actions, item, &QAction::text);
    EXPECT_NE(found, actions.end()) << "The menu has no " << item.toStdString();
    if (found != actions.end()) menu->setActiveAction(*found);
    // Posted, not sent: this handler returns and leaves the queue before the menu acts on the key.
    QCoreApplication::postEvent(
        menu, new QKeyEvent(QEvent::KeyPress, found == actions.end() ? Qt::Key_Escape : Qt::Key_Return, {}));
    return true;
  });
}

void DeskTest::WhenOpen(std::function<bool()> act) {
  awaited_.push_back(std::move(act));
  // With more than one waiting, a timer is already running and will come to this one.
  if (awaited_.size() == 1) Watch();
}

void DeskTest::Watch() {
  QTimer::singleShot(1, &application_, [this] {
    // A handler returns false while its box or menu isn't there, and stays in front for the next
    // try a millisecond later. The timer also fires inside the event loop of a modal box.
    if (awaited_.front()()) awaited_.pop_front();
    if (!awaited_.empty()) Watch();
  });
}
