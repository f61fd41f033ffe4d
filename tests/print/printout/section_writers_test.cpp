// Section writers of the calculation part on projects of the project
// builder: the icing notice, the ceramic-liner results, the masonry heater,
// the installation room, the draught stabiliser, the outlet nozzle and the
// flow values, each as golden text of the text window and of the report,
// with the fixture switching the writer's branches.
#include "printout_fixture.h"

#include "air/network_model.h"
#include "air/network_queries.h"
#include "calc/record/calc_data.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "chimney/draught_stabiliser.h"
#include "modules/ceramic_liner/ceramic_liner_state.h"
#include "print/report/report_job.h"
#include "core/files/project_state.h"
#include "printout/accessory_sections.h"
#include "printout/combustion_air_sections.h"
#include "printout/concept_sections.h"
#include "printout/flue_sections.h"
#include "printout/equipment_sections.h"
#include "printout/extra_results.h"
#include "printout/result_sections.h"
#include "support/ceramic_liner_project.h"
#include "support/project_builder.h"
#include "heaters/pages/flue_product_rows.h"
#include "texts/captions/product_texts.h"
#include "texts/table/text_table.h"
#include "texts/format/value_format.h"
#include "texts/lists/selection_lists.h"
#include "texts/texts_state.h"
#include "ui/editor/text_editor.h"
#include "ui/page_switch.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using vx::test::num;
using vx::test::ProjectBuilder;
using vx::test::sel;

// Runs single section writers on a small built project and compares their output with golden text.
// Texts such as "T224" are synthetic entries of the text table, so a golden line shows which entry
// a row takes and where its tabs and report marks stand, independent of any wording.
class SectionWriters : public vx::testing::PrintoutTest {
protected:
    // The builder resets the globals that PrintoutTest::SetUp has just filled, so after_build has
    // to follow finish(). A test that builds its own project must keep the same order.
    void SetUp() override
    {
        PrintoutTest::SetUp();
        builder = ProjectBuilder();
        builder.strand(1).heater(1, 20, 433, 10);
        builder.finish();
        after_build();
    }
    // The print settings again after the builder reset every global.
    void after_build()
    {
        print_settings();
        ResultsValid = 1;
    }
    // Runs the writer as a job of kind 4 and returns the lines of the text window, pane 3. The job
    // supplies the vertical position y that the writer receives by reference.
    std::string window(const std::function<void(int&)>& body)
    {
        EXPECT_TRUE(run_job(4, body, false));
        return text_of(f_PaneOfIndex(3)->PlainLines());
    }
    // The same for kind 5. Reports carry marks such as <<<Bold>>> and group breaks such as
    // <<<0>>>, so one writer needs a golden text for each target.
    std::string report(const std::function<void(int&)>& body)
    {
        EXPECT_TRUE(run_job(5, body, false));
        return text_of(vx::print::gReportJob.Lines);
    }
    // Ends every line with a line feed, so a writer that prints nothing gives "", and a golden
    // text ends with a line feed after its last row.
    static std::string text_of(const std::vector<std::string>& lines)
    {
        std::string s;
        for (const auto& l : lines) s += l + "\n";
        return s;
    }
    // Expected values pass through the program's own formatter, which leaves the goldens to check
    // the choice of value, quantity and unit rather than the number format.
    static std::string v(std::uint8_t quantity, std::uint8_t unit, double x) { return f_FmtValueUnit(quantity, unit, x); }

    // A member, so that a test can replace the standard project by one of its own.
    ProjectBuilder builder;
};

TEST_F(SectionWriters, TheIcingNoticeNeedsTheOptionValidResultsAndTheFlag)
{
    struct Case {
        int option;
        int valid;
        int flag;
        bool printed;
    };
    // One case meets all three conditions, the others drop one each, so each condition is shown to
    // be necessary by itself.
    for (const Case c : {Case{2, 1, 1, true}, Case{1, 1, 1, false}, Case{2, 0, 1, false}, Case{2, 1, 0, false}}) {
        SCOPED_TRACE(::testing::Message() << c.option << c.valid << c.flag);
        UserCfg.DruHinweisEis.Code = c.option;
        BDaten.IcingFlag = static_cast<std::uint8_t>(c.flag);
        ResultsValid = static_cast<std::uint8_t>(c.valid);
        // The placeholders stay in the golden because the synthetic text is printed as it stands.
        EXPECT_EQ(window([](int& y) { P_PrintIcingNotice(y); }), c.printed ? "T224: \nM40615 %% %%\n" : "");
        EXPECT_EQ(report([](int& y) { P_PrintIcingNotice(y); }),
                  c.printed ? "\t<<<Bold>>>T224: \n\tM40615 %% %%\n" : "");
    }
}

