/*
 * Enters some quantities of a triangle, marks them as entered and checks what Solve makes of them.
 * Input that is impossible, or whose arithmetic leaves the range or precision of a double, must
 * give no solution; the rest must give all sides and angles within a tight tolerance.
 */
#include "solver_window/triangle.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Angles in degrees.
struct Given {
  std::optional<double> a{}, b{}, c{}, alpha{}, beta{};
};

std::optional<Solution> SolveFrom(const Given& given) {
  Triangle t = Triangle::Blank();
  // Sets the flag and returns the number in one step. A missing quantity also becomes 0, so the
  // flag alone tells it from an entered 0.
  const auto enter = [](std::optional<double> number, std::int16_t& entered) {
    entered = number.has_value();
    return number.value_or(0);
  };
  t.a = enter(given.a, t.entered_a);
  t.b = enter(given.b, t.entered_b);
  t.c = enter(given.c, t.entered_c);
  t.alpha = t.Radians(enter(given.alpha, t.entered_alpha));
  t.beta = t.Radians(enter(given.beta, t.entered_beta));
  return Solve(t);
}

TEST(Triangle, HasNoSolutionForImpossibleOrUnrepresentableInput) {
  // The extreme numbers aim at the limits of a double: 1e200 squared would be 1e400, above the
  // largest value of about 1.8e308; 3e-200 squared becomes 0; 3e-160 squared is about 9e-320,
  // which is still above 0 but keeps only a few digits.
  const std::pair<const char*, Given> cases[] = {
      {"nothing", {}},
      {"one side", {.a = 3}},
      {"one angle", {.beta = 30}},
      {"Alpha of 0", {.a = 3, .alpha = 0}},
      {"Beta of 0", {.c = 3, .beta = 0}},
      {"a of 0 with b", {.a = 0, .b = 4}},
      {"b of 0 with a", {.a = 3, .b = 0}},
      {"a above c", {.a = 5, .c = 3}},
      {"b above c", {.b = 5, .c = 3}},
      {"a equal to c", {.a = 5, .c = 5}},
      {"b and c of 0", {.b = 0, .c = 0}},
      {"a with Beta of 90", {.a = 3, .beta = 90}},
      {"b with Alpha of 90", {.b = 3, .alpha = 90}},
      {"squares overflow", {.a = 1e200, .b = 1e200}},
      {"square of c overflows", {.a = 1, .c = 1e200}},
      {"squares vanish", {.a = 3e-200, .b = 4e-200}},
      {"squares lose digits", {.a = 3e-160, .b = 4e-160}},
      {"difference of squares loses digits", {.b = 3e-160, .c = 5e-160}},
      {"angle vanishes", {.a = 1e-300, .b = 1e100}},
      {"side overflows", {.a = 1e300, .alpha = 1e-20}},
      {"side vanishes", {.c = 1e-300, .alpha = 1e-100}},
      {"side has too few digits", {.c = 1e-320, .beta = 30}},
  };
  for (const auto& [what, given] : cases) {
    EXPECT_FALSE(SolveFrom(given)) << what;
  }
}

TEST(Triangle, SolvesFlatAndExtremeTriangles) {
  constexpr double kCos90 = 6.123233995736766e-17;  // of the double nearest to pi/2
  // Expected are a, b, c, Alpha and Beta, the angles in degrees. The squares of 3e150 and 4e150,
  // 9e300 and 1.6e301, still fit, so this triangle must be solved.
  const std::pair<Given, std::array<double, 5>> cases[] = {
      {{.a = 3, .alpha = 90}, {3, 3 * kCos90, 3, 90, 0}},
      {{.b = 3, .beta = 90}, {3 * kCos90, 3, 3, 0, 90}},
      {{.c = 3, .alpha = 90}, {3, 3 * kCos90, 3, 90, 0}},
      {{.c = 3, .beta = 90}, {3 * kCos90, 3, 3, 0, 90}},
      {{.a = 0, .c = 5}, {0, 5, 5, 0, 90}},
      {{.a = 3e150, .b = 4e150}, {3e150, 4e150, 5e150, 36.86989764584402, 53.13010235415598}},
      // One square underflows, but would not have counted.
      {{.a = 1e-200, .b = 1}, {1e-200, 1, 1, 5.729577951308232e-199, 90}},
  };
  for (const auto& [given, expected] : cases) {
    SCOPED_TRACE(testing::PrintToString(expected));
    const Triangle t = SolveFrom(given).value().triangle;
    const std::array actual{t.a, t.b, t.c, t.Degrees(t.alpha), t.Degrees(t.beta)};
    for (size_t i = 0; i < actual.size(); ++i) {
      // The tolerance is relative, so an expected 0 allows no deviation at all.
      EXPECT_NEAR(actual[i], expected[i], expected[i] * 1e-14);
    }
    EXPECT_FALSE(t.HasAngleAbove90());
  }
}

// Here the last digits tell the arctangent form from std::acos and from fused multiply-add.
TEST(Triangle, KeepsTheOrderOfItsArithmetic) {
  // The ratio 0.99999 lies where the arc cosine is steep, about 224 times the error of its
  // argument, so rounding shows in the angle. The tolerance of 1e-15 is about 18 steps between
  // neighbouring doubles at 0.256.
  const Triangle t = SolveFrom({.a = 99999, .c = 100000}).value().triangle;
  EXPECT_NEAR(t.Degrees(t.beta), 0.256234729158792, 1e-15);
}

}  // namespace
