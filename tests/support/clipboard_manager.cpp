/*
 * Plays the receiving side of the X clipboard hand-over. Construction claims the CLIPBOARD_MANAGER
 * selection, so it must come before the program under test ends; TakeOver then waits for the
 * request, reads the clipboard and confirms. Both use one connection, and closing it gives the
 * selection up.
 */
#include "tests/support/clipboard_manager.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "tests/support/process.h"
#include "tests/support/user.h"

ClipboardManager::ClipboardManager() : x_(xcb_connect(nullptr, nullptr)) {
  constexpr std::string_view kName = "CLIPBOARD_MANAGER";
  auto* selection =
      xcb_intern_atom_reply(x_, xcb_intern_atom(x_, false, kName.size(), kName.data()), nullptr);
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x_)).data->root;
  xcb_set_selection_owner(x_, root, selection->atom, XCB_CURRENT_TIME);
  xcb_flush(x_);
  // xcb allocates replies with malloc and leaves them to the caller to free.
  std::free(selection);
}

ClipboardManager::~ClipboardManager() { xcb_disconnect(x_); }

std::string ClipboardManager::TakeOver() {
  xcb_selection_request_event_t request{};
  // Polls without blocking, so that WaitUntil stays in control of the waiting. Other events are
  // copied too but fail the type check.
  WaitUntil("the clipboard is handed over", [&] {
    if (xcb_generic_event_t* event = xcb_poll_for_event(x_)) {
      std::memcpy(&request, event, sizeof request);
      std::free(event);
    }
    return request.response_type == XCB_SELECTION_REQUEST;
  });

  // Must come before the confirmation: once confirmed, the program may end and take its clipboard
  // with it.
  const std::string text = user::Paste();

  // Repeats the fields of the request, by which the requestor recognises the answer as its own.
  const xcb_selection_notify_event_t done{XCB_SELECTION_NOTIFY,
                                          0,
                                          0,
                                          request.time,
                                          request.requestor,
                                          request.selection,
                                          request.target,
                                          request.property};
  char event[32]{};  // every event is sent at this size
  std::memcpy(event, &done, sizeof done);
  xcb_send_event(x_, false, request.requestor, XCB_EVENT_MASK_NO_EVENT, event);
  xcb_flush(x_);
  return text;
}
