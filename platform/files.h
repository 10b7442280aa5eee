#pragma once
// Whole files, the program's folder and command line. Paths are UTF-8.
#include <optional>
#include <string>
#include <vector>

#include "platform/bytes.h"

namespace platform {

// Nothing when the file cannot be read.
std::optional<Bytes> readFile(const std::string& path);

// Writes to a temporary file in the same folder and renames it over the
// target, so a failed write never destroys the old file. True when the new
// contents are in place.
bool writeFile(const std::string& path, BytesView contents);

bool fileExists(const std::string& path); // a file, not a folder

// The folder holding the program, without a trailing separator.
std::string programFolder();
// The arguments after the program's own name.
std::vector<std::string> commandLineArguments();
// A per-user folder the program may write to (created on first use).
std::string userDataFolder();

} // namespace platform
