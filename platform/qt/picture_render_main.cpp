// Draws the bitmap library from its vector sources:
//   vx_picrender <name table> <svg folder> <screen library> <print library> [contact sheet.png]
//   vx_picrender --jpg <name table> <svg folder> <picture folder>
//
// The name table has one line per picture, "name;W x H;layers" ("#" starts a
// comment). Layers are blank-separated symbol references into the family
// files (*.svg of the folder, each a <defs> of <g id="..."> symbols drawn on a
// 20 x 20 grid, or on the grid a symbol names in its data-box attribute):
//   symbol            the symbol as drawn
//   symbol@ops        the symbol moved first: ops are comma-separated,
//                     rN (rotate N degrees about the centre), h / v (mirror
//                     left-right / top-bottom), sF (scale about the centre),
//                     tX/Y (shift in grid units)
//   ~off              the whole picture greyed and faded (a disabled state)
//   ~opaque           no transparent background (page background tiles)
// The first layer's grid is fitted, centred, into W x H.
//
// The screen library holds 32-bit BMP images with their alpha channel at the
// table's size; the print library the same pictures at several times that
// size (at least 100 pixels on the longer side, 240 for the sketches, so that
// they are sharp at print resolution),
// flattened on white. With --jpg every picture is written instead as
// "<name>.jpg" at the table's size, flattened on white, into the picture
// folder the picture pack is packed from (names may then be longer than 16
// characters). A name without a drawing, a layer naming an unknown
// symbol or a family file that does not parse stops the build.
#include "platform/widgets/graphics.h"
#include "platform/widgets/jpeg.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QRegularExpression>
#include <QtCore/QTextStream>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtSvg/QSvgRenderer>
#include <QtXml/QDomDocument>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

struct Symbol {
    QString Text; // the <g> element as SVG text
    double BoxW = 20, BoxH = 20;
};

struct Picture {
    QString Name;
    int W = 0, H = 0;
    QStringList Layers;
    bool Off = false, Opaque = false;
    QString Family; // the family file of the first layer
};

bool load_symbols(const QString& folder, QHash<QString, Symbol>& symbols, QHash<QString, QString>& familyOf)
{
    const QStringList files = QDir(folder).entryList({"*.svg"}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        QFile f(folder + "/" + file);
        if (!f.open(QIODevice::ReadOnly)) {
            std::cerr << "cannot read " << file.toStdString() << "\n";
            return false;
        }
        QDomDocument doc;
        const auto parsed = doc.setContent(&f);
        if (!parsed) {
            std::cerr << file.toStdString() << ": not well-formed SVG\n";
            return false;
        }
        const QDomNodeList groups = doc.elementsByTagName("g");
        for (int i = 0; i < groups.count(); ++i) {
            QDomElement g = groups.at(i).toElement();
            if (!g.hasAttribute("id") || g.parentNode().nodeName() != "defs") continue;
            const QString id = g.attribute("id");
            if (symbols.contains(id)) {
                std::cerr << file.toStdString() << ": symbol " << id.toStdString() << " drawn twice\n";
                return false;
            }
            Symbol s;
            const QStringList box = g.attribute("data-box").split(' ', Qt::SkipEmptyParts);
            if (box.size() == 2) s.BoxW = box[0].toDouble(), s.BoxH = box[1].toDouble();
            g.removeAttribute("id");
            g.removeAttribute("data-box");
            QTextStream ts(&s.Text);
            g.save(ts, 0);
            symbols.insert(id, s);
            familyOf.insert(id, file.chopped(4));
        }
    }
    return true;
}

