#pragma once
// A window test waits for its window as the X server shows it: until the
// toolkit reports the window exposed, however long that takes on a loaded
// machine (half a minute at most, as two busy cores beside the other window
// tests may need), and not a moment longer.
#include "platform/widgets/application.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <vector>

namespace vx::test {

inline constexpr int kExposeTimeoutMs = 30000;

// Whether the condition came true; the program's messages run while it is
// waited for.
inline bool wait_until(const std::function<bool()>& condition)
{
    QElapsedTimer t;
    t.start();
    while (!condition() && t.elapsed() < kExposeTimeoutMs) vx::widgets::handle_message(20);
    return condition();
}

// Whether the widget's window is exposed.
inline bool wait_until_exposed(const QWidget* w)
{
    return wait_until([w] { return w && w->windowHandle() && w->windowHandle()->isExposed(); });
}

// The window's rectangle as the X server shows it against the window's own
// rendering: the share of pixels that differ, and whether the server shows
// the rectangle in one colour only (a black or empty window).
struct ScreenMatch {
    double differing = 1.0;
    bool oneColour = true;
};

// The screen is read from the X server, or taken from a whole-screen
// picture when one is given. With `besideOthers` the pixels where another of
// the program's shown windows stands (an open list over a page) count as
// matching: only what nothing else covers is compared.
inline ScreenMatch compare_with_screen(QWidget* w, const QImage& wholeScreen = QImage(), bool besideOthers = false)
{
    ScreenMatch m;
    const QPoint corner = w->mapToGlobal(QPoint(0, 0));
    const QImage shown =
        (wholeScreen.isNull()
             ? QGuiApplication::primaryScreen()->grabWindow(0, corner.x(), corner.y(), w->width(), w->height()).toImage()
             : wholeScreen.copy(corner.x(), corner.y(), w->width(), w->height()))
            .convertToFormat(QImage::Format_RGB32);
    const QImage own = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (shown.size() != own.size() || shown.isNull()) return m;
    std::vector<QRect> covered;
    if (besideOthers)
        for (QWidget* other : QApplication::topLevelWidgets())
            if (other != w->window() && other->isVisible())
                covered.push_back(other->frameGeometry().translated(-corner));
    long differ = 0;
    const QRgb first = shown.pixel(0, 0);
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb s = shown.pixel(x, y);
            if (s != first) m.oneColour = false;
            const QRgb o = own.pixel(x, y);
            if (qRed(s) == qRed(o) && qGreen(s) == qGreen(o) && qBlue(s) == qBlue(o)) continue;
            bool under = false;
            for (const QRect& r : covered) under = under || r.contains(x, y);
            if (!under) ++differ;
        }
    m.differing = double(differ) / double(shown.width() * shown.height());
    return m;
}

// Up to this share of a window may differ from its own rendering: the text
// cursor blinks, and a hint may stand over a corner.
inline constexpr double kMayDiffer = 0.02;

inline bool matches(const ScreenMatch& m) { return !m.oneColour && m.differing <= kMayDiffer; }

// Runs the program's messages until the screen shows the exposed window as
// it paints itself, and gives the last comparison. A page built anew may
// hide its window for a moment after it was first shown, and its first
// paints may still be on their way: each round compares again. With
// `besideOthers` another of the program's windows may stand over it.
inline ScreenMatch wait_until_shown_as_painted(QWidget* w, bool besideOthers = false)
{
    ScreenMatch m;
    wait_until([&] {
        if (!w->window()->windowHandle() || !w->window()->windowHandle()->isExposed()) return false;
        m = compare_with_screen(w, QImage(), besideOthers);
        return matches(m);
    });
    return m;
}

} // namespace vx::test
