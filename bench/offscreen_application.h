#pragma once
// The Qt application the benchmarks that draw need, on the offscreen
// platform; made on first use and kept until the program ends.
#include <QApplication>

namespace bench_support {

inline void startOffscreenApplication()
{
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    (void)app;
}

}  // namespace bench_support
