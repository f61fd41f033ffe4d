/*
 * Checks how catalogue values move from the buffer records (AKManH) into the working records
 * (AKManE), steered by the state marks on both sides. The first tests drive the rule for one value
 * on loose objects. The fixture tests then run whole items through the sync calls, which need
 * maker and type codes and marked buffer fields to be set beforehand. A new selection uses up the
 * buffer's marks, while a refresh leaves them for the next one. The last test fixes the field
 * order on which the assignment of catalogue columns rests.
 */
#include "heaters/item_product_takeover.h"

#include "core/records/working_records.h"
#include "exchange/online_services.h"
#include "heaters/value_takeover.h"

#include "support/project_builder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// ---- the take-over rule of one value ------------------------------------------------

struct AdoptCase {
    // buffer and work are the states before the call, wantWork and wantBuffer those after it. A
    // wantValue of 2.0 means the buffer's value went over, 1.0 that the working value stayed.
    const char* what;
    std::int32_t buffer, work;
    bool refresh, copyState;
    double wantValue;
    std::int32_t wantWork, wantBuffer;
};

// Working value 1.0, buffer value 2.0.
const AdoptCase kAdoptCases[] = {
    {"unmarked buffer changes nothing", 0, 5, false, true, 1.0, 5, 0},
    {"not given: list marks go, 1 goes without 2", 512, 1 | 4 | 8 | 16, false, true, 1.0, 0, 0},
    {"not given: derived value keeps 1", 512, 1 | 2 | 4, false, true, 1.0, 3, 0},
    {"marked: value only", 5, 0, false, false, 2.0, 0, 0},
    {"marked: value and state", 21, 0, false, true, 2.0, 21, 0},
    {"derived catalogue value", 23, 4, false, true, 2.0, 23, 0},
    {"refresh renews a catalogue value", 21, 5, true, true, 2.0, 5, 21},
    {"refresh keeps a typed value (no 1)", 21, 4, true, true, 1.0, 4, 21},
    {"refresh keeps a value not from a list (no 4)", 21, 1, true, true, 1.0, 1, 21},
};

// States are sums of marks: 21 is 16 + 4 + 1. A buffer state of 512 leaves the value alone and
// strips the working marks 4, 8 and 16; mark 1 survives only beside mark 2, so 1|4|8|16 ends as 0
// and 1|2|4 as 3. In the refresh rows the value is renewed only if the working state has both 1
// and 4: 5 takes the 2.0, while 4 or 1 alone keeps the 1.0.
TEST(ValueTakeOver, RuleOverBufferAndWorkingStates)
{
    for (const AdoptCase& c : kAdoptCases) {
        // The four kinds share the rule; each is checked on the same row.
        TZahl wz{'R', c.work, 1.0}, bz{'R', c.buffer, 2.0};
        // The call changes the states of both arguments, so each kind gets its own fresh pair
        // instead of sharing one.
        P_AdoptZahl(wz, bz, c.refresh, c.copyState);
        EXPECT_EQ(wz.Value, c.wantValue) << c.what;
        EXPECT_EQ(wz.State, c.wantWork) << c.what;
        EXPECT_EQ(bz.State, c.wantBuffer) << c.what;

        TString ws{'S', c.work, "work"}, bs{'S', c.buffer, "buffer"};
        P_AdoptString(ws, bs, c.refresh, c.copyState);
        EXPECT_EQ(ws.Text, c.wantValue == 2.0 ? "buffer" : "work") << c.what;
        EXPECT_EQ(ws.State, c.wantWork) << c.what;
        EXPECT_EQ(bs.State, c.wantBuffer) << c.what;

        TAuswahlCode wc{'C', c.work, 1}, bc{'C', c.buffer, 2};
        P_AdoptCode(wc, bc, c.refresh, c.copyState);
        // The row's expected number doubles as the expected code, since the working code starts at
        // 1 and the buffer code at 2.
        EXPECT_EQ(wc.Code, static_cast<int>(c.wantValue)) << c.what;
        EXPECT_EQ(bc.State, c.wantBuffer) << c.what;
    }
}

