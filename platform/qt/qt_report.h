#pragma once
// The report on Qt: the laid-out pages drawn with QPainter on a printer or
// a PDF writer, measured with the fonts of the printing device, and shown
// in QPrintPreviewDialog. From the preview the user prints through the
// system print dialog or saves a PDF file chosen in a save dialog.
#include "platform/report/report_viewer.h"

#include <memory>
#include <string>

class QPrintPreviewDialog;
class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace vx::qt {

// Widths measured with the fonts as a 1200 dpi printing device sets them.
class TQtReportMeasure : public report::TReportMeasure {
public:
    double text_width(const report::TReportFont& font, const std::string& text) override;
};

// Draws the pages on a paged device (one device page per report page).
void paint_report_on(QPagedPaintDevice& device, const report::TReportDocument& document);
// Writes the report as a PDF file; false when the file cannot be written.
bool write_report_pdf(const report::TReportDocument& document, const std::string& path);

// The preview of the report on the printer: its toolbar prints through
// the print dialog; the added action "PDF" saves the report as a PDF file.
std::unique_ptr<QPrintPreviewDialog> make_report_preview(const report::TReportDocument& document,
                                                         const std::string& title, QPrinter& printer,
                                                         QWidget* parent = nullptr);

class TQtReportViewer : public report::TReportViewer {
public:
    report::TReportMeasure& measure() override { return measure_; }
    void preview(const report::TReportDocument& document, const std::string& title) override;

private:
    TQtReportMeasure measure_;
};

} // namespace vx::qt
