/*
 * Runs the program from the solver window and turns a std::runtime_error, such as a missing
 * display, into a message and a failure status.
 */
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "platform/application.h"
#include "solver_window/form1.h"

int main(int argc, char* argv[]) {
  try {
    platform::Application application(argc, argv, "Orthosol");
    return application.Run(Form1::Instance());
  } catch (const std::runtime_error& error) {
    std::fprintf(stderr, "orthosol: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
