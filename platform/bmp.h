#pragma once
// Windows BMP files: the writer makes the 24-bit form every picture export
// and canvas snapshot uses; the reader takes the uncompressed forms
// (1, 4, 8, 24 and 32 bits per pixel, bottom-up or top-down).
#include <optional>

#include "platform/bytes.h"
#include "platform/image.h"

namespace platform {

// 14-byte file header, 40-byte info header, rows bottom-up in B, G, R order,
// each row padded with zeros to a multiple of 4 bytes.
Bytes encodeBmp(const Image& image);
// The same bytes written into `out`, in place of what it held: its storage is
// reused when it fits, and nothing is filled before it is written.
void encodeBmp(const Image& image, Bytes& out);

// Nothing when the bytes are not a BMP file this reader understands or are
// cut short.
std::optional<Image> decodeBmp(BytesView bytes);

} // namespace platform
