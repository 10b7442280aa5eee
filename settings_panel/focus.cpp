/*
 * Keeps the installed mover in a static; moveFocusTo does nothing while none is set.
 */
#include "settings_panel/focus.h"

std::function<void(std::string_view control)>& focusMover()
{
    static std::function<void(std::string_view)> mover;
    return mover;
}

void moveFocusTo(std::string_view control)
{
    if (focusMover())
        focusMover()(control);
}
