/*
 * Pins down the conversion between text and double, with the locale's decimal separator passed in
 * by the caller. Reading takes a comma under every separator tried and refuses doubtful input with
 * nullopt; writing gives at most fifteen significant digits, and its results are read back to show
 * that the two directions agree.
 */
#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using platform::NumberToText;
using platform::TextToNumber;

TEST(NumberText, ReadsNumbersWithACommaUnderEveryLocale) {
  const std::pair<const char*, double> cases[] = {
      {"0", 0},      {"007", 7},      {"1,5", 1.5},   {",5", 0.5},           {"5,", 5},
      {"1,000", 1},  {"2e3", 2000},   {"5,E1", 50},   {"1,25E-05", 1.25e-5}, {"1E+15", 1e15},
      {"0E-999", 0}, {" \t3\r\n", 3}, {"3\u00A0", 3},
  };
  for (const auto& [text, number] : cases) {
    EXPECT_EQ(TextToNumber(text, ","), number) << text;
    EXPECT_EQ(TextToNumber(text, "."), number) << text;
  }
}

// The point is a decimal separator only when it is passed as such, so the same text can be a
// number or nothing.
TEST(NumberText, ReadsAnotherSeparatorOnlyWhereItIsTheLocales) {
  EXPECT_EQ(TextToNumber("1.5", "."), 1.5);
  EXPECT_EQ(TextToNumber("1٫5", "٫"), 1.5);
  EXPECT_EQ(TextToNumber("1.5", ","), std::nullopt);
}

// 1E309 is too large for a double and 1E-400 too small, and both are refused instead of becoming
// infinity or zero. 0E-999 above is accepted, since it is exactly zero.
TEST(NumberText, RefusesEverythingElse) {
  for (const char* text : {"", " ", ",", "1,5,2", "-1", "+1", "1.000,5", "1,000.5", "1 000", "inf",
                           "nan", "0x10", "3 cm", "1E", "E5", ",E5", "1E2,5", "1E309", "1E-400"}) {
    EXPECT_EQ(TextToNumber(text, ","), std::nullopt) << text;
    EXPECT_EQ(TextToNumber(text, "."), std::nullopt) << text;
  }
  EXPECT_EQ(TextToNumber(std::string(400, '9'), ","), std::nullopt);
}

TEST(NumberText, WritesFifteenDigitsThatCanBeReadBack) {
  const std::pair<double, const char*> cases[] = {
      {0, "0"},
      {1234567.5, "1234567,5"},
      {0.1 + 0.2, "0,3"},
      {2.0 / 3, "0,666666666666667"},
      {0.0001, "0,0001"},
      {0.00001, "1E-05"},
      {1e14, "100000000000000"},
      {999999999999999.9, "1E+15"},
      {1.5e-100, "1,5E-100"},
  };
  for (const auto& [number, text] : cases) {
    EXPECT_EQ(NumberToText(number, ","), text);
    // The tolerance is relative, because fifteen digits lose a little: 0,666666666666667 is about
    // 3e-16 off. For 0 it is zero, so that must match exactly.
    EXPECT_NEAR(TextToNumber(text, ",").value(), number, number * 1e-15);
  }
  EXPECT_EQ(NumberToText(1234.5, "."), "1234.5");
}

}  // namespace
