// The printer on Qt: a printout of marked-up lines, a rule and a forced
// break written into a PDF file, read back with pdftotext and pdfinfo.
#include "core/records/working_records.h"
#include "core/state/reset_all_state.h"
#include "platform/printing/printer.h"
#include "platform/qt/qt_printing.h"
#include "print/engine/line_printer.h"
#include "print/engine/output_jobs.h"
#include "print/engine/print_state.h"
#include "print/engine/rich_pages.h"
#include "print/engine/titles.h"
#include "texts/testing/synthetic_texts.h"
#include "texts/texts_state.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QAbstractButton>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include "qt/qt_command.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using vx::test::command_output;

class QtPrinting : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::reset_all_state();
        vx::install_synthetic_texts();
        st[2230] = "Page %%1 of %%2";
        UserCfg.xAktDrucker.Code = 101;
        UserCfg.DruDIN.Code = 2;
        TDrucker& L = UserCfg.Drucker[1];
        L.Schrift.Text = "DejaVu Sans";
        L.SchriftGrad.Value = 10;
        L.Durchschuss.Value = 2;
        L.Druckbreite.Value = 0.170;
        L.LiRand.Value = 0.025;
        L.ObRand.Value = 0.020;
        L.ObRandFirKo.Value = 0.030;
        L.UnRand.Value = 0.015;
        std::filesystem::create_directories(dir);
        std::filesystem::remove(pdf);
        printer.SetOutputFile(pdf);
        vx::printing::set_printer(&printer);
    }
    void TearDown() override { vx::reset_all_state(); }

    static void body(int& y)
    {
        for (int pass = 1; pass <= 2; ++pass)
            if (f_BlockPass(pass, y)) {
                P_PrintLine(y, "[@F+]Flue gas temperature[@F-]\t[@N]180 \xB0" "C");
                P_PrintRule(y, 0, 0);
                P_PrintLine(y, "Draught[@G14] required\t12 Pa");
            }
        P_PrintPageFooter();
        P_NewPage(y);
        for (int pass = 1; pass <= 2; ++pass)
            if (f_BlockPass(pass, y)) P_PrintLine(y, "Second page line");
    }
    // The page-count pass and the printout of one job.
    static void print_job(const char* title, const std::function<void(int&)>& content)
    {
        DruCtrl = TDruCtrl{};
        for (const int kind : {1, 2}) {
            int y = 0;
            ASSERT_TRUE(f_StartPrintJob(kind, y, title, true, 0));
            content(y);
            P_FinishPrintJob();
        }
    }
    void print()
    {
        print_job("Printout", [](int& y) {
            body(y);
            P_PrintPageFooter();
        });
    }

    std::string dir = std::string(VX_BUILD_DIR) + "/test-tmp/qt_printing";
    std::string pdf = dir + "/qt_printing.pdf";
    vx::qt::TQtPrinter printer;
};

TEST_F(QtPrinting, TheDeviceReportsItsSheetAndItsUnprintableOffsets)
{
    const vx::printing::TDeviceMetrics m = printer.Metrics();
    EXPECT_EQ(m.DpiX, 300);
    EXPECT_NEAR(m.PhysWidthPx, 2480, 1); // A4 at 300 dpi
    EXPECT_NEAR(m.PhysOffsetX, 59, 1);   // the 5 mm margins of the PDF page
    EXPECT_EQ(m.PhysWidthPx - m.PageWidthPx, 2 * m.PhysOffsetX);
    EXPECT_NEAR(m.HorzSizeMm, 200.0, 0.01);
    EXPECT_EQ(vx::qt::print_font_family("ARIAL"), "DejaVu Sans");
    EXPECT_EQ(vx::qt::print_font_family("Times New Roman"), "DejaVu Serif");
    EXPECT_EQ(vx::qt::print_font_family("ACTIVEFAX"), "DejaVu Sans");
}