TEST_F(SectionWriters, TheCeramicLinerResultsNameTheOperatingMode)
{
    // The reserves are set by hand but agree with the flows: 20 - 12.5 = 7.5 at nominal load and
    // 1.5 - 2 = -0.5 at the least load.
    TTessmar& t = TessmarObject;
    t.MassFlowNom = 12.5;
    t.MassFlowMaxLimit = 20;
    t.ReserveNom = 7.5;
    t.MassFlowMinLimit = 2;
    t.MassFlowMinLoad = 1.5;
    t.ReserveMin = -0.5;
    t.ModeLetter = 'W';
    const std::string wet = window([](int& y) { P_PrintTessmarResults(y, true); });
    // The nested find cuts the output after its second line feed, leaving the title and the mode
    // row. Mode 'W' selects T840, and the title T779 comes with the second argument true.
    EXPECT_EQ(wet.substr(0, wet.find('\n', wet.find('\n') + 1) + 1), "T779\nT444\tT840\n") << wet;
    // A reserve below zero at the least load fails the module's verdict.
    EXPECT_NE(wet.find("M92122 %% %%"), std::string::npos) << wet;
    EXPECT_NE(wet.find("T658"), std::string::npos) << wet;
    t.ModeLetter = 'D';
    // ReserveMin is still -0.5, yet the report is expected to show M92120: with both flags set, a
    // negative reserve does not by itself bring up M92122.
    t.NomOK = t.MinOK = true;
    const std::string dry = report([](int& y) { P_PrintTessmarResults(y, false); });
    // Without a title the mode row is the very first line, here with T2400 for mode 'D'.
    EXPECT_EQ(dry.rfind("T444\tT2400\n<<<0_1>>>\n", 0), 0u) << dry;
    EXPECT_NE(dry.find("M92120 %% %%"), std::string::npos) << dry;
}

TEST_F(SectionWriters, TheMasonryHeaterNamesTheCladdingDistanceNote)
{
    TWerzE& w = EDaten.WerzE[1];
    w.GO.QN = num(8);
    w.GO.AbstandZuVerkleidung = num(0.05);
    w.GO.AktiveOberflaeche = num(2.5);
    w.GO.xFR = num(0.4);
    w.GO.TW = num(673);
    const std::string distance = f_FmtValueRecUnit(w.GO.AbstandZuVerkleidung);
    // A field nobody filled in; the golden rows T1894, T1891 and T514 show the same formatted
    // text, so fields not typed are printed and not skipped.
    const std::string zero = f_FmtValueRecUnit(w.GO.yFR); // not typed
    // The air supply is not chosen: its row is left out.
    struct Case {
        double flueDistance;
        int open;
        std::string note;
    };
    // The distance in HGZE[1] decides whether there is a note, and AbstandOffen decides which. At
    // 0 there is none, whatever the second field says; at 0.03, code 1 gives T993 and code 2 gives
    // T1864.
    for (const Case& c : {Case{0, 2, ""}, Case{0.03, 1, " (T993)"}, Case{0.03, 2, " (T1864)"}}) {
        SCOPED_TRACE(c.note);
        EDaten.HGZE[1].AbstandZuVerkleidung = num(c.flueDistance);
        EDaten.HGZE[1].AbstandOffen = vx::test::code(c.open);
        // The distance row prints the 0.05 of the heater record; the 0.03 of the flue affects the
        // note alone.
        const std::string golden = "T1134 - T308\n"
                                   "T1002\t" + f_FmtValueRecUnit(w.GO.QN) + "\n"
                                   "T105\t" + distance + c.note + "\n"
                                   "T160 (T1088)\t" + f_FmtValueRecUnit(w.GO.AktiveOberflaeche) + "\n"
                                   "T309\t" + f_FmtValueRecUnit(w.QN[2]) + "\n"
                                   "T849\n"
                                   "T1889\t" + f_FmtValueRecUnit(w.GO.xFR) + "\n"
                                   "T1894\t" + zero + "\n"
                                   "T1891\t" + zero + "\n"
                                   "T514\t" + zero + "\n"
                                   "T63\t" + f_FmtValueRecUnit(w.GO.TW) + "\n";
        EXPECT_EQ(window([](int& y) { P_PrintHeatingGasFlues(1, y, true); }), golden);
    }
    // The report marks every label and breaks the groups.
    const std::string rep = report([](int& y) { P_PrintHeatingGasFlues(1, y, false); });
    // The note T1864 is left over from the last case of the loop, whose distance and code are
    // still set. Passing false as the last argument drops the title row.
    EXPECT_EQ(rep, "<<<Ref2>>>T1002\t" + f_FmtValueRecUnit(w.GO.QN) + "\n<<<0>>>\n"
                   "<<<Ref2>>>T105\t" + distance + " (T1864)\n"
                   "<<<Ref2>>>T160 (T1088)\t" + f_FmtValueRecUnit(w.GO.AktiveOberflaeche) + "\n"
                   "<<<Ref2>>>T309\t" + f_FmtValueRecUnit(w.QN[2]) + "\n<<<0>>>\n"
                   "<<<Bold>>>T849\n<<<1>>>\n"
                   "<<<Ref2>>>T1889\t" + f_FmtValueRecUnit(w.GO.xFR) + "\n"
                   "<<<Ref2>>>T1894\t" + zero + "\n"
                   "<<<Ref2>>>T1891\t" + zero + "\n"
                   "<<<Ref2>>>T514\t" + zero + "\n"
                   "<<<Ref2>>>T63\t" + f_FmtValueRecUnit(w.GO.TW) + "\n<<<0>>>\n<<<0>>>\n")
        << rep;
    // No heat generator 31.
    EXPECT_EQ(window([](int& y) { P_PrintHeatingGasFlues(31, y, true); }), "");
}

