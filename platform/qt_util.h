#pragma once
// Inside the platform layer: conversions between our plain types and Qt's.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <string>
#include <string_view>

#include "platform/color.h"
#include "platform/image.h"

namespace platform::detail {

inline QString qstr(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string stdstr(const QString& s) { return s.toStdString(); }
inline QColor qcolor(Color c) { return QColor(redOf(c), greenOf(c), blueOf(c)); }

// The image shares the raster's memory: Color's byte order is R, G, B, 0.
inline QImage wrapImage(const Image& image)
{
    return QImage(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height,
                  image.width * 4, QImage::Format_RGBX8888);
}

QPixmap picturePixmap(int picture, Color transparent = NoColor);
QFont platformFont(const std::string& name, int points, bool bold = false);

} // namespace platform::detail
