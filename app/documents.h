#pragma once
// New, open and save of experiments, the command-line experiment, leaving
// an experiment that was changed, and the picture of the workbench.
#include <string>

namespace platform {
class Canvas;
}

inline constexpr const char* SaveQuestion = "当前实验已经被修改，请问是否保存？";
inline constexpr const char* SaveQuestionCaption = "询问：";

// Asks for a file name and saves the workbench there. 1 when the file was
// written (experimentModified is cleared only then), 0 when the dialog was
// cancelled or the write failed (which is reported).
int saveExperiment();

// While experimentModified is set, asks whether to save. True when the
// caller may go on: nothing to save, the answer No, or a save that worked.
bool confirmLeavingExperiment();

// "新建实验": asks to save, then empties the workbench.
void newExperiment();

// "打开实验": asks to save, asks for the file, reads it; only a file that is
// read completely replaces the workbench (which is reset first), the select
// tool is made current and the circuit analysed. A refused file is
// reported and the workbench stays as it was.
void openExperiment();

// The experiment named on the command line, at start-up: read the same way,
// without a reset, ending with the select tool.
void openCommandLineExperiment(const std::string& path);

// Saves the given canvas as a BMP picture under a name the user chooses and
// offers to show it; the question comes only after a write that worked.
void saveWorkbenchPicture(const platform::Canvas* canvas);