TEST_F(SectionWriters, TheInstallationRoomShowsTheResultOrTheSupplyAndTheUsageUnit)
{
    TLvbE& lvb = EDaten.LvbE[1];
    lvb.RaumE[1].RZulArtE = sel(2);
    lvb.RaumE[1].RAblArtE = sel(-1);
    // Without the pressure calculation the row T2751 holds the summary of windows and inlets. The
    // extract side has no choice, so T72 reads as not stated.
    const std::string supply = window([](int& y) { P_PrintInstallationRoomSection(1, y, false); });
    // By the room's windows and inlets; with the pressure calculation the
    // network's result line.
    lvb.MitPLBer = vx::test::yes();
    const std::string result = window([](int& y) { P_PrintInstallationRoomSection(1, y, false); });
    std::string line;
    P_LvbRoomResultLine(1, 1, line);
    std::string summary;
    P_RaumFensterSummary(1, summary);
    EXPECT_EQ(supply, "T2751\t" + summary + "\nT72\t" + f_TextNotStated() + "\n") << supply;
    EXPECT_EQ(result, "T2751\t" + line + "\nT72\t" + f_TextNotStated() + "\n") << result;
    // Were the two texts equal, the comparisons above could not tell which branch had been taken.
    EXPECT_NE(line, summary);
    // The line names the installation room's own opening, whichever room
    // of the network the window has open.
    lvb.RaumE[1].RLOeffE[1].QS.QA = vx::test::num(0.02);
    lvb.LvbKategorie = sel(3);
    lvb.RaumE[3].RZulArtE = sel(2);
    lvb.RaumE[3].RLOeffE[1].QS.QA = vx::test::num(0.05);
    st[767] = "free area %%";
    // Room 3 is selected while the section prints room 1. The different areas, 0.02 and 0.05, make
    // it visible if the writer followed the selection instead of its own room.
    SelectedRaum = 3;
    const std::string own = window([](int& y) { P_PrintInstallationRoomSection(1, y, false); });
    // Put back at once, because the selection is a global that the following calls would see.
    SelectedRaum = -1;
    EXPECT_NE(own.find(f_LvbSupplyAreaText(1, 1)), std::string::npos) << own;
    EXPECT_NE(f_LvbSupplyAreaText(1, 1), f_LvbSupplyAreaText(1, 3));
    // A duct whose network is not computed yet has no area to show: the
    // room's ways stand there instead.
    lvb.RaumE[1].RZulArtE = sel(3);
    // Precondition of the duct case: the fallback to the summary is exercised only while the area
    // text is empty.
    ASSERT_EQ(f_LvbSupplyAreaText(1, 1), "");
    const std::string duct = window([](int& y) { P_PrintInstallationRoomSection(1, y, false); });
    // Built again because the supply kind changed from 2 to 3 since the first summary.
    P_RaumFensterSummary(1, summary);
    EXPECT_NE(duct.find("T2751\t" + summary + "\n"), std::string::npos) << duct;
    // Takes back the duct and the category, so that the checks on the usage unit start from a
    // plain room.
    lvb.RaumE[1].RZulArtE = sel(2);
    lvb.LvbKategorie = sel(1);
    // A usage unit adds its rows; the user only when named.
    lvb.NutzEinhAngegeben = vx::test::yes();
    // A name of blanks counts as no name, so row T1826 must not appear.
    lvb.Nutzer.Text = "  ";
    lvb.Nutzungseinheit = sel(1);
    lvb.RaumE[1].RBezE = sel(1);
    const std::string unit = window([](int& y) { P_PrintInstallationRoomSection(1, y, true); });
    // The line feed before and the tab after tie the match to a whole label at the start of a row.
    EXPECT_NE(unit.find("\nT1827\t"), std::string::npos) << unit;
    EXPECT_NE(unit.find("\nT2036\t"), std::string::npos) << unit;
    EXPECT_EQ(unit.find("T1826"), std::string::npos) << unit;
    // The blanks around the name are trimmed before it is printed.
    lvb.Nutzer.Text = " Meier ";
    const std::string named = report([](int& y) { P_PrintInstallationRoomSection(1, y, false); });
    EXPECT_NE(named.find("T1826\tMeier\n"), std::string::npos) << named;
    // Index 0 stands for no heat generator, and the section stays empty without even a title.
    EXPECT_EQ(window([](int& y) { P_PrintInstallationRoomSection(0, y, true); }), "");
}

