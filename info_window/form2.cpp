/*
 * Runs the info window as a single instance, made on first use, whose Qt window comes and goes
 * with each load. Every load places it beside the main window, or in the top left corner of a
 * small screen.
 */
#include "info_window/form2.h"

#include "info_window/author.h"
#include "platform/desktop.h"
#include "solver_window/form1.h"

namespace {

// 1024 × 768 pixels or more.
bool IsLarge(platform::Size screen) { return screen.width > 15359 && screen.height > 11519; }

}  // namespace

Form2& Form2::Instance() {
  static Form2 instance;
  return instance;
}

Form2::Form2() : Form(form2_design::Window) { Label5.on_click = Label5_Click; }

bool Form2::ShellExec(std::string Path, std::int32_t WindowStyle, std::string Operation) {
  return platform::ShellExecuteA(nullptr, Operation.c_str(), Path.c_str(), nullptr, nullptr,
                                 WindowStyle) > 32;
}

void Form2::Form_Load() {
  const platform::Size screen = platform::ScreenSize();
  if (!IsLarge(screen)) {
    SetLeft(0);
    SetTop(0);
    return;
  }

  // Its position can be read only while the main window is loaded.
  const Form1& main_window = Form1::Instance();
  const platform::Twips right_of_main = main_window.Width() + main_window.Left();
  SetTop(main_window.Top());
  // On a screen of 28800 twips (1920 pixels), a main window ending at 21000 leaves room for a
  // width of 6400; one ending at 23000 does not, so this window goes to its left.
  if (right_of_main + Width() <= screen.width) {
    SetLeft(right_of_main);
    return;
  }
  SetLeft(main_window.Left() - Width());
  if (Left() < 0) {
    SetLeft(0);
  }
}

void Form2::Label5_Click() {
  ShellExec(std::string(author::kHomePage) + "index.html", SW_SHOWNORMAL, "open");
}
