// The section writers of the calculation part: each on small fixtures that
// switch its branches, checked through the text window (golden text), the
// report lines and the recording printer.
#include "printout_fixture.h"

#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/norm_options.h"
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/results/heater_actual_values.h"
#include "calc/results/result_rows.h"
#include "calc/topology/installation_topology.h"
#include "chimney/fan_curves.h"
#include "core/notices/notices.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "pages/check_list.h"
#include "print/report/report_job.h"
#include "printout/accessory_sections.h"
#include "printout/concept_sections.h"
#include "printout/equipment_sections.h"
#include "printout/extra_results.h"
#include "printout/flue_sections.h"
#include "printout/outlet_sections.h"
#include "printout/result_sections.h"
#include "support/unworded_record.h"
#include "texts/format/value_format.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"
#include "ui/editor/text_editor.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/forms_state.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

using vx::testing::PrintoutTest;

TZahl num(double v)
{
    TZahl z{};
    z.Kind = 'R';
    z.State = 1;
    z.Value = v;
    return z;
}

class CalcSections : public PrintoutTest {
protected:
    void SetUp() override
    {
        PrintoutTest::SetUp();
        // One strand with one heat generator.
        EDaten.KonzepE.xAnzE.Code = 1;
        EDaten.KonzepE.AnzWiE[1].Code = 101;
        EDaten.E2B.WerzEN = 1;
        EDaten.E2B.WerzES[1].Text = "1";
        EDaten.WerzE[1].Kategorie.Code = 30;
        // Single occupancy, with connecting pieces.
        CommonData3.BerEfbAlsEfb.Code = 2;
        EDaten.VerbstVorhanden.Code = 2;
    }
    // The lines the body writes into the text window.
    std::vector<std::string> screen(const std::function<void(int&)>& body)
    {
        EXPECT_TRUE(run_job(4, body, false));
        return f_PaneOfIndex(3)->PlainLines();
    }
    // The lines the body writes into the report.
    std::vector<std::string> report(const std::function<void(int&)>& body)
    {
        EXPECT_TRUE(run_job(5, body, false));
        return vx::print::gReportJob.Lines;
    }
    // The recording printer's calls of one printed job.
    void canvas(const std::function<void(int&)>& body)
    {
        printer.Calls.clear();
        EXPECT_TRUE(run_job(2, body, false));
    }
    static std::string joined(const std::vector<std::string>& lines)
    {
        std::string s;
        for (const auto& l : lines) s += l + "\n";
        return s;
    }
    static bool has(const std::vector<std::string>& lines, const std::string& line)
    {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    static int index_of(const std::vector<std::string>& lines, const std::string& prefix)
    {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
        return -1;
    }
    // A bitmap library of 16 x 16 pictures under the names given, with
    // pictograms switched on for the printer layout.
    static void picture_library(std::initializer_list<const char*> names)
    {
        UserCfg.Drucker[1].PictoGenerell.Code = 2;
        UserCfg.Drucker[1].PictoInTitel.Code = 2;
        std::string bytes;
        for (const char* name : names) {
            // The library holds its names in capitals.
            std::string n = name;
            for (char& c : n) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            n.resize(16, ' ');
            vx::widgets::TBitmap b;
            b.Width = b.Height = 16;
            b.Pixels.assign(256, 0x00FF00);
            bytes += n + vx::widgets::encode_bmp24(b);
        }
        std::filesystem::create_directories(VX_TEST_TMP);
        const std::string path = std::string(VX_TEST_TMP) + "/calc_sections.bms";
        std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        BitmapList = std::make_unique<TvxBitmapList>(path, 10);
    }
    std::vector<vx::printing::TPrintCall> calls_of(const std::string& what) const
    {
        std::vector<vx::printing::TPrintCall> out;
        for (const auto& c : printer.Calls)
            if (c.What == what) out.push_back(c);
        return out;
    }
    // The y of the first text drawn that starts with the prefix; -1 none.
    int text_y(const std::string& prefix) const
    {
        for (const auto& c : printer.Calls)
            if (c.What == "Text" && c.Text.rfind(prefix, 0) == 0) return c.Y;
        return -1;
    }
};

// ---- result lists, breechings, notices, warnings --------------------------

// The overview's columns keep at most the spacing of ten columns, and the
// last of them ends where the rules under the grid end (7 mm before the
// print width), on a narrow print width too.
TEST_F(CalcSections, MultipleOccupancyColumnsKeepAtMostTheSpacingOfTenColumns)
{
    struct Case {
        double printWidth; // mm
        int columns;
        double spacing; // mm of the 170 mm line
    };
    for (const Case c : {Case{170, 4, 115.0 / 11}, Case{170, 10, 115.0 / 11}, Case{170, 15, 115.0 / 16},
                         Case{170, 20, 108.0 / 20}, Case{170, 30, 108.0 / 30},
                         Case{150, 30, (143.0 * 170 / 150 - 55) / 30}}) {
        SCOPED_TRACE(std::to_string(c.columns) + " columns on " + std::to_string(c.printWidth) + " mm");
        DruCtrl.PrintWidthMm = c.printWidth;
        const double scale = c.printWidth / 170.0;
        P_SetMfbResultTabStops(0, c.columns);
        EXPECT_DOUBLE_EQ(DruCtrl.TabStopsMm[1], 53 * scale);
        EXPECT_DOUBLE_EQ(DruCtrl.TabStopsMm[2], 55 * scale);
        EXPECT_NEAR(DruCtrl.TabStopsMm[3] - DruCtrl.TabStopsMm[2], c.spacing * scale, 1e-9);
        EXPECT_NEAR(DruCtrl.TabStopsMm[c.columns + 1] - DruCtrl.TabStopsMm[c.columns], c.spacing * scale, 1e-9);
        // Thirty columns leave no slot for the stop after the last.
        const double end = c.columns + 2 <= 31 ? DruCtrl.TabStopsMm[c.columns + 2]
                                                : DruCtrl.TabStopsMm[c.columns + 1] + c.spacing * scale;
        EXPECT_LE(end, c.printWidth - 7 + 1e-9);
    }
    DruCtrl.PrintWidthMm = 170;
    P_SetMfbResultTabStops(10, 0);
    EXPECT_DOUBLE_EQ(DruCtrl.TabStopsMm[3], 55 + 0.8 * 24);
    EXPECT_DOUBLE_EQ(DruCtrl.TabStopsMm[4], 115);
    P_SetMfbResultTabStops(7, 0);
    EXPECT_DOUBLE_EQ(DruCtrl.TabStopsMm[3], 79);
    EXPECT_DOUBLE_EQ(DruCtrl.TabStopsMm[5], 146);
}

TEST_F(CalcSections, SomeMultipleOccupancyTypesHaveARuleInsteadOfATitle)
{
    EDaten.KonzepE.xAnzE.Code = 2;
    EDaten.KonzepE.AnzWiE[2].Code = 101;
    for (int t = 0; t <= 40; ++t) ResultLists[t][0] = {"N;Row;;1"};
    for (const int t : {2, 3, 4, 15, 5}) {
        SCOPED_TRACE(t);
        canvas([t](int& y) { P_PrintResultTypeSection(y, t, false, true); });
        int rules = 0;
        for (const auto& c : printer.Calls)
            if (c.What == "Line" && c.X2 - c.X == f_MmToPixX(2, DruCtrl.PrintWidthMm - 7)) ++rules;
        const bool titled = text_y("T593 - ") >= 0;
        EXPECT_EQ(rules, t == 5 ? 0 : 1);
        EXPECT_EQ(titled, t == 5);
    }
    // Type 1 has its own title, type 0 the result kind's text: the title of
    // the pressure conditions (a) to (e), not the overview's.
    const auto type1 = screen([](int& y) { P_PrintResultTypeSection(y, 1, false, true); });
    ASSERT_FALSE(type1.empty());
    EXPECT_EQ(type1[0], "T593 - T660 (T1551)");
}

TEST_F(CalcSections, SectionNumbersAboveNineUseTheDigitAlphabet)
{
    struct Case {
        int n;
        std::string text;
    };
    for (const Case& c : {Case{1, "1"}, Case{9, "9"}, Case{-1, "-"}, Case{10, "A (10)"}, Case{36, "a (36)"}})
        EXPECT_EQ(f_SectionNumberText(c.n), c.text) << c.n;
}

TEST_F(CalcSections, BreechingsAreListedPerSectionWithTheirLabels)
{
    // Connecting piece 10 (item 43) with one section, piece 3 (item 36)
    // with three: one without breeching, one without mass flow.
    const auto section = [](int item, std::initializer_list<int> numbers) {
        TAKItemSection& s = AKItemSections[item];
        s.Art = 'V';
        s.Anzahl = static_cast<std::int32_t>(numbers.size());
        int k = 1;
        for (int n : numbers) s.Nr[k++] = n;
    };
    section(43, {7});
    section(36, {1, 2, 3});
    const auto breeching = [](int n, double m, int code, int kind) {
        TBA& a = BDaten.Ber[0].A[n];
        a.m = m;
        a.UebergangWid = code;
        a.Uebergang = kind;
        a.Text = "1>>4"; // the form codes before and after, as the calculation records them
        a.ZetaUebergang = 0.25;
    };
    breeching(7, 0.01, 4, 1);
    breeching(1, 0.01, -1, 1);
    breeching(2, 0.01, 5, 2);
    breeching(3, 0.0, 5, 2);
    // The coefficient in the program's number format (German: a comma); the
    // form codes never as they are (the shapes in words need the lists,
    // which this table has not: ProofFigures reads them).
    EXPECT_EQ(joined(screen([](int& y) { P_PrintItemKindResults('V', y); })),
              "T2511 - T2431\n"
              "T94\t3 / 2\n"
              "T1209\tT2328 - \n"
              "T2654 (T2695)\t0,25\n"
              "T94\tA (10)\n"
              "T1209\tT2327 - \n"
              "T2654 (T2695)\t0,25\n");
    // Nothing qualifies: no block, no title.
    BDaten.Ber[0].A[7].m = 0;
    BDaten.Ber[0].A[2].UebergangWid = -1;
    EXPECT_TRUE(screen([](int& y) { P_PrintItemKindResults('V', y); }).empty());
}

TEST_F(CalcSections, ANoticeEmptyAfterFillingIsSkippedButCountsAsPrinted)
{
    vx::gTexts.SyntheticMessages = false;
    vx::gTexts.MldList = {"500;;%%", "600;;Second %%", "92360;;Existing chimney"};
    vx::testing::UnwordedLookupsExpected ownCatalogue; // holds only the notices printed here
    P_AddHinweis(500, {0}, {""}, false, 0);
    P_AddHinweis(600, {0}, {"x"}, false, 0);
    P_AddHinweis(500, {1}, {"filled"}, false, 0);
    P_AddHinweis(92360, {1}, {}, false, 0);
    UserCfg.DruErgAuchVorhS.Code = 1;
    const auto lines = report([](int& y) { P_PrintNoticeLists(y); });
    EXPECT_EQ(joined(lines), "<<<2>>>\n<<<Bold>>>T1184\tSecond x\n<<<0>>>\n\tExisting chimney\n<<<0>>>\n<<<0>>>\n") << joined(lines);
    // The paragraph of the printer leaves the existing-chimney notice out.
    canvas([](int& y) { P_PrintNoticeLists(y); });
    EXPECT_FALSE(drawn_has("Existing chimney"));
    UserCfg.DruErgAuchVorhS.Code = 2;
    canvas([](int& y) { P_PrintNoticeLists(y); });
    EXPECT_TRUE(drawn_has("Existing chimney"));
}

TEST_F(CalcSections, WarningsArePrintedOncePerMessage)
{
    UserCfg.DruWarnungen.Code = 2;
    WarningCount = 2;
    const auto line = [](const std::string& code, const std::string& id, const std::string& element = "Element") {
        std::vector<std::string> f(20);
        f[0] = code;
        f[6] = "Place:";
        f[7] = element;
        f[16] = "12";
        f[18] = id;
        std::string s;
        for (const auto& x : f) s += x + ";";
        return s;
    };
    CheckList = {line("200100", "700"), line("300100", "800"), line("200200", "700"), line("200300", "900")};
    // The words of each message, never its number.
    EXPECT_EQ(joined(report([](int& y) { P_PrintWarnings(y); })),
              "<<<1>>>\n<<<Bold>>>T2603\tPlace: Element. M700 12 %%\n<<<0_1>>>\n"
              "\tPlace: Element. M900 12 %%\n<<<0_1>>>\n<<<0>>>\n");
    // The same warning of another element is printed too (a connecting
    // piece and a chimney not soot-fire resistant), its explanation once.
    CheckList = {line("200100", "700"), line("200200", "700", "Other")};
    EXPECT_EQ(joined(report([](int& y) { P_PrintWarnings(y); })),
              "<<<1>>>\n<<<Bold>>>T2603\tPlace: Element. M700 12 %%\n<<<0_1>>>\n"
              "\tPlace: Other\n<<<0_1>>>\n<<<0>>>\n");
    // A message that only repeats the check's own text is printed once.
    std::string message = f_MeldText(700);
    vx::replace_first(message, "%%", "12");
    CheckList = {line("200100", "700", message)};
    EXPECT_EQ(joined(report([](int& y) { P_PrintWarnings(y); })),
              "<<<1>>>\n<<<Bold>>>T2603\tPlace: " + message + "\n<<<0_1>>>\n<<<0>>>\n");
    // An explanation that the notes print as a notice (the mixed-fan check
    // adds it there) is not repeated under the warnings; suppressed in the
    // notes, the warning carries it.
    CheckList = {line("200100", "700"), line("200300", "900")};
    P_AddHinweis(900, {0}, {}, false, 0);
    EXPECT_EQ(joined(report([](int& y) { P_PrintWarnings(y); })),
              "<<<1>>>\n<<<Bold>>>T2603\tPlace: Element. M700 12 %%\n<<<0_1>>>\n"
              "\tPlace: Element\n<<<0_1>>>\n<<<0>>>\n");
    HinweisListen[0].Suppressed = "/900/";
    EXPECT_NE(joined(report([](int& y) { P_PrintWarnings(y); })).find("Place: Element. M900 12 %%"), std::string::npos);
    UserCfg.DruWarnungen.Code = 1;
    EXPECT_TRUE(screen([](int& y) { P_PrintWarnings(y); }).empty());
}

// ---- concept and environment ----------------------------------------------

TEST_F(CalcSections, TheConceptIsTitledByItsOwnTitleOrByTheHeaterCount)
{
    EXPECT_EQ(screen([](int& y) { P_PrintConceptSection(y); }).at(0), "T1393 - T722");
    EDaten.KonzepE.AnzWiE[1].Code = 102;
    EXPECT_EQ(screen([](int& y) { P_PrintConceptShort(y); }).at(0), "T1393 - T1582");
    EDaten.KonzepE.Beschreibung.Text = "  Haus Nord ";
    EXPECT_EQ(screen([](int& y) { P_PrintConceptSection(y); }).at(0), "T1393 - Haus Nord");
    // The one concept of the installation, not the page caption's plural.
    st[1393] = "Concept|Concepts";
    EXPECT_EQ(screen([](int& y) { P_PrintConceptSection(y); }).at(0), "Concept - Haus Nord");
    EXPECT_EQ(screen([](int& y) { P_PrintConceptShort(y); }).at(0), "Concept - Haus Nord");
}

TEST_F(CalcSections, StrandsAreListedFromTheHighestDown)
{
    st[1948] = "Strand %%";
    EDaten.KonzepE.xAnzE.Code = 3;
    EDaten.KonzepE.xAnzE.Text = "3";
    for (int s = 1; s <= 3; ++s) EDaten.KonzepE.AnzWiE[s].Code = 101;
    vx::gPrintout.Full = true;
    const auto lines = screen([](int& y) { P_PrintConceptSection(y); });
    const int s3 = index_of(lines, "Strand 3\t"), s2 = index_of(lines, "Strand 2\t"), s1 = index_of(lines, "Strand 1\t");
    ASSERT_GE(s3, 0) << joined(lines);
    EXPECT_EQ(s2, s3 + 1);
    EXPECT_EQ(s1, s3 + 2);
    EXPECT_GE(index_of(lines, "T242\t"), 0);
    // Without the full printout no strand rows.
    vx::gPrintout.Full = false;
    EXPECT_LT(index_of(screen([](int& y) { P_PrintConceptSection(y); }), "Strand"), 0);
}

TEST_F(CalcSections, TheAccessoryRowAppearsOnlyWithAccessories)
{
    EXPECT_LT(index_of(screen([](int& y) { P_PrintConceptSection(y); }), "T2779"), 0);
    EDaten.KonzepE.Verlaengerung.Code = 2;
    const auto lines = screen([](int& y) { P_PrintConceptSection(y); });
    EXPECT_TRUE(has(lines, "T2779\tT2525")) << joined(lines);
}

TEST_F(CalcSections, TheRoutingPictogramStandsBesideTheAirSupplyRow)
{
    picture_library({"Aw_Luft11"});
    EDaten.KonzepE.Luftversorgung.Text = "Supply";
    EDaten.KonzepE.Luftfuehrung.Code = 11;
    canvas([](int& y) { P_PrintConceptSection(y); });
    const auto bitmaps = calls_of("Bitmap");
    ASSERT_EQ(bitmaps.size(), 1u);
    const int supply = text_y("T1535");
    ASSERT_GE(supply, 0);
    EXPECT_GE(bitmaps[0].Y, supply);
    EXPECT_LT(bitmaps[0].Y, supply + DruCtrl.LineHeight / 2);
    // Report target with pictograms: the row names the picture.
    UserCfg.xAktDrucker.Code = 401;
    const auto lines = report([](int& y) { P_PrintConceptSection(y); });
    EXPECT_GE(index_of(lines, "T1521\t?;<<<Bild0>>>;Aw_Luft11"), 0) << joined(lines);
}

TEST_F(CalcSections, TheEnvironmentLeavesOutAnEmptyPlace)
{
    EDaten.UmgE.TuStandard.Code = 2;
    const std::string golden = "T2441\nT981\t0\nT2247\t0\nT1405\t0\nT2449 (T2301)\nT211\t0\t(T2373)\n"
                               "T1220\t0\t(T2373)\nT1223\t0\t(T2373)\nT1238\t0\t(T2373)\nT2443\t0\t(T658)\n";
    EXPECT_EQ(joined(screen([](int& y) { P_PrintEnvironmentSection(y, true); })), golden);
    CommonData0.GeoOrt.Text = "Kassel";
    const auto lines = screen([](int& y) { P_PrintEnvironmentSection(y, false); });
    EXPECT_EQ(lines.at(0), "T2303\tKassel");
    const auto rep = report([](int& y) { P_PrintEnvironmentSection(y, false); });
    EXPECT_GE(index_of(rep, "T211\t0\t\t\t(T2373)"), 0) << joined(rep);
}

// ---- masonry heater, heat exchanger, damper -------------------------------

TEST_F(CalcSections, TheFlueDesignHasAWordedTitleAndItsCrossSectionRows)
{
    // The title is a message of the language data (it was a German text
    // in every language).
    EXPECT_EQ(screen([](int& y) { P_PrintHeatingGasFlueDesign(1, y, true); }).at(0).rfind("M98500", 0), 0u);
    // Without decreasing cross-section only the mean one; zero baffles and
    // bends leave their rows out, the turns are always there.
    THGZE& h = EDaten.HGZE[1];
    h.QSm.QA = num(0.02);
    h.QS1.QA = num(0.03);
    h.QS2.QA = num(0.01);
    const auto plain = screen([](int& y) { P_PrintHeatingGasFlueDesign(1, y, false); });
    EXPECT_LT(index_of(plain, "T2015"), 0);
    EXPECT_GE(index_of(plain, "T1100\t"), 0);
    h.QAbnehmend.Code = 2;
    const auto decreasing = screen([](int& y) { P_PrintHeatingGasFlueDesign(1, y, false); });
    EXPECT_EQ(index_of(decreasing, "T1100\t"), index_of(decreasing, "T2015\t") + 1);
    EXPECT_EQ(index_of(decreasing, "T2016\t"), index_of(decreasing, "T2015\t") + 2);
}

TEST_F(CalcSections, HeatExchangerCondensationRowsNeedCondensation)
{
    vx::gPrintout.Extended = true;
    TWT& wt = EDaten.WTE[1];
    wt.T1[2] = num(400);
    wt.dP[2] = num(5);
    const auto dry = screen([](int& y) { P_PrintHeatExchangerSection(1, y, true); });
    EXPECT_LT(index_of(dry, "T764"), 0) << joined(dry);
    EXPECT_LT(index_of(dry, "T1381"), 0);
    EXPECT_GE(index_of(dry, "T747\t"), 0);
    wt.KondensGrad[2] = num(0.1);
    wt.KondensMenge[2] = num(1);
    wt.ZugBedarfKompensieren.Code = 2;
    const auto wet = screen([](int& y) { P_PrintHeatExchangerSection(1, y, true); });
    EXPECT_GE(index_of(wet, "T764\t"), 0);
    EXPECT_GE(index_of(wet, "T1381\t"), 0);
    EXPECT_EQ(std::count(wet.begin(), wet.end(), "M40336 %% %%"), 1) << joined(wet);
}

TEST_F(CalcSections, ADamperWithoutMakerPrintsItsTwoCoefficients)
{
    EDaten.WAKE[1].Zeta[1] = num(1.5);
    EDaten.WAKE[1].Zeta[2] = num(0.5);
    const auto lines = screen([](int& y) { P_PrintDamperSection(1, y, false); });
    ASSERT_EQ(lines.size(), 2u) << joined(lines);
    EXPECT_EQ(lines[0].rfind("T2696\t", 0), 0u);
    EXPECT_EQ(lines[1].rfind("T2697\t", 0), 0u);
}

// ---- products, geometries, chimney run ------------------------------------

TEST_F(CalcSections, OnlyTheCrossSectionsThatAProductUsesArePrinted)
{
    struct Case {
        int category;
        int rows;
    };
    // 36000: the flue gas in cross-section 2 alone; 36001: a shaft with its
    // inner pipe, both cross-sections.
    for (const Case c : {Case{36000, 1}, Case{36001, 2}}) {
        SCOPED_TRACE(c.category);
        EDaten.AKManE[1].Kategorie.Code = c.category;
        const auto lines = screen([](int& y) { P_PrintConnectorChimneySection(1, y, false); });
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("T2020\t", 0) == 0; }),
                  c.rows)
            << joined(lines);
    }
}

