#include "platform/qt/convert.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmapCache>

namespace platform::qt {
namespace {

constexpr Twips kTwipsPerPixel = 15;
constexpr Twips kTwipsPerPoint = 20;

QPixmap Decode(const QString& path) {
  const QString dense = QString(path).insert(path.lastIndexOf('.'), "@2x");
  QImageReader reader(qApp->devicePixelRatio() > 1 && QFile::exists(dense) ? dense : path,
                      QFileInfo(path).suffix().toLatin1());
  reader.setAutoDetectImageFormat(false);  // detecting would load every image plug-in
  return QPixmap::fromImageReader(&reader);
}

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
  // Asking Qt for a family that is missing would start a slow search for the nearest one.
  static const QStringList installed = QFontDatabase::families();
  const QString family = ToQString(font.face.name);
  QFont result(installed.contains(family) ? family : ToQString(font.face.substitute));
  // In pixels, so that type keeps its proportion to the boxes whatever the desktop's font DPI.
  result.setPixelSize(ToPixels(font.points * kTwipsPerPoint));
  result.setBold(font.bold);
  result.setUnderline(font.underlined);
  return result;
}

QPixmap ToQPixmap(Picture picture) {
  const QString path = ":/" + ToQString(picture);
  QPixmap pixmap;
  if (!picture.empty() && !QPixmapCache::find(path, &pixmap)) {
    pixmap = Decode(path);
    QPixmapCache::insert(path, pixmap);
  }
  return pixmap;
}

}  // namespace platform::qt
