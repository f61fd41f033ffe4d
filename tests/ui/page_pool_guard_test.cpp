// Every registered page builder runs on a project with one and on one with
// two heat generators; none may ask a pool of its host form for more
// elements than the form holds (the page would lose rows, labels or
// buttons without a word).
#include "core/ids/page_ids.h"
#include "modules/masonry/masonry_state.h"
#include "air/pages/network_pages.h"
#include "air/network_queries.h"
#include "air/pages/network_tables.h"
#include "air/pages/room_page_services.h"
#include "calc/topology/installation_topology.h"
#include "core/records/working_records.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "shell/approvals/approval_search.h"
#include "shell/shell_service.h"
#include "shell/help/topic_guide.h"
#include "shell/start/startup.h"
#include "shell/users/users.h"
#include "tests/support/nine_room_network.h"
#include "modules/ceramic_liner/ceramic_liner_state.h"
#include "modules/soot_fire/soot_fire.h"
#include "tests/support/ceramic_liner_project.h"
#include "tests/support/project_builder.h"
#include "tests/support/soot_fire_project.h"
#include "tests/support/registered_pages.h"
#include "tests/support/boiler_installations.h"
#include "calc/run/compute_all.h"
#include "calc/run/run_projects.h"
#include "exchange/partner_interface.h"
#include "ui/builders/page_builders.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "calc/topology/letter_sets.h"
#include "texts/texts_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace vx::widgets;

