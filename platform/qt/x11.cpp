/*
 * Learns from the X server what Qt does not report: the margins of a window's frame and the place
 * of its client area. RequestFrameMargins sends the question as a message to the root window and
 * returns at once; FrameMargins later polls the property that carries the answer. For a window not
 * yet shown the request should go first, or the polling can run to its time limit.
 */
#include "platform/qt/x11.h"

#include <xcb/xcb.h>

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <thread>
#include <vector>

namespace platform::qt {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kRequest = "_NET_REQUEST_FRAME_EXTENTS";
constexpr auto kPatienceWithWindowManager = 500ms;

// Takes over a reply that xcb allocated with malloc. A null reply is fine, as the deleter is then
// not run.
template <typename T>
auto Own(T* reply) {
  return std::unique_ptr<T, void (*)(void*)>(reply, std::free);
}

// Passing false for only_if_exists makes the server create an unknown name, so NONE stands for a
// failed request.
xcb_atom_t Atom(xcb_connection_t* x, std::string_view name) {
  const auto cookie = xcb_intern_atom(x, false, static_cast<uint16_t>(name.size()), name.data());
  const auto reply = Own(xcb_intern_atom_reply(x, cookie, nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::vector<uint32_t> Property(xcb_connection_t* x, xcb_window_t window, xcb_atom_t name) {
  constexpr uint32_t kMostValues = 1024;
  const auto cookie = xcb_get_property(x, false, window, name, XCB_ATOM_ANY, 0, kMostValues);
  const auto reply = Own(xcb_get_property_reply(x, cookie, nullptr));
  // A property that is not set has format 0, so it too ends here as an empty vector.
  if (!reply || reply->format != 32) {
    return {};
  }
  const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
  return {values, values + reply->value_len};
}

xcb_window_t Root(xcb_connection_t* x) {
  return xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
}

xcb_window_t Id(QWidget& window) { return static_cast<xcb_window_t>(window.winId()); }

bool WindowManagerTakesRequest(xcb_connection_t* x) {
  return std::ranges::count(Property(x, Root(x), Atom(x, "_NET_SUPPORTED")), Atom(x, kRequest)) > 0;
}

// Null unless the window is an X11 window with a frame.
xcb_connection_t* ConnectionOfFramed(const QWidget& window) {
  const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 && !window.windowFlags().testFlag(Qt::FramelessWindowHint) ? x11->connection()
                                                                        : nullptr;
}

}  // namespace

X11Connection ConnectToX11() {
  // xcb_connect returns an object even when it fails, and that too must go to xcb_disconnect,
  // which reset() sees to.
  X11Connection connection(xcb_connect(nullptr, nullptr), xcb_disconnect);
  if (xcb_connection_has_error(connection.get())) {
    connection.reset();
  }
  return connection;
}

void RequestFrameMargins(QWidget& window) {
  xcb_connection_t* x = ConnectionOfFramed(window);
  if (!x || !WindowManagerTakesRequest(x)) {
    return;
  }
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = Id(window);
  message.type = Atom(x, kRequest);
  xcb_send_event(x, false, Root(x),
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  // Nothing here waits for a reply, so without the flush the message could stay in the output
  // buffer.
  xcb_flush(x);
}

QMarginsF FrameMargins(QWidget& window) {
  static QMarginsF last_told;
  xcb_connection_t* x = ConnectionOfFramed(window);
  if (!x) {
    return {};
  }
  // RequestFrameMargins creates the native window only when it sends the question. Without one
  // there is no answer to wait for, and Id would create it.
  if (!window.windowHandle()) {
    return last_told;
  }
  const xcb_atom_t answer = Atom(x, "_NET_FRAME_EXTENTS");
  // Polled, since running the event loop would let other handlers in during the running one.
  const QDeadlineTimer deadline(kPatienceWithWindowManager);
  std::vector<uint32_t> extents;  // left, right, top and bottom, in device pixels
  while ((extents = Property(x, Id(window), answer)).size() != 4) {
    if (window.isVisible() || deadline.hasExpired()) {
      return last_told;
    }
    std::this_thread::sleep_for(250us);
  }
  // The property's order differs from QMarginsF's left, top, right, bottom. At a ratio of 2,
  // extents of 4, 4, 60, 4 become left 2, top 30, right 2, bottom 2.
  last_told = QMarginsF(extents[0], extents[2], extents[1], extents[3]) / window.devicePixelRatio();
  return last_told;
}

std::optional<QPoint> ClientCorner(QWidget& window) {
  xcb_connection_t* x = ConnectionOfFramed(window);
  if (!x || !window.isVisible()) {
    return std::nullopt;
  }
  const auto cookie = xcb_translate_coordinates(x, Id(window), Root(x), 0, 0);
  const auto reply = Own(xcb_translate_coordinates_reply(x, cookie, nullptr));
  return reply ? std::optional(QPoint(reply->dst_x, reply->dst_y)) : std::nullopt;
}

}  // namespace platform::qt
