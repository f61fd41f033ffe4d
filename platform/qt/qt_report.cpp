/*
 * Draws a report laid out in millimetres on a paged Qt device. Printing, preview and PDF output
 * meet in report::paint_report, which is given a QtPainter that turns millimetres into device
 * pixels. The page layout has to be set on the device before the QtPainter is built, because
 * origin and scale are read once, in its constructor. Measuring shares the font builder with
 * drawing, so both use the same face, size and style.
 */
#include "platform/qt/qt_report.h"

#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_printing.h"

#include <QAction>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>

namespace vx::qt {

namespace {

constexpr int kMeasureDpi = 1200;

QFont qfont_of(const report::TReportFont& f)
{
    QFont font(QString::fromStdString(print_font_family(f.Name)));
    font.setPointSizeF(f.Size > 0 ? f.Size : 10.0);
    font.setBold(f.Bold);
    font.setItalic(f.Italic);
    return font;
}

QPageLayout page_layout(const report::TReportDocument& d)
{
    // ExactMatch keeps a size that is merely close to a standard one; the default policy would
    // snap it to the standard size.
    const QPageSize size(QSizeF(d.PageWidth, d.PageHeight), QPageSize::Millimeter, QString(),
                         QPageSize::ExactMatch);
    // Portrait even for a wide page: the size already holds the width and height as laid out, and
    // Landscape would swap them. A 297 x 210 page stays 297 wide.
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

class QtPainter : public report::TReportPainter {
public:
    QtPainter(QPagedPaintDevice& device, QPainter& painter) : device_(device), painter_(painter)
    {
        // The painter's origin is the sheet's corner: the layout's
        // millimetres count from there.
        const QRectF paint = device.pageLayout().paintRectPixels(device.logicalDpiX());
        // If the paint rectangle starts 50 pixels in, the origin is -50 and an item at X = 0 lands
        // on the sheet's edge.
        origin_ = -paint.topLeft();
        scale_ = device.logicalDpiX() / 25.4;
    }
    void begin_page(int index) override
    {
        // The first page is open as soon as painting begins; a new page for index 0 would leave a
        // blank sheet in front.
        if (index > 0) device_.newPage();
    }
    void draw(const report::TReportItem& item) override
    {
        const QRectF box(origin_.x() + item.X * scale_, origin_.y() + item.Y * scale_, item.W * scale_,
                         item.H * scale_);
        switch (item.Kind) {
        case report::TItemKind::Text: {
            const QFont font = qfont_of(item.Font);
            painter_.setFont(font);
            painter_.setPen(Qt::black);
            // Metrics taken for the device give the ascent in its own pixels, and drawText wants
            // the baseline. W and H play no part, so long text is neither wrapped nor clipped
            // here.
            const QFontMetricsF m(font, &device_);
            painter_.drawText(QPointF(box.left(), box.top() + m.ascent()), qstr(item.Text));
            break;
        }
        case report::TItemKind::Line:
            painter_.setPen(QPen(Qt::black, scale_ * 0.25));
            painter_.drawLine(box.topLeft(), box.topLeft() + QPointF(box.width(), box.height()));
            break;
        case report::TItemKind::Frame:
            painter_.setPen(QPen(Qt::black, scale_ * 0.3));
            painter_.setBrush(Qt::NoBrush);
            painter_.drawRect(box);
            break;
        case report::TItemKind::Picture: {
            // For a picture, Text holds the bytes of an encoded image. Bytes Qt cannot decode draw
            // nothing; a decoded image is stretched to the box whatever its proportions.
            QImage image;
            if (image.loadFromData(reinterpret_cast<const uchar*>(item.Text.data()),
                                   static_cast<int>(item.Text.size())))
                painter_.drawImage(box, image);
            break;
        }
        }
    }

private:
    QPagedPaintDevice& device_;
    QPainter& painter_;
    QPointF origin_;
    double scale_ = 1.0;
};

} // namespace

double TQtReportMeasure::text_width(const report::TReportFont& font, const std::string& text)
{
    // A font's metrics at a printing resolution, without a device: the
    // point size scaled to 1200 dpi.
    QFont f = qfont_of(font);
    // 10 points give 10 * 1200 / 72 = 166.7, rounded to 167 pixels. A pixel size keeps the
    // screen's resolution out of the metrics.
    f.setPixelSize(static_cast<int>(f.pointSizeF() * kMeasureDpi / 72.0 + 0.5));
    const QFontMetricsF m(f);
    return m.horizontalAdvance(qstr(text)) * 25.4 / kMeasureDpi;
}

void paint_report_on(QPagedPaintDevice& device, const report::TReportDocument& document)
{
    device.setPageLayout(page_layout(document));
    QPainter painter(&device);
    if (!painter.isActive()) return;
    QtPainter p(device, painter);
    report::paint_report(document, p);
    painter.end();
}

bool write_report_pdf(const report::TReportDocument& document, const std::string& path)
{
    QPdfWriter writer(qstr(path));
    writer.setResolution(kMeasureDpi);
    writer.setPageLayout(page_layout(document));
    QPainter painter(&writer);
    if (!painter.isActive()) return false;
    QtPainter p(writer, painter);
    report::paint_report(document, p);
    return painter.end();
}

std::unique_ptr<QPrintPreviewDialog> make_report_preview(const report::TReportDocument& document,
                                                         const std::string& title, QPrinter& printer,
                                                         QWidget* parent)
{
    // The dialog keeps the printer's address and both handlers hold the document by reference, so
    // the caller must keep the two alive as long as the dialog. The title is converted at once and
    // need not outlive the call.
    printer.setPageLayout(page_layout(document));
    printer.setDocName(qstr(title));
    auto dialog = std::make_unique<QPrintPreviewDialog>(&printer, parent);
    dialog->setWindowTitle(qstr(title));
    QObject::connect(dialog.get(), &QPrintPreviewDialog::paintRequested, dialog.get(),
                     [&document](QPrinter* target) { paint_report_on(*target, document); });
    if (QToolBar* bar = dialog->findChild<QToolBar*>()) {
        QAction* pdf = bar->addAction(QStringLiteral("PDF"));
        pdf->setObjectName(QStringLiteral("reportPdf"));
        QPrintPreviewDialog* d = dialog.get();
        QObject::connect(pdf, &QAction::triggered, d, [d, &document]() {
            const QString file = QFileDialog::getSaveFileName(d, QStringLiteral("PDF"), QString(),
                                                              QStringLiteral("PDF (*.pdf)"));
            if (!file.isEmpty()) write_report_pdf(document, cp(file));
        });
    }
    return dialog;
}

void TQtReportViewer::preview(const report::TReportDocument& document, const std::string& title)
{
    // Declared before the dialog, so it is destroyed after it; exec() blocks, which keeps the
    // document reference valid for the handlers.
    QPrinter printer(QPrinter::HighResolution);
    auto dialog = make_report_preview(document, title, printer);
    dialog->exec();
}

} // namespace vx::qt
