// Measures start-up and memory beside an empty Qt window, then restarts and idling.

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "tests/support/private_desktop.h"
#include "tests/support/user.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// With an odd number of starts the median is a measured value and not a mean of two.
constexpr int kStarts = 41;
constexpr int kRestarts = 100;
constexpr auto kTimeToPaint = 300ms;
constexpr auto kIdleTime = 10s;

// Watches for a top-level window to be mapped, from its construction on.
class MapWatch {
 public:
  // Substructure events of the root report each top-level window that is mapped. The flush
  // matters: xcb buffers requests, and a program started before the server has this one could map
  // its window unseen.
  MapWatch() : x_(xcb_connect(nullptr, nullptr)) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x_)).data->root;
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x_, root, XCB_CW_EVENT_MASK, &events);
    xcb_flush(x_);
  }
  MapWatch(const MapWatch&) = delete;
  MapWatch& operator=(const MapWatch&) = delete;
  ~MapWatch() { xcb_disconnect(x_); }

  // Returns at the first map event, or when xcb yields null because the connection is broken.
  // Other events are freed and skipped.
  void Wait() {
    for (bool done = false; !done;) {
      xcb_generic_event_t* event = xcb_wait_for_event(x_);
      done = !event || event->response_type == XCB_MAP_NOTIFY;
      std::free(event);
    }
  }

 private:
  xcb_connection_t* x_;
};

// The shell expands the path, so the file may be a pattern. When awk prints no number, std::stod
// throws.
double ProcessFigure(const Process& process, const std::string& file, const std::string& awk) {
  return std::stod(Shell("awk '" + awk + "' /proc/" + std::to_string(process.Id()) + "/" + file));
}

// Sleeps first, so that the window has been painted and its memory counts. VmRSS is in KiB, hence
// the division.
double ResidentMiB(const Process& process) {
  std::this_thread::sleep_for(kTimeToPaint);
  return ProcessFigure(process, "status", "/VmRSS/ {print $2}") / 1024;
}

// Adds up the first column of schedstat, nanoseconds on a processor, over the threads that exist
// now. awk prints the sum without an exponent, and 2500000 becomes 2.5 ms.
double ProcessorMilliseconds(const Process& process) {
  return ProcessFigure(process, "task/*/schedstat", "{ns += $1} END {printf \"%.0f\", ns}") / 1e6;
}

struct Starts {
  std::vector<double> milliseconds;
  std::vector<double> resident_mib;

  // The watch must exist before the process, or a fast start could be missed. The clock is read
  // before memory is measured, whose sleep would otherwise count as start-up.
  void Measure(const std::string& command) {
    MapWatch watch;
    const auto begin = Clock::now();
    const Process process(command);
    watch.Wait();
    milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
    resident_mib.push_back(ResidentMiB(process));
  }
};

// Takes a copy, so sorting leaves the caller's samples in order. Of 41 values it returns index 20;
// an empty vector is not allowed.
double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

void Compare(const char* what, double ours, double empty) {
  std::printf("%s: %.1f, empty window %.1f, ratio %.2f\n", what, ours, empty, ours / empty);
}

}  // namespace

int main() {
  const PrivateDesktop desktop;
  const std::string orthosol = "'" ORTHOSOL_PROGRAM "'";

  Starts ours;
  Starts empty;
  // The two programs take turns, so a machine that grows slower or faster during the run affects
  // both medians alike.
  for (int start = 0; start < kStarts; ++start) {
    ours.Measure(orthosol);
    empty.Measure("'" EMPTY_WINDOW_PROGRAM "'");
  }
  Compare("ms until mapped", Median(ours.milliseconds), Median(empty.milliseconds));
  Compare("MiB resident", Median(ours.resident_mib), Median(empty.resident_mib));

  const Process program(orthosol);
  user::Window main = user::Window::Await(kMainTitle);
  const double at_start = ResidentMiB(program);
  for (int restart = 0; restart < kRestarts; ++restart) {
    main = main.Restart();
  }
  std::printf("MiB added by %d restarts: %.2f\n", kRestarts, ResidentMiB(program) - at_start);

  user::Press("shift+Tab");  // onto a button: only a blinking caret may wake the program
  std::this_thread::sleep_for(kTimeToPaint);
  // The sleep before this reading lets the work caused by the key press finish. Only the
  // difference of two readings is printed, so start-up and restarts are left out.
  const double before = ProcessorMilliseconds(program);
  std::this_thread::sleep_for(kIdleTime);
  std::printf("processor ms in %ld idle seconds: %.2f\n", kIdleTime.count(),
              ProcessorMilliseconds(program) - before);
}
