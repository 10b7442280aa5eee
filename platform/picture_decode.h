#pragma once
// Decoding picture files held in memory. The format is told by the first
// bytes, not by a file name.
#include <optional>

#include "platform/bytes.h"
#include "platform/image.h"

namespace platform {

std::optional<Image> decodeJpeg(BytesView bytes); // through libjpeg
std::optional<Image> decodeGif(BytesView bytes);  // first frame, through Qt

// BMP, JPEG or GIF, chosen by the file's signature; nothing for anything else.
std::optional<Image> decodePicture(BytesView bytes);

} // namespace platform