TEST_F(CalcSections, ConnectingPiecesOfCategory71AppliancesPrintNothing)
{
    EDaten.WerzE[1].Kategorie.Code = 71;
    EXPECT_TRUE(screen([](int& y) { P_PrintConnectorChimneySection(34, y, true); }).empty());
    EXPECT_TRUE(screen([](int& y) { P_PrintConnectorChimneyGeometry(34, y, true); }).empty());
    EDaten.WerzE[1].Kategorie.Code = 30;
    EXPECT_FALSE(screen([](int& y) { P_PrintConnectorChimneyGeometry(34, y, true); }).empty());
}

TEST_F(CalcSections, TheNinthFittingRowNeedsAKindAboveTheCatalogue)
{
    vx::Arr<TWidE, 1, 9> rows{};
    rows[9].Anz.Code = 1;
    rows[9].Art.Code = 500;
    rows[9].Art.Text = "Catalogue";
    EXPECT_EQ(joined(screen([&](int& y) { P_PrintFittingRows(y, rows, false); })), "T2650\tT1324\n");
    rows[9].Art.Code = 1000001;
    rows[9].Art.Text = "Own fitting";
    const auto lines = screen([&](int& y) { P_PrintFittingRows(y, rows, false); });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Own fitting"), std::string::npos) << lines[0];
}

