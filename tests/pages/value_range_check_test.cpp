// A project may come from a file with any finite number in a field: the
// reader takes it as stored, and the input check refuses to compute a value
// outside the range of its quantity, naming the value, and so no absurd
// result is ever called valid. The reference projects hold no such value.
#include "calc/geometry/item_lengths.h"
#include "calc/run/compute_all.h"
#include "core/files/file_load_save.h"
#include "core/files/project_file_format.h"
#include "core/numbers/number_text.h"
#include "calc/topology/installation_topology.h"
#include "core/numbers/undefined.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/norm_options.h"
#include "texts/format/value_format.h"
#include "texts/texts_state.h"
#include "core/records/settings_copy.h"
#include "core/records/working_records.h"
#include "core/units/units.h"
#include "core/values/value_ranges.h"
#include "pages/check_list.h"
#include "pages/input_check.h"
#include "pages/value_range_check.h"
#include "pages/pages_service.h"
#include "support/env_testing.h"
#include "pages/network_check.h"
#include "support/fixtures_x99a.h"
#include "support/pipe_in_shaft_product.h"
#include "calc/run/run_projects.h"
#include "calc/topology/letter_sets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

class ValueRangeCheck : public vx::testing::ProgramRootTest {
protected:
    bool open_example() { return open_fixture(0); }
    static bool open_fixture(std::size_t i)
    {
        vx::test::reset_engine_project();
        P_SetProgramFolder();
        return vx::test::open_project_fixture(vx::test::kProjectFixtures[i],
                                              std::string(VX_FIXTURES_DIR) + "/projects");
    }
    // The project as a file holds it, as the save of kind "6" writes it
    // (header, summary block, the record unpacked): the reader reads the
    // same fields as from a packed save. The table's cases need neither the
    // packing nor the save's wait for the disk, which a test folder that
    // goes at its end does not need. The settings go into the project
    // first, as every save does, so that a site value travels too.
    static bool save_as_stored(const std::string& file)
    {
        vx::store_common_data_in_project();
        std::string text = f_SaveRec_TEDaten(EDaten);
        P_PrependProjectSummary(text, false);
        P_PrependFileHeader(text, '6');
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
        return static_cast<bool>(out.flush());
    }
    static std::string findings()
    {
        std::string all;
        for (const std::string& l : CheckList) all += l + "\n";
        return all;
    }
};

// A 90 degree bend typed into the first fitting row of the chimney.
TWidE& bend()
{
    TWidE& w = EDaten.AKGeoE[1].Wid[1];
    if (w.Anz.Code <= 0 || w.Art.Code < 0) {
        w.Anz.Code = 1;
        w.Art.Code = 1;
        w.Win.Value = 90;
        w.Zeta.Value = 0.3;
        w.Zeta.State = 0;
        w.dL.Value = 0;
    }
    return w;
}

// The gas boiler as an open fire of 0.8 m x 0.6 m, open on two sides.
void open_fire()
{
    TWerzE& w = EDaten.WerzE[1];
    w.Kategorie.Code = 80;
    w.OKSeiten = vx::test::sel(2);
    w.OKBoA = num(0.8);
    w.OKBoB = num(0.5);
    w.OKOeH = num(0.6);
}

// Combustion air from outside through the installation room's duct.
void outside_air()
{
    vx::test::combustion_air_duct();
    EDaten.KonzepE.Luftversorgung = vx::test::sel(2);
}
TLKanE& duct() { return EDaten.LvbE[1].LKanE(3, 1); }

// An air network of one boiler room of 40 m3 with an exhaust duct of 2 m,
// rising 1 m.
void network()
{
    TLvbE& n = EDaten.LvbE[1];
    n.LvbKategorie = vx::test::sel(1);
    n.RaumE[1].RBezE = vx::test::sel(0, "Heizraum");
    n.RaumE[1].RVolE = num(40);
    n.RaumE[1].RAblArtE = vx::test::sel(13);
    n.LKSubAbs[2] = vx::test::sel(1);
    vx::test::air_duct(n, 2, 0.125, 1, 2);
}

// The outlet proof after the 2010 rules for a gas boiler of 1.5 MW under a
// roof of 15 degrees: its gable width is used, and its roof triangle is
// given by the chimney side hs and the pitch a.
TBImschV& outlet_2010()
{
    TBImschV& b = EDaten.KonzepE.BImSchVE;
    b.BImSchV_2010.Code = 2;
    b.Brennstoffgruppe.Code = 2;
    b.QNGesamt = num(1400);
    b.QFGesamt = num(1500);
    b.Dachneigung.Code = 1015;
    b.calAuswahl.Code = 1423;
    return b;
}

// The surface check's flue part of two layers around a round flue, and its
// wall as a whole: a shell of a chosen kind.
TObTE& surface_parts()
{
    TObTE& o = EDaten.ObTE;
    if (o.Te.Value == 0) o.Te.Value = 573;
    o.WandE.InnenAussen.Code = 1;
    o.AKE.MArt.Code = 1;
    o.AKE.QS.QForm.Code = 1;
    o.WandE.MArt.Code = 2;
    if (o.WandE.Mantel.Bez.Code < 0) o.WandE.Mantel.Bez.Code = 0;
    return o;
}

TEST_F(ValueRangeCheck, TheReferenceProjectsHoldNoValueOutsideItsRange)
{
    for (const vx::test::ProjectFixture& f : vx::test::kProjectFixtures) {
        SCOPED_TRACE(f.file);
        vx::test::reset_engine_project();
        P_SetProgramFolder();
        ASSERT_TRUE(vx::test::open_project_fixture(f, std::string(VX_FIXTURES_DIR) + "/projects"));
        f_CheckInput(true, true);
        EXPECT_EQ(findings().find("M96420"), std::string::npos) << findings();
    }
}

