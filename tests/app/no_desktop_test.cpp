// The program started where there is no desktop to show it on.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

TEST(NoDesktop, TheProgramSaysHowToStartItAndEndsWithStatusOne)
{
    // Copies the test's own environment and removes the three variables that could supply a
    // display or force a platform, so the program finds no desktop on any test machine.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ZK_PROGRAM), {});
    // Allows sixty seconds, so a hang fails here instead of blocking the run.
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit); // not the toolkit's abort
    EXPECT_EQ(program.exitCode(), 1);
    const QString said = QString::fromUtf8(program.readAllStandardError());
    // Requires exactly one newline, so the message is a single line.
    EXPECT_EQ(said.count(QLatin1Char('\n')), 1) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("graphical desktop"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("xvfb-run ./zk.sh run"))) << said.toStdString();
    EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
}
