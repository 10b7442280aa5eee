#pragma once
// The help file "Zirkelow使用帮助.chm": written from the embedded copy next
// to the program when it is missing there or differs from it (by MD5), or,
// where the program's folder is not writable, into the user's data folder;
// then handed to the program that the desktop associates with it.
#include <string>
#include <string_view>

inline constexpr std::string_view HelpFileName = "Zirkelow使用帮助.chm";

// The path of an up-to-date help file in the first of the two folders that
// holds one or can be given one; "" when neither can.
std::string installHelpFile(const std::string& programFolder, const std::string& userFolder);

// The menu's help command: installs the file and opens it; tells the user
// when either step fails.
void showHelp();
