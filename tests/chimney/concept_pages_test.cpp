// The concept pages 35, 38 and 39: their rows over one and several strands,
// the writes page 35 makes when it is built and the rows the run drops.
#include "chimney/pages/concept_pages.h"

#include "calc/record/calc_data.h"
#include "calc/topology/installation_topology.h"
#include "chimney/pages/accessory_rows.h"
#include "chimney/air_routing.h"
#include "chimney/chimney_state.h"
#include "chimney/outlet_designation.h"
#include "chimney/strand_letters.h"
#include "core/records/working_records.h"
#include "support/fixtures_c88.h"
#include "support/project_builder.h"
#include "texts/texts_state.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/builders/page_geometry.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include "core/ids/page_ids.h"
#include "support/page_builder_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using vx::test::sel;

namespace {

// Opens the concept pages over small built projects and looks up their rows by the record each row
// is bound to, then compares kind, layout, list, help topic, commit callback and lock state. The
// fixture starts with one strand and one heat generator. A test that needs another installation
// calls project again before open, because the rows depend on the project's state at opening.
// Several tests also look at what opening a page writes back into the project records, and open it
// a second time to show that the write is not repeated.
class ConceptPages : public vx::test::ConceptPageTest {
protected:
    void SetUp() override { project({1}); }
    // Strands with the numbers of heat generators given, each with common
    // sections d.
    void project(const std::vector<int>& strands, int d = 1, const std::function<void()>& edit = {})
    {
        // Pairs each heat-generator count with the same section count: project({2, 1}, 3) passes
        // on {2, 3} and {1, 3}.
        std::vector<std::pair<int, int>> withSections;
        for (int n : strands) withSections.emplace_back(n, d);
        concept_project(withSections, edit);
    }
    // Takes the pairs directly, for installations whose strands differ in their number of common
    // sections.
    void project_sections(const std::vector<std::pair<int, int>>& strands) { concept_project(strands); }
};


TEST_F(ConceptPages, Page35RowsOfOneStrandWithOneHeatGenerator)
{
    TvxForm& f = open(35);
    ASSERT_EQ(f.PageNo, 35);
    struct Expect {
        TValueRec Rec;
        char Kind;
        std::string Layout;
        int List, Topic;
        TRowProc OnCommit;
    };
    const Expect rows[] = {
        {&K().Beschreibung, 'S', "N.X2", 0, 4310, NoCallback},
        {&K().xAnzE, 'A', "N.4", 4010, 4010, P_StrandCountChanged},
        {&K().AnzWiE[1], 'A', "N.X1", 4020, 4020, P_StrandWerzCountChanged},
        {&K().HausIndustrie, 'A', "N.X1", 4045, 4045, P_DomesticDefaults},
        {&K().LageVerlauf, 'A', "N.X1", 4051, 4050, P_RunChanged},
        {&K().Luftversorgung, 'A', "N.X1", 4120, 4120, P_AirSupplyChanged},
        {&K().Luftfuehrung, 'A', "N.X1", 4142, 4140, P_AirRoutingChanged},
    };
    for (const Expect& e : rows) {
        TMV* r = row(f, e.Rec);
        ASSERT_NE(r, nullptr) << e.Topic;
        EXPECT_EQ(r->Kind, e.Kind) << e.Topic;
        EXPECT_EQ(r->LayoutCode, e.Layout) << e.Topic;
        // A list id of 0 in the table means that the row's list is not checked, as for the
        // free-text description.
        if (e.List != 0) {
            EXPECT_EQ(r->ListIds[1], e.List) << e.Topic;
        }
        EXPECT_EQ(r->InfoIds[1], e.Topic) << e.Topic;
        EXPECT_EQ(r->OnCommit, e.OnCommit) << e.Topic;
    }
    EXPECT_DOUBLE_EQ(row(f, &K().xAnzE)->MaxValue, kInstallationStrandLimit);
    // The single heat generator may be computed by the single-inlet method;
    // another method makes the results computed by the old one stale.
    TMV* method = row(f, &CommonData3.BerEfbAlsEfb);
    ASSERT_NE(method, nullptr);
    EXPECT_EQ(method->OnCommit, P_CalcModeChanged);
    ResultsValid = 1;
    method->OnCommit();
    EXPECT_EQ(ResultsValid, 0);
    // Connecting-piece options, section counts, accessories; all enabled.
    EXPECT_EQ(window_pages(f), (std::vector<int>{39, 38, 40}));
    // Rows of kind 'F' are the ones that open another page; ReadOnly 0 means the user can follow
    // them.
    for (int i = 1; i <= f.Rows.Used; ++i)
        if (f.Rows[i].Kind == 'F') {
            EXPECT_EQ(f.Rows[i].ReadOnly, 0) << f.Rows[i].LinkedPage;
        }
}

TEST_F(ConceptPages, Page35RowsFollowStrandsRunAndAirSupply)
{
    struct Case {
        std::vector<int> Strands;
        int Run, Supply, Routing;
        std::vector<int> Pages;
        bool MethodRow;
        int RoutingTopic;
    };
    for (const Case& c : {
             Case{{2, 1}, 1, 1, 11, {39, 38, 40}, false, 4140},
             Case{{1}, 4, 1, 11, {}, true, 4140}, // the special run has no connecting pieces
             Case{{1}, 1, 2, 21, {39, 38, 40}, true, 4141},
         }) {
        // Run and routing in one number identify the failing case: run 4 with routing 11 is traced
        // as 411.
        SCOPED_TRACE(c.Run * 100 + c.Routing);
        // The edit is handed to project rather than made after it, so run, supply and routing are
        // part of the installation the page is opened on.
        project(c.Strands, 1, [&c] {
            K().LageVerlauf = sel(c.Run);
            K().Luftversorgung = sel(c.Supply);
            K().Luftfuehrung = sel(c.Routing);
        });
        TvxForm& f = open(35);
        EXPECT_EQ(window_pages(f), c.Pages);
        // The method row needs a single heat generator in the whole installation; strands {2, 1}
        // hold three, so it is missing there.
        EXPECT_EQ(row(f, &CommonData3.BerEfbAlsEfb) != nullptr, c.MethodRow);
        ASSERT_NE(row(f, &K().Luftfuehrung), nullptr);
        EXPECT_EQ(row(f, &K().Luftfuehrung)->InfoIds[1], c.RoutingTopic);
        // One heat-generator row per strand, the last strand first.
        std::vector<int> strandRows;
        // Collects the strand numbers in row order, so the comparison below covers the order as
        // well as the presence of the rows. For two strands the expected list is 2, 1.
        for (int i = 1; i <= f.Rows.Used; ++i)
            for (int s = 1; s <= 30; ++s)
                if (f.Rows[i].ValueRec == TValueRec(&K().AnzWiE[s])) strandRows.push_back(s);
        std::vector<int> expected;
        for (int s = static_cast<int>(c.Strands.size()); s >= 1; --s) expected.push_back(s);
        EXPECT_EQ(strandRows, expected);
        if (c.Strands.size() > 1) {
            // The connecting-piece options apply to a single heat generator only.
            for (int i = 1; i <= f.Rows.Used; ++i) {
                // Page 39 stays listed among the links but is locked, which is why the page list
                // above is the same for {2, 1} as for a single heat generator.
                if (f.Rows[i].Kind == 'F' && f.Rows[i].LinkedPage == 39) {
                    EXPECT_EQ(f.Rows[i].ReadOnly, 1);
                }
            }
        }
    }
}

TEST_F(ConceptPages, Page35GivesEmptyHeaterSetsADefaultCategoryOnce)
{
    project({2}, 1, [] {
        // Empties all 30 sets and then fills only set 1 again, so the page has both a set to keep
        // and sets to complete.
        for (int w = 1; w <= 30; ++w) EDaten.WerzE[w].KategorieVorwahl = EDaten.WerzE[w].Kategorie = sel(0);
        EDaten.WerzE[1].KategorieVorwahl = EDaten.WerzE[1].Kategorie = sel(10);
    });
    vx::gTexts.MeldLog.clear();
    open(35);
    EXPECT_EQ(EDaten.WerzE[1].Kategorie.Code, 10);
    // Set 2 belongs to the second heat generator, while set 30 lies far beyond the two in use: the
    // default reaches unused sets too.
    for (int w : {2, 30}) {
        EXPECT_EQ(EDaten.WerzE[w].KategorieVorwahl.Code, 40) << w;
        EXPECT_EQ(EDaten.WerzE[w].Kategorie.Code, 40) << w;
        EXPECT_EQ(EDaten.WerzE[w].Brennstoff.Code, 20) << w;
    }
    // One message covers all the sets filled in this pass, not one message per set.
    ASSERT_EQ(vx::gTexts.MeldLog.size(), 1u);
    EXPECT_EQ(vx::gTexts.MeldLog[0].text.rfind("M40110", 0), 0u);
    open(35);
    // The first opening left no set empty, so the second finds nothing to fill and stays silent.
    EXPECT_EQ(vx::gTexts.MeldLog.size(), 1u);

    // A single heat generator computed by the single-inlet method keeps its
    // empty sets.
    project({1}, 1, [] {
        for (int w = 1; w <= 30; ++w) EDaten.WerzE[w].KategorieVorwahl = EDaten.WerzE[w].Kategorie = sel(0);
    });
    // The exception rests on this calculation mode; without it the empty sets below would be
    // filled as above.
    ASSERT_TRUE(f_IsEFBCalc());
    vx::gTexts.MeldLog.clear();
    open(35);
    EXPECT_EQ(EDaten.WerzE[2].KategorieVorwahl.Code, 0);
    EXPECT_TRUE(vx::gTexts.MeldLog.empty());
}

TEST_F(ConceptPages, Page35OneChimneySectionWithSeveralStrands)
{
    project({1, 1}, 1, [] { K().SchoSubAbs = sel(3); });
    open(35);
    // Opening the page is enough to cut the count from 3 to 1 when there are two strands; the
    // single strand below keeps its 3.
    EXPECT_EQ(K().SchoSubAbs.Code, 1);
    project({1}, 1, [] { K().SchoSubAbs = sel(3); });
    open(35);
    EXPECT_EQ(K().SchoSubAbs.Code, 3);
}

TEST_F(ConceptPages, Page35RenewsTheExtensionLettersOnceAfterAChange)
{
    project({1}, 1, [] { K().Verlaengerung = vx::test::yes(); });
    LettersChanged = 1;
    // Emptied by hand, so that any text found after opening must have been written by the renewal.
    EDaten.E2B.SManES[33].Text.clear();
    // The counter runs on over the whole test program, so only its difference is meaningful.
    const auto before = vx::gPageGeometry.PageTableRebuilds;
    open(35);
    EXPECT_EQ(LettersChanged, 0);
    EXPECT_FALSE(EDaten.E2B.SManES[33].Text.empty());
    EXPECT_EQ(vx::gPageGeometry.PageTableRebuilds, before + 1);
    open(35);
    // The first opening cleared LettersChanged, and without that flag the page table is not
    // rebuilt again.
    EXPECT_EQ(vx::gPageGeometry.PageTableRebuilds, before + 1);
}

TEST_F(ConceptPages, HeatGeneratorsOfferedByFreeConnectingPiecePlaces)
{
    // Strand 1 has 3 heat generators (6 sections); strands of one heat
    // generator with 1 to 3 common sections fill the connecting-piece
    // sections of the installation up to the count in use, leaving enough
    // heat generators under both limits.
    struct Case {
        int InUse;
        std::vector<std::pair<int, int>> Strands;
        char Offered;
    };
    // The sums behind the names: 6 + 2 + 16 * 3 = 56, 6 + 18 * 3 = 60 and 6 + 1 + 18 * 3 = 61. The
    // four sections between 56 and 60 make the difference between offering 5 and offering 3 heat
    // generators.
    std::vector<std::pair<int, int>> s56{{3, 1}, {1, 2}}, s60{{3, 1}}, s61{{3, 1}, {1, 1}};
    for (int i = 0; i < 16; ++i) s56.emplace_back(1, 3);
    for (int i = 0; i < 18; ++i) {
        s60.emplace_back(1, 3);
        s61.emplace_back(1, 3);
    }
    for (const Case& c : {Case{56, s56, '5'}, Case{60, s60, '3'}, Case{61, s61, '3'}}) {
        SCOPED_TRACE(c.InUse);
        project_sections(c.Strands);
        TvxForm& f = open(35);
        // Guards the arithmetic of the case: if the built project used another number of sections,
        // the offered count would prove nothing.
        ASSERT_EQ(f_VerbSectionCount(0), c.InUse);
        TMV* first = row(f, &K().AnzWiE[1]);
        ASSERT_NE(first, nullptr);
        ASSERT_FALSE(first->ListFilter.empty());
        // The filter ends with the highest count offered, so its last character is compared. At 60
        // and 61 it stays at the 3 heat generators the strand already has.
        EXPECT_EQ(first->ListFilter.back(), c.Offered) << first->ListFilter;
    }
    // Never more than 10, never less than 1.
    project({9});
    EXPECT_EQ(f_StrandWerzOffered(1), 10);
    // Strands are numbered from 1, so 0 names none of them; the call still returns the upper
    // bound.
    EXPECT_EQ(f_StrandWerzOffered(0), 10);
}

TEST_F(ConceptPages, Page38SectionRowsByStrands)
{
    TvxForm& one = open(38);
    TMV* chimney = row(one, &K().SchoSubAbs);
    ASSERT_NE(chimney, nullptr);
    EXPECT_EQ(chimney->ListIds[1], 104);
    EXPECT_DOUBLE_EQ(chimney->MaxValue, 3);
    EXPECT_EQ(chimney->OnCommit, P_SchoSubSectionsChanged);
    TMV* common = row(one, &K().VerbSubAbs[1]);
    ASSERT_NE(common, nullptr);
    EXPECT_EQ(common->InfoIds[1], 4910);
    EXPECT_EQ(common->OnCommit, P_VerbSubSectionsChanged);
    EXPECT_EQ(common->ReadOnly, 0);

    // The chimney count starts at 2 so that the reset to 1 can be seen, and the connecting piece
    // is switched off to test the lock of the common-section rows.
    project({1, 2, 1}, 1, [] {
        K().SchoSubAbs = sel(2);
        EDaten.VerbstVorhanden = vx::test::no();
    });
    TvxForm& several = open(38);
    EXPECT_EQ(row(several, &K().SchoSubAbs), nullptr);
    EXPECT_EQ(K().SchoSubAbs.Code, 1);
    std::vector<int> strands;
    for (int i = 1; i <= several.Rows.Used; ++i)
        for (int s = 1; s <= 3; ++s)
            if (several.Rows[i].ValueRec == TValueRec(&K().VerbSubAbs[s])) {
                strands.push_back(s);
                // The expected lock is taken from f_HasVerbst after opening rather than from the
                // value set above, because several heat generators can force the connecting piece
                // back on.
                EXPECT_EQ(several.Rows[i].ReadOnly, f_HasVerbst() ? 0 : 1);
            }
    EXPECT_EQ(strands, (std::vector<int>{3, 2, 1}));
}

TEST_F(ConceptPages, Page39RowsAndTheConnectorCallback)
{
    TvxForm& f = open(39);
    TMV* reduction = row(f, &Kno1ReductionSwitch);
    ASSERT_NE(reduction, nullptr);
    EXPECT_EQ(reduction->Kind, 'C');
    EXPECT_EQ(reduction->InfoIds[1], 4906);
    EXPECT_EQ(reduction->OnCommit, P_InletReductionRowChanged);
    TMV* connector = row(f, &EDaten.VerbstVorhanden);
    ASSERT_NE(connector, nullptr);
    EXPECT_EQ(connector->InfoIds[1], 4905);
    EXPECT_EQ(connector->OnCommit, P_VerbstChanged);

    // Without a single line the second fan goes; the results are stale.
    project({1, 1});
    // Presence is coded 2 for yes and 1 for no, so the 1 expected below means the callback has
    // removed the fan.
    K().VEVVorh = vx::test::yes();
    ResultsValid = 1;
    P_VerbstChanged();
    EXPECT_EQ(K().VEVVorh.Code, 1);
    EXPECT_EQ(ResultsValid, 0);
}

TEST(ConceptPageBuilders, EachPageHasTheBuilderNamedAfterIt)
{
    vx::test::expect_page_builders(P_RegisterConceptPages, {
        {page_id::ConceptSections, PA_FlueSections},
        {page_id::ConceptConnector, PA_ConnectorOptions},
    });
}

} // namespace