QString transform_of(const QString& ops, double bw, double bh, bool& ok)
{
    QString t;
    const double cx = bw / 2, cy = bh / 2;
    for (const QString& op : ops.split(',', Qt::SkipEmptyParts)) {
        bool num = true;
        if (op == "h") t += QString(" translate(%1 0) scale(-1 1)").arg(bw);
        else if (op == "v") t += QString(" translate(0 %1) scale(1 -1)").arg(bh);
        else if (op.startsWith('r')) t += QString(" rotate(%1 %2 %3)").arg(op.mid(1).toDouble(&num)).arg(cx).arg(cy);
        else if (op.startsWith('s')) {
            const double f = op.mid(1).toDouble(&num);
            t += QString(" translate(%1 %2) scale(%3) translate(%4 %5)").arg(cx).arg(cy).arg(f).arg(-cx).arg(-cy);
        } else if (op.startsWith('t')) {
            const QStringList xy = op.mid(1).split('/');
            bool n2 = xy.size() == 2;
            if (n2) t += QString(" translate(%1 %2)").arg(xy[0].toDouble(&num)).arg(xy[1].toDouble(&n2));
            num = num && n2;
        } else
            num = false;
        if (!num) ok = false;
    }
    return t;
}

// The picture as one SVG document on the first layer's grid.
bool compose(const Picture& p, const QHash<QString, Symbol>& symbols, QByteArray& svg, double& bw, double& bh)
{
    QString body;
    bool first = true;
    for (const QString& layer : p.Layers) {
        const qsizetype at = layer.indexOf('@');
        const QString id = at < 0 ? layer : layer.left(at);
        const auto s = symbols.find(id);
        if (s == symbols.end()) {
            std::cerr << p.Name.toStdString() << ": no symbol \"" << id.toStdString() << "\"\n";
            return false;
        }
        if (first) bw = s->BoxW, bh = s->BoxH;
        first = false;
        bool ok = true;
        const QString t = at < 0 ? QString() : transform_of(layer.mid(at + 1), bw, bh, ok);
        if (!ok) {
            std::cerr << p.Name.toStdString() << ": bad layer \"" << layer.toStdString() << "\"\n";
            return false;
        }
        // A symbol of another grid is fitted into this one.
        QString fit;
        if (s->BoxW != bw || s->BoxH != bh) {
            const double k = std::min(bw / s->BoxW, bh / s->BoxH);
            fit = QString(" translate(%1 %2) scale(%3)").arg((bw - k * s->BoxW) / 2).arg((bh - k * s->BoxH) / 2).arg(k);
        }
        body += "<g transform=\"" + t + fit + "\">" + s->Text + "</g>";
    }
    svg = QString("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 %1 %2\">%3</svg>")
              .arg(bw)
              .arg(bh)
              .arg(body)
              .toUtf8();
    return true;
}

QImage render(const QByteArray& svg, double bw, double bh, int w, int h, const Picture& p)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(p.Opaque ? Qt::white : Qt::transparent);
    QSvgRenderer r(svg);
    QPainter painter(&img);
    painter.setRenderHint(QPainter::Antialiasing);
    const double k = std::min(w / bw, h / bh);
    r.render(&painter, QRectF((w - k * bw) / 2, (h - k * bh) / 2, k * bw, k * bh));
    painter.end();
    img = img.convertToFormat(QImage::Format_ARGB32);
    if (p.Off) {
        for (int y = 0; y < h; ++y) {
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < w; ++x) {
                const int g = qGray(line[x]);
                const int light = 150 + g * 90 / 255;
                line[x] = qRgba(light, light, light, qAlpha(line[x]) * 3 / 4);
            }
        }
    }
    return img;
}

void put32(std::string& s, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>((v >> (8 * i)) & 255);
}

// A 32-bit BMP with straight alpha in the fourth byte of every pixel.
std::string bmp32(const QImage& img)
{
    const std::size_t w = img.width(), h = img.height();
    const std::size_t length = 54 + 4 * w * h;
    std::string s(length, '\0');
    s[0] = 'B';
    s[1] = 'M';
    put32(s, 2, static_cast<std::uint32_t>(length));
    put32(s, 10, 54);
    put32(s, 14, 40);
    put32(s, 18, static_cast<std::uint32_t>(w));
    put32(s, 22, static_cast<std::uint32_t>(h));
    s[26] = 1;
    s[28] = 32;
    put32(s, 34, static_cast<std::uint32_t>(4 * w * h));
    put32(s, 38, 3780);
    put32(s, 42, 3780);
    for (std::size_t y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(static_cast<int>(y)));
        std::size_t at = 54 + 4 * w * (h - 1 - y);
        for (std::size_t x = 0; x < w; ++x, at += 4) {
            const QRgb p = line[x];
            s[at] = static_cast<char>(qBlue(p));
            s[at + 1] = static_cast<char>(qGreen(p));
            s[at + 2] = static_cast<char>(qRed(p));
            s[at + 3] = static_cast<char>(qAlpha(p));
        }
    }
    return s;
}