namespace {

// "page/form kind pool" for every pool that refused an element while the page (with
// its parents) was built.
std::vector<std::string> pool_overruns()
{
    std::vector<std::string> found;
    for (int p = 1; p <= 179; ++p) {
        if (!Abla[p].Builder || !f_PageHostForm(p)) continue;
        // Only the refusals of this page's build count: forms it does not
        // build keep what an earlier page left.
        for (int kind = fkE2B; kind <= fkErg1; ++kind) {
            TvxForm* f = FormTable[kind];
            if (!f) continue;
            f->Rows.Refused = f->Labels.Refused = f->Frames.Refused = f->RowShapes.Refused = 0;
            f->ColShapes.Refused = f->Panels.Refused = f->Buttons.Refused = f->Grids.Refused = 0;
        }
        P_MarkPageChain(static_cast<std::uint8_t>(p));
        P_BuildPage(static_cast<std::uint8_t>(p), 0);
        for (int kind = fkE2B; kind <= fkErg1; ++kind) {
            const TvxForm* f = FormTable[kind];
            if (!f) continue;
            const std::string at = std::to_string(p) + "/" + std::to_string(kind) + " ";
            if (f->Rows.Refused) found.push_back(at + "Rows");
            if (f->Labels.Refused) found.push_back(at + "Labels");
            if (f->Frames.Refused) found.push_back(at + "Frames");
            if (f->RowShapes.Refused) found.push_back(at + "RowShapes");
            if (f->ColShapes.Refused) found.push_back(at + "ColShapes");
            if (f->Panels.Refused) found.push_back(at + "Panels");
            if (f->Buttons.Refused) found.push_back(at + "Buttons");
            if (f->Grids.Refused) found.push_back(at + "Grids");
        }
    }
    return found;
}

class PagePoolGuard : public ::testing::TestWithParam<int> {
protected:
    void start(int heatGenerators)
    {
        vx::test::ProjectBuilder b;
        b.strand(heatGenerators).finish();
        reset_application_state();
        set_backend(&backend);
        P_InitScreen();
        P_InitColours();
        P_CreateHostForms();
        vx::test::register_program_pages();
        P_FillPageTable(true);
        UiVisible = true;
    }
    void TearDown() override
    {
        vx::reset_forms_state();
        reset_application_state();
        UiVisible = false;
    }
    TRecordingBackend backend;
};

TEST_P(PagePoolGuard, NoPageRunsAPoolOut)
{
    start(GetParam());
    EXPECT_EQ(pool_overruns(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(HeatGenerators, PagePoolGuard, ::testing::Values(1, 2));

TEST_F(PagePoolGuard, FullestHeatGeneratorProject)
{
    // 30 heat-generator data sets; the first a masonry heater with module A.
    start(30);
    std::vector<std::string> sets;
    for (int i = 1; i <= 30; ++i) sets.push_back(vx::test::letters({i}));
    EDaten.E2B.WerzEN = 30;
    for (int i = 1; i <= 30; ++i) EDaten.E2B.WerzES[i].Text = sets[static_cast<std::size_t>(i - 1)];
    TWerzE& w = EDaten.WerzE[1];
    w.KategorieVorwahl = w.Kategorie = vx::test::sel(91);
    w.Brennstoff = vx::test::sel(50);
    w.QN[2] = vx::test::num(8.0);
    UserCfg.Sprache = vx::test::sel(1);
    TrolSwitch = true;
    EXPECT_EQ(pool_overruns(), std::vector<std::string>{});
}

// The overview of a nine-room combustion-air network is the fullest page
// of its form: a line per room with its load label and link picture, the
// column headings, use and house pictures, and in the compact view the
// outside-air column as well.
TEST_F(PagePoolGuard, NineRoomNetworkInBothViews)
{
    start(1);
    vx::test::nine_room_network(1, true);
    EDaten.LvbE[1].LvbVLHaustyp.Code = 8;
    for (int r = 1; r <= 9; ++r)
        for (int j = 1; j <= 2; ++j) EDaten.LvbE[1].RaumE[r].RZusFeuE[j].Kategorie.Code = j == 1 ? 53 : 91;
    for (int view : {1, 2}) {
        LvbViewMode = view;
        EXPECT_EQ(pool_overruns(), std::vector<std::string>{}) << "view " << view;
    }
}

// The module pages at their fullest: four wall layers with verdict and
// course, the ceramic liner on five strands with its result table.
TEST_F(PagePoolGuard, FullestModuleProject)
{
    start(1);
    P_IvsDefaults();
    vx::test::set_free_standing_flue_designed();
    vx::test::set_free_standing_flue_four_layers();
    ASSERT_NE(f_IvsCalculate(1), 0);
    vx::test::set_ceramic_liner_applicable(true, 5);
    TessmarState = 1;
    TessmarObject.ResultCode = 1;
    EDaten.AdrE.SubAdresse[1].Item[15].Text = "office@example.org";
    EXPECT_EQ(pool_overruns(), std::vector<std::string>{});
}

// The search pages with every setting given: each clear button is enabled and
// the draught sign row shows.
TEST_F(PagePoolGuard, SearchPagesWithEveryFilterSet)
{
    start(1);
    TUserCfg& u = UserCfg;
    for (TAuswahl* a : {&u.WerzSuchKategorie, &u.WerzSuchHer[1], &u.WerzSuchHer[2], &u.WerzSuchHer[3],
                        &u.WerzSuchBrennstoff, &u.WerzSuchJahr, &u.WerzSuchMerkmal, &u.SchoSuchKategorie,
                        &u.SchoSuchHersteller, &u.SchoSuchNPH, &u.SchoSuchDW, &u.SchoSuchSO, &u.SchoSuchMerkmal})
        a->Code = 2;
    u.WerzSuchFabrikat.Text = u.SchoSuchFabrikat.Text = "Kessel";
    for (TZahl* z : {&u.WerzSuchQNUG, &u.WerzSuchQNOG, &u.WerzSuchPWUG, &u.WerzSuchPWOG}) z->Value = 10;
    u.WerzSuchTWUG.Value = u.WerzSuchTWOG.Value = u.SchoSuchT.Value = 400;
    u.WerzSuchDUG.Value = u.WerzSuchDOG.Value = 0.13;
    u.WerzSuchPWVZ.Code = -1;
    EXPECT_EQ(pool_overruns(), std::vector<std::string>{});
}

TEST_F(PagePoolGuard, FindsABuilderThatAsksTooMuch)
{
    start(1);
    // Page 25 lives on the second input form (80 labels); its parent 24 on
    // the first (20 labels).
    P_RegisterPageBuilder(page_id::AddressClient, [](TvxForm& form) {
        std::int32_t y = 0;
        for (int i = 0; i < 81; ++i) P_LabelRight(&form, y, 2, "x");
    });
    P_RegisterPageBuilder(page_id::AddressOverview, [](TvxForm& form) {
        std::int32_t y = 0;
        for (int i = 0; i < 21; ++i) P_LabelRight(&form, y, 2, "x");
    });
    P_FillPageTable(true);
    // Page 25 is built with its parent, so the parent's overrun shows there
    // too, and so it does on the other address pages under page 24.
    EXPECT_EQ(pool_overruns(), (std::vector<std::string>{"24/3 Labels", "25/3 Labels", "25/4 Labels", "26/3 Labels",
                                                         "27/3 Labels", "28/3 Labels"}));
}


// The result pages of computed runs: the overview of 30 heat generators
// (two grids of many columns) and two oil boilers on one chimney.
TEST_F(PagePoolGuard, ComputedResultPagesStayWithinTheirPools)
{
    for (void (*project)() : {+[] { vx::test::gas_boiler_strands(5, 6, 0.45, 3.0); }, +[] { vx::test::two_oil_boilers(); }}) {
        start(1);
        vx::test::reset_engine_project();
        project();
        ASSERT_TRUE(f_ComputeAll(false, ""));
        ResultSelection = 1000;
        P_FillPageTable(true);
        EXPECT_EQ(pool_overruns(), std::vector<std::string>{});
        for (int code : {1900, 1910, 1925, 1930, 1940, 1990}) {
            ResultSelection = code;
            EXPECT_EQ(pool_overruns(), std::vector<std::string>{}) << code;
        }
    }
}

// The fullest masonry heater: module A, grate, glass door, tapering passes
// and all 20 passes in the pass table (its form holds 100 rows, 20 buttons).
TEST_F(PagePoolGuard, FullestMasonryHeater)
{
    start(1);
    UserCfg.Sprache = vx::test::sel(1);
    TrolSwitch = true;
    TWerzE& w = EDaten.WerzE[1];
    w.KategorieVorwahl = w.Kategorie = vx::test::sel(91);
    w.Brennstoff = vx::test::sel(80);
    w.GO.QN = vx::test::num(10.0);
    w.GO.Bauart = vx::test::sel(20);
    w.GO.AbstandZuVerkleidung = vx::test::num(0.12);
    w.GO.Rost.Code = 2;
    w.GO.Glastuer.Code = 2;
    THGZE& h = EDaten.HGZE[1];
    h.QAbnehmend.Code = 2;
    h.ZugAnz = vx::test::sel(20);
    for (int j = 1; j <= 20; ++j) h.Zug[j].L = vx::test::num(6.0); // 120 m: every row crossed
    CurrentWerz = 1;
    EXPECT_EQ(pool_overruns(), std::vector<std::string>{});
}

// The connecting-piece geometry and accessory pages at their fullest: a set
// per connecting piece, the stabiliser and the silencer with three
// extensions in the first piece. Five of the eight fitting lines are in use:
// a used line takes five rows, and the fittings page's form holds 30.
TEST_F(PagePoolGuard, FullestConnectorGeometryAndAccessoryProject)
{
    start(6);
    const std::int32_t pieces = f_VerbSectionCount(0);
    ASSERT_GT(pieces, 6);
    EDaten.E2B.VGeoEN = pieces;
    for (int n = 1; n <= pieces; ++n) {
        EDaten.E2B.VGeoES[n].Text = vx::test::letters({n});
        TAKGeoE& g = EDaten.AKGeoE[n + 33];
        g.H = vx::test::num(-1.0);
        g.L = vx::test::num(3.0);
        for (int r = 1; r <= 5; ++r) {
            g.Wid[r].Anz = vx::test::sel(2);
            g.Wid[r].Art = vx::test::sel(1, "Bend");
        }
    }
    TKonzepE& k = EDaten.KonzepE;
    k.NLVVorh = vx::test::yes();
    k.NLV.EinbauOrt = vx::test::sel(1);
    k.NLV.EinbauAbsNr = vx::test::sel(1);
    k.NLV.Hersteller = vx::test::sel(5, "Maker");
    k.NLV.Typ = vx::test::sel(2, "Type");
    k.NLV.TypInfo.Text = "info";
    k.ASDVorh = vx::test::yes();
    k.ASDAnzahl = vx::test::sel(1);
    TASD& a = k.ASD[1];
    a.EinbauOrt = vx::test::sel(1);
    a.EinbauAbsNr = vx::test::sel(1);
    a.Hersteller = vx::test::sel(5, "Maker");
    a.Typ = vx::test::sel(4, "Type");
    a.TypInfo.Text = "info";
    a.ErweiterungVorh = vx::test::yes();
    for (int x = 1; x <= 3; ++x) a.Erweiterung[x].Typ = vx::test::sel(11, "Extension");
    SelectedElement = 1;
    EXPECT_EQ(pool_overruns(), std::vector<std::string>{});
}

// The concept, accessory and fan pages on the fullest concept: 30 strands of
// 10 heat generators with three common sections each, both fans, the
// nozzle, a silencer and a draught stabiliser.
TEST_F(PagePoolGuard, FullestConceptWithEveryAccessory)
{
    start(1);
    TKonzepE& k = EDaten.KonzepE;
    k.xAnzE.Code = 30;
    for (int s = 1; s <= 30; ++s) {
        k.AnzWiE[s].Code = 110;
        k.VerbSubAbs[s].Code = 3;
    }
    for (TAuswahlCode* c : {&k.SKVVorh, &k.VEVVorh, &k.DueseVorh, &k.ASDVorh, &k.NLVVorh, &k.Verlaengerung}) c->Code = 2;
    for (TSKV* f : {&k.SKV, &k.VEV}) {
        f->Hersteller.Code = 5;
        f->Typ.Code = 1;
        f->Regelbar.Code = 2;
        f->DrehzahlBezug.Value = f->Drehzahl0.Value = f->Drehzahl.Value = 1400;
        f->DrehzahlMin.Value = 500;
        f->DrehzahlMax.Value = 1400;
        f->Vmin0.Value = 100;
        f->Vmax0.Value = 600;
        f->a[0].Value = 150;
    }
    k.MuendWid.Art.Code = 91;
    k.MuendWid.Info.Text = "Hinweis";
    P_FillPageTable(true);
    EXPECT_EQ(pool_overruns(), std::vector<std::string>{});
    // One strand: the second fan and its curve page are reachable too.
    k.xAnzE.Code = 1;
    k.SKVVorh.Code = 1;
    P_FillPageTable(true);
    EXPECT_EQ(pool_overruns(), std::vector<std::string>{});
}

// The address pages at their fullest: four addresses with every item, mail
// and web addresses (their buttons), the partner-interface copy of the
// designation and the 768 layout with the remarks button.
TEST_F(PagePoolGuard, FourFullAddressesUnderAPartnerInterface)
{
    start(1);
    LayoutHeight = 768;
    UserCfg.Sprache = vx::test::sel(1);
    InterfaceMode = 1;
    for (int n = 1; n <= 4; ++n) {
        TAdresse& a = EDaten.AdrE.SubAdresse[n];
        a.Id.Text = "Adresse " + std::to_string(n);
        for (int i = 1; i <= 20; ++i) a.Item[i].Text = "Zeile " + std::to_string(i);
        a.Item[15].Text = "post@adresse.example";
        a.Item[16].Text = "www.adresse.example";
        a.Notiz.Text = "Bemerkung";
    }
    EXPECT_EQ(pool_overruns(), std::vector<std::string>{});
    InterfaceMode = 0;
}

} // namespace

namespace {

// The outlet position page at its fullest: dimension mode with the region
// rules, every dimension row open, both rules met (angles, warning); the
// surroundings page with an extension piece in length mode, the cladding
// page with layers in both zones, and 30 damper sets with a maker and type.
TEST_F(PagePoolGuard, FullestOutletSurroundingsAndDamperPages)
{
    start(30);
    // The second norm series brings the region rules.
    CommonData2.NormEFB[1].Code = 211;
    CommonData2.NormMFB[1].Code = 212;
    TKonzepE& k = EDaten.KonzepE;
    k.Verlaengerung = vx::test::yes();
    k.LageVerlauf = vx::test::sel(1);
    CommonData0.StaubereichEingabe = vx::test::sel(2);
    TMuendung& m = k.MuendungE;
    m.Region = vx::test::sel(1);
    m.PL.State = 1;
    m.mueH = vx::test::num(0.3);
    m.mueD = vx::test::num(1.5);
    m.mueW = vx::test::num(30);
    m.mueVbr = vx::test::sel(1);
    m.mueDFi = vx::test::num(2);
    m.mueL = vx::test::num(12);
    m.mueS0 = vx::test::num(13);
    m.mueS1 = vx::test::num(14);
    m.mueS2 = vx::test::num(15);
    CommonData0.AlterSObfLenAnt = CommonData0.AlterSVObfLenAnt = vx::test::sel(1);
    EDaten.SObfGanzFrei = EDaten.SVObfGanzFrei = vx::test::no();
    EDaten.xSZusSchichtVorh[1] = EDaten.xSZusSchichtVorh[2] = vx::test::yes();
    EDaten.SZusSchichtImFreienBekannt = vx::test::yes();
    EDaten.SZusSchichtImFreienWDW01 = vx::test::no();
    EDaten.E2B.WAKEN = 30;
    for (int i = 1; i <= 30; ++i) {
        EDaten.E2B.WAKES[i].Text = vx::test::letters({i});
        TWAKE& d = EDaten.WAKE[i];
        d.Vorh = vx::test::yes();
        d.Hersteller = vx::test::sel(5, "Generic");
        d.Typ = vx::test::sel(1, "Motorised DN 130");
        d.TypInfo.Text = "1;;00";
    }
    UserCfg.Sprache = vx::test::sel(1);
    EXPECT_EQ(pool_overruns(), std::vector<std::string>{});
    // The fixture reaches the fullest form of page 117: both sketches, the
    // warning picture and the angle labels.
    P_MarkPageChain(page_id::ChimneyFittings);
    P_BuildPage(page_id::ChimneyFittings, 0);
    const TvxForm* f = FormTable[fkDat0];
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Panels.Used, 3);
    EXPECT_GE(f->Labels.Used, 6);
}

// The network pages at their fullest: a nine-room network with inlets, a
// supply and an exhaust duct of three sections, tilted windows, exhaust
// appliances and inlets in every room, calculated, each result group in
// both views of page 144.
TEST_F(PagePoolGuard, FullestNetworkPagesInBothViews)
{
    start(1);
    vx::test::nine_room_network(1, true);
    TLvbE& l = EDaten.LvbE[1];
    l.RaumE[1].RZulArtE.Code = 13;
    l.RaumE[1].RAblArtE.Code = 23;
    for (int k = 1; k <= 3; ++k) {
        l.LKSubAbs[k].Code = 3;
        LKanSectionSel[k].Code = 3;
    }
    for (int r = 1; r <= 9; ++r) {
        TRaumE& room = l.RaumE[r];
        room.RKippFenVorhE.Code = 2;
        room.RKippFenAnzE.Code = 1;
        for (int j = 1; j <= 2; ++j) {
            room.RZusAblE[j].Kategorie.Code = j == 1 ? 11 : 21;
            room.RALD[j].Anzahl.Code = 2;
            room.RALD[j].Hersteller.Code = 5;
            room.RZusFeuE[j].Kategorie.Code = j == 1 ? 53 : 91;
        }
    }
    EDaten.AdrE.SubAdresse[1].Item[15].Text = "planer@example.org";
    (void)f_LvbCalcOne(1);
    for (int view : {1, 2})
        for (std::int32_t choice : {99, 101, 201}) {
            LvbViewMode = view;
            LvbResultSelector.Code = choice;
            EXPECT_EQ(pool_overruns(), std::vector<std::string>{}) << "view " << view << " choice " << choice;
        }
}

} // namespace

// The heat-generator detail pages on their fullest data: 30 data sets, the
// current one a pellet boiler with fan, a minimal load, measured emissions
// with NOx and hydrocarbons, a separate diverter given by its
// characteristic, a heat exchanger and the combustion-air connection, in
// expert mode with the diagnostic switch.
TEST_F(PagePoolGuard, FullestHeatGeneratorDetailPages)
{
    start(30);
    EDaten.E2B.WerzEN = 30;
    for (int i = 1; i <= 30; ++i) EDaten.E2B.WerzES[i].Text = vx::test::letters({i});
    for (int set : {1, 30}) {
        TWerzE& w = EDaten.WerzE[set];
        w.KategorieVorwahl = w.Kategorie = vx::test::sel(57);
        w.MitGeblaese = vx::test::code(2);
        w.Brennstoff = vx::test::sel(50);
        w.QNminAngegeben = vx::test::code(2);
        w.QN[2] = vx::test::num(20.0, 11);
        w.QN[1] = vx::test::num(6.0, 11);
        w.BIVStufe = vx::test::sel(1);
        for (TZahl* z : {&w.BIVCO, &w.BIVStaub, &w.BIVEta, &w.BIVNOx, &w.BIVCnHm}) *z = vx::test::num(0.1);
        for (TString* s : {&w.BIVCODatum, &w.BIVStaubDatum, &w.BIVEtaDatum, &w.BIVNOxDatum, &w.BIVCnHmDatum})
            s->Text = "01.01.2024";
        w.BIVQuelle = vx::test::sel(2);
        w.BIVBem.Text = "Messung";
        w.DownHE1.Text = ">Z-43.1-1";
        w.DownHE2.Text = ">Z-43.1-2";
        w.QSAuto = vx::test::code(1);
        w.WLAVorh = vx::test::code(2);
        w.WLALage = vx::test::sel(1);
        w.Kennlinie.Art = vx::test::sel(12);
        TRSS& r = EDaten.RSSE[set];
        r.Vorh = vx::test::code(2);
        r.ImWErz = vx::test::code(1);
        r.Hersteller = vx::test::sel(5, "Allgemein");
        r.Typ = vx::test::sel(1, "DN 110");
        r.AlterZetaDP = vx::test::sel(3);
        EDaten.WTE[set].Vorh = vx::test::code(2);
    }
    CommonData1.GutachterModus = vx::test::code(2);
    TestFlags = 1;
    EXPECT_EQ(pool_overruns(), std::vector<std::string>{});
    // The temperature curves of the minimal load fill page 66 otherwise.
    EDaten.WerzE[1].Kennlinie.Art = vx::test::sel(21);
    EXPECT_EQ(pool_overruns(), std::vector<std::string>{});
    TestFlags = 0;
}

// The fullest chimney product: two parts with an air shaft, the extension
// piece, a maker with info texts and approvals, designation notes.
TEST_F(PagePoolGuard, FullestChimneyProductProject)
{
    for (std::int32_t kategorie : {31100, 36001}) {
        start(2);
        EDaten.KonzepE.Verlaengerung = vx::test::code(2);
        EDaten.KonzepE.SchoSubAbs = vx::test::sel(3);
        TAKManE& p = EDaten.AKManE[1];
        p.Kategorie = vx::test::sel(kategorie);
        p.Hersteller = vx::test::sel(7, "Maker");
        p.UeNaHerNr = vx::test::sel(7);
        p.Typ = vx::test::sel(3, "Type");
        p.TypInfo.Text = "info";
        p.HerstInfo.Text = "maker";
        p.RiSpaMatE = vx::test::sel(520);
        p.MArt[1] = p.MArt[2] = vx::test::sel(1);
        p.DownLE1.Text = ">LE_0001";
        p.DownLE2.Text = ">LE_0002";
        p.DownCE.Text = ">CE_0001";
        p.DownZ1.Text = ">Z-7.1-3456";
        p.DownZ2.Text = ">Z-7.1-9999";
        DesignationNotes(1, 1) = 30210;
        CommonData0.AlterSystemKlass[2] = vx::test::sel(1);
        UserCfg.SchoHerListe = vx::test::sel(3);
        P_NormalizeAllE2BLists();
        P_FillPageTable(true);
        EXPECT_EQ(pool_overruns(), std::vector<std::string>{}) << kategorie;
    }
}

// The fullest print pages: every part and address switch on, six
// attachments, a logo and a letterhead, the telephone line and an address
// font of its own, the expert mode and single-occupancy results.
TEST_F(PagePoolGuard, FullestPrintPages)
{
    start(1);
    const std::string dir = std::string(VX_TEST_TMP) + "/pool_guard_print";
    std::filesystem::create_directories(dir);
    const std::string doc = dir + "/Anlage.rtf";
    std::ofstream(doc) << "{\\rtf1 Attachment\\par}";
    // A 40 x 20 pixel 24-bit picture.
    std::string bmp(54 + 120 * 20, '\0');
    auto put = [&bmp](int at, std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i) bmp[static_cast<std::size_t>(at + i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put(2, static_cast<std::uint32_t>(bmp.size()), 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, 40, 4);
    put(22, 20, 4);
    put(26, 1, 2);
    put(28, 24, 2);
    const std::string logo = dir + "/Logo.bmp";
    std::ofstream(logo, std::ios::binary) << bmp;
    TUserCfg& u = UserCfg;
    u.xAktDrucker.Code = 101;
    ResultsValid = 1;
    for (TAuswahlCode* c : {&u.DruDIN, &u.DruVBR, &u.DruObT, &u.DruRUB, &u.DruTROL, &u.DruBImSchV, &u.DruBV, &u.DruBSM,
                            &u.DruFirma, &u.DruBem, &u.DruGrafik})
        c->Code = 2;
    for (int n = 0; n <= 5; ++n) {
        u.DruAnhang[n].Code = 2;
        u.AnhangPfad[n].Text = doc;
        u.AnhangAuswahlS[n].Text = "Anlage";
    }
    CommonData1.GutachterModus.Code = 2;
    TDrucker& L = u.Drucker[1];
    L.LogoPfad.Text = logo;
    L.FirKoPfad.Text = doc;
    L.AdrTelDrucken.Code = 2;
    L.AdrSchriftIdSchrift.Code = 1;
    L.PictoGenerell.Code = 2;
    L.Typ.Text = "Tobit Fax";
    EXPECT_EQ(pool_overruns(), std::vector<std::string>{});
    std::filesystem::remove_all(dir);
}

// The guide window with its own small pools, on one and two heat generators
// with every topic the list offers, and the approval search with a long
// result list.
TEST_F(PagePoolGuard, GuideAndApprovalSearch)
{
    for (int heaters : {1, 2}) {
        start(heaters);
        UserCfg.Sprache = vx::test::sel(1);
        ASSERT_NE(P_CreateWoFiForm(), nullptr);
        ZulList.clear();
        for (int i = 0; i < 500; ++i) ZulList.push_back(std::to_string(i + 1) + ";;;Aw_Zul;;;Z-7.1-" + std::to_string(1000 + i) + ";;;;Maker;;;;;;Ort");
        ApprovalMaker.Text = "Maker";
        for (std::uint8_t page : {178, 179}) {
            for (int kind : {fkDat4, fkGuide}) {
                TvxForm* f = FormTable[kind];
                f->Rows.Refused = f->Labels.Refused = f->Panels.Refused = f->Buttons.Refused = 0;
            }
            P_MarkPageChain(page);
            P_BuildPage(page, 0);
            for (int kind : {fkDat4, fkGuide}) {
                const TvxForm* f = FormTable[kind];
                EXPECT_EQ(f->Rows.Refused + f->Labels.Refused + f->Panels.Refused + f->Buttons.Refused, 0)
                    << heaters << " " << int(page) << " " << kind;
            }
        }
    }
}

// Thirty heat generators and every junction in a set of its own; the
// assignment page ticks thirty letters while the heat-generator sets are
// shown with the first set chosen.
TEST_F(PagePoolGuard, FullestAssignmentAndJunctionProject)
{
    start(30);
    EDaten.E2B.WerzEN = 30;
    for (int i = 1; i <= 30; ++i) EDaten.E2B.WerzES[i].Text = vx::test::letters({i});
    const int nodes = std::min(f_NodeCount(), 60);
    ASSERT_GT(nodes, 1);
    EDaten.E2B.KnoEN = nodes;
    for (int i = 1; i <= nodes; ++i) EDaten.E2B.KnoES[i].Text = vx::test::letters({i});
    P_NormalizeAllE2BLists();
    P_FillPageTable(true);
    P_MarkPageChain(page_id::HeaterAssignment);
    P_BuildPage(page_id::HeaterAssignment, 0);
    TvxForm& e2b = *FormTable[fkE2B];
    for (int i = 1; i <= e2b.Rows.Used; ++i)
        if (e2b.Rows[i].LinkId == 1 && e2b.Rows[i].ValueRec.e2b())
            Abla[page_id::HeaterAssignment].ActiveElement = &e2b.Rows[i];
    EXPECT_EQ(pool_overruns(), std::vector<std::string>{});
    // All thirty in the one set: every tick of the grid is placed.
    EDaten.E2B.WerzEN = 1;
    std::string all;
    for (int i = 1; i <= 30; ++i) all += vx::test::letters({i});
    EDaten.E2B.WerzES[1].Text = all;
    for (int i = 2; i <= 30; ++i) EDaten.E2B.WerzES[i].Text.clear();
    P_BuildPage(page_id::HeaterAssignment, 0);
    for (int i = 1; i <= e2b.Rows.Used; ++i)
        if (e2b.Rows[i].LinkId == 1 && e2b.Rows[i].ValueRec.e2b())
            Abla[page_id::HeaterAssignment].ActiveElement = &e2b.Rows[i];
    EXPECT_EQ(pool_overruns(), std::vector<std::string>{});
}

// Every fitting line of the connecting-piece geometry in use (a used line
// takes five rows of its form), and the start page under each program
// language: one without a flag of its own shows a flag button for every
// language that has one.
TEST_F(PagePoolGuard, AllFittingLinesAndTheStartPageInEveryLanguage)
{
    start(1);
    for (int used : {7, 8}) {
        const std::int32_t pieces = f_VerbSectionCount(0);
        ASSERT_GE(pieces, 1);
        EDaten.E2B.VGeoEN = 1;
        TAKGeoE& g = EDaten.AKGeoE[34];
        g.H = vx::test::num(-1.0);
        g.L = vx::test::num(3.0);
        for (int r = 1; r <= used; ++r) {
            g.Wid[r].Anz = vx::test::sel(2);
            g.Wid[r].Art = vx::test::sel(1, "Bend");
        }
        SelectedElement = 1;
        EXPECT_EQ(pool_overruns(), std::vector<std::string>{}) << used << " fitting lines";
    }
    UserName = "POOL";
    UserChanged = false;
    for (std::int32_t language = 0; language <= 23; ++language) {
        UserCfg.Sprache.Code = language;
        TvxForm* f = f_PageHostForm(page_id::Start);
        ASSERT_NE(f, nullptr);
        f->Buttons.Refused = f->Rows.Refused = f->Labels.Refused = f->Panels.Refused = 0;
        P_MarkPageChain(page_id::Start);
        P_BuildPage(page_id::Start, 0);
        EXPECT_EQ(f->Buttons.Refused + f->Rows.Refused + f->Labels.Refused + f->Panels.Refused, 0)
            << "language " << language;
    }
}