TEST_F(CalcSections, TheSecondAdditionalApprovalFollowsTheFirst)
{
    TAKManE& p = EDaten.AKManE[1];
    p.BezCE.Text = "CE 0001";
    p.BezZ2.Text = "Z-2";
    EXPECT_EQ(joined(screen([](int& y) { P_PrintApprovalRows(1, y, false); })), "T2537\tCE 0001\n");
    p.BezZ1.Text = "Z-1";
    EXPECT_EQ(joined(screen([](int& y) { P_PrintApprovalRows(1, y, false); })),
              "T2537\tCE 0001\nt2465\tZ-1\nt2465\tZ-2\n");
}

TEST_F(CalcSections, ARegionWithoutShareHasNoAdditionalLayers)
{
    EDaten.SAntFKW[1] = num(0);
    EDaten.xSZusSchichtVorh[1].Code = 2;
    EDaten.SAntFKW[2] = num(0.5);
    EDaten.xSZusSchichtVorh[2].Code = 1;
    const auto lines = screen([](int& y) { P_PrintChimneyRunSection(1, y, false); });
    EXPECT_TRUE(has(lines, "T1220\tt761")) << joined(lines);
    EXPECT_TRUE(has(lines, "T1223\t" + f_TextNo()));
}

// ---- outlet, outlet position, nodes ---------------------------------------

