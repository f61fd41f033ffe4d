// The schematic drawing's layout: rows, columns, placements and click pages
// for the shapes of installation that change the drawing.
#include "print/schematic/schematic_layout.h"

#include "calc/fittings/fitting_zeta.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/records/working_records.h"
#include "core/units/units.h"
#include "print/schematic/schematic_hints.h"
#include "print/schematic/schematic_state.h"
#include "shell/project/current_items.h"
#include "support/project_builder.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace vx::schematic;
using vx::test::letters;
using vx::test::ProjectBuilder;
using vx::test::sel;

// Returns the first match, or null when the element was not placed. The pointer leads into the
// layout's own list, so it is good only while that layout exists and is not assigned anew.
const TGrafPlacement* layout_item(const TGrafLayout& l, int kind, int elem)
{
    for (const TGrafPlacement& p : l.Items)
        if (p.Kind == kind && p.ElemNo == elem) return &p;
    return nullptr;
}
int layout_count(const TGrafLayout& l, int kind)
{
    return static_cast<int>(std::count_if(l.Items.begin(), l.Items.end(), [&](const auto& p) { return p.Kind == kind; }));
}

// The projects and the user settings are global records, so they are reset after each test;
// otherwise one test's mirroring or hint setting would carry over to the next.
class SchematicLayout : public ::testing::Test {
protected:
    void TearDown() override { vx::reset_all_state(); }
};

TEST_F(SchematicLayout, RowsByStrandsAndRooms)
{
    struct Case {
        const char* name;
        std::function<void()> build;
        // Listed from strand 1 upwards, while the layout's StrandY counts from 1; the check below
        // shifts the index by one.
        std::vector<int> strandY;
        int topY;
        int room1Lo, room1Hi;
    };
    // With several rooms the sets give room 1 to the last strand, so its band is the highest.
    // Three or more rooms are 105 high each: room 1 of three spans 210 to 315 around strand 3 at
    // 288. A fourth room ends at 420, and the top moves up by the same 105, from 368 to 473.
    const std::vector<Case> cases = {
        {"one strand", [] { ProjectBuilder().strand(2).finish(); }, {86}, 368, 0, 160},
        {"two strands in one room",
         [] { ProjectBuilder().strand(1).strand(1).sets(49, {letters({1, 2})}).finish(); },
         {80, 120}, 368, 0, 170},
        {"two strands in two rooms",
         [] { ProjectBuilder().strand(1).strand(1).sets(49, {letters({2}), letters({1})}).finish(); },
         {80, 210}, 368, 130, 260},
        {"three strands in three rooms",
         [] {
             ProjectBuilder().strand(1).strand(1).strand(1).sets(49, {letters({3}), letters({2}), letters({1})}).finish();
         },
         {78, 183, 288}, 368, 210, 315},
        {"four strands raise the top",
         [] {
             ProjectBuilder()
                 .strand(1).strand(1).strand(1).strand(1)
                 .sets(49, {letters({4}), letters({3}), letters({2}), letters({1})})
                 .finish();
         },
         {78, 183, 288, 393}, 473, 315, 420},
    };
    for (const Case& c : cases) {
        c.build();
        const TGrafLayout l = f_GrafLayout(0);
        for (std::size_t s = 0; s < c.strandY.size(); ++s) EXPECT_EQ(l.StrandY[int(s) + 1], c.strandY[s]) << c.name;
        EXPECT_EQ(l.TopY, c.topY) << c.name;
        EXPECT_EQ(l.RoomLo[1], c.room1Lo) << c.name;
        EXPECT_EQ(l.RoomHi[1], c.room1Hi) << c.name;
        // With the usual top of 368 this makes a drawing 447 high.
        EXPECT_EQ(l.DrawingHeight, l.TopY + 79) << c.name;
        // The chimney head sits on the top; the sections fill the rest.
        ASSERT_NE(layout_item(l, gkHead, 0), nullptr) << c.name;
        EXPECT_EQ(layout_item(l, gkHead, 0)->Y, l.TopY) << c.name;
    }
}

