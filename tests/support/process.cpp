/*
 * Runs shell commands for the tests, either in the background for the lifetime of an object or to
 * the end with their output collected, and polls conditions against a deadline. WaitUntil builds
 * on Eventually and turns its false into an exception.
 */
#include "tests/support/process.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <thread>

using namespace std::chrono_literals;

Process::Process(const std::string& command) {
  // With exec the shell gives way to a simple command, so id_ is that command's own process and
  // signals reach it directly.
  const std::string replacing_the_shell = "exec " + command;
  id_ = fork();
  if (id_ < 0) {
    throw std::runtime_error("cannot start " + command);
  }
  if (id_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    execl("/bin/sh", "sh", "-c", replacing_the_shell.c_str(), nullptr);
    _exit(127);
  }
}

Process::~Process() {
  // ExitStatus reaps a child that has ended, after which its number may belong to another process,
  // so only a running one is signalled.
  if (!ExitStatus()) {
    kill(id_, SIGTERM);
    waitpid(id_, nullptr, 0);
  }
}

std::optional<int> Process::ExitStatus() {
  if (int status = 0; !exit_status_ && waitpid(id_, &status, WNOHANG) == id_) {
    // A child ended by SIGTERM, signal 15, gives 143.
    exit_status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return exit_status_;
}

std::string Shell(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) {
    throw std::runtime_error("cannot start " + command);
  }
  std::string output;
  for (int character; (character = std::fgetc(pipe)) != EOF;) {
    output += static_cast<char>(character);
  }
  pclose(pipe);
  if (output.ends_with('\n')) {
    output.pop_back();
  }
  return output;
}

bool Eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) {
      return false;
    }
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

void WaitUntil(const std::string& what, const std::function<bool()>& condition) {
  if (!Eventually(condition)) {
    throw std::runtime_error("waited in vain until " + what);
  }
}
