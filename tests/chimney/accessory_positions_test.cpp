// Draught stabiliser and silencer: where they can sit, the repair of a
// position the topology no longer has, and the letter lookups.
#include "chimney/draught_stabiliser.h"
#include "chimney/silencers.h"

#include "calc/record/calc_data.h"
#include "calc/geometry/item_lengths.h"
#include "core/numbers/number_text.h"
#include "support/project_builder.h"
#include "ui/forms/widgets/input_row_state.h"

#include <gtest/gtest.h>

using namespace vx::test;

namespace {
// Switches the stabiliser on (code 2) and writes the position straight into the record, so
// impossible positions can be set up. Nothing is checked until the test calls
// f_CheckNLVPosition(). Call it after finish(), when the project is complete.
void stabiliser_at(std::int32_t place, std::int32_t section)
{
    TKonzepE& k = EDaten.KonzepE;
    k.NLVVorh.Code = 2;
    k.NLV.EinbauOrt.Code = place;
    k.NLV.EinbauAbsNr.Code = section;
}
} // namespace

// The first block is the case that is allowed; each later block changes one condition of it. The
// scopes end each builder before the next one is made.
TEST(StabiliserPosition, PossibleOnlyWithRoomAirNegativePressureAndOneRoom)
{
    {
        ProjectBuilder b;
        b.strand(1).finish();
        EXPECT_TRUE(f_NLVPossible());
    }
    {
        ProjectBuilder b;
        b.air(2, 21).strand(1).finish();
        EXPECT_FALSE(f_NLVPossible());
    }
    {
        ProjectBuilder b;
        b.strand(1).finish();
        EDaten.KonzepE.Betriebsweise = sel(2);
        EXPECT_FALSE(f_NLVPossible());
    }
    {
        ProjectBuilder b;
        // The two strands go into separate sets, which the ASSERT confirms as two rooms; otherwise
        // the refusal below could have another cause.
        b.strand(1).strand(1).sets(49, {"1", "2"}).finish();
        ASSERT_EQ(f_WARaumCount(), 2);
        EXPECT_FALSE(f_NLVPossible());
    }
}

TEST(StabiliserPosition, RepairSwitchesImpossiblePositionsOff)
{
    // place 22 is a chimney section, 1 a connecting piece, 2 and 11 further positions with their
    // own conditions. kept tells whether the repair must leave the position alone.
    struct Case {
        const char* what;
        std::int32_t strands, schoSubAbs, run, place, section, node1Fitting;
        bool kept;
    };
    // Neighbouring rows differ in as little as possible: section 3 of 3 stays while 4 of 3 goes,
    // and place 2 is lost by a second strand or by run 3 alone.
    const Case cases[] = {
        {"chimney section 3 of 3", 1, 3, 1, 22, 3, 46, true},
        {"chimney section 4 of 3", 1, 3, 1, 22, 4, 46, false},
        {"position 2 with one strand", 1, 1, 1, 2, 1, 46, true},
        {"position 2 with two strands", 2, 1, 1, 2, 1, 46, false},
        {"position 2 with run 3", 1, 1, 3, 2, 1, 46, false},
        {"positions 10..19 need junction 1 without reduction", 1, 1, 1, 11, 1, 56, false},
        {"connecting piece beyond the last section", 1, 1, 1, 1, 3, 46, false},
    };
    for (const Case& c : cases) {
        ProjectBuilder b;
        for (std::int32_t s = 1; s <= c.strands; ++s) b.strand(1, 1);
        b.chimney(c.schoSubAbs).finish();
        EDaten.KonzepE.LageVerlauf.Code = c.run;
        // The fitting belongs to a junction set, so the letter of junction 1 is first translated
        // to its set number.
        EDaten.KnoE[f_KnoSetOfLetter(1)].Wid.Art = sel(c.node1Fitting);
        stabiliser_at(c.place, c.section);
        f_CheckNLVPosition();
        const TKonzepE& k = EDaten.KonzepE;
        if (c.kept) {
            EXPECT_EQ(k.NLVVorh.Code, 2) << c.what;
            EXPECT_EQ(k.NLV.EinbauOrt.Code, c.place) << c.what;
        } else {
            // A rejected position does not keep its old values: the switch, the place and the
            // section all go back to 1, so no stale section remains for a later switch-on.
            EXPECT_EQ(k.NLVVorh.Code, 1) << c.what;
            EXPECT_EQ(k.NLV.EinbauOrt.Code, 1) << c.what;
            EXPECT_EQ(k.NLV.EinbauAbsNr.Code, 1) << c.what;
        }
    }
}

