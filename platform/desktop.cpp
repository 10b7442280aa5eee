#include "platform/desktop.h"

#include "platform/dispatch.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QUrl>

#include <vector>

namespace platform {
namespace {

QString qtext(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The buttons of each style, left to right, as answers.
std::vector<int> buttonsOf(int style)
{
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
    const QStringList parts = qtext(filter).split(QLatin1Char('|'));
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString trimmed = p.trimmed();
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
        return answers.back();
    }

    std::optional<std::string> fileDialog(const FileDialogRequest& request) override
    {
        QFileDialog dialog(nullptr, qtext(request.title));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setWindowModality(Qt::ApplicationModal);
        const bool save = request.kind == FileDialogRequest::Save;
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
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
        return save ? withDefaultExtension(path, request.defaultExtension) : path;
    }

    bool openWithAssociatedProgram(const std::string& path) override
    {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(qtext(path)));
    }
};

Desktop*& installed()
{
    static Desktop* desktop = nullptr;
    return desktop;
}

Desktop& current()
{
    static RealDesktop real;
    Desktop* d = installed();
    return d ? *d : real;
}

} // namespace

int defaultAnswer(int style)
{
    const std::vector<int> answers = buttonsOf(style);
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
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    return hasExtension ? path : path + "." + defaultExtension;
}

int messageBox(std::string_view text, std::string_view caption, int style)
{
    MessageRequest request{std::string(text), std::string(caption.empty() ? DefaultMessageCaption : caption), style};
    return current().messageBox(request);
}

std::optional<std::string> fileDialog(const FileDialogRequest& request)
{
    return current().fileDialog(request);
}

bool openWithAssociatedProgram(const std::string& path)
{
    return current().openWithAssociatedProgram(path);
}

Desktop* installDesktop(Desktop* desktop)
{
    Desktop* old = installed();
    installed() = desktop;
    return old;
}

ScriptedDesktop::ScriptedDesktop() : previous_(installDesktop(this)) {}

ScriptedDesktop::~ScriptedDesktop()
{
    installDesktop(previous_);
}

int ScriptedDesktop::messageBox(const MessageRequest& request)
{
    messages.push_back(request);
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
    std::optional<std::string> path = std::move(files.front());
    files.pop_front();
    if (path && request.kind == FileDialogRequest::Save)
        return withDefaultExtension(*path, request.defaultExtension);
    return path;
}

bool ScriptedDesktop::openWithAssociatedProgram(const std::string& path)
{
    opened.push_back(path);
    return true;
}

} // namespace platform
