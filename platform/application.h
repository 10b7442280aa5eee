#pragma once
// The program's application object, made once in main before any window.
// The program speaks Chinese throughout, so the standard dialogs (file
// dialogs and their buttons) are given Qt's Chinese texts as well.
#include <memory>

namespace platform {

// Whether the program can show its windows: a desktop to draw on (X11's
// DISPLAY or WAYLAND_DISPLAY), or a toolkit platform that needs none (such
// as QT_QPA_PLATFORM=offscreen). Asked before the Application is made,
// which could not start without one.
bool desktopAvailable();

class Application {
public:
    Application(int& argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
