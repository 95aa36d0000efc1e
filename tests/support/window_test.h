// For tests that run the real windows inside the test process, where captions can be read.
#pragma once

#include <gtest/gtest.h>

#include <QWidget>
#include <string>
#include <vector>

#include "tests/support/places.h"
#include "tests/support/private_desktop.h"

// Starts each test with a freshly loaded main window.
class WindowTest : public testing::Test {
 protected:
  void SetUp() override { Reload(); }

  static void Reload();
};

const PrivateDesktop& TheDesktop();

// The window with that title, or null if none is shown.
QWidget* ShownWindow(const QString& title);

// The visible control of that kind in the main window, or null.
template <typename Widget = QWidget>
Widget* At(Place place) {
  return qobject_cast<Widget*>(ShownWindow(kMainTitle)->childAt(place.x, place.y));
}

// Handles events until the main window is shown and active.
void AwaitMainWindow();

void Click(Place place);

// Types at the end of the quantity's field; '\b' is Backspace.
void Type(Quantity quantity, std::string_view keys);

// Clicks "BERECHNEN". Returns the text of the message box, which it closes, or "" if there was
// none.
std::string Calculate();

std::string Caption(Place place);  // "" where no label is visible
std::vector<std::string> Results();
std::vector<Quantity> VisibleFields();

void ExpectWholeCaptions(const QString& title);
