/*
 * Operates windows from outside their process by running xdotool, xwininfo, wmctrl and xclip
 * through Shell and reading what they print. A Window holds just the X id that Await found.
 * Moving, minimizing and closing send a command and then poll Measure or IsShown, because the tool
 * can return before the window manager has acted.
 */
#include "tests/support/user.h"

#include <sstream>

#include "tests/support/process.h"

namespace user {
namespace {

std::string Pair(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

}  // namespace

std::ostream& operator<<(std::ostream& out, const Outline& outline) {
  return out << outline.width << "x" << outline.height << " at " << outline.left << ", "
             << outline.top;
}

Window Window::Await(const std::string& title) {
  Window window("");
  // Each poll asks for the focus anew, since it may still change hands; the title and visibility
  // are then checked for that same id.
  WaitUntil("\"" + title + "\" has the keyboard", [&] {
    window.id_ = Shell("xdotool getwindowfocus 2>/dev/null");
    return Shell("xdotool getwindowname " + window.id_ + " 2>/dev/null") == title &&
           window.IsShown();
  });
  return window;
}

bool Window::IsShown() const {
  return !Shell("xwininfo -id " + id_ + " 2>/dev/null | grep IsViewable").empty();
}

Outline Window::Measure() const {
  // The parent is the frame that the window manager puts around the window; its id is the fourth
  // word of the line.
  const std::string frame = Shell("xwininfo -children -id " + id_ + " | awk '/Parent/ {print $4}'");
  Outline outline;
  std::istringstream(
      Shell("xwininfo -id " + frame + " | awk '/Absolute|Width|Height/ {print $NF}'")) >>
      outline.left >> outline.top >> outline.width >> outline.height;
  return outline;
}

void Window::Click(Place place) const {
  Shell("xdotool mousemove --window " + id_ + " " + Pair(place.x, place.y) + " click 1");
}

void Window::MoveTo(int left, int top) const {
  // The two dashes keep a negative coordinate from being read as an option.
  Shell("xdotool windowmove -- " + id_ + " " + Pair(left, top));
  WaitUntil("the window has moved", [&] {
    const Outline outline = Measure();
    return outline.left == left && outline.top == top;
  });
}

void Window::Minimize() const {
  Shell("xdotool windowminimize " + id_);
  WaitUntil("the window is minimized", [this] { return !IsShown(); });
}

void Window::Close() const {
  Shell("wmctrl -i -c " + id_);
  WaitUntil("the window is closed", [this] { return !IsShown(); });
}

Window Window::Restart() const {
  Click(kNeueEingabe);
  // The old window must go first, or Await could find it still focused under the same title and
  // return it.
  WaitUntil("the main window is gone", [this] { return !IsShown(); });
  return Await(kMainTitle);
}

void Press(const std::string& keys) { Shell("xdotool key " + keys); }

std::string Paste() { return Shell("timeout 5 xclip -out -selection clipboard 2>/dev/null"); }

}  // namespace user
