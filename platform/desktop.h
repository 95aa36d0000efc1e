// What the desktop offers beside windows.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/design.h"

namespace platform {

// A modal message with an OK button and no icon, under the program's title.
void MsgBox(std::string_view text);

// A clipboard that refuses is not reported.
void ClearClipboard();
void SetClipboardText(std::string_view text);

// Of several monitors, the one that FormDesign::defines_screen selects.
Size ScreenSize();

// Opens an address with the desktop's program for it; the result is greater than 32 on success.
// "open" is the only verb, and the desktop has no use for the parameters that are unnamed here.
std::int32_t ShellExecuteA(const void* /*owner*/, const char* verb, const char* file,
                           const char* /*parameters*/, const char* /*directory*/,
                           std::int32_t /*show_command*/);

}  // namespace platform
