// From the terms of a design to Qt's.
#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>

#include "platform/design.h"

namespace platform::qt {

int ToPixels(Twips twips);
Twips ToTwips(qreal pixels);

QString ToQString(std::string_view utf8);
QPoint ToQPoint(Point point);
QSize ToQSize(Size size);
QRect ToQRect(Box box);
QColor ToQColor(Colour colour);
QFont ToQFont(const Font& font);

// On a dense screen, takes the picture's "@2x" twin where it has one.
QPixmap ToQPixmap(Picture picture);

}  // namespace platform::qt
