// The toolkit's own share of a headless printout, as the baseline of the
// headless example run (headless_run.sh): a program linked with the toolkit's
// painting starts its offscreen application and writes a one-page PDF of
// forty lines in a regular and a bold face. Nothing of the program is in it:
// what the example run takes beyond this is the program's own.
//   bench_qt_pdf_floor PDF
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

int main(int argc, char** argv)
{
    if (argc < 2) return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QPdfWriter pdf(QString::fromLocal8Bit(argv[1]));
    QPainter painter(&pdf);
    QFont font(QStringLiteral("DejaVu Sans"), 10);
    painter.setFont(font);
    for (int line = 0; line < 40; ++line)
        painter.drawText(400, 600 + line * 200, QStringLiteral("Druckbedingung Pa %1 erfüllt").arg(line));
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(400, 9000, QStringLiteral("Temperaturbedingung erfüllt"));
    return painter.end() ? 0 : 1;
}
