// The program's entry point.
#include <cstdio>

#include "app/main_window.h"
#include "platform/application.h"

int main(int argc, char** argv)
{
    // Without a desktop the toolkit would abort with a message of its own;
    // say plainly what is missing and how to start the program anyway.
    if (!platform::desktopAvailable()) {
        std::fputs("zirkelow: no graphical desktop found (DISPLAY and WAYLAND_DISPLAY are not set); "
                   "Zirkelow needs one, and on a machine without one `xvfb-run ./zk.sh run` starts it.\n",
                   stderr);
        return 1;
    }
    platform::Application application(argc, argv);
    return runZirkelow();
}
