#pragma once

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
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

  // The main window's specification tree, and the row whose label starts so at any depth below `under`, or in the
  // whole tree when none is given.
  QTreeView& Tree() { return *qobject_cast<QTreeView*>(desk.Window().centralWidget()); }
  QModelIndex TreeRow(const QString& label, const QModelIndex& under = {});

  // Where a person clicks on a row's label, and on the arrow that folds and unfolds it.
  QPoint LabelOf(const QModelIndex& row);
  QPoint ExpanderOf(const QModelIndex& row) { return LabelOf(row) - kExpanderToLabel; }

  // One of the window's own shown buttons, by its caption.
  static QPushButton& ButtonOf(const QWidget& window, const QString& caption);

  // Each acts on the next box or menu that opens; the test fails if none does.
  void AnswerBox(const QString& textFragment, const QString& button);
  void ChooseInMenu(const QString& item);

 private:
  static constexpr QPoint kRowToLabel{30, 8};
  static constexpr QPoint kExpanderToLabel{40, 0};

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
