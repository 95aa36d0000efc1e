// The terms in which a window and its controls are described, as plain data.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// 15 twips are one device-independent pixel.
using Twips = float;

struct Point {
  Twips x = 0;
  Twips y = 0;
};

struct Size {
  Twips width = 0;
  Twips height = 0;
};

// Counted from the top left corner of the control's window or frame.
struct Box {
  Twips left = 0;
  Twips top = 0;
  Twips width = 0;
  Twips height = 0;
};

// 0x00BBGGRR: red is in the low byte.
using Colour = std::uint32_t;

inline constexpr Colour kWhite = 0x00FFFFFF;
inline constexpr Colour kLightYellow = 0x00C0FFFF;
inline constexpr Colour kRed = 0x000000FF;
inline constexpr Colour kDarkRed = 0x000000C0;
inline constexpr Colour kBlue = 0x00FF0000;
inline constexpr Colour kNavy = 0x00800000;

struct Typeface {
  std::string_view name;
  std::string_view substitute;  // of like widths, for desktops that lack the first
};

inline constexpr Typeface kMsSansSerif{"MS Sans Serif", "Liberation Sans"};
inline constexpr Typeface kMsSerif{"MS Serif", "Liberation Serif"};
inline constexpr Typeface kTimesNewRoman{"Times New Roman", "Liberation Serif"};

struct Font {
  Typeface face = kMsSansSerif;
  float points = 8.25;
  bool bold = false;
  bool underlined = false;
};

// The file name of a picture that is compiled into the program; empty for none.
using Picture = std::string_view;

struct Cursor {
  Picture picture{};
  int hot_x = 0;  // in pixels of the picture
  int hot_y = 0;
};

// What a label does with a caption that is wider than it.
enum class Overflow { kWrapAtSpaces, kShrinkType };

struct ControlDesign {
  std::string_view caption{};
  Box box{};
  Font font{};
  std::optional<Colour> fore_colour{};  // a colour that is not set is the desktop scheme's
  std::optional<Colour> back_colour{};
  bool transparent = false;
  Overflow overflow = Overflow::kWrapAtSpaces;
  Picture picture{};
  std::optional<Cursor> mouse_icon{};
  bool visible = true;
  int tab_index = 0;
  std::string_view tool_tip{};
  std::string_view accessible_name{};
};

struct LineDesign {
  Point from{};
  Point to{};
  int border_width = 1;  // in pixels
};

enum class BorderStyle {
  kNone,         // no title bar and no task-bar button; the user cannot close the window
  kFixedSingle,  // a title bar with the close box only
  kSizable,      // a title bar with the minimize, maximize and close boxes
};

enum class StartUpPosition { kSetByLoad, kCentreOfScreen };

struct FormDesign {
  std::string_view caption{};
  Size client_size{};
  Colour back_colour = 0;
  Picture picture{};
  Picture icon{};
  BorderStyle border_style = BorderStyle::kSizable;
  StartUpPosition start_up_position = StartUpPosition::kSetByLoad;
  bool defines_screen = false;  // of several monitors, "the screen" is the one this window is on
};

}  // namespace platform
