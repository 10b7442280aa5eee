// Writes the 62 diagram symbol pictures as BMP files into a folder, plus
// "symbols_sheet.png": every picture enlarged 8 times on a pixel grid, with
// its slot number below it and red ticks at the points where the diagram's
// wires meet it (2, 12), (32, 12), (17, 2) and (17, 22).
//
//   zk_symbol_sheet <output folder>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "diagram/render/symbol_pictures.h"

namespace {

// Each cell holds one picture enlarged 8 times, plus margins: 34 * 8 + 24 = 296 px wide and 24 * 8
// + 34 = 226 px high. The 62 pictures in 8 columns need 8 rows, making a 2,368 x 1,808 sheet.
constexpr int Scale = 8;
constexpr int Columns = 8;
constexpr int CellW = SymbolWidth * Scale + 24;
constexpr int CellH = SymbolHeight * Scale + 34;

struct Canvas {
    int w, h;
    std::vector<std::uint32_t> rgb; // 0xRRGGBB
    // Starts light grey so the cell margins stand out from the white pictures.
    Canvas(int width, int height) : w(width), h(height), rgb(static_cast<std::size_t>(width) * height, 0xF0F0F0) {}
    void set(int x, int y, std::uint32_t c)
    {
        if (x >= 0 && y >= 0 && x < w && y < h)
            rgb[static_cast<std::size_t>(y) * w + x] = c;
    }
};

// 3 x 5 digits for the slot numbers.
const char* Digits[10] = {"111101101101111", "010110010010111", "111001111100111", "111001111001111",
                          "101101111001001", "111100111001111", "111100111101111", "111001001001001",
                          "111101111101111", "111101111001111"};

// Each digit's 3 x 5 bits are read row by row and drawn as 2 x 2 blocks, making a 6 x 10 px digit
// with 8 px per digit. n must not be negative.
void drawNumber(Canvas& c, int x, int y, int n)
{
    std::string s = std::to_string(n);
    for (char ch : s) {
        const char* g = Digits[ch - '0'];
        for (int i = 0; i < 15; ++i)
            if (g[i] == '1')
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx)
                        c.set(x + (i % 3) * 2 + dx, y + (i / 3) * 2 + dy, 0x000000);
        x += 8;
    }
}

