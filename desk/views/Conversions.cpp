#include "desk/views/Conversions.h"

#include <QApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include "standin/text/Resources.h"

namespace desk {
namespace {

constexpr int kLongestLine = 84;
constexpr int kIconSizes[] = {16, 24, 32, 48};

QPixmap Drawing(const QStringList& files, int size) {
  const QString key = files.join('\n') + QString::number(size);
  QPixmap pixmap;
  if (QPixmapCache::find(key, &pixmap)) return pixmap;

  pixmap = QPixmap(size, size);
  pixmap.fill(Qt::transparent);
  for (const QString& file : files) {
    QPainter painter(&pixmap);
    QSvgRenderer(file).render(&painter);
  }
  QPixmapCache::insert(key, pixmap);
  return pixmap;
}

}  // namespace

QString ToQt(const YORUnicodeString& text) { return QString::fromUcs4(text.Characters().data(), text.Length()); }

YORUnicodeString FromQt(const QString& text) { return YORUnicodeString(text.toStdU32String()); }

QString Caption(const YORUnicodeString& text) { return ToQt(text).replace("&", "&&"); }

QString Wrapped(const YORUnicodeString& text) {
  QString wrapped = ToQt(text);
  qsizetype lineStart = 0;
  qsizetype lastBlank = 0;
  for (qsizetype i = 0; i < wrapped.size(); ++i) {
    if (wrapped[i] == '\n') lineStart = i + 1;
    if (wrapped[i] == ' ') lastBlank = i;
    if (i - lineStart < kLongestLine || lastBlank <= lineStart) continue;
    wrapped[lastBlank] = '\n';
    lineStart = lastBlank + 1;
  }
  return wrapped;
}

QString ToolTip(const YORUnicodeString& text) {
  return text.IsEmpty() ? QString() : "<p style='white-space:pre'>" + Wrapped(text).toHtmlEscaped() + "</p>";
}

int ToQtPosition(const YORUnicodeString& text, int position) {
  return static_cast<int>(ToQt(text.SubString(0, position)).size());
}

int FromQtPosition(const QString& text, int position) { return FromQt(text.left(position)).Length(); }

QIcon Icon(const std::vector<YORString>& layers) {
  QStringList files;
  for (const YORString& name : layers) {
    if (const auto file = standin::FindIcon(name)) files.append(QString::fromStdString(*file));
  }
  QIcon icon;
  if (files.isEmpty()) return icon;
  for (const int size : kIconSizes) icon.addPixmap(Drawing(files, size));
  return icon;
}

QIcon Icon(const YORString& name) { return Icon(std::vector{name}); }

void ApplyLook() { QApplication::setStyle("Fusion"); }

}  // namespace desk
