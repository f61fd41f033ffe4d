#pragma once
// A window manager on the test's X server (openbox, where it is installed),
// standing for the desktop's: it frames, stacks and gives the keys to the
// program's windows as a user's desktop does. It goes with its owner.
#include "qt_exposed.h"

#include <QCoreApplication>

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QThread>
#include <QWidget>
#include <QWindow>

namespace vx::test {

class WindowManager {
public:
    WindowManager() = default;
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;
    ~WindowManager() { stop(); }
    // The manager's program, empty where none is installed.
    static QString program() { return QStandardPaths::findExecutable("openbox"); }
    // Whether the manager runs: it framed a probe window. A probe mapped
    // while the manager was still starting may stay unframed on a busy
    // machine: a fresh one is mapped until one is framed.
    bool start()
    {
        process_.setProcessChannelMode(QProcess::ForwardedChannels);
        process_.start(program(), {"--sm-disable"});
        if (!process_.waitForStarted(5000)) return false;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < kExposeTimeoutMs && process_.state() == QProcess::Running) {
            QWidget probe;
            probe.setGeometry(10, 10, 40, 40);
            probe.show();
            QElapsedTimer round;
            round.start();
            while (round.elapsed() < 2000) {
                if (probe.windowHandle() && !probe.windowHandle()->frameMargins().isNull()) return true;
                // Before the program starts there is no message loop of its
                // own to run.
                QCoreApplication::processEvents();
                QThread::msleep(10);
            }
        }
        return false;
    }
    void stop()
    {
        if (process_.state() == QProcess::NotRunning) return;
        process_.terminate();
        if (!process_.waitForFinished(5000)) process_.kill();
        process_.waitForFinished(5000);
    }

private:
    QProcess process_;
};

} // namespace vx::test
