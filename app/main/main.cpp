// The program's entry point. The platform layer's windows need the Qt
// application object to exist first; it is the one Qt type made here.
#include <QApplication>

#include "app/main_window.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    return runZirkelow();
}
