/*
 * Drives the document commands (save, leave, open, new, command-line open and the workbench
 * picture) against a scripted desktop. Each test queues the answers and file choices the desktop
 * will hand back, runs a command, then checks the recorded message boxes and file dialogs, the
 * workbench tables and experimentModified. The fixture gives each test empty tables, a settings
 * file in its own temporary folder and the application upcalls. savedExperiment writes a numbered
 * fixture workbench to disk and leaves the bench as it was.
 */
#include <gtest/gtest.h>

#include "app/documents.h"
#include "app/experiment_file.h"
#include "app/frame.h"
#include "app/tables/upcalls.h"
#include "app/tables/workbench_tables.h"
#include "experiment_fixtures.h"
#include "platform/canvas.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "temp_folder.h"

namespace {

using platform::AnswerNo;
using platform::AnswerYes;

class DocumentsTest : public ::testing::Test {
protected:
    // Resets the tables before the settings file and upcalls are installed, so each test starts
    // from the same empty bench.
    void SetUp() override
    {
        resetProgramTables();
        platform::useSettingsFile(folder.file("settings.ini"));
        installApplicationUpcalls();
    }
    // Clears the settings path and the tables so the next test inherits neither.
    void TearDown() override
    {
        platform::useSettingsFile("");
        resetProgramTables();
    }

    // A changed workbench: what a user has built and not saved.
    void buildSomething()
    {
        installExperiment(fixtures::everyKindWorkbench(2));
        // This flag is what makes leaving, opening and New ask the save question first.
        experimentModified = 1;
    }

    // Writes fixture step to saved<step>.aie (saved6.aie for step 6) by installing that fixture,
    // saving, then reinstalling the bench that was there, so callers keep their own workbench.
    std::string savedExperiment(int step)
    {
        const std::string path = folder.file("saved" + std::to_string(step) + ".aie");
        auto keep = ExperimentContent{componentTable, wireTable, freeWireTable};
        installExperiment(fixtures::everyKindWorkbench(step));
        EXPECT_EQ(writeExperimentFile(path, experimentKey()), 1);
        installExperiment(keep);
        return path;
    }