TEST(StabiliserPosition, WithoutConnectingPiecesTheRepairChoosesTheChimney)
{
    ProjectBuilder b;
    b.strand(1).connecting_pieces(false).finish();
    stabiliser_at(1, 1);
    f_CheckNLVPosition();
    EXPECT_EQ(EDaten.KonzepE.NLVVorh.Code, 1);
    // The fallback place depends on the topology. It is 1 in the table test above, but without
    // connecting pieces that place does not exist, so 2 is stored.
    EXPECT_EQ(EDaten.KonzepE.NLV.EinbauOrt.Code, 2);
}

TEST(StabiliserPosition, SectionInLettersComparesExactly)
{
    ProjectBuilder b;
    b.strand(1).finish();
    struct Case {
        std::int32_t section;
        const char* letters;
        std::int32_t expected;
    };
    // The result is the section itself or -1. Zero is therefore a hit, as section 0 with "12"
    // shows, and callers must compare with -1. Section 10 is written "A"; the lower-case letter is
    // a different element.
    for (const Case c : {Case{0, "12", 0}, Case{3, "12", -1}, Case{2, "12", 2}, Case{10, "a", -1},
                         Case{10, "A", 10}, Case{0, "2", -1}}) {
        stabiliser_at(1, c.section);
        EXPECT_EQ(f_NLVSectionInLetters(1, c.letters), c.expected) << c.section << " " << c.letters;
    }
    EXPECT_EQ(f_NLVSectionInLetters(2, "12"), -1); // another kind
    // The last case left place 1 and section 0, which "12" matched in the first case. So the -1
    // here comes from the switch alone.
    EDaten.KonzepE.NLVVorh.Code = 1;
    EXPECT_EQ(f_NLVSectionInLetters(1, "12"), -1);
}

TEST(StabiliserPosition, PositionFilter)
{
    struct Case {
        std::int32_t strands, run, node1Fitting;
        bool verbst;
        const char* filter;
    };
    // Each expected filter is the whole string. With one strand, fitting 46 gives none and 56
    // gives "O"; run 3 with fitting 20 gives "VO". With two strands the same fittings 46 and 20
    // give "U" and "E".
    for (const Case c : {Case{1, 1, 46, true, ""}, Case{1, 1, 56, true, "O"}, Case{1, 3, 20, true, "VO"},
                         Case{2, 1, 46, true, "U"}, Case{2, 1, 20, true, "E"}}) {
        ProjectBuilder b;
        for (std::int32_t s = 1; s <= c.strands; ++s) b.strand(1, 1);
        b.connecting_pieces(c.verbst).finish();
        EDaten.KonzepE.LageVerlauf.Code = c.run;
        // Despite the field's name, the fitting is written to the junction of every strand, so
        // with two strands both junctions agree.
        for (std::int32_t node = 1; node <= c.strands; ++node)
            EDaten.KnoE[f_KnoSetOfLetter(node)].Wid.Art = sel(c.node1Fitting);
        // Starts non-empty so that the first case, which expects an empty filter, fails if the
        // function leaves the string untouched.
        std::string f = "x";
        P_NLVPositionFilter(f);
        EXPECT_EQ(f, c.filter) << c.strands << " " << c.run << " " << c.node1Fitting;
    }
}

