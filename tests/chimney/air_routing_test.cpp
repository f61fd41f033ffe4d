// Run of the flue system, air supply and routing: the allowed routing codes,
// the annular-gap flags and categories, the zone split and leaving run 4.
#include "chimney/air_routing.h"

#include "calc/record/calc_data.h"
#include "chimney/chimney_state.h"
#include "core/numbers/number_text.h"
#include "texts/messages/messages.h"
#include "texts/texts_state.h"
#include "support/project_builder.h"
#include "ui/forms/widgets/input_row_state.h"

#include <gtest/gtest.h>

using namespace vx::test;

TEST(AirRouting, RoutingCodesFollowSupplyAndTopology)
{
    // supply and code are the stored choice; strands, heaters and kind describe the topology that
    // limits it. expected is the code after the check and filter the string for the choice list.
    struct Case {
        const char* what;
        std::int32_t supply, code, strands, heaters, kind;
        std::int32_t expected;
        const char* filter;
    };
    // A code the topology allows is kept, as 25 is with one heat generator. One that is not
    // allowed falls back to the first of its supply: 11 for air from the room, 21 for outside air.
    const Case cases[] = {
        {"air from the room takes the first room routing", 1, 21, 1, 1, 2, 11, "1E"},
        {"one heat generator allows all outside routings", 2, 25, 1, 1, 2, 25, "2E"},
        {"two heat generators on one strand exclude 25", 2, 25, 1, 2, 1, 21, "2ES"},
        {"kind 2 strand", 2, 26, 1, 2, 2, 26, "2EK"},
        {"two strands allow 21 and 22 only", 2, 23, 2, 1, 2, 21, "2M"},
    };
    for (const Case& c : cases) {
        ProjectBuilder b;
        b.air(c.supply, c.code);
        for (std::int32_t s = 1; s <= c.strands; ++s) b.strand(c.heaters, c.kind);
        b.finish();
        std::int32_t code = c.code;
        std::string filter;
        // Both arguments are results: code is corrected in place and filter is filled, so the loop
        // works on a copy of the case's code.
        P_CheckLuftfuehrungCode(code, filter);
        EXPECT_EQ(code, c.expected) << c.what;
        EXPECT_EQ(filter, c.filter) << c.what;
    }
}

TEST(AirRouting, WithoutConnectingPiecesRouting22BecomesTheDirectOne)
{
    ProjectBuilder b;
    b.air(2, 22).strand(1).connecting_pieces(false).finish();
    EDaten.KonzepE.LageVerlauf.Code = 4;
    std::int32_t code = 22;
    std::string filter;
    P_CheckLuftfuehrungCode(code, filter);
    EXPECT_EQ(code, 21);
    EXPECT_EQ(filter, "2EVD");
    // The value joins strand kind and heat generators as kind times 100 plus count: 201 is kind 2
    // with one generator. The check changes the strand kind along with the routing code.
    EXPECT_EQ(EDaten.KonzepE.AnzWiE[1].Code, 201);
}

TEST(AirRouting, Routing26FlagsEveryChimneyItemButTheExtension)
{
    ProjectBuilder b;
    // A pipe-in-shaft product with a counter-current gap already has its gap.
    b.air(2, 26).strand(1).chimney(3).chimney_product(1, [](TAKManE& p) { p.Kategorie = sel(36001); }).finish();
    // Raised beforehand, so the 0 expected below proves that the extension's flag is actively
    // cleared.
    EDaten.xLRVorhB[33] = 1;
    P_SetAirGapFlags();
    EXPECT_EQ(EDaten.xLRVorhB[1], 1);
    EXPECT_EQ(EDaten.RiSpaMatB[1], 530);
    // Runs over all slots up to 32 although the project has three sections: the flags cover the
    // whole item range, not just the slots in use.
    for (int l = 2; l <= 32; ++l) {
        EXPECT_EQ(EDaten.xLRVorhB[l], 1) << l;
        EXPECT_EQ(EDaten.RiSpaMatB[l], 520) << l;
    }
    EXPECT_EQ(EDaten.xLRVorhB[33], 0);
    // An item without air flow gets -1 as its gap mode, which keeps it apart from mode 500.
    EXPECT_EQ(EDaten.RiSpaMatB[33], -1);
    // The connecting pieces carry the air as well.
    EXPECT_EQ(EDaten.xLRVorhB[34], 1);
    EXPECT_EQ(EDaten.RiSpaMatB[34], 530);
}