TEST_F(SchematicLayout, OneStrandPlacesEveryPartOfTheChimney)
{
    ProjectBuilder().strand(2).chimney(3).extension().finish();
    EDaten.KonzepE.MuendWid.Art = sel(5);
    const TGrafLayout l = f_GrafLayout(0);
    // Three sections above the only junction: (368 - 86 - 20) div 3 + 1.
    for (int k = 1; k <= 3; ++k) {
        const TGrafPlacement* p = layout_item(l, gkSection, k);
        ASSERT_NE(p, nullptr) << k;
        EXPECT_EQ(p->H, 88) << k;
        // The first section starts on top of the junction, at 86 + 20 = 106. Each height is
        // rounded up, so the sections start at 106, 194 and 282 and the last ends at 370: they
        // reach 2 px past the head's base at 368 instead of leaving a gap below it.
        EXPECT_EQ(p->Y, 106 + (k - 1) * 88) << k;
    }
    // The foot fills everything from the ground to the junction, so its height equals the
    // junction's Y.
    EXPECT_EQ(layout_item(l, gkFoot, 0)->H, 86);
    EXPECT_EQ(layout_item(l, gkChimneyJunction, 1)->Y, 86);
    EXPECT_EQ(layout_item(l, gkExtension, 33)->Y, 384);
    EXPECT_EQ(layout_item(l, gkOutlet, 0)->Y, 419);
    EXPECT_EQ(layout_count(l, gkWerz), 2);
    EXPECT_EQ(layout_count(l, gkJunction), 2);
    EXPECT_EQ(layout_count(l, gkVerbVertical), 2);
    // The heat generators stand side by side 70 apart; the building reaches
    // 40 past the rooms.
    EXPECT_EQ(layout_item(l, gkWerz, f_WerzNumber(1, 1))->X, 111);
    EXPECT_EQ(layout_item(l, gkWerz, f_WerzNumber(1, 2))->X, 181);
    EXPECT_EQ(layout_item(l, gkWerz, f_WerzNumber(1, 1))->Y, -1); // on the ground floor
    // The rooms end 70 past the last heat generator, 181 + 70 = 251, and the building 40 further
    // on.
    EXPECT_EQ(l.RoomsRight, 251);
    EXPECT_EQ(l.BuildingRight, 291);
    const TGrafPlacement* building = layout_item(l, gkBuilding, 0);
    // Rows count from the panel bottom: the ground line is its last row.
    EXPECT_EQ(building->Screen, (TRect{10, -1, 292, 446}));
    for (const TGrafPlacement& p : l.Items) {
        // The search from position 0 tests for a beginning only. The prefix must be there even
        // when the hints carry no data.
        EXPECT_EQ(p.Hint.rfind("#G0", 0), 0u);
        EXPECT_EQ(p.ActiveElem, p.ElemNo);
    }
}

TEST_F(SchematicLayout, WithoutConnectingPiecesNoJunctionsFootOrPieces)
{
    ProjectBuilder().strand(1).connecting_pieces(false).finish();
    // Stops here if the project still has connecting pieces, since the checks below would then say
    // nothing about this layout.
    ASSERT_FALSE(f_HasVerbst());
    const TGrafLayout l = f_GrafLayout(0);
    for (int kind : {gkFoot, gkChimneyJunction, gkVerbHorizontal, gkVerbVertical, gkJunction, gkBend})
        EXPECT_EQ(layout_count(l, kind), 0) << kind;
    // With no foot and no junction below it, the single section runs from the ground to the head
    // at 368.
    EXPECT_EQ(layout_item(l, gkSection, 1)->Y, 0);
    EXPECT_EQ(layout_item(l, gkSection, 1)->H, 368);
    EXPECT_EQ(layout_item(l, gkWerz, 1)->ActionPage, 61);
    // No click may lead to a page for parts the project lacks; 87 and 101 are the connecting-piece
    // and junction pages of the highlight test below.
    for (const TGrafPlacement& p : l.Items) EXPECT_TRUE(p.ActionPage != 87 && p.ActionPage != 95 && p.ActionPage != 101);
}

