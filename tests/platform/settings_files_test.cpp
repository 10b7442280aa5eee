#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/settings.h"

using namespace platform;

namespace {

class SettingsFile : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        useSettingsFile(path("settings.ini"));
    }
    void TearDown() override { useSettingsFile(""); }
    std::string path(const char* name) const { return (dir.path() + "/" + name).toStdString(); }
    QTemporaryDir dir;
};

using Files = SettingsFile;

} // namespace

TEST_F(SettingsFile, ReadsBackWhatWasWrittenAndTellsMissingFromEmpty)
{
    EXPECT_EQ(readSetting("V4.5DLDY"), std::nullopt);
    ASSERT_TRUE(writeSetting("V4.5DLDY", "2"));
    ASSERT_TRUE(writeSetting("V4.5XSYJBQ", ""));
    ASSERT_TRUE(writeSetting("V4.5DXCX", "粗"));
    EXPECT_EQ(readSetting("V4.5DLDY"), "2");
    EXPECT_EQ(readSetting("V4.5XSYJBQ"), ""); // present though empty
    EXPECT_EQ(readSetting("V4.5DXCX"), "粗");
    EXPECT_EQ(readSetting("V4.5BXSZH"), std::nullopt);
    EXPECT_EQ(settingsFilePath(), path("settings.ini"));

    // Stored on disk, not only in memory: a fresh reader of the file sees it.
    useSettingsFile("");
    useSettingsFile(path("settings.ini"));
    EXPECT_EQ(readSetting("V4.5DLDY"), "2");
    ASSERT_TRUE(writeSetting("V4.5DLDY", "0"));
    EXPECT_EQ(readSetting("V4.5DLDY"), "0");
}

TEST_F(SettingsFile, AFailedWriteReportsFalse)
{
    // The settings file's place is taken by a folder: nothing can be written.
    std::filesystem::create_directory(path("blocked.ini"));
    useSettingsFile(path("blocked.ini"));
    EXPECT_FALSE(writeSetting("V4.5DLDY", "1"));
    EXPECT_EQ(readSetting("V4.5DLDY"), std::nullopt);
}

TEST(SettingsDefault, LiveInThePerUserIniFileOfTheProgram)
{
    useSettingsFile("");
    const std::string where = settingsFilePath();
    EXPECT_NE(where.find("Pelunqar"), std::string::npos);
    EXPECT_NE(where.find("tovemarsk.ini"), std::string::npos);
}

TEST_F(Files, WriteReplacesWholeFileAndReadGivesItBack)
{
    const std::string file = path("实验.aie");
    EXPECT_FALSE(fileExists(file));
    EXPECT_EQ(readFile(file), std::nullopt);
    const Bytes binary("BM\0\x01\xFF long old contents", 22);
    ASSERT_TRUE(writeFile(file, binary));
    EXPECT_TRUE(fileExists(file));
    EXPECT_EQ(readFile(file), binary);
    ASSERT_TRUE(writeFile(file, "short"));
    EXPECT_EQ(readFile(file), "short"); // no tail of the longer old file
    ASSERT_TRUE(writeFile(file, ""));
    EXPECT_EQ(readFile(file), "");
    EXPECT_FALSE(fileExists(dir.path().toStdString())); // a folder is not a file
}

TEST_F(Files, FailedWriteSaysSoAndLeavesWhatWasThere)
{
    // The target's place is taken by a folder holding a file: the rename over
    // it cannot succeed, and the folder and its file must survive.
    const std::string target = path("taken.bmp");
    std::filesystem::create_directory(target);
    ASSERT_TRUE(writeFile(target + "/inside.txt", "old"));
    EXPECT_FALSE(writeFile(target, "new"));
    EXPECT_EQ(readFile(target + "/inside.txt"), "old");
    EXPECT_FALSE(writeFile(path("no/such/folder/x.bmp"), "data"));
    // No temporary file is left behind.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path().toStdString()))
        ++entries;
    EXPECT_EQ(entries, 1);
}

TEST(ProgramFiles, ProgramFolderHoldsTheRunningProgram)
{
    const std::string folder = programFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(fileExists(folder + "/test_platform"));
    EXPECT_TRUE(std::filesystem::is_directory(userDataFolder()));
}

TEST_F(Files, ReadingChecksTheSizeFirstAndOpensOnlyRegularFiles)
{
    const std::string file = path("ten.bin");
    ASSERT_TRUE(writeFile(file, "0123456789"));
    Bytes out = "stale";
    EXPECT_EQ(readFile(file, 10, out), ReadStatus::Read);
    EXPECT_EQ(out, "0123456789");
    EXPECT_EQ(readFile(file, 9, out), ReadStatus::TooLarge);
    EXPECT_EQ(out, "");

    // A huge file is refused by its size alone: it is never read (sparse,
    // so it costs the test no disk space).
    const std::string huge = path("huge.bin");
    ASSERT_TRUE(writeFile(huge, ""));
    std::filesystem::resize_file(huge, 3ull << 30);
    EXPECT_EQ(readFile(huge, 64u << 20, out), ReadStatus::TooLarge);

    // A pipe without a writer would block a plain open; a device would never
    // end; a folder is no file.
    const std::string pipe = path("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& notAFile : {pipe, std::string("/dev/zero"), dir.path().toStdString(), path("missing")}) {
        EXPECT_EQ(readFile(notAFile, 1000, out), ReadStatus::Unreadable) << notAFile;
        EXPECT_EQ(readFile(notAFile), std::nullopt) << notAFile;
    }
}