// Values written into the project as a damaged or hand-edited file would
// hold them, saved and read back: the check names each one (its value and
// caption) and the run gives no results. With VX_DAMAGED_PROJECT_DIR set,
// each damaged file is kept there (edited_1.vbq, ...) to be opened in the
// started program.
TEST_F(ValueRangeCheck, AValueOutsideItsRangeFromAFileIsRefusedAndNamed)
{
    struct Row {
        const char* what;
        std::function<TZahl&()> field;
        double value;     // base unit
        std::string shown; // as the finding names it (synthetic message: value, lower bound)
        const char* caption;
        std::size_t fixture = 0;
    };
    const Row rows[] = {
        {"a chimney of 1E308 m", []() -> TZahl& { return EDaten.AKGeoE[1].L; }, 1e308, "1E308 m 0 m", "T998"},
        {"a site below the sea's bed", []() -> TZahl& { return CommonData0.HGeo; }, -200, "-200 m -100 m", "T981"},
        {"a safety coefficient of 5", []() -> TZahl& { return EDaten.UmgE.SE; }, 5, "5 1", "T2247"},
        // The house's boiler is a catalogue type: its flue-gas temperature
        // and draught are taken from its catalogue copy, where a damaged
        // file holds them.
        {"flue gas of 20000 degC", []() -> TZahl& { return EDaten.WerzH[1].TW[2]; }, 20273, "", "T63"},
        {"a fan pressure of 200 hPa", []() -> TZahl& { return EDaten.WerzH[1].PW[2]; }, -20000, "-20000 Pa -10000 Pa",
         "T1796"},
        {"a bend with 50 m of length addition", []() -> TZahl& { return bend().dL; }, 50, "50 m 0 m", "T1003"},
        {"a building of 2 km", []() -> TZahl& { return EDaten.SBauhoehe; }, 2000, "2000 m 0 m", "T357"},
        {"a chimney wall rated at 5000 K", []() -> TZahl& { return EDaten.AKManE[1].Tmax; }, 5000,
         "4727 \xB0" "C 0 \xB0" "C", "T2370"},
        {"a surface check's flue gas at 2000 K", []() -> TZahl& { return EDaten.ObTE.Te; }, 2000,
         "1727 \xB0" "C 0 \xB0" "C", "T63"},
        // The boiler and the stove, the stove now with a fan, on one chimney
        // with its air led beside it: their operating pressure is checked
        // against what the project's settings admit.
        {"an admitted operating pressure of 1E308 Pa",
         []() -> TZahl& {
             EDaten.WerzE[2].PW[2].Value = -8;
             EDaten.KonzepE.Luftfuehrung.Code = 23;
             return CommonData1.GutachterMaxBetriebsdruck;
         },
         1e308, "1E308 Pa 0 Pa", "T1567", 1},
        {"a gable 2 km wide", []() -> TZahl& { return outlet_2010().Giebelbreite; }, 2000, "2000 m 0 m", "T1006 (B)"},
        {"a roof triangle of a 1E308 degree pitch", []() -> TZahl& { return outlet_2010().calNeig; }, 1e308, "1E308 \xB0 0 \xB0",
         "T553 (a)"},
        {"a roof triangle's chimney side of 5 km", []() -> TZahl& { return outlet_2010().calHoehe; }, 5000, "5000 m 0 m",
         "T2183 (hs)"},
        {"a surface check's flue part 5 m across", []() -> TZahl& { return surface_parts().AKE.QS.QX; }, 5, "5000 mm 0 mm",
         "T697"},
        {"a surface check's wall shell of 50 m2K/W", []() -> TZahl& { return surface_parts().WandE.Mantel.Wdw; }, 50,
         "50 m\xB2K/W 0 m\xB2K/W", "T2574"},
        {"a surface check's room at 1000 K", []() -> TZahl& { return surface_parts().BasisE.TuR; }, 1000,
         "727 \xB0" "C -100 \xB0" "C", "T2450"},
        {"a surface check's inner heat transfer of 1E6 W/m2K", []() -> TZahl& { return surface_parts().alfi; }, 1e6,
         "1000000 W/m\xB2K 0 W/m\xB2K", "T2589"},
    };
    const char* keep = std::getenv("VX_DAMAGED_PROJECT_DIR");
    int n = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ASSERT_TRUE(open_fixture(r.fixture));
        const double before = r.field().Value;
        r.field().Value = r.value;
        ASSERT_TRUE(r.fixture == 0 || f_OperatingPressureCheck());
        const std::string file = (keep ? std::string(keep) : root) + "/edited_" + std::to_string(++n) + ".vbq";
        ASSERT_TRUE(save_as_stored(file));
        // Only the file can bring the value back.
        r.field().Value = before;
        ASSERT_TRUE(f_LoadFile(file, '-', false));
        EXPECT_EQ(r.field().Value, r.value) << "the reader keeps a finite value as stored";
        EXPECT_FALSE(f_ComputeAll(false, ""));
        EXPECT_EQ(ResultsValid, 0);
        const std::string all = findings();
        // A quantity whose lower bound a finding of its own tests names its
        // range open below that bound.
        std::size_t at = all.find("M96420 " + r.shown);
        if (at == std::string::npos) at = all.find("M97430 " + r.shown);
        ASSERT_NE(at, std::string::npos) << all;
        const std::string line = all.substr(all.rfind('\n', at) + 1, all.find('\n', at) - all.rfind('\n', at) - 1);
        EXPECT_NE(line.find(r.caption), std::string::npos) << line;
    }
}


