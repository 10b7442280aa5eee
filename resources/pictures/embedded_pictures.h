#pragma once
// The pictures built into the program. They are drawn as SVG files in this
// folder and rendered at build time to the exact bytes listed here: 24-bit
// BMP for pictures with transparent parts (which hold the key colour
// PictureKeyColor), JPEG for opaque ones (meter faces, dials).
#include <cstddef>
#include <span>
#include <string_view>

// Colours are 0x00BBGGRR; magenta reads the same either way.
inline constexpr int PictureKeyColor = 0xFF00FF;

struct EmbeddedPicture {
    std::string_view name;
    std::span<const unsigned char> bytes;
    int width = 0;
    int height = 0;
    bool keyed = false;  // BMP with key-coloured transparent parts
    // Keyed pictures: the edge pixels where the drawing runs on beyond the
    // picture, as x, y pairs (what the picture's edge cuts off).
    std::span<const short> cutEdge;
};

// The bytes of the picture called name; empty when there is none.
std::span<const unsigned char> embeddedPicture(std::string_view name);
// Width, height and bytes; a default entry (empty name) when there is none.
EmbeddedPicture findEmbeddedPicture(std::string_view name);
std::size_t embeddedPictureCount();
EmbeddedPicture embeddedPictureAt(std::size_t index);

namespace embedded_detail {
struct PictureIndexEntry {
    const char* name;
    std::size_t offset;
    std::size_t size;
    int width;
    int height;
    int keyed;
    const short* cutEdge;
    std::size_t cutEdgePoints;
};
const unsigned char* pictureBlob();
extern const PictureIndexEntry pictureIndex[];
extern const std::size_t pictureCount;
}  // namespace embedded_detail
