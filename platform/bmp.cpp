#include "platform/bmp.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace platform {
namespace {

void put16(Bytes& out, std::uint32_t v)
{
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

void put32(Bytes& out, std::uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

std::uint32_t get16(BytesView b, std::size_t at)
{
    return static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8);
}

std::uint32_t get32(BytesView b, std::size_t at)
{
    return get16(b, at) | (get16(b, at + 2) << 16);
}

// A colour's B, G and R bytes, in that order in memory, in the low three
// bytes of a word.
std::uint32_t bgr(Color c)
{
    return static_cast<std::uint32_t>(blueOf(c) | greenOf(c) << 8 | redOf(c) << 16);
}

void putWord(char* to, std::uint32_t v)
{
    static_assert(std::endian::native == std::endian::little);
    std::memcpy(to, &v, sizeof v);
}

// One row of pixels as B, G, R bytes: four pixels at a time make three whole
// words (a large diagram is tens of millions of pixels).
void writeBgrRow(const Color* from, int width, char* to)
{
    int x = 0;
    for (; x + 4 <= width; x += 4, to += 12) {
        const std::uint32_t a = bgr(from[x]), b = bgr(from[x + 1]), c = bgr(from[x + 2]), d = bgr(from[x + 3]);
        putWord(to, a | b << 24);
        putWord(to + 4, b >> 8 | c << 16);
        putWord(to + 8, c >> 16 | d << 8);
    }
    for (; x < width; ++x, to += 3) {
        to[0] = static_cast<char>(blueOf(from[x]));
        to[1] = static_cast<char>(greenOf(from[x]));
        to[2] = static_cast<char>(redOf(from[x]));
    }
}

constexpr int MaxSide = 32768; // larger pictures are refused, not allocated

} // namespace

void encodeBmp(const Image& image, Bytes& out)
{
    const std::size_t rowBytes = (static_cast<std::size_t>(image.width) * 3 + 3) & ~std::size_t{3};
    const std::size_t dataBytes = rowBytes * static_cast<std::size_t>(image.height);
    // The storage is kept when it fits, so that a picture of millions of
    // pixels written again and again (the diagram window's snapshot) costs
    // no fresh allocation; storage far larger than needed is given back, and
    // too small storage is freed before the new one is taken.
    if (out.capacity() < 54 + dataBytes || out.capacity() / 2 > 54 + dataBytes)
        Bytes().swap(out);
    out.clear();
    out.reserve(54 + dataBytes);
    out += "BM";
    put32(out, static_cast<std::uint32_t>(54 + dataBytes)); // file size
    put32(out, 0);              // reserved
    put32(out, 54);             // offset of the pixel rows
    put32(out, 40);             // info header size
    put32(out, static_cast<std::uint32_t>(image.width));
    put32(out, static_cast<std::uint32_t>(image.height)); // positive: bottom-up
    put16(out, 1);              // planes
    put16(out, 24);             // bits per pixel
    put32(out, 0);              // no compression
    put32(out, static_cast<std::uint32_t>(dataBytes));
    put32(out, 3780);           // 96 dpi in pixels per metre
    put32(out, 3780);
    put32(out, 0);              // palette colours
    put32(out, 0);              // important colours
    // Each row is made in a small buffer and appended: no byte of the
    // picture is written twice (the padding stays zero from the start).
    Bytes row(rowBytes, '\0');
    for (int y = image.height - 1; y >= 0; --y) {
        writeBgrRow(image.pixels.data() + static_cast<std::size_t>(y) * image.width, image.width, row.data());
        out += row;
    }
}

Bytes encodeBmp(const Image& image)
{
    Bytes out;
    encodeBmp(image, out);
    return out;
}

std::optional<Image> decodeBmp(BytesView b)
{
    if (b.size() < 26 || b[0] != 'B' || b[1] != 'M')
        return std::nullopt;
    const std::uint32_t dataOffset = get32(b, 10);
    const std::uint32_t headerSize = get32(b, 14);
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint32_t bits = 0;
    std::uint32_t compression = 0;
    std::uint32_t paletteCount = 0;
    std::size_t paletteEntry = 4;
    if (headerSize == 12) { // the old core header: 16-bit sizes, 3-byte palette entries
        width = get16(b, 18);
        height = static_cast<std::int16_t>(get16(b, 20));
        bits = get16(b, 24);
        paletteEntry = 3;
    } else if (headerSize >= 40 && b.size() >= 14 + 40) {
        width = static_cast<std::int32_t>(get32(b, 18));
        height = static_cast<std::int32_t>(get32(b, 22));
        bits = get16(b, 28);
        compression = get32(b, 30);
        paletteCount = get32(b, 46);
    } else {
        return std::nullopt;
    }
    const bool topDown = height < 0;
    if (topDown)
        height = -height;
    if (width <= 0 || height <= 0 || width > MaxSide || height > MaxSide)
        return std::nullopt;
    const bool paletted = bits == 1 || bits == 4 || bits == 8;
    if (!paletted && bits != 24 && bits != 32)
        return std::nullopt;
    // Bit fields are accepted only for 32-bit rows, read as B, G, R, unused.
    if (compression != 0 && !(compression == 3 && bits == 32))
        return std::nullopt;

    std::vector<Color> palette;
    if (paletted) {
        const std::uint32_t maxColours = 1u << bits;
        if (paletteCount == 0 || paletteCount > maxColours)
            paletteCount = maxColours;
        const std::size_t paletteAt = 14 + headerSize + (compression == 3 ? 12 : 0);
        for (std::uint32_t i = 0; i < paletteCount; ++i) {
            const std::size_t at = paletteAt + i * paletteEntry;
            if (at + 3 > b.size())
                break;
            palette.push_back(rgb(static_cast<unsigned char>(b[at + 2]),
                                  static_cast<unsigned char>(b[at + 1]),
                                  static_cast<unsigned char>(b[at])));
        }
        if (palette.empty())
            return std::nullopt;
    }

    const std::uint64_t rowBytes = ((static_cast<std::uint64_t>(width) * bits + 31) / 32) * 4;
    if (dataOffset > b.size() || rowBytes * static_cast<std::uint64_t>(height) > b.size() - dataOffset)
        return std::nullopt;

    Image image(static_cast<int>(width), static_cast<int>(height));
    for (int row = 0; row < image.height; ++row) {
        const int y = topDown ? row : image.height - 1 - row;
        const auto* p = reinterpret_cast<const unsigned char*>(b.data() + dataOffset + rowBytes * row);
        for (int x = 0; x < image.width; ++x) {
            Color c = Black;
            if (bits == 24) {
                c = rgb(p[x * 3 + 2], p[x * 3 + 1], p[x * 3]);
            } else if (bits == 32) {
                c = rgb(p[x * 4 + 2], p[x * 4 + 1], p[x * 4]);
            } else {
                const int perByte = 8 / static_cast<int>(bits);
                const int shift = 8 - static_cast<int>(bits) * (x % perByte + 1);
                const unsigned index = (p[x / perByte] >> shift) & ((1u << bits) - 1);
                // An index past the palette is a damaged file; show it black.
                c = index < palette.size() ? palette[index] : Black;
            }
            image.at(x, y) = c;
        }
    }
    return image;
}

} // namespace platform