TEST(ValueTakeOver, SelectionTextFollowsOnRefreshOnlyWithMark8)
{
    // State 29 is 16 + 8 + 4 + 1. The working state 5 lacks mark 8, so the first refresh renews
    // the code alone; 13 adds that mark, and the text follows.
    TAuswahl b{'A', 29, 7, "catalogue"};
    TAuswahl w{'A', 5, 3, "own"};
    P_AdoptAuswahl(w, b, true, true);
    EXPECT_EQ(w.Code, 7);
    EXPECT_EQ(w.Text, "own");
    w.State = 13;
    P_AdoptAuswahl(w, b, true, true);
    EXPECT_EQ(w.Text, "catalogue");
    // A new selection brings code and text together.
    TAuswahl fresh{'A', 0, -1, ""};
    P_AdoptAuswahl(fresh, b, false, true);
    EXPECT_EQ(fresh.Code, 7);
    EXPECT_EQ(fresh.Text, "catalogue");
    EXPECT_EQ(fresh.State, 29);
    // The two refreshes left the buffer at 29, which is why the third call could still hand that
    // state on; only the new selection sets it to 0.
    EXPECT_EQ(b.State, 0);
}

TEST(ValueTakeOver, ByKindDispatchesOnTheKindLetter)
{
    // The buffer value is not passed to the call. It is reached from the working value by the
    // distance between the two, so both have to lie in one object here.
    struct Pair {
        TAuswahl e{'A', 0, 0, ""};
        TAuswahl h{'A', 5, 9, "x"};
    };
    // The C++ type is the same for the three letters, so the different result for 'L' can only
    // come from the Kind field. A new pair is built each time because a successful take-over
    // clears the mark of h.
    for (char kind : {'A', 'D', 'L'}) {
        Pair p;
        p.e.Kind = kind;
        P_AdoptByKind(&p.e, f_RecordDistance(p.e, p.h), false, true);
        EXPECT_EQ(p.e.Code, kind == 'L' ? 0 : 9) << kind; // a list-box selection is not a catalogue field
    }
    struct Numbers {
        TZahl e{'R', 0, 1.0};
        TZahl h{'R', 5, 2.0};
    } n;
    P_AdoptByKind(&n.e, f_RecordDistance(n.e, n.h), false, true);
    EXPECT_EQ(n.e.Value, 2.0);
    EXPECT_EQ(n.h.State, 0);
    P_AdoptByKind(std::monostate{}, 0, false, true); // an empty slot does nothing
}

// ---- the take-over of an item ------------------------------------------------------------

class ItemTakeOver : public ::testing::Test {
protected:
    // Google Test runs this once per test, so tests that loop over cases call it again themselves
    // to start each case from a reset project.
    void SetUp() override { vx::test::reset_engine_project(); }
    static TAKManE& E(int a) { return EDaten.AKManE[a]; }
    static TAKManE& H(int a) { return EDaten.AKManH[a]; }
    // Sets what a take-over requires: without both maker and type the sync stops after clearing
    // the portal texts. Maker 3 is also the source of the 1003 in the portal keys.
    static void product(int a, int category)
    {
        E(a).Kategorie.Code = category;
        E(a).Hersteller.Code = 3;
        E(a).Typ.Code = 12;
    }
};

TEST_F(ItemTakeOver, WithoutMakerAndTypeOnlyThePortalTextsGo)
{
    E(1).Kategorie.Code = 30001;
    E(1).Hersteller.Code = 3; // type missing
    for (TString* s : {&E(1).PortalOrdner, &E(1).PortalFilter, &E(1).PortalPfadListe, &E(1).PortalJpgURL})
        s->Text = "portal";
    // A text outside the four portal fields, to show that the clearing does not spread to other
    // strings.
    E(1).KlassifizVorspann.Text = "kept";
    H(1).Dmin = TZahl{'R', 5, 0.08};
    P_SyncAKManSelections(1, false);
    for (TString* s : {&E(1).PortalOrdner, &E(1).PortalFilter, &E(1).PortalPfadListe, &E(1).PortalJpgURL})
        EXPECT_EQ(s->Text, "");
    EXPECT_EQ(E(1).KlassifizVorspann.Text, "kept");
    EXPECT_EQ(E(1).Dmin.Value, 0.0);
    EXPECT_EQ(H(1).Dmin.State, 5); // the mark waits for a product
}