TEST(AirRouting, ConnectingPieceCategoriesFollowTheirFlag)
{
    struct Case {
        std::int32_t routing, before, after;
    };
    // 31100 (a pipe in a shaft with its own air duct) keeps its category while
    // its item carries air, except with routing 23; unflagged it becomes a
    // plain pipe. A plain pipe gets the gap when flagged.
    for (const Case c : {Case{21, 31100, 31100}, Case{11, 31100, 30001}, Case{21, 30001, 31001},
                         Case{11, 31001, 30001}, Case{11, 30001, 30001}, Case{21, 35432, 31001}}) {
        // The first digit of a routing code is its supply, so the division gives 2 for routing 21
        // and 1 for routing 11.
        ProjectBuilder b;
        b.air(c.routing / 10, c.routing).strand(1).verb_product(1, [&](TAKManE& p) { p.Kategorie = sel(c.before); });
        b.finish();
        P_SetAirGapFlags();
        // Index 34 is the first connecting-piece product, the one verb_product(1) filled in.
        // Category 35432 shows that a flagged piece outside the kept kinds is also brought to
        // 31001.
        EXPECT_EQ(EDaten.AKManE[34].Kategorie.Code, c.after) << c.routing << " " << c.before;
    }
}

TEST(AirRouting, ChimneyLengthSplitsByTheShares)
{
    ProjectBuilder b;
    b.strand(1).chimney_geometry(1, [](TAKGeoE& g) { g.L = num(10.0); }).finish();
    EDaten.SAntFKW[1].Value = 0.3;
    EDaten.SAntFKW[2].Value = 0.5;
    // Deliberately wrong input: the third share is never taken as given but worked out as the
    // rest, 1 - 0.3 - 0.5 = 0.2. On 10.0 of length this gives 3, 5 and 2.
    EDaten.SAntFKW[3].Value = 0.9;
    P_SplitChimneyLength();
    EXPECT_NEAR(EDaten.SAntFKW[3].Value, 0.2, 1e-12);
    EXPECT_NEAR(EDaten.SLenFKW[1].Value, 3.0, 1e-12);
    EXPECT_NEAR(EDaten.SLenFKW[2].Value, 5.0, 1e-12);
    EXPECT_NEAR(EDaten.SLenFKW[3].Value, 2.0, 1e-12);
    // A negative share or length drops that zone.
    EDaten.SLenFKW[2].Value = -1;
    P_SplitChimneyLength();
    EXPECT_EQ(EDaten.SAntFKW[2].Value, 0);
    EXPECT_NEAR(EDaten.SAntFKW[3].Value, 0.7, 1e-12);
}

TEST(AirRouting, LeavingRun4ResetsTheChimneyFittings)
{
    ProjectBuilder b;
    b.strand(1).chimney_product(1, [](TAKManE& p) { p.Kategorie = sel(31001); }).finish();
    TMuendung& m = EDaten.KonzepE.MuendungE;
    // The three switches start opposite to their reset values, 1 for the first and 2 for the
    // others, so each one has to change visibly.
    m.L_GT_15.Code = 1;
    m.HW_GT_10.Code = 2;
    m.BW_GT_30.Code = 2;
    TWidE& w = EDaten.AKGeoE[1].Wid[3];
    w.Anz = sel(2);
    w.Art = sel(12);
    w.Zeta = num(0.7);
    w.Info.Text = "bend";
    EDaten.VerbstVorhanden.Code = 1;
    // The record already holds the new run when the callback starts; that run 4 was left is known
    // only from EditOldCode.
    EDaten.KonzepE.LageVerlauf.Code = 1;
    EditOldCode = 4;
    EditNewCode = 1;
    ResultsValid = 1;
    P_RunChanged();
    EXPECT_EQ(w.Anz.Code, -1);
    EXPECT_EQ(w.Art.Code, -1);
    EXPECT_EQ(w.Zeta.Value, 0);
    EXPECT_EQ(w.Info.Text, "");
    EXPECT_EQ(m.L_GT_15.Code, 2);
    EXPECT_EQ(m.HW_GT_10.Code, 1);
    EXPECT_EQ(m.BW_GT_30.Code, 1);
    EXPECT_EQ(EDaten.VerbstVorhanden.Code, 2);
    // The chimney product changes with the run: 31001 becomes 36001 on leaving run 4, and the next
    // test checks the way back on entering it.
    EXPECT_EQ(EDaten.AKManE[1].Kategorie.Code, 36001);
    EXPECT_EQ(EDaten.AKGeoE[1].L.State, 3);
    EXPECT_EQ(MeldRec.kind, 1);
    // Compares just the message number at the start of the text, so the wording may change.
    EXPECT_EQ(MeldRec.text.rfind("M20382", 0), 0u) << MeldRec.text;
    EXPECT_EQ(ResultsValid, 0);
    EXPECT_EQ(ConceptListsStale, 1);
}

