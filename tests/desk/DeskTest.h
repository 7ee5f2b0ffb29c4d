#pragma once

#include <QApplication>
#include <QTest>
#include <deque>
#include <functional>

#include "Quillbook/host/frame.h"
#include "desk/window/Desk.h"
#include "standin/commands/Loop.h"
#include "tests/support/HostTest.h"
#include "tests/support/Model.h"

// The real desk on Qt's offscreen platform. Input enters through the windows, as that of a mouse and a keyboard does.
class DeskTest : public HostTest {
 protected:
  void TearDown() override;

  template <class T = QWidget>
  T& Find(const char* name) {
    T* found = desk.Window().findChild<T*>(name);
    if (!found) throw std::logic_error(std::string("The desk has no ") + name);
    return *found;
  }

  static void Do(const std::function<void()>& action);

  // A null position is the widget's centre.
  static void Click(QWidget& widget, QPoint position = {}, Qt::KeyboardModifiers modifiers = {});
  static void DoubleClick(QWidget& widget, QPoint position);
  static void RightClick(QWidget& widget, QPoint position = {});
  static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
  static void Type(const QString& text);

  // Each acts on the next box or menu that opens; the test fails if none does.
  void AnswerBox(const QString& textFragment, const QString& button);
  void ChooseInMenu(const QString& item);

 private:
  struct OffscreenApplication : QApplication {
    OffscreenApplication();
  };

  void WhenOpen(std::function<bool()> act);
  void Watch();

  OffscreenApplication application_;
  std::deque<std::function<bool()>> awaited_;

 protected:
  desk::Desk desk;
  TestPart part;
};
