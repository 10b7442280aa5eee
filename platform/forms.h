#pragma once
// Form descriptions: windows, their controls and menus declared as data and
// built by loadWindow (window.h). Event handlers are plain std::function
// values, one per control event; an empty one means "no handler".
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"

namespace platform {

// Mouse buttons and key state in mouse events.
inline constexpr int LeftButton = 1;
inline constexpr int RightButton = 2;
inline constexpr int MiddleButton = 4;
inline constexpr int ShiftKey = 1;
inline constexpr int ControlKey = 2;
inline constexpr int AltKey = 4;

struct MouseEvent {
    int x = 0;      // in the control's own pixels (canvas pixels for a canvas)
    int y = 0;
    int button = 0; // press and release: the button; move: every button held (0: none)
    int keys = 0;   // ShiftKey | ControlKey | AltKey
};

// Pointers (mouse cursors): the two standard shapes and those made by makePointer.
inline constexpr int PointerDefault = 0;
inline constexpr int PointerCross = 1;

enum class ControlKind {
    Label,
    LinkLabel,   // a label that looks like a link; click as for a label
    Button,
    RadioButton, // a push-button look with a picture when `graphical`
    CheckBox,
    Edit,
    RichEdit,
    GroupBox,    // a frame other controls can sit in
    ComboBox,
    PictureBox,  // shows a picture; drawable like a canvas; can hold controls
    Canvas,      // shows a Canvas of its own size
    Timer,       // not drawn
    Toolbar,
    StatusBar,
};

struct ControlEvents {
    std::function<void()> click;
    std::function<void(const MouseEvent&)> doubleClick; // no second press is delivered
    std::function<void(const MouseEvent&)> mouseDown;
    std::function<void(const MouseEvent&)> mouseUp;
    std::function<void(const MouseEvent&)> mouseMove; // also with no button held
    std::function<void()> change;      // edit text changed (by the user or the program)
    std::function<void()> choice;      // combo box: the user ended a choice from the list
    std::function<void()> listClosed;  // combo box: its list closed
    std::function<void()> gotFocus;
    std::function<void()> lostFocus;
    // A character typed into an edit box (UTF-8); return false to refuse it.
    std::function<bool(const std::string& typed)> keyPress;
    std::function<void()> timer;                   // timer interval elapsed
    std::function<void(int index)> toolbarClick;   // 1-based button index
};

struct ToolbarButtonForm {
    std::string key;     // name of the button, for lookups
    std::string tooltip;
    int picture = 0;     // picture number (pictures.h); 0 none
    std::string text;    // caption under the picture (often empty)
    bool separator = false;
};

struct ControlForm {
    ControlKind kind = ControlKind::Label;
    std::string name;     // unique in the window; controls are found by it
    int left = 0;         // in the client area, or in the container named by `container`
    int top = 0;
    int width = 0;
    int height = 0;
    std::string text;     // caption or contents
    std::string container; // "" for the window's client area
    std::vector<std::string> items;   // combo box items
    std::vector<ToolbarButtonForm> buttons; // toolbar buttons
    std::string group;    // radio buttons with the same group exclude each other
    bool visible = true;
    bool enabled = true;
    bool checked = false;
    bool graphical = false;  // radio button or check box drawn as a push button
    int picture = 0;         // picture shown by a label, button, picture box
    bool multiLine = false;  // edit boxes
    bool readOnly = false;
    bool editable = false;   // combo box text can be typed
    bool alignTop = false;   // toolbar: spans the top of the client area
    bool alignBottom = false; // status bar: spans the bottom
    int interval = 0;        // timer, milliseconds; the timer runs while enabled and interval > 0
    Color textColor = NoColor;       // NoColor: the style's colour
    Color backgroundColor = NoColor; // canvas: its background colour (white when NoColor)
    std::string fontName;    // "" keeps the default
    int fontSize = 0;        // points; 0 keeps the default
    bool bold = false;
    int pointer = PointerDefault;
    std::string tooltip;
    ControlEvents on;
    // Buttons: Enter anywhere in the window clicks the default button (Enter
    // on a focused button clicks that one), Esc clicks the cancel button.
    bool defaultButton = false;
    bool cancelButton = false;
};

struct MenuForm {
    std::string name;   // found by it, like a control
    std::string text;   // "-" is a separator
    bool checked = false;
    bool enabled = true;
    bool visible = true;
    std::vector<MenuForm> items; // a submenu when not empty
    std::function<void()> click;
    // Only an item that can carry a check mark shows a check box (an item
    // checked in its form, or checked later by the program, can too).
    bool checkable = false;
};

struct WindowEvents {
    std::function<void()> created;    // inside loadWindow, before it returns
    std::function<void()> destroyed;  // for every destruction
    std::function<void()> resized;    // after every size change
    std::function<void()> moved;      // position or state (minimize, restore) changed
    std::function<void()> firstActivated;
    std::function<bool()> closeQuery; // the user closes: return false to refuse
    std::function<void(const MouseEvent&)> mouseMove; // over the bare client area
};

struct WindowForm {
    std::string name;
    std::string caption;
    int left = 0;   // outer position
    int top = 0;
    int width = 400; // outer size, frame and caption included (see window.h)
    int height = 300;
    bool centred = false;    // ignore left/top and centre on the screen
    bool visible = true;     // shown when loading ends, unless the program hid it
    bool resizable = true;
    bool minimizeButton = true;
    bool maximizeButton = true;
    bool toolWindow = false; // a small caption, no taskbar entry
    // The name of an open window this one belongs to (empty: none). An owned
    // window stays above its owner, goes with it when the desktop minimises
    // it, and opens without taking the keyboard from it.
    std::string owner;
    std::vector<MenuForm> menus;
    std::vector<ControlForm> controls;
    WindowEvents on;
};

// A control of the given kind, name and place; the rest of the form keeps its
// defaults for the caller to set.
ControlForm controlForm(ControlKind kind, std::string_view name, int left, int top, int width, int height,
                        std::string_view text = {}, std::string_view container = {});

} // namespace platform