// A value the check requires above a bound (an output, a mass flow, a
// flue-gas temperature, a chimney's height, length and diameter) is
// "missing" only while it is undefined: a present value at or below that
// bound, or above the range, is named with its value, its unit and the
// range, open below the bound (an output's or a mass flow's catch-all
// maximum only for a value above it); at the range's upper edge it passes. The
// example house computes with each value at its edge.
TEST_F(ValueRangeCheck, OnlyAnUndefinedValueIsMissingAPresentOneIsNamedWithItsRange)
{
    enum class Kind : std::uint8_t { Missing, Below, Edge, Above };
    struct Row {
        const char* what;
        std::function<TZahl&()> field;
        Kind kind;
        double value;         // base unit (Missing: undefined)
        std::int32_t missing; // the finding that says the value is missing
        const char* named;    // the line (synthetic message: value, lower bound)
    };
    const auto qn = []() -> TZahl& { return EDaten.WerzE[1].QN[2]; };
    const auto mw = []() -> TZahl& { return EDaten.WerzE[1].mW[2]; };
    const auto tw = []() -> TZahl& { return EDaten.WerzE[1].TW[2]; };
    const auto h = []() -> TZahl& { return EDaten.AKGeoE[f_SGeoSetOfLetter(1)].H; };
    const auto l = []() -> TZahl& { return EDaten.AKGeoE[f_SGeoSetOfLetter(1)].L; };
    const auto d = []() -> TZahl& { return EDaten.AKManE[f_SManSetOfLetter(1)].QS[1].QX; };
    const Row rows[] = {
        {"output undefined", qn, Kind::Missing, Undefiniert, 50600, ""},
        {"output 0 kW", qn, Kind::Below, 0, 50600, "M98660 0 kW 0 kW"},
        {"output -3 kW", qn, Kind::Below, -3, 50600, "M98660 -3 kW 0 kW"},
        {"output 2000000 kW", qn, Kind::Above, 2000000, 50600, "M97430 2000000 kW 0 kW"},
        {"mass flow undefined", mw, Kind::Missing, Undefiniert, 50608, ""},
        {"mass flow 0", mw, Kind::Below, 0, 50608, "M98660 0 kg/s 0 kg/s"},
        {"flue gas at 0 degC", tw, Kind::Below, vx::kCelsiusZero, 50610, "M97430 273 K 273 K"},
        {"chimney height undefined", h, Kind::Missing, Undefiniert, 50812, ""},
        {"chimney height -1000000 m", h, Kind::Below, -1000000, 50812, "M97430 -1000000 m 0 m"},
        {"chimney height 0 m", h, Kind::Below, 0, 50812, "M97430 0 m 0 m"},
        {"chimney height 2000 m", h, Kind::Above, 2000, 50812, "M97430 2000 m 0 m"},
        {"chimney length 0 m", l, Kind::Below, 0, 50810, "M97430 0 m 0 m"},
        {"chimney diameter 5 mm", d, Kind::Below, 0.005, 50800, "M97430 0,005 m 0,01 m"},
        {"output at its upper edge", qn, Kind::Edge, 1000000, 50600, ""},
        {"chimney height at its upper edge", h, Kind::Edge, 1000, 50812, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // A gas boiler sized by its output, as a job that gives it sizes it.
        vx::test::reset_engine_project();
        vx::test::gas_boiler_20kw();
        EDaten.WerzE[1].xDispQN.Code = 2;
        r.field().Value = r.value;
        // A chimney as high as the range allows runs as long.
        if (r.kind == Kind::Edge && &r.field() == &h()) l().Value = r.value;
        f_CheckInput(true, true);
        const std::string all = findings();
        const bool missing = all.find("M" + std::to_string(r.missing) + " ") != std::string::npos ||
                             all.find("M" + std::to_string(r.missing) + ";") != std::string::npos;
        EXPECT_EQ(missing, r.kind == Kind::Missing) << all;
        if (r.kind == Kind::Below || r.kind == Kind::Above) {
            EXPECT_NE(all.find(r.named), std::string::npos) << all;
        }
        if (r.kind != Kind::Below && r.kind != Kind::Above) {
            EXPECT_EQ(all.find("M97430"), std::string::npos) << all;
            EXPECT_EQ(all.find("M96420"), std::string::npos) << all;
        }
        // One finding for one value.
        if (r.kind == Kind::Below || r.kind == Kind::Above) {
            std::size_t named = 0;
            for (const char* id : {"M97430", "M96420", "M98660", "M98662"})
                for (std::size_t at = all.find(id); at != std::string::npos; at = all.find(id, at + 1)) ++named;
            EXPECT_EQ(named, 1u) << all;
        }
    }
}

// Which check a row of the tables below runs: the input check, or the air
// network's own.
enum class Check : std::uint8_t { Input, Network };

// The same rule for the other findings that test a minimum: an open fire's
// opening, a wall's layers, shell and roughness, the ducts that bring the
// combustion air, and the rooms and exhaust ducts of an air network (its
// own check). Each value is tried missing, 0, negative and in range:
// "missing" only while undefined; 0 or a negative value named with its unit
// and its range (open below 0 where 0 is refused, closed where only a
// negative value is), one line for one value; a value in range passes.
TEST_F(ValueRangeCheck, TheFindingsOfAMinimumSayMissingOnlyOfAnUndefinedValue)
{
    struct Row {
        const char* what;
        Check check;
        std::function<void()> prepare;
        std::function<TZahl&()> field;
        double inRange;
        std::int32_t missing;  // the finding that says the value is missing
        const char* zero;      // the line for 0 (synthetic message: value, lower bound), "" when 0 passes
        const char* negative;  // the line for -1
    };
    const auto heater = [] { return std::ref(EDaten.WerzE[1]); };
    const auto chimney = []() -> TAKManE& { return EDaten.AKManE[f_SManSetOfLetter(1)]; };
    const auto shell = [chimney] {
        TAKManE& p = chimney();
        p.MArt[1] = vx::test::sel(2);
        p.Mantel[1].Bez = vx::test::sel(1);
        p.Mantel[1].Dicke = num(0.05);
    };
    const Row rows[] = {
        {"fire opening width", Check::Input, open_fire, [heater]() -> TZahl& { return heater().get().OKBoA; }, 0.8,
         50672, "M97430 0 m 0 m", "M97430 -1 m 0 m"},
        {"fire opening depth", Check::Input, open_fire, [heater]() -> TZahl& { return heater().get().OKBoB; }, 0.5,
         50674, "M97430 0 m 0 m", "M97430 -1 m 0 m"},
        {"fire opening height", Check::Input, open_fire, [heater]() -> TZahl& { return heater().get().OKOeH; }, 0.6,
         50676, "M97430 0 m 0 m", "M97430 -1 m 0 m"},
        {"layer thickness", Check::Input, [] {}, [chimney]() -> TZahl& { return chimney().Schicht(1, 1).Dicke; },
         0.05, 50828, "M97430 0 m 0 m", "M97430 -1 m 0 m"},
        {"layer conductivity", Check::Input, [] {}, [chimney]() -> TZahl& { return chimney().Schicht(1, 1).Wlz; },
         0.04, 50830, "M97430 0 W/mK 0 W/mK", "M97430 -1 W/mK 0 W/mK"},
        {"roughness", Check::Input, [] {}, [chimney]() -> TZahl& { return chimney().IWRauh[1]; }, 0.001, 50838,
         "M97430 0 m 0 m", "M97430 -1 m 0 m"},
        {"shell thickness", Check::Input, shell, [chimney]() -> TZahl& { return chimney().Mantel[1].Dicke; }, 0.05,
         50844, "M97430 0 m 0 m", "M97430 -1 m 0 m"},
        {"air duct section", Check::Input, outside_air, []() -> TZahl& { return duct().QS.QX; }, 0.125, 50800,
         "M97430 0 m 0 m", "M97430 -1 m 0 m"},
        {"air duct length", Check::Input, outside_air, []() -> TZahl& { return duct().L; }, 4, 50810,
         "M97430 0 m 0 m", "M97430 -1 m 0 m"},
        {"room volume", Check::Network, network, []() -> TZahl& { return EDaten.LvbE[1].RaumE[1].RVolE; }, 40, 60100,
         "M97430 0 m\xb3 0 m\xb3", "M97430 -1 m\xb3 0 m\xb3"},
        {"exhaust duct length", Check::Network, network, []() -> TZahl& { return EDaten.LvbE[1].LKanE(2, 1).L; }, 2,
         50810, "M97430 0 m 0 m", "M97430 -1 m 0 m"},
        {"exhaust duct fitting", Check::Network,
         [] {
             network();
             TWidE& f = EDaten.LvbE[1].LKanE(2, 1).Wid[1];
             f.Anz = vx::test::sel(1);
             f.Zeta = num(0.5);
         },
         []() -> TZahl& { return EDaten.LvbE[1].LKanE(2, 1).Wid[1].Zeta; }, 0.5, 50900, "M97430 0 0", "M97430 -1 0"},
        {"flue outlet given by hand", Check::Input,
         [heater] {
             heater().get().QSAuto = vx::test::no();
             heater().get().QS[1] = vx::test::round_section(0.13);
         },
         [heater]() -> TZahl& { return heater().get().QS[1].QX; }, 0.13, 50620, "M98660 0 m 0,01 m",
         "M98660 -1 m 0,01 m"},
        // The completion takes a negative draught requirement of an
        // appliance without fan as 0, which is then named.
        {"draught requirement of an appliance without fan", Check::Input,
         [heater] { heater().get().MitGeblaese = vx::test::no(); },
         [heater]() -> TZahl& { return heater().get().PW[2]; }, 5, 50622, "M97430 0 Pa 0 Pa", "M97430 0 Pa 0 Pa"},
        // An exhaust duct may run level: only a falling one is refused.
        {"exhaust duct height", Check::Network, network, []() -> TZahl& { return EDaten.LvbE[1].LKanE(2, 1).H; }, 1,
         50812, "", "M96420 -1 m 0 m"},
    };
    enum class Kind : std::uint8_t { Missing, Zero, Negative, InRange };
    for (const Row& r : rows)
        for (const Kind kind : {Kind::Missing, Kind::Zero, Kind::Negative, Kind::InRange}) {
            const double value = kind == Kind::Missing ? Undefiniert
                                 : kind == Kind::Zero  ? 0.0
                                 : kind == Kind::Negative ? -1.0
                                                          : r.inRange;
            SCOPED_TRACE(std::string(r.what) + " " + (f_IsUndefined(value) ? "undefined" : std::to_string(value)));
            vx::test::reset_engine_project();
            vx::test::gas_boiler_20kw();
            r.prepare();
            r.field().Value = value;
            if (r.check == Check::Input) f_CheckInput(true, true);
            else f_CheckLvb(1);
            const std::string all = findings();
            const std::string id = "M" + std::to_string(r.missing);
            const bool missing = all.find(id + " ") != std::string::npos || all.find(id + ";") != std::string::npos;
            EXPECT_EQ(missing, kind == Kind::Missing) << all;
            const char* named = kind == Kind::Zero ? r.zero : kind == Kind::Negative ? r.negative : "";
            std::size_t ranges = 0, lines = 0;
            for (const std::string& l : CheckList) {
                for (const char* id : {"M97430 ", "M96420 ", "M98660 ", "M98662 "})
                    ranges += l.find(id) != std::string::npos;
                lines += *named && l.find(named) != std::string::npos;
            }
            EXPECT_EQ(lines, *named ? 1u : 0u) << all;
            EXPECT_EQ(ranges, *named ? 1u : 0u) << "one line for one value\n" << all;
        }
}

// Values of the combustion air's ducts and rooms and of an open fire's
// opening far above their range, as a damaged or hand-edited file brings
// them: the check (the input check, or the air network's own) names each
// once with its value and both bounds in its unit (a room's volume with
// what it is, beside the room's name), and refuses it as an error; at the
// range's upper edge the value passes.
// The first outside-air inlet, the first exhaust-air appliance of the
// boiler room; the network with a fan for its supply air, with a further
// fireplace given by its output.
TZusALD& inlet() { return EDaten.LvbE[1].RaumE[1].RALD[1]; }
TZusAblE& appliance() { return EDaten.LvbE[1].RaumE[1].RZusAblE[1]; }
void supply_fan()
{
    network();
    EDaten.LvbE[1].RaumE[1].RZulArtE = vx::test::sel(14);
}
// The network of a boiler that takes its air from the room, whose negative
// pressure is limited by the network's own base value.
void room_air_network()
{
    network();
    EDaten.KonzepE.Luftversorgung = vx::test::sel(1);
}
void further_fireplace()
{
    network();
    TZusFeuE& f = EDaten.LvbE[1].RaumE[1].RZusFeuE[1];
    f.Kategorie = vx::test::sel(10);
    f.QNBez = vx::test::sel(1);
}

TEST_F(ValueRangeCheck, DuctAndRoomValuesAboveTheirRangeFromAFileAreNamedWithBothBounds)
{
    struct Row {
        const char* what;
        Check check;
        std::function<void()> prepare;
        std::function<TZahl&()> field;
        double value;      // base unit
        const char* id;    // the finding, "" where the value passes
        const char* named; // its values: the value, the lower and the upper bound
    };
    const auto room = []() -> TZahl& { return EDaten.LvbE[1].RaumE[1].RVolE; };
    const auto exhaust = []() -> TLKanE& { return EDaten.LvbE[1].LKanE(2, 1); };
    const Row rows[] = {
        {"air duct 1E308 m long", Check::Input, outside_air, [] () -> TZahl& { return duct().L; }, 1e308, "M97430",
         "1E308 m|0 m|1000 m"},
        {"air duct 1000 m long", Check::Input, outside_air, []() -> TZahl& { return duct().L; }, 1000, "", ""},
        {"air duct 5 m wide", Check::Input, outside_air, []() -> TZahl& { return duct().QS.QX; }, 5, "M97430",
         "5 m|0 m|3,1623 m"},
        {"air duct falling 2000 m", Check::Input, outside_air, []() -> TZahl& { return duct().H; }, -2000, "M96420",
         "-2000 m|-1000 m|1000 m"},
        {"room of 1E12 m3", Check::Network, network, room, 1e12, "M97430", "|0 m\xb3|10000000 m\xb3|T2078, "},
        {"room of 10000000 m3", Check::Network, network, room, 1e7, "", ""},
        {"exhaust duct 1E308 m long", Check::Network, network, [exhaust]() -> TZahl& { return exhaust().L; }, 1e308,
         "M97430", "1E308 m|0 m|1000 m"},
        {"exhaust duct rising 2000 m", Check::Network, network, [exhaust]() -> TZahl& { return exhaust().H; }, 2000,
         "M96420", "2000 m|0 m|1000 m"},
        {"fire opening 1000000 m wide", Check::Input, open_fire,
         []() -> TZahl& { return EDaten.WerzE[1].OKBoA; }, 1e6, "M97430", "1000000 m|0 m|10 m"},
        {"fire opening 10 m wide", Check::Input, open_fire, []() -> TZahl& { return EDaten.WerzE[1].OKBoA; }, 10, "",
         ""},
        // What else the network's pages take: a value below its range is
        // named too, where no finding of a minimum names it first, and a
        // value the network does not use (an inlet of no count, a fan on a
        // way without one) is not checked.
        {"exhaust duct roughness of 1 m", Check::Network, network,
         [exhaust]() -> TZahl& { return exhaust().IWRauh; }, 1, "M96420", "1 m|0 m|0,1 m"},
        {"exhaust duct roughness of 0.1 m", Check::Network, network,
         [exhaust]() -> TZahl& { return exhaust().IWRauh; }, 0.1, "", ""},
        {"inlet of -5 m3/h", Check::Network, [] { network(); inlet().Anzahl = vx::test::sel(1); },
         []() -> TZahl& { return inlet().ALDVol; }, -5, "M96420", "-5 m\xb3/h|0 m\xb3/h|100000 m\xb3/h"},
        {"inlet of 1E308 m3/h", Check::Network, [] { network(); inlet().Anzahl = vx::test::sel(2); },
         []() -> TZahl& { return inlet().ALDVol; }, 1e308, "M96420", "1E308 m\xb3/h|0 m\xb3/h|100000 m\xb3/h"},
        {"inlet of no count at 1E308 m3/h", Check::Network, [] { network(); inlet().Anzahl = vx::test::sel(0); },
         []() -> TZahl& { return inlet().ALDVol; }, 1e308, "", ""},
        {"supply fan of 1000000 m3/h", Check::Network, supply_fan,
         []() -> TZahl& { return EDaten.LvbE[1].LGeblE[1].Volstrom; }, 1e6, "M96420",
         "1000000 m\xb3/h|0 m\xb3/h|100000 m\xb3/h"},
        {"exhaust fan of a way without one", Check::Network, supply_fan,
         []() -> TZahl& { return EDaten.LvbE[1].LGeblE[2].Volstrom; }, 1e6, "", ""},
        {"exhaust appliance of 20000 m3/h", Check::Network, [] { network(); appliance().Kategorie = vx::test::sel(1); },
         []() -> TZahl& { return appliance().Volstrom; }, 20000, "M96420", "20000 m\xb3/h|0 m\xb3/h|10000 m\xb3/h"},
        {"further fireplace of 20000 kW", Check::Network, further_fireplace,
         []() -> TZahl& { return EDaten.LvbE[1].RaumE[1].RZusFeuE[1].QN; }, 20000, "M96420",
         "20000 kW|0 kW|10000 kW"},
        {"further fireplace of 10000 kW", Check::Network, further_fireplace,
         []() -> TZahl& { return EDaten.LvbE[1].RaumE[1].RZusFeuE[1].QN; }, 10000, "", ""},
        {"air tightness of 1000 1/h", Check::Network, [] { network(); EDaten.LvbE[1].LvbVLHaustyp = vx::test::sel(8); },
         []() -> TZahl& { return EDaten.LvbE[1].LvbN50; }, 1000, "M96420", "1000 1/h|0 1/h|100 1/h"},
        {"negative pressure of 1000 Pa", Check::Network, room_air_network,
         []() -> TZahl& { return EDaten.LvbE[1].dPLBasis; }, 1000, "M96420", "1000 Pa|0 Pa|100 Pa"},
    };
    // With VX_DAMAGED_PROJECT_DIR set, each file is kept there (ducts_1.vbq,
    // ...) to be opened in the started program.
    const char* keep = std::getenv("VX_DAMAGED_PROJECT_DIR");
    int n = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const std::string file = (keep ? std::string(keep) : root) + "/ducts_" + std::to_string(++n) + ".vbq";
        vx::test::reset_engine_project();
        vx::test::gas_boiler_20kw();
        r.prepare();
        const double before = r.field().Value;
        r.field().Value = r.value;
        ASSERT_TRUE(save_as_stored(file));
        r.field().Value = before;
        ASSERT_TRUE(f_LoadFile(file, '-', false));
        ASSERT_EQ(r.field().Value, r.value);
        const std::int32_t errors = r.check == Check::Input ? f_CheckInput(true, true) : f_CheckLvb(1);
        std::size_t named = 0, ranges = 0;
        for (const std::string& l : CheckList) {
            const bool range = l.find("M97430") != std::string::npos || l.find("M96420") != std::string::npos;
            ranges += range;
            if (*r.id && l.find(r.id) != std::string::npos && l.find(r.named) != std::string::npos) {
                ++named;
                EXPECT_EQ(l.rfind("300980;", 0), 0u) << "an error: " << l;
            }
        }
        if (*r.id) {
            EXPECT_EQ(named, 1u) << findings();
            EXPECT_GT(errors, 0);
        }
        EXPECT_EQ(ranges, *r.id ? 1u : 0u) << "one line for one value\n" << findings();
    }
}

