#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>

// A shell command running in the background. It does not outlive this object, nor a crashed test.
class Process {
 public:
  explicit Process(const std::string& command);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  pid_t Id() const { return id_; }

  // Empty while it runs; 128 plus the signal if one ended it.
  std::optional<int> ExitStatus();

 private:
  pid_t id_;
  std::optional<int> exit_status_;
};

// Runs a shell command and returns what it printed, without the last line end.
std::string Shell(const std::string& command);

// Waits until the condition holds; false if it still does not after a generous time.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition);

// The same, for a step without which going on makes no sense: throws instead.
void WaitUntil(const std::string& what, const std::function<bool()>& condition);
