#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>

#include <fstream>
#include <set>
#include <string>

#include "platform/bmp.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/window.h"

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

TEST(Desktop, AFileNoProgramCanOpenIsToldToTheUserWithItsPath)
{
    ScriptedDesktop desktop;
    desktop.openingFails = true;
    EXPECT_FALSE(openWithAssociatedProgram("/tmp/实验区.BMP"));
    EXPECT_FALSE(openWithAssociatedProgram("/tmp/帮助.chm", "请安装阅读器。"));
    ASSERT_EQ(desktop.messages.size(), 2u);
    EXPECT_EQ(desktop.messages[0].text, "没有找到能打开文件“/tmp/实验区.BMP”的程序。");
    EXPECT_EQ(desktop.messages[0].caption, "提示：");
    EXPECT_EQ(desktop.messages[1].text, "没有找到能打开文件“/tmp/帮助.chm”的程序。\r\n请安装阅读器。");
    EXPECT_EQ(desktop.opened.size(), 2u);

    desktop.openingFails = false;
    EXPECT_TRUE(openWithAssociatedProgram("/tmp/电路图.BMP"));
    EXPECT_EQ(desktop.messages.size(), 2u);
}

namespace {

// The machine's desktop with a stand-in for xdg-open on the PATH: a script
// that writes its arguments into a file and ends with a given code.
class RealLauncher : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        oldPath = qgetenv("PATH");
        qputenv("PATH", dir.path().toUtf8());
    }
    void TearDown() override { qputenv("PATH", oldPath); }

    void standIn(int exitCode)
    {
        QFile script(dir.filePath("xdg-open"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s|' \"$@\" > \"%1.tmp\"\n/bin/mv \"%1.tmp\" \"%1\"\nexit %2\n")
                         .arg(dir.filePath("arguments"))
                         .arg(exitCode)
                         .toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Opens the file and lets events run until the stand-in has been called
    // and has ended (or the launch failed); true when the failure came.
    bool openAndWait(const std::string& path)
    {
        bool failed = false;
        realDesktop().openWithAssociatedProgram(path, [&failed] { failed = true; });
        QElapsedTimer waited;
        waited.start();
        while (!failed && waited.elapsed() < 10000) {
            platform::processPendingEvents();
            if (QFile::exists(dir.filePath("arguments")) && waited.elapsed() > 300)
                break;
            QThread::msleep(10);
        }
        // The end of the process is seen by the event loop.
        for (int i = 0; i < 50 && !failed; ++i) {
            platform::processPendingEvents();
            QThread::msleep(10);
        }
        return failed;
    }

    std::string arguments() const
    {
        QFile f(dir.filePath("arguments"));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("<not called>");
    }

    QTemporaryDir dir;
    QByteArray oldPath;
};

} // namespace

TEST_F(RealLauncher, ReportsWhenNoProgramFitsOrTheLauncherIsMissing)
{
    standIn(3); // xdg-open: no method available for opening the file
    EXPECT_TRUE(openAndWait("/tmp/电路 图.BMP"));
    // The path reaches it as one argument, spaces and all.
    EXPECT_EQ(arguments(), "/tmp/电路 图.BMP|");

    QFile::remove(dir.filePath("arguments"));
    standIn(0);
    EXPECT_FALSE(openAndWait("/tmp/电路图.BMP"));
    EXPECT_EQ(arguments(), "/tmp/电路图.BMP|");

    QFile::remove(dir.filePath("xdg-open"));
    EXPECT_TRUE(openAndWait("/tmp/电路图.BMP"));
}

TEST_F(RealLauncher, ARelativeNameIsHandedOverAsAnAbsolutePath)
{
    standIn(0);
    EXPECT_FALSE(openAndWait("-h"));
    EXPECT_EQ(arguments(), QDir::current().filePath("-h").toStdString() + "|");
}

namespace {

// What a command prints on its standard output, trimmed; empty when it
// cannot be run or fails.
std::string outputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed().toStdString();
}

// The packages scripts/setup.sh installs.
std::set<std::string> setUpPackages()
{
    std::set<std::string> names;
    std::ifstream list(ZK_PACKAGE_LIST);
    for (std::string line; std::getline(list, line);)
        if (!line.empty() && line[0] != '#')
            names.insert(line);
    return names;
}

} // namespace

// A picture saved by the program and answered "是" goes to xdg-open, which
// must find a viewer for it on a machine set up by scripts/setup.sh: the
// picture's type has a default program, its desktop file is installed by
// one of the set-up's packages, and the program it starts is there.
TEST(SetUpDesktop, ASavedPictureHasAViewerThatTheSetUpInstalls)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString picture = dir.filePath("电路图.BMP");
    ASSERT_TRUE(writeFile(picture.toStdString(), encodeBmp(Image(5, 3, rgb(200, 30, 30)))));
    const std::string type = outputOf("xdg-mime", {"query", "filetype", picture});
    ASSERT_EQ(type, "image/bmp");

    const std::string desktopFile = outputOf("xdg-mime", {"query", "default", QString::fromStdString(type)});
    ASSERT_FALSE(desktopFile.empty()) << "no default program for " << type;
    const QString installed = QStandardPaths::locate(QStandardPaths::ApplicationsLocation,
                                                     QString::fromStdString(desktopFile));
    ASSERT_FALSE(installed.isEmpty()) << desktopFile << " is not installed";

    // "gpicview: /usr/share/applications/gpicview.desktop"
    const std::string owner = outputOf("dpkg-query", {"-S", installed});
    const std::string package = owner.substr(0, owner.find(':'));
    EXPECT_TRUE(setUpPackages().count(package)) << installed.toStdString() << " comes from '" << package
                                                << "', which scripts/packages.txt does not list";

    QSettings entry(installed, QSettings::IniFormat);
    const QString exec = entry.value("Desktop Entry/Exec").toString().section(' ', 0, 0);
    EXPECT_FALSE(QStandardPaths::findExecutable(exec).isEmpty()) << exec.toStdString();
}
