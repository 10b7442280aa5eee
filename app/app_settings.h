#pragma once
// The four display settings, stored per user under these names. Each is
// read once at start-up and written whenever the user changes it.
#include <optional>
#include <string>
#include <string_view>

namespace setting {
inline constexpr std::string_view WireThickness = "V4.5DXCX";     // "1", "2", "3": pen width of wires
inline constexpr std::string_view ComponentLabels = "V4.5XSYJBQ"; // "1" shown, "0" hidden
inline constexpr std::string_view ShortCircuitFire = "V4.5BXSZH"; // "1" shown, "0" hidden
inline constexpr std::string_view SourceDirection = "V4.5DLDY";   // "0" left, "1" right, "2" actual
}  // namespace setting

// How a stored text reads at start-up; nothing means "leave the start-up
// value and its menu check marks as they are".
// Source direction: exactly "0", "1" or "2" gives that value; a missing
// value counts as "2"; any other text, the empty text included, gives
// nothing.
std::optional<int> sourceDirectionFromSetting(const std::optional<std::string>& stored);
// Wire thickness: exactly "1", "2" or "3".
std::optional<int> wireWidthFromSetting(const std::optional<std::string>& stored);
// Labels and fire: exactly "0" or "1".
std::optional<int> switchFromSetting(const std::optional<std::string>& stored);
