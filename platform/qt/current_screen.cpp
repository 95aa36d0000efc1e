/*
 * Remembers the followed window's monitor in one shared pointer, and falls back to the primary
 * monitor while that is null.
 */
#include "platform/qt/current_screen.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace platform::qt {
namespace {

QPointer<QScreen> current;  // turns null when the monitor is unplugged

}  // namespace

QScreen& CurrentScreen() { return current ? *current : *QGuiApplication::primaryScreen(); }

// Needs the native window, because windowHandle() is null before it exists; Form::Load calls
// winId() first.
void LetCurrentScreenFollow(QWidget& window) {
  QObject::connect(window.windowHandle(), &QWindow::screenChanged,
                   [](QScreen* screen) { current = screen; });
}

}  // namespace platform::qt
