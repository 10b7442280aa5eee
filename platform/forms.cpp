/*
 * Builds a ControlForm from the given kind, name, place, size, text and container; every other
 * field keeps its struct default.
 */
#include "platform/forms.h"

namespace platform {

ControlForm controlForm(ControlKind kind, std::string_view name, int left, int top, int width, int height,
                        std::string_view text, std::string_view container)
{
    ControlForm c;
    c.kind = kind;
    c.name = std::string(name);
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    c.text = std::string(text);
    c.container = std::string(container);
    return c;
}

} // namespace platform