TEST_F(CalcSections, TheOutletPictureIsNamedByTheFittingKind)
{
    picture_library({"B_Mue000123"});
    EDaten.KonzepE.MuendWid.Art.Code = 123;
    canvas([](int& y) { P_PrintOutletSection(y); });
    const auto bitmaps = calls_of("Bitmap");
    // The title's pictogram is not in the library: the one picture is the
    // outlet's, beside the first row.
    ASSERT_EQ(bitmaps.size(), 1u);
    EXPECT_GE(bitmaps[0].Y, text_y("T1660\t") - DruCtrl.LineHeight);
    EDaten.KonzepE.MuendWid.Art.Code = 90;
    canvas([](int& y) { P_PrintOutletSection(y); });
    EXPECT_TRUE(calls_of("Bitmap").empty());
}

class OutletRules : public CalcSections {
protected:
    void SetUp() override
    {
        CalcSections::SetUp();
        CommonData2.NormEFB[1].Code = 211;
        TMuendung& m = EDaten.KonzepE.MuendungE;
        m.Region.Code = 1;
        for (TAuswahlCode* a : {&m.H_GE_40, &m.D_GE_230, &m.W_GT_40, &m.W_GT_25, &m.M_First_VBR, &m.S_GT_100,
                                &m.L_GT_15, &m.HW_GT_10, &m.BW_GT_30})
            a->Code = 1;
        CommonData0.StaubereichEingabe.Code = 1;
    }
    std::vector<std::string> labels()
    {
        std::vector<std::string> out;
        for (const auto& l : screen([](int& y) { P_PrintOutletRulesSection(y, true); }))
            out.push_back(l.substr(0, l.find('\t')));
        return out;
    }
};

