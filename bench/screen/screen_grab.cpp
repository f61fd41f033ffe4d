// The whole screen as the X server shows it, saved as a PNG:
//   bench_screen_grab FILE.png
// The picture is read from the server's root window in one request, so that
// every window stands in it as the server composed it. (xwd's reading of the
// root window under Xvfb leaves a window black when another window of the
// same place and size lies beneath it.) Needs a display; prints nothing on
// success.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE.png\n", argv[0]);
    return 2;
  }
  QGuiApplication app(argc, argv);
  QScreen *screen = QGuiApplication::primaryScreen();
  if (!screen) {
    std::fprintf(stderr, "no screen\n");
    return 1;
  }
  const QImage picture = screen->grabWindow(0).toImage();
  if (picture.isNull() ||
      !picture.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "%s: not written\n", argv[1]);
    return 1;
  }
  return 0;
}
