#pragma once
// Whole files, the program's folder and command line. Paths are UTF-8.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/bytes.h"

namespace platform {

enum class ReadStatus { Read, Unreadable, TooLarge };

// Reads a whole regular file of at most maxBytes bytes into `out`. Only a
// regular file is read: a folder, a pipe or a device is Unreadable, and
// nothing blocks waiting for a writer. The size is checked before anything
// is read, so a huge file costs neither time nor memory.
ReadStatus readFile(const std::string& path, std::size_t maxBytes, Bytes& out);

// A regular file of any size; nothing when it cannot be read.
std::optional<Bytes> readFile(const std::string& path);

// Writes the contents to a file without a name in the target's folder and
// only then gives it the target's name, so a failed write never destroys the
// old file and a write cut short (a failure, or the program killed) leaves
// no temporary file behind. An existing target keeps its permissions; a
// symbolic link is followed. True when the new contents are in place.
bool writeFile(const std::string& path, BytesView contents);

// Called after the contents are written and before they get the target's
// name (tests stop the program there). Empty: nothing is called.
std::function<void()>& writeFileBeforeRename();

bool fileExists(const std::string& path); // a file, not a folder

// The folder holding the program, without a trailing separator.
std::string programFolder();
// The arguments after the program's own name.
std::vector<std::string> commandLineArguments();
// A per-user folder the program may write to (created on first use).
std::string userDataFolder();

} // namespace platform