// A project saved and opened again shows each ambient temperature in the
// unit its record holds (degC), as the ambient-air page and the damaged
// project files made from it show them, where a bare "258" stood.
TEST_F(ValueRangeCheck, AmbientTemperaturesOfASavedProjectKeepTheirUnit)
{
    vx::test::reset_engine_project();
    vx::test::gas_boiler_20kw();
    const std::string file = root + "/ambient.vbq";
    ASSERT_TRUE(save_as_stored(file));
    vx::test::reset_engine_project();
    ASSERT_TRUE(f_LoadFile(file, '-', false));
    const TUmgE& u = EDaten.UmgE;
    const struct {
        const char* what;
        const TZahl& value;
        const char* shown;
    } rows[] = {
        {"at the outlet", u.Tuo, "-15 \xb0" "C"},       {"outdoors", u.TuFKW[1], "-15 \xb0" "C"},
        {"unheated zone", u.TuFKW[2], "0 \xb0" "C"},     {"heated zone", u.TuFKW[3], "20 \xb0" "C"},
        {"surroundings", u.TuD, "-15 \xb0" "C"},         {"room, temperature", u.TuV[1], "5 \xb0" "C"},
        {"room, pressure", u.TuV[0], "0 \xb0" "C"},      {"draught stabiliser", EDaten.NL.T, "15 \xb0" "C"},
    };
    for (const auto& r : rows) EXPECT_EQ(f_FmtValueRecUnit(r.value), r.shown) << r.what;
}

