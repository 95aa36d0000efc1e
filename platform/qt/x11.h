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

// The frame and title bar around a window. Qt knows them only once the window is mapped, which is
// too late to place it, so this asks the window manager ahead. All zero where there is none to ask.
QMarginsF FrameMargins(QWidget& window);

}  // namespace platform::qt
