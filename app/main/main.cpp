// The program's entry point.
#include "app/main_window.h"
#include "platform/application.h"

int main(int argc, char** argv)
{
    platform::Application application(argc, argv);
    return runZirkelow();
}
