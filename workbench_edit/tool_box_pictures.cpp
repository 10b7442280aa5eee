/*
 * Builds the colour bar raster in code and decodes the embedded bitmaps. Each picture is made
 * once, on its first request, through a function-local static, so later calls return the same
 * image.
 */
#include "workbench_edit/tool_box_pictures.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/bmp.h"
#include "resources/pictures/embedded_pictures.h"

namespace {

using platform::Color;
using platform::Image;
using platform::rgb;

// Hue h in [0, 6) at full saturation, scaled by brightness 0..1.
Color hueColor(double h, double brightness)
{
    // Example: h = 0.5 gives x = 0.5, case 0 gives r = 1 and g = 0.5, and at full brightness the
    // result is (255, 128, 0).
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
                // Columns 8 to 121 cover hues 0 up to just under 6. Column 65 gives h = 6·57/114 =
                // 3, which is (0, 255, 255) in the upper half. The min keeps the integer switch
                // within cases 0 to 5. Rows 12 and below use 0.55 brightness.
                const double h = 6.0 * (x - Edge) / (Width - 2 * Edge);
                c = hueColor(std::min(h, 5.999), y < Height / 2 ? 1.0 : 0.55);
            }
            bar.at(x, y) = c;
        }
    return bar;
}

Image decodeEmbedded(std::string_view name, int size)
{
    const auto bytes = embeddedPicture(name);
    auto image = platform::decodeBmp(platform::BytesView(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    // A failed decode yields a blank size×size image instead of an error.
    return image ? *image : Image(size, size);
}

}  // namespace

const Image& colorBarPicture()
{
    static const Image bar = makeColorBar();
    return bar;
}


const Image& pageDownTrianglePicture()
{
    static const Image pic = decodeEmbedded("page_down", 12);
    return pic;
}

const Image& pageUpTrianglePicture()
{
    static const Image pic = decodeEmbedded("page_up", 12);
    return pic;
}

const Image& brushPointerPicture()
{
    static const Image pic = decodeEmbedded("cursor_brush", 32);
    return pic;
}

const Image& deletePointerPicture()
{
    static const Image pic = decodeEmbedded("cursor_delete", 32);
    return pic;
}
