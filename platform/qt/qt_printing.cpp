#include "platform/qt/qt_printing.h"

#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_convert.h"
#include "platform/widgets/application.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

namespace vx::qt {
using namespace vx::widgets;

namespace {


std::string upper(std::string s)
{
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The painter's canvas on the printing device.
class PrintCanvas : public TCanvas {
public:
    QPainter Painter;
    QPaintDevice* Device = nullptr;

    void FillRect(const TRect& r) override
    {
        if (BrushColor != clNone) Painter.fillRect(qrect(r), qcolor(BrushColor));
    }
    void FrameRect(const TRect& r) override
    {
        Painter.setPen(pen());
        Painter.setBrush(Qt::NoBrush);
        Painter.drawRect(qrect(r).adjusted(0, 0, -1, -1));
    }
    void Line(int x1, int y1, int x2, int y2) override
    {
        Painter.setPen(pen());
        Painter.drawLine(x1, y1, x2, y2);
    }
    void TextOut(int x, int y, const std::string& text) override
    {
        const QFont f = qfont();
        Painter.setFont(f);
        Painter.setPen(qcolor(Font.Color));
        Painter.drawText(QPointF(x, y + ascent(f)), qstr(text));
    }
    void DrawPart(int x, int y, const TBitmap& b, int w, int h) override
    {
        if (b.empty() || w <= 0 || h <= 0) return;
        Painter.drawImage(QPoint(x, y), image_of(b), QRect(0, 0, w, h));
    }
    // A printout measures most of its texts twice (whether a block still
    // fits, then where each line goes), and every measurement shapes the
    // text anew: the answers are kept per font, resolution and text.
    int TextWidth(const std::string& text) override
    {
        return measured(text, [&] { return metrics(qfont()).horizontalAdvance(qstr(text)); });
    }
    int TextHeight(const std::string&) override
    {
        return measured("\x02", [&] { return metrics(qfont()).height(); });
    }
    void Rectangle(const TRect& r) override
    {
        Painter.setPen(pen());
        Painter.setBrush(brush());
        Painter.drawRect(qrect(r).adjusted(0, 0, -1, -1));
    }
    void Polygon(const std::vector<TPoint>& points) override
    {
        QPolygon p;
        for (const TPoint& t : points) p << QPoint(t.X, t.Y);
        Painter.setPen(pen());
        Painter.setBrush(brush());
        Painter.drawPolygon(p);
    }
    void StretchDraw(const TRect& r, const TBitmap& b) override
    {
        if (!b.empty()) Painter.drawImage(qrect(r), image_of(b));
    }
    void SetClip(const TRect& r) override { Painter.setClipRect(qrect(r)); }
    // The measures hold from the page count of a printout to the end of its
    // document; the pictures hold for one document.
    void forget_measures()
    {
        measured_.clear();
        ascents_.clear();
        keyKnown_ = false;
    }
    void forget_pictures() { pictures_.clear(); }
    void ClearClip() override { Painter.setClipping(false); }

private:
    static QRect qrect(const TRect& r) { return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top); }
    QPen pen() const { return QPen(qcolor(PenColor), std::max(1, PenWidth)); }
    QBrush brush() const { return BrushColor == clNone ? QBrush(Qt::NoBrush) : QBrush(qcolor(BrushColor)); }
    QFont qfont() const
    {
        // Looking the family up asks the font database for all its families;
        // a printout measures thousands of texts in a handful of fonts.
        if (!familyKnown_ || familyOf_ != Font.Name) {
            family_ = QString::fromStdString(print_font_family(Font.Name));
            familyOf_ = Font.Name;
            familyKnown_ = true;
        }
        QFont q(family_);
        const int dpi = Device ? Device->logicalDpiY() : 72;
        q.setPixelSize(std::max(1, static_cast<int>(std::lround(Font.Size * dpi / 72.0))));
        q.setBold(Font.Style & static_cast<std::uint8_t>(TFontStyle::Bold));
        q.setItalic(Font.Style & static_cast<std::uint8_t>(TFontStyle::Italic));
        q.setUnderline(Font.Style & static_cast<std::uint8_t>(TFontStyle::Underline));
        return q;
    }
    QFontMetricsF metrics(const QFont& f) const { return Device ? QFontMetricsF(f, Device) : QFontMetricsF(f); }
    // The distance from a text's top to its baseline, in pixels as drawn.
    qreal ascent(const QFont& f)
    {
        const std::string& key = measure_key();
        const auto known = ascents_.find(key);
        if (known != ascents_.end()) return known->second;
        const qreal value = metrics(f).ascent();
        ascents_.emplace(key, value);
        return value;
    }
    // Font and the device's resolution, ending in a separator: a font's
    // metrics on a device depend on nothing else (the device and the
    // document may be made anew between the page count and the printout).
    // Made anew only when the font or the device changes.
    const std::string& measure_key()
    {
        if (!keyKnown_ || Font.Name != keyFont_.Name || Font.Size != keyFont_.Size || Font.Style != keyFont_.Style ||
            Device != keyDevice_) {
            key_ = Font.Name;
            key_ += '\x01';
            key_ += std::to_string(Font.Size) + ':' + std::to_string(Font.Style) + ':' +
                    std::to_string(Device ? Device->logicalDpiY() : 72);
            key_ += '\x01';
            keyFont_ = Font;
            keyDevice_ = Device;
            keyKnown_ = true;
        }
        return key_;
    }
    // The picture as the paint engine gets it. A small picture (a pictogram)
    // drawn again with the same pixels is handed over as the same image,
    // which a PDF holds once and shows wherever it is drawn; larger ones are
    // not kept.
    static constexpr std::size_t kKeptPicturePixels = 256 * 256;
    static constexpr std::size_t kHashStep = 7;
    QImage image_of(const TBitmap& b)
    {
        if (b.Pixels.size() > kKeptPicturePixels) return qimage(b);
        std::uint64_t hash = 1469598103934665603ull;
        const auto mix = [&hash](std::uint64_t v) { hash = (hash ^ v) * 1099511628211ull; };
        mix(static_cast<std::uint64_t>(b.Width) << 32 | static_cast<std::uint32_t>(b.Height));
        mix(static_cast<std::uint64_t>(b.Transparent) << 1 | static_cast<std::uint64_t>(b.Alpha));
        // A sample of the pixels tells most pictures apart; the comparison
        // below decides.
        for (std::size_t i = 0; i < b.Pixels.size(); i += kHashStep) mix(b.Pixels[i]);
        for (const DrawnPicture& known : pictures_)
            if (known.Hash == hash && known.Width == b.Width && known.Height == b.Height &&
                known.Transparent == b.Transparent && known.Alpha == b.Alpha && known.Pixels == b.Pixels)
                return known.Image;
        pictures_.push_back({hash, b.Width, b.Height, b.Transparent, b.Alpha, b.Pixels, qimage(b)});
        return pictures_.back().Image;
    }
    // The measure of `what` in the current font, rounded to pixels; taken
    // with `measure` the first time.
    template <class F>
    int measured(const std::string& what, F measure)
    {
        std::string key = measure_key();
        key += what;
        const auto known = measured_.find(key);
        if (known != measured_.end()) return known->second;
        const int value = static_cast<int>(std::lround(measure()));
        measured_.emplace(std::move(key), value);
        return value;
    }
    struct DrawnPicture {
        std::uint64_t Hash;
        int Width, Height;
        bool Transparent, Alpha;
        std::vector<std::uint32_t> Pixels;
        QImage Image;
    };
    std::deque<DrawnPicture> pictures_;
    std::unordered_map<std::string, int> measured_;
    std::unordered_map<std::string, qreal> ascents_;
    bool keyKnown_ = false;
    TFont keyFont_;
    const QPaintDevice* keyDevice_ = nullptr;
    std::string key_;
    mutable bool familyKnown_ = false;
    mutable std::string familyOf_;
    mutable QString family_;
};

} // namespace

std::string print_font_family(const std::string& name)
{
    const std::string n = upper(name);
    if (n == "TIMES" || n == "TIMES NEW ROMAN") return "DejaVu Serif";
    if (n == "COURIER" || n == "COURIER NEW") return "DejaVu Sans Mono";
    if (n == "SYMBOL" || n == "WINGDINGS") {
        for (const char* f : {"Standard Symbols PS", "OpenSymbol"})
            if (QFontDatabase::families().contains(QString::fromLatin1(f))) return f;
        return "DejaVu Sans";
    }
    if (n == "ARIAL" || n == "MS SANS SERIF" || n.empty()) return "DejaVu Sans";
    const QString family = qstr(name);
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive) ? cp(family) : "DejaVu Sans";
}

