#include "platform/qt/convert.h"

#include <QFile>
#include <QGuiApplication>

namespace platform::qt {
namespace {

constexpr Twips kTwipsPerPixel = 15;
constexpr Twips kTwipsPerPoint = 20;

}  // namespace

int ToPixels(Twips twips) { return qRound(twips / kTwipsPerPixel); }

Twips ToTwips(qreal pixels) { return static_cast<Twips>(pixels) * kTwipsPerPixel; }

QString ToQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), std::ssize(utf8));
}

QPoint ToQPoint(Point point) { return {ToPixels(point.x), ToPixels(point.y)}; }

QSize ToQSize(Size size) { return {ToPixels(size.width), ToPixels(size.height)}; }

QRect ToQRect(Box box) { return {ToQPoint({box.left, box.top}), ToQSize({box.width, box.height})}; }

QColor ToQColor(Colour colour) {
  const auto byte = [colour](int shift) { return static_cast<int>(colour >> shift & 0xFF); };
  return {byte(0), byte(8), byte(16)};
}

QFont ToQFont(const Font& font) {
  QFont result(QStringList{ToQString(font.face.name), ToQString(font.face.substitute)});
  // In pixels, so that type keeps its proportion to the boxes whatever the desktop's font DPI.
  result.setPixelSize(ToPixels(font.points * kTwipsPerPoint));
  result.setBold(font.bold);
  result.setUnderline(font.underlined);
  return result;
}

QPixmap ToQPixmap(Picture picture) {
  if (picture.empty()) {
    return {};
  }
  const QString plain = ":/" + ToQString(picture);
  const QString dense = QString(plain).insert(plain.lastIndexOf('.'), "@2x");
  return QPixmap(qApp->devicePixelRatio() > 1 && QFile::exists(dense) ? dense : plain);
}

}  // namespace platform::qt
