#pragma once
// The program's application object, made once in main before any window.
// The program speaks Chinese throughout, so the standard dialogs (file
// dialogs and their buttons) are given Qt's Chinese texts as well.
#include <memory>

namespace platform {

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
