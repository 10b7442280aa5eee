/*
 * Carries out the experiment file commands through the platform's file dialogs and message boxes.
 * New and open first pass through confirmLeavingExperiment, which may itself run saveExperiment. A
 * read goes into a local ExperimentContent, and only a successful read leads to installExperiment
 * and analyzeWorkbench. experimentModified is cleared here only by a save that wrote its file.
 */
#include "app/documents.h"

#include "app/experiment_file.h"
#include "app/neighbours.h"
#include "app/tables/upcalls.h"
#include "app/tables/workbench_tables.h"
#include "platform/canvas.h"
#include "platform/desktop.h"
#include "platform/files.h"

namespace {

constexpr const char* ExperimentFilter = "实验文件(*.aie)|*.aie|所有文件(*.*)|*.*";
constexpr const char* PictureFilter =
    "图片文件(*.BMP)|*.BMP|支持的图象文件(JPG,BMP,GIF)|*.jpg;*.bmp;*.gif|所有文件(*.*)|*.*";
constexpr int InformationOk = platform::MbOk | platform::MbIconInformation;

std::optional<std::string> askForFile(platform::FileDialogRequest::Kind kind, const char* title,
                                      const char* extension, const char* filter)
{
    platform::FileDialogRequest request;
    request.kind = kind;
    request.title = title;
    // Each dialog starts with no file name filled in.
    request.fileName = "";
    request.defaultExtension = extension;
    request.filter = filter;
    return platform::fileDialog(request);
}

void tell(const std::string& text)
{
    platform::messageBox(text, "提示：", InformationOk);
}

}  // namespace

int saveExperiment()
{
    auto path = askForFile(platform::FileDialogRequest::Save, "保存实验：", "aie", ExperimentFilter);
    if (!path)
        return 0;
    if (!writeExperimentFile(*path, experimentKey())) {
        tell("无法保存实验文件“" + *path + "”。\r\n请检查文件夹能否写入、磁盘是否已满，然后换个位置再保存。");
        return 0;
    }
    // Cleared only after a write that worked, so after a failed save the question comes again on
    // the next leave.
    experimentModified = 0;
    return 1;
}

bool confirmLeavingExperiment()
{
    if (!experimentModified)
        return true;
    int answer = platform::messageBox(SaveQuestion, SaveQuestionCaption, platform::MbYesNo | platform::MbIconQuestion);
    // Any answer but Yes lets the caller go on unsaved; with Yes, a cancelled or failed save stops
    // it.
    if (answer != platform::AnswerYes)
        return true;
    return saveExperiment() == 1;
}

void newExperiment()
{
    if (!confirmLeavingExperiment())
        return;
    resetWorkbench();
}

void openExperiment()
{
    if (!confirmLeavingExperiment())
        return;
    auto path = askForFile(platform::FileDialogRequest::Open, "打开实验：", "aie", ExperimentFilter);
    if (!path)
        return;
    ExperimentContent content;
    std::string message;
    // The content is read into a local first, so a refused file leaves the workbench untouched.
    if (!readExperimentFile(*path, experimentKey(), content, message)) {
        tell(message);
        return;
    }
    // The reset comes only after a complete read, then the tool, the content and the analysis
    // follow.
    resetWorkbench();
    makeSelectToolCurrent();
    installExperiment(std::move(content));
    analyzeWorkbench();
}

void openCommandLineExperiment(const std::string& path)
{
    ExperimentContent content;
    std::string message;
    if (!readExperimentFile(path, experimentKey(), content, message)) {
        tell(message);
        return;
    }
    // No reset here, and the select tool is made current after the analysis, the reverse of the
    // order in openExperiment.
    installExperiment(std::move(content));
    analyzeWorkbench();
    makeSelectToolCurrent();
}

void saveWorkbenchPicture(const platform::Canvas* canvas)
{
    auto path = askForFile(platform::FileDialogRequest::Save, "保存实验区图片：", "BMP", PictureFilter);
    if (!path)
        return;
    // A null canvas or an empty snapshot is reported the same way as a failed write.
    const platform::Bytes picture = canvas ? canvas->snapshotBmp() : platform::Bytes();
    if (picture.empty() || !platform::writeFile(*path, picture)) {
        tell("无法保存图片文件“" + *path + "”。\r\n请检查文件夹能否写入、磁盘是否已满。");
        return;
    }
    // 548: Yes and No, the question mark, no caption of its own.
    if (platform::messageBox("成功保存实验区图片，是否查看？", {}, 548) == platform::AnswerYes)
        platform::openWithAssociatedProgram(*path);
}
