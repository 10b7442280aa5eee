#pragma once
// Inside the platform layer: text set as a one-bit mask by the font engine.
#include <string>
#include <string_view>
#include <vector>

#include "platform/image.h"

namespace platform::detail {

struct TextMask {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> on; // width * height, 1 where a letter covers the pixel
};

// The mask's top-left corner is the top-left corner of the text's cell.
TextMask renderTextMask(const std::string& fontName, int points, std::string_view text);

bool writePng(const Image& image, const std::string& path);

} // namespace platform::detail