TEST_F(SchematicLayout, ReductionAtNodeOneStacksTheStrandsSections)
{
    ProjectBuilder b;
    b.strand(1, 1, 3).finish();
    // The set that belongs to node 1 is looked up in the finished project, so this comes after
    // finish().
    b.junction(f_KnoSetOfLetter(1), 51);
    ASSERT_TRUE(f_Kno1IsReduction());
    const TGrafLayout l = f_GrafLayout(0);
    // The reduction raises the whole chimney by the lift: the top goes from 368 to 368 + 160 =
    // 528, and the section above the strand starts at 280.
    EXPECT_EQ(l.Lift, 160);
    EXPECT_EQ(l.TopY, 528);
    EXPECT_EQ(layout_item(l, gkSection, 1)->Y, 280);
    EXPECT_EQ(layout_item(l, gkSection, 1)->Y + layout_item(l, gkSection, 1)->H, 528);
    EXPECT_EQ(layout_count(l, gkVerbVertical), 3);
    EXPECT_EQ(layout_count(l, gkChimneyJunction), 0);
    EXPECT_EQ(layout_count(l, gkFoot), 0);
    std::vector<bool> fan;
    // The pieces stand on one another from y 18. Each is 262 / 3 + 1 = 88 high, which gives 18,
    // 106 and 194. The last ends at 282, just past the section's start at 280, so rounding leaves
    // no gap.
    int y = 18;
    for (const TGrafPlacement& p : l.Items)
        if (p.Kind == gkVerbVertical) {
            EXPECT_EQ(p.Y, y);
            EXPECT_EQ(p.H, (160 - 18 + 120) / 3 + 1);
            EXPECT_EQ(p.X, 33);
            y += p.H;
            fan.push_back(p.FanAllowed);
        }
    // The pieces come in the list from bottom to top, as the running y proves, so the one that may
    // carry a fan is the topmost.
    EXPECT_EQ(fan, (std::vector<bool>{false, false, true}));
}

TEST_F(SchematicLayout, MirroringMovesTheChimneyAndKeepsSizes)
{
    ProjectBuilder().strand(2).strand(1).finish();
    const TGrafLayout plain = f_GrafLayout(0);
    // Only the setting changes between the two layouts, not the project, so the placements can be
    // compared by their index.
    UserCfg.GrafikSpiegeln.Code = 2;
    const TGrafLayout mirrored = f_GrafLayout(0);
    // The loop below indexes both lists with one counter, so a difference in length must end the
    // test.
    ASSERT_EQ(plain.Items.size(), mirrored.Items.size());
    for (std::size_t i = 0; i < plain.Items.size(); ++i) {
        const TRect a = plain.Items[i].Screen, b = mirrored.Items[i].Screen;
        EXPECT_EQ(a.Right - a.Left, b.Right - b.Left);
        EXPECT_EQ(a.Top, b.Top);
        // The new right edge is worked out from the old X. An item at X 10 gets width + 9 - 10 + 1
        // = width, so what stood at the left margin now ends exactly at the drawing's right edge.
        EXPECT_EQ(b.Right, plain.DrawingWidth + 9 - plain.Items[i].X + 1);
    }
    const TRect head = layout_item(mirrored, gkHead, 0)->Screen;
    EXPECT_EQ(head.Right, mirrored.DrawingWidth);
}

TEST_F(SchematicLayout, WallFluesShowOnlyTheBuildingPart)
{
    ProjectBuilder().strand(1).strand(1).sets(49, {letters({2}), letters({1})}).finish();
    EDaten.KonzepE.LageVerlauf = sel(4);
    EDaten.KonzepE.Luftfuehrung = sel(25);
    const TGrafLayout l = f_GrafLayout(0);
    std::set<int> kinds;
    for (const TGrafPlacement& p : l.Items) kinds.insert(p.Kind);
    // The sets must be equal, so a head, foot, section or junction that slips in fails the test
    // just as a missing room would.
    EXPECT_EQ(kinds, (std::set<int>{gkBuilding, gkWallFlue, gkWerz, gkRoom, gkRoomStripLow, gkRoomStripHigh}));
    EXPECT_EQ(layout_count(l, gkWallFlue), 2);
    const TGrafPlacement* flue = layout_item(l, gkWallFlue, 2);
    // The sets put strand 2 into room 1, so flue 2 is measured from that room's floor. With the
    // rows of the two-room case above (floor 130, strand 210) it starts at 146 and is 210 - 148 +
    // 16 = 78 high.
    EXPECT_EQ(flue->Y, l.RoomLo[1] + 16);
    EXPECT_EQ(flue->H, l.StrandY[2] - (l.RoomLo[1] + 18) + 16);
}

