/*
 * Gives names to the colour strings that callers pass to the debug log methods as their last
 * argument.
 */
#pragma once

namespace zelmar {

/// The colours of debug lines.
namespace Colors {
// As `inline` constants, these have one definition shared by every source file that includes the
// header.
inline constexpr char Black[] = "Black";
inline constexpr char Blue[] = "Blue";
inline constexpr char BlueDark[] = "Darkblue";
inline constexpr char BlueLight[] = "lightblue";
inline constexpr char Brown[] = "Brown";
inline constexpr char Cyan[] = "Cyan";
inline constexpr char Green[] = "Green";
inline constexpr char Grey[] = "Grey";
inline constexpr char lime[] = "lime";
inline constexpr char Magenta[] = "Magenta";
inline constexpr char Maroon[] = "maroon";
inline constexpr char navy[] = "navy";
inline constexpr char olive[] = "olive";
inline constexpr char Orange[] = "Orange";
inline constexpr char Purple[] = "Purple";
inline constexpr char Red[] = "Red";
inline constexpr char silver[] = "silver";
inline constexpr char teal[] = "teal";
inline constexpr char White[] = "White";
inline constexpr char Yellow[] = "Yellow";
// From here on the values are hexadecimal red, green and blue pairs instead of names: `#FFA600` is
// red 255, green 166 and blue 0.
inline constexpr char Gold[] = "#FFA600";
inline constexpr char GreenLight[] = "#ACFF00";
inline constexpr char Indigo[] = "#8A00FF";
inline constexpr char Pink[] = "#FF00FF";
inline constexpr char Sea[] = "#0090FF";
}  // namespace Colors

}  // namespace zelmar
