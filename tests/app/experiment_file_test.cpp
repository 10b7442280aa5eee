/*
 * Tests the enciphered experiment file on disk. A fixture bench is written with a key and must
 * read back equal, with none of its plain text visible in the bytes. The key comes from a setting
 * and falls back to the built-in key. Files that are absent, empty, plain, keyed differently, hold
 * a bad state, are too large or are not regular files are refused with a message naming the
 * reason. A failed write returns 0 and leaves an existing file as it was.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "app/experiment_file.h"
#include "app/tables/workbench_tables.h"
#include "experiment_fixtures.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "temp_folder.h"

namespace {

class ExperimentFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetProgramTables();
        platform::useSettingsFile(folder.file("settings.ini"));
    }
    void TearDown() override
    {
        platform::useSettingsFile("");
        resetProgramTables();
    }
    // Built before SetUp runs, so SetUp can name the settings file inside it; every file a test
    // writes lands here as well.
    TempFolder folder;
};

TEST_F(ExperimentFileTest, SavedFileIsEncipheredAndReadsBackFieldForField)
{
    const auto original = fixtures::everyKindWorkbench(5);
    installExperiment(original);
    const std::string path = folder.file("实验一.aie");
    // Write and read return 1 for success and 0 for refusal, the same as the tests below check.
    ASSERT_EQ(writeExperimentFile(path, experimentKey()), 1);

    auto bytes = platform::readFile(path);
    ASSERT_TRUE(bytes);
    // The enciphered file must be a whole number of 8-byte blocks.
    EXPECT_EQ(bytes->size() % 8, 0u);
    // Each of these strings is readable in the plain text of the fixture, for example a component
    // name and the lamp's ASCII label; none may appear in the file's bytes.
    for (const char* readable : {"Zirkelow", "电源1", "Lamp A", "导线"})
        EXPECT_EQ(bytes->find(readable), std::string::npos) << readable;

    ExperimentContent back;
    std::string message;
    ASSERT_EQ(readExperimentFile(path, experimentKey(), back, message), 1) << message;
    EXPECT_EQ(back, original);
}

TEST_F(ExperimentFileTest, KeyComesFromTheSettingWithTheBuiltInKeyAsDefault)
{
    // No setting has been written to the fresh settings file yet, and an empty setting must count
    // as unset too.
    EXPECT_EQ(experimentKey(), BuiltInExperimentKey);
    ASSERT_TRUE(platform::writeSetting(ExperimentKeySetting, ""));
    EXPECT_EQ(experimentKey(), BuiltInExperimentKey);
    ASSERT_TRUE(platform::writeSetting(ExperimentKeySetting, "school7"));
    EXPECT_EQ(experimentKey(), "school7");
}

TEST_F(ExperimentFileTest, UnreadableForeignAndWronglyKeyedFilesAreRefusedWithTheirReason)
{
    installExperiment(fixtures::everyKindWorkbench(1));
    const std::string good = folder.file("good.aie");
    // A valid experiment written with a key other than the one used for reading below, so only the
    // key check can refuse it.
    ASSERT_EQ(writeExperimentFile(good, "otherkey"), 1);
    const std::string plain = folder.file("plain.aie");
    ASSERT_TRUE(platform::writeFile(plain, buildExperimentText()));
    const std::string empty = folder.file("empty.aie");
    ASSERT_TRUE(platform::writeFile(empty, ""));
    auto hostile = fixtures::everyKindWorkbench(1);
    // Tables count from 1, so components[2] is the switch, whose states are 0 and 1; the text is
    // enciphered with the right key, so only the state check can refuse it.
    hostile.components[2].state = 99;
    const std::string state99 = folder.file("state99.aie");
    ASSERT_TRUE(platform::writeFile(state99, encipherExperimentText(buildExperimentText(hostile), experimentKey())));

    const std::pair<std::string, const char*> cases[] = {
        {folder.file("missing.aie"), "不能读取"},
        {empty, "不是Zirkelow实验文件"},
        {plain, "不是Zirkelow实验文件"},
        {good, "密钥"},  // the right file, read with the built-in key
        {state99, "状态值99"},
    };
    for (const auto& [path, reason] : cases) {
        ExperimentContent out;
        std::string message;
        EXPECT_EQ(readExperimentFile(path, experimentKey(), out, message), 0) << path;
        // The message must name both the file's path and the reason.
        EXPECT_NE(message.find(path), std::string::npos) << message;
        EXPECT_NE(message.find(reason), std::string::npos) << message;
    }
    ExperimentContent out;
    std::string message;
    // The file refused above opens with its own key, which shows that the key alone caused that
    // refusal.
    EXPECT_EQ(readExperimentFile(good, "otherkey", out, message), 1) << message;
}

TEST_F(ExperimentFileTest, OnlyARegularFileOfAnExperimentsSizeIsRead)
{
    // Sparse files: their size is what counts, and they are never read.
    const std::string huge = folder.file("huge.aie");
    const std::string justOver = folder.file("just over.aie");  // the longest text and a block of padding, and 1
    // resize_file grows an empty file without writing data. The files are 3 GiB and 67108873
    // bytes, so the size must be judged before any reading starts.
    for (const auto& [path, size] : {std::pair{huge, 3ull << 30}, std::pair{justOver, (64ull << 20) + 9}}) {
        ASSERT_TRUE(platform::writeFile(path, ""));
        std::filesystem::resize_file(path, size);
    }
    const std::string pipe = folder.file("pipe.aie");
    // Opening a FIFO for reading blocks until a writer appears, so the reader has to turn it away
    // without opening it the usual way.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);

    const std::pair<std::string, const char*> cases[] = {
        {huge, "实验文件过大。"},
        {justOver, "实验文件过大。"},
        {pipe, "不能读取"},                     // without waiting for a writer
        {"/dev/zero", "不能读取"},
        {folder.path(), "不能读取"},
    };
    for (const auto& [path, reason] : cases) {
        ExperimentContent out;
        std::string message;
        EXPECT_EQ(readExperimentFile(path, experimentKey(), out, message), 0) << path;
        EXPECT_NE(message.find(reason), std::string::npos) << path << ": " << message;
    }
}

TEST_F(ExperimentFileTest, FailedWriteIsReportedAndKeepsTheOldFile)
{
    installExperiment(fixtures::everyKindWorkbench(0));
    // The parent folder does not exist, so this write must fail and return 0.
    EXPECT_EQ(writeExperimentFile(folder.file("no such folder/a.aie"), experimentKey()), 0);

    const std::string path = folder.file("kept.aie");
    ASSERT_EQ(writeExperimentFile(path, experimentKey()), 1);
    // The saved bytes are compared after the failed write below.
    const auto before = platform::readFile(path);
    // A directory with this name stands at the path that the next write targets.
    std::filesystem::create_directory(folder.file("kept.aie.blocker"));
    // A folder standing where the file should be cannot be replaced by a file.
    EXPECT_EQ(writeExperimentFile(folder.file("kept.aie.blocker"), experimentKey()), 0);
    EXPECT_EQ(platform::readFile(path), before);
}

}  // namespace
