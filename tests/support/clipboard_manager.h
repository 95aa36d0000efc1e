#pragma once

#include <xcb/xcb.h>

#include <string>

// Stands in for the desktop's clipboard manager, to which a program that ends hands its clipboard.
class ClipboardManager {
 public:
  ClipboardManager();
  ClipboardManager(const ClipboardManager&) = delete;
  ClipboardManager& operator=(const ClipboardManager&) = delete;
  ~ClipboardManager();

  // Waits for a program to hand its clipboard over, and returns the text.
  std::string TakeOver();

 private:
  xcb_connection_t* x_;
};
