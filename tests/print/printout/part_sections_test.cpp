// The free-standing flue, surface-temperature and masonry-heater parts.
#include "printout_fixture.h"

#include "core/notices/notices.h"
#include "core/numbers/undefined.h"
#include "modules/masonry/masonry_state.h"
#include "modules/soot_fire/soot_fire_state.h"
#include "platform/regional/regional.h"
#include "printout/free_standing_flue_section.h"
#include "printout/masonry_heater_section.h"
#include "printout/surface_temperature_section.h"
#include "texts/format/value_format.h"


namespace {

using vx::testing::PrintoutTest;

// Builds a number record for the input fields; whatever is not assigned here, such as the unit,
// stays value-initialised. The quantity tells the formatter what kind of value it has: callers
// pass 12 for temperatures, 11 for QN, 2 for an area and 1 for the cladding distance.
TZahl part_value(double v, std::uint8_t quantity = 0)
{
    TZahl z{};
    z.Kind = 'R';
    z.State = 1;
    z.Value = v;
    z.Quantity = quantity;
    return z;
}

// Compares whole lines, tabs between the cells included, so a row with one extra or missing cell
// does not count as found.
bool part_has(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool part_has_start(const std::vector<std::string>& lines, const std::string& start)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
}

class FreeStandingFlue : public PrintoutTest {
protected:
    void SetUp() override
    {
        PrintoutTest::SetUp();
        TRuBE& r = EDaten.RuBE;
        // The layers are counted from 1 to 6, and material -1 marks a layer as unused. Filling
        // layers 1 and 3 leaves a gap at 2, so a printout that stopped at the first unused layer
        // would lose a row.
        for (int k = 1; k <= 6; ++k) r.LayerE[k].Mat.Code = -1;
        r.LayerE[1].Mat.Code = 1;
        r.LayerE[1].Dicke = part_value(0.002);
        r.LayerE[3].Mat.Code = 2;
        r.LayerE[3].Dicke = part_value(0.05);
        // Two placeholders, although the title fills just one, make visible which of them receives
        // the standard.
        st[2321] = "Flue %% and %%";
    }
};

TEST_F(FreeStandingFlue, TheTitleNamesTheStandardInItsFirstPlaceholder)
{
    const std::vector<std::string> lines = window_lines([](int& y) { P_PrintIvsPartTitle(y, false); });
    ASSERT_FALSE(lines.empty());
    // The second "%%" stays as it is because the title supplies a single value. Text 2321 must
    // keep the standard in its first place.
    EXPECT_EQ(lines.front(), "Flue EN 13084, Teil 6 and %%");
}

TEST_F(FreeStandingFlue, OnlyLayersWithAMaterialGetARow)
{
    // The rows are recognised by their thickness. Formatting it with the service's own function
    // keeps the test independent of decimal sign and unit; the two values differ so that both
    // layers can be told apart in the output.
    const std::string thin = f_FmtValueRecUnit(part_value(0.002)), thick = f_FmtValueRecUnit(part_value(0.05));
    for (const bool report : {false, true}) {
        SCOPED_TRACE(report);
        // The same body runs through both targets, so window and report have to agree on the
        // number of layer rows.
        const auto body = [](int& y) { P_PrintIvsWallLayers(y); };
        const std::vector<std::string> lines = report ? report_lines(body) : window_lines(body);
        const int rows = static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(thin) != std::string::npos || l.find(thick) != std::string::npos;
        }));
        EXPECT_EQ(rows, 2) << ::testing::PrintToString(lines);
        EXPECT_TRUE(part_has_start(lines, "T750\t"));
    }
    // Without any material the header and the rules stay.
    for (int k = 1; k <= 6; ++k) EDaten.RuBE.LayerE[k].Mat.Code = -1;
    const std::vector<std::string> lines = report_lines([](int& y) { P_PrintIvsWallLayers(y); });
    EXPECT_TRUE(part_has_start(lines, "T750\t"));
    // The two lines that hold nothing but the rule marker frame the table, and they are expected
    // even when no layer row stands between them.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "\t<<<Line>>>"), 2);
}