namespace {
// Sets up one silencer in entry 1 with the switch at 2 and the count at 1. These belong together:
// the repair below takes both back.
void silencer_at(std::int32_t place, std::int32_t section)
{
    TKonzepE& k = EDaten.KonzepE;
    k.ASDVorh.Code = 2;
    k.ASDAnzahl.Code = 1;
    k.ASD[1].EinbauOrt.Code = place;
    k.ASD[1].EinbauAbsNr.Code = section;
}
} // namespace

TEST(SilencerPosition, SectionThatNoLongerExistsSwitchesTheSilencerOff)
{
    ProjectBuilder b;
    b.strand(1, 1).chimney(2).finish();
    // Fixes the limit for the positions below: section 3 is one too many and section 2 is the last
    // valid one.
    ASSERT_EQ(f_VerbSectionCount(0), 2);
    silencer_at(1, 3);
    f_CheckASDPosition();
    // A reference, not a copy, so the later checks through k see what the next repairs write.
    const TKonzepE& k = EDaten.KonzepE;
    EXPECT_EQ(k.ASDVorh.Code, 1);
    EXPECT_EQ(k.ASDAnzahl.Code, -1);
    EXPECT_EQ(k.ASD[1].EinbauOrt.Code, 1);
    // Section 1 is not the fallback here, unlike for the stabiliser: the entry moves to the top
    // chimney section, which is 2 in this project.
    EXPECT_EQ(k.ASD[1].EinbauAbsNr.Code, f_TopSchoSection());
    EXPECT_EQ(k.ASD[1].EinbauAbsNr.Code, 2);

    silencer_at(1, 2); // the last section that exists stays
    f_CheckASDPosition();
    EXPECT_EQ(k.ASDVorh.Code, 2);
    silencer_at(2, 7); // a chimney position is never repaired
    f_CheckASDPosition();
    EXPECT_EQ(k.ASDVorh.Code, 2);
    EXPECT_EQ(k.ASD[1].EinbauAbsNr.Code, 7);
}

TEST(SilencerPosition, LookupsByItemAndLetters)
{
    ProjectBuilder b;
    b.strand(1, 1).chimney(2).extension().finish();
    silencer_at(2, 0);
    // Section 0 at place 2 is found under the extension's letter and comes back as 33, not as the
    // stored 0.
    EXPECT_EQ(f_ASDSectionInLetters(2, std::string(1, f_DigitChar(33))), 33);
    EXPECT_EQ(f_ASDSectionInLetters(1, "12"), -1);
    silencer_at(1, 10);
    EXPECT_EQ(f_ASDSectionInLetters(1, "A"), 10);
    EXPECT_EQ(f_ASDSectionInLetters(1, "a"), -1); // element 36, not 10
}

TEST(SilencerPage, DataRulesOfThePageBuild)
{
    ProjectBuilder b;
    b.strand(1).heater(1, 10, 400, 10, 71).finish();
    EDaten.KonzepE.ASDVorh.Code = 1;
    EDaten.KonzepE.ASDAnzahl.Code = 1;
    EXPECT_EQ(vx::apply_silencer_page_rules(), "");
    // With the switch off, a leftover count of 1 is corrected to -1, so the count cannot
    // contradict the switch.
    EXPECT_EQ(EDaten.KonzepE.ASDAnzahl.Code, -1);

    silencer_at(1, 1);
    TASD& a = EDaten.KonzepE.ASD[1];
    a.Hersteller = sel(4, "Maker");
    a.Typ = sel(0);
    a.Zeta.State = 129;
    // A condensing appliance of type C10 sends the silencer to the chimney.
    EXPECT_EQ(vx::apply_silencer_page_rules(), "S");
    EXPECT_EQ(a.EinbauOrt.Code, 2);
    EXPECT_EQ(EDaten.KonzepE.ASDAnzahl.Code, 1);
    EXPECT_EQ(a.Zeta.State, 0); // no type: no program marks

    a.Typ = sel(12, "Type");
    a.ErweiterungVorh.Code = 2;
    // The two entries separate the rules. Code -1 clears entry 1 although it still has a text, and
    // its loss value goes with it. Entry 2 has code 0 but a typed text, so its 40 stays and just
    // the state mark is cleared.
    a.Erweiterung[1].Typ = sel(-1, "old");
    a.Erweiterung[1].Zeta = num(0.5);
    a.Erweiterung[2].Typ = sel(0, "typed by hand");
    a.Erweiterung[2].dP = num(40);
    a.Erweiterung[2].dP.State = 1;
    vx::apply_silencer_page_rules();
    EXPECT_EQ(a.Erweiterung[1].Typ.Code, 0);
    EXPECT_EQ(a.Erweiterung[1].Zeta.Value, 0); // no type text: no losses
    EXPECT_EQ(a.Erweiterung[2].dP.Value, 40);
    EXPECT_EQ(a.Erweiterung[2].dP.State, 0);
}

