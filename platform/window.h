#pragma once
// Windows and controls built from form descriptions (forms.h).
//
// Window, Control and MenuItem are small handles. A handle whose window has
// been destroyed (or a control name that does not exist) is "null": reads
// give 0 or empty values and writes do nothing, so a handler that outlives
// its window cannot touch freed memory.
//
// Geometry. A window's left and top are those of its outer frame; its width
// and height are outer sizes: the client area plus a fixed frame of
// FrameWidth x FrameHeight pixels (and the menu bar, when there is one),
// whatever frame the desktop actually draws, so that layout arithmetic gives
// the same result everywhere. Control positions count from the top-left
// corner of the client area (or of their container). Sizes below zero count
// as zero. Each property is read and written on its own.
//
// Event order guaranteed:
// - loadWindow runs the created handler, then (while the window still
//   exists) the moved handler once and the resized handler once, and only
//   then returns; nothing runs while the controls are being built;
// - a width or height written by the program runs the resized handler before
//   the write returns (when the size changed);
// - close() is queued: the window is destroyed, and its destroyed handler
//   runs, only after every handler running at the time has returned to the
//   event loop; a close by the user destroys it at once (after closeQuery);
// - setting a combo box's current item, a check mark or a radio button from
//   the program runs no handler.
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "platform/forms.h"
#include "platform/image.h"

namespace platform {

inline constexpr int FrameWidth = 8;
inline constexpr int FrameHeight = 34;

inline constexpr int WindowNormal = 0;
inline constexpr int WindowMinimized = 2;
inline constexpr int WindowMaximized = 3;

class Control {
public:
    Control() = default;
    Control(int window, int index) : window_(window), index_(index) {}
    bool exists() const;
    ControlKind kind() const;
    std::string name() const;
    ControlEvents& on(); // the handlers; a null control gives a scratch set

    std::string text() const;
    void setText(std::string_view text);
    bool checked() const;
    void setChecked(bool checked);     // radio buttons: false may leave the group all off
    bool enabled() const;
    void setEnabled(bool enabled);     // also starts and stops a timer
    bool visible() const;
    void setVisible(bool visible);
    int left() const;
    int top() const;
    int width() const;
    int height() const;
    void setLeft(int left);
    void setTop(int top);
    void setWidth(int width);
    void setHeight(int height);
    void setSize(int width, int height); // one change: a canvas is resized once
    void setPicture(int picture);      // 0 removes it
    void setPointer(int pointer);
    void setFocus();
    bool hasFocus() const;
    void setTextColor(Color color);
    void setBackgroundColor(Color color);
    void setToolTip(std::string_view text);

    // Combo boxes.
    void addItem(std::string_view text);
    void clearItems();
    int itemCount() const;
    std::string itemText(int index) const;
    int currentIndex() const;           // 0-based, -1 when none is selected
    void setCurrentIndex(int index);    // runs no handler

    // Timers.
    void setInterval(int milliseconds);
    int interval() const;

    // Toolbars: buttons are numbered from 1.
    void addToolbarButton(const ToolbarButtonForm& button);
    int toolbarButtonCount() const;
    void setToolbarButtonEnabled(int index, bool enabled);

    // Canvas and picture box: what it shows. It keeps what is drawn on it and
    // is rebuilt (see Canvas::resize) when the control's size changes.
    Canvas* canvas();

    // What the control shows on the screen, painted by the toolkit as it
    // would paint it now (empty for a null control). Tests read it to see
    // that a drawing reached the screen, not only the canvas behind it.
    Image grab() const;

    // Tests: what the user would do.
    void simulateClick();
    void simulateChoice(int index);     // a choice from a combo box's list
    void simulateMouse(int type, const MouseEvent& event); // type: 0 down, 1 up, 2 move, 3 double-click
    // One typed character into the control ("\r" is Enter, "\x1b" Esc).
    void simulateKey(std::string_view typed);

    friend bool operator==(const Control&, const Control&) = default;

private:
    int window_ = 0;
    int index_ = -1;
};

class MenuItem {
public:
    MenuItem() = default;
    MenuItem(int window, int index) : window_(window), index_(index) {}
    bool exists() const;
    bool checked() const;
    void setChecked(bool checked); // each item on its own; runs no handler
    bool checkable() const;        // shows a check box (see MenuForm::checkable)
    bool enabled() const;
    void setEnabled(bool enabled);
    bool visible() const;
    void setVisible(bool visible);
    std::string text() const;
    void setText(std::string_view text);
    void simulateClick();          // tests: the user picks the item

private:
    int window_ = 0;
    int index_ = -1;
};

class Window {
public:
    Window() = default;
    explicit Window(int id) : id_(id) {}
    bool exists() const;
    int id() const { return id_; }
    std::string name() const;
    WindowEvents& on();

    Control control(std::string_view name) const;
    MenuItem menuItem(std::string_view name) const;
    Canvas* canvas(std::string_view controlName) const { return control(controlName).canvas(); }

    std::string title() const;
    void setTitle(std::string_view title);
    int left() const;
    int top() const;
    int width() const;
    int height() const;
    void setLeft(int left);
    void setTop(int top);
    void setWidth(int width);   // runs resized before returning
    void setHeight(int height); // runs resized before returning
    int clientWidth() const;
    int clientHeight() const;
    bool visible() const;
    void setVisible(bool visible);
    int state() const;          // WindowNormal, WindowMinimized, WindowMaximized
    void setState(int state);
    void bringToFront();
    // The window this one belongs to, as the desktop knows it (see
    // WindowForm::owner); null when it belongs to none.
    Window owner() const;
    void setPointer(int pointer);
    void setEnabled(bool enabled);
    bool enabled() const;
    // Shows a pop-up menu made of the items of the menu named `menuName` at
    // the pointer's place; returns once the user picked an item (its click
    // handler has run) or dismissed it.
    void popupMenu(std::string_view menuName);

    void close();               // queued; see above
    // Tests: the user closes the window with the close box.
    bool simulateUserClose();

    friend bool operator==(const Window&, const Window&) = default;

private:
    int id_ = 0;
};

// Builds the window; see the event order above. A close asked for while it
// loads is still queued when loadWindow returns, so the handle is valid then.
Window loadWindow(const WindowForm& form);

// Loads the window as a modal window: every other window takes no input, and
// the call returns once the window has been destroyed. With modal waiting
// turned off (tests), it returns right after loading, the window still open.
Window loadModalWindow(const WindowForm& form);
void setModalWaiting(bool wait);

Window findWindow(std::string_view name); // null when no such window exists
std::vector<Window> allWindows();

// A pointer from a picture (normally 32 x 32) with its hot spot; pixels of the
// transparent colour are see-through. 0 (the default pointer) on failure.
int makePointer(int picture, int hotX, int hotY, Color transparent = White);

int screenWidth();
int screenHeight();
void cursorPosition(int& x, int& y);    // on the screen
Color screenPixel(int x, int y);        // NoColor where it cannot be read
void processPendingEvents();
// Runs the event loop until no window is left; returns the exit code.
int runEventLoop();

} // namespace platform