TEST_F(SectionWriters, TheDraughtStabiliserShowsItsSectionAndItsSplitItem)
{
    // The standard project is replaced by one with chimney(3), since the section number is
    // expected only where the chimney has more than one section. after_build must follow, as in
    // SetUp.
    builder = ProjectBuilder();
    builder.strand(1).chimney(3).heater(1, 20, 433, 10);
    builder.finish();
    after_build();
    TKonzepE& k = EDaten.KonzepE;
    k.NLVVorh = vx::test::yes();
    k.NLV.EinbauOrt = sel(2, "Chimney");
    k.NLV.EinbauAbsNr = sel(1);
    k.NLV.Gruppe = sel(-1);
    k.NLV.PNL = num(5);
    k.NLV.PNLmin = num(0);
    k.NLV.PNLmax = num(100);
    // Both asserts guard the golden text: there are several sections to tell apart, and the
    // stabiliser sits in item 1, whose geometry record is filled next.
    ASSERT_GT(f_SchoSectionCount(), 1);
    ASSERT_EQ(f_NLVItem(), 1);
    TAKGeoE& g = EDaten.AKGeoE[f_AKGeoIndexOfItem(1)];
    // The height the calculation reads; its display copy as a job leaves it.
    g.H = num(6);
    // The total column has to come from H, 6 m, and not from this zero; the parts before and after
    // the stabiliser add up to it, 2 + 4 = 6.
    g.HX = num(0);
    g.HXvorNLV = num(2);
    g.HXnachNLV = num(4);
    g.L = num(6);
    g.LvorNLV = num(2);
    g.LnachNLV = num(4);
    // Two fittings, none before and two after the stabiliser, which the table prints as "-" and
    // "2".
    g.Wid[1].Anz = sel(2);
    g.Wid[1].Art = sel(90);
    g.Wid[1].AnzVorNLV = sel(0);
    g.Wid[1].AnzNachNLV = sel(2);
    g.Wid[2].Anz = sel(1);
    // This row has a count but no kind chosen, so it must not appear in the table.
    g.Wid[2].Art = sel(-1);
    const auto m = [](const TZahl& z) { return f_FmtValueRecUnit(z); };
    const std::string lines = window([](int& y) { P_PrintDraughtStabiliserSection(y, true); });
    // The columns after the label are total, before and after. The fittings have no total; their
    // description takes that column instead. A group without a choice prints "-".
    EXPECT_EQ(lines, "T1744\n"
                     "T719\t" + f_AuswahlText(k.NLV.EinbauOrt, {4660}) + "\n"
                     "T94\t1\n"
                     "T1136\t-\n"
                     "T742\t" + v(14, 1, 5) + "\n"
                     "T1424\tT988\tT2568\tT1680\n"
                     "T2668\t" + m(g.H) + "\t" + m(g.HXvorNLV) + "\t" + m(g.HXnachNLV) + "\n"
                     "T998\t" + m(g.L) + "\t" + m(g.LvorNLV) + "\t" + m(g.LnachNLV) + "\n"
                     "T2650\tT988\tT2568\tT1680\n"
                     "\t" + f_PartDescription(g.Wid[1], f_WidRowCaptionId(1), false) + "\t-\t2\n")
        << lines;
    // Place 12 never names a section; a stabiliser in no item has no table.
    k.NLV.EinbauOrt = sel(12, "Top");
    // With place 12 the section number row and both tables go, while the place, the group and the
    // pressure stay.
    const std::string top = window([](int& y) { P_PrintDraughtStabiliserSection(y, true); });
    EXPECT_EQ(top, "T1744\nT719\t" + f_AuswahlText(k.NLV.EinbauOrt, {4660}) + "\nT1136\t-\nT742\t" + v(14, 1, 5) + "\n") << top;
}

