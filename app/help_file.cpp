/*
 * Installs and opens the help file. showHelp asks installHelpFile for a path, and installHelpFile
 * tries the program folder, then the user folder, through placeIn. placeIn keeps a file that
 * upToDate accepts and writes the embedded copy only when the check fails.
 */
#include "app/help_file.h"

#include "platform/cipher.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "resources/help/help_data.h"

namespace {
bool upToDate(const std::string& path)
{
    auto bytes = platform::readFile(path);
    // A missing or unreadable file gives no bytes, so it counts as out of date.
    return bytes && platform::md5Hex(*bytes) == embeddedHelpDigest();
}

bool placeIn(const std::string& folder, std::string& path)
{
    if (folder.empty())
        return false;
    path = folder + "/" + std::string(HelpFileName);
    // After a write, the file is read back and hashed again, so a short or failed write still
    // counts as failure.
    return upToDate(path) || (platform::writeFile(path, embeddedHelpFile()) && upToDate(path));
}
}  // namespace

std::string installHelpFile(const std::string& programFolder, const std::string& userFolder)
{
    std::string path;
    if (placeIn(programFolder, path) || placeIn(userFolder, path))
        return path;
    return {};
}

void showHelp()
{
    const std::string path = installHelpFile(platform::programFolder(), platform::userDataFolder());
    if (path.empty()) {
        platform::messageBox("无法写出帮助文件“" + std::string(HelpFileName) + "”，请检查磁盘空间。", "提示：",
                             platform::MbOk | platform::MbIconInformation);
        return;
    }
    platform::openWithAssociatedProgram(path, HelpReaderHint);
}
