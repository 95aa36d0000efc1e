// How the info window looks. Form2 says what each control is.
#pragma once

#include "info_window/author.h"
#include "platform/design.h"

namespace form2_design {

using namespace platform;

// 6315 by 2565 twips are 421 by 171 pixels. With kSetByLoad, Form::Load does not centre the
// window, so the place chosen in Form2::Form_Load stands.
inline constexpr FormDesign Window{
    .caption = "INFO",
    .client_size = {6315, 2565},
    .back_colour = kWhite,
    .icon = "icon.png",
    .border_style = BorderStyle::kSizable,
    .start_up_position = StartUpPosition::kSetByLoad,
};

// The text colour stays unset, so SetColours picks a dark ink for the white ground. The tab index
// has no effect on a label, which takes no focus and is passed over by AddTabStop.
constexpr ControlDesign PlainText(Box box, int tab_index, std::string_view caption) {
  return {.caption = caption, .box = box, .back_colour = kWhite, .tab_index = tab_index};
}

inline constexpr ControlDesign Label1{
    .caption = "Orthosol 3.0",
    .box = {240, 120, 3375, 495},
    .font = {.face = kMsSansSerif, .points = 12, .bold = true},
    .back_colour = kWhite,
    .tab_index = 0,
};

// The one control here that takes focus, so it is the sole tab stop and receives the initial
// focus.
inline constexpr ControlDesign Picture1{
    .box = {3600, 0, 2535, 1695},
    .back_colour = kWhite,
    .picture = "creature.jpg",
    .tab_index = 1,
};

inline constexpr auto Label2 =
    PlainText({240, 480, 3255, 255}, 2, "Berechnungen am rechtwinkligen Dreieck");
inline constexpr auto Label3 = PlainText({3360, 1800, 1815, 255}, 3, author::kName);
inline constexpr auto Label4 = PlainText({3360, 2040, 1815, 255}, 4, author::kEmail);

// Being transparent, it shows the window's white and needs no back_colour.
inline constexpr ControlDesign Label5{
    .caption = author::kHomePage,
    .box = {3360, 2280, 2775, 255},
    .font = {.face = kMsSansSerif, .points = 8.25, .underlined = true},
    .fore_colour = kBlue,
    .transparent = true,
    .mouse_icon = Cursor{.picture = "hand.png", .hot_x = 12, .hot_y = 1},
    .tab_index = 5,
};

inline constexpr auto Label7 =
    PlainText({240, 1080, 2775, 855}, 6,
              "Die Benutzung dieses Programms erfolgt auf eigene Gefahr. Für die Richtigkeit der "
              "Ergebnisse wird keine Gewähr übernommen.");

}  // namespace form2_design