// An installation has one draught stabiliser, one nozzle, one silencer in
// the section and one fan of each kind: each section is titled in the
// singular, though a title otherwise takes the plural of its text.
TEST_F(SectionWriters, AnAccessoryOfWhichThereIsOneIsTitledInTheSingular)
{
    // The five writers share one signature, so a single loop can call them through a function
    // pointer.
    struct Case {
        int text;
        void (*section)(int&, bool);
    };
    const Case cases[] = {{1744, P_PrintDraughtStabiliserSection}, {692, P_PrintNozzleSection},
                          {55, P_PrintSilencerSection},           {1396, P_PrintSkvSection},
                          {720, P_PrintVevSection}};
    EDaten.KonzepE.NLVVorh = vx::test::yes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The text table is shared, so the entry is kept and put back right after the job, before
        // anything is checked.
        const std::string kept = st[c.text];
        // The bar separates singular from plural. The first printed line must be exactly the part
        // before it.
        st[c.text] = "One accessory|Several accessories";
        const std::string lines = window([&c](int& y) { c.section(y, true); });
        st[c.text] = kept;
        EXPECT_EQ(lines.rfind("One accessory\n", 0), 0u) << lines;
        EXPECT_EQ(lines.find("Several"), std::string::npos) << lines;
    }
}

// An air duct that opens at a window with a grille says so in words, as a
// duct's cross-section does, never by a bare mark.
TEST_F(SectionWriters, AWindowOpeningWithAGrilleNamesTheGrille)
{
    TLvbE& n = EDaten.LvbE[1];
    n.LKSubAbs[1] = sel(1);
    // Both ends are marked as identified openings, but only end 1 gets a grille, so the words can
    // be traced to one opening.
    for (int end : {1, 2}) n.LKanOeffE(1, end).OeffIdentKan = vx::test::yes();
    n.LKanOeffE(1, 1).QS.Gitter = vx::test::yes();
    const std::string lines = window([](int& y) { P_PrintAirDuctPath(y, 1, 1, "Duct", 0); });
    EXPECT_EQ(lines.find('#'), std::string::npos) << lines;
    EXPECT_NE(lines.find("(T1010)"), std::string::npos) << lines;
    // Equal first and last positions mean that the text occurs exactly once.
    EXPECT_EQ(lines.find("(T1010)"), lines.rfind("(T1010)")) << "only the opening with the grille";
}

