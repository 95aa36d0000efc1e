// What Qt cannot tell us about X11.
#pragma once

#include <QMarginsF>
#include <QPoint>
#include <memory>
#include <optional>

class QWidget;
struct xcb_connection_t;

namespace platform::qt {

using X11Connection = std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)>;

// Null when no X server answers.
X11Connection ConnectToX11();

// Qt knows the frame and title bar around a window only once it is mapped, which is too late to
// place it. This asks the window manager ahead, if it takes the question, and does not wait for the
// answer. Asking creates the native window.
void RequestFrameMargins(QWidget& window);

// Waits for the answer if it is still due. Without one, the margins last told for any window stand
// in, which at first are all zero.
QMarginsF FrameMargins(QWidget& window);

// Where the client area is now, in device pixels of the desktop: Weston does not tell Qt when the
// user moves a window. Empty unless the window is shown under X11 and has a frame.
std::optional<QPoint> ClientCorner(QWidget& window);

}  // namespace platform::qt
