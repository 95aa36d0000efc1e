// What a person does and sees on the private desktop, through the X server alone.
#pragma once

#include <ostream>
#include <string>

#include "tests/support/places.h"

namespace user {

// A window with its frame and title bar, in pixels of the whole desktop.
struct Outline {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  int Right() const { return left + width; }
  bool operator==(const Outline&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Outline& outline);
};

// Each action but Click waits for what it brings about, and throws if that never comes.
class Window {
 public:
  // Waits until the window with that title is on the screen and has the keyboard.
  static Window Await(const std::string& title);

  bool IsShown() const;
  Outline Measure() const;

  void Click(Place place) const;
  void MoveTo(int left, int top) const;
  void Minimize() const;
  void Close() const;

  // Clicks "neue Eingabe" in this main window and returns the one that comes back.
  Window Restart() const;

 private:
  explicit Window(std::string id) : id_(std::move(id)) {}

  std::string id_;
};

// Key names as xdotool knows them, separated by blanks.
void Press(const std::string& keys);

std::string Paste();

}  // namespace user
