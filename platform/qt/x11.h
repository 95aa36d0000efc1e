// What Qt cannot tell us about X11.
#pragma once

#include <QMarginsF>
#include <memory>

class QWidget;
struct xcb_connection_t;

namespace platform::qt {

using X11Connection = std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)>;

// Null when no X server answers.
X11Connection ConnectToX11();

// Qt knows the frame and title bar around a window only once it is mapped, which is too late to
// place it. This asks the window manager ahead, and does not wait for the answer.
void RequestFrameMargins(QWidget& window);

// Waits for the answer if it is still due. All zero where there is no window manager to give one.
QMarginsF FrameMargins(QWidget& window);

}  // namespace platform::qt