TEST_F(SectionWriters, TheNozzleShowsTheResultsOfTheMainCase)
{
    TDuese& d = EDaten.KonzepE.Duese;
    d.KonusWin = num(30);
    d.Dh2_Dh1 = num(0.8);
    // The draught stabiliser makes case 2 the main case of the
    // single-inlet calculation.
    EDaten.KonzepE.NLVVorh = vx::test::yes();
    TDueseB& r = BDaten.Ber[2].Duese;
    // The results carry more digits than are printed: 0.15049 has to appear as 0.15, 0.456 as
    // "0,46" and 12.34 as 12.3.
    r.Dh1 = 0.15049;
    r.Dh2 = 0.12;
    r.Zeta = 0.456;
    r.PGes = 12.34;
    // A decoy in case 0: a writer that read the wrong case would print 9 instead of 0,46.
    BDaten.Ber[0].Duese.Zeta = 9;
    const std::string results = "T1213\t" + v(1, 3, 0.15) + "\n"
                                "T1214\t" + v(1, 3, 0.12) + "\n"
                                "T2695\t0,46\n"
                                "T2651\t" + v(14, 1, 12.3) + "\n";
    const std::string head = "T1390\t" + f_FmtValueRecUnit(d.KonusWin) + "\nT2521\t" + f_FmtValueRecUnit(d.Dh2_Dh1) + "\n";
    EXPECT_EQ(window([](int& y) { P_PrintNozzleSection(y, true); }), "T692\n" + head + results);
    // The report puts a break between the typed values and the results, and its title stands in
    // the group line together with the section's name.
    EXPECT_EQ(report([](int& y) { P_PrintNozzleSection(y, true); }),
              "<<<DataSet>>>;T692;Duese\n" + head + "<<<1>>>\n" + results + "<<<0>>>\n");
}

TEST_F(SectionWriters, TheFlowValuesListTheStoredValuesOfTheMainCase)
{
    // No draught stabiliser is set here, so case 0 is the one the writer reads, unlike in the
    // nozzle test.
    TBer& b = BDaten.Ber[0];
    b.AMuendung = 0.0177;
    b.OutletVelocity = 4.2;
    b.wEintritt = 3.1;
    b.rhoMuendung = 0.81;
    b.rhoEintritt = 0.75;
    b.Schallpegel = 38;
    b.Wert258 = 2.5;
    b.Wert288 = 2.7;
    b.PHSumme = 14;
    b.PQuadrat = 6;
    const std::string body = "T1657\t" + v(2, 2, 0.0177) + "\n"
                             "T110\t" + v(38, 1, 4.2) + "\n"
                             "T610\t" + v(24, 1, 0.81) + "\n"
                             "T2325\t" + v(27, 1, 38) + "\n";
    // These rows belong together under the heading T644 and vanish as a block when both velocities
    // are zero.
    const std::string second = "T644\tT2658\n"
                               "T372\t" + v(38, 1, 2.5) + "\n"
                               "T373\t" + v(38, 1, 2.7) + "\n";
    const std::string third = "T2124\t" + v(14, 1, 14) + "\n"
                              "T611\t" + v(24, 1, 0.75) + "\n"
                              "T40\t" + v(38, 1, 3.1) + "\n";
    EXPECT_EQ(window([](int& y) { P_PrintFlowNoiseResults(y, true); }),
              "T2783\n" + body + second + third + "T1570\t" + v(14, 1, 6) + "\t(T2473)\n");
    // Same rows as in the window; the groups are set apart by breaks, and the remark T2473 moves
    // four tabs to the right of its value.
    EXPECT_EQ(report([](int& y) { P_PrintFlowNoiseResults(y, true); }),
              "<<<DataSet>>>;T2783;ZusErg\n" + body + "<<<0_1>>>\n" + second + "<<<0_1>>>\n" + third + "T1570\t" +
                  v(14, 1, 6) + "\t\t\t\t(T2473)\n<<<0>>>\n");
    // A case run while the values were not shown holds none: nothing is
    // printed rather than zeros.
    // Without the two flow-noise velocities their block is left out.
    b.Wert258 = b.Wert288 = 0;
    // Both values are zeroed, so this checks the case of neither velocity being there, not of one
    // alone.
    EXPECT_EQ(window([](int& y) { P_PrintFlowNoiseResults(y, true); }).find("T644"), std::string::npos);
    // An empty case record suppresses the title as well, so the output is the empty string.
    b = TBer{};
    EXPECT_EQ(window([](int& y) { P_PrintFlowNoiseResults(y, true); }), "");
}

// ---- choices of the calculation part ---------------------------------------

