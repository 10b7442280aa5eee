#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "platform/bmp.h"

using namespace platform;

namespace {

std::uint32_t u32(const Bytes& b, std::size_t at)
{
    return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8
        | static_cast<unsigned char>(b[at + 2]) << 16 | static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
std::uint32_t u16(const Bytes& b, std::size_t at)
{
    return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8;
}
unsigned char byteAt(const Bytes& b, std::size_t at) { return static_cast<unsigned char>(b[at]); }

void append32(Bytes& b, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void append16(Bytes& b, std::uint32_t v)
{
    b.push_back(static_cast<char>(v & 0xFF));
    b.push_back(static_cast<char>((v >> 8) & 0xFF));
}

// A BMP file with a 40-byte info header, built by hand so the reader is
// checked against bytes this test controls.
Bytes handMadeBmp(int width, int height, int bits, const Bytes& palette, int paletteCount, const Bytes& rows)
{
    Bytes b = "BM";
    const std::uint32_t offset = 54 + static_cast<std::uint32_t>(palette.size());
    append32(b, offset + static_cast<std::uint32_t>(rows.size()));
    append32(b, 0);
    append32(b, offset);
    append32(b, 40);
    append32(b, static_cast<std::uint32_t>(width));
    append32(b, static_cast<std::uint32_t>(height));
    append16(b, 1);
    append16(b, static_cast<std::uint32_t>(bits));
    append32(b, 0);
    append32(b, static_cast<std::uint32_t>(rows.size()));
    append32(b, 0);
    append32(b, 0);
    append32(b, static_cast<std::uint32_t>(paletteCount));
    append32(b, 0);
    return b + palette + rows;
}

} // namespace

TEST(BmpWriter, HeaderFieldsAndPaddedBottomUpBgrRows)
{
    Image image(3, 2, White);
    image.at(0, 0) = rgb(10, 20, 30);   // top-left
    image.at(2, 1) = rgb(200, 100, 50); // bottom-right
    const Bytes b = encodeBmp(image);
    const std::uint32_t rowBytes = 12; // 3 pixels * 3 bytes, padded from 9 to 12
    ASSERT_EQ(b.size(), 54 + 2 * rowBytes);
    EXPECT_EQ(b.substr(0, 2), "BM");
    EXPECT_EQ(u32(b, 2), b.size());
    EXPECT_EQ(u32(b, 6), 0u);
    EXPECT_EQ(u32(b, 10), 54u);
    EXPECT_EQ(u32(b, 14), 40u);
    EXPECT_EQ(u32(b, 18), 3u);
    EXPECT_EQ(u32(b, 22), 2u); // positive height: rows bottom-up
    EXPECT_EQ(u16(b, 26), 1u);
    EXPECT_EQ(u16(b, 28), 24u);
    EXPECT_EQ(u32(b, 30), 0u);
    EXPECT_EQ(u32(b, 34), 2 * rowBytes);
    EXPECT_EQ(u32(b, 46), 0u);
    // The first row in the file is the bottom row; its last pixel is B, G, R.
    EXPECT_EQ(byteAt(b, 54 + 6), 50);
    EXPECT_EQ(byteAt(b, 54 + 7), 100);
    EXPECT_EQ(byteAt(b, 54 + 8), 200);
    for (int pad = 9; pad < 12; ++pad) {
        EXPECT_EQ(byteAt(b, 54 + pad), 0);
        EXPECT_EQ(byteAt(b, 54 + 12 + pad), 0);
    }
    EXPECT_EQ(byteAt(b, 54 + 12), 30); // top-left pixel, second row in the file
    EXPECT_EQ(byteAt(b, 54 + 13), 20);
    EXPECT_EQ(byteAt(b, 54 + 14), 10);
}

TEST(BmpWriter, RowsAlreadyAMultipleOfFourGetNoPadding)
{
    EXPECT_EQ(encodeBmp(Image(4, 3)).size(), 54u + 3 * 12);
    EXPECT_EQ(encodeBmp(Image(1, 1)).size(), 54u + 4);
    EXPECT_EQ(encodeBmp(Image(2, 1)).size(), 54u + 8);
}

TEST(BmpReader, ReadsBackWhatTheWriterWrote)
{
    Image image(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            image.at(x, y) = rgb(x * 40, y * 80, (x + y) * 20);
    const std::optional<Image> back = decodeBmp(encodeBmp(image));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, image);
}

TEST(BmpReader, ReadsEightBitAndFourBitPalettes)
{
    // Palette entries are B, G, R, 0.
    const Bytes palette{'\x00', '\x00', '\xFF', '\0', '\xFF', '\x00', '\x00', '\0', '\x00', '\xFF', '\x00', '\0'};
    // 2 x 2, 8 bits: bottom row indices 0 1, top row 2 0; rows padded to 4 bytes.
    const Bytes rows8{'\x00', '\x01', '\0', '\0', '\x02', '\x00', '\0', '\0'};
    const std::optional<Image> eight = decodeBmp(handMadeBmp(2, 2, 8, palette, 3, rows8));
    ASSERT_TRUE(eight);
    EXPECT_EQ(eight->at(0, 1), rgb(255, 0, 0));
    EXPECT_EQ(eight->at(1, 1), rgb(0, 0, 255));
    EXPECT_EQ(eight->at(0, 0), rgb(0, 255, 0));
    EXPECT_EQ(eight->at(1, 0), rgb(255, 0, 0));

    // 3 x 1, 4 bits: indices 1, 2, 0 packed high nibble first.
    const Bytes rows4{'\x12', '\x00', '\0', '\0'};
    const std::optional<Image> four = decodeBmp(handMadeBmp(3, 1, 4, palette, 3, rows4));
    ASSERT_TRUE(four);
    EXPECT_EQ(four->at(0, 0), rgb(0, 0, 255));
    EXPECT_EQ(four->at(1, 0), rgb(0, 255, 0));
    EXPECT_EQ(four->at(2, 0), rgb(255, 0, 0));
}

TEST(BmpReader, ReadsTopDownRows)
{
    Bytes b = encodeBmp(Image(1, 2, White));
    // Height -2: the first row in the file is the top row.
    b[22] = '\xFE';
    b[23] = b[24] = b[25] = '\xFF';
    b[54] = '\x01'; // blue of the first row in the file
    const std::optional<Image> image = decodeBmp(b);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->at(0, 0), rgb(255, 255, 1));
    EXPECT_EQ(image->at(0, 1), White);
}

TEST(BmpReader, RefusesDamagedOrUnsupportedFiles)
{
    const Bytes good = encodeBmp(Image(4, 4));
    Bytes huge = good;
    huge[21] = '\x7F'; // width far beyond the data
    Bytes sixteenBits = good;
    sixteenBits[28] = 16;
    Bytes compressed = good;
    compressed[30] = 1; // run-length coding is not read
    Bytes zeroWidth = good;
    zeroWidth[18] = 0;
    Bytes offsetPastEnd = good;
    offsetPastEnd[11] = '\x7F';
    const Bytes cases[] = {"", "BM", good.substr(0, 53), good.substr(0, good.size() - 1), "XM" + good.substr(2),
                           huge, sixteenBits, compressed, zeroWidth, offsetPastEnd};
    for (const Bytes& c : cases)
        EXPECT_FALSE(decodeBmp(c)) << "size " << c.size();
    // A paletted file whose palette is cut off.
    EXPECT_FALSE(decodeBmp(handMadeBmp(2, 1, 8, "", 0, Bytes(4, '\0')).substr(0, 54)));
}

// The diagram window writes each snapshot over the last one: whatever the
// buffer held before (a larger or smaller picture, other padding), the
// bytes are those of the new picture alone.
TEST(BmpWriter, WritingOverAnEarlierPictureLeavesNothingOfIt)
{
    Bytes buffer = "some bytes that were there before";
    const int sizes[][2] = {{7, 5}, {3, 2}, {10, 4}, {1, 1}, {6, 3}, {6, 3}, {0, 0}, {5, 2}};
    int seed = 1;
    for (auto [w, h] : sizes) {
        Image image(w, h);
        for (Color& c : image.pixels)
            c = rgb(seed * 37, seed * 91, seed * 53 + 1), ++seed;
        encodeBmp(image, buffer);
        const std::uint32_t rowBytes = (static_cast<std::uint32_t>(w) * 3 + 3) & ~3u;
        ASSERT_EQ(buffer.size(), 54 + rowBytes * static_cast<std::uint32_t>(h)) << w << " x " << h;
        EXPECT_EQ(buffer, encodeBmp(image)) << w << " x " << h;
        for (int row = 0; row < h; ++row)
            for (std::uint32_t pad = static_cast<std::uint32_t>(w) * 3; pad < rowBytes; ++pad)
                EXPECT_EQ(byteAt(buffer, 54 + row * rowBytes + pad), 0) << w << " x " << h << " row " << row;
        if (w > 0) {
            const std::optional<Image> back = decodeBmp(buffer);
            ASSERT_TRUE(back);
            EXPECT_EQ(*back, image) << w << " x " << h;
        }
    }
}
