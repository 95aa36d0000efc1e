// How the main window looks. Form1 says what each control is.
#pragma once

#include "platform/design.h"

namespace form1_design {

using namespace platform;

// Lays out the form in twips, 1440 to the inch, with each box given as left, top, width and
// height. Three functions chain the geometry: a result label takes its corner from its input
// field, and a copy button its place from that label, so moving a field moves all three. Result
// labels, copy buttons, Label7 and Label8 start hidden until Form1 shows them. The tab indices run
// from 0 to 22 across the whole form without a gap or a repeat, which a new control has to
// respect.
inline constexpr Font kLargeTimes{.face = kTimesNewRoman, .points = 12, .bold = true};
inline constexpr Font kSmallTimes{.face = kTimesNewRoman, .points = 9.75, .bold = true};
inline constexpr Font kLargeSans{.face = kMsSansSerif, .points = 9.75};

inline constexpr FormDesign Window{
    .caption = "Tamos Orthosol",
    .client_size = {8745, 5370},
    .back_colour = kWhite,
    .picture = "background.png",
    .icon = "icon.png",
    .border_style = BorderStyle::kFixedSingle,
    .start_up_position = StartUpPosition::kCentreOfScreen,
    .defines_screen = true,
};

// Gives the input fields one size and one look, so that they differ just in place, tab order and
// texts. At 96 dpi, with 15 twips to the pixel, 2415 by 375 is 161 by 25 pixels.
constexpr ControlDesign InputField(Point at, int tab_index, std::string_view tool_tip,
                                   std::string_view accessible_name) {
  return {
      .box = {at.x, at.y, 2415, 375},
      .fore_colour = kNavy,
      .back_colour = kLightYellow,
      .tab_index = tab_index,
      .tool_tip = tool_tip,
      .accessible_name = accessible_name,
  };
}

// Takes the place of its input field.
constexpr ControlDesign ResultLabel(const ControlDesign& field, Twips width, int tab_index,
                                    std::string_view caption) {
  // The width is a parameter because the copy button must fit in beside the label. A long number
  // is shrunk to fit rather than widening the label into that button.
  return {
      .caption = caption,
      .box = {field.box.left, field.box.top, width, 375},
      .font = kLargeSans,
      .overflow = Overflow::kShrinkType,
      .visible = false,
      .tab_index = tab_index,
  };
}

// Stands just right of its result label.
constexpr ControlDesign CopyButton(const ControlDesign& label, int tab_index,
                                   std::string_view accessible_name) {
  // For lbl_a the left edge is 120 + 2055 + 105 = 2280, and the button ends at 2775.
  return {
      .caption = "copy",
      .box = {label.box.left + label.box.width + 105, label.box.top, 495, 375},
      .font = {.face = kMsSerif, .points = 6.75},
      .visible = false,
      .tab_index = tab_index,
      .accessible_name = accessible_name,
  };
}

inline constexpr auto Text1 = InputField({120, 3240}, 0, "a", "Seite a");
inline constexpr auto Text2 = InputField({4560, 3960}, 1, "b", "Seite b");
inline constexpr auto Text3 = InputField({5400, 1560}, 2, "c", "Hypotenuse c");
inline constexpr auto Text4 =
    InputField({6120, 2280}, 3, "Alpha (in Grad eingeben)", "Winkel Alpha");
inline constexpr auto Text5 = InputField({3840, 600}, 4, "Beta (in Grad ein geben)", "Winkel Beta");

inline constexpr auto lbl_a = ResultLabel(Text1, 2055, 13, "Ergebnis a");
inline constexpr auto lbl_b = ResultLabel(Text2, 2055, 14, "Ergebnis b");
inline constexpr auto lbl_c = ResultLabel(Text3, 1935, 17, "Ergebnis c");
// Narrower than lbl_a, since this field stands furthest right: the copy button ends at 6120 + 1815
// + 105 + 495 = 8535, inside the client width of 8745. A width of 2055 would push it out to 8775.
inline constexpr auto lbl_alpha = ResultLabel(Text4, 1815, 15, "Ergebnis für Alpha");
inline constexpr auto lbl_beta = ResultLabel(Text5, 1815, 16, "Ergebnis für Beta");

inline constexpr auto cmd_a = CopyButton(lbl_a, 18, "copy a");
inline constexpr auto cmd_b = CopyButton(lbl_b, 19, "copy b");
inline constexpr auto cmd_c = CopyButton(lbl_c, 21, "copy c");
inline constexpr auto cmd_alpha = CopyButton(lbl_alpha, 20, "copy Alpha");
inline constexpr auto cmd_beta = CopyButton(lbl_beta, 22, "copy Beta");

inline constexpr ControlDesign Command6{
    .caption = "BERECHNEN",
    .box = {6600, 360, 1815, 735},
    .font = kSmallTimes,
    .tab_index = 5,
    .tool_tip = "hier die Berechnung starten",
};

// Not hidden at first, unlike Label7: it has no caption until ShowResults sets the formula, and
// ShowResults does not switch its visibility.
inline constexpr ControlDesign Label6{
    .box = {120, 360, 2415, 2055},
    .font = kLargeTimes,
    .fore_colour = kNavy,
    .transparent = true,
    .tab_index = 6,
};

inline constexpr ControlDesign Label7{
    .caption = "verwendete Formel:",
    .box = {120, 0, 2175, 375},
    .font = kLargeTimes,
    .fore_colour = kNavy,
    .transparent = true,
    .visible = false,
    .tab_index = 7,
};

inline constexpr ControlDesign Frame1{
    .caption = "Berechnungen am rechtwinkligen Dreieck",
    .box = {120, 4440, 8415, 855},
    .back_colour = kWhite,
    .tab_index = 8,
};

// Form1 puts this control, Command3, Command2 and Label8 into Frame1, so their boxes count from
// the frame's corner and must fit its 8415 by 855. From left to right they end at 2775 (Label8),
// 3975, 6735 and 8295.
inline constexpr ControlDesign Command1{
    .caption = "neue Eingabe",
    .box = {4200, 240, 2535, 495},
    .font = kLargeTimes,
    .tab_index = 9,
};

inline constexpr ControlDesign Command3{
    .caption = "INFO",
    .box = {3240, 240, 735, 495},
    .font = {.face = kMsSansSerif, .points = 8.25, .bold = true},
    .tab_index = 10,
    .tool_tip = "Dieses Programm berechnet die Größen eines rechtwinkligen Dreiecks.",
};

inline constexpr ControlDesign Command2{
    .caption = "EXIT",
    .box = {7080, 240, 1215, 495},
    .font = kSmallTimes,
    .tab_index = 11,
    .tool_tip = "Raus!",
};

inline constexpr ControlDesign Label8{
    .caption = "Sinnvolle Werte eingeben !",
    .box = {240, 360, 2535, 255},
    .font = kLargeSans,
    .fore_colour = kDarkRed,
    .back_colour = kLightYellow,
    .overflow = Overflow::kShrinkType,
    .visible = false,
    .tab_index = 12,
};

}  // namespace form1_design