// The printer every machine has: the printout as a PDF file, its name asked
// when a job begins. It comes last in the list of printers.
constexpr const char* kPdfFilePrinter = "PDF";

// Where the PDF printer offers to write a printout: the home folder, the
// name the program offers (else the printout's title).
QString default_pdf_file(const printing::TPrinter& printer)
{
    const std::string& name = printer.FileName.empty() ? printer.Title : printer.FileName;
    return QDir::home().filePath(qstr(name.empty() ? std::string("Ausdruck") : name) + QStringLiteral(".pdf"));
}

// The print dialog asks before its PDF file writes over one that is there,
// in the words of the toolkit's own file dialog (in the program's language
// once the toolkit follows it); No keeps the dialog open for another name.
class TPrintDialogAskingOverwrite : public QPrintDialog {
public:
    using QPrintDialog::QPrintDialog;
    void done(int result) override
    {
        QPrinter* p = printer();
        if (result == QDialog::Accepted && p && p->outputFormat() == QPrinter::PdfFormat) {
            const QFileInfo file(p->outputFileName());
            if (!p->outputFileName().isEmpty() && file.exists()) {
                const QString question =
                    QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
                        .arg(file.fileName());
                if (QMessageBox::question(this, windowTitle(), question, QMessageBox::Yes | QMessageBox::No,
                                          QMessageBox::No) != QMessageBox::Yes)
                    return;
            }
        }
        QPrintDialog::done(result);
    }
};

