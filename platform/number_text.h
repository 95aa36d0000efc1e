// Numbers as the user types and reads them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The decimal separator of the user's numeric locale.
std::string DecimalSeparator();

// Reads digits with at most one decimal separator and an optional exponent; white space around them
// is ignored. The comma counts as a separator under every locale. Anything else is no number: a
// sign, grouping, trailing text, a value beyond the range of a double.
std::optional<double> TextToNumber(std::string_view text,
                                   std::string_view separator = DecimalSeparator());

// Writes up to 15 significant digits in the manner of %.15G, without grouping.
std::string NumberToText(double number, std::string_view separator = DecimalSeparator());

}  // namespace platform