TEST_F(OutletRules, TheQuestionChainStopsWhereARuleIsMet)
{
    TMuendung& m = EDaten.KonzepE.MuendungE;
    m.W_GT_40.Code = 2;
    EXPECT_EQ(labels(), (std::vector<std::string>{"T2657", "T2657", "T1656 T1234", "T1198 (h)", "T2569 (d)", "T553"}));
    m.W_GT_40.Code = 1;
    m.W_GT_25.Code = 2;
    m.M_First_VBR.Code = 2;
    m.S_GT_100.Code = 2;
    EXPECT_EQ(labels(), (std::vector<std::string>{"T2657", "T2657", "T1656 T1234", "T1198 (h)", "T2569 (d)", "T553",
                                                  "T553", "T1656 / T2765", "T102 (s)"}));
    const auto lines = screen([](int& y) { P_PrintOutletRulesSection(y, false); });
    EXPECT_TRUE(has(lines, "T1198 (h)\tT1597 ? " + f_YesNoText(1))) << joined(lines);
}

TEST_F(OutletRules, ValueModeEndsRuleSetBWithTheThreeDistances)
{
    TMuendung& m = EDaten.KonzepE.MuendungE;
    m.HW_GT_10.Code = 2;
    m.BW_GT_30.Code = 2;
    CommonData0.StaubereichEingabe.Code = 2;
    m.mueL = num(10);
    const auto l = labels();
    ASSERT_GE(l.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(l.end() - 4, l.end()),
              (std::vector<std::string>{"T99 (L)", "T763 (s0)", "T763 (s1)", "T763 (s2)"}));
}

