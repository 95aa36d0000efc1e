// The author's details, as the info window shows them. These are placeholders.
#pragma once

#include <string_view>

namespace author {

inline constexpr std::string_view kName = "Dr. N. N.";
inline constexpr std::string_view kEmail = "autor@example.org";
inline constexpr std::string_view kHomePage = "https://example.org/orthosol/";  // ends in "/"

}  // namespace author
