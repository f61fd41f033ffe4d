#pragma once
// Test aid of the printout: the print engine's fixture (synthetic texts,
// recording printer, layout 1 "Office" for the printer target) with the
// printout's own switches: the calculation part, the normal printout kind,
// no page question, and the texts the engine fills ("%%" in the footer and
// the page questions).
#include "../print_test_support.h"

#include "calc/record/calc_data.h"
#include "core/editor/editor_helpers.h"
#include "core/records/working_records.h"
#include "platform/widgets/application.h"
#include "print/picture_prints.h"
#include "printout/interim_section_writers.h"
#include "printout/print_command.h"
#include "printout/print_project.h"
#include "printout/printout_state.h"
#include "texts/texts_state.h"
#include "ui/editor/text_editor.h"
#include "ui/progress.h"

#include <algorithm>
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
    static const std::vector<std::string>& calls() { return gInterimSectionWriters.Calls; }
    static bool called(const std::string& call)
    {
        return std::find(calls().begin(), calls().end(), call) != calls().end();
    }
    static bool called_starting(const std::string& prefix)
    {
        return std::any_of(calls().begin(), calls().end(),
                           [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
    }
};

} // namespace vx::testing