// A fan's set speed has the range its own catalogue row gives: a
// controlled fan from half its least to twice its largest speed (the fan of
// the ceramic liner: 500 to 1400 1/min, so 250 to 2800 1/min). A file that
// sets it outside is refused with both bounds in 1/min; inside, the speed
// is no finding, nor is a speed of 0, which runs the fan at its reference
// speed (a catalogue type taken over without its speed).
TEST_F(ValueRangeCheck, AFanSpeedFromAFileHasTheRangeOfItsOwnCatalogueRow)
{
    struct Row {
        double speed;       // 1/min
        const char* named;  // how the finding names it, "" for none
    };
    const Row rows[] = {{3000, "3000 1/min|250 1/min|2800 1/min"},
                        {200, "200 1/min|250 1/min|2800 1/min"},
                        {-1, "-1 1/min|250 1/min|2800 1/min"},
                        {2800, ""},
                        {250, ""},
                        {0, ""}};
    const std::string file = root + "/fan.vbq";
    for (const Row& r : rows) {
        SCOPED_TRACE(r.speed);
        ASSERT_TRUE(open_fixture(3));
        ASSERT_EQ(EDaten.KonzepE.VEVVorh.Code, 2);
        TZahl& speed = EDaten.KonzepE.VEV.Drehzahl;
        const double before = speed.Value;
        speed.Value = r.speed;
        ASSERT_TRUE(save_as_stored(file));
        speed.Value = before;
        ASSERT_TRUE(f_LoadFile(file, '-', false));
        ASSERT_EQ(speed.Value, r.speed);
        const bool computed = f_ComputeAll(false, "");
        const std::string all = findings();
        if (*r.named != '\0') {
            EXPECT_FALSE(computed);
            const std::size_t at = all.find(r.named);
            ASSERT_NE(at, std::string::npos) << all;
            const std::size_t line = all.rfind('\n', at) + 1;
            EXPECT_NE(all.substr(line, at - line).find("M96420"), std::string::npos) << all;
        } else {
            EXPECT_EQ(all.find("M96420"), std::string::npos) << all;
        }
    }
}

