/*
 * Implements the dialog and file-opening functions by sending each free function through
 * current(), which uses the installed replacement Desktop if there is one, else the static
 * RealDesktop. RealDesktop builds Qt message boxes and Qt's own file dialogs, each run with a
 * detail::NestedLoop alive, and starts xdg-open without waiting for it. ScriptedDesktop installs
 * itself when constructed and reinstalls its predecessor when destroyed, so nested instances
 * unwind correctly only in reverse order of creation. defaultAnswer and withDefaultExtension serve
 * both desktops, so scripted results follow the same rules as real ones.
 */
#include "platform/desktop.h"

#include "platform/dispatch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

namespace platform {
namespace {

// The size is passed explicitly, so the view need not be null-terminated.
QString qtext(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The buttons of each style, left to right, as answers.
std::vector<int> buttonsOf(int style)
{
    // The low nibble picks the button set: MbYesNo | MbIconQuestion is 0x24, which masks to 4 and
    // gives Yes, No. Unknown values fall back to a lone OK.
    switch (style & 0xF) {
    case MbOkCancel: return {AnswerOk, AnswerCancel};
    case MbAbortRetryIgnore: return {AnswerAbort, AnswerRetry, AnswerIgnore};
    case MbYesNoCancel: return {AnswerYes, AnswerNo, AnswerCancel};
    case MbYesNo: return {AnswerYes, AnswerNo};
    case MbRetryCancel: return {AnswerRetry, AnswerCancel};
    default: return {AnswerOk};
    }
}

QString buttonText(int answer)
{
    switch (answer) {
    case AnswerCancel: return QStringLiteral("取消");
    case AnswerAbort: return QStringLiteral("中止");
    case AnswerRetry: return QStringLiteral("重试");
    case AnswerIgnore: return QStringLiteral("忽略");
    case AnswerYes: return QStringLiteral("是");
    case AnswerNo: return QStringLiteral("否");
    default: return QStringLiteral("确定");
    }
}

QMessageBox::Icon iconOf(int style)
{
    // The second nibble picks the icon, so 0x134 masks to 0x30 and gives Warning; no icon bits
    // means no icon.
    switch (style & 0xF0) {
    case MbIconStop: return QMessageBox::Critical;
    case MbIconQuestion: return QMessageBox::Question;
    case MbIconExclamation: return QMessageBox::Warning;
    case MbIconInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// "desc|*.a;*.b|desc2|*.*" becomes Qt's "desc (*.a *.A *.b *.B)" entries.
// Patterns match either case, as they do on the desktops the files come from.
QStringList nameFilters(const std::string& filter)
{
    // Parts alternate description and pattern list; the loop needs i + 1, so a trailing
    // description without patterns is dropped. "Bitmaps|*.bmp" gives "Bitmaps (*.bmp *.BMP)".
    const QStringList parts = qtext(filter).split(QLatin1Char('|'));
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString trimmed = p.trimmed();
            // The contains check drops repeats, so "*.*" appears once although all three variants
            // are equal.
            for (const QString& variant : {trimmed, trimmed.toLower(), trimmed.toUpper()})
                if (!patterns.contains(variant))
                    patterns << variant;
        }
        out << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return out;
}

class RealDesktop : public Desktop {
public:
    int messageBox(const MessageRequest& request) override
    {
        QMessageBox box;
        box.setWindowTitle(qtext(request.caption));
        box.setText(qtext(request.text));
        box.setIcon(iconOf(request.style));
        box.setWindowModality(Qt::ApplicationModal);
        const std::vector<int> answers = buttonsOf(request.style);
        std::vector<QPushButton*> buttons;
        for (int answer : answers)
            buttons.push_back(box.addButton(buttonText(answer), QMessageBox::AcceptRole));
        const int def = defaultAnswer(request.style);
        for (std::size_t i = 0; i < answers.size(); ++i) {
            if (answers[i] == def)
                box.setDefaultButton(buttons[i]);
            // Escape and the close button mean Cancel where there is one,
            // else the last button (No, Ignore) or the only one (OK).
            if (answers[i] == AnswerCancel || i + 1 == answers.size())
                box.setEscapeButton(buttons[i]);
        }
        detail::NestedLoop nested;
        box.exec();
        for (std::size_t i = 0; i < answers.size(); ++i)
            if (box.clickedButton() == buttons[i])
                return answers[i];
        // Reached only when no listed button was clicked; it gives the same last answer that
        // Escape would.
        return answers.back();
    }

    std::optional<std::string> fileDialog(const FileDialogRequest& request) override
    {
        QFileDialog dialog(nullptr, qtext(request.title));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setWindowModality(Qt::ApplicationModal);
        const bool save = request.kind == FileDialogRequest::Save;
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // Save accepts a name that does not exist yet; Open requires an existing file.
        dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        const QStringList filters = nameFilters(request.filter);
        if (!filters.isEmpty())
            dialog.setNameFilters(filters);
        if (!request.defaultExtension.empty())
            dialog.setDefaultSuffix(qtext(request.defaultExtension));
        if (!request.fileName.empty())
            dialog.selectFile(qtext(request.fileName));
        detail::NestedLoop nested;
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        const std::string path = dialog.selectedFiles().first().toStdString();
        // Save paths get the same extension rule that ScriptedDesktop applies, so real and
        // scripted results agree.
        return save ? withDefaultExtension(path, request.defaultExtension) : path;
    }

    // xdg-open finds the desktop's program for the file. Where no desktop
    // runs it starts the program itself and waits for it, so it is watched
    // without waiting: it fails to start, says that no program fits (3) or
    // that the file is missing (2), or fails while the program starts.
    void openWithAssociatedProgram(const std::string& path, std::function<void()> failed) override
    {
        // Both signal handlers share one callback; std::exchange empties it before the call, so
        // `failed` runs at most once even if both signals report a failure.
        auto report = std::make_shared<std::function<void()>>(std::move(failed));
        auto fail = [report] {
            if (*report)
                std::exchange(*report, nullptr)();
        };
        // Parented to the application so it outlives this call; each handler that ends the process
        // schedules its deletion with deleteLater.
        auto* process = new QProcess(QCoreApplication::instance());
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        // Standard input is the null device, so the child cannot read the program's terminal.
        process->setStandardInputFile(QProcess::nullDevice());
        auto clock = std::make_shared<QElapsedTimer>();
        QObject::connect(process, &QProcess::errorOccurred, process, [process, fail](QProcess::ProcessError e) {
            if (e != QProcess::FailedToStart)
                return;
            process->deleteLater();
            fail();
        });
        QObject::connect(process, &QProcess::finished, process,
                         [process, fail, clock](int code, QProcess::ExitStatus status) {
                             process->deleteLater();
                             // A program that ends with an error long after it
                             // showed the file is no failure to open it; nor is
                             // the end of the program (Crash: killed at exit).
                             if (status == QProcess::NormalExit && code != 0 &&
                                 (code == 2 || code == 3 || clock->elapsed() < StartingTime))
                                 fail();
                         });
        // Started before start() so elapsed() counts from the launch.
        clock->start();
        // An absolute path: a file name cannot be read as an option.
        process->start(QStringLiteral("xdg-open"), {QFileInfo(qtext(path)).absoluteFilePath()});
    }

private:
    static constexpr qint64 StartingTime = 5000; // ms
};

Desktop*& installed()
{
    // One pointer for the whole program; returning a reference lets installDesktop assign through
    // it.
    static Desktop* desktop = nullptr;
    return desktop;
}

Desktop& current()
{
    Desktop* d = installed();
    return d ? *d : realDesktop();
}

} // namespace

Desktop& realDesktop()
{
    static RealDesktop real;
    return real;
}

int defaultAnswer(int style)
{
    const std::vector<int> answers = buttonsOf(style);
    // Bits 8 to 11 index the buttons: MbDefaultButton2 (0x100) gives index 1. MbYesNo |
    // MbDefaultButton3 gives index 2, past the two buttons, so the answer is No.
    const std::size_t index = static_cast<std::size_t>((style >> 8) & 0xF);
    // A default naming a button the box lacks falls on its last button.
    return index < answers.size() ? answers[index] : answers.back();
}

std::string withDefaultExtension(const std::string& path, const std::string& defaultExtension)
{
    if (defaultExtension.empty())
        return path;
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    // A dot counts only after the last slash and not directly after it: "/d/.cfg" becomes
    // "/d/.cfg.BMP", and "a.b/file" becomes "a.b/file.BMP".
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    return hasExtension ? path : path + "." + defaultExtension;
}

int messageBox(std::string_view text, std::string_view caption, int style)
{
    // The empty caption is replaced here, so recorded requests hold the caption as shown.
    MessageRequest request{std::string(text), std::string(caption.empty() ? DefaultMessageCaption : caption), style};
    return current().messageBox(request);
}

std::optional<std::string> fileDialog(const FileDialogRequest& request)
{
    return current().fileDialog(request);
}

std::string noProgramMessage(const std::string& path, std::string_view hint)
{
    // The hint goes on its own line, after a CRLF.
    std::string text = "没有找到能打开文件“" + path + "”的程序。";
    if (!hint.empty())
        text += "\r\n" + std::string(hint);
    return text;
}

bool openWithAssociatedProgram(const std::string& path, std::string_view hint)
{
    // Known at once while the call runs; told to the user whenever it comes.
    auto running = std::make_shared<bool>(true);
    // Set only when the callback runs before the desktop call returns.
    auto failedAtOnce = std::make_shared<bool>(false);
    // The message text is captured by value so it is still valid when a failure arrives after this
    // function has returned.
    current().openWithAssociatedProgram(path, [running, failedAtOnce, text = noProgramMessage(path, hint)] {
        if (*running)
            *failedAtOnce = true;
        messageBox(text, "提示：", MbOk | MbIconExclamation);
    });
    *running = false;
    return !*failedAtOnce;
}

Desktop* installDesktop(Desktop* desktop)
{
    Desktop* old = installed();
    installed() = desktop;
    return old;
}

// Installs itself during construction and remembers what it replaced.
ScriptedDesktop::ScriptedDesktop() : previous_(installDesktop(this)) {}

ScriptedDesktop::~ScriptedDesktop()
{
    // Restores whatever was installed before, which may be nullptr for the real desktop.
    installDesktop(previous_);
}

int ScriptedDesktop::messageBox(const MessageRequest& request)
{
    messages.push_back(request);
    // An empty queue answers with the style's default button, as if Enter were pressed.
    if (answers.empty())
        return defaultAnswer(request.style);
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

std::optional<std::string> ScriptedDesktop::fileDialog(const FileDialogRequest& request)
{
    fileDialogs.push_back(request);
    if (files.empty())
        return std::nullopt;
    // A queued nullopt cancels this one dialog; the path is moved out of the queue before it is
    // popped.
    std::optional<std::string> path = std::move(files.front());
    files.pop_front();
    if (path && request.kind == FileDialogRequest::Save)
        return withDefaultExtension(*path, request.defaultExtension);
    return path;
}

void ScriptedDesktop::openWithAssociatedProgram(const std::string& path, std::function<void()> failed)
{
    opened.push_back(path);
    // The callback runs synchronously, so the free openWithAssociatedProgram reports false.
    if (openingFails && failed)
        failed();
}

} // namespace platform