// After a selection the product's portal texts come from the run's portal
// index: the key of the maker (the maker the product is sold under first),
// the key's general entry and its picture. Without an index, and on a
// refresh, they stay as they are.
TEST_F(ItemTakeOver, SelectionFillsThePortalTextsFromTheLoadedIndex)
{
    // An index line is a key and a file joined by a semicolon. The key starts with 1000 plus the
    // maker number, so maker 3 gives 1003 and a product sold under maker 7 gives 1007.
    const std::vector<std::string> index{"1003abc;pics/a.jpg", "1003ALLGEMEIN;general.pdf", "1007ALLGEMEIN;g7.pdf"};
    struct Case {
        const char* what;
        bool loaded, refresh;
        std::int32_t soldUnder;
        const char* folder;
        const char* key;
        const char* entry;
        const char* picture;
    };
    // In the first row the folder already carries its number and matches a line, so its file comes
    // before the general one, and the picture address is the base plus that file. In the second
    // row "abc" becomes "1007abc", which has no line of its own; only the general entry g7.pdf is
    // left, and the picture stays empty.
    for (const Case& c : {
             Case{"own folder key", true, false, 0, "1003abc", "1003abc;", "pics/a.jpg;general.pdf",
                  "http://127.0.0.1/portal/pics/a.jpg"},
             Case{"sold under maker 7", true, false, 7, "abc", "1007abc;;", "g7.pdf", ""},
             Case{"no index", false, false, 0, "1003abc", "old", "old", "old"},
             Case{"refresh", true, true, 0, "1003abc", "old", "old", "old"},
         }) {
        SetUp();
        vx::gOnline.PortalBase = "http://127.0.0.1/portal";
        // The index is global to the run, so the row without one has to empty it explicitly or it
        // would inherit the list of the row before.
        vx::gOnline.PortalIndex = c.loaded ? index : std::vector<std::string>{};
        product(1, 30001);
        E(1).UeNaHerNr.Code = c.soldUnder;
        H(1).PortalOrdner = TString{'S', 5, c.folder};
        // "old" separates a field left alone from one that was emptied. The folder is not preset,
        // since it arrives from the buffer.
        for (TString* s : {&E(1).PortalFilter, &E(1).PortalPfadListe, &E(1).PortalJpgURL}) s->Text = "old";
        P_SyncAKManSelections(1, c.refresh);
        EXPECT_EQ(E(1).PortalFilter.Text, c.key) << c.what;
        EXPECT_EQ(E(1).PortalPfadListe.Text, c.entry) << c.what;
        EXPECT_EQ(E(1).PortalJpgURL.Text, c.picture) << c.what;
    }
}

TEST_F(ItemTakeOver, LinerMaterialCodesAreRaisedBy1000)
{
    product(1, 30001);
    // The values sit on the edges of the range: 0 and 999 gain 1000, while 1000 is already high
    // enough and the negative -1 passes unchanged.
    for (auto [given, stored] : {std::pair{0, 1000}, {999, 1999}, {1000, 1000}, {-1, -1}}) {
        // Marked anew on each pass, because the sync before it has used up the state 5.
        H(1).XLMat = TAuswahl{'A', 5, given, ""};
        P_SyncAKManSelections(1, false);
        EXPECT_EQ(E(1).XLMat.Code, stored) << given;
    }
}

TEST_F(ItemTakeOver, SideStatesAreCopiedOnlyForTheSecondSectionOfATwoSectionProduct)
{
    for (int category : {30001, 36001}) {
        SetUp();
        product(1, category);
        const bool two = category == 36001;
        for (int i = 1; i <= 2; ++i) {
            // The factor i gives the sections different sizes, 0.1 and 0.2, so a mix-up between
            // them would show.
            H(1).QS[i].QX = TZahl{'R', 21, 0.1 * i};
            H(1).QS[i].QY = TZahl{'R', 21, 0.1 * i};
            E(1).QS[i].QX.State = 0;
            E(1).QS[i].QY.State = 0;
        }
        P_SyncAKManSelections(1, false);
        for (int i = 1; i <= 2; ++i) {
            EXPECT_DOUBLE_EQ(E(1).QS[i].QX.Value, 0.1 * i) << category << " section " << i;
            // The value arrives in all four combinations, but the state 21 only in section 2 of
            // category 36001. The others behave like the rule's row that copies the value without
            // the state.
            const std::int32_t want = (two && i == 2) ? 21 : 0;
            EXPECT_EQ(E(1).QS[i].QX.State, want) << category << " section " << i;
            EXPECT_EQ(E(1).QS[i].QY.State, E(1).QS[i].QX.State) << category << " section " << i;
            EXPECT_EQ(H(1).QS[i].QY.State, H(1).QS[i].QX.State);
        }
    }
}

