#pragma once
// The help file "Zirkelow使用帮助.chm": written from the embedded copy next
// to the program when it is missing there or differs from it (by MD5), or,
// where the program's folder is not writable, into the user's data folder;
// then handed to the program that the desktop associates with it.
#include <string>
#include <string_view>

inline constexpr std::string_view HelpFileName = "Zirkelow使用帮助.chm";
// Added to the message that no program could open the help file.
inline constexpr std::string_view HelpReaderHint = "请安装CHM帮助文件阅读器（例如 xchm）后再试。";

// The path of an up-to-date help file in the first of the two folders that
// holds one or can be given one; "" when neither can.
std::string installHelpFile(const std::string& programFolder, const std::string& userFolder);

// The menu's help command: installs the file and opens it; tells the user
// when either step fails (no program to open it: with the file's path).
void showHelp();
