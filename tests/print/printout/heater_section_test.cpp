/*
 * Checks the section of the printout that describes one heater: which rows appear, how many value
 * columns they have and in which units the values are shown. The fixture fills two heaters alike
 * with known values; a test alters one, prints it and reads a row back by collecting the texts
 * drawn at the height of its label. The label counts as well, so two texts mean one column of
 * values and three mean two. The last test reads report lines, where tabs part the columns.
 */
#include "printout_fixture.h"

#include "core/numbers/number_text.h"
#include "core/numbers/undefined.h"
#include "core/units/units.h"
#include "exchange/automation.h"
#include "print/report/report_job.h"
#include "printout/heater_section.h"
#include "shell/project/current_items.h"
#include "texts/captions/heater_texts.h"
#include "texts/format/value_format.h"
#include "texts/table/markup.h"

namespace {

using vx::testing::PrintoutTest;

// The volume flow in m3/h, as the heater page shows it.
constexpr std::uint8_t kVolumeFlow = vx::qVolumeFlow, kPerHour = 1;

TZahl value(double v)
{
    // Quantity and Unit stay zero. SetUp adds them for the volume flows, and the mass-flow test
    // uses a value without them as the record of an old project.
    TZahl z{};
    z.Kind = 'R';
    z.State = 1;
    z.Value = v;
    return z;
}

class HeaterSection : public PrintoutTest {
protected:
    // Tests with several cases call this again by hand, so that a category or option changed by
    // one case does not reach the next.
    void SetUp() override
    {
        PrintoutTest::SetUp();
        EDaten.E2B.WerzEN = 2;
        for (int w = 1; w <= 2; ++w) {
            EDaten.E2B.WerzES[w].Text = std::string(1, f_DigitChar(w));
            TWerzE& we = EDaten.WerzE[w];
            we.Kategorie.Code = 30;
            we.Brennstoff.Code = 20;
            we.QSAuto.Code = 2;
            we.xDispQN.Code = 2;
            we.xDispQF.Code = 2;
            // Index 2 holds the nominal load and index 1 the minimal one, here 20 against 6.
            we.QN[2] = value(20);
            we.QN[1] = value(6);
            we.QF[2] = value(22);
            we.QF[1] = value(7);
            // Flow and temperature feed the standard volume flow: 10 x 400 / 273 = 14.65 prints as
            // 14.7 for the nominal load, 4 x 350 / 273 = 5.13 as 5.1 for the minimal one.
            we.VW[2] = value(10);
            we.TW[2] = value(400);
            we.VW[1] = value(4);
            for (int l = 1; l <= 2; ++l) {
                we.VW[l].Quantity = kVolumeFlow;
                we.VW[l].Unit = kPerHour;
            }
            we.TW[1] = value(350);
            we.mVbrLuft[2] = value(0.0123);
        }
        CommonData1.AltermV.Code = 2;
        vx::gPrintout.Extended = true;
    }
    void print(int w)
    {
        // A failed assertion in here leaves only this helper; the calling test goes on with its
        // own checks.
        ASSERT_TRUE(run_job(2, [&](int& y) { P_PrintHeaterSection(w, y, true); }));
    }
    // The texts drawn on the line of the label, label first.
    std::vector<std::string> row(const std::string& label) const
    {
        // The first text equal to the label fixes the height, then the texts at that height are
        // collected in drawing order. Pages are not told apart, so this is meant for a section
        // that fits on one page.
        int y = -1;
        for (const auto& c : printer.Calls)
            if (c.What == "Text" && c.Text == label) {
                y = c.Y;
                break;
            }
        std::vector<std::string> out;
        // An empty list means the label was not drawn; the category 100 case below expects just
        // that.
        if (y < 0) return out;
        for (const auto& c : printer.Calls)
            if (c.What == "Text" && c.Y == y) out.push_back(c.Text);
        return out;
    }
    // The kind captions have to pass through f_Text1 before they can be compared with drawn text.
    static std::string caption(const std::string& raw) { return f_Text1(raw); }
};

TEST_F(HeaterSection, TheMinimalLoadColumnPrintsOnlyForAHeaterWithMinimalLoad)
{
    const std::string volume = "T32 - T1787", standard = "T32 - T443";
    for (const bool minimal : {false, true}) {
        SCOPED_TRACE(minimal);
        SetUp();
        EDaten.WerzE[1].QNminAngegeben.Code = minimal ? 2 : 1;
        print(1);
        EXPECT_EQ(row("T1748").size(), minimal ? 3u : 2u);
        EXPECT_EQ(row("T852").size(), minimal ? 3u : 2u);
        EXPECT_EQ(row(volume).size(), minimal ? 3u : 2u);
        // The standard volume flow keeps both columns: 10 x 400 / 273 and
        // 4 x 350 / 273, one decimal, each with the unit of the volume flow
        // (m3/h), the reference pressure after the second.
        EXPECT_EQ(row(standard), (std::vector<std::string>{standard, f_FmtValueUnit(kVolumeFlow, kPerHour, 14.7),
                                                           f_FmtValueUnit(kVolumeFlow, kPerHour, 5.1) + "    (1013 hPa)"}));
        // The header names the kind over column 1 and the heater over column 2.
        EXPECT_EQ(row(caption(f_WerzKindCaption(1))).size(), minimal ? 2u : 1u);
    }
}

TEST_F(HeaterSection, RowsFollowCategorySizingAndAutomationRuns)
{
    // The input row stays when the heater is not sized by its input or an automation run is on,
    // but shows T1327 in place of the value. Category 100 drops both rows, which the empty lists
    // stand for.
    struct Case {
        const char* name;
        int category;
        bool automation, sizedByInput;
        std::vector<std::string> output, input;
    };
    const std::string output = f_FmtValueRecUnit(value(20)), input = f_FmtValueRecUnit(value(22));
    const Case cases[] = {
        {"sized by both", 30, false, true, {"T1748", output}, {"T852", input}},
        {"not sized by its input", 30, false, false, {"T1748", output}, {"T852", "T1327"}},
        {"automation run", 30, true, true, {"T1748", output}, {"T852", "T1327"}},
        {"category 100: no output, no input", 100, false, true, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        TWerzE& we = EDaten.WerzE[1];
        // Without minimal load a row is the label and one value, as the expected lists have it.
        we.QNminAngegeben.Code = 1;
        we.Kategorie.Code = c.category;
        we.xDispQF.Code = c.sizedByInput ? 2 : 1;
        // This flag is global, so every case sets it; the last one leaves it at 0.
        AutomatRunning = c.automation ? 1 : 0;
        print(1);
        EXPECT_EQ(row("T1748"), c.output);
        EXPECT_EQ(row("T852"), c.input);
        EXPECT_EQ(drawn_has(caption(f_WerzKindCaption(1))), c.category != 100);
        EXPECT_TRUE(drawn_has("T63")); // the flue-gas rows print in every case
    }
}

// The combustion-air mass flow prints in the unit of the flue-gas mass flow
// beside it: a proof read 0.03838 kg/s under 38 g/s. Both the two-column
// table and the one column of an open fireplace; a record of an old
// project without a quantity is read as a mass flow too.
TEST_F(HeaterSection, TheCombustionAirMassFlowPrintsInTheUnitOfTheFlueGasMassFlow)
{
    constexpr std::uint8_t kGramsPerSecond = 3, kKilogramsPerSecond = 1;
    const auto flow = [](double kgPerSecond, std::uint8_t unit) {
        // Value is in kg/s whichever unit is given; Unit only selects how it is shown.
        TZahl z = value(kgPerSecond);
        z.Quantity = vx::qMassFlow;
        z.Unit = unit;
        return z;
    };
    const std::string air = f_FmtValueUnit(vx::qMassFlow, kGramsPerSecond, 0.03838);
    // If both units gave the same text, the checks below could not tell which one was printed.
    ASSERT_NE(air, f_FmtValueUnit(vx::qMassFlow, kKilogramsPerSecond, 0.03838));
    for (const int category : {30, 80}) {
        SCOPED_TRACE(category);
        SetUp();
        TWerzE& we = EDaten.WerzE[1];
        we.Kategorie.Code = category;
        we.QNminAngegeben.Code = 2;
        for (int l = 1; l <= 2; ++l) {
            // Flue gas and combustion air get different units on purpose: only a print that takes
            // over the unit of the flue gas shows the air in g/s.
            we.mW[l] = flow(0.038, kGramsPerSecond);
            we.mVbrLuft[l] = flow(0.03838, kKilogramsPerSecond);
        }
        print(1);
        const std::vector<std::string> printed = row("T2496");
        // Category 80, the open fireplace, has the label and one value; category 30 has the label
        // and two.
        ASSERT_EQ(printed.size(), category == 80 ? 2u : 3u);
        for (std::size_t i = 1; i < printed.size(); ++i) EXPECT_EQ(printed[i], air);
    }
    SetUp();
    // This value carries no quantity, yet it must be read as a mass flow and follow the flue gas
    // into g/s, so that 0.0123 kg/s is shown as grams.
    EDaten.WerzE[1].mVbrLuft[2] = value(0.0123);
    EDaten.WerzE[1].mW[2] = flow(0.038, kGramsPerSecond);
    EDaten.WerzE[1].Kategorie.Code = 80;
    print(1);
    EXPECT_EQ(row("T2496"), (std::vector<std::string>{"T2496", f_FmtValueUnit(vx::qMassFlow, kGramsPerSecond, 0.0123)}));
}

TEST_F(HeaterSection, AnEmissionOfZeroPrintsNotGivenAndNoDate)
{
    TWerzE& we = EDaten.WerzE[1];
    we.Brennstoff.Code = 50; // wood
    we.BIVCO = value(0);
    // The date is filled although the value is zero, so the check on the CO row shows that the
    // zero suppresses it.
    we.BIVCODatum.Text = "01.01.2020";
    we.BIVStaub = value(0.02);
    we.BIVStaubDatum.Text = "02.02.2021";
    print(1);
    EXPECT_TRUE(drawn_has("T757"));
    EXPECT_EQ(row("T1373 (CO)"), (std::vector<std::string>{"T1373 (CO)", "T1327"}));
    const std::vector<std::string> dust = row("T2309");
    // Label, value and date: a dust value above zero keeps its date, in contrast to the CO row.
    ASSERT_EQ(dust.size(), 3u);
    EXPECT_EQ(dust[2], "T2291 02.02.2021");
    EXPECT_EQ(row("T2671"), (std::vector<std::string>{"T2671", "T1327"}));
}

TEST_F(HeaterSection, TheMasonryHeaterRowsBelongToThePrintedHeater)
{
    EDaten.WerzE[2].Kategorie.Code = 91;
    // The current heater and the printed one differ in both halves of the test, so rows chosen by
    // CurrentWerz instead of the argument would show up as wrong.
    CurrentWerz = 2; // the input pages show the masonry heater
    print(1);
    EXPECT_FALSE(drawn_has("T865"));
    EXPECT_TRUE(drawn_has("T2496"));

    // The first print drew T2496, which the second half expects to be missing.
    printer.Calls.clear();
    CurrentWerz = 1;
    print(2);
    EXPECT_TRUE(drawn_has("T865"));
    EXPECT_FALSE(drawn_has("T2496"));
}

TEST_F(HeaterSection, AnOpenFireplaceGetsItsOpeningAndOneColumnOfValues)
{
    TWerzE& we = EDaten.WerzE[1];
    we.Kategorie.Code = 80;
    we.OKSeiten.Code = 2;
    we.OKBoB = value(0.5);
    we.OKBoForm.Text = "round"; // a shape of its own, not from the list
    // Both loads get a value, so a second column would show in the T546 row if it were printed;
    // the row has to keep to its label and one value.
    we.Co2W[2] = value(0.05);
    we.Co2W[1] = value(0.04);
    print(1);
    EXPECT_TRUE(drawn_has("T1890"));
    EXPECT_TRUE(drawn_has("T1888")); // the hearth of a fireplace open on two sides
    EXPECT_FALSE(drawn_has("T1892"));
    EXPECT_TRUE(drawn_has("T1894"));
    EXPECT_EQ(row("T546").size(), 2u);
    EXPECT_FALSE(drawn_has("T1748"));
}

TEST_F(HeaterSection, ACancelledJobPrintsNothing)
{
    // The cancel waits in the progress hook until P_ProgressStep, so it arrives after the job has
    // started and before the section prints. For that the job is started and finished by hand here
    // instead of through run_job.
    vx::gProgress.PendingInput = [] { P_ProgressCancel(false); };
    int y = 0;
    ASSERT_TRUE(f_StartPrintJob(2, y, "Job", true, 10));
    P_ProgressStep();
    P_PrintHeaterSection(1, y, true);
    P_FinishPrintJob();
    // The hook is global; left in place it would cancel the jobs of later tests.
    vx::gProgress.PendingInput = nullptr;
    EXPECT_TRUE(drawn().empty());
}

} // namespace

namespace {

TEST_F(HeaterSection, ReportRowsPadTheNominalValueAndTabTheMinimalOne)
{
    EDaten.WerzE[1].QNminAngegeben.Code = 2;
    ASSERT_TRUE(run_job(5, [](int& y) { P_PrintHeaterSection(1, y, true); }));
    const std::vector<std::string>& lines = vx::print::gReportJob.Lines;
    // Finds the first line that starts with the label followed by a tab, so that a longer label
    // with the same beginning does not match. An absent row gives an empty string.
    const auto line_of = [&](const std::string& label) -> std::string {
        for (const std::string& l : lines)
            if (l.rfind(label + "\t", 0) == 0) return l;
        return {};
    };
    const std::string nominal = f_FmtValueRecUnit(value(20)), minimal = f_FmtValueRecUnit(value(6));
    const std::string output = line_of("T1748");
    ASSERT_FALSE(output.empty());
    // The nominal value is padded to a width of 80 and three tabs lead to the minimal one.
    EXPECT_EQ(output, "T1748\t" + f_PadToWidth(nominal, 80) + "\t\t\t" + minimal);
    // The table opens with the bold header row and the line under it.
    const auto header = std::find_if(lines.begin(), lines.end(),
                                     [](const std::string& l) { return l.find("<<<Bold>>>") != std::string::npos; });
    ASSERT_NE(header, lines.end());
    // The three lines after the header are read below, so they must exist.
    ASSERT_LT(header + 3, lines.end());
    EXPECT_EQ(*(header - 1), "<<<0>>>");
    EXPECT_EQ(*(header + 1), "<<<1>>>");
    EXPECT_EQ(*(header + 2), "\t<<<Line>>>");
    EXPECT_EQ(*(header + 3), "<<<0>>>");
}

} // namespace
