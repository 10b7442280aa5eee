#pragma once
// The program's persistent settings: per-user text values in an INI file
// (organization "Pelunqar", application "tovemarsk"), named as the program
// names them ("V4.5DXCX", "V4.5XSYJBQ", "V4.5BXSZH", "V4.5DLDY").
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Nothing when the value was never written; an empty text is a value.
std::optional<std::string> readSetting(std::string_view name);

// False when the value could not be stored (a read-only file or folder, a
// full disk). Nothing is shown to the user; the caller keeps its value.
bool writeSetting(std::string_view name, std::string_view value);

// Where the settings live: the INI file at the path given (tests point this at
// a temporary folder), or, for an empty path, the user's settings folder.
void useSettingsFile(const std::string& path);
std::string settingsFilePath();

} // namespace platform
