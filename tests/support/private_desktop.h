#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "tests/support/process.h"

// An X server with a window manager, German number settings and a stand-in for the browser. It
// takes over this process's environment, so that nothing reaches the user's own desktop.
class PrivateDesktop {
 public:
  explicit PrivateDesktop(int width = 1600, int height = 900);
  ~PrivateDesktop();

  // The stand-in.
  std::filesystem::path Browser() const { return home_ / "bin" / "xdg-open"; }

  // One line for each call of the stand-in.
  std::string OpenedAddresses() const;

 private:
  std::string ReadFile(const std::string& name) const;
  void ResetEnvironment() const;
  void InstallBrowser() const;

  std::filesystem::path home_;
  std::optional<Process> server_;
  std::optional<Process> window_manager_;
};