TEST_F(SchematicLayout, HintsHighlightAndAirDucts)
{
    ProjectBuilder().strand(1).air(2, 25).finish();
    UserCfg.GrafikHints.Code = 2;
    TGrafLayout l = f_GrafLayout(0);
    EXPECT_EQ(layout_item(l, gkBuilding, 0)->Hint.substr(0, 11), "#G0   T2441");
    EXPECT_EQ(layout_item(l, gkWerz, 1)->Hint.substr(0, 11), "#G0   T2644");
    const TGrafPlacement* duct = layout_item(l, gkAirDuct, 1);
    ASSERT_NE(duct, nullptr);
    EXPECT_EQ(duct->X, layout_item(l, gkWerz, 1)->X + 30);
    // The duct runs from the heat generator through the building's last column, hence the one
    // added to the edge.
    EXPECT_EQ(duct->X + duct->W, l.BuildingRight + 1);
    EXPECT_EQ(duct->ActionPage, 57);
    UserCfg.GrafikHints.Code = 1;
    // The assignment replaces the placements, so duct must not be read after this line.
    l = f_GrafLayout(0);
    EXPECT_EQ(layout_item(l, gkBuilding, 0)->Hint, "#G0");
    for (const TGrafPlacement& p : l.Items) EXPECT_FALSE(p.Highlight);
}

// The lines of an element's hint ("#G0" and the items).
std::vector<std::string> hint_lines(const TGrafPlacement& p)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    // Each step skips the two characters of the line break. What follows the last break is added
    // after the loop, so a hint without any break still gives one line.
    for (std::size_t i; (i = p.Hint.find("\r\n", start)) != std::string::npos; start = i + 2)
        out.push_back(p.Hint.substr(start, i - start));
    out.push_back(p.Hint.substr(start));
    return out;
}
// Compares line beginnings only, so a case can name a text number alone or go on to the value it
// expects.
bool hint_has(const std::vector<std::string>& lines, const std::string& prefix)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

