/*
 * Decodes the two embedded answer-box pictures once each, on first use, into cached static images.
 */
#include "settings_panel/panel_pictures.h"

#include <string_view>

#include "platform/bmp.h"
#include "resources/pictures/embedded_pictures.h"

namespace {
platform::Image decodeEmbedded(std::string_view name)
{
    const auto bytes = embeddedPicture(name);
    auto image = platform::decodeBmp(
        platform::BytesView(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    // If decoding fails, a blank 12×12 image is returned, so callers always receive an image.
    return image ? *image : platform::Image(12, 12);
}
}  // namespace

const platform::Image& valuesShownPicture()
{
    static const platform::Image pic = decodeEmbedded("values_shown");
    return pic;
}

const platform::Image& valuesHiddenPicture()
{
    static const platform::Image pic = decodeEmbedded("values_hidden");
    return pic;
}
