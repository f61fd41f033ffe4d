#pragma once
// Test aid for the print engine: a fresh program state with the synthetic
// texts, a recording printer with two queues installed, and print layout 1
// (Arial 10 pt with 2 pt leading, 170 mm print width, margins 25 mm left,
// 20 mm top, 15 mm bottom) chosen for the printer destination. At the
// recording printer's 300 dpi a line is 50 px, the height of "X" 41 px and a
// character 20 px wide.
#include "core/records/working_records.h"
#include "core/state/reset_all_state.h"
#include "platform/printing/printer.h"
#include "platform/printing/recording_printer.h"
#include "print/engine/line_printer.h"
#include "print/engine/output_jobs.h"
#include "print/engine/print_state.h"
#include "texts/testing/synthetic_texts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vx::testing {

inline void set_print_layout(TDrucker& L)
{
    L.Typ.Text = "Office";
    L.Typ.Code = 1;
    L.Schrift.Text = "Arial";
    L.SchriftGrad.Value = 10;
    L.SchriftStil.Code = 1;
    L.Durchschuss.Value = 2;
    L.Druckbreite.Value = 0.170;
    L.LiRand.Value = 0.025;
    L.ObRand.Value = 0.020;
    L.ObRand1.Value = 0.040;
    L.UnRand.Value = 0.015;
    L.ObRandFirKo.Value = 0.050;
    L.ObRandAdr.Value = 0.045;
    L.LiRandAdr.Value = 0.020;
    L.AdrSchriftIdSchrift.Code = 1;
    L.AdrSchrift.Text = "Times";
    L.AdrSchriftGrad.Value = 12;
    L.AdrSchriftStil.Code = 2;
    L.AdrDurchschuss.Value = 0;
}

class PrintEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_all_state();
        install_synthetic_texts();
        printer.Queues = {"Office", "Lab"};
        printing::set_printer(&printer);
        UserCfg.xAktDrucker.Code = 101;
        set_print_layout(UserCfg.Drucker[1]);
        UserCfg.DruDIN.Code = 2;
    }
    void TearDown() override { reset_all_state(); }

    // One job of the kind as the printout composer runs it: the body gets y
    // and prints; false when the job did not start.
    bool run_job(int kind, const std::function<void(int&)>& body, bool withFooter = true)
    {
        int y = 0;
        if (!f_StartPrintJob(kind, y, "Job", withFooter, 10)) return false;
        body(y);
        P_PrintPageFooter();
        P_FinishPrintJob();
        return true;
    }
    // The count pass and the printer run of one printout.
    void print_counted(const std::function<void(int&)>& body)
    {
        DruCtrl = TDruCtrl{};
        ASSERT_TRUE(run_job(1, body));
        ASSERT_TRUE(run_job(2, body));
    }
    // One block of the lines, kept together.
    static void block(int& y, const std::vector<std::string>& lines)
    {
        for (int pass = 1; pass <= 2; ++pass)
            if (f_BlockPass(pass, y))
                for (const std::string& line : lines) P_PrintLine(y, line);
    }
    static void forced_break(int& y)
    {
        P_PrintPageFooter();
        P_NewPage(y);
    }

    printing::TRecordingPrinter printer;
};

} // namespace vx::testing