TEST_F(FreeStandingFlue, TheVerdictPictogramFollowsTheSignOfTheState)
{
    install_pictograms({"ErgOK", "ErgNOK"});
    UserCfg.Drucker[1].PictoInTitel.Code = 2;
    // The two outputs differ at state 0: the canvas draws no pictogram, while the report still
    // names ErgNOK. At 1 and -1 both show the same picture.
    struct Case {
        int state;
        std::vector<std::string> drawn;
        const char* named;
    } cases[] = {{1, {"ErgOK"}, "ErgOK"}, {-1, {"ErgNOK"}, "ErgNOK"}, {0, {}, "ErgNOK"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        IvsState[1] = c.state;
        // Drops the calls of the previous state; otherwise state 0 would still find the pictogram
        // drawn for -1.
        printer.Calls.clear();
        PrintEngineTest::print_counted([](int& y) { P_PrintIvsWallLayers(y); });
        EXPECT_EQ(drawn_pictograms(7), c.drawn);
        const std::vector<std::string> lines = report_lines([](int& y) { P_PrintIvsWallLayers(y); });
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
            // Label and picture must be in the same line. The semicolon before the name matters
            // too, as it ties the name to the picture marker.
            return l.rfind("<<<Bold>>>T787\t", 0) == 0 && l.find(std::string(";<<<BildK>>>;") + c.named) != std::string::npos;
        })) << ::testing::PrintToString(lines);
    }
}

TEST_F(FreeStandingFlue, TheSootFireDiagramIsPrinted95By60Millimetres)
{
    PrintEngineTest::print_counted([](int& y) { P_PrintIvsSootFire(y); });
    // The expected size is converted from millimetres with the print engine's own functions, so it
    // follows the printer's resolution. The comparison below allows one pixel either way for
    // rounding of the two edges.
    const int w = f_MmToPixX(2, 95), h = f_MmToPixY(2, 60);
    EXPECT_TRUE(std::any_of(printer.Calls.begin(), printer.Calls.end(), [&](const auto& c) {
        return c.X2 - c.X >= w - 1 && c.X2 - c.X <= w + 1 && c.Y2 - c.Y >= h - 1 && c.Y2 - c.Y <= h + 1;
    }));
    EXPECT_TRUE(drawn_has("T2379"));
    // In the report the diagram is not drawn but named as a picture file in the cell after the
    // caption.
    const std::vector<std::string> lines = report_lines([](int& y) { P_PrintIvsSootFire(y); });
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.rfind("T2379\t<<<Bild_Diagramm>>>;", 0) == 0 && l.find("Bild_Diagramm_RUB.png") != std::string::npos;
    })) << ::testing::PrintToString(lines);
}

class SurfaceTemperature : public PrintoutTest {
protected:
    void SetUp() override
    {
        PrintoutTest::SetUp();
        TObTE& ob = EDaten.ObTE;
        for (TObTAKE* part : {&ob.AKE}) {
            part->MArt.Code = 1;
            for (int k = 1; k <= 6; ++k) part->Schicht[k].Mat.Code = -1;
            // One layer with a material is enough to give the part a layer table, which is what
            // headers() counts later.
            part->Schicht[1].Mat.Code = 3;
        }
        ob.WandE.MArt.Code = 1;
        for (int k = 1; k <= 6; ++k) ob.WandE.Schicht[k].Mat.Code = -1;
        ob.WandE.Schicht[1].Mat.Code = 4;
        ob.TObf = part_value(330, 12);
        // A flue gas of 600 K lies below the 1000 K limit, so tests that leave Te alone get the
        // result row without the soot fire remark.
        ob.Te = part_value(600, 12);
    }
    // Collects the heading rows of the layer tables. Their number tells how many parts were
    // described layer by layer: two when flue and wall both are, one when the flue is left out.
    static std::vector<std::string> headers(const std::vector<std::string>& lines)
    {
        std::vector<std::string> out;
        for (const std::string& l : lines)
            if (l.rfind("T750\t", 0) == 0) out.push_back(l);
        return out;
    }
};

