// The two smoothed letters of the meter pictures: the G of the galvanometer
// and the Ω of the ohm ranges. Each is drawn by hand in its 10 x 10 box
// (columns 12..21, rows 7..16) in the style of sub-pixel smoothed text: warm
// tints where a stroke begins on the left, cool tints where it ends on the
// right, dark tints in the cores and only eight pure black pixels.
#include <array>
#include <string_view>

#include "diagram/render/symbol_elements.h"

namespace symbol {
namespace {

constexpr Color fromRgb(int hex)
{
    return ((hex >> 16) & 0xFF) | (hex & 0x00FF00) | ((hex & 0xFF) << 16);
}

// '.' white, '#' black, 'a'.. the palette entry of that letter.
constexpr std::array<std::string_view, 10> GRows = {
    "..cqj#nam.",
    ".kiohde#f.",
    ".e#p..dkjr",
    "q#r.......",
    "e#a.......",
    "i#f..be##l",
    "eja....qin",
    "kio....eor",
    ".qjh..cjgf",
    "..deinoam.",
};
constexpr std::array<int, 18> GPalette = {
    0x398FDB, 0xFFDB8F, 0xFFFFB6, 0xFFFFDB, 0x8F3900, 0x8FDBFF, 0x390066, 0xB6FFFF, 0x660000,
    0x390000, 0xFFB666, 0x00398F, 0xDBFFFF, 0x000039, 0x660039, 0x66B6FF, 0xB66600, 0x0066B6,
};

constexpr std::array<std::string_view, 10> OmegaRows = {
    "..bostpc..",
    ".gra..nhkj",
    "dsf....huc",
    "o#i....g#p",
    "htj....bli",
    "euq....drf",
    ".hkc..bsp.",
    "..grf.euc.",
    ".dma..nlq.",
    "q###ne###a",
};
constexpr std::array<int, 21> OmegaPalette = {
    0xB6FFFF, 0xFFDB8F, 0x8FDBFF, 0xFFB666, 0xFFFFB6, 0x398FDB, 0xDB8F39, 0xB66600, 0x0066B6, 0x66B6FF, 0x000066,
    0x660039, 0x390066, 0xFFFFDB, 0x8F3900, 0x00398F, 0xDBFFFF, 0x660000, 0x390000, 0x000039, 0x390039,
};

constexpr bool tenWide(const std::array<std::string_view, 10>& rows)
{
    for (auto row : rows)
        if (row.size() != 10)
            return false;
    return true;
}
static_assert(tenWide(GRows) && tenWide(OmegaRows));

template <std::size_t N>
std::vector<GlyphPixel> decode(const std::array<std::string_view, 10>& rows, const std::array<int, N>& palette)
{
    std::vector<GlyphPixel> out;
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c) {
            char ch = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            if (ch == '.')
                continue;
            Color color = ch == '#' ? SymbolBlack : fromRgb(palette[static_cast<std::size_t>(ch - 'a')]);
            out.push_back({12 + c, 7 + r, color});
        }
    }
    return out;
}

} // namespace

std::vector<GlyphPixel> glyphPixels(Letter letter)
{
    return letter == Letter::G ? decode(GRows, GPalette) : decode(OmegaRows, OmegaPalette);
}

} // namespace symbol