// The canvas keeps its measurements: each answer must belong to the font,
// size and style in force when it is asked, in any order of asking.
TEST_F(QtPrinting, KeptMeasurementsFollowTheFontInForce)
{
    vx::widgets::TCanvas& c = printer.Canvas();
    struct Font {
        const char* name;
        int size;
        std::uint8_t style;
    } fonts[] = {{"Arial", 10, 0}, {"Arial", 20, 0}, {"Arial", 10, 1}, {"Courier New", 10, 0}};
    auto measure = [&](const Font& f) {
        c.Font.Name = f.name;
        c.Font.Size = f.size;
        c.Font.Style = f.style;
        return std::pair{c.TextWidth("Wandstaerke 12 mm"), c.TextHeight("x")};
    };
    std::vector<std::pair<int, int>> first;
    for (const Font& f : fonts) first.push_back(measure(f));
    EXPECT_LT(first[0].first, first[1].first);  // larger
    EXPECT_LT(first[0].second, first[1].second);
    EXPECT_NE(first[0].first, first[2].first);  // bold
    EXPECT_NE(first[0].first, first[3].first);  // another family
    for (int round = 0; round < 2; ++round)
        for (std::size_t i = std::size(fonts); i-- > 0;) EXPECT_EQ(measure(fonts[i]), first[i]) << i;
    c.Font.Name = "Arial";
    c.Font.Size = 10;
    c.Font.Style = 0;
    EXPECT_NE(c.TextWidth("Wandstaerke 12 mm!"), first[0].first);
}

TEST_F(QtPrinting, APrintoutInAPdfHoldsItsLinesAndThePagesOfTheCountPass)
{
    print();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string info = command_output("pdfinfo '" + pdf + "'");
    const std::size_t pages = info.find("Pages:");
    ASSERT_NE(pages, std::string::npos) << info;
    EXPECT_EQ(std::stoi(info.substr(pages + 6)), DruCtrl.PageCount) << info;
    EXPECT_EQ(DruCtrl.PageCount, 2);
    EXPECT_NE(info.find("Printout"), std::string::npos) << info; // the job title
    const std::string text = command_output("pdftotext -layout '" + pdf + "' -");
    for (const char* expected : {"Flue gas temperature", "180 \xC2\xB0" "C", "Draught required", "12 Pa",
                                 "Second page line", "Page 1 of 2", "Page 2 of 2"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    // The value stands in the first tab column, right of its label.
    const std::size_t label = text.find("Flue gas temperature");
    const std::size_t value = text.find("180");
    EXPECT_LT(label, value);
    EXPECT_EQ(text.find('\n', label), text.find('\n', value));
    // The forced break starts the second page (pdftotext separates pages
    // with a form feed).
    EXPECT_LT(text.find('\f'), text.find("Second page line"));
}

TEST_F(QtPrinting, TheDialogHandsBackTheUsersChoiceButNotThePageRangeToThePrinter)
{
    vx::printing::TPrintDialogSettings s;
    s.Copies = 2;
    s.PrintRange = vx::printing::TPrintRange::PageNums;
    s.FromPage = 2;
    s.ToPage = 3;
    QTimer::singleShot(0, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->accept();
    });
    ASSERT_TRUE(printer.ExecuteDialog(s));
    EXPECT_EQ(s.Copies, 2);
    EXPECT_EQ(s.PrintRange, vx::printing::TPrintRange::PageNums);
    EXPECT_EQ(s.FromPage, 2);
    EXPECT_EQ(s.ToPage, 3);
}

// The program's own PDF printer chosen: the print dialog shows it chosen
// with the file it writes, and the printout goes into the file named there
// without a second question; a real printer chosen in the dialog is the one
// printed on.
TEST_F(QtPrinting, TheDialogShowsThePdfPrinterChosenAndItsFileIsWritten)
{
    vx::qt::TQtPrinter own;
    const std::vector<std::string> printers = own.Printers();
    own.SetPrinterIndex(static_cast<int>(printers.size()) - 1);
    own.Title = "Nachweis";
    vx::printing::TPrintDialogSettings s;
    QString shown, offered;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        if (auto* list = d->findChild<QComboBox*>("printers")) shown = list->currentText();
        if (auto* file = d->findChild<QLineEdit*>("filename")) {
            offered = file->text();
            file->setText(QString::fromStdString(pdf));
        }
        d->accept();
    });
    ASSERT_TRUE(own.ExecuteDialog(s));
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_TRUE(offered.endsWith("Nachweis.pdf")) << offered.toStdString();
    EXPECT_EQ(own.PrinterName(), printers.back());
    // A second question would be a modal dialog; it is refused.
    bool asked = false;
    QTimer::singleShot(0, [&] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            asked = true;
            d->reject();
        }
    });
    own.BeginDoc();
    ASSERT_TRUE(own.Printing());
    own.EndDoc();
    QApplication::processEvents();
    EXPECT_FALSE(asked);
    EXPECT_TRUE(std::filesystem::exists(pdf));
    // A dialog left by Cancel leaves no file behind for the next printout.
    QTimer::singleShot(0, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
    });
    EXPECT_FALSE(own.ExecuteDialog(s));
}