TEST_F(SchematicLayout, HintsListTheElementsMainData)
{
    struct Case {
        const char* name;
        // Runs after the project is built and the sizes are filled in, so that neither overwrites
        // the change.
        std::function<void()> edit; // on the two-heater project below
        int kind, elem;
        std::vector<std::string> present; // line beginnings
        std::vector<std::string> absent;
    };
    const std::vector<Case> cases = {
        {"heat generator", [] {}, gkWerz, 1,
         {"#G0   T2644 ", "   T1300: Gas", "   T2420: Maker Boiler", "   T1748: ", "   T63: "}, {"   T1890"}},
        {"open fireplace sized by its opening", [] { EDaten.WerzE[f_WerzSetOfLetter(1)].Kategorie.Code = 80; },
         gkWerz, 1, {"   T1890: "}, {"   T1748"}},
        // Element 0 of the vertical pieces: the own section of heat generator 1.
        {"connecting piece with cross-section, height and length", [] {}, gkVerbVertical, 0,
         {"   T1300: ", "   T2420: ", "   T2020: ", "   T2668: 2 m", "   T998: 3 m"}, {}},
        {"chimney section has no length", [] {}, gkSection, 1, {"   T2020: ", "   T2668: 7 m"}, {"   T998"}},
        {"room without outside-air inlets", [] {}, gkRoom, 1,
         {"   T833: ", "   T166: T1778", "   T2751: ", "   T72: "}, {}},
        {"room whose inlets let nothing in",
         [] { EDaten.LvbE[f_WARaumRevIndex(1)].RALDVorhE.Code = 2; }, gkRoom, 1, {"   T166: T2565"}, {}},
        {"room with two inlets of 30 m3/h",
         [] {
             // The inlets are marked as present, as in the case before, but now they have a count
             // and a volume: 2 x 30 = 60 m3/h. The \xB3 is the raised three as a single byte.
             TLvbE& n = EDaten.LvbE[f_WARaumRevIndex(1)];
             n.RALDVorhE.Code = 2;
             n.RaumE[1].RALD[1].Anzahl.Code = 2;
             n.RaumE[1].RALD[1].ALDVol.Value = 30;
         },
         gkRoom, 1, {"   T166: 60 m\xB3/h"}, {}},
        {"room of a network without windows and air ways",
         [] { EDaten.LvbE[f_WARaumRevIndex(1)].LvbKategorie.Code = 2; }, gkRoom, 1, {}, {"   T833", "   T166"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectBuilder()
            .strand(2)
            .werz(1, [](TWerzE& w) {
                w.KategorieVorwahl = sel(0, "Gas");
                w.Hersteller.Text = "Maker";
                w.Typ.Text = "Boiler";
            })
            .werz(2, [](TWerzE& w) {
                w.KategorieVorwahl = sel(0, "Gas");
                w.Hersteller.Text = "Maker";
                w.Typ.Text = "Boiler";
            })
            .finish();
        UserCfg.GrafikHints.Code = 2;
        for (int i = 0; i <= 95; ++i) {
            // Indexes up to 33 belong to the chimney, 33 being the extension piece, and the
            // connecting pieces follow. The two heights tell which part of the array a hint was
            // read from: 7 m for a section, 2 m for a connecting piece.
            EDaten.AKGeoE[i].H = vx::test::num(i > 33 ? 2 : 7, vx::qLength);
            EDaten.AKGeoE[i].L = vx::test::num(3, vx::qLength);
        }
        c.edit();
        const TGrafLayout l = f_GrafLayout(0);
        // The table cannot hold this number, since it depends on the finished project. Element 0
        // of the vertical pieces stands in for it and is resolved here.
        const int elem = c.kind == gkVerbVertical && c.elem == 0 ? f_WerzOwnVerbNumber(1, 1) : c.elem;
        const TGrafPlacement* p = layout_item(l, c.kind, elem);
        ASSERT_NE(p, nullptr);
        const std::vector<std::string> lines = hint_lines(*p);
        // The next check reads the second line, so a hint with only a title has to stop the test
        // first.
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[1], "    ") << "a blank line under the title";
        for (const std::string& s : c.present) EXPECT_TRUE(hint_has(lines, s)) << s << "\n" << p->Hint;
        for (const std::string& s : c.absent) EXPECT_FALSE(hint_has(lines, s)) << s << "\n" << p->Hint;
    }
}

TEST_F(SchematicLayout, TheElementOfThePageOnShowIsHighlighted)
{
    struct Case {
        const char* name;
        int page;
        std::function<void()> current;
        char letter; // of the highlighted elements; 0 none
        int count;   // -1: at least one (elements sharing the data set light up together)
    };
    // A page alone is not enough for most kinds: the data set being edited must also be the
    // element's own. The last case shows this with the heat generator page open on set 30, which
    // the project's only heat generator does not use.
    const std::vector<Case> cases = {
        {"heat generator page", 61, [] { CurrentWerz = f_WerzSetOfLetter(1); }, 'W', 1},
        {"room page", 50, [] {}, 'R', 3}, // the band and both strips of the one room
        {"junction page", 101, [] { CurrentKnoSet = f_KnoSetOfLetter(f_StrandBaseNode(1)); }, 'K', -1},
        {"chimney page", 103, [] { CurrentAKItem = f_SManSetOfLetter(1); }, 'S', 1},
        {"extension piece", 113, [] { CurrentAKItem = 33; }, 'U', 1},
        {"connecting-piece page", 87, [] { CurrentAKItem = f_VManSetOfLetter(f_WerzOwnVerbNumber(1, 1)); }, 'V', -1},
        {"no page shown", 0, [] {}, 0, 0},
        {"heat generator page while another data set is edited", 61, [] { CurrentWerz = 30; }, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The extension is built in every case so that the extension page has an element to light
        // up.
        ProjectBuilder().strand(1).extension().finish();
        vx::gForms.Dat0Form = std::make_unique<TDat0Form>();
        // The highlight depends on the page form, so each case gets a visible one of its own; page
        // 0 stands for no page.
        vx::gForms.Dat0Form->SetVisible(true);
        vx::gForms.Dat0Form->PageNo = static_cast<std::uint8_t>(c.page);
        CommonData0.DispGrafikMarker.Code = 2;
        // Comes after finish(), because the table's functions look up set numbers in the built
        // project.
        c.current();
        const TGrafLayout shown = f_GrafLayout(0);
        // Holds pointers into shown, which therefore has to stay unchanged until the letters are
        // checked.
        std::vector<const TGrafPlacement*> marked;
        for (const TGrafPlacement& p : shown.Items)
            if (p.Highlight) marked.push_back(&p);
        if (c.count < 0) {
            EXPECT_FALSE(marked.empty());
        } else {
            EXPECT_EQ(static_cast<int>(marked.size()), c.count);
        }
        // With no highlight expected the list is empty, so the letter 0 of those cases is never
        // compared.
        for (const TGrafPlacement* p : marked) EXPECT_EQ(p->Letter, c.letter) << int(p->Kind);
        // The printed views and a switched-off marker show no highlight.
        for (const TGrafPlacement& p : f_GrafLayout(1).Items) EXPECT_FALSE(p.Highlight);
        CommonData0.DispGrafikMarker.Code = 1;
        // The loop keeps the whole returned layout alive, because it binds directly to a member of
        // it. The page and the data set are still the ones that lit up before, so only the marker
        // setting can make the difference.
        for (const TGrafPlacement& p : f_GrafLayout(0).Items) EXPECT_FALSE(p.Highlight);
        vx::gForms.Dat0Form.reset();
    }
}

} // namespace
