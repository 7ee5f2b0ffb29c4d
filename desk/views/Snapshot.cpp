/*
 * Renders a dialog off screen and saves it as a PNG. It makes sure that a Qt application exists,
 * builds a fresh view of the dialog, grabs its pixels and paints a title bar above them.
 */
#include "desk/views/Snapshot.h"

#include <QApplication>
#include <QPainter>
#include <memory>

#include "desk/views/DialogView.h"

namespace desk {
namespace {

// It lasts as long as the process, since Qt cannot be ended safely among static destructors.
void EnsureApplication() {
  // QApplication keeps referring to the count and the arguments, so they must be static.
  static char name[] = "quillbook", option[] = "-platform", platform[] = "offscreen";
  static char* arguments[] = {name, option, platform, nullptr};
  static int count = std::size(arguments) - 1;
  if (QApplication::instance()) return;
  new QApplication(count, arguments);
  ApplyLook();
}

QPixmap WithTitleBar(QWidget& window) {
  constexpr int kBarHeight = 24;
  constexpr int kBorder = 1;
  const QColor kInk(0x37474f);
  // A window of 300 by 200 gives a picture of 302 by 225.
  QPixmap picture(window.size() + QSize(2 * kBorder, kBarHeight + kBorder));
  picture.fill(kInk);
  QPainter painter(&picture);
  painter.setPen(Qt::white);
  painter.drawText(QRect(0, 0, picture.width(), kBarHeight), Qt::AlignCenter, window.windowTitle());
  painter.drawPixmap(kBorder, kBarHeight, window.grab());
  return picture;
}

}  // namespace
}  // namespace desk

bool QuillbookSavePng(YORDlgDialog& dialog, const char* file) {
  desk::EnsureApplication();
  auto* view = new desk::DialogView(dialog, nullptr);
  // The window owns the view, so both go at the end.
  const std::unique_ptr<QWidget> window(view->Widget());
  window->setAttribute(Qt::WA_DontShowOnScreen);
  view->Present();
  return desk::WithTitleBar(*window).save(QString::fromUtf8(file), "PNG");
}
