#pragma once
// Everything that waits for the user or hands work to the desktop: message
// boxes, file dialogs and opening a file with its associated program. All of
// it goes through one seam, so tests answer from a script and never block.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Message box style values, combined with |: buttons, icon, default button.
inline constexpr int MbOk = 0;
inline constexpr int MbOkCancel = 1;
inline constexpr int MbAbortRetryIgnore = 2;
inline constexpr int MbYesNoCancel = 3;
inline constexpr int MbYesNo = 4;
inline constexpr int MbRetryCancel = 5;
inline constexpr int MbIconStop = 0x10;
inline constexpr int MbIconQuestion = 0x20;
inline constexpr int MbIconExclamation = 0x30;
inline constexpr int MbIconInformation = 0x40;
inline constexpr int MbDefaultButton1 = 0x000;
inline constexpr int MbDefaultButton2 = 0x100;
inline constexpr int MbDefaultButton3 = 0x200;

// Message box answers.
inline constexpr int AnswerOk = 0;
inline constexpr int AnswerCancel = 1;
inline constexpr int AnswerAbort = 2;
inline constexpr int AnswerRetry = 3;
inline constexpr int AnswerIgnore = 4;
inline constexpr int AnswerYes = 5;
inline constexpr int AnswerNo = 6;

// The caption shown when the caller gives none.
inline constexpr std::string_view DefaultMessageCaption = "信息：";

struct MessageRequest {
    std::string text;
    std::string caption; // as shown: DefaultMessageCaption when none was given
    int style = MbOk;
};

struct FileDialogRequest {
    enum Kind { Open, Save };
    Kind kind = Open;
    std::string title;
    std::string fileName;         // initial name (may be empty)
    std::string defaultExtension; // without the dot, e.g. "BMP"; added to a name typed without one
    std::string filter;           // "description|pattern|description|pattern", patterns joined by ";"
};

// Shows a message box without an owner window; every window of the program
// takes no input while it is up. Returns one of the Answer values.
int messageBox(std::string_view text, std::string_view caption = {}, int style = MbOk);

// The full path chosen, or nothing when the user cancelled.
std::optional<std::string> fileDialog(const FileDialogRequest& request);

// Hands the file to the desktop's program for its type (the path as one
// argument, never a shell command line). When no program can open it, at
// once or as soon as the desktop says so, the user is told so in a message
// box that names the file; `hint` (may be empty) is a line added below.
// False when the failure was known at once.
bool openWithAssociatedProgram(const std::string& path, std::string_view hint = {});

// The text of that message box.
std::string noProgramMessage(const std::string& path, std::string_view hint = {});

// The seam. The real desktop is used unless a replacement is installed.
class Desktop {
public:
    virtual ~Desktop() = default;
    virtual int messageBox(const MessageRequest& request) = 0;
    virtual std::optional<std::string> fileDialog(const FileDialogRequest& request) = 0;
    // Hands the file over; calls `failed` (now or later, once at most) when
    // no program could open it.
    virtual void openWithAssociatedProgram(const std::string& path, std::function<void()> failed) = 0;
};

// Installs a replacement (nullptr: back to the real desktop); returns the old one.
Desktop* installDesktop(Desktop* desktop);

// The machine's own desktop, whatever is installed (tests of its launcher).
Desktop& realDesktop();

// For tests: answers from queues and records every request. While it lives it
// is installed. Unscripted message boxes answer with their default button;
// unscripted file dialogs are cancelled; opening a file works unless
// `openingFails` is set.
class ScriptedDesktop : public Desktop {
public:
    ScriptedDesktop();
    ~ScriptedDesktop() override;
    ScriptedDesktop(const ScriptedDesktop&) = delete;
    ScriptedDesktop& operator=(const ScriptedDesktop&) = delete;

    void queueAnswer(int answer) { answers.push_back(answer); }
    void queueFile(std::optional<std::string> path) { files.push_back(std::move(path)); }

    std::deque<int> answers;
    std::deque<std::optional<std::string>> files;
    std::vector<MessageRequest> messages;
    std::vector<FileDialogRequest> fileDialogs;
    std::vector<std::string> opened;
    bool openingFails = false; // no program can open any file

    int messageBox(const MessageRequest& request) override;
    std::optional<std::string> fileDialog(const FileDialogRequest& request) override;
    void openWithAssociatedProgram(const std::string& path, std::function<void()> failed) override;

private:
    Desktop* previous_ = nullptr;
};

// The answer a message box gives when the user presses Enter at once: its
// default button (the first button when the default names a button it lacks).
int defaultAnswer(int style);

// The extension handling of file dialogs: a file name whose last part has no
// extension gets "." and the default extension.
std::string withDefaultExtension(const std::string& path, const std::string& defaultExtension);

} // namespace platform
