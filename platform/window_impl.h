#pragma once
// Inside the platform layer: what a loaded window holds.
#include <QPointer>
#include <QWidget>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/canvas.h"
#include "platform/forms.h"

class QAction;
class QEventLoop;
class QButtonGroup;
class QMenu;
class QMenuBar;
class QTimer;
class QToolBar;

namespace platform::detail {

struct ControlData {
    ControlForm form;                 // kind, name and the handlers in `form.on`
    QPointer<QWidget> widget;         // null for timers
    QTimer* timer = nullptr;
    std::unique_ptr<Canvas> canvas;   // canvas and picture box
    QToolBar* toolbar = nullptr;
    std::vector<QAction*> toolbarActions;
};

struct MenuData {
    MenuForm form; // without its items
    QAction* action = nullptr;
    QMenu* submenu = nullptr;
};


struct WindowData {
    int id = 0;
    WindowForm form; // name, handlers in `form.on`; controls and menus moved out
    QWidget* widget = nullptr; // the top-level window
    QWidget* client = nullptr;
    QMenuBar* menuBar = nullptr;
    std::vector<std::unique_ptr<ControlData>> controls;
    std::unordered_map<std::string, int> controlIndex;
    std::vector<std::unique_ptr<MenuData>> menus;
    std::unordered_map<std::string, int> menuIndex;
    std::map<std::string, QButtonGroup*> radioGroups;
    bool building = true;
    bool activated = false;
    bool showWhenLoaded = true;
    bool destroying = false;
    QObject* controlFilter = nullptr; // mouse, focus and key events of the controls
    QEventLoop* modalLoop = nullptr; // set while loadModalWindow waits for it
    // What the handlers were last told, so each change is reported once.
    int reportedLeft = 0, reportedTop = 0, reportedWidth = 0, reportedHeight = 0, reportedState = 0;
};

WindowData* windowData(int id);
ControlData* controlData(int window, int index);

// Builds one control into the window (controls.cpp).
void buildControl(WindowData& window, const ControlForm& form);
void layoutAlignedControls(WindowData& window);

// Reports moves, state and size changes the handlers have not seen yet.
void reportGeometry(WindowData& window);
void destroyWindow(int id);
void applyPointer(QWidget* widget, int pointer);

} // namespace platform::detail
