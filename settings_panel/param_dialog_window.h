#pragma once
// The parameter dialog on screen: its form, and the runner that shows it
// modally, mirrors the dialog's model into its controls and hands the
// user's actions to the dialog's handlers.
#include "platform/forms.h"

platform::WindowForm paramDialogForm();

// Installs the runner (paramDialogRunner) that shows the real dialog.
void installParamDialogWindow();

// Whether a typed character may go into "参数编辑框" for the dialog's mode:
// an integer takes digits only, a decimal number also the point, a sign and
// the non-ASCII marks of ideal meters ("≈", "∞", "无穷大"); a name anything.
bool acceptsParamCharacter(const std::string& typed);