TEST(SilencerCallbacks, MakerTypeAndPosition)
{
    ProjectBuilder b;
    b.strand(1).finish();
    silencer_at(1, 1);
    TASD& a = EDaten.KonzepE.ASD[1];
    // Code -1 is the list's delete choice. The callback turns it into 0 and also empties the type
    // and the extension types, which depend on the maker.
    a.Hersteller = sel(-1, "delete");
    a.Typ = sel(5, "T5");
    a.Erweiterung[2].Typ = sel(3, "E3");
    // Set to 1 before the callback so that the 0 afterwards proves the callback dropped the
    // results.
    ResultsValid = 1;
    P_ASDMakerChanged();
    EXPECT_EQ(a.Hersteller.Code, 0);
    EXPECT_EQ(a.Typ.Code, 0);
    EXPECT_EQ(a.Erweiterung[2].Typ.Text, "");
    EXPECT_EQ(ResultsValid, 0);

    a.Hersteller = sel(7, "Maker");
    a.Typ = sel(5, "T5");
    ChosenRowInfo = "info";
    P_ASDMakerChanged();
    EXPECT_EQ(a.Typ.Code, 0);
    EXPECT_EQ(a.HerstInfo.Text, "info");

    a.Typ = sel(9, "T9");
    // The callback takes no arguments, so the change from 1 to 2 is laid out in these globals
    // first.
    EditOldCode = 1;
    EditNewCode = 2;
    ResultsValid = 1;
    P_ASDPositionChanged();
    EXPECT_EQ(a.Typ.Code, 0); // a new position needs the type again
    EXPECT_EQ(ResultsValid, 0);

    a.AlterZetaDP.Code = 1;
    P_ASDToggleZetaDP();
    EXPECT_EQ(a.AlterZetaDP.Code, 2);
}

TEST(StabiliserPosition, ItemLengthOfTheHoldingSection)
{
    ProjectBuilder b;
    b.strand(1, 1)
        .verb_geometry(1, [](TAKGeoE& g) { g.L = num(2.5); })
        .chimney_geometry(1, [](TAKGeoE& g) { g.L = num(8.0); })
        .finish();
    stabiliser_at(1, 2);
    EXPECT_EQ(f_NLVItemLength(), 2.5);
    // Connecting pieces are numbered on from 33, so section 2 is item 35. Its length of 2.5 comes
    // from the first connecting-piece geometry.
    EXPECT_EQ(f_NLVItem(), 35);
    stabiliser_at(2, 1);
    EXPECT_EQ(f_NLVItemLength(), 8.0);
    stabiliser_at(1, 2);
    // The position is the one that gave 2.5 above; with the connecting pieces switched off it has
    // no item to measure and the length is 0.
    EDaten.VerbstVorhanden = no();
    EXPECT_EQ(f_NLVItemLength(), 0);
}