struct TQtPrinter::Impl {
    // Made with the first job for a real printer: making one loads the
    // system's print support (CUPS and the libraries behind it), which a
    // printout into a PDF file never needs.
    std::unique_ptr<QPrinter> PrinterMade;
    QPrinter& printer()
    {
        if (!PrinterMade) PrinterMade = std::make_unique<QPrinter>(QPrinter::HighResolution);
        return *PrinterMade;
    }
    std::unique_ptr<QPdfWriter> Pdf;
    QString OutputFile;
    int Index = -1;
    bool PdfFileChosen = false;
    bool Printing = false;
    PrintCanvas Canvas;

    QPagedPaintDevice& device()
    {
        if (!OutputFile.isEmpty()) {
            if (!Pdf) {
                Pdf = std::make_unique<QPdfWriter>(OutputFile);
                Pdf->setResolution(300);
                Pdf->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5),
                                               QPageLayout::Millimeter));
            }
            return *Pdf;
        }
        return printer();
    }
    int resolution()
    {
        return OutputFile.isEmpty() ? printer().resolution() : device().logicalDpiY();
    }
};

TQtPrinter::TQtPrinter() : impl_(std::make_unique<Impl>()) {}
TQtPrinter::~TQtPrinter()
{
    if (impl_->Printing) impl_->Canvas.Painter.end();
}

bool TQtPrinter::SetOutputFile(const std::string& path)
{
    impl_->Pdf.reset();
    impl_->OutputFile = QString::fromStdString(path);
    return true;
}

std::vector<std::string> TQtPrinter::Printers()
{
    if (!impl_->OutputFile.isEmpty()) return {"PDF"};
    std::vector<std::string> out;
    for (const QString& n : QPrinterInfo::availablePrinterNames()) out.push_back(cp(n));
    out.push_back(kPdfFilePrinter);
    return out;
}

int TQtPrinter::PrinterIndex() { return impl_->Index; }

