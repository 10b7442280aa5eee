/*
 * Turns text into pixels with Qt's font engine, and converts the program's Image pictures to and
 * from Qt images. Font names are mapped to installed families with a Chinese fallback, and point
 * sizes become pixel sizes at 96 dots per inch. renderTextMask paints black text without
 * antialiasing onto a transparent raster and keeps one flag per pixel. picturePixmap builds a
 * pixmap that can have one transparent colour, and writePng saves an Image as an opaque PNG.
 */
#include "platform/text_raster.h"

#include "platform/pictures.h"
#include "platform/qt_util.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>

namespace platform::detail {
namespace {

// Windows font names the program uses, mapped to the free fonts with the same
// metrics. Chinese text falls back to WenQuanYi Micro Hei.
QString mappedFamily(const std::string& name)
{
    const QString n = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    // An empty name also maps to Liberation Sans, so a text always gets a concrete family.
    if (n.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0 || n.isEmpty())
        return QStringLiteral("Liberation Sans");
    if (n.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Serif");
    if (n.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Mono");
    // Matched exactly, not case-folded, since these names have no case.
    if (n == QStringLiteral("宋体") || n == QStringLiteral("黑体")
        || n.compare(QLatin1String("SimSun"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("WenQuanYi Micro Hei");
    return n;
}

} // namespace

QFont platformFont(const std::string& name, int points, bool bold)
{
    QFont font;
    font.setBold(bold);
    // The second family is used for characters the first lacks.
    font.setFamilies(QStringList{mappedFamily(name), QStringLiteral("WenQuanYi Micro Hei")});
    // Points at 96 dots per inch, rounded as the classic desktop does.
    const int pixels = (points * 96 + 36) / 72;
    // Adding 36 before dividing by 72 rounds to the nearest pixel: 8 points gives 804/72 = 11 and
    // 10 points gives 996/72 = 13. Zero or negative points would give 0 or less, so the size is
    // kept at least 1.
    font.setPixelSize(pixels > 0 ? pixels : 1);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

namespace {

QFont fontFor(const std::string& name, int points)
{
    QFont font = platformFont(name, points);
    // Without antialiasing the glyph pixels come out solid, so the alpha threshold below gives
    // clean edges.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferMatch));
    return font;
}

} // namespace

TextMask renderTextMask(const std::string& fontName, int points, std::string_view text)
{
    TextMask mask;
    if (text.empty())
        return mask;
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QFont font = fontFor(fontName, points);
    const QFontMetrics metrics(font);
    mask.width = metrics.horizontalAdvance(s);
    mask.height = metrics.height();
    // A text that measures no width or height gives an empty mask with both sizes 0.
    if (mask.width <= 0 || mask.height <= 0) {
        mask.width = mask.height = 0;
        return mask;
    }
    QImage raster(mask.width, mask.height, QImage::Format_ARGB32_Premultiplied);
    raster.fill(Qt::transparent);
    {
        QPainter painter(&raster);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // Drawing at the ascent puts the baseline there, so the top of the line cell is row 0.
        painter.drawText(0, metrics.ascent(), s);
    }
    mask.on.assign(static_cast<std::size_t>(mask.width) * mask.height, 0);
    for (int y = 0; y < mask.height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(raster.constScanLine(y));
        for (int x = 0; x < mask.width; ++x)
            mask.on[static_cast<std::size_t>(y) * mask.width + x] = qAlpha(line[x]) >= 128 ? 1 : 0;
    }
    return mask;
}

QPixmap picturePixmap(int picture, Color transparent)
{
    const Image* image = pictureImage(picture);
    // An unknown picture number gives a null pixmap.
    if (!image)
        return {};
    // Our pixels leave their fourth byte 0, which RGBX conversion would carry
    // into the alpha channel: every pixel is made opaque here, then the
    // transparent colour (if any) is cleared.
    QImage out = wrapImage(*image).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image->height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < image->width; ++x)
            line[x] = (transparent != NoColor && image->at(x, y) == transparent) ? qRgba(0, 0, 0, 0)
                                                                                  : (line[x] | 0xFF000000u);
    }
    return QPixmap::fromImage(out);
}

bool writePng(const Image& image, const std::string& path)
{
    // An empty image writes nothing and reports failure.
    if (image.empty())
        return false;
    QImage out(image.width, image.height, QImage::Format_RGB32);
    for (int y = 0; y < image.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < image.width; ++x) {
            const Color c = image.at(x, y);
            // Each Color is split into channels and rebuilt as an opaque Qt pixel.
            line[x] = qRgb(redOf(c), greenOf(c), blueOf(c));
        }
    }
    return out.save(QString::fromStdString(path), "PNG");
}

} // namespace platform::detail
