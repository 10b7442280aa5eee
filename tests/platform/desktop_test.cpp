#include <gtest/gtest.h>

#include "platform/desktop.h"

using namespace platform;

TEST(MessageBox, AnswersFromTheScriptAndRecordsWhatWasAsked)
{
    ScriptedDesktop desktop;
    desktop.queueAnswer(AnswerYes);
    EXPECT_EQ(messageBox("成功保存电路图片，是否查看？", "", 548), AnswerYes);
    EXPECT_EQ(messageBox("没有元件与电源相连。", "提示：", MbIconInformation), AnswerOk); // unscripted: default button
    ASSERT_EQ(desktop.messages.size(), 2u);
    EXPECT_EQ(desktop.messages[0].caption, "信息："); // no caption given
    EXPECT_EQ(desktop.messages[0].style, 548);
    EXPECT_EQ(desktop.messages[1].caption, "提示：");
    EXPECT_EQ(desktop.messages[1].text, "没有元件与电源相连。");
}

TEST(MessageBox, DefaultButtonOfEachStyle)
{
    const struct {
        int style;
        int answer;
    } cases[] = {
        {MbOk, AnswerOk},
        {MbOkCancel | MbDefaultButton2, AnswerCancel},
        {MbYesNoCancel, AnswerYes},
        {MbYesNoCancel | MbDefaultButton3, AnswerCancel},
        {MbAbortRetryIgnore | MbDefaultButton2, AnswerRetry},
        {MbRetryCancel, AnswerRetry},
        {548, AnswerNo}, // Yes/No with a third default button: the last button
        {MbYesNo | MbIconQuestion, AnswerYes},
    };
    for (const auto& c : cases)
        EXPECT_EQ(defaultAnswer(c.style), c.answer) << c.style;
}

TEST(FileDialog, ScriptedPathsGetTheDefaultExtensionWhenTypedWithoutOne)
{
    ScriptedDesktop desktop;
    desktop.queueFile("/tmp/图/电路");
    desktop.queueFile("/tmp/a.b/picture.jpg");
    desktop.queueFile(std::nullopt);
    FileDialogRequest save{FileDialogRequest::Save, "保存电路图：", "", "BMP",
                           "图片文件(*.BMP)|*.BMP|所有文件(*.*)|*.*"};
    EXPECT_EQ(fileDialog(save), "/tmp/图/电路.BMP");
    EXPECT_EQ(fileDialog(save), "/tmp/a.b/picture.jpg");
    EXPECT_EQ(fileDialog(save), std::nullopt);
    EXPECT_EQ(fileDialog(save), std::nullopt); // nothing scripted: cancelled
    ASSERT_EQ(desktop.fileDialogs.size(), 4u);
    EXPECT_EQ(desktop.fileDialogs[0].title, "保存电路图：");
    EXPECT_EQ(desktop.fileDialogs[0].defaultExtension, "BMP");
}

TEST(FileDialog, DefaultExtensionRule)
{
    const struct {
        const char* typed;
        const char* result;
    } cases[] = {
        {"/home/u/x", "/home/u/x.BMP"},
        {"/home/u.v/x", "/home/u.v/x.BMP"},
        {"/home/u/x.bmp", "/home/u/x.bmp"},
        {"/home/u/.hidden", "/home/u/.hidden.BMP"},
        {"x", "x.BMP"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withDefaultExtension(c.typed, "BMP"), c.result);
    EXPECT_EQ(withDefaultExtension("/a/x", ""), "/a/x");
}

TEST(Desktop, OpeningAFileIsRecordedAndTheSeamIsRemovedAfterwards)
{
    {
        ScriptedDesktop outer;
        {
            ScriptedDesktop inner;
            EXPECT_TRUE(openWithAssociatedProgram("/tmp/电路图.bmp"));
            ASSERT_EQ(inner.opened.size(), 1u);
            EXPECT_EQ(inner.opened[0], "/tmp/电路图.bmp");
        }
        messageBox("back to the outer script");
        EXPECT_EQ(outer.messages.size(), 1u);
        EXPECT_TRUE(outer.opened.empty());
    }
    EXPECT_EQ(installDesktop(nullptr), nullptr);
}
