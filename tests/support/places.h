// Where a person points, in pixels of a window's client area. Tests find controls by these places
// and not through the design data, so a control that strays is noticed.
#pragma once

#include <array>

struct Place {
  int x;
  int y;
};

enum Quantity { kA, kB, kC, kAlpha, kBeta };
inline constexpr std::array kQuantities{kA, kB, kC, kAlpha, kBeta};

// A result takes the place of its field.
inline constexpr std::array<Place, 5> kField{
    {{60, 228}, {360, 276}, {420, 116}, {470, 164}, {310, 52}}};
inline constexpr std::array<Place, 5> kCopyButton{
    {{174, 228}, {470, 276}, {524, 116}, {552, 164}, {400, 52}}};

inline constexpr Place kBerechnen{500, 48};
inline constexpr Place kFormulaHeading{60, 10};
inline constexpr Place kFormula{60, 60};
inline constexpr Place kWarning{100, 328};
inline constexpr Place kInfo{248, 328};
inline constexpr Place kNeueEingabe{370, 328};
inline constexpr Place kExit{520, 328};

inline constexpr Place kHomePageLink{400, 160};  // in the info window, beyond the end of the text

inline constexpr const char* kMainTitle = "Tamos Orthosol";
inline constexpr const char* kInfoTitle = "INFO";
inline constexpr const char* kRestartTitle = "Clear";
inline constexpr const char* kMessageTitle = "Orthosol";