TEST_F(Files, WritingKeepsPermissionsAndWritesThroughALink)
{
    const std::string file = path("kept.aie");
    ASSERT_TRUE(writeFile(file, "old"));
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read);
    const std::string link = path("link.aie");
    std::filesystem::create_symlink(file, link);
    ASSERT_TRUE(writeFile(link, "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(readFile(file), "new");
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
}

using FilesDeathTest = Files;

TEST_F(FilesDeathTest, ASaveStoppedBeforeTheRenameLeavesTheOldFileAndNothingElse)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string file = path("实验.aie");
    ASSERT_TRUE(writeFile(file, "old contents"));
    const auto entries = [this] {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir.path().toStdString()))
            names.push_back(e.path().filename().string());
        return names;
    };
    const std::vector<std::string> before = entries();

    // The program is killed after the new contents are written and before
    // they take the file's name.
    EXPECT_EXIT(
        {
            writeFileBeforeRename() = [] { std::_Exit(3); };
            writeFile(file, std::string(1 << 20, 'x'));
        },
        testing::ExitedWithCode(3), "");
    EXPECT_EQ(readFile(file), "old contents");
    EXPECT_EQ(entries(), before);

    // And a save that works leaves only the file.
    ASSERT_TRUE(writeFile(file, "new contents"));
    EXPECT_EQ(readFile(file), "new contents");
    EXPECT_EQ(entries(), before);
}

// A save killed after its temporary file got a name (at the rename) leaves
// that hidden file behind; the next save of the same file removes it, and
// nothing else: not another file's leftovers, not look-alikes, not what is
// not a plain file of this user, not the temporary file of a save under way.
TEST_F(Files, ASaveRemovesWhatInterruptedSavesOfTheSameFileLeftAndNothingElse)
{
    const std::string file = path("实验.aie");
    ASSERT_TRUE(writeFile(file, "old contents"));
    const std::string folder = dir.path().toStdString();
    const auto plant = [&](const std::string& name) { ASSERT_TRUE(writeFile(folder + "/" + name, "left")); };

    const std::vector<std::string> leftovers = {".实验.aie.0123abcd0~", ".实验.aie.ffffffff99~",
                                                ".实验.aie.00000000" "7~"};
    for (const std::string& name : leftovers)
        plant(name);
    std::vector<std::string> survivors = {
        "实验.aie",
        ".实验.aie.0123abcd0~.bak",  // more after the mark
        ".实验.aie.0123abcg0~",      // not hex
        ".实验.aie.0123ABCD0~",      // not as the writer spells it
        ".实验.aie.0123abcd100~",    // an attempt past the last
        ".实验.aie.0123abcd05~",     // an attempt with a leading zero
        ".实验.aie.0123abc0~",       // too short a mark
        "实验.aie.0123abcd0~",       // not hidden
        ".其他.aie.0123abcd0~",      // another file's
        ".实验.0123abcd0~",          // another file's (the name without its extension)
        "other.txt",
    };
    for (const std::string& name : survivors)
        if (name != "实验.aie")
            plant(name);
    // Named like a leftover, but a folder, a link (to a file that stays), a
    // file of another user and the temporary file of a save under way.
    std::filesystem::create_directory(folder + "/.实验.aie.00000000" "1~");
    std::filesystem::create_symlink(folder + "/other.txt", folder + "/.实验.aie.00000000" "2~");
    survivors.insert(survivors.end(), {".实验.aie.00000000" "1~", ".实验.aie.00000000" "2~"});
    if (::geteuid() == 0) {
        plant(".实验.aie.00000000" "3~");
        ASSERT_EQ(::chown((folder + "/.实验.aie.00000000" "3~").c_str(), 12345, 12345), 0);
        survivors.push_back(".实验.aie.00000000" "3~");
    }
    plant(".实验.aie.00000000" "4~");
    const int underWay = ::open((folder + "/.实验.aie.00000000" "4~").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(underWay, 0);
    ASSERT_EQ(::flock(underWay, LOCK_EX), 0);
    survivors.push_back(".实验.aie.00000000" "4~");

    ASSERT_TRUE(writeFile(file, "new contents"));
    ::close(underWay);
    EXPECT_EQ(readFile(file), "new contents");
    EXPECT_EQ(readFile(folder + "/other.txt"), "left");
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    std::sort(survivors.begin(), survivors.end());
    EXPECT_EQ(names, survivors);

    // A save through a link cleans up beside the file the link names.
    const std::string sub = folder + "/sub";
    std::filesystem::create_directory(sub);
    ASSERT_TRUE(writeFile(sub + "/real.aie", "x"));
    ASSERT_TRUE(writeFile(sub + "/.real.aie.deadbeef0~", "left"));
    std::filesystem::create_symlink(sub + "/real.aie", folder + "/link.aie");
    ASSERT_TRUE(writeFile(folder + "/link.aie", "y"));
    EXPECT_FALSE(std::filesystem::exists(sub + "/.real.aie.deadbeef0~"));
}