TEST_F(SurfaceTemperature, AFlueItemTakenOverFromTheCalculationIsNotDescribed)
{
    for (const int from : {1, 2}) {
        SCOPED_TRACE(from);
        // Code 2 means taken over from the calculation. The flue then loses its title T33 and its
        // layer table, and the one heading left belongs to the wall.
        EDaten.ObTE.AKE.VonDINE.Code = from;
        const std::vector<std::string> lines = window_lines([](int& y) { P_PrintObtResults(y); });
        EXPECT_EQ(part_has(lines, "T33"), from != 2);
        EXPECT_EQ(headers(lines).size(), from == 2 ? 1u : 2u);
    }
}

TEST_F(SurfaceTemperature, ASootFireTemperatureOfTheFlueGasIsNamedFrom1000Kelvin)
{
    // The values sit around the limit to fix that 1000 itself belongs to the soot fire side: 999
    // gives the plain result, 1000 and 1200 add "(T2130)".
    for (const double te : {999.0, 1000.0, 1200.0}) {
        SCOPED_TRACE(te);
        EDaten.ObTE.Te = part_value(te, 12);
        const std::string result = f_FmtValueRecUnit(EDaten.ObTE.TObf);
        const std::vector<std::string> lines = window_lines([](int& y) { P_PrintObtResults(y); });
        EXPECT_TRUE(part_has(lines, "T1839\t" + result + (te >= 1000 ? " (T2130)" : ""))) << ::testing::PrintToString(lines);
        const std::vector<std::string> report = report_lines([](int& y) { P_PrintObtResults(y); });
        EXPECT_TRUE(part_has(report, "<<<Bold>>>T1839\t" + result + (te >= 1000 ? " (T2130)" : "")));
    }
}

TEST_F(SurfaceTemperature, AJacketIsDescribedByItsThreeRowsAndOtherKindsOnlyByTheTitle)
{
    TObTE& ob = EDaten.ObTE;
    // Kind 2 is the jacket and gets the three rows checked below. The flue gets kind 5, for which
    // just the title is printed. As neither has kind 1, no layer heading may appear.
    ob.WandE.MArt.Code = 2;
    ob.WandE.Mantel.Bez.Text = "Steel"; // a jacket of its own, not from the list
    ob.AKE.MArt.Code = 5;
    const std::vector<std::string> lines = window_lines([](int& y) { P_PrintObtResults(y); });
    EXPECT_TRUE(part_has(lines, "T33"));
    EXPECT_TRUE(headers(lines).empty());
    EXPECT_TRUE(part_has(lines, "T2608\tSteel"));
    EXPECT_TRUE(part_has_start(lines, "T616\t"));
    EXPECT_TRUE(part_has_start(lines, "T2574\t"));
}

TEST_F(SurfaceTemperature, TheReportGetsTheSketchAsAPictureAndTheNoticesWithTheirLabelOnce)
{
    P_AddObTHinweis(41001, {"a", "b"}, 0);
    P_AddObTHinweis(41002, {"c"}, 0);
    // The number stands between slashes in the list of suppressed notices. Notice 41001 was added
    // first, so the test also shows that a suppressed notice does not use up the label.
    ObTHinweisListe.Suppressed = "/41001/";
    const std::vector<std::string> lines = report_lines([](int& y) {
        P_PrintObtSketch(y);
        P_PrintObtNotices(y);
    });
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.rfind("[@F+]T2253\t<<<Bild_SkizzeOB>>>;", 0) == 0 || l.find("<<<Bild_SkizzeOB>>>;") != std::string::npos;
    })) << ::testing::PrintToString(lines);
    // The label T1184 has moved to the first notice that is really printed. The notice brings one
    // value, "c", so the second placeholder of its text remains as "%%".
    EXPECT_TRUE(part_has(lines, "<<<Bold>>>T1184\tM41002 c %%"));
    EXPECT_FALSE(std::any_of(lines.begin(), lines.end(),
                             [](const std::string& l) { return l.find("M41001") != std::string::npos; }));
}

