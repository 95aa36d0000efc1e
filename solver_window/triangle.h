// The right triangle and the rules that solve it. Nothing here knows of windows or of text.
//
//      |\          a, b   the legs
//      |β \  c     c      the hypotenuse
//    a |    \      alpha  the angle opposite a
//      |_____α\    beta   the angle opposite b
//         b
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

struct Triangle {
  double pi = 0;
  double a = 0;
  double b = 0;
  double c = 0;
  double alpha = 0;  // radians
  double beta = 0;   // radians

  // 1 once the quantity's field has changed, else 0. At most two are 1, and never both angles.
  std::int16_t entered_a = 0;
  std::int16_t entered_b = 0;
  std::int16_t entered_c = 0;
  std::int16_t entered_alpha = 0;
  std::int16_t entered_beta = 0;

  // Nothing entered, and pi ready for use.
  static Triangle Blank();

  double Radians(double degrees) const { return degrees * pi / 180; }
  double Degrees(double radians) const { return radians * 180 / pi; }

  int EnteredCount() const;
  bool HasAngleAbove90() const;
  bool HasLegAboveHypotenuse() const;
};

struct Solution {
  Triangle triangle;
  std::string_view formula;
};

// Completes the triangle from its two entered quantities; neither angle may be above 90 degrees.
// Empty when too little is entered, when there is no such triangle, or when a double cannot hold
// it.
std::optional<Solution> Solve(Triangle triangle);
