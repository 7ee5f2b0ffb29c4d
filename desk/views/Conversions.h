// Between the host's texts and icon names and Qt's objects.
#pragma once

#include <QIcon>
#include <QString>

#include "Quillbook/host/text.h"

namespace desk {

QString ToQt(const YORUnicodeString& text);
YORUnicodeString FromQt(const QString& text);

// For a button, a tab or a menu item, where Qt would read an ampersand as a mnemonic.
QString Caption(const YORUnicodeString& text);

// With line feeds between words, so that no line is too long to read.
QString Wrapped(const YORUnicodeString& text);

// Qt would read a plain text that looks like markup as markup.
QString ToolTip(const YORUnicodeString& text);

// Qt counts UTF-16 units where the host counts characters.
int ToQtPosition(const YORUnicodeString& text, int position);
int FromQtPosition(const QString& text, int position);

// A drawing, and how many pixels of 16 it is moved.
struct IconLayer {
  YORString name;
  QPoint offset;
};

// The drawings, one over the other. Unknown names are skipped; null when none is known.
QIcon Icon(const std::vector<IconLayer>& layers);
QIcon Icon(const YORString& name);

// The look that the desk and the pictures of dialogs share.
void ApplyLook();

}  // namespace desk