TEST_F(SurfaceTemperature, ThePrinterDrawsTheSketchUnderItsCaption)
{
    EDaten.ObTE.DaemmE.Vorhanden.Code = 2;
    PrintEngineTest::print_counted([](int& y) { P_PrintObtSketch(y); });
    EXPECT_TRUE(drawn_has("T2253"));
    EXPECT_TRUE(drawn_has("T560"));
    // One polygon call is enough here. The test ties down that the sketch is drawn, not its shape,
    // so the drawing can change without touching this check.
    EXPECT_TRUE(std::any_of(printer.Calls.begin(), printer.Calls.end(),
                            [](const auto& c) { return c.What == "Polygon"; }));
}

class MasonryHeater : public PrintoutTest {
protected:
    void SetUp() override
    {
        PrintoutTest::SetUp();
        // One heat generator is set up, and the tests pass its index 1 to the printing functions.
        // Input record and limits are read under that same index, so the entries of WerzE and
        // GOErg belong together.
        EDaten.E2B.WerzEN = 1;
        TWerzE& we = EDaten.WerzE[1];
        we.Kategorie.Code = 91;
        we.GO.QN = part_value(6, 11);
        we.GO.AFR = part_value(0.2, 2);
        we.GO.zFR = part_value(0.5, 1);
        TGOErg& lim = GOErg[1];
        lim.AFRMin = 0.1;
        lim.AFRMax = 0.3;
        // The value 0.5 set above lies below this minimum, while 0.2 lies within 0.1 to 0.3. The
        // fixture thus has one value inside its limits and one outside.
        lim.zFRMin = 0.6;
        lim.zFRMax = 0.9;
    }
};

TEST_F(MasonryHeater, AValueOutsideItsLimitsIsMarked)
{
    const std::vector<std::string> lines = window_lines([](int& y) { P_PrintTrolFire(y, 1); });
    // Returns the last cell of the row with this label, which is where the verdict stands. A
    // missing row gives "-", so the failure message tells it apart from a wrong verdict.
    const auto verdict_of = [&](const std::string& label) {
        for (const std::string& l : lines)
            if (l.rfind(label + "\t", 0) == 0) return l.substr(l.rfind('\t') + 1);
        return std::string("-");
    };
    EXPECT_EQ(verdict_of("T514 (a x b)"), "T1886");
    EXPECT_EQ(verdict_of("T1891 (h)"), "T1772");
}

TEST_F(MasonryHeater, ReportCellsOfTheRowFamilyAreCutTo80Pixels)
{
    // A value this long is meant to exceed the 80 pixels of the cell, so that the cut really takes
    // place.
    EDaten.WerzE[1].GO.QN = part_value(123456.789, 11);
    const std::vector<std::string> lines = report_lines([](int& y) { P_PrintTrolFuel(y, 1); });
    const std::string cell = f_FitToWidth(f_FmtValueRecUnit(EDaten.WerzE[1].GO.QN), 80);
    EXPECT_TRUE(part_has(lines, "<<<Ref2>>>T1002\t" + cell)) << ::testing::PrintToString(lines);
    // The cut text may be wider than 80 pixels by one full stop at most, hence the allowance on
    // top of the limit.
    EXPECT_LE(f_ScreenTextWidth(cell), 80 + f_ScreenTextWidth("."));
}

