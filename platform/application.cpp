#include "platform/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdlib>
#include <string_view>

namespace platform {

namespace {

bool isSet(const char* variable)
{
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

} // namespace

bool desktopAvailable()
{
    if (isSet("DISPLAY") || isSet("WAYLAND_DISPLAY"))
        return true;
    // A platform chosen by name that is neither X11 nor Wayland draws
    // without a desktop (offscreen, a frame buffer, a VNC server).
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    if (chosen == nullptr || *chosen == '\0')
        return false;
    const std::string_view name(chosen);
    return !name.starts_with("xcb") && !name.starts_with("wayland");
}

struct Application::Impl {
    Impl(int& argc, char** argv) : application(argc, argv)
    {
        // Missing translation files (a machine without Qt's translations)
        // leave the standard texts as they are.
        if (translator.load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QApplication::installTranslator(&translator);
    }
    QApplication application;
    QTranslator translator;
};

Application::Application(int& argc, char** argv) : impl_(std::make_unique<Impl>(argc, argv)) {}

Application::~Application() = default;

} // namespace platform