// A masonry heater's storage time is always derived from its construction
// type, so a damaged one in a file goes at the next derivation: the reader
// says so as it opens the file, naming the heater, the stored value (an
// infinite one as no number) and the range. The test catalogue
// words the message with its first two values. With VX_DAMAGED_PROJECT_DIR
// set, each file is kept there (storage_1.vbq, ...) to be opened in the
// started program.
TEST_F(ValueRangeCheck, ADamagedStorageTimeIsNamedAsTheFileOpens)
{
    struct Row {
        double stored; // h
        std::string told; // "" nothing
    };
    const Row rows[] = {{1e308, "M97421 1 1E308 h"},
                        {-1, "M97421 1 -1 h"},
                        {std::numeric_limits<double>::infinity(), "M97421 1 M97422"},
                        // A NaN is stored as the undefined value: a storage
                        // time never given, derived without a word.
                        {std::numeric_limits<double>::quiet_NaN(), ""},
                        {8, ""},
                        {Undefiniert, ""}};
    const char* keep = std::getenv("VX_DAMAGED_PROJECT_DIR");
    int n = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.stored);
        const std::string file = (keep ? std::string(keep) : root) + "/storage_" + std::to_string(++n) + ".vbq";
        ASSERT_TRUE(open_fixture(2));
        ASSERT_TRUE(f_WerzIsGrundofen(1));
        TZahl& storage = EDaten.WerzE[1].GO.Speicherdauer;
        storage.Value = r.stored;
        ASSERT_TRUE(save_as_stored(file));
        storage.Value = 8;
        vx::gTexts.MeldRec = {};
        ASSERT_TRUE(f_LoadFile(file, '-', true)) << "the project opens";
        const std::string& told = vx::gTexts.MeldRec.text;
        if (r.told.empty())
            EXPECT_EQ(told, "");
        else
            EXPECT_EQ(told.substr(0, r.told.size()), r.told) << told;
    }
}

// Every kind of damage a file can carry, in fields of each group the reader
// holds: the project opens, a number that is not finite is undefined once
// read, a finite one is kept as stored. No value outside its range is ever
// computed into a valid result: a finite one is refused by the input check
// (the fields whose lower bound has a finding of its own by that one), and
// an undefined one is missing or completed as for a new project (a draught
// or a heat input the program derives, the norm's safety coefficient),
// never used as it stands. The fields stand in the project that has them:
// the example (its diverter and stabiliser), the boiler and stove (their
// typed junction and the silencer), the masonry heater of the industrial
// project (its design values and the free-standing flue's soot fire) and a
// gas boiler on a pipe in a shaft (the pipe's projection above the shaft),
// the ceramic liner (the curve of its fan).
// VX_DAMAGE_ALL_KINDS=1 tries -inf, -1E308 and a number of 21 digits too,
// which take the same roads.
// An ambient temperature of the user's own: the default values of both
// temperature classes off.
TZahl& own_ambient(TZahl& z)
{
    EDaten.UmgE.TuStandard.Code = 1;
    EDaten.UmgE.TxStandard.Code = 1;
    z.State = 0;
    return z;
}