TEST_F(MasonryHeater, OptionalRowsNeedTheirParts)
{
    // The four optional parts are switched together, so a single flag can stand for them below. A
    // cladding distance of 0 counts as no cladding, and 0.05 brings its row.
    struct Case {
        const char* name;
        double cladding;
        int grate, door, tapering;
    } cases[] = {{"nothing", 0, 1, 1, 1}, {"everything", 0.05, 2, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EDaten.HGZE[1].AbstandZuVerkleidung = part_value(c.cladding, 1);
        EDaten.WerzE[1].GO.Rost.Code = c.grate;
        EDaten.WerzE[1].GO.Glastuer.Code = c.door;
        EDaten.HGZE[1].QAbnehmend.Code = c.tapering;
        const std::vector<std::string> lines = window_lines([](int& y) { P_PrintTrolSection(y, 1); });
        const bool all = c.grate == 2;
        EXPECT_EQ(part_has_start(lines, "T105\t"), all);
        EXPECT_EQ(part_has_start(lines, "T2117\t"), all);
        EXPECT_EQ(part_has_start(lines, "T1014\t"), all);
        EXPECT_EQ(part_has_start(lines, "T1082\t"), all);
        EXPECT_EQ(part_has_start(lines, "T1096\t"), all);
        // These last two are expected in both cases and show that the section itself is printed
        // even when its optional rows are missing.
        EXPECT_TRUE(part_has_start(lines, "T1100\t"));
        EXPECT_TRUE(part_has(lines, "T2782"));
    }
}

// A range row gives its limits in the unit of its value, the maximum too
// (it stood as a bare number: "min. 2250 cm\xB2 max. 3125").
TEST_F(MasonryHeater, ARangeRowGivesBothLimitsInItsValuesUnit)
{
    vx::set_decimal_separator(',');
    const std::vector<std::string> lines = window_lines([](int& y) {
        TZahl area{};
        area.State = 1;
        area.Value = 0.25;
        area.Quantity = 2;
        // Unit 2 of this quantity prints square centimetres: 0.25 becomes 2500, and the limits
        // 0.225 and 0.3125 become 2250 and 3125. The value lies between them, which gives the
        // verdict T1886.
        area.Unit = 2;
        P_PrintTrolRangeRow(y, "L", area, 0.225, 0.3125, true, true, false);
    });
    // The decimal separator is a global setting. It goes back to 0 so that later tests do not
    // inherit the comma.
    vx::set_decimal_separator(0);
    EXPECT_TRUE(part_has(lines, "L\t2500 cm\xB2\tT1607 2250 cm\xB2\tT1577 3125 cm\xB2\tT1886"))
        << ::testing::PrintToString(lines);
}

// The values derived for the passes have no record of their own; they are
// written by the formatting service in the regional number form, with the
// unit names of the unit table (the characteristic once printed a fixed
// "**0,5" after an English decimal point).
TEST_F(MasonryHeater, ThePassValuesAreWrittenInTheRegionalFormWithTheirUnits)
{
    THGZErg& r = HGZErg[1];
    r.KennwertHGZ = 12.5;
    r.WaermeHGZ = 3.25;
    // The temperatures are stored in kelvin: 573 and 473 are printed as 300 and 200 °C, while
    // their difference of 100 stays in K.
    r.TWVorHGZ = 573;
    r.TWNachHGZ = 473;
    // Only the number follows the separator. The "**0.5" is part of the unit name and keeps its
    // point in both cases. In the expected strings the C after the degree sign is a literal of its
    // own, because C is a hex digit and would otherwise be read into the escape.
    struct Case {
        char separator;
        std::vector<std::string> rows;
    } cases[] = {
        {',', {"T625\t12,5 (gK/m\xB2s)**0.5", "T2375\t3,25 gK/ms", "T747\t300 \xB0" "C", "T2376\t100 K",
               "T335\t200 \xB0" "C"}},
        {'.', {"T625\t12.5 (gK/m\xB2s)**0.5", "T2375\t3.25 gK/ms"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.separator);
        vx::set_decimal_separator(c.separator);
        const std::vector<std::string> lines = window_lines([](int& y) { P_PrintTrolPasses(y, 1); });
        for (const std::string& row : c.rows) EXPECT_TRUE(part_has(lines, row)) << row << "\n" << ::testing::PrintToString(lines);
    }
    // Reached even after a mismatch, since the checks in the loop are EXPECT and do not leave the
    // test.
    vx::set_decimal_separator(0);
}

} // namespace
