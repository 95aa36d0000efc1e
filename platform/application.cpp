#include "platform/application.h"

#include <QApplication>
#include <algorithm>
#include <span>
#include <stdexcept>

#include "platform/form.h"
#include "platform/qt/convert.h"
#include "platform/qt/x11.h"

namespace platform {
namespace {

constexpr const char* kPlatformVariable = "QT_QPA_PLATFORM";

bool UserChoseQtPlatform(std::span<char*> arguments) {
  const auto is_choice = [](std::string_view argument) { return argument.ends_with("-platform"); };
  return !qEnvironmentVariableIsEmpty(kPlatformVariable) ||
         std::ranges::any_of(arguments, is_choice);
}

std::unique_ptr<QApplication> StartQt(int& argc, char** argv) {
  if (UserChoseQtPlatform({argv, argv + argc})) {
    return std::make_unique<QApplication>(argc, argv);
  }
  // X11 comes first, because Wayland does not let a window place itself. The probe stays open
  // until Qt has connected: an X server may reset when its last client leaves.
  const qt::X11Connection probe = qt::ConnectToX11();
  if (!probe && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    throw std::runtime_error("no display found; start the program from a graphical desktop");
  }
  qputenv(kPlatformVariable, probe ? "xcb" : "wayland");
  auto application = std::make_unique<QApplication>(argc, argv);
  qunsetenv(kPlatformVariable);  // a browser that we start makes its own choice
  return application;
}

}  // namespace

Application::Application(int& argc, char** argv, std::string_view title)
    : qt_(StartQt(argc, argv)) {
  QApplication::setApplicationName(qt::ToQString(title));
  QApplication::setFont(qt::ToQFont(Font{}));
  QApplication::setQuitOnLastWindowClosed(false);  // Form::Unload decides that
}

Application::~Application() {
  Form::UnloadAll();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int Application::Run(Form& start_up_form) {
  start_up_form.Show();
  return QApplication::exec();
}

// Leaves the event loop rather than the process: only in Qt's shutdown does X11 hand copied text
// to the desktop's clipboard manager.
void End() { QApplication::exit(0); }

}  // namespace platform