TEST_F(OutletRules, ASketchReservesItsHeightOnlyWithPictures)
{
    EDaten.KonzepE.MuendungE.W_GT_40.Code = 2;
    const auto height = [&]() {
        int y0 = 0, y1 = 0;
        EXPECT_TRUE(run_job(2, [&](int& y) {
            y0 = y;
            P_PrintOutletRulesSection(y, true);
            y1 = y;
        }, false));
        return y1 - y0;
    };
    UserCfg.DruGrafik.Code = 1;
    const int without = height();
    UserCfg.DruGrafik.Code = 2;
    EXPECT_EQ(height() - without, f_MmToPixY(2, 45) - DruCtrl.LineHeight * 0);
}

TEST_F(CalcSections, TheBreechingBlockNeedsOneStrandAndDifferentCrossSections)
{
    EDaten.E2B.KnoEN = 1;
    EDaten.E2B.KnoES[1].Text = "1";
    EDaten.E2B.SManEN = 1;
    EDaten.E2B.SManES[1].Text = "1";
    EDaten.E2B.VManEN = 1;
    EDaten.E2B.VManES[1].Text = "1";
    EDaten.AKManE[1].QS[1].QZ.Code = 2;
    EDaten.AKManE[34].QS[1].QZ.Code = 1;
    const auto lines = screen([](int& y) { P_PrintNodeSection(1, y, false); });
    EXPECT_GE(index_of(lines, "T1209"), 0) << joined(lines);
    EXPECT_TRUE(has(lines, "M40382 T2327 %%"));
    EDaten.AKManE[34].QS[1].QZ.Code = 2;
    EXPECT_LT(index_of(screen([](int& y) { P_PrintNodeSection(1, y, true); }), "T1209"), 0);
    // Several strands: never.
    EDaten.AKManE[34].QS[1].QZ.Code = 1;
    EDaten.KonzepE.xAnzE.Code = 2;
    EDaten.KonzepE.AnzWiE[2].Code = 101;
    EXPECT_LT(index_of(screen([](int& y) { P_PrintNodeSection(1, y, true); }), "T1209"), 0);
    // A node set that does not exist prints nothing.
    EXPECT_TRUE(screen([](int& y) { P_PrintNodeSection(0, y, true); }).empty());
}

// ---- accessories ----------------------------------------------------------

// A flue-gas fan whose map runs from 100 to 500 m3/h at 200 Pa, at its
// reference speed.
TSKV& small_fan()
{
    TSKV& f = EDaten.KonzepE.SKV;
    f.Vmin0 = num(100);
    f.Vmax0 = num(500);
    f.DrehzahlBezug = num(1000);
    f.Drehzahl = num(1000);
    f.a[0] = num(200);
    return f;
}

TEST_F(CalcSections, FanDiagramsArePrintedAtTheirFixedSize)
{
    small_fan();
    int used = 0;
    ASSERT_TRUE(run_job(2, [&](int& y) {
        const int y0 = y;
        P_PrintSkvCurve(y);
        used = y - y0;
    }, false));
    EXPECT_EQ(used, f_MmToPixY(2, 60) + DruCtrl.LineHeight);
    const auto kv = report([](int& y) { P_PrintSkvCurve(y); });
    EXPECT_NE(joined(kv).find("Bild_Diagramm_KV"), std::string::npos) << joined(kv);
    const auto ev = report([](int& y) { P_PrintVevCurve(y); });
    EXPECT_NE(joined(ev).find("Bild_Diagramm_EV"), std::string::npos) << joined(ev);
}

