#include "workbench_edit/tool_box_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using platform::Color;
using platform::Image;
using platform::rgb;

// Hue h in [0, 6) at full saturation, scaled by brightness 0..1.
Color hueColor(double h, double brightness)
{
    const double x = 1.0 - std::fabs(std::fmod(h, 2.0) - 1.0);
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(h)) {
    case 0: r = 1; g = x; break;
    case 1: r = x; g = 1; break;
    case 2: g = 1; b = x; break;
    case 3: g = x; b = 1; break;
    case 4: r = x; b = 1; break;
    default: r = 1; b = x; break;
    }
    auto c = [&](double v) { return static_cast<int>(std::lround(v * brightness * 255.0)); };
    return rgb(c(r), c(g), c(b));
}

Image makeColorBar()
{
    constexpr int Width = 130, Height = 24, Edge = 8;
    Image bar(Width, Height);
    for (int x = 0; x < Width; ++x)
        for (int y = 0; y < Height; ++y) {
            Color c;
            if (x < Edge)
                c = platform::Black;
            else if (x >= Width - Edge)
                c = platform::White;
            else {
                const double h = 6.0 * (x - Edge) / (Width - 2 * Edge);
                c = hueColor(std::min(h, 5.999), y < Height / 2 ? 1.0 : 0.55);
            }
            bar.at(x, y) = c;
        }
    return bar;
}

Image makeTriangle(bool up)
{
    Image pic(12, 12, rgb(128, 160, 128));
    // A triangle 8 pixels wide at its base and 4 rows high, centred.
    for (int row = 0; row < 4; ++row) {
        const int y = up ? 4 + row : 7 - row;
        for (int x = 2 + row; x <= 9 - row; ++x)
            pic.at(x, y) = platform::White;
    }
    return pic;
}

Image fromRows(const char* const* rows, int count)
{
    Image pic(32, 32);
    for (int y = 0; y < count && y < 32; ++y)
        for (int x = 0; x < 32 && rows[y][x] != '\0'; ++x) {
            switch (rows[y][x]) {
            case '#': pic.at(x, y) = platform::Black; break;
            case 'b': pic.at(x, y) = rgb(150, 90, 40); break;
            case 'g': pic.at(x, y) = rgb(128, 128, 128); break;
            case 'r': pic.at(x, y) = rgb(200, 40, 40); break;
            default: break;
            }
        }
    return pic;
}

Image makeBrush()
{
    // An upright brush: wooden handle, metal ferrule, bristles ending at (11, 26).
    static const char* const rows[] = {
        "", "", "",
        "          ##",
        "         #bb#",
        "         #bb#",
        "         #bb#",
        "         #bb#",
        "         #bb#",
        "         #bb#",
        "         #bb#",
        "         #bb#",
        "         #bb#",
        "         #bb#",
        "        #gggg#",
        "        #gggg#",
        "        #gggg#",
        "        ######",
        "        #rrrr#",
        "        #rrrr#",
        "        #rrrr#",
        "         #rr#",
        "         #rr#",
        "         #rr#",
        "          #r#",
        "          #r#",
        "           #",
    };
    return fromRows(rows, static_cast<int>(std::size(rows)));
}

Image makeDeletePointer()
{
    // A tilted eraser block with its left corner at (6, 13).
    Image pic(32, 32);
    const double angle = -0.5;
    const double c = std::cos(angle), s = std::sin(angle);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Coordinates in the block's own frame, origin at the hot spot.
            const double u = (x - 6) * c + (y - 13) * s;
            const double v = -(x - 6) * s + (y - 13) * c;
            if (u < 0 || u > 20 || v < -5 || v > 5)
                continue;
            const bool edge = u < 1 || u > 19 || v < -4 || v > 4;
            pic.at(x, y) = edge ? platform::Black : (u < 7 ? rgb(230, 80, 80) : rgb(80, 110, 220));
        }
    pic.at(6, 13) = platform::Black;
    return pic;
}

}  // namespace

const Image& colorBarPicture()
{
    static const Image bar = makeColorBar();
    return bar;
}

const Image& pageDownTrianglePicture()
{
    static const Image pic = makeTriangle(false);
    return pic;
}

const Image& pageUpTrianglePicture()
{
    static const Image pic = makeTriangle(true);
    return pic;
}

const Image& brushPointerPicture()
{
    static const Image pic = makeBrush();
    return pic;
}

const Image& deletePointerPicture()
{
    static const Image pic = makeDeletePointer();
    return pic;
}
