#pragma once
// Conversions between the program's CP1252 texts and colours and Qt's.
#include "core/base/cp1252.h"
#include "platform/widgets/graphics.h"

#include <QColor>
#include <QString>

#include <string>

namespace vx::qt {

inline QString qstr(const std::string& cp1252) { return QString::fromUtf8(vx::cp1252_to_utf8(cp1252).c_str()); }
inline std::string cp(const QString& s) { return vx::utf8_to_cp1252(s.toUtf8().toStdString()); }

// A colour of the program ($00BBGGRR or a system colour) as Qt's.
inline QColor qcolor(vx::widgets::TColor c)
{
    const vx::widgets::TColor v = vx::widgets::resolve_color(c);
    return QColor(vx::widgets::red_of(v), vx::widgets::green_of(v), vx::widgets::blue_of(v));
}

} // namespace vx::qt