// The printed diagram marks the operating point of the run: a dot on the
// system curve with its lines to both axes, at the pixel the axes give its
// volume flow and pressure. A fan too small for the installation (its map
// ends at 500 m3/h) runs beyond its map: the x axis then reaches the point.
TEST_F(CalcSections, TheFanDiagramMarksTheOperatingPointOnTheSystemCurve)
{
    struct Case {
        const char* what;
        double v, p;
        bool beyondMap;
    };
    for (const Case& c : {Case{"inside the map", 310, 120, false}, Case{"beyond the map", 2000, 150, true}}) {
        SCOPED_TRACE(c.what);
        small_fan();
        ResultsValid = 1;
        for (int k = 0; k <= 123; ++k) {
            BDaten.Ber[k].SKV.V = c.v;
            BDaten.Ber[k].SKV.P = c.p;
        }
        printer.Calls.clear();
        ASSERT_TRUE(run_job(2, [](int& y) { P_PrintSkvCurve(y); }, false));
        // The plot is the thick rectangle, drawn last.
        const auto frames = calls_of("Rectangle");
        ASSERT_GE(frames.size(), 2u);
        const auto& plot = frames.back();
        TDiagRec d;
        P_SKVKennlinienDiagram(d, f_NLCaseMode());
        const double xMax = f_RoundUpToDigits(2, c.beyondMap ? c.v * 1.05 : 500.0);
        EXPECT_DOUBLE_EQ(d.XMax, xMax);
        const double px = plot.X + (c.v - d.XMin) * (plot.X2 - plot.X) / (xMax - d.XMin);
        const double py = plot.Y2 - c.p * (plot.Y2 - plot.Y) / d.YMax;
        ASSERT_GT(py, plot.Y) << "the operating pressure lies inside the plot";
        const vx::widgets::TColor systemCurve = 143 | (151 << 8) | (199 << 16);
        bool passes = false;
        for (const auto& l : calls_of("Line")) {
            if (l.Pen != systemCurve || l.X > px || l.X2 < px) continue;
            passes = passes || (std::min(l.Y, l.Y2) - 1 <= py && py <= std::max(l.Y, l.Y2) + 1);
        }
        EXPECT_TRUE(passes) << "no segment of the system curve passes (" << px << ", " << py << ")";
        // The dot (in its white ring, drawn first): its centre on the point,
        // its dashed lines running from both axes up to it.
        const auto dots = calls_of("Polygon");
        ASSERT_EQ(dots.size(), 2u);
        double sx = 0, sy = 0;
        int n = 0;
        std::istringstream points(dots[1].Text);
        for (std::string xy; points >> xy; ++n) {
            sx += std::stod(xy.substr(0, xy.find(',')));
            sy += std::stod(xy.substr(xy.find(',') + 1));
        }
        ASSERT_GT(n, 0);
        EXPECT_NEAR(sx / n, px, 1.5);
        EXPECT_NEAR(sy / n, py, 1.5);
        // The dashes on the point's row begin at the y axis and end near
        // the point (within a twentieth of the plot), those on its column
        // likewise from the x axis.
        double fromY = 1e9, toY = -1e9, fromX = -1e9, toX = 1e9;
        for (const auto& l : calls_of("Line")) {
            if (l.Pen != vx::widgets::clBlack) continue;
            if (l.Y == l.Y2 && std::abs(l.Y - py) <= 1 && std::max(l.X, l.X2) <= px + 1) {
                fromY = std::min<double>(fromY, std::min(l.X, l.X2));
                toY = std::max<double>(toY, std::max(l.X, l.X2));
            }
            if (l.X == l.X2 && std::abs(l.X - px) <= 1 && std::min(l.Y, l.Y2) >= py - 1) {
                fromX = std::max<double>(fromX, std::max(l.Y, l.Y2));
                toX = std::min<double>(toX, std::min(l.Y, l.Y2));
            }
        }
        EXPECT_EQ(fromY, plot.X) << "a line from the y axis to the point";
        EXPECT_GE(toY, px - (plot.X2 - plot.X) / 20.0);
        EXPECT_EQ(fromX, plot.Y2) << "a line from the x axis to the point";
        EXPECT_LE(toX, py + (plot.Y2 - plot.Y) / 20.0);
        // Named below the diagram with the values and their units.
        EXPECT_GE(text_y(f_MeldTextFilled(96805, {f_FmtValueUnit(6, 1, c.v), f_FmtValueUnit(14, 1, c.p)})), 0);
    }
}

TEST_F(CalcSections, FanSectionsShowTheSpeedOnlyWhenControlled)
{
    EDaten.KonzepE.SKV.Drehzahl = num(1200);
    BDaten.Ber[0].SKV.V = 123.44;
    BDaten.Ber[0].SKV.P = 50.06;
    const auto plain = screen([](int& y) { P_PrintSkvSection(y, true); });
    EXPECT_LT(index_of(plain, "T645"), 0);
    EXPECT_TRUE(has(plain, "T66\t" + f_FmtValueUnit(6, 1, 123.4))) << joined(plain);
    EXPECT_TRUE(has(plain, "T662\t" + f_FmtValueUnit(14, 1, 50.1)));
    EDaten.KonzepE.SKV.Regelbar.Code = 2;
    EXPECT_GE(index_of(screen([](int& y) { P_PrintSkvSection(y, true); }), "T645\t"), 0);
    const auto rep = report([](int& y) { P_PrintVevSection(y, true); });
    const int bold = index_of(rep, "<<<Bold>>>T254");
    ASSERT_GE(bold, 0) << joined(rep);
    EXPECT_EQ(rep[bold + 1], "<<<2>>>");
    EXPECT_EQ(rep[bold + 2], "<<<0>>>");
}

