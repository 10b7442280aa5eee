#pragma once
// Raw bytes (file contents, picture files, cipher input and output) travel as
// std::string: a byte string that converts to and from text without copies
// of a different type.
#include <string>
#include <string_view>

namespace platform {

using Bytes = std::string;
using BytesView = std::string_view;

} // namespace platform