// The PDF printer offers the name the program gives (the open project's),
// not the last printout's title, and a file that is there is written over
// only when the user says so in the question the dialog asks.
TEST_F(QtPrinting, TheDialogOffersTheProjectsNameAndAsksBeforeWritingOverAFile)
{
    vx::qt::TQtPrinter own;
    own.SetPrinterIndex(static_cast<int>(own.Printers().size()) - 1);
    own.Title = "tolm-vorbex Haus Schmidt"; // the previous printout
    own.FileName = "House Smith";
    const std::string other = dir + "/other.pdf";
    std::ofstream(other) << "another project's proof";
    vx::printing::TPrintDialogSettings s;
    QString offered;
    std::vector<QString> questions;
    bool stayed = false;
    // Answers the question that is open with the button of the role.
    const auto answer = [&questions](QMessageBox::StandardButton button) {
        QTimer::singleShot(0, [&questions, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            questions.push_back(box->text());
            if (QAbstractButton* b = box->button(button)) b->click();
        });
    };
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        if (auto* file = d->findChild<QLineEdit*>("filename")) {
            offered = file->text();
            file->setText(QString::fromStdString(other));
        }
        answer(QMessageBox::No);
        d->accept();
        stayed = d->isVisible() && QApplication::activeModalWidget() == d;
        answer(QMessageBox::Yes);
        d->accept();
    });
    ASSERT_TRUE(own.ExecuteDialog(s));
    EXPECT_TRUE(offered.endsWith("/House Smith.pdf")) << offered.toStdString();
    ASSERT_EQ(questions.size(), 2u) << "one question for each time the file was confirmed";
    EXPECT_TRUE(questions[0].contains("other.pdf")) << questions[0].toStdString();
    EXPECT_TRUE(stayed) << "No keeps the dialog open for another name";
    own.BeginDoc();
    ASSERT_TRUE(own.Printing());
    own.EndDoc();
    std::ifstream in(other, std::ios::binary);
    std::string head(4, '\0');
    in.read(head.data(), 4);
    EXPECT_EQ(head, "%PDF") << "Yes writes over the file";
}