TEST_F(CalcSections, ASilencerGivenByPressureLossListsItsPressureRows)
{
    TASD& a = EDaten.KonzepE.ASD[1];
    a.AlterZetaDP.Code = 2;
    a.dP = num(12);
    a.Erweiterung[1].Typ.Text = "E1";
    a.Erweiterung[1].dP = num(3);
    a.Erweiterung[2].Typ.Text = "E2";
    a.Erweiterung[3].dP = num(4);
    EXPECT_EQ(joined(screen([](int& y) { P_PrintSilencerSection(y, true); })),
              "T55\nT2701\t" + f_FmtValueRecUnit(num(12)) + "\n   T794\tE1, T683 = " + f_FmtValueRecUnit(num(3)) + "\n");
}

// ---- additional results -----------------------------------------------------

TEST_F(CalcSections, ActualValuesRunFromTheHighestHeatGeneratorDown)
{
    EDaten.KonzepE.AnzWiE[1].Code = 103;
    CommonData3.BerEfbAlsEfb.Code = 1;
    for (int w = 1; w <= 3; ++w) EDaten.WerzIstAngeschlossen[w].Code = w == 2 ? 1 : 2;
    TBer& b = BDaten.Ber[1];
    b.MWerzTat[1] = 0.01234;
    b.WerzErg[1].TW = 373.15;
    b.WerzErg[1].PW = -2.5;
    b.MWerzTat[3] = 0.02;
    b.WerzErg[3].TW = 400;
    b.WerzErg[3].PW = 0;
    const auto lines = screen([](int& y) { P_PrintWerzActualValues(y, true); });
    const int first = index_of(lines, "   T2644 3"), second = index_of(lines, "T2644 2"), third = index_of(lines, "   T2644 1");
    ASSERT_GE(first, 0) << joined(lines);
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(third, first + 2);
    // Exactly 0 has no remark; below 0 the remark says the positive
    // pressure stands at the heat generator's outlet. Temperatures less 273,
    // not 273.15.
    EXPECT_EQ(lines[first], "   T2644 3\t20\t127\t0\t");
    EXPECT_EQ(lines[third], "   T2644 1\t12,3\t100,1\t-2,5\t(" + f_MeldText(vx::kMeldHeaterOwnPositivePressure) + ")");
    EXPECT_TRUE(has(lines, "T445: T185")) << joined(lines);

    // The load chosen on the result summary: with a lowest output its case
    // follows, named; a heat generator whose figures the run did not write
    // shows dashes.
    EDaten.WerzE[f_WerzSetOfLetter(1)].QNminAngegeben.Code = 2;
    CommonData3.BerAuchMinLast.Code = 2;
    ASSERT_TRUE(f_AnyWerzMinLoad());
    ASSERT_TRUE(f_CaseActive(2));
    ResultLoadChoice.Code = vx::kSummaryLoadLowest;
    TBer& low = BDaten.Ber[2];
    low.MWerzTat[1] = 0.00456;
    low.WerzErg[1].TW = 330;
    low.WerzErg[1].PW = 7.26;
    const auto lowest = screen([](int& y) { P_PrintWerzActualValues(y, true); });
    EXPECT_TRUE(has(lowest, "T445: T182")) << joined(lowest);
    EXPECT_TRUE(has(lowest, "   T2644 1\t4,6\t57\t7,3\t")) << joined(lowest);
    EXPECT_TRUE(has(lowest, "   T2644 3\t-\t-\t-\t")) << joined(lowest);
}

TEST_F(CalcSections, ThePressureProfileListsTheInletsFromOneUp)
{
    EDaten.KonzepE.AnzWiE[1].Code = 102;
    EDaten.E2B.WerzEN = 2;
    EDaten.E2B.WerzES[2].Text = "2";
    EDaten.WerzE[2].Kategorie.Code = 30;
    CommonData3.BerEfbAlsEfb.Code = 1;
    for (int w = 1; w <= 2; ++w) EDaten.WerzIstAngeschlossen[w].Code = 2;
    EDaten.WerzE[1].PW[2] = num(-10);
    EDaten.KonzepE.Luftfuehrung.Code = 21;
    CommonData1.GutachterMaxBetriebsdruckAuswahl.Code = 1;
    ASSERT_TRUE(f_OperatingPressureResult());
    const auto lines = screen([](int& y) { P_PrintPressureProfile(y, true, true); });
    const int first = index_of(lines, "T2645 1"), second = index_of(lines, "T2645 2");
    ASSERT_GE(first, 0) << joined(lines);
    EXPECT_EQ(second, first + 1);
    // Without a minimal load one block, headed by text 185.
    EXPECT_TRUE(has(lines, "T185"));
    EXPECT_FALSE(has(lines, "T182"));
    // The report writes the explanation as one line.
    const auto rep = report([](int& y) { P_PrintPressureProfile(y, false, true); });
    EXPECT_TRUE(has(rep, "M40833 %% %%") || has(rep, "M40830 %% %%")) << joined(rep);
}

} // namespace
