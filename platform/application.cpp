#include "platform/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform {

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
