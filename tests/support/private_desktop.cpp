/*
 * Builds a throwaway desktop for tests: a temporary home folder, a cleared environment, a script
 * in place of the browser, a virtual X server and a window manager. The environment is changed for
 * the whole process, so programs started afterwards inherit it. Files in the home folder signal
 * that the servers are ready and record the addresses opened.
 */
#include "tests/support/private_desktop.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path MakeTemporaryFolder() {
  // mkdtemp replaces the X's in this very string, so the name is the folder's real one afterwards.
  std::string name = fs::temp_directory_path() / "orthosol-test-XXXXXX";
  if (!mkdtemp(name.data())) {
    throw std::runtime_error("cannot create " + name);
  }
  return name;
}

}  // namespace

PrivateDesktop::PrivateDesktop(int width, int height) : home_(MakeTemporaryFolder()) {
  ResetEnvironment();
  InstallBrowser();

  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  server_.emplace("Xvfb -displayfd 1 -noreset -screen 0 " + size + "x24 >~/display");
  // Xvfb writes its display number followed by a newline. Waiting for the newline avoids reading
  // half a number.
  WaitUntil("Xvfb runs", [this] { return ReadFile("display").ends_with('\n'); });
  const std::string number = std::to_string(std::stoi(ReadFile("display")));
  setenv("DISPLAY", (":" + number).c_str(), true);

  window_manager_.emplace("openbox --startup \"touch $HOME/managed\" >/dev/null 2>&1");
  WaitUntil("openbox runs", [this] { return fs::exists(home_ / "managed"); });
}

// The window manager goes before the server it is connected to, and the folder last, as both were
// started with it as their home.
PrivateDesktop::~PrivateDesktop() {
  window_manager_.reset();
  server_.reset();
  fs::remove_all(home_);
}

std::string PrivateDesktop::OpenedAddresses() const { return ReadFile("opened"); }

// A file that does not exist yet reads as empty, so callers can poll for it.
std::string PrivateDesktop::ReadFile(const std::string& name) const {
  std::ifstream file(home_ / name);
  return {std::istreambuf_iterator<char>(file), {}};
}

void PrivateDesktop::ResetEnvironment() const {
  // Names are collected first, because unsetenv changes the very array being walked.
  std::vector<std::string> foreign;
  for (char** entry = environ; *entry; ++entry) {
    const std::string name(*entry, std::string_view(*entry).find('='));
    if (name != "PATH" && name != "LD_LIBRARY_PATH" && !name.ends_with("SAN_OPTIONS")) {
      foreign.push_back(name);
    }
  }
  for (const std::string& name : foreign) {
    unsetenv(name.c_str());
  }
  setenv("HOME", home_.c_str(), true);
  setenv("XDG_RUNTIME_DIR", home_.c_str(), true);
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", true);
  setenv("LANG", "C.UTF-8", true);
  setenv("LC_NUMERIC", "de_DE.UTF-8", true);
}

void PrivateDesktop::InstallBrowser() const {
  const fs::path folder = Browser().parent_path();
  fs::create_directory(folder);
  // Appends its arguments as one line per call, so a trailing newline tells that an address is
  // complete.
  std::ofstream(Browser()) << "#!/bin/sh\necho \"$@\" >>~/opened\n";
  fs::permissions(Browser(), fs::perms::owner_all);
  // Placed in front, so that this script is found before an installed browser of the same name.
  setenv("PATH", (folder.string() + ":" + std::getenv("PATH")).c_str(), true);
}