TEST(AirRouting, EnteringRun4SetsItsDefaults)
{
    ProjectBuilder b;
    b.strand(1).chimney_product(1, [](TAKManE& p) { p.Kategorie = sel(36001); }).finish();
    // Stabiliser, extension and inlet reduction are switched on first, because entering run 4 must
    // switch all three off.
    EDaten.KonzepE.NLVVorh.Code = 2;
    EDaten.KonzepE.Verlaengerung.Code = 2;
    InletReductionSwitch.Code = 2;
    EDaten.KonzepE.LageVerlauf.Code = 4;
    EditOldCode = 1;
    EditNewCode = 4;
    P_RunChanged();
    EXPECT_EQ(InletReductionSwitch.Code, 1);
    EXPECT_EQ(EDaten.VerbstVorhanden.Code, 1); // optional with one heat generator
    EXPECT_EQ(EDaten.KonzepE.Luftversorgung.Code, 2);
    // Run 4 forces outside air, and the routing must be one that fits this supply, hence 21
    // together with supply 2.
    EXPECT_EQ(EDaten.KonzepE.Luftfuehrung.Code, 21);
    EXPECT_EQ(EDaten.AKManE[1].Kategorie.Code, 31001);
    EXPECT_EQ(EDaten.KonzepE.NLVVorh.Code, 1);
    EXPECT_EQ(EDaten.KonzepE.Verlaengerung.Code, 1);
    // The third zone takes the whole share, so the chimney length is no longer divided among the
    // zones.
    EXPECT_EQ(EDaten.SAntFKW[3].Value, 1);
    EXPECT_EQ(EDaten.KonzepE.MuendungE.HW_GT_10.Code, 2);
    EXPECT_EQ(MeldRec.text.rfind("M20380", 0), 0u) << MeldRec.text;
}

TEST(AirRouting, SupplyChangeSetsTheMatchingRoutingAndStrandKinds)
{
    ProjectBuilder b;
    // Routing 12 belongs to supply 1 and cannot stay once the supply becomes 2. The strands start
    // as 101 and 203: kind 1 with one heat generator and kind 2 with three.
    b.air(1, 12).strand(1, 1).strand(3, 2).finish();
    EDaten.KonzepE.Luftversorgung.Code = 2;
    ResultsValid = 1;
    P_AirSupplyChanged();
    EXPECT_EQ(EDaten.KonzepE.Luftfuehrung.Code, 21);
    // Routing 21 turns a kind-1 strand of one heat generator into kind 2.
    EXPECT_EQ(EDaten.KonzepE.AnzWiE[1].Code, 201);
    EXPECT_EQ(EDaten.KonzepE.AnzWiE[2].Code, 203);
    EXPECT_EQ(ResultsValid, 0);
    EXPECT_EQ(EDaten.xLRVorhB[1], 1);

    EDaten.KonzepE.Luftfuehrung.Code = 24;
    P_AirRoutingChanged();
    // Routing 24 works the other way: both strands become kind 1 and keep their counts, so 201
    // turns into 101 and 203 into 103.
    EXPECT_EQ(EDaten.KonzepE.AnzWiE[1].Code, 101);
    EXPECT_EQ(EDaten.KonzepE.AnzWiE[2].Code, 103);
}

TEST(AirRouting, DomesticUseLeavesRuns3And4)
{
    // Pairs of run before and after. Run 2 is there to show that the defaults leave a permitted
    // run alone instead of setting 1 throughout.
    for (const auto& [run, after] : {std::pair{3, 1}, {4, 1}, {2, 2}}) {
        ProjectBuilder b;
        b.strand(1).finish();
        EDaten.KonzepE.LageVerlauf.Code = run;
        P_DomesticDefaults();
        EXPECT_EQ(EDaten.KonzepE.LageVerlauf.Code, after) << run;
        EXPECT_EQ(EDaten.UmgE.FlachDach.Code, 1);
    }
}

TEST(AirRouting, ListFiltersAndCaptions)
{
    ProjectBuilder b;
    b.strand(2).strand(1).industrial().finish();
    std::string f;
    f_RunListFilter(f);
    EXPECT_EQ(f, "KI");
    f_AirSupplyListFilter(f);
    EXPECT_EQ(f, "1");
    // The caption has two placeholders and the function fills only the first, so the second is
    // still there for another step.
    st[1948] = "Strand %% heaters %%";
    f_StrandRowCaption(3, f);
    EXPECT_EQ(f, "Strand 3 heaters %%");
    f_StrandRowCaption(12, f);
    // From 10 on the number is followed by its letter: 10 is A, so 12 is C.
    EXPECT_EQ(f, "Strand (12) C heaters %%");
    EDaten.KonzepE.Luftfuehrung.Code = 24;
    EXPECT_EQ(f_StrandKindChar(), '\xC4');
}

TEST(AirRouting, ExtensionLettersFollowTheSwitch)
{
    ProjectBuilder b;
    b.strand(1).extension().finish();
    // With the extension on, item 33 forms a set of its own, whose text is the single letter for
    // 33.
    P_ExtensionLetters(33);
    EXPECT_EQ(EDaten.E2B.SManES[33].Text, std::string(1, f_DigitChar(33)));
    EXPECT_EQ(ConceptListsStale, 1);
    EDaten.KonzepE.Verlaengerung.Code = 1;
    P_ExtensionLetters(33);
    // With the switch off, the same call empties the set text, so no set still refers to an
    // extension that is gone.
    EXPECT_EQ(EDaten.E2B.SGeoES[33].Text, "");
}
