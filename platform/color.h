#pragma once
// Colours are plain ints laid out as 0x00BBGGRR: red in the low byte, blue in
// the third. Experiment files and settings store colours in this form.
namespace platform {

using Color = int;

constexpr Color rgb(int red, int green, int blue)
{
    return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}
constexpr int redOf(Color c) { return c & 0xFF; }
constexpr int greenOf(Color c) { return (c >> 8) & 0xFF; }
constexpr int blueOf(Color c) { return (c >> 16) & 0xFF; }

inline constexpr Color Black = rgb(0, 0, 0);
inline constexpr Color White = rgb(255, 255, 255);

// Marks "no colour": a hollow brush, a transparent text background, a
// picture drawn without a transparent colour.
inline constexpr Color NoColor = -1;

} // namespace platform
