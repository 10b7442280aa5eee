#include "settings_panel/panel_pictures.h"

#include <iterator>

namespace {

platform::Image fromRows(const char* const (&rows)[12])
{
    platform::Image pic(12, 12, platform::White);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12 && rows[y][x] != '\0'; ++x) {
            switch (rows[y][x]) {
            case 'g': pic.at(x, y) = platform::rgb(0, 160, 0); break;
            case 'o': pic.at(x, y) = platform::rgb(128, 128, 0); break;
            case 'y': pic.at(x, y) = platform::rgb(255, 220, 0); break;
            default: break;
            }
        }
    return pic;
}

}  // namespace

const platform::Image& valuesShownPicture()
{
    static const char* const rows[12] = {
        "",
        "          g",
        "         gg",
        "        ggg",
        "       ggg",
        " g    ggg",
        " gg  ggg",
        " ggggggg",
        "  ggggg",
        "   ggg",
        "    g",
        "",
    };
    static const platform::Image pic = fromRows(rows);
    return pic;
}

const platform::Image& valuesHiddenPicture()
{
    static const char* const rows[12] = {
        "   oooooo",
        "  oyyyyyyo",
        "  oyo  oyyo",
        "   o   oyyo",
        "      oyyo",
        "     oyyo",
        "     oyo",
        "     oyo",
        "      o",
        "     ooo",
        "     oyo",
        "     ooo",
    };
    static const platform::Image pic = fromRows(rows);
    return pic;
}