// Swaps the program's 0x00BBGGRR into the canvas's 0xRRGGBB.
std::uint32_t toRgb(Color c)
{
    return static_cast<std::uint32_t>(((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF));
}

void drawPicture(Canvas& c, int x0, int y0, const SymbolPixels& p)
{
    for (int r = 0; r < SymbolHeight; ++r)
        for (int col = 0; col < SymbolWidth; ++col)
            for (int dy = 0; dy < Scale; ++dy)
                for (int dx = 0; dx < Scale; ++dx) {
                    // The first row and column of each 8 x 8 block become grid lines, but only
                    // over white pixels, so black and coloured pixels stay solid.
                    bool grid = dx == 0 || dy == 0;
                    std::uint32_t v = toRgb(p.at(col, r));
                    c.set(x0 + col * Scale + dx, y0 + r * Scale + dy, grid && v == 0xFFFFFF ? 0xE0E0E0 : v);
                }
    // Draws a 3-px red stroke centred in the enlarged pixel, across the wire: the stroke is
    // vertical where the wire is horizontal.
    auto tick = [&](int col, int row, bool horizontal) {
        int cx = x0 + col * Scale + Scale / 2, cy = y0 + row * Scale + Scale / 2;
        for (int i = -1; i <= 1; ++i)
            c.set(horizontal ? cx : cx + i, horizontal ? cy + i : cy, 0xFF0000);
    };
    tick(2, 12, true);
    tick(32, 12, true);
    tick(17, 2, false);
    tick(17, 22, false);
}

// Bitwise reflected CRC-32. 0u - (crc & 1u) is all ones when the low bit is set, so the polynomial
// is applied only then.
std::uint32_t crc32(const std::string& data)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : data) {
        crc ^= b;
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void putBe(std::string& s, std::uint32_t v)
{
    for (int i = 3; i >= 0; --i)
        s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// The length counts only the data, while the CRC covers the type and the data.
void chunk(std::string& png, const char* type, const std::string& data)
{
    putBe(png, static_cast<std::uint32_t>(data.size()));
    std::string body = std::string(type, 4) + data;
    png += body;
    putBe(png, crc32(body));
}

// A PNG with stored (uncompressed) deflate blocks: no library needed.
std::string encodePng(const Canvas& c)
{
    std::string raw;
    for (int y = 0; y < c.h; ++y) {
        // Filter byte 0, so each scanline is stored unfiltered.
        raw.push_back('\0');
        for (int x = 0; x < c.w; ++x) {
            std::uint32_t v = c.rgb[static_cast<std::size_t>(y) * c.w + x];
            raw.push_back(static_cast<char>(v >> 16));
            raw.push_back(static_cast<char>(v >> 8));
            raw.push_back(static_cast<char>(v));
        }
    }
    // A zlib header, then stored deflate blocks of at most 65,535 bytes, each with a final-flag
    // byte and the length and its complement, little-endian. For the 2,368 x 1,808 sheet, 1,808 *
    // 7,105 = 12,845,840 raw bytes make 197 blocks, the last one holding 980.
    std::string z = "\x78\x01";
    for (std::size_t pos = 0; pos < raw.size(); pos += 65535) {
        std::size_t n = std::min<std::size_t>(65535, raw.size() - pos);
        z.push_back(pos + n == raw.size() ? 1 : 0);
        z.push_back(static_cast<char>(n & 0xFF));
        z.push_back(static_cast<char>(n >> 8));
        z.push_back(static_cast<char>(~n & 0xFF));
        z.push_back(static_cast<char>((~n >> 8) & 0xFF));
        z.append(raw, pos, n);
    }
    // Adler-32 of the uncompressed data, appended big-endian as zlib requires.
    std::uint32_t a = 1, b = 0;
    for (unsigned char ch : raw) {
        a = (a + ch) % 65521;
        b = (b + a) % 65521;
    }
    putBe(z, (b << 16) | a);

    std::string png = "\x89PNG\r\n\x1a\n";
    std::string ihdr;
    putBe(ihdr, static_cast<std::uint32_t>(c.w));
    putBe(ihdr, static_cast<std::uint32_t>(c.h));
    // Bit depth 8 and colour type 2 (RGB), then compression, filter and interlace all 0.
    ihdr += std::string("\x08\x02\x00\x00\x00", 5);
    chunk(png, "IHDR", ihdr);
    chunk(png, "IDAT", z);
    chunk(png, "IEND", "");
    return png;
}

// Reports whether the stream is still good after writing. The folder is not created, so a missing
// folder fails here.
bool writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream f(path, std::ios::binary);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

} // namespace

// Exit code 2 means wrong usage and 1 means a failed write. A failed BMP stops the run before the
// sheet is written.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: zk_symbol_sheet <output folder>\n";
        return 2;
    }
    const std::string dir = argv[1];
    const int rows = (SymbolSlotCount + Columns - 1) / Columns;
    Canvas sheet(Columns * CellW, rows * CellH);
    for (int i = 0; i < SymbolSlotCount; ++i) {
        auto slot = static_cast<SymbolSlot>(i);
        if (!writeFile(dir + "/" + std::string(symbolSlotName(slot)) + ".bmp", symbolPictureBytes(slot))) {
            std::cerr << "cannot write into " << dir << "\n";
            return 1;
        }
        // Pictures sit 12 px right and 8 px down within their cells, with the number 6 px below
        // the picture.
        int x = (i % Columns) * CellW + 12, y = (i / Columns) * CellH + 8;
        drawPicture(sheet, x, y, symbolPixels(slot));
        // Numbers are 1-based, so picture n on the sheet is enum value n - 1.
        drawNumber(sheet, x, y + SymbolHeight * Scale + 6, i + 1);
    }
    if (!writeFile(dir + "/symbols_sheet.png", encodePng(sheet))) {
        std::cerr << "cannot write the sheet\n";
        return 1;
    }
    std::cout << "wrote " << SymbolSlotCount << " pictures and symbols_sheet.png to " << dir << "\n";
    return 0;
}
