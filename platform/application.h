#pragma once

#include <memory>
#include <string_view>

class QApplication;

namespace platform {

class Form;

// The program's connection to the desktop. Windows can be shown while it exists.
class Application {
 public:
  // Throws std::runtime_error when there is no display.
  Application(int& argc, char** argv, std::string_view title);
  ~Application();

  // Shows the window, then handles events until End() is called or no window is left loaded.
  // Returns the exit status.
  int Run(Form& start_up_form);

 private:
  std::unique_ptr<QApplication> qt_;
};

// Ends the program as soon as the running handler has returned.
void End();

}  // namespace platform
