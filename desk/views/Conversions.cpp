/*
 * Turns the host's texts into Qt's and back, and icon names into pixmaps. Captions, wrapped texts,
 * tool tips and positions all go through ToQt or FromQt first and adjust or measure the result.
 * Icons are drawn layer by layer at several sizes and kept in Qt's pixmap cache.
 */
#include "desk/views/Conversions.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <algorithm>

#include "standin/text/Resources.h"

namespace desk {
namespace {

constexpr int kLongestLine = 84;
constexpr int kIconSizes[] = {16, 24, 32, 48};

QPixmap Drawing(const std::vector<IconLayer>& layers, int size) {
  QString key = QString::number(size);
  // The key names all that affects the picture: a layer "a" moved by (2, 3) at size 16 gives
  // "16/2,3,a".
  for (const auto& [name, offset] : layers) key += QString("/%1,%2,").arg(offset.x()).arg(offset.y()) + name.c_str();
  QPixmap pixmap;
  if (QPixmapCache::find(key, &pixmap)) return pixmap;

  pixmap = QPixmap(size, size);
  pixmap.fill(Qt::transparent);
  for (const auto& [name, offset] : layers) {
    QPainter painter(&pixmap);
    // Offsets are in pixels of a 16 pixel icon, so 4 becomes 8 at size 32. A QPoint holds whole
    // numbers, so dividing first would lose precision.
    const QRect place = pixmap.rect().translated(offset * size / kIconSizes[0]);
    if (const auto file = standin::FindIcon(name)) QSvgRenderer(QString::fromStdString(*file)).render(&painter, place);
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
    // Breaks at the last blank once a line has reached the limit. A longer word stays whole and is
    // broken off at the blank after it.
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
  // Measures the converted text before the position: after one emoji, position 1 becomes 2.
  return static_cast<int>(ToQt(text.SubString(0, position)).size());
}

int FromQtPosition(const QString& text, int position) { return FromQt(text.left(position)).Length(); }

QIcon Icon(const std::vector<IconLayer>& layers) {
  QIcon icon;
  // Transparent pixmaps would make the icon non-null, and a button or label would then show a
  // blank instead of its title.
  if (std::ranges::none_of(layers, [](const IconLayer& layer) { return standin::FindIcon(layer.name).has_value(); }))
    return icon;
  for (const int size : kIconSizes) icon.addPixmap(Drawing(layers, size));
  return icon;
}

QIcon Icon(const YORString& name) { return Icon(std::vector{IconLayer{name}}); }

void ApplyLook() {
  QApplication::setStyle("Fusion");

  // A driven value stands in an insensitive field, and must still be readable.
  constexpr QRgb kInsensitiveText = 0x787878;
  QPalette palette = QApplication::palette();
  palette.setColor(QPalette::Disabled, QPalette::Text, kInsensitiveText);
  QApplication::setPalette(palette);
}

}  // namespace desk