TEST_F(SectionWriters, TheConceptBringsTheOutletFittingUpToDateWithoutTouchingTheProject)
{
    TWidE& outlet = EDaten.KonzepE.MuendWid;
    outlet.Art = sel(90);
    // An implausible coefficient marked as computed: if it is still 99 after printing, the writer
    // did not refresh the fitting.
    outlet.Zeta = num(99);
    outlet.Zeta.State = 3; // computed by the program
    ProjectPageActive = true;
    // Both flags are set to known values first, because refreshing the fitting must neither mark
    // the project as changed nor invalidate its results.
    ProjectModified = false;
    ResultsValid = 1;
    const std::string lines = window([](int& y) { P_PrintConceptSection(y); });
    EXPECT_NE(outlet.Zeta.Value, 99);
    EXPECT_FALSE(ProjectModified);
    EXPECT_EQ(ResultsValid, 1);
    EXPECT_NE(lines.find("T1656\t"), std::string::npos) << lines;
}

TEST_F(SectionWriters, TheSecondChimneyRunNeedsTheExtensionPiece)
{
    for (const bool extension : {false, true}) {
        SCOPED_TRACE(extension);
        // The extension is a property of the built project, so each case builds anew and then
        // restores the print settings.
        builder = ProjectBuilder();
        builder.strand(1).extension(extension).heater(1, 20, 433, 10);
        builder.finish();
        after_build();
        const std::string run2 = window([](int& y) { P_PrintChimneyRunSection(2, y, true); });
        if (extension)
            EXPECT_EQ(run2.rfind("T2525 - T2527\n", 0), 0u) << run2;
        else
            EXPECT_EQ(run2, "");
        // Run 1 is checked in both cases, which shows that an empty run 2 comes from the absent
        // extension and not from a project without a chimney.
        EXPECT_NE(window([](int& y) { P_PrintChimneyRunSection(1, y, true); }), "");
    }
}

TEST_F(SectionWriters, AReportWithoutPictogramsPrintsTheRoutingTextAlone)
{
    // The routing's list text reads "?" without the selection lists.
    UserCfg.xAktDrucker.Code = 401;
    struct Case {
        int pictograms;
        std::string row;
    };
    // Code 1 prints the text alone; code 2 appends the picture mark and the picture name to the
    // same cell.
    for (const Case& c : {Case{1, "T1521\t?\n"}, Case{2, "T1521\t?;<<<Bild0>>>;Aw_Luft11\n"}}) {
        SCOPED_TRACE(c.pictograms);
        UserCfg.Drucker[1].PictoInTitel.Code = c.pictograms;
        const std::string rep = report([](int& y) { P_PrintConceptSection(y); });
        // The air-supply row comes first, then the routing row under its
        // own caption.
        const std::size_t supply = rep.find("T1535\t");
        ASSERT_NE(supply, std::string::npos) << rep;
        // A second T1535 would mean that the routing row had been printed under the caption of the
        // air supply.
        EXPECT_EQ(rep.find("T1535\t", supply + 1), std::string::npos) << rep;
        const std::size_t routing = rep.find("T1521\t", supply + 1);
        ASSERT_NE(routing, std::string::npos) << rep;
        // The compared piece includes the line feed, so with code 1 nothing may follow the text,
        // not even an empty picture mark.
        EXPECT_EQ(rep.substr(routing, c.row.size()), c.row) << rep;
    }
}

TEST_F(SectionWriters, TheCeramicLinerRatioKeepsItsGermanLabel)
{
    vx::test::set_ceramic_liner_applicable(true);
    EDaten.AKManE[1].TessmarQV = num(1.25);
    // The label is a fixed German text and not an entry of the text table, which is why it can be
    // searched for literally and why the row is tied to language 1.
    const std::string label = "Querschnittsverh. Luft/Abgas\t" + f_FmtValueRecUnit(EDaten.AKManE[1].TessmarQV) + "\n";
    struct Case {
        int language;
        bool shown;
    };
    for (const Case c : {Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.language);
        // Everything else stays the same between the two cases, so the language alone decides
        // whether the row is printed.
        UserCfg.Sprache.Code = c.language;
        const std::string lines = window([](int& y) { P_PrintConnectorChimneySection(1, y, false); });
        EXPECT_EQ(lines.find(label) != std::string::npos, c.shown) << lines;
    }
}

} // namespace
