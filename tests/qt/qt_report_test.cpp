// The report on Qt: a report of a printout's lines written as PDF and read
// back with pdftotext, the preview dialog offscreen, and the preview on an
// X server saved as a PNG.
#include "support/env_testing.h"

#include "platform/qt/qt_report.h"
#include "platform/report/report_viewer.h"
#include "print/report/report_job.h"
#include "shell/start/startup.h"
#include "texts/texts_state.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

#include "qt/qt_command.h"
#include "qt/qt_exposed.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

using vx::print::gReportJob;

using vx::test::command_output;

// The fixture turns a stored list of printed lines into a finished report job, and the tests read
// the result from the global gReportJob.Document.
class QtReport : public vx::testing::ProgramRootTest {
protected:
    vx::qt::TQtReportViewer viewer;

    void SetUp() override
    {
        ProgramRootTest::SetUp();
        std::filesystem::copy_file(std::string(VX_SOURCE_DIR) + "/data/report/vbx_Report.rpt",
                                   prog + kReportTemplateFile);
        // The page line each page carries: with two pages, the first must read "Seite 1 von 2",
        // which the PDF test looks for.
        st[2230] = "Seite %%1 von %%2";
        vx::report::set_report_viewer(&viewer);
        UiVisible = false; // laid out with the device's fonts, not shown
        std::ifstream in(std::string(VX_SOURCE_DIR) + "/tests/fixtures/report/printout_lines.txt",
                         std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            // The file is read in binary, so a line ended by CR LF keeps its CR after getline. An
            // empty line has no back() to ask and is kept as an empty entry.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        // Comes last, once the template, the page text and the viewer are in place.
        P_FinishReportJob(lines);
    }
    void TearDown() override
    {
        // The global pointer refers to a member of this fixture, so it is cleared before the
        // fixture is destroyed.
        vx::report::set_report_viewer(nullptr);
        ProgramRootTest::TearDown();
    }
};

TEST_F(QtReport, AReportOfPrintedLinesAsPdfHoldsTitlesRowsAndPageNumbers)
{
    ASSERT_EQ(gReportJob.Document.Pages.size(), 2u);
    const std::string pdf = root + "/report.pdf";
    ASSERT_TRUE(vx::qt::write_report_pdf(gReportJob.Document, pdf));
    const std::string text = command_output("pdftotext -layout '" + pdf + "' -");
    for (const char* expected : {"Abgasanlage Haus Linde", "Berechnung nach Norm", "Nennwärmeleistung", "24,0 kW",
                                 "Ergebnis", "Temperaturbedingung", "Hinweis zur Ausführung",
                                 "Letzte Zeile des Berichts", "Seite 1 von 2", "Seite 2 von 2"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    EXPECT_EQ(text.find("<<<"), std::string::npos) << text;
    EXPECT_EQ(text.find("[@"), std::string::npos) << text;
    const std::string info = command_output("pdfinfo '" + pdf + "'");
    EXPECT_NE(info.find("Pages:"), std::string::npos) << info;
    // The search starts at the "Pages:" entry, and the blank before the digit keeps a count of 12
    // from passing as 2.
    EXPECT_NE(info.find(" 2\n", info.find("Pages:")), std::string::npos) << info;
}

// The dialog works on the caller's printer, which must outlive it: callers declare the printer
// first, so it is destroyed last.
std::unique_ptr<QPrintPreviewDialog> shown_preview(QPrinter& printer)
{
    auto dialog = vx::qt::make_report_preview(gReportJob.Document, "Bericht", printer);
    dialog->resize(900, 800);
    dialog->show();
    // No event loop runs in the test, so the queued show, layout and paint events are handled here
    // by hand.
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    return dialog;
}

TEST_F(QtReport, ThePreviewShowsEveryPageAndOffersPdf)
{
    QPrinter printer(QPrinter::HighResolution);
    // With the PDF format and a file name set, print() writes a file that can be read back and
    // needs no real printer.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(root + "/printed.pdf"));
    auto dialog = shown_preview(printer);
    auto* widget = dialog->findChild<QPrintPreviewWidget*>();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->pageCount(), 2);
    EXPECT_NE(dialog->findChild<QAction*>("reportPdf"), nullptr);
    // Printing from the preview paints the same pages on the printer.
    widget->print();
    const std::string text = command_output("pdftotext '" + root + "/printed.pdf' -");
    EXPECT_NE(text.find("Letzte Zeile des Berichts"), std::string::npos) << text;
    dialog->close();
}

class XvfbReport : public QtReport {};

TEST_F(XvfbReport, PreviewOnTheScreenIsSavedAsPng)
{
    // The fixture's setup has already run here; on another platform, such as offscreen, the test
    // is skipped, not failed.
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    QPrinter printer(QPrinter::HighResolution);
    auto dialog = shown_preview(printer);
    vx::test::wait_until_exposed(dialog.get());
    // Exposure alone does not mean the pages are painted, so further events are handled before the
    // grab.
    for (int i = 0; i < 50; ++i) QApplication::processEvents();
    const QImage shot = dialog->grab().toImage();
    ASSERT_TRUE(shot.save(QString::fromUtf8(VX_BUILD_DIR "/xvfb_report_preview.png"), "PNG"));
    int white = 0;
    // Every second pixel in both directions is tested: 900 by 800 gives 450 * 400 = 180000
    // samples, of which more than 1000 must be pure white.
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2) white += shot.pixel(x, y) == qRgb(255, 255, 255);
    EXPECT_GT(white, 1000) << "a page is on the screen";
    dialog->close();
}

} // namespace
