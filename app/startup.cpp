// Start-up and shutdown of the program and the main window's own events.
#include <cstdlib>

#include "app/documents.h"
#include "app/frame.h"
#include "app/main_window.h"
#include "app/main_window_bindings.h"
#include "app/main_window_layout.h"
#include "app/reset_workbench.h"
#include "app/tables/kinds.h"
#include "app/tables/upcalls.h"
#include "app/tables/workbench_tables.h"
#include "diagram/reduce/driver.h"
#include "diagram/render/diagram_window.h"
#include "workbench_view/instrument_windows.h"
#include "workbench_view/workbench_pictures.h"
#include "workbench_view/workbench_redraw.h"
#include "platform/files.h"
#include "settings_panel/panel_controls.h"
#include "workbench_edit/tool_box.h"

// An empty function gives no arguments (see onMainWindowCreated).
std::function<std::vector<std::string>()> commandLineSource = platform::commandLineArguments;

namespace {
// Set by leaveProgram after the user confirms, so the close query that mainWindow().close()
// triggers does not ask again.
bool leavingConfirmed = false;
// Blocks re-entry while onMainWindowResized resizes the window and moves controls.
bool layingOut = false;
}  // namespace

platform::Window mainWindow()
{
    return platform::findWindow(mainform::Window);
}

void freeProgramTables()
{
    componentTable.clear();
    wireTable.clear();
    freeWireTable.clear();
    motorTable.clear();
    bellTable.clear();
    kindNames.clear();
    kindButtonPictures.clear();
    threeTerminalCaseTable.clear();
}

void installApplicationUpcalls()
{
    upcalls().resetWorkbench = resetWorkbenchNow;
    installDiagramDriver();
    installWorkbenchViewUpcalls();
    installInstrumentWindows(mainform::Window);
    // The diagram code sets its check marks through this hook, which looks the main window up each
    // time.
    diagramSourceDirectionCheckMarks = [](int direction) { showSourceDirectionCheck(mainWindow(), direction); };
}

void onMainWindowCreated()
{
    leavingConfirmed = false;
    platform::Window w = mainWindow();
    bindMainWindow(w);
    applyStoredSettings(w);
    // The user-interface defaults: black wires, the source chosen.
    currentWireColor = 0;
    resetSettingsPanel();
    resetToolBox();
    w.setTitle(mainform::Caption);
    w.control(mainform::Toolbar).addToolbarButton({"退出", "退出实验室", 0, "退出", false});
    // Records how far the client falls short of the design height 621; for example, a 600-high
    // client gives 21.
    windowHeightCorrection = 621 - w.clientHeight();
    // Only the first argument is used, as the experiment to open.
    const auto arguments = commandLineSource ? commandLineSource() : std::vector<std::string>();
    if (!arguments.empty())
        openCommandLineExperiment(arguments.front());
    // Maximising comes last, after any experiment has opened.
    w.setState(platform::WindowMaximized);
}

void onMainWindowFirstActivated()
{
    kindNames.clear();
    for (std::size_t k = 0; k < 15; ++k)
        kindNames.append(std::string(AllKinds[k]));
    // The workbench pictures, the component-box buttons among them, live
    // until the program ends.
    loadWorkbenchPictures();
    kindButtonPictures.clear();
    // Loads the pictures in order, button_1 to button_15.
    for (int k = 1; k <= 15; ++k)
        kindButtonPictures.append(loadEmbeddedPicture("button_" + std::to_string(k)));
    // The slot buttons can get pictures and tooltips only after both tables are filled.
    showComponentBoxPictures(mainWindow());
    redrawWorkbench(0);
}

void onMainWindowResized()
{
    platform::Window w = mainWindow();
    // A minimised window gets no layout.
    if (layingOut || !w.exists() || w.state() == platform::WindowMinimized)
        return;
    layingOut = true;
    // Only a normal window is held to 850 x 655; a maximised one keeps its size.
    if (w.state() == platform::WindowNormal) {
        if (w.width() < mainform::MinimumWidth)
            w.setWidth(mainform::MinimumWidth);
        if (w.height() < mainform::MinimumHeight)
            w.setHeight(mainform::MinimumHeight);
    }
    // Both canvases get the same rectangle, so the back canvas stays exactly under the display
    // canvas.
    const auto l = layout::mainLayout(w.clientWidth(), w.clientHeight());
    auto place = [&](std::string_view name, const layout::Rect& r) {
        auto c = w.control(name);
        c.setLeft(r.left);
        c.setTop(r.top);
        c.setWidth(r.width);
        c.setHeight(r.height);
    };
    place(mainform::MenuToolbar, l.menuToolbar);
    place(mainform::Toolbar, l.toolbar);
    place(mainform::BackCanvas, l.workbench);
    place(mainform::DisplayCanvas, l.workbench);
    place(mainform::SettingsPanel, l.panel);
    place(mainform::HintBox, l.hint);
    layingOut = false;
    redrawWorkbench(0);
}

bool onMainWindowCloseQuery()
{
    // A confirmed exit skips the prompt; otherwise the user is asked, and false keeps the window
    // open.
    return leavingConfirmed || confirmLeavingExperiment();
}

void onMainWindowDestroyed()
{
    // Nothing may draw on the canvases of a window that is gone.
    registerWorkbenchCanvases(nullptr, nullptr);
    registerHintBox(nullptr);
    // The program ends with its main window: the tool windows go with it.
    for (platform::Window other : platform::allWindows())
        if (other.exists() && other.name() != mainform::Window)
            other.close();
}

void leaveProgram()
{
    if (!confirmLeavingExperiment())
        return;
    leavingConfirmed = true;
    mainWindow().close();
}

// The upcalls are installed before the form loads, so they are in place when the creation hook
// runs.
int runZirkelow()
{
    // freeProgramTables runs when the program exits normally.
    std::atexit(freeProgramTables);
    installApplicationUpcalls();
    platform::loadWindow(mainWindowForm());
    return platform::runEventLoop();
}
