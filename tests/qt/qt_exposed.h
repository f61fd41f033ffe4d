#pragma once
// A window test waits for its window as the X server shows it: until the
// toolkit reports the window exposed, however long that takes on a loaded
// machine (half a minute at most, as two busy cores beside the other window
// tests may need), and not a moment longer.
#include "platform/widgets/application.h"

#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>

#include <functional>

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

} // namespace vx::test