    TempFolder folder;
    platform::ScriptedDesktop desktop;
};

TEST_F(DocumentsTest, SaveClearsTheModifiedFlagOnlyAfterTheFileIsWritten)
{
    // Three saves in turn. A cancelled dialog returns 0 with no message, and a path in a missing
    // folder returns 0 with a message. Only the good path returns 1, clears the flag and reads
    // back as the bench.
    buildSomething();
    desktop.queueFile(std::nullopt);
    EXPECT_EQ(saveExperiment(), 0);
    EXPECT_EQ(experimentModified, 1);
    ASSERT_EQ(desktop.fileDialogs.size(), 1u);
    EXPECT_EQ(desktop.fileDialogs[0].kind, platform::FileDialogRequest::Save);
    EXPECT_EQ(desktop.fileDialogs[0].defaultExtension, "aie");
    EXPECT_TRUE(desktop.messages.empty());

    desktop.queueFile(folder.file("missing folder/x.aie"));
    EXPECT_EQ(saveExperiment(), 0);
    EXPECT_EQ(experimentModified, 1);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_NE(desktop.messages[0].text.find("无法保存实验文件"), std::string::npos);
    EXPECT_EQ(desktop.messages[0].caption, "提示：");

    const std::string path = folder.file("good.aie");
    desktop.queueFile(path);
    EXPECT_EQ(saveExperiment(), 1);
    EXPECT_EQ(experimentModified, 0);
    ExperimentContent back;
    std::string message;
    ASSERT_EQ(readExperimentFile(path, experimentKey(), back, message), 1) << message;
    EXPECT_EQ(back.components, componentTable);
}

TEST_F(DocumentsTest, LeavingAChangedExperimentAsksAndGoesOnOnlyWhenNothingIsLost)
{
    struct Case {
        const char* what;
        int modified;
        std::optional<int> answer;
        // An outer nullopt means no save dialog is expected; an inner nullopt is that dialog being
        // cancelled.
        std::optional<std::optional<std::string>> file;  // the save dialog's answer, when it opens
        bool goOn;
    };
    const std::string target = folder.file("kept.aie");
    const Case cases[] = {
        {"unchanged", 0, std::nullopt, std::nullopt, true},
        {"answered No", 1, AnswerNo, std::nullopt, true},
        {"Yes, dialog cancelled", 1, AnswerYes, std::optional<std::string>(), false},
        {"Yes, write failed", 1, AnswerYes, folder.file("none/x.aie"), false},
        {"Yes, saved", 1, AnswerYes, target, true},
    };
    for (const auto& c : cases) {
        buildSomething();
        experimentModified = c.modified;
        desktop.messages.clear();
        desktop.fileDialogs.clear();
        if (c.answer)
            desktop.queueAnswer(*c.answer);
        if (c.file)
            desktop.queueFile(*c.file);
        EXPECT_EQ(confirmLeavingExperiment(), c.goOn) << c.what;
        if (c.modified) {
            ASSERT_FALSE(desktop.messages.empty()) << c.what;
            EXPECT_EQ(desktop.messages[0].text, SaveQuestion);
            EXPECT_EQ(desktop.messages[0].caption, SaveQuestionCaption);
            // Only the low four bits of the style, the button set, are compared.
            EXPECT_EQ(desktop.messages[0].style & 0xF, platform::MbYesNo);
        } else {
            EXPECT_TRUE(desktop.messages.empty()) << c.what;
        }
        // Together with the next check, every queued answer and file must be used up, and a save
        // dialog opens only in the cases that queued a file.
        EXPECT_EQ(desktop.fileDialogs.size(), c.file ? 1u : 0u) << c.what;
        EXPECT_TRUE(desktop.answers.empty() && desktop.files.empty()) << c.what;
    }
    // Only the Yes, saved case could have written this file.
    EXPECT_TRUE(platform::fileExists(target));
}

TEST_F(DocumentsTest, OpeningAGoodFileReplacesTheWorkbenchAndARefusedOneLeavesItAlone)
{
    const std::string good = savedExperiment(6);
    const std::string damaged = folder.file("damaged.aie");
    ASSERT_TRUE(platform::writeFile(damaged, "no experiment here"));

    buildSomething();
    experimentModified = 0;
    // Snapshots of the tables and kindCounters, so a refused open can be shown to change neither.
    const auto before = ExperimentContent{componentTable, wireTable, freeWireTable};
    const auto countersBefore = kindCounters;
    desktop.queueFile(damaged);
    openExperiment();
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_NE(desktop.messages[0].text.find(damaged), std::string::npos);
    EXPECT_TRUE((ExperimentContent{componentTable, wireTable, freeWireTable} == before));
    EXPECT_EQ(kindCounters, countersBefore);

    const auto expected = fixtures::openedWorkbench(6);
    installExperiment(before);
    // A non-empty tool is set first, so the open can be seen to reset it to empty.
    currentTool = "导线";
    desktop.queueFile(good);
    openExperiment();
    // This is still the one message from the damaged file; the good open adds none.
    EXPECT_EQ(desktop.messages.size(), 1u);
    EXPECT_TRUE(fixtures::workbenchNow() == expected);
    EXPECT_EQ(currentTool, "");
    EXPECT_EQ(experimentModified, 0);
}

TEST_F(DocumentsTest, OpeningAChangedExperimentAsksFirstAndAKeptChoiceOpensNothing)
{
    const std::string good = savedExperiment(1);
    const auto expected = fixtures::openedWorkbench(1);
    buildSomething();
    desktop.queueAnswer(AnswerYes);
    desktop.queueFile(std::nullopt);  // the save dialog is cancelled: stay
    openExperiment();
    // Only the save dialog appeared: the cancelled save stopped the open before its file dialog
    // and left the bench changed.
    EXPECT_EQ(desktop.fileDialogs.size(), 1u);
    EXPECT_EQ(desktop.fileDialogs[0].kind, platform::FileDialogRequest::Save);
    EXPECT_EQ(experimentModified, 1);

    // Answering No skips saving and goes straight to the open dialog.
    desktop.queueAnswer(AnswerNo);
    desktop.queueFile(good);
    openExperiment();
    EXPECT_EQ(desktop.fileDialogs.back().kind, platform::FileDialogRequest::Open);
    EXPECT_EQ(desktop.fileDialogs.back().title, "打开实验：");
    EXPECT_TRUE(fixtures::workbenchNow() == expected);
}

TEST_F(DocumentsTest, NewEmptiesTheWorkbenchAfterTheQuestion)
{
    buildSomething();
    desktop.queueAnswer(AnswerNo);
    newExperiment();
    EXPECT_EQ(componentTable.size(), 0);
    EXPECT_EQ(wireTable.size(), 0);
    EXPECT_EQ(experimentModified, 0);
    EXPECT_EQ(multimeterIndex, 0);
    // New ends on the source tool, not on the empty tool that opening leaves.
    EXPECT_EQ(currentTool, "电源");
}

TEST_F(DocumentsTest, CommandLineExperimentOpensWithoutAskingAndEndsWithTheSelectTool)
{
    const std::string good = savedExperiment(9);
    const auto expected = fixtures::openedWorkbench(9);
    resetProgramTables();
    // No question is asked here; a missing file gives one message naming it and leaves the bench
    // empty.
    openCommandLineExperiment(good);
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_TRUE(fixtures::workbenchNow() == expected);
    EXPECT_EQ(currentTool, "");

    resetProgramTables();
    openCommandLineExperiment(folder.file("nowhere.aie"));
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_NE(desktop.messages[0].text.find("nowhere.aie"), std::string::npos);
    EXPECT_EQ(componentTable.size(), 0);
}

TEST_F(DocumentsTest, WorkbenchPictureIsOfferedOnlyAfterAWriteThatWorked)
{
    platform::Canvas canvas(30, 20);
    canvas.setBackgroundColor(platform::rgb(10, 200, 30));
    canvas.clear();

    // A cancelled dialog writes nothing and shows nothing.
    desktop.queueFile(std::nullopt);
    saveWorkbenchPicture(&canvas);
    EXPECT_TRUE(desktop.messages.empty());

    desktop.queueFile(folder.file("no folder/bench.BMP"));
    saveWorkbenchPicture(&canvas);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_NE(desktop.messages[0].text.find("无法保存图片文件"), std::string::npos);

    const std::string path = folder.file("bench.jpg");
    desktop.queueFile(path);
    desktop.queueAnswer(AnswerYes);
    saveWorkbenchPicture(&canvas);
    ASSERT_EQ(desktop.messages.size(), 2u);
    EXPECT_EQ(desktop.messages[1].text, "成功保存实验区图片，是否查看？");
    EXPECT_EQ(desktop.messages[1].caption, "信息：");
    EXPECT_EQ(desktop.messages[1].style, 548);
    EXPECT_EQ(desktop.fileDialogs.back().defaultExtension, "BMP");
    // The file holds the canvas's BMP bytes even though the chosen name ends in .jpg.
    EXPECT_EQ(platform::readFile(path), canvas.snapshotBmp());
    // Answering Yes to the question hands the saved path to the desktop to open.
    ASSERT_EQ(desktop.opened.size(), 1u);
    EXPECT_EQ(desktop.opened[0], path);

    // 是, and no program can show the picture: the user hears of it.
    desktop.openingFails = true;
    desktop.queueFile(path);
    desktop.queueAnswer(AnswerYes);
    saveWorkbenchPicture(&canvas);
    // Four messages in all: the earlier two, this save's question and then the failure notice.
    ASSERT_EQ(desktop.messages.size(), 4u);
    EXPECT_EQ(desktop.messages[3].text, "没有找到能打开文件“" + path + "”的程序。");
    EXPECT_EQ(desktop.messages[3].caption, "提示：");
}

}  // namespace