TEST_F(ItemTakeOver, ApprovalTextLosesItsSubjectAndTheCatalogueRadiusIsKept)
{
    product(1, 30001);
    // The leading blank goes, and the text is cut at the closing bracket, which is dropped
    // together with what follows it.
    H(1).Zulassungen = TString{'S', 5, " Z-7.2-3301 (DIBt) Abgasleitung"};
    H(1).QS[1].QForm = TAuswahl{'A', 5, 3, ""};
    H(1).QS[1].QX = TZahl{'R', 5, 0.2};
    H(1).QS[1].EckenRadius = TZahl{'R', 5, 0.03};
    P_SyncAKManSelections(1, false);
    EXPECT_EQ(E(1).Zulassungen.Text, "Z-7.2-3301 (DIBt");
    EXPECT_DOUBLE_EQ(E(1).QS[1].EckenRadius.Value, 0.03);
    // The radius comes with state 5, that is 4 + 1, and loses the 1. Under the rule above, a
    // refresh passes over a working value without that mark.
    EXPECT_EQ(E(1).QS[1].EckenRadius.State, 4); // no longer left to the program
}

TEST_F(ItemTakeOver, WallPartFollowsTheBufferOnRefresh)
{
    product(1, 36001); // flue section 1 of two
    for (int p = 1; p <= 2; ++p) {
        // State 5 on the working side is needed, because a refresh renews only values that carry
        // both marks 1 and 4.
        E(1).Mantel[p].Dicke = TZahl{'R', 5, 0.01};
        H(1).Mantel[p].Dicke = TZahl{'R', 5, 0.05};
    }
    P_SyncAKManWallPart(1, 1, true);
    EXPECT_DOUBLE_EQ(E(1).Mantel[1].Dicke.Value, 0.05);
    EXPECT_DOUBLE_EQ(E(1).Mantel[2].Dicke.Value, 0.05); // the shaft goes with the flue section
    // Only the values are set back. The states remain 5 and the refresh has not used up the
    // buffer's marks, so the next call can take the 0.05 again.
    E(1).Mantel[1].Dicke.Value = 0.01;
    E(1).Mantel[2].Dicke.Value = 0.01;
    P_SyncAKManWallPart(1, 2, true);
    // The coupling runs one way: refreshing part 1 brings part 2 along, but refreshing part 2
    // leaves part 1 at 0.01.
    EXPECT_DOUBLE_EQ(E(1).Mantel[1].Dicke.Value, 0.01);
    EXPECT_DOUBLE_EQ(E(1).Mantel[2].Dicke.Value, 0.05);
}

TEST_F(ItemTakeOver, ClearItemResetsStatesAndKeepsValues)
{
    product(1, 30001);
    E(1).Tmax = TZahl{'R', 21, 673.0};
    // The second section is included to show that clearing reaches it even for category 30001,
    // which the take-over does not treat as a two-section product.
    E(1).QS[2].QX = TZahl{'R', 5, 0.3};
    E(1).BezCE.State = 0;
    P_ClearAKManItem(1);
    EXPECT_EQ(E(1).Tmax.State, 0);
    EXPECT_EQ(E(1).Tmax.Value, 673.0);
    EXPECT_EQ(E(1).QS[2].QX.State, 0);
    // This field is the exception to the reset: it goes to 3, and as it was set to 0 above, the 3
    // must come from the call.
    EXPECT_EQ(E(1).BezCE.State, 3);
}

