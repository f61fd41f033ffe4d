#pragma once
// The project of the series-run tests: one gas boiler, its connecting piece
// and one chimney section of 8 m, with fresh run, progress and check state.
#include "calc/run/compute_all.h"
#include "calc/topology/letter_sets.h"
#include "core/notices/notices.h"
#include "core/records/working_records.h"
#include "texts/lists/selection_lists.h"
#include "texts/texts_state.h"
#include "ui/progress.h"

#include "calc/run/run_projects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vx::test {

class SeriesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_engine_project();
        fresh_run();
    }
    void TearDown() override
    {
        reset_engine_project();
        fresh_run();
    }
    static void fresh_run()
    {
        vx::reset_progress();
        vx::reset_run_state();
        vx::reset_notices_state();
    }
    // pw (Pa): the draught the boiler needs at its outlet.
    static void gas_boiler(double height = 8.0, double pw = 5)
    {
        ProjectBuilder b;
        single_gas_boiler(b, height);
        b.heater(1, 20, 400, pw);
        EDaten.WerzE[1].mW[2] = num(0.01);
        EDaten.WerzE[1].Co2W[2] = num(0.09);
        EDaten.WerzE[1].QSAuto = yes();
    }
    // The chimney's product becomes a catalogue product whose dimension
    // list is selection list 8890 with the given rows (";"-lines without
    // the leading ";") and the limits lo..hi (m).
    static int catalogue_chimney(const std::vector<std::string>& rows, double lo, double hi)
    {
        const int s = f_SManSetOfLetter(1);
        EDaten.AKManE[s].Hersteller = sel(1);
        EDaten.AKManE[s].Typ = sel(1);
        EDaten.AKManH[s].Dmin = num(lo);
        EDaten.AKManH[s].Dmax = num(hi);
        EDaten.AKManH[s].DANr = sel(8890);
        AwlList = {"#;8890;Abmessungen"};
        for (const auto& r : rows) AwlList.push_back(";" + r);
        vx::selection_lists_changed();
        return s;
    }
    // A dimension row of d (m) with optional second side and corner radius.
    static std::string row(double d, const std::string& second = "", const std::string& radius = "")
    {
        return std::to_string(d) + ";;00;;;;D;;;;" + second + ";" + radius;
    }
};

} // namespace vx::test