TEST_F(QtPrinting, ALetterheadAndAnAttachmentFillTheirFieldsOnThreePdfPages)
{
    EDaten.AdrE.SubAdresse[4].Item[1].Text = "Flue Works Ltd";
    EDaten.AdrE.SubAdresse[1].Item[2].Text = "Jane Doe";
    EDaten.AdrE.Tagesdatum.Text = "14.02.2025";
    const std::string letterhead = dir + "/letterhead.rtf";
    const std::string attachment = dir + "/attachment.rtf";
    std::ofstream(letterhead, std::ios::binary)
        << "{\\rtf1\\ansi{\\fonttbl{\\f0 DejaVu Sans;}}\\f0\\fs28\\qc\\b >FIRMA-FIRMA\\b0\\par\\ql\\fs20 "
           "Dear >ADR-NAME,\\par Date: >DATUM\\par}";
    std::ofstream(attachment, std::ios::binary)
        << "{\\rtf1\\ansi{\\fonttbl{\\f0 DejaVu Sans;}}\\f0\\fs20 >NS Attachment opening page for <ADR-NAME\\par "
           "[]K-Unterdruck\\par >NS-0\\par Attachment second page\\par}";
    print_job("Letter", [&](int& y) {
        for (int pass = 1; pass <= 2; ++pass)
            if (f_BlockPass(pass, y)) {
                P_PrintTitle0(y, "Letter", {});
                P_PrintRtfFile(y, letterhead, pass, 0);
            }
        for (int pass = 1; pass <= 2; ++pass)
            if (f_BlockPass(pass, y)) P_PrintRtfFile(y, attachment, pass, 0);
        P_PrintPageFooter();
    });
    EXPECT_EQ(DruCtrl.PageCount, 3);
    const std::string info = command_output("pdfinfo '" + pdf + "'");
    const std::size_t pages = info.find("Pages:");
    ASSERT_NE(pages, std::string::npos) << info;
    EXPECT_EQ(std::stoi(info.substr(pages + 6)), 3) << info;
    const std::string text = command_output("pdftotext '" + pdf + "' -");
    for (const char* expected : {"Flue Works Ltd", "Dear Jane Doe,", "Date: 14.02.2025", "Attachment opening page for jane Doe",
                                 "T2470", "Attachment second page", "Page 1 of 3", "Page 2 of 3"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    for (const char* marker : {">", "<", "[]", "PAGEBREAK", "FIRMA"}) EXPECT_EQ(text.find(marker), std::string::npos) << marker;
    // The third page has no footer ("-0"); the second page starts with the attachment.
    EXPECT_EQ(text.find("Page 3 of 3"), std::string::npos) << text;
    EXPECT_LT(text.find('\f'), text.find("Attachment opening page"));
}

// Two frames drawn alike print alike, also when a wide pen was used between
// them (a diagram does): the first must not come out as a hairline.
// A picture drawn again with the same pixels, on the same page or another,
// is one image of the PDF; a picture with other pixels is another one.
TEST_F(QtPrinting, APictureDrawnAgainIsEmbeddedOnce)
{
    const auto picture = [](std::uint32_t ink) {
        vx::widgets::TBitmap b;
        b.Width = b.Height = 40;
        b.Pixels.assign(40 * 40, 0xFFFFFF);
        for (int i = 0; i < 40; ++i) b.Pixels[static_cast<std::size_t>(i) * 40 + i] = ink;
        return b;
    };
    print_job("Pictures", [&](int& y) {
        for (int page = 1; page <= 2; ++page) {
            for (int pass = 1; pass <= 2; ++pass)
                if (f_BlockPass(pass, y) && f_IsDrawPass() && f_PageInRange()) {
                    vx::widgets::TCanvas& c = *DruCtrl.DrawCanvas;
                    c.Draw(100, y, picture(0x0000FF));
                    c.Draw(200, y, picture(page == 1 ? 0x00FF00 : 0x0000FF));
                }
            if (page == 1) P_NewPage(y);
        }
    });
    // pdfimages lists each image where a page shows it, with its object.
    std::vector<std::string> objects;
    std::istringstream list(command_output("pdfimages -list '" + pdf + "'"));
    std::string line;
    while (std::getline(list, line)) {
        std::istringstream fields(line);
        std::vector<std::string> f;
        for (std::string w; fields >> w;) f.push_back(w);
        if (f.size() > 10 && f[2] == "image") objects.push_back(f[0] + ":" + f[10]);
    }
    ASSERT_EQ(objects.size(), 4u) << command_output("pdfimages -list '" + pdf + "'");
    // Page 1: the blue and the green picture; page 2: blue twice, the
    // object of page 1's blue.
    const auto object = [&](std::size_t i) { return objects[i].substr(objects[i].find(':') + 1); };
    EXPECT_NE(object(0), object(1));
    EXPECT_EQ(object(2), object(0));
    EXPECT_EQ(object(3), object(0));
}

TEST_F(QtPrinting, FramesBeforeAndAfterAWidePenPrintAlike)
{
    const int frameHeight = 60, gap = 300;
    int first = 0;
    print_job("Frames", [&](int& y) {
        for (int pass = 1; pass <= 2; ++pass)
            if (f_BlockPass(pass, y)) {
                first = y;
                P_PrintRect(y, y + frameHeight, vx::widgets::clWhite, 0.5, vx::widgets::clBlack, 1, 0, 0);
                if (f_IsDrawPass()) {
                    vx::widgets::TCanvas& c = *DruCtrl.DrawCanvas;
                    const int width = c.PenWidth;
                    c.PenWidth = 8;
                    c.Line(100, y + gap / 2, 400, y + gap / 2);
                    c.PenWidth = width;
                }
                P_PrintRect(y + gap, y + gap + frameHeight, vx::widgets::clWhite, 0.5, vx::widgets::clBlack, 1, 0, 0);
            }
    });
    // The page at the device's resolution: a frame's ink is the darkness of
    // its rows.
    const std::string pgm = dir + "/frames";
    command_output("pdftoppm -r 300 -gray -f 1 -l 1 '" + pdf + "' '" + pgm + "'");
    std::ifstream in(pgm + "-1.pgm", std::ios::binary);
    ASSERT_TRUE(in.good());
    std::string magic;
    int w = 0, h = 0, maxValue = 0;
    in >> magic >> w >> h >> maxValue;
    in.get();
    ASSERT_EQ(magic, "P5");
    std::vector<unsigned char> px(static_cast<std::size_t>(w) * h);
    in.read(reinterpret_cast<char*>(px.data()), static_cast<std::streamsize>(px.size()));
    const int top = printer.Metrics().PhysOffsetY;
    const auto ink = [&](int from, int to) {
        long sum = 0;
        for (int r = std::max(0, top + from - 4); r < std::min(h, top + to + 4); ++r)
            for (int x = 0; x < w; ++x) sum += 255 - px[static_cast<std::size_t>(r) * w + x];
        return sum;
    };
    const long a = ink(first, first + frameHeight), b = ink(first + gap, first + gap + frameHeight);
    EXPECT_GT(a, 0);
    EXPECT_NEAR(static_cast<double>(a), static_cast<double>(b), 0.1 * static_cast<double>(b)) << a << " " << b;
}

} // namespace