TEST_F(ValueRangeCheck, DamagedValuesOfAProjectFileAreNeverComputed)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Kind {
        const char* what;
        double value;
    };
    std::vector<Kind> kinds = {{"NaN", nan}, {"+inf", inf}, {"1E308", 1e308}, {"a negative value", -1}};
    if (std::getenv("VX_DAMAGE_ALL_KINDS") != nullptr)
        kinds.insert(kinds.end(), {{"-inf", -inf}, {"-1E308", -1e308}, {"21 digits", 1e21}});
    enum class Source : std::uint8_t { Example, BoilerAndStove, MasonryHeater, CeramicLiner, PipeInShaft };
    struct Field {
        const char* what;
        std::function<TZahl&()> field;
        vx::TRange range;
        bool lowerOwn; // its lower bound has a finding of its own
        Source source = Source::Example;
    };
    const auto connector = [] { return f_VerbToAKItem(1); };
    const auto junction = []() -> TWidE& { return EDaten.KnoE[std::max(1, f_KnoSetOfLetter(1))].Wid; };
    using vx::TRange;
    const Field fields[] = {
        {"site height", []() -> TZahl& { return CommonData0.HGeo; }, TRange::SiteHeight, false},
        {"safety coefficient", []() -> TZahl& { return EDaten.UmgE.SE; }, TRange::SafetySE, false},
        {"correction factor", []() -> TZahl& { return EDaten.UmgE.SH; }, TRange::CorrectionSH, false},
        // The ambient temperatures stand as stored once the default values
        // are off (with them on, the program sets its own).
        {"outdoor temperature", []() -> TZahl& { return own_ambient(EDaten.UmgE.TuFKW[1]); },
         TRange::AmbientTemperature, false},
        {"installation room temperature", []() -> TZahl& { return own_ambient(EDaten.UmgE.TuV[1]); },
         TRange::AmbientTemperature, false},
        {"draught stabiliser's air temperature", []() -> TZahl& { return own_ambient(EDaten.NL.T); },
         TRange::AmbientTemperature, false},
        {"nominal output", []() -> TZahl& { return EDaten.WerzE[1].QN[2]; }, TRange::HeaterOutput, false},
        {"heat input", []() -> TZahl& { return EDaten.WerzE[1].QF[2]; }, TRange::HeaterInput, false},
        {"CO2", []() -> TZahl& { return EDaten.WerzE[1].Co2W[2]; }, TRange::FlueGasCO2, true},
        {"flue-gas mass flow", []() -> TZahl& { return EDaten.WerzE[1].mW[2]; }, TRange::FlueGasMassFlow, true},
        {"flue-gas temperature", []() -> TZahl& { return EDaten.WerzE[1].TW[2]; }, TRange::FlueGasTemperature, true},
        {"draught", []() -> TZahl& { return EDaten.WerzE[1].PW[2]; }, TRange::HeaterDraught, false},
        {"chimney height", []() -> TZahl& { return EDaten.AKGeoE[1].H; }, TRange::ChimneyHeight, false},
        {"chimney length", []() -> TZahl& { return EDaten.AKGeoE[1].L; }, TRange::ChimneyLength, false},
        {"connector height", [connector]() -> TZahl& { return EDaten.AKGeoE[connector()].H; }, TRange::ConnectorHeight,
         false},
        {"connector length", [connector]() -> TZahl& { return EDaten.AKGeoE[connector()].L; }, TRange::ConnectorLength,
         false},
        {"chimney diameter", []() -> TZahl& { return EDaten.AKManE[1].QS[1].QX; }, TRange::ChimneySection, false},
        {"chimney roughness", []() -> TZahl& { return EDaten.AKManE[1].IWRauh[1]; }, TRange::ChimneyRoughness, false},
        {"chimney's inner corner radius", []() -> TZahl& { return EDaten.AKManE[1].QS[1].EckenRadius; },
         TRange::InnerCornerRadius, false},
        {"chimney wall's rated temperature", []() -> TZahl& { return EDaten.AKManE[1].Tmax; },
         TRange::LayerMaxTemperature, false},
        {"building height", []() -> TZahl& { return EDaten.SBauhoehe; }, TRange::BuildingHeight, false},
        {"surface check's flue gas", []() -> TZahl& { return EDaten.ObTE.Te; }, TRange::SurfaceFlueGasTemperature,
         false},
        {"surface check's flue part side", []() -> TZahl& { return surface_parts().AKE.QS.QX; },
         TRange::ChimneySection, false},
        {"surface check's wall shell resistance", []() -> TZahl& { return surface_parts().WandE.Mantel.Wdw; },
         TRange::ShellResistance, false},
        {"surface check's room air", []() -> TZahl& { return surface_parts().BasisE.TuR; },
         TRange::AmbientTemperature, false},
        {"surface check's outer heat transfer in a room", []() -> TZahl& { return surface_parts().BasisE.alfaR; },
         TRange::SurfaceHeatTransfer, false},
        {"surface check's inner heat transfer", []() -> TZahl& { return surface_parts().alfi; },
         TRange::SurfaceHeatTransfer, false},
        {"gable width", []() -> TZahl& { return outlet_2010().Giebelbreite; }, TRange::GableWidth, false},
        {"roof triangle's chimney side", []() -> TZahl& { return outlet_2010().calHoehe; }, TRange::RoofDistance,
         false},
        {"roof triangle's pitch", []() -> TZahl& { return outlet_2010().calNeig; }, TRange::RoofPitch, false},
        {"fitting zeta", []() -> TZahl& { return bend().Zeta; }, TRange::FittingZeta, false},
        {"fitting angle", []() -> TZahl& { return bend().Win; }, TRange::FittingAngle, false},
        {"fitting length addition", []() -> TZahl& { return bend().dL; }, TRange::FittingLength, false},
        {"draught diverter zeta", []() -> TZahl& { return EDaten.RSSE[1].Zeta; }, TRange::DiverterZeta, false},
        {"stabiliser coefficient a1", []() -> TZahl& { return EDaten.KonzepE.NLV.a1; }, TRange::StabiliserA1, false},
        {"stabiliser coefficient a2", []() -> TZahl& { return EDaten.KonzepE.NLV.a2; }, TRange::StabiliserA2, false},
        {"junction through-flow zeta", [junction]() -> TZahl& { return junction().Zeta; }, TRange::FittingZeta, false,
         Source::BoilerAndStove},
        {"junction branch zeta", [junction]() -> TZahl& { return junction().Win; }, TRange::FittingZeta, false,
         Source::BoilerAndStove},
        {"silencer zeta", []() -> TZahl& { return EDaten.KonzepE.ASD[1].Zeta; }, TRange::AccessoryZeta, false,
         Source::BoilerAndStove},
        {"transition angle of the stove's own spigot",
         []() -> TZahl& { return EDaten.WerzE[f_WerzSetOfLetter(2)].UeWid.Win; }, TRange::FittingAngle, false,
         Source::BoilerAndStove},
        {"masonry storage time", []() -> TZahl& { return EDaten.WerzE[1].GO.Speicherdauer; },
         TRange::MasonryStorageTime, false, Source::MasonryHeater},
        {"fire-chamber width", []() -> TZahl& { return EDaten.WerzE[1].GO.xFR; }, TRange::MasonryChamberSide, false,
         Source::MasonryHeater},
        {"heating-gas passes' length", []() -> TZahl& { return EDaten.HGZE[1].LGesamt; }, TRange::MasonryPassLength,
         false, Source::MasonryHeater},
        {"a pass's side", []() -> TZahl& { return EDaten.HGZE[1].Zug[1].QS.QX; }, TRange::MasonryPassSide, false,
         Source::MasonryHeater},
        {"soot-fire flue diameter", []() -> TZahl& { return EDaten.RuBE.DurchmesserE; }, TRange::SootDiameter, false,
         Source::MasonryHeater},
        {"soot-fire temperature", []() -> TZahl& { return EDaten.RuBE.RubTempE; }, TRange::SootFireTemperature, false,
         Source::MasonryHeater},
        {"soot-fire duration", []() -> TZahl& { return EDaten.RuBE.DauerE; }, TRange::SootFireTime, false,
         Source::MasonryHeater},
        {"fan curve coefficient a0", []() -> TZahl& { return EDaten.KonzepE.VEV.a[0]; },
         TRange::FanCurveCoefficient, false, Source::CeramicLiner},
        {"inner pipe above its shaft", []() -> TZahl& { return EDaten.HueS; }, TRange::HeightAboveShaft, false,
         Source::PipeInShaft},
    };
    const auto open = [this](Source s) {
        switch (s) {
        case Source::BoilerAndStove: return open_fixture(1);
        case Source::MasonryHeater: return open_fixture(2);
        case Source::CeramicLiner: return open_fixture(3);
        case Source::PipeInShaft:
            vx::test::pipe_in_shaft_project(1);
            EDaten.HueS = vx::test::num(0.5);
            return true;
        case Source::Example: break;
        }
        if (!open_example()) return false;
        bend();
        return true;
    };
    // Heights and draughts are signed: their magnitude has the range.
    const auto signed_field = [](TRange r) {
        return r == TRange::ChimneyHeight || r == TRange::ConnectorHeight || r == TRange::HeaterDraught;
    };
    int tried = 0, silent = 0, completed = 0;
    std::string taken;
    const std::string file = root + "/damaged.vbq";
    ASSERT_TRUE(open(Source::Example));
    ASSERT_TRUE(f_ComputeAll(false, "")) << "undamaged, the example with its bend computes\n" << findings();
    ASSERT_TRUE(open(Source::PipeInShaft));
    ASSERT_TRUE(f_HueSApplies()) << "the pipe in its shaft has a projection to check";
    for (const Field& f : fields) {
        for (const Kind& k : kinds) {
            const double magnitude = signed_field(f.range) ? std::fabs(k.value) : k.value;
            if (vx::in_range(f.range, magnitude)) continue; // not damage for this quantity
            SCOPED_TRACE(std::string(f.what) + " = " + k.what);
            ASSERT_TRUE(open(f.source));
            const double before = f.field().Value;
            f.field().Value = k.value;
            ASSERT_TRUE(save_as_stored(file));
            // Only the file can bring the damage back.
            f.field().Value = before;
            ASSERT_TRUE(f_LoadFile(file, '-', false)) << "the project opens";
            const double read = f.field().Value;
            if (std::isfinite(k.value)) {
                EXPECT_EQ(read, k.value) << "a finite value is kept as stored";
            } else {
                EXPECT_TRUE(f_IsUndefined(read)) << "a non-finite value is undefined once read";
            }
            ++tried;
            const bool computed = f_ComputeAll(false, "") || ResultsValid != 0;
            const double used = f.field().Value;
            const bool stands = !f_IsUndefined(used) &&
                                !vx::in_range(f.range, signed_field(f.range) ? std::fabs(used) : used);
            if (computed && stands) {
                ++silent;
                taken += std::string(f.what) + " = " + k.what + "\n";
            } else if (computed) {
                ++completed;
            }
            // A value the program derives anew (a heat input from the
            // output) does not stand; one that stands is named.
            if (stands && !(f.lowerOwn && k.value < 0)) {
                const std::string all = findings();
                EXPECT_TRUE(all.find("M96420") != std::string::npos || all.find("M97430") != std::string::npos)
                    << all;
            }
        }
    }
    RecordProperty("damaged_values_tried", tried);
    RecordProperty("damaged_values_taken", silent);
    RecordProperty("damaged_values_completed", completed);
    EXPECT_EQ(silent, 0) << "of " << tried << " damaged values these were computed as they stand:\n" << taken;
}

} // namespace