void TQtPrinter::SetPrinterIndex(int index)
{
    const std::vector<std::string> list = Printers();
    impl_->Index = (index >= 0 && index < static_cast<int>(list.size())) ? index : -1;
    if (!impl_->OutputFile.isEmpty()) return;
    impl_->PdfFileChosen = impl_->Index == static_cast<int>(list.size()) - 1;
    if (impl_->PdfFileChosen) {
        // The page layout stays that of the printer object: the metrics the
        // printout is laid out with are those of the file.
        impl_->printer().setOutputFormat(QPrinter::PdfFormat);
        return;
    }
    impl_->printer().setOutputFormat(QPrinter::NativeFormat);
    impl_->printer().setPrinterName(impl_->Index >= 0 ? qstr(list[static_cast<std::size_t>(impl_->Index)])
                                                    : QPrinterInfo::defaultPrinterName());
}

std::string TQtPrinter::PrinterName()
{
    const std::vector<std::string> list = Printers();
    if (impl_->Index >= 0 && impl_->Index < static_cast<int>(list.size()))
        return list[static_cast<std::size_t>(impl_->Index)];
    return cp(QPrinterInfo::defaultPrinterName());
}

printing::TDeviceMetrics TQtPrinter::Metrics()
{
    QPagedPaintDevice& device = impl_->device();
    const int dpi = impl_->resolution();
    const QPageLayout layout = device.pageLayout();
    const QRect paint = layout.paintRectPixels(dpi);
    const QRect full = layout.fullRectPixels(dpi);
    printing::TDeviceMetrics m;
    m.DpiX = m.DpiY = dpi;
    m.PhysOffsetX = paint.left() - full.left();
    m.PhysOffsetY = paint.top() - full.top();
    m.PageWidthPx = paint.width();
    m.PageHeightPx = paint.height();
    const QRectF mm = layout.paintRect(QPageLayout::Millimeter);
    m.HorzSizeMm = mm.width();
    m.VertSizeMm = mm.height();
    m.PhysWidthPx = full.width();
    m.PhysHeightPx = full.height();
    return m;
}

TCanvas& TQtPrinter::Canvas()
{
    impl_->Canvas.Device = &impl_->device();
    return impl_->Canvas;
}

void TQtPrinter::BeginDoc()
{
    if (impl_->Printing) return;
    if (!impl_->OutputFile.isEmpty()) {
        impl_->Pdf.reset();
        impl_->device();
        impl_->Pdf->setTitle(qstr(Title));
    } else {
        // The file is asked for unless the print dialog named it.
        if (impl_->PdfFileChosen && impl_->printer().outputFileName().isEmpty()) {
            if (auto* qt = dynamic_cast<TQtBackend*>(widgets::backend())) qt->follow_ui_language();
            QString file = QFileDialog::getSaveFileName(nullptr, QString::fromLatin1(kPdfFilePrinter),
                                                        default_pdf_file(*this), QStringLiteral("PDF (*.pdf)"));
            // No file named: the job does not begin.
            if (file.isEmpty()) return;
            if (!file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) file += QStringLiteral(".pdf");
            impl_->printer().setOutputFileName(file);
        }
        impl_->printer().setDocName(qstr(Title));
        impl_->printer().setCopyCount(std::max(1, Copies));
    }
    impl_->Canvas.Device = &impl_->device();
    impl_->Canvas.forget_pictures();
    impl_->Printing = impl_->Canvas.Painter.begin(&impl_->device());
    if (impl_->Printing) {
        // The paint engine takes a pen over only when it differs from the
        // painter's: a first pen equal to the default would leave the
        // engine's own stroke set-up in place, and frames would print as
        // hairlines until some other pen was set (after a diagram, say).
        impl_->Canvas.Painter.setPen(Qt::NoPen);
        impl_->Canvas.Painter.setPen(QPen(Qt::black, 1));
    }
    // Drawing uses the paint rectangle's pixels with the origin at its corner.
}

void TQtPrinter::NewPage()
{
    if (impl_->Printing) impl_->device().newPage();
}

void TQtPrinter::EndDoc()
{
    if (!impl_->Printing) return;
    impl_->Canvas.Painter.end();
    impl_->Canvas.forget_measures();
    impl_->Canvas.forget_pictures();
    impl_->Printing = false;
    if (impl_->PdfFileChosen) impl_->printer().setOutputFileName(QString());
}