// The catalogue columns of a flue product follow these tables; the order is
// part of the catalogue format.
TEST_F(ItemTakeOver, FieldTablesInCatalogueOrder)
{
    TAKManE& h = H(5);
    // The empty entry at index 19 holds a column that has no field. Without it PortalOrdner and
    // the fields after it would move up by one and read their neighbour's column.
    std::vector<TValueRef> want = {&h.Kategorie, &h.KlassifizFuer, &h.Klassifiz, &h.KlassifizTeil, &h.Tmax,
                                   &h.NPH, &h.FU, &h.Korr, &h.RussB, &h.XC, &h.XTR, &h.XL, &h.XV, &h.XLMat,
                                   &h.XLDicke, &h.XOrt, &h.XBrand, &h.XAussen, &h.FUPellets, std::monostate{},
                                   &h.PortalOrdner, &h.QS[1].QForm, &h.Dmin, &h.Dmax, &h.QS[1].EckenRadius,
                                   &h.DANr, &h.IWRauh[1], &h.MArt[1], &h.Mantel[1].Bez, &h.Mantel[1].Dicke,
                                   &h.Mantel[1].Wdw};
    for (int j = 1; j <= 2; ++j)
        for (TValueRef r : {TValueRef{&h.Schicht(1, j).Mat}, TValueRef{&h.Schicht(1, j).Dicke},
                            TValueRef{&h.Schicht(1, j).Wlz}})
            want.push_back(r);
    for (TValueRef r : {TValueRef{&h.iGeoDicke}, TValueRef{&h.iMufDicke}, TValueRef{&h.RiSpaMatE},
                        TValueRef{&h.RiSpaWLZ}, TValueRef{&h.Zulassungen}, TValueRef{&h.ZulGegenstand},
                        TValueRef{&h.ZulGueltigBis}, TValueRef{&h.ZulassungenX}, TValueRef{&h.ZulassungenXX},
                        TValueRef{&h.DownLE1}, TValueRef{&h.DownLE2}, TValueRef{&h.DownCE}, TValueRef{&h.DownZ1},
                        TValueRef{&h.DownZ2}, TValueRef{&h.SpezWidANr}, TValueRef{&h.TessmarQV}})
        want.push_back(r);
    // 31 leading fields, 2 layers of 3 fields and 16 closing fields make 53, so the second section
    // starts at index 53.
    ASSERT_EQ(want.size(), 53u);
    std::vector<TValueRef> second = {&h.QS[2].QForm, &h.QS[2].QX, &h.QS[2].QY, &h.QS[2].EckenRadius, &h.IWRauh[2],
                                     &h.MArt[2], &h.Mantel[2].Bez, &h.Mantel[2].Dicke, &h.Mantel[2].Wdw};
    for (int j = 1; j <= 3; ++j)
        for (TValueRef r : {TValueRef{&h.Schicht(2, j).Mat}, TValueRef{&h.Schicht(2, j).Dicke},
                            TValueRef{&h.Schicht(2, j).Wlz}})
            second.push_back(r);
    for (TValueRef r : {TValueRef{&h.XXL}, TValueRef{&h.XXZulassung}, TValueRef{&h.XXZulGegenstand},
                        TValueRef{&h.XXZulGueltigBis}})
        second.push_back(r);
    // 9 fields, 3 layers of 3 and 4 closing fields make 22. They fill indexes 53 to 74, and the
    // next field stands at 75.
    ASSERT_EQ(second.size(), 22u);

    for (int part2 : {2, 1}) {
        AKFieldTable t;
        P_AKManFieldPtrs(5, 1, part2, t);
        for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(t[static_cast<long>(i)], want[i]) << i;
        // For a product with one section the 22 places stay empty instead of being closed up, so
        // KlassifizVorspann keeps index 75 in both cases.
        for (std::size_t i = 0; i < second.size(); ++i)
            EXPECT_EQ(t[static_cast<long>(53 + i)], part2 == 2 ? second[i] : TValueRef{}) << 53 + i;
        EXPECT_EQ(t[75], TValueRef{&h.KlassifizVorspann});
        for (long i = 76; i <= 80; ++i) EXPECT_EQ(t[i], TValueRef{}) << i;
    }

    AKFieldTable p;
    P_AKManPartFieldPtrs(5, 1, 2, p);
    // This shorter table has an order of its own: the first 8 entries, up to TessmarQV, come
    // before the 7 of the second section, of which only one layer appears.
    const std::vector<TValueRef> part = {
        &h.QS[1].QY,       &h.Mantel[1].Dicke, &h.Schicht(1, 1).Dicke, &h.Schicht(1, 2).Dicke, &h.IWRauh[1],
        &h.Mantel[1].Wdw,  &h.QS[1].NWBez,     &h.TessmarQV,           &h.QS[2].QForm,          &h.QS[2].QX,
        &h.QS[2].QY,       &h.Mantel[2].Dicke, &h.Schicht(2, 1).Dicke, &h.IWRauh[2],            &h.Mantel[2].Wdw};
    for (std::size_t i = 0; i < part.size(); ++i) EXPECT_EQ(p[static_cast<long>(i)], part[i]) << i;
    EXPECT_EQ(p[15], TValueRef{});
    // The same table is filled again on purpose. Slot 8 held a field of the second section after
    // the first call, so finding it empty shows that old entries do not linger.
    P_AKManPartFieldPtrs(5, 2, 1, p);
    EXPECT_EQ(p[7], TValueRef{&h.TessmarQV});
    EXPECT_EQ(p[8], TValueRef{}); // only part 1 governs the second part's fields
}

} // namespace