namespace {

// A finding names the bounds a heating engineer can act on: a range whose
// maximum only catches numbers no installation has (a spigot's side up to
// 1000 m) is named by its lower bound alone while the value is not above
// it; above it, and for every other range, both bounds are named.
TEST_F(ValueRangeCheck, AnUpperBoundIsNamedOnlyWhereItIsOne)
{
    struct Row {
        const char* what;
        vx::TRange range;
        double value, low; // base unit
        std::int32_t message;
        const char* values;
    };
    const Row rows[] = {
        {"spigot of 0 m", vx::TRange::HeaterSpigot, 0, vx::kCheckedSectionAbove, 98660, "0 m;0,01 m;cap"},
        {"spigot of -1 m", vx::TRange::HeaterSpigot, -1, vx::kCheckedSectionAbove, 98660, "-1 m;0,01 m;cap"},
        {"spigot below a closed range", vx::TRange::HeaterSpigot, -1, vx::kRefusedOnlyBelowRange, 98662,
         "-1 m;0 m;cap"},
        {"spigot of 2 km", vx::TRange::HeaterSpigot, 2000, vx::kCheckedSectionAbove, 97430,
         "2000 m;0,01 m;1000 m;cap"},
        {"connecting piece of 0 m", vx::TRange::ConnectorSection, 0, vx::kCheckedSectionAbove, 97430,
         "0 m;0,01 m;15 m;cap"},
        {"chimney below a closed range", vx::TRange::ChimneySection, -1, vx::kRefusedOnlyBelowRange, 96420,
         "-1 m;0 m;10 m;cap"},
        // An appliance of one's own: output, heat input and mass flow up to
        // a million kW or a hundred tonnes a second.
        {"output of 0 kW", vx::TRange::HeaterOutput, 0, 0, 98660, "0 kW;0 kW;cap"},
        {"heat input of -2 kW", vx::TRange::HeaterInput, -2, 0, 98660, "-2 kW;0 kW;cap"},
        {"output of 2 GW", vx::TRange::HeaterOutput, 2e6, 0, 97430, "2000000 kW;0 kW;1000000 kW;cap"},
        {"mass flow of 0 kg/s", vx::TRange::FlueGasMassFlow, 0, 0, 98660, "0 kg/s;0 kg/s;cap"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        TZahl shownAs{};
        shownAs.Quantity = vx::value_range(r.range).Quantity;
        shownAs.Unit = 1;
        const vx::TRangeFinding f = vx::range_finding(shownAs, r.value, r.range, r.low, "cap");
        EXPECT_EQ(f.MessageId, r.message);
        EXPECT_EQ(f.Values, r.values);
    }
}

} // namespace
