#pragma once

class QScreen;
class QWidget;

namespace platform::qt {

// The monitor that the followed window is on, or was last on; before that, the primary one.
QScreen& CurrentScreen();
void LetCurrentScreenFollow(QWidget& window);

}  // namespace platform::qt
