#pragma once
// Conversions between the program's texts and colours and Qt's. Texts are
// in the code page of the program language (application.h).
#include "core/base/code_pages.h"
#include "platform/widgets/application.h"
#include "platform/widgets/graphics.h"

#include <QColor>
#include <QString>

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

} // namespace vx::qt
