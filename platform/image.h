#pragma once
// A plain RGB raster: what the picture decoders produce, what pictures hold
// and what a canvas draws on. Rows run top-down.
#include <vector>

#include "platform/color.h"

namespace platform {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels; // width * height, row-major, top row first

    Image() = default;
    Image(int w, int h, Color fill = White)
        : width(w < 0 ? 0 : w), height(h < 0 ? 0 : h),
          pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill)
    {
    }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Color at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }

    friend bool operator==(const Image&, const Image&) = default;
};

} // namespace platform
