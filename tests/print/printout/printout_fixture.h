#pragma once
// Test aid of the printout: the print engine's fixture (synthetic texts,
// recording printer, layout 1 "Office" for the printer target) with the
// printout's own switches: the calculation part, the normal printout kind,
// no page question, and the texts the engine fills ("%%" in the footer and
// the page questions).
#include "../print_test_support.h"

#include "calc/record/calc_data.h"
#include "ui/editor/pane_helpers.h"
#include "core/records/working_records.h"
#include "platform/widgets/application.h"
#include "print/picture_prints.h"
#include "printout/print_command.h"
#include "printout/print_project.h"
#include "printout/printout_state.h"
#include "print/report/report_job.h"
#include "texts/texts_state.h"
#include "ui/editor/text_editor.h"
#include "ui/progress.h"

#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/forms_state.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace vx::testing {

class PrintoutTest : public PrintEngineTest {
protected:
    void SetUp() override
    {
        PrintEngineTest::SetUp();
        printer.Calls.clear();
        printer.Log.clear();
        print_settings();
        // The printout only prints: the results count as computed.
        ResultsValid = 1;
    }
    // The print settings of the tests (again after a project was built).
    void print_settings()
    {
        printing::set_printer(&printer);
        UserCfg.xAktDrucker.Code = 101;
        set_print_layout(UserCfg.Drucker[1]);
        UserCfg.DruDIN.Code = 2;
        UserCfg.AusdruckArt.Code = 2;
        UserCfg.DispPrintSeiten.Code = 1;
        UserCfg.DispPrintDialog.Code = 1;
        st[2230] = "Page %%1 of %%2";
    }

    // A 6 pt font on a layout: the calculation part of an empty project
    // then fits on one page, so that page counts follow the other parts.
    static void small_font(int layout = 1) { UserCfg.Drucker[layout].SchriftGrad.Value = 6; }
    // Every text drawn on the recording printer, on one sheet (0: all).
    std::vector<std::string> drawn(int sheet = 0) const
    {
        std::vector<std::string> out;
        for (const auto& c : printer.Calls)
            if (c.What == "Text" && (sheet == 0 || c.Sheet == sheet)) out.push_back(c.Text);
        return out;
    }
    bool drawn_has(const std::string& text, int sheet = 0) const
    {
        const auto all = drawn(sheet);
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    int drawn_count(const std::string& text) const
    {
        const auto all = drawn();
        return static_cast<int>(std::count(all.begin(), all.end(), text));
    }
    // The sheet a text was first drawn on; 0 when it was not drawn.
    int sheet_of(const std::string& text) const
    {
        for (const auto& c : printer.Calls)
            if (c.What == "Text" && c.Text == text) return c.Sheet;
        return 0;
    }
    int sheets() const
    {
        int n = 0;
        for (const auto& c : printer.Calls) n = std::max(n, c.Sheet);
        return n;
    }
    // The count pass and the printing pass as the print command runs them.
    void print_counted(int kind = 2)
    {
        DruCtrl = TDruCtrl{};
        bool aborted = false;
        ASSERT_TRUE(f_PrintProject(1, "", aborted));
        ASSERT_FALSE(aborted);
        ASSERT_TRUE(f_PrintProject(kind, "", aborted));
    }
    // Project remarks, also in the remarks editor of the print settings.
    static void set_remarks(const std::string& text)
    {
        UserCfg.DruBem.Code = 2;
        const std::string rtf = "{\\rtf1\\ansi " + text + "\\par}";
        EDaten.AdrE.Bemerkung.Text = rtf;
        f_LoadRtf(rtf, *f_PaneOfIndex(1), 0);
    }
    // Whether a printout of the kind showed the text: drawn on the printer,
    // in a line of the clipboard, the text window or the report.
    bool printed_has(int kind, const std::string& text) const
    {
        std::vector<std::string> lines;
        switch (kind) {
        case 2: return drawn_has(text);
        case 3: lines = split(vx::widgets::clipboard()); break;
        case 4: lines = f_PaneOfIndex(3)->PlainLines(); break;
        case 5: lines = vx::print::gReportJob.Lines; break;
        default: return false;
        }
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
    // The lines a writer leaves in the text window and in the report.
    std::vector<std::string> window_lines(const std::function<void(int&)>& body)
    {
        UserCfg.xAktDrucker.Code = 301;
        EXPECT_TRUE(run_job(4, body));
        return f_PaneOfIndex(3)->PlainLines();
    }
    std::vector<std::string> report_lines(const std::function<void(int&)>& body)
    {
        EXPECT_TRUE(run_job(5, body));
        return vx::print::gReportJob.Lines;
    }
    static std::vector<std::string> split(const std::string& text)
    {
        std::vector<std::string> out;
        std::string line;
        for (const char ch : text) {
            if (ch == '\r') continue;
            if (ch == '\n') {
                out.push_back(line);
                line.clear();
            } else {
                line += ch;
            }
        }
        if (!line.empty()) out.push_back(line);
        return out;
    }
    // A bitmap library with the pictograms, 16 px high and 8 px wider
    // each than the one before, so that the width a pictogram is drawn with
    // names it; pictures switched on in the layout.
    void install_pictograms(const std::vector<std::string>& names)
    {
        pictogramNames = names;
        std::string bytes;
        for (std::size_t i = 0; i < names.size(); ++i) {
            vx::widgets::TBitmap b;
            b.Width = 8 * static_cast<int>(i + 1);
            b.Height = 16;
            b.Pixels.assign(std::size_t(b.Width) * b.Height, 0x00FF00);
            b.Pixels[0] = 0;
            std::string n = names[i];
            for (char& ch : n) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            n.resize(16, ' ');
            bytes += n + vx::widgets::encode_bmp24(b);
        }
        std::filesystem::create_directories(VX_TEST_TMP);
        const std::string path = std::string(VX_TEST_TMP) + "/printout_pictograms.bms";
        std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        BitmapList = std::make_unique<TvxBitmapList>(path, 10);
        UserCfg.Drucker[1].PictoGenerell.Code = 2;
    }
    // The pictograms of the library drawn heightMm high, in drawing order.
    std::vector<std::string> drawn_pictograms(double heightMm) const
    {
        const int k = f_MmToPixY(2, heightMm) / 16;
        std::vector<std::string> out;
        for (const auto& c : printer.Calls) {
            if (c.What != "Bitmap" || c.Y2 - c.Y != 16 * k) continue;
            for (std::size_t i = 0; i < pictogramNames.size(); ++i)
                if (c.X2 - c.X == 8 * static_cast<int>(i + 1) * k) out.push_back(pictogramNames[i]);
        }
        return out;
    }
    std::vector<std::string> pictogramNames;
};

} // namespace vx::testing