void TQtPrinter::Abort()
{
    if (!impl_->Printing) return;
    if (impl_->OutputFile.isEmpty()) impl_->printer().abort();
    impl_->Canvas.Painter.end();
    impl_->Canvas.forget_measures();
    impl_->Canvas.forget_pictures();
    impl_->Printing = false;
    if (!impl_->OutputFile.isEmpty()) {
        impl_->Pdf.reset();
        QFile::remove(impl_->OutputFile);
    }
    if (impl_->PdfFileChosen) impl_->printer().setOutputFileName(QString());
}

bool TQtPrinter::Printing() { return impl_->Printing; }

bool TQtPrinter::ExecuteDialog(printing::TPrintDialogSettings& s)
{
    QPrinter& p = impl_->printer();
    p.setCollateCopies(s.Collate);
    p.setCopyCount(std::max(1, s.Copies));
    p.setFromTo(s.FromPage, s.ToPage);
    p.setPrintRange(s.PrintRange == printing::TPrintRange::PageNums    ? QPrinter::PageRange
                    : s.PrintRange == printing::TPrintRange::Selection ? QPrinter::Selection
                                                                       : QPrinter::AllPages);
    if (auto* qt = dynamic_cast<TQtBackend*>(widgets::backend())) qt->follow_ui_language();
    // The PDF printer is the toolkit's printing into a file: the dialog
    // shows it chosen, with the file it will write.
    const bool pdfPrinter = impl_->OutputFile.isEmpty() && impl_->PdfFileChosen;
    if (pdfPrinter) {
        p.setDocName(qstr(Title));
        p.setOutputFileName(default_pdf_file(*this));
    }
    TPrintDialogAskingOverwrite dialog(&p);
    dialog.setMinMax(s.MinPage, s.MaxPage);
    QAbstractPrintDialog::PrintDialogOptions options;
    if (s.Options & printing::poPrintToFile) options |= QAbstractPrintDialog::PrintToFile;
    if (s.Options & printing::poPageNums) options |= QAbstractPrintDialog::PrintPageRange;
    if (s.Options & printing::poSelection) options |= QAbstractPrintDialog::PrintSelection;
    options |= QAbstractPrintDialog::PrintCollateCopies;
    if (pdfPrinter) options |= QAbstractPrintDialog::PrintToFile;
    dialog.setOptions(options);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (!accepted && pdfPrinter) p.setOutputFileName(QString());
    if (accepted && impl_->OutputFile.isEmpty()) {
        // The printer chosen in the dialog is the one printed on.
        impl_->PdfFileChosen = p.outputFormat() == QPrinter::PdfFormat;
        if (impl_->PdfFileChosen) impl_->Index = static_cast<int>(Printers().size()) - 1;
    }
    if (accepted) {
        s.Collate = p.collateCopies();
        s.Copies = p.copyCount();
        s.PrintToFile = !p.outputFileName().isEmpty();
        s.FromPage = p.fromPage();
        s.ToPage = p.toPage();
        s.PrintRange = p.printRange() == QPrinter::PageRange   ? printing::TPrintRange::PageNums
                       : p.printRange() == QPrinter::Selection ? printing::TPrintRange::Selection
                                                               : printing::TPrintRange::AllPages;
        for (int i = 0; i < static_cast<int>(Printers().size()); ++i)
            if (qstr(Printers()[static_cast<std::size_t>(i)]) == p.printerName()) impl_->Index = i;
    }
    // The range stays with the program, which leaves out the pages itself.
    p.setPrintRange(QPrinter::AllPages);
    p.setFromTo(0, 0);
    return accepted;
}

bool TQtPrinter::ExecuteSetupDialog()
{
    if (auto* qt = dynamic_cast<TQtBackend*>(widgets::backend())) qt->follow_ui_language();
    QPageSetupDialog dialog(&impl_->printer());
    return dialog.exec() == QDialog::Accepted;
}

} // namespace vx::qt
