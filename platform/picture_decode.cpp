/*
 * Turns BMP, JPEG and GIF bytes held in memory into an RGB Image. decodePicture picks a decoder by
 * the leading bytes. decodeJpeg drives libjpeg through decodeJpegInto, whose error handler jumps
 * back instead of ending the program. decodeGif lets Qt decode and copies its scanlines. Each path
 * gives nothing on failure rather than a partial image.
 */
#include "platform/picture_decode.h"

#include <QByteArray>
#include <QImage>

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <vector>

#include "platform/bmp.h"

namespace platform {
namespace {

struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void onJpegError(j_common_ptr info)
{
    // libjpeg calls this on a fatal error. The cast holds because info->err points at manager, the
    // first member of JpegError, so setjmp in decodeJpegInto returns 1.
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

// Warnings and messages are dropped instead of printed.
void quietJpegMessage(j_common_ptr) {}

// The jump back from a decoding error stays inside this function, so no
// destructor is skipped; the caller owns the image and the row buffer.
bool decodeJpegInto(BytesView bytes, Image& out, std::vector<unsigned char>& row)
{
    jpeg_decompress_struct info;
    JpegError error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = onJpegError;
    error.manager.output_message = quietJpegMessage;
    // This is reached again when onJpegError jumps here; the decompressor is destroyed, and the
    // partly filled image is left for the caller to discard.
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Asking for RGB output gives three components per pixel, which the check below requires.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    if (info.output_components != 3 || info.output_width == 0 || info.output_height == 0
        || info.output_width > 32768 || info.output_height > 32768) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    out = Image(static_cast<int>(info.output_width), static_cast<int>(info.output_height), Black);
    // Decoding goes one scanline at a time; a width of 100 needs a 300-byte row, and pixel x takes
    // bytes 3x to 3x+2.
    row.resize(static_cast<std::size_t>(out.width) * 3);
    while (info.output_scanline < info.output_height) {
        const int y = static_cast<int>(info.output_scanline);
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        for (int x = 0; x < out.width; ++x)
            out.at(x, y) = rgb(row[x * 3], row[x * 3 + 1], row[x * 3 + 2]);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

std::optional<Image> decodeJpeg(BytesView bytes)
{
    // Fewer than 4 bytes are refused before libjpeg is started.
    if (bytes.size() < 4)
        return std::nullopt;
    Image image;
    std::vector<unsigned char> row;
    if (!decodeJpegInto(bytes, image, row))
        return std::nullopt;
    return image;
}

std::optional<Image> decodeGif(BytesView bytes)
{
    const QImage decoded = QImage::fromData(
        QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())), "GIF");
    if (decoded.isNull())
        return std::nullopt;
    // RGB32 gives one QRgb per pixel on each scanline, whatever the GIF's palette; only red, green
    // and blue are kept.
    const QImage rgbImage = decoded.convertToFormat(QImage::Format_RGB32);
    Image image(rgbImage.width(), rgbImage.height());
    for (int y = 0; y < image.height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgbImage.constScanLine(y));
        for (int x = 0; x < image.width; ++x)
            image.at(x, y) = rgb(qRed(line[x]), qGreen(line[x]), qBlue(line[x]));
    }
    return image;
}

std::optional<Image> decodePicture(BytesView bytes)
{
    if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M')
        return decodeBmp(bytes);
    if (bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF
        && static_cast<unsigned char>(bytes[1]) == 0xD8 && static_cast<unsigned char>(bytes[2]) == 0xFF)
        return decodeJpeg(bytes);
    if (bytes.size() >= 6 && bytes.substr(0, 4) == "GIF8")
        return decodeGif(bytes);
    return std::nullopt;
}

} // namespace platform
