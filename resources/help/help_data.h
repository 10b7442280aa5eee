#pragma once
// The help file "Zirkelow使用帮助.chm", compiled from the HTML pages in this
// folder at build time and embedded in the program, with the MD5 digest of
// exactly these bytes (32 lower-case hex digits).
#include <string_view>

std::string_view embeddedHelpFile();
std::string_view embeddedHelpDigest();
