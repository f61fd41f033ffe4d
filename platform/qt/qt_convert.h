#pragma once
// Conversions between the program's texts, colours and pictures and Qt's.
// Texts are in the code page of the program language (application.h).
#include "core/base/code_pages.h"
#include "platform/widgets/application.h"
#include "platform/widgets/graphics.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace vx::qt {

inline QString qstr(const std::string& text)
{
    return QString::fromStdString(vx::code_page_to_utf8(vx::widgets::text_code_page(), text));
}
inline std::string cp(const QString& s)
{
    return vx::utf8_to_code_page(vx::widgets::text_code_page(), s.toUtf8().toStdString());
}

// A colour of the program ($00BBGGRR or a system colour) as Qt's.
inline QColor qcolor(vx::widgets::TColor c)
{
    const vx::widgets::TColor v = vx::widgets::resolve_color(c);
    return QColor(vx::widgets::red_of(v), vx::widgets::green_of(v), vx::widgets::blue_of(v));
}

// A picture of the program as Qt's: with its own alpha, or opaque with its
// transparent colour (when it has one) cleared.
inline QImage qimage(const vx::widgets::TBitmap& b)
{
    QImage img(b.Width, b.Height, QImage::Format_ARGB32);
    if (b.empty()) return img;
    const std::uint32_t key = b.transparent_color();
    const auto width = static_cast<std::size_t>(b.Width);
    const std::uint32_t* p = b.Pixels.data();
    for (int y = 0; y < b.Height; ++y, p += width) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        // The three kinds of picture in loops of their own.
        if (b.Alpha)
            std::copy_n(p, width, line);
        else if (b.Transparent)
            for (std::size_t x = 0; x < width; ++x) line[x] = p[x] == key ? 0u : (0xFF000000u | p[x]);
        else
            for (std::size_t x = 0; x < width; ++x) line[x] = 0xFF000000u | p[x];
    }
    return img;
}

} // namespace vx::qt
