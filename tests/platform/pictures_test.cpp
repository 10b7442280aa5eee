/*
 * Tests the numbered picture store. loadPicture decodes BMP, JPEG or GIF bytes into an Image and
 * returns a nonzero number, or 0 when it cannot decode them. pictureSize and pictureImage look a
 * number up, and releasePicture frees it. addPicture stores a ready Image, makePointer builds a
 * pointer from a stored picture and a point, and picturePixmap converts a stored picture for
 * display. The test pictures are made here: BMP through encodeBmp, JPEG through libjpeg, and GIF
 * from a fixed byte table.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

#include "platform/bmp.h"
#include "platform/picture_decode.h"
#include "platform/pictures.h"
#include "platform/qt_util.h"

#include <QImage>
#include "platform/window.h"

using namespace platform;

namespace {

// A 2 x 2 GIF: red, blue / lime, red.
const unsigned char gifFile[] = {
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x02, 0x00, 0x02, 0x00, 0xf1, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00,
    0xff, 0x00, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0x21, 0xf9, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2c,
    0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x02, 0x00, 0x00, 0x02, 0x03, 0x84, 0x02, 0x05, 0x00, 0x3b};

// Wraps the whole table; sizeof gives its byte count because the elements are unsigned char.
Bytes gifBytes() { return Bytes(reinterpret_cast<const char*>(gifFile), sizeof gifFile); }

// A JPEG made here with libjpeg: the left half one colour, the right another.
Bytes jpegBytes(int width, int height, Color left, Color right)
{
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    // The error manager must be attached before jpeg_create_compress.
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates buffer and sets size as it writes; the caller frees it, as std::free does
    // below.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    // Quality 100 keeps colours close, but JPEG is still lossy, so results are checked with near
    // rather than equality.
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    // Every row is the same, so one row buffer is written for each scanline.
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
    for (int x = 0; x < width; ++x) {
        // With width 32, x from 0 to 15 takes left and 16 to 31 takes right.
        const Color c = x < width / 2 ? left : right;
        row[x * 3] = static_cast<unsigned char>(redOf(c));
        row[x * 3 + 1] = static_cast<unsigned char>(greenOf(c));
        row[x * 3 + 2] = static_cast<unsigned char>(blueOf(c));
    }
    // jpeg_write_scanlines advances next_scanline, which ends the loop.
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    Bytes out(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return out;
}

// Allows up to 8 per channel for JPEG rounding.
bool near(Color a, Color b)
{
    return std::abs(redOf(a) - redOf(b)) <= 8 && std::abs(greenOf(a) - greenOf(b)) <= 8
        && std::abs(blueOf(a) - blueOf(b)) <= 8;
}

} // namespace

TEST(Pictures, LoadsEachFormatWithItsSizeAndColours)
{
    Image bmpImage(3, 2, rgb(1, 2, 3));
    bmpImage.at(2, 1) = rgb(250, 0, 9);
    const int bmp = loadPicture(encodeBmp(bmpImage));
    ASSERT_NE(bmp, 0);
    EXPECT_EQ(pictureSize(bmp).width, 3);
    EXPECT_EQ(pictureSize(bmp).height, 2);
    // BMP is lossless, so the decoded image must equal the original pixel for pixel.
    EXPECT_EQ(*pictureImage(bmp), bmpImage);

    const int jpeg = loadPicture(jpegBytes(32, 16, rgb(255, 0, 0), rgb(0, 0, 255)));
    ASSERT_NE(jpeg, 0);
    EXPECT_EQ(pictureSize(jpeg).width, 32);
    EXPECT_EQ(pictureSize(jpeg).height, 16);
    // x = 2 and x = 29 lie well away from the colour edge at x = 16, where compression blends the
    // two halves.
    EXPECT_TRUE(near(pictureImage(jpeg)->at(2, 8), rgb(255, 0, 0)));
    EXPECT_TRUE(near(pictureImage(jpeg)->at(29, 8), rgb(0, 0, 255)));

    const int gif = loadPicture(gifBytes());
    ASSERT_NE(gif, 0);
    const Image* g = pictureImage(gif);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->width, 2);
    EXPECT_EQ(g->at(0, 0), rgb(255, 0, 0));
    EXPECT_EQ(g->at(1, 0), rgb(0, 0, 255));
    EXPECT_EQ(g->at(0, 1), rgb(0, 255, 0));

    EXPECT_NE(bmp, jpeg);
    EXPECT_NE(jpeg, gif);
    for (int p : {bmp, jpeg, gif})
        releasePicture(p);
}

TEST(Pictures, DamagedBytesGiveZeroWithoutCrashing)
{
    const Bytes jpeg = jpegBytes(16, 16, rgb(0, 0, 0), rgb(255, 255, 255));
    Bytes scrambledJpeg = jpeg;
    // The first 20 bytes are kept, so the file still starts like a JPEG and the decoder reaches
    // the damaged data.
    for (std::size_t i = 20; i < scrambledJpeg.size(); i += 3)
        scrambledJpeg[i] = '\xFF';
    const Bytes gif = gifBytes();
    const Bytes bmp = encodeBmp(Image(8, 8));
    const Bytes cases[] = {
        "",
        "hello, not a picture",
        "\xFF\xD8\xFF",               // JPEG start and nothing else
        jpeg.substr(0, 40),           // JPEG cut inside its headers
        scrambledJpeg,
        gif.substr(0, 12),            // GIF cut inside its header
        "GIF89a" + Bytes(40, '\x7F'),
        bmp.substr(0, 60),            // BMP cut inside its rows
        Bytes(1000, '\0'),
    };
    for (const Bytes& c : cases)
        EXPECT_EQ(loadPicture(c), 0) << "case of " << c.size() << " bytes";
}

TEST(Pictures, ReleaseIgnoresZeroUnknownAndReleasedNumbers)
{
    const int p = loadPicture(encodeBmp(Image(2, 2)));
    ASSERT_NE(p, 0);
    releasePicture(0);
    // Unknown and negative numbers are ignored; p must still resolve afterwards.
    releasePicture(p + 12345);
    releasePicture(-1);
    EXPECT_NE(pictureImage(p), nullptr);
    releasePicture(p);
    // A second release of the same number does nothing.
    releasePicture(p);
    EXPECT_EQ(pictureImage(p), nullptr);
    // A released number reads as size 0, like number 0.
    EXPECT_EQ(pictureSize(p).width, 0);
    EXPECT_EQ(pictureSize(0).height, 0);
    // A released number is never handed out again.
    const int q = loadPicture(encodeBmp(Image(2, 2)));
    EXPECT_NE(q, p);
    releasePicture(q);
}

TEST(Pointers, MadeFromAPictureOrDefaultWhenThePictureIsMissing)
{
    Image arrow(32, 32, White);
    for (int i = 0; i < 20; ++i)
        arrow.at(i, i) = Black;
    const int picture = addPicture(arrow);
    // 11, 26 is the pointer's point; another point on the same picture must give a different
    // pointer.
    const int pointer = makePointer(picture, 11, 26);
    EXPECT_NE(pointer, PointerDefault);
    EXPECT_NE(pointer, PointerCross);
    EXPECT_NE(makePointer(picture, 6, 13), pointer);
    // Number 0 names no picture, so the default pointer comes back.
    EXPECT_EQ(makePointer(0, 1, 1), PointerDefault);
    releasePicture(picture);
}

// Pictures shown by buttons and labels go through a pixmap; our pixels keep
// their fourth byte 0, which must not become a fully transparent pixmap.
TEST(PicturePixmap, IsOpaqueExceptForTheTransparentColour)
{
    platform::Image image;
    image.width = 2;
    image.height = 1;
    // Two pixels, matching width * height.
    image.pixels = {platform::rgb(10, 20, 30), platform::White};
    const int handle = platform::addPicture(image);
    ASSERT_NE(handle, 0);

    // With no transparent colour given, every pixel must be fully opaque.
    const QImage opaque = platform::detail::picturePixmap(handle).toImage();
    EXPECT_EQ(qAlpha(opaque.pixel(0, 0)), 255);
    EXPECT_EQ(qRed(opaque.pixel(0, 0)), 10);
    EXPECT_EQ(qBlue(opaque.pixel(0, 0)), 30);
    EXPECT_EQ(qAlpha(opaque.pixel(1, 0)), 255);

    // With White as the transparent colour, only the white pixel gets alpha 0.
    const QImage keyed = platform::detail::picturePixmap(handle, platform::White).toImage();
    EXPECT_EQ(qAlpha(keyed.pixel(0, 0)), 255);
    EXPECT_EQ(qAlpha(keyed.pixel(1, 0)), 0);
    platform::releasePicture(handle);
}
