// How the restart window looks. Form3 says what each control is.
#pragma once

#include "platform/design.h"

namespace form3_design {

using namespace platform;

// Sets out a borderless yellow notice in twips, 1440 to the inch, with a red caption inside a
// frame of four lines.
inline constexpr FormDesign Window{
    .caption = "Clear",
    .client_size = {4485, 2100},
    .back_colour = kLightYellow,
    .border_style = BorderStyle::kNone,
    .start_up_position = StartUpPosition::kCentreOfScreen,
};

// The lines share their end points and close into a rectangle from (120, 120) to (4320, 1920), so
// moving a corner means changing two of them.
inline constexpr LineDesign Line1{.from = {120, 120}, .to = {4320, 120}, .border_width = 3};
inline constexpr LineDesign Line2{.from = {120, 1920}, .to = {4320, 1920}, .border_width = 3};
inline constexpr LineDesign Line3{.from = {4320, 120}, .to = {4320, 1920}, .border_width = 3};
inline constexpr LineDesign Line4{.from = {120, 120}, .to = {120, 1920}, .border_width = 3};

inline constexpr ControlDesign Label1{
    .caption = "NEUSTART",
    .box = {480, 600, 3615, 975},
    .font = {.face = kMsSansSerif, .points = 30, .bold = true},
    .fore_colour = kRed,
    .transparent = true,
};

}  // namespace form3_design