vx::widgets::TBitmap on_white(const QImage& img)
{
    vx::widgets::TBitmap b;
    b.Width = img.width();
    b.Height = img.height();
    b.Pixels.resize(std::size_t(b.Width) * b.Height);
    for (int y = 0; y < b.Height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < b.Width; ++x) {
            const QRgb p = line[x];
            const int a = qAlpha(p);
            auto mix = [a](int c) { return (c * a + 255 * (255 - a) + 127) / 255; };
            b.Pixels[std::size_t(y) * b.Width + x] =
                (std::uint32_t(mix(qRed(p))) << 16) | (std::uint32_t(mix(qGreen(p))) << 8) | std::uint32_t(mix(qBlue(p)));
        }
    }
    return b;
}

std::string bmp24_on_white(const QImage& img)
{
    return vx::widgets::encode_bmp24(on_white(img));
}

void add_record(std::string& out, const QString& name, const std::string& bmp)
{
    std::string padded = name.toUpper().toStdString();
    padded.resize(16, ' ');
    out += padded;
    out += bmp;
}

bool write_file(const std::string& path, const std::string& data)
{
    const std::string tmp = path + ".tmp";
    {
        std::ofstream o(tmp, std::ios::binary | std::ios::trunc);
        o.write(data.data(), static_cast<std::streamsize>(data.size()));
        if (!o) {
            std::cerr << "cannot write " << tmp << "\n";
            return false;
        }
    }
    return std::rename(tmp.c_str(), path.c_str()) == 0;
}

// Every picture at its size and at three times that, grouped by family.
void write_sheet(const QString& path, const std::vector<Picture>& pictures, const std::vector<QImage>& screen,
                 const std::vector<QImage>& print)
{
    QStringList families;
    for (const Picture& p : pictures)
        if (!families.contains(p.Family)) families << p.Family;
    const int cellW = 150, cellH = 96, cols = 12, headH = 26;
    int rows = 0;
    for (const QString& f : families) {
        int n = 0;
        for (const Picture& p : pictures) n += p.Family == f;
        rows += (n + cols - 1) / cols;
    }
    QImage sheet(cols * cellW, rows * cellH + int(families.size()) * headH, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter g(&sheet);
    QFont font("DejaVu Sans");
    font.setPixelSize(10);
    g.setFont(font);
    int y = 0;
    for (const QString& f : families) {
        g.fillRect(0, y, sheet.width(), headH, QColor(40, 56, 72));
        g.setPen(Qt::white);
        QFont bold = font;
        bold.setPixelSize(14);
        bold.setBold(true);
        g.setFont(bold);
        g.drawText(8, y + 18, f);
        g.setFont(font);
        y += headH;
        int i = 0;
        for (std::size_t k = 0; k < pictures.size(); ++k) {
            if (pictures[k].Family != f) continue;
            const int x = (i % cols) * cellW, top = y + (i / cols) * cellH;
            g.fillRect(x + 4, top + 6, 28, 28, QColor(240, 240, 240));
            const QImage& s = screen[k];
            const double k1 = std::min(1.0, std::min(26.0 / s.width(), 26.0 / s.height()));
            g.drawImage(QRectF(x + 18 - k1 * s.width() / 2, top + 20 - k1 * s.height() / 2, k1 * s.width(), k1 * s.height()), s);
            const QImage& big = print[k];
            const double k3 = std::min(60.0 / big.width(), 60.0 / big.height());
            g.drawImage(QRectF(x + 40, top + 4, k3 * big.width(), k3 * big.height()), big);
            g.setPen(Qt::black);
            g.drawText(QRect(x + 2, top + 66, cellW - 4, 28), Qt::AlignLeft | Qt::TextWordWrap, pictures[k].Name);
            ++i;
        }
        y += ((i + cols - 1) / cols) * cellH;
    }
    g.end();
    sheet.save(path);
}

} // namespace

