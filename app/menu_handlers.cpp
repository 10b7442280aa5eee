// The toolbar, the menu toolbar and the items of the menu "文件&F", and the
// display settings they change.
#include "app/app_settings.h"
#include "app/documents.h"
#include "app/help_file.h"
#include "app/main_window.h"
#include "app/frame.h"
#include "app/tables/upcalls.h"
#include "app/tables/workbench_tables.h"
#include "diagram/render/diagram_window.h"
#include "platform/desktop.h"
#include "platform/settings.h"

namespace {

// Leaves only the chosen item checked, provided it is in items; for example, choosing thick checks
// thick, then clears thin and medium.
void checkOne(platform::Window w, std::string_view chosen, std::initializer_list<std::string_view> items)
{
    // The chosen item first, then the others cleared in menu order.
    w.menuItem(chosen).setChecked(true);
    for (auto item : items)
        if (item != chosen)
            w.menuItem(item).setChecked(false);
}

// Maps a width of 1 or less to thin, 2 to medium and anything else to thick, so a width of 5 shows
// as thick.
std::string_view wireWidthItem(int width)
{
    return width <= 1 ? mainform::MenuWireThin : width == 2 ? mainform::MenuWireMedium : mainform::MenuWireThick;
}

// The global changes first, then the check marks and the stored setting, and the redraw comes
// last, once the new direction is in place.
void chooseSourceDirection(int direction)
{
    diagramSourceDirection = direction;
    showSourceDirectionCheck(mainWindow(), direction);
    platform::writeSetting(setting::SourceDirection, std::to_string(direction));
    redrawDiagramForSourceDirection();
}

}  // namespace

void showSourceDirectionCheck(platform::Window w, int direction)
{
    static constexpr std::string_view items[] = {mainform::MenuSourceLeft, mainform::MenuSourceRight,
                                                 mainform::MenuSourceActual};
    // A direction outside 0..2 leaves all three marks as they are and keeps the index within
    // items.
    if (direction < 0 || direction > 2)
        return;
    checkOne(w, items[direction], {items[0], items[1], items[2]});
}

void applyStoredSettings(platform::Window w)
{
    // A setting that does not parse keeps the current width, and the check mark follows whatever
    // width results.
    if (auto width = wireWidthFromSetting(platform::readSetting(setting::WireThickness)))
        wirePenWidth = *width;
    checkOne(w, wireWidthItem(wirePenWidth), {mainform::MenuWireThin, mainform::MenuWireMedium, mainform::MenuWireThick});
    // The two switches work the same way: only the value 1 shows a check mark.
    if (auto shown = switchFromSetting(platform::readSetting(setting::ComponentLabels)))
        showComponentLabels = *shown;
    w.menuItem(mainform::MenuShowLabels).setChecked(showComponentLabels == 1);
    if (auto shown = switchFromSetting(platform::readSetting(setting::ShortCircuitFire)))
        showShortCircuitFire = *shown;
    w.menuItem(mainform::MenuShowFire).setChecked(showShortCircuitFire == 1);
    // Read last; anything but "0", "1", "2" (or nothing) leaves the
    // direction 0 and no item checked.
    if (auto direction = sourceDirectionFromSetting(platform::readSetting(setting::SourceDirection))) {
        diagramSourceDirection = *direction;
        showSourceDirectionCheck(w, *direction);
    }
}

// index is the 1-based button number. Button 1 calls the resetWorkbench upcall directly, and
// unknown indexes do nothing.
void onToolbarButtonClick(int index)
{
    switch (index) {
    case mainform::ToolbarStart: resetWorkbench(); break;
    case 2: onMenuOpen(); break;
    case 3: onMenuSave(); break;
    case 4: onMenuSavePicture(); break;
    case 5: onMenuShowLabels(); break;
    case mainform::ToolbarDiagram: openDiagramFromToolbar(); break;
    case 7: onMenuShowFire(); break;
    // Steps the width 1, 2, 3 and back to 1; for example, 3 % 3 + 1 = 1.
    case 8: onMenuWireWidth(wirePenWidth % 3 + 1); break;
    case 9: onMenuHelp(); break;
    case 10: onMenuAbout(); break;
    case mainform::ToolbarExit: onMenuExit(); break;
    default: break;
    }
}

// The menu toolbar's only button pops up the hidden file menu.
void onMenuToolbarButtonClick(int index)
{
    if (index == 1)
        mainWindow().popupMenu(mainform::FileMenu);
}

void onMenuNew()
{
    newExperiment();
}

void onMenuOpen()
{
    openExperiment();
}

void onMenuSave()
{
    saveExperiment();
}

// The picture comes from the back canvas, the one that is drawn on but never seen.
void onMenuSavePicture()
{
    saveWorkbenchPicture(mainWindow().canvas(mainform::BackCanvas));
}

void onMenuDrawDiagram()
{
    openDiagramFromMenu();
}

void onMenuSourcePositiveLeft()
{
    chooseSourceDirection(0);
}

void onMenuSourcePositiveRight()
{
    chooseSourceDirection(1);
}

void onMenuSourceActualDirection()
{
    chooseSourceDirection(2);
}

// Follows the same order as chooseSourceDirection: global, check marks, stored setting, then
// redraw.
void onMenuWireWidth(int width)
{
    wirePenWidth = width;
    checkOne(mainWindow(), wireWidthItem(width), {mainform::MenuWireThin, mainform::MenuWireMedium, mainform::MenuWireThick});
    platform::writeSetting(setting::WireThickness, std::to_string(width));
    redrawWorkbench(0);
}

void onMenuShowLabels()
{
    // Any nonzero value counts as on and becomes 0; 0 becomes 1.
    showComponentLabels = showComponentLabels ? 0 : 1;
    mainWindow().menuItem(mainform::MenuShowLabels).setChecked(showComponentLabels == 1);
    platform::writeSetting(setting::ComponentLabels, showComponentLabels ? "1" : "0");
    redrawWorkbench(0);
}

void onMenuShowFire()
{
    showShortCircuitFire = showShortCircuitFire ? 0 : 1;
    mainWindow().menuItem(mainform::MenuShowFire).setChecked(showShortCircuitFire == 1);
    platform::writeSetting(setting::ShortCircuitFire, showShortCircuitFire ? "1" : "0");
    redrawWorkbench(0);
}

void onMenuHelp()
{
    showHelp();
}

void onMenuAbout()
{
    platform::messageBox("Zirkelow V4.5\r\n\r\n中学物理直流电路实验室：放置元件、连接导线、观察现象、测量电流和电压，并自动画出电路图。",
                         "关于Zirkelow", platform::MbOk | platform::MbIconInformation);
}

void onMenuExit()
{
    leaveProgram();
}
