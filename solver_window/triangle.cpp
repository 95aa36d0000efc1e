/*
 * Solves a right triangle from two known quantities, with the angles in radians. Solve passes its
 * own copy to ApplyRule, which picks a rule by the entered flags and returns the formula's text,
 * then to CompleteAngles and IsWithinRange. That order counts: the rules for a side and an angle
 * leave the other angle at 0 for CompleteAngles to fill in, and the range check needs all five
 * values. With fewer than two quantities, or with just the two angles, no rule fits and the result
 * is empty.
 */
#include "solver_window/triangle.h"

#include <cmath>

namespace {

using std::atan, std::cos, std::isnormal, std::sin, std::sqrt, std::tan;

using Formula = std::optional<std::string_view>;
constexpr Formula kNoSolution;

double Square(double x) { return std::pow(x, 2); }
// Needs v strictly between -1 and 1, or the root is 0 or not a number. LeavesOtherLeg sees to that
// by demanding a leg shorter than c.
double ArcSin(double v) { return atan(v / sqrt(-v * v + 1)); }
double ArcCos(double v) { return atan(-v / sqrt(-v * v + 1)) + 2 * atan(1.0); }

// Fails also where the squares overflow, or underflow and lose their digits.
bool LeavesOtherLeg(double c, double leg) { return leg < c && isnormal(Square(c) - Square(leg)); }

// Applies the one rule that fits the entered pair. The order of the operations decides the last
// digit shown, so the formulas are not to be simplified.
Formula ApplyRule(Triangle& t) {
  double &a = t.a, &b = t.b, &c = t.c, &alpha = t.alpha, &beta = t.beta;
  const bool has_a = t.entered_a == 1;
  const bool has_b = t.entered_b == 1;
  const bool has_c = t.entered_c == 1;
  // An angle of 0 counts as not entered, which also keeps the rules below from dividing by tan(0)
  // or sin(0).
  const bool has_alpha = t.entered_alpha == 1 && alpha != 0;
  const bool has_beta = t.entered_beta == 1 && beta != 0;
  const double right_angle = t.pi * 0.5;

  if (has_a && has_b) {
    if (a == 0 || b == 0 || !isnormal(Square(a) + Square(b))) {
      return kNoSolution;
    }
    // Sides 3 and 4 give c = 5, Alpha = atan(0.75) = 36.87 degrees and Beta = 53.13 degrees.
    c = sqrt(Square(a) + Square(b));
    alpha = atan(a / b);
    beta = atan(b / a);
    return "c=Sqr(a²+b²) ; Alpha=ArcTan(a/b) ; Beta=ArcTan(b/a)";
  }
  if (has_a && has_c) {
    if (!LeavesOtherLeg(c, a)) {
      return kNoSolution;
    }
    b = sqrt(Square(c) - Square(a));
    alpha = ArcSin(a / c);
    beta = ArcCos(a / c);
    return "b=Sqr(c²-a²) ; Alpha=ArcSin(a/c) ; Beta=ArcCos(a/c)";
  }
  if (has_b && has_c) {
    if (!LeavesOtherLeg(c, b)) {
      return kNoSolution;
    }
    a = sqrt(Square(c) - Square(b));
    alpha = ArcCos(b / c);
    beta = ArcSin(b / c);
    return "a=Sqr(c²-b²) ; Alpha=ArcCos(b/c) ; Beta=ArcSin(b/c)";
  }
  if (has_a && has_alpha) {
    b = (1 / tan(alpha)) * a;
    c = a / sin(alpha);
    return "b=1/(tan(Alpha))*a ; c=a/(sin(Alpha))";
  }
  // As Beta nears a right angle its cosine nears 0 and both b and c grow without bound, so 90
  // degrees is turned away here. The rule for b and Alpha has the same limit.
  if (has_a && has_beta && beta < right_angle) {
    b = tan(beta) * a;
    c = a / cos(beta);
    return "b=tan(Beta)*a ; c=a/(cos(Beta))";
  }
  if (has_b && has_alpha && alpha < right_angle) {
    a = tan(alpha) * b;
    c = b / cos(alpha);
    return "a=tan(Alpha)*b ; c=b/cos(Alpha)";
  }
  if (has_b && has_beta) {
    a = (1 / tan(beta)) * b;
    c = b / sin(beta);
    return "a=1/(tan(Beta))*b ; c=b/(sin(Beta))";
  }
  if (has_c && has_alpha) {
    a = sin(alpha) * c;
    b = cos(alpha) * c;
    return "a =sin(Alpha)*c ;b =cos(Alpha)*c";
  }
  if (has_c && has_beta) {
    a = cos(beta) * c;
    b = sin(beta) * c;
    return "a=cos(Beta)*c  ; b=sin(Beta)*c";
  }
  return kNoSolution;
}

void CompleteAngles(Triangle& t) {
  // Here 0 means still unknown. With Alpha entered as 30 degrees, Beta becomes 60.
  if (t.alpha == 0) {
    t.alpha = t.pi * 0.5 - t.beta;
  }
  if (t.beta == 0) {
    t.beta = t.pi * 0.5 - t.alpha;
  }
}

// Whether no value has overflowed or underflowed. A 0 is true only where it follows from an entered
// side of 0, or is the complement of an entered angle.
bool IsWithinRange(const Triangle& t) {
  const bool zero_entered = (t.entered_a == 1 && t.a == 0) || (t.entered_b == 1 && t.b == 0) ||
                            (t.entered_c == 1 && t.c == 0);
  const bool angle_entered = t.entered_alpha == 1 || t.entered_beta == 1;
  const auto side_holds = [&](double x) { return isnormal(x) || (x == 0 && zero_entered); };
  // An entered angle of 90 degrees is allowed and may leave exactly 0 for the other one.
  const auto angle_holds = [&](double x) { return side_holds(x) || (x == 0 && angle_entered); };
  return side_holds(t.a) && side_holds(t.b) && side_holds(t.c) && angle_holds(t.alpha) &&
         angle_holds(t.beta);
}

}  // namespace

Triangle Triangle::Blank() { return {.pi = atan(1.0) * 4.0}; }

int Triangle::EnteredCount() const {
  return entered_a + entered_b + entered_c + entered_alpha + entered_beta;
}

bool Triangle::HasAngleAbove90() const { return alpha / pi * 180 > 90 || beta / pi * 180 > 90; }

// Without an entered c there is nothing to compare the legs with.
bool Triangle::HasLegAboveHypotenuse() const { return entered_c == 1 && (a > c || b > c); }

// Works on a copy, so after a failure the caller's unknown angles are still 0, as CompleteAngles
// needs them on the next try.
std::optional<Solution> Solve(Triangle triangle) {
  const Formula formula = ApplyRule(triangle);
  CompleteAngles(triangle);
  if (!formula || !IsWithinRange(triangle)) {
    return std::nullopt;
  }
  return Solution{triangle, *formula};
}
