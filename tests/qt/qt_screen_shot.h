#pragma once
// The whole screen saved as a PNG, the way the window runs save their
// screenshots (over a thousand in a run of the suite). Quality 80 of
// QImage::save is zlib's fastest level: the files are about a tenth larger
// than at the default level and are written in about four fifths of the time.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QString>

namespace vx::test {

inline constexpr int kScreenShotQuality = 80;

inline bool save_whole_screen(const QString& path)
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().save(path, "PNG", kScreenShotQuality);
}

} // namespace vx::test