int main(int argc, char** argv)
{
    const bool jpegs = argc == 5 && std::string(argv[1]) == "--jpg";
    if (jpegs) {
        --argc;
        ++argv;
    } else if (argc != 5 && argc != 6) {
        std::cerr << "usage: vx_picrender <name table> <svg folder> <screen library> <print library> [sheet.png]\n"
                     "       vx_picrender --jpg <name table> <svg folder> <picture folder>\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QHash<QString, Symbol> symbols;
    QHash<QString, QString> familyOf;
    if (!load_symbols(QString::fromLocal8Bit(argv[2]), symbols, familyOf)) return 1;

    std::ifstream table(argv[1]);
    if (!table) {
        std::cerr << "cannot read " << argv[1] << "\n";
        return 1;
    }
    std::vector<Picture> pictures;
    QHash<QString, int> seen;
    std::string line;
    int lineNo = 0;
    bool failed = false;
    while (std::getline(table, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const QStringList f = QString::fromStdString(line).split(';');
        Picture p;
        if (f.size() != 3 || f[0].isEmpty() || (!jpegs && f[0].size() > 16) || std::sscanf(f[1].toLatin1().constData(), "%dx%d", &p.W, &p.H) != 2 ||
            p.W < 3 || p.H < 3 || p.W > 512 || p.H > 512) {
            std::cerr << argv[1] << ":" << lineNo << ": bad entry (name;WxH;layers)\n";
            failed = true;
            continue;
        }
        p.Name = f[0];
        if (seen.contains(p.Name.toUpper())) {
            std::cerr << argv[1] << ":" << lineNo << ": " << p.Name.toStdString() << " listed twice\n";
            failed = true;
        }
        seen.insert(p.Name.toUpper(), 1);
        for (const QString& token : f[2].split(' ', Qt::SkipEmptyParts)) {
            if (token == "~off") p.Off = true;
            else if (token == "~opaque") p.Opaque = true;
            else p.Layers << token;
        }
        if (p.Layers.isEmpty()) {
            std::cerr << argv[1] << ":" << lineNo << ": " << p.Name.toStdString() << " has no drawing\n";
            failed = true;
            continue;
        }
        const QString first = p.Layers[0].section('@', 0, 0);
        p.Family = familyOf.value(first);
        pictures.push_back(p);
    }
    if (failed) return 1;

    std::string screenOut, printOut;
    std::vector<QImage> screen, print;
    for (const Picture& p : pictures) {
        QByteArray svg;
        double bw = 20, bh = 20;
        if (!compose(p, symbols, svg, bw, bh)) return 1;
        if (!QSvgRenderer(svg).isValid()) {
            std::cerr << p.Name.toStdString() << ": the composed drawing does not render\n";
            return 1;
        }
        // Small pictures print about 7 mm high, the sketches (90 px and more)
        // up to 20 mm: both come out at 300 dpi or finer.
        if (jpegs) {
            const std::string path = std::string(argv[3]) + "/" + p.Name.toStdString() + ".jpg";
            if (!write_file(path, vx::widgets::encode_jpeg(on_white(render(svg, bw, bh, p.W, p.H, p)), 92)))
                return 1;
            continue;
        }
        const int longer = std::max(p.W, p.H);
        const int scale = std::max(1, static_cast<int>(std::ceil((longer >= 90 ? 240.0 : 100.0) / longer)));
        screen.push_back(render(svg, bw, bh, p.W, p.H, p));
        print.push_back(render(svg, bw, bh, p.W * scale, p.H * scale, p));
        add_record(screenOut, p.Name, bmp32(screen.back()));
        add_record(printOut, p.Name, bmp24_on_white(print.back()));
    }
    if (!jpegs && (!write_file(argv[3], screenOut) || !write_file(argv[4], printOut))) return 1;
    if (argc == 6) write_sheet(QString::fromLocal8Bit(argv[5]), pictures, screen, print);
    std::cout << pictures.size() << " pictures drawn\n";
    return 0;
}
