// The element-assignment page and the check page on real Qt widgets, by
// keys as the window gets them: a letter is ticked on page 174 with the
// space bar and lands in the letter sets; Return on a finding of the check
// page opens the page of its value.
#include "calc/geometry/item_lengths.h"
#include "calc/run/run_projects.h"
#include "calc/topology/letter_sets.h"
#include "core/environment/environment_state.h"
#include "core/ids/page_ids.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "shell/start/startup.h"
#include "pages/assignment_pages.h"
#include "calc/record/calc_data.h"
#include "calc/record/result_index.h"
#include "pages/check_list.h"
#include "pages/check_pages.h"
#include "pages/after_calculation_check.h"
#include "pages/check_page.h"
#include "pages/input_check.h"
#include "pages/pages_service.h"
#include "platform/qt/qt_backend.h"
#include "platform/widgets/application.h"
#include "support/project_builder.h"
#include "support/registered_pages.h"
#include "texts/lists/selection_lists.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "qt/qt_host_forms.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace vx::widgets;
using vx::qt::TQtBackend;

namespace {

class QtW84Pages : public ::testing::Test {
protected:
    void SetUp() override
    {
        build();
        ProgramFolder = std::string(VX_PROG_DIR_BUILT) + "/";
        ASSERT_TRUE(vx::load_selection_lists());
        UserCfg.Farbsatz.Code = 1;
        UserCfg.BSchriftgrad.Value = 9;
        vx::test::make_host_forms_on(backend);
        vx::test::register_program_pages();
        P_FillPageTable(true);
        UiVisible = true;
    }
    // Three heat generators on two strands, their data left to be given.
    virtual void build()
    {
        vx::test::ProjectBuilder b;
        b.strand(2).strand(1);
        b.sets(60, {"1", "2", "3"});
        b.finish();
    }
    void TearDown() override
    {
        vx::reset_forms_state();
        reset_application_state();
        QCoreApplication::processEvents();
    }
    // A key pressed and released where the window system sends it: to the
    // window of the form, which hands it to its focused control.
    static void key(TvxForm& form, int qtKey, const QString& text)
    {
        QWidget* w = TQtBackend::view_of(form);
        ASSERT_NE(w, nullptr);
        vx::test::press_key(w, qtKey, text);
    }
    static TMV* row_of(TvxForm& f, TValueRec rec)
    {
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].ValueRec == rec) return &f.Rows[i];
        return nullptr;
    }
    // Field n (from 0) of a line of the check page.
    static std::string line_field(const std::string& line, int n)
    {
        std::string rest = line;
        for (int i = 0; i < n; ++i) rest.erase(0, rest.find(';') == std::string::npos ? rest.size() : rest.find(';') + 1);
        return rest.substr(0, rest.find(';'));
    }
    // The lines of the check page, errors and warnings shown.
    static std::vector<std::string> check_page_lines()
    {
        CheckShowErrors.Code = 2;
        CheckShowWarnings.Code = 2;
        P_FillCheckPageList();
        return vx::gCheck.CheckPageLines;
    }
    // The message of a line (field 18 holds its explanation, the next id).
    static int message_of(const std::string& line) { return std::stoi("0" + line_field(line, 18)) - 1; }
    // The page a line leads to; 0 for none.
    static int page_of(const std::string& line) { return std::stoi("0" + line_field(line, 11)); }
    // Finding i of the check page reached with the arrow keys and opened
    // with Return: its own page is shown.
    static void open_finding(std::size_t i, const std::string& line)
    {
        P_GotoPage(page_id::Check);
        process_messages();
        TvxForm& check = *f_PageHostForm(page_id::Check);
        TMV* list = row_of(check, &CheckPageSelection);
        ASSERT_NE(list, nullptr);
        list->P_EnterRow();
        process_messages();
        ASSERT_NE(list->List(), nullptr);
        const int to = static_cast<int>(i);
        for (int step = 0; list->List()->f_ListIndex() != to && step < 200; ++step)
            key(check, list->List()->f_ListIndex() < to ? Qt::Key_Down : Qt::Key_Up, {});
        ASSERT_EQ(list->List()->f_ListIndex(), to);
        key(check, Qt::Key_Return, "\r");
        process_messages();
        ASSERT_NE(CurrentForm, nullptr);
        EXPECT_EQ(CurrentForm->PageNo, page_of(line)) << "the finding's own page";
    }
    // The row of the form shown whose field the line names, or null.
    static const TMV* row_named_by(const std::string& line)
    {
        for (int r = 1; CurrentForm && r <= CurrentForm->Rows.Used; ++r)
            if (CurrentForm->Rows[r].RowVisible &&
                f_CheckRecordIdentity(CurrentForm->Rows[r].ValueRec.address()) == line_field(line, 15))
                return &CurrentForm->Rows[r];
        return nullptr;
    }
    TQtBackend backend;
};

TEST_F(QtW84Pages, ALetterTickedOnTheBoxJoinsTheEditedSet)
{
    P_GotoPage(page_id::HeaterAssignment);
    process_messages();
    TvxForm& e2b = *FormTable[fkE2B];
    // The sets stand by their last letter from the highest down: set 3 is "1".
    TMV* set = nullptr;
    for (int i = 1; i <= e2b.Rows.Used; ++i)
        if (e2b.Rows[i].LinkId == 3) set = &e2b.Rows[i];
    ASSERT_NE(set, nullptr);
    ASSERT_EQ(EDaten.E2B.WerzES[3].Text, "1");
    set->P_EnterRow();
    process_messages();
    P_GotoPage(page_id::AssignmentButtons, false, true);
    process_messages();
    TvxForm& page = *f_PageHostForm(page_id::AssignmentButtons);
    TMV* three = row_of(page, &E2BLetterChecks[3]);
    ASSERT_NE(three, nullptr);
    ASSERT_EQ(E2BLetterChecks[3].Code, 1);
    three->P_EnterRow();
    process_messages();
    ASSERT_NE(three->CheckBox(), nullptr);
    ASSERT_EQ(page.ActiveControl, three->CheckBox());
    // Space ticks the box once (the row and the box must not both toggle).
    key(page, Qt::Key_Space, " ");
    EXPECT_TRUE(three->CheckBox()->Checked());
    EXPECT_EQ(three->Value, 2.0);
    // Moving on commits the tick; the page built anew applies it.
    key(page, Qt::Key_Tab, "\t");
    process_messages();
    EXPECT_EQ(EDaten.E2B.WerzEN, 2);
    EXPECT_EQ(EDaten.E2B.WerzES[1].Text, "13");
    EXPECT_EQ(EDaten.E2B.WerzES[2].Text, "2");
}

TEST_F(QtW84Pages, AFindingChosenOnTheCheckPageOpensItsPage)
{
    TWidE& w = EDaten.KnoE[1].Wid;
    P_AddCheck(300980, false, "Ort", "Titel", 30008, "", "", 101, &w.Win, 1, -1, -1);
    ASSERT_EQ(CheckList.size(), 1u);
    ErrorCount = 1;
    CheckShowErrors.Code = 2;
    CheckShowWarnings.Code = 1;
    P_GotoPage(page_id::Check);
    process_messages();
    TvxForm& check = *f_PageHostForm(page_id::Check);
    TMV* list = row_of(check, &CheckPageSelection);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Items.Count(), 1);
    list->P_EnterRow();
    process_messages();
    ASSERT_NE(list->List(), nullptr);
    EXPECT_EQ(list->List()->f_ListIndex(), 0) << "the first finding is the current line";
    key(check, Qt::Key_Return, "\r");
    process_messages();
    ASSERT_NE(CurrentForm, nullptr);
    EXPECT_EQ(CurrentForm->PageNo, 101);
    TvxForm& junction = *f_PageHostForm(page_id::Junction);
    EXPECT_EQ(f_FormActiveElement(&junction), row_of(junction, &w.Win));
}

// Every finding of the input check on a project built with missing and
// wrong fitting values (findings of one code on two pages and several rows)
// leads from its line, chosen by Down and Return, to its own page and row.
TEST_F(QtW84Pages, EveryFindingOfTheInputCheckLeadsToItsPageAndRow)
{
    auto fittings = [](TAKGeoE& g) {
        g.Wid[1].Anz = vx::test::sel(2);
        g.Wid[1].Art = vx::test::sel(2);
        g.Wid[1].Win.Value = Undefiniert;
        g.Wid[1].Zeta.Value = Undefiniert;
        g.Wid[2].Anz = vx::test::sel(1);
        g.Wid[2].Art = vx::test::sel(11);
        g.Wid[2].Win = vx::test::num(45);
        g.Wid[2].Zeta.Value = Undefiniert;
    };
    fittings(EDaten.AKGeoE[34]);
    fittings(EDaten.AKGeoE[1]);
    f_CheckInput(true, true);
    ASSERT_GE(CheckList.size(), 4u) << "two fittings on each of two pages";
    const std::vector<std::string> lines = check_page_lines();
    int walked = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (page_of(lines[i]) <= 0) continue;
        SCOPED_TRACE(lines[i]);
        open_finding(i, lines[i]);
        // The field of the finding has the focus wherever the page shows it.
        if (!row_named_by(lines[i])) continue;
        const TMV* active = f_FormActiveElement(CurrentForm);
        ASSERT_NE(active, nullptr);
        EXPECT_EQ(f_CheckRecordIdentity(active->ValueRec.address()), line_field(lines[i], 15))
            << "the field of the finding has the focus";
        ++walked;
    }
    EXPECT_GE(walked, 4) << "the fittings' findings on both pages at least";
}

// A missing flue-gas flow and a missing outlet cross-section lead to the
// rows their pages show: the volume flow where the data page asks for it
// instead of the mass flow, the side of a round outlet, the area and side
// ratio of an outlet given by area.
TEST_F(QtW84Pages, FlowAndOutletFindingsLandOnTheRowsTheirPagesShow)
{
    struct TCase {
        const char* Name;
        std::int32_t FlowBy; // 1 mass flow, 2 volume flow
        std::int32_t Shape;  // 1 round, 2 rectangular
        std::int32_t SidesBy; // 1 sides, 2 area and ratio
        std::vector<const TZahl*> Fields;
    };
    TWerzE& w = EDaten.WerzE[1];
    TQuerschnittE& q = w.QS[1];
    const std::vector<TCase> cases = {
        {"mass flow, round by its side", 1, 1, 1, {&w.mW[2], &q.QX}},
        {"volume flow, rectangular by its sides", 2, 2, 1, {&w.VW[2], &q.QX, &q.QY}},
        {"volume flow, rectangular by area and ratio", 2, 2, 2, {&w.VW[2], &q.QA, &q.QSV}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        CommonData1.AltermV.Code = c.FlowBy;
        w.QSAuto.Code = 1;
        q.QForm.Code = c.Shape;
        q.AlterXY.Code = c.SidesBy;
        for (TZahl* z : {&w.mW[2], &w.VW[2], &q.QX, &q.QY, &q.QA, &q.QSV}) z->Value = 0;
        f_CheckInput(true, true);
        const std::vector<std::string> lines = check_page_lines();
        std::vector<std::string> named;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string id = line_field(lines[i], 15);
            const TZahl* field = nullptr;
            for (const TZahl* z : c.Fields)
                if (f_CheckRecordIdentity(z) == id) field = z;
            if (!field) continue;
            SCOPED_TRACE(lines[i]);
            named.push_back(id);
            open_finding(i, lines[i]);
            const TMV* row = row_named_by(lines[i]);
            ASSERT_NE(row, nullptr) << "page " << int(CurrentForm->PageNo) << " shows the field of the finding";
            EXPECT_EQ(f_FormActiveElement(CurrentForm), row) << "and gives it the focus";
        }
        for (const TZahl* z : c.Fields)
            EXPECT_NE(std::find(named.begin(), named.end(), f_CheckRecordIdentity(z)), named.end())
                << "a finding leads to " << f_CheckRecordIdentity(z);
    }
}

// Every finding of the checks after the run, on a project whose products
// and planted results give each kind: flues narrower than the outlets,
// products below the flue-gas temperature, the positive pressure and the
// fuel's corrosion, and a heat generator needing more supply air than its
// room gives. Each line leads to its page and focuses the field it names.
TEST_F(QtW84Pages, EveryFindingOfTheChecksAfterTheRunLeadsToItsPageAndRow)
{
    for (int set = 1; set <= 3; ++set) {
        EDaten.WerzE[set].QS[1].QForm.Code = 1;
        EDaten.WerzE[set].QS[1].QX.Value = 0.5;
    }
    for (int p = 1; p <= 95; ++p) {
        TAKManE& product = EDaten.AKManE[p];
        product.Tmax.Value = 353;
        product.NPH.Code = 1;
        product.Korr.Code = 1;
    }
    EDaten.KonzepE.Luftversorgung.Code = 1;
    for (int c = 0; c <= 123; ++c) {
        TBer& ber = BDaten.Ber[c];
        for (int a = 0; a <= 95; ++a) {
            ber.ItemWand[a].TOb[0] = ber.ItemWand[a].TOb[1] = 473;
            ber.ItemErg[result_index::ConnectorPressure][a] = 200;
        }
        for (int w = 1; w <= 3; ++w) {
            ber.WerzErg[w].ZugBilanz = -200;
            ber.WerzErg[w].ZuluftBedarf = 600;
        }
    }
    CheckList.clear();
    ErrorCount = 0;
    WarningCount = 0;
    f_CheckAfterCalculation(true);
    const std::vector<std::string> lines = check_page_lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (page_of(lines[i]) <= 0) continue;
        SCOPED_TRACE(lines[i]);
        open_finding(i, lines[i]);
        const TMV* row = row_named_by(lines[i]);
        ASSERT_NE(row, nullptr) << "the page shows the field of the finding";
        EXPECT_EQ(f_FormActiveElement(CurrentForm), row) << "and gives it the focus";
    }
    EXPECT_GE(lines.size(), 4u) << "narrowing, temperature, pressure and corrosion at least";
}

// ---- every kind of finding, each on a project built to give it ----------------

namespace check_walk {

using vx::test::num;
using vx::test::sel;

// A finding kind: its message on its page, from the input check or from the
// checks after the run, and how the project is spoiled to give it.
struct TFindingKind {
    const char* Name;
    std::int32_t Message;
    std::int32_t Page;
    bool AfterRun;
    std::function<void()> Spoil;
    // The project it is given on: by default the gas boiler that passes the
    // input check; three heat generators on two strands when set.
    bool ThreeHeaters = false;
    // Why no page shows the value the finding names (set by a menu, not by
    // a row): the line opens its page with the focus on a row of it.
    const char* NoRow = nullptr;
    // A kind whose line does not yet lead to its field, with what it does
    // instead: reported as skipped until it is mended.
    const char* Open = nullptr;
};

TWerzE& boiler() { return EDaten.WerzE[1]; }
TAKManE& chimney_product() { return EDaten.AKManE[f_SManSetOfLetter(1)]; }
TAKManE& connector_product() { return EDaten.AKManE[f_VManSetOfLetter(1)]; }
TAKGeoE& chimney_geometry() { return EDaten.AKGeoE[f_SGeoSetOfLetter(1)]; }
TAKGeoE& connector_geometry() { return EDaten.AKGeoE[f_VGeoSetOfLetter(1)]; }

// An open fireplace with its fire opening, open on the given number of
// sides (code 0: not chosen).
void open_fireplace(double width, double depth, double height, std::int32_t sides = 2)
{
    TWerzE& w = boiler();
    w.Kategorie.Code = 80;
    w.OKSeiten = sel(sides);
    w.OKBoA = num(width);
    w.OKBoB = num(depth);
    w.OKOeH = num(height);
}

// The boiler's minimal load: its output, mass flow and flue-gas
// temperature (the nominal load has 20 kW, 10.5 g/s and 400 K).
void minimal_load(double outputKW, double massFlow, double temperature)
{
    TWerzE& w = boiler();
    w.xDispQN = vx::test::yes();
    w.QNminAngegeben = vx::test::code(2);
    w.QN[1] = num(outputKW);
    w.mW[1] = num(massFlow);
    w.TW[1] = num(temperature);
    w.Co2W[1] = num(0.08);
}

// A fitting of the kind "bend" with its angle and zeta.
void bend(TAKGeoE& g, double angle, double zeta)
{
    g.Wid[1].Anz = sel(1);
    g.Wid[1].Art = sel(2);
    g.Wid[1].Win = num(angle);
    g.Wid[1].Zeta = num(zeta);
}

// Layers and roughness of the first section of a product's wall.
void layered_wall(TAKManE& p, double thickness, double conductivity, double roughness)
{
    p.Schicht(1, 1).Dicke = num(thickness);
    p.Schicht(1, 1).Wlz = num(conductivity);
    p.IWRauh[1] = num(roughness);
}

// A wall of one named jacket whose name, thickness and material are missing.
void empty_jacket(TAKManE& p)
{
    p.MArt[1] = sel(2);
    p.Mantel[1].Bez = sel(0);
    p.Mantel[1].Dicke = num(Undefiniert);
    p.Schicht(1, 1).Mat = sel(-1);
}

// A shaft with an inner pipe of the given category (its fourth digit
// tells the kind of shaft), the pipe and the round shaft of the given
// diameters (m), the gap of the given material.
void shaft_with_pipe(TAKManE& p, std::int32_t category, std::int32_t gapMaterial, double pipe, double shaft)
{
    p.Kategorie = sel(category);
    p.RiSpaMatE = sel(gapMaterial);
    p.QS[1] = vx::test::round_section(pipe);
    p.QS[2] = vx::test::round_section(shaft);
}

// The shaft of a shaft with inner pipe as a wall of one layer whose
// thickness and conductivity are given (0 for missing).
void layered_shaft(TAKManE& p, double thickness, double conductivity)
{
    shaft_with_pipe(p, 31001, 530, 0.13, 0.25);
    p.MArt[2] = sel(1);
    for (int i = 1; i <= 6; ++i) p.Schicht(2, i).Mat = sel(-1);
    p.Schicht(2, 1).Mat = sel(400);
    p.Schicht(2, 1).Dicke = num(thickness);
    p.Schicht(2, 1).Wlz = num(conductivity);
    p.IWRauh[2] = num(0.001);
}

// Additional layer 2 around the chimney, of one material whose thickness
// and conductivity are given (Undefiniert for missing).
void additional_layer(double thickness, double conductivity)
{
    EDaten.xSZusSchichtVorh[2] = vx::test::code(2);
    for (int i = 1; i <= 4; ++i) EDaten.SZusSchicht(2, i).Mat = sel(-1);
    EDaten.SZusSchicht(2, 1).Mat = sel(400);
    EDaten.SZusSchicht(2, 1).Dicke = num(thickness);
    EDaten.SZusSchicht(2, 1).Wlz = num(conductivity);
}

// Air duct 1 of the first installation room: the ducts that bring the air
// to a room-sealed heat generator (run 3, page 57) or the supply-air duct of
// a room with a pressure proof (run 1, page 51); diameter, height, length.
void air_duct(int run, double diameter, double height, double length)
{
    TLvbE& lvb = EDaten.LvbE[1];
    if (run == 3) {
        EDaten.KonzepE.Luftversorgung = sel(2);
        EDaten.KonzepE.Luftfuehrung = sel(23);
    } else {
        EDaten.KonzepE.Luftversorgung = sel(1);
        lvb.MitPLBer = vx::test::yes();
        lvb.RaumE[1].RZulArtE = sel(13);
    }
    lvb.LKSubAbs[run] = sel(1);
    TLKanE& d = lvb.LKanE(run, 1);
    d.QS = vx::test::round_section(diameter);
    d.H = num(height);
    d.HX = num(height);
    d.L = num(length);
}

// A flue-gas heat exchanger from the catalogue behind the boiler: the output
// it takes, its inlet temperatures upper and lower, its outlet temperature.
void heat_exchanger(double outputKW, double inletMax, double inletMin, double outlet)
{
    TWT& x = EDaten.WTE[1];
    boiler().xDispQN = vx::test::yes();
    x.Vorh = vx::test::yes();
    x.Hersteller = sel(5);
    x.Typ = sel(7);
    x.QS[1] = vx::test::round_section(0.13);
    x.QNGrenz[2] = num(outputKW);
    x.T1Grenz[2] = num(inletMax);
    x.T1Grenz[1] = num(inletMin);
    x.T2[2] = num(outlet);
}

// Heat generator 1 with a fan, the others without, computed after the
// multiple-occupancy standard of the given code.
void fans_mixed(std::int32_t standard)
{
    for (int set = 1; set <= 3; ++set) EDaten.WerzE[set].MitGeblaese = set == 1 ? vx::test::yes() : vx::test::no();
    CommonData2.NormMFB[1] = sel(standard);
}

// What a run leaves for the checks after it, in every case: the outer wall
// temperature of every item, the positive pressure of the items and of the
// heat generators, and the heat generators' supply-air need.
void planted_results(double wallTemperature, double positivePressure, double supplyAirNeed)
{
    for (int c = 0; c <= 123; ++c) {
        TBer& ber = BDaten.Ber[c];
        for (int a = 0; a <= 95; ++a) {
            ber.ItemWand[a].TOb[0] = ber.ItemWand[a].TOb[1] = wallTemperature;
            ber.ItemErg[result_index::ConnectorPressure][a] = positivePressure;
            ber.Item[a].Dh = 0.15;
        }
        for (int w = 1; w <= 30; ++w) {
            ber.WerzErg[w].ZugBilanz = -positivePressure;
            ber.WerzErg[w].ZuluftBedarf = supplyAirNeed;
        }
    }
}

// A fan of the catalogue on the flue, of the given diameter (m), whose
// diameter is to be compared with the flue's (15 cm after the run).
void fan_of_diameter(TAuswahlCode& present, TSKV& fan, double d)
{
    present = vx::test::yes();
    fan.Hersteller = sel(5);
    fan.Typ = sel(7);
    fan.DCheck = vx::test::yes();
    fan.D = num(d);
    planted_results(300, 0, 0);
}

// Flues narrower than the outlets of the heat generators: solid-fuel
// appliances (category of tens digit 5) where solid is set, and a chimney of
// less than 13 cm.
void narrow_flues(bool solid)
{
    for (int set = 1; set <= EDaten.E2B.WerzEN; ++set) {
        TWerzE& w = EDaten.WerzE[set];
        w.QS[1] = vx::test::round_section(0.5);
        if (solid) {
            w.Kategorie.Code = 50;
            w.Brennstoff.Code = 80;
        }
    }
    chimney_product().QS[1].QX.Value = 0.12;
}

const std::vector<TFindingKind>& finding_kinds()
{
    static const std::vector<TFindingKind> kinds = {
        // The installation as laid out.
        {"StrandWithoutHeatGenerator", 50614, 35, false, [] { EDaten.KonzepE.AnzWiE[1].Code -= 1; }},
        {"HeatGeneratorNotConnected", 50616, 61, false, [] { EDaten.WerzIstAngeschlossen[1].Code = 1; }, false,
         "a heat generator is connected and disconnected by the context menu of the installation"},
        {"MoreThanThirtyHeatGenerators", 50612, 35, false,
         [] {
             TKonzepE& k = EDaten.KonzepE;
             k.xAnzE = sel(6);
             for (int s = 1; s <= 6; ++s) k.AnzWiE[s] = sel(106);
         }},
        // Site and heat generator.
        {"SiteAltitudeMissing", 50636, 31, false, [] { CommonData0.HGeo.Value = Undefiniert; }},
        {"HeatGeneratorWithoutType", 50930, 61, false, [] { boiler().Typ.Code = 0; }},
        {"OpenFireplaceAlone", 50668, 35, false, [] { open_fireplace(0.8, 0.5, 0.6); }},
        {"FireOpeningWidthMissing", 50672, 63, false, [] { open_fireplace(Undefiniert, 0.5, 0.6); }},
        {"FireOpeningDepthMissing", 50674, 63, false, [] { open_fireplace(0.8, Undefiniert, 0.6); }},
        {"FireOpeningDepthMissingWithoutItsSides", 50674, 63, false, [] { open_fireplace(0.8, Undefiniert, 0.6, 0); }},
        {"FireOpeningHeightMissing", 50676, 63, false, [] { open_fireplace(0.8, 0.5, Undefiniert); }},
        {"FireOpeningWidthZero", 97430, 63, false, [] { open_fireplace(0, 0.5, 0.6); }},
        {"HeatOutputMissing", 50600, 63, false,
         [] {
             boiler().xDispQN = vx::test::yes();
             boiler().QN[2] = num(Undefiniert);
         }},
        {"HeatInputMissing", 50602, 63, false,
         [] {
             boiler().xDispQF = vx::test::yes();
             boiler().QF[2] = num(Undefiniert);
         }},
        {"NominalHeatInputBelowTheMinimal", 50642, 63, false,
         [] {
             TWerzE& w = boiler();
             w.xDispQF = vx::test::yes();
             w.QF[2] = num(21);
             w.QF[1] = num(25);
             minimal_load(8, 0.005, 350);
         }},
        {"HeatOutputAboveTheLimitOfTheRun", 50598, 63, false,
         [] {
             EDaten.KonzepE.LageVerlauf = sel(4);
             boiler().xDispQN = vx::test::yes();
             boiler().QN[2] = num(30);
         }},
        {"CarbonDioxideMissing", 50606, 63, false, [] { boiler().Co2W[2] = num(Undefiniert); }},
        {"MassFlowMissing", 50608, 63, false, [] { boiler().mW[2] = num(Undefiniert); }},
        {"FlowMissingWhereTheVolumeFlowIsAsked", 98660, 63, false,
         [] {
             CommonData1.AltermV.Code = 2;
             boiler().mW[2] = num(Undefiniert);
         }},
        {"FlueGasTooCold", 97430, 63, false, [] { boiler().TW[2] = num(273); }},
        {"DraughtOfAPlainApplianceMissing", 50622, 63, false,
         [] {
             boiler().MitGeblaese = vx::test::no();
             boiler().PW[2] = num(Undefiniert);
         }},
        {"DraughtOfAPlainApplianceZero", 97430, 63, false,
         [] {
             boiler().MitGeblaese = vx::test::no();
             boiler().PW[2] = num(0);
         }},
        // The completion takes the negative draught of an appliance without
        // fan as 0 before the check looks at it, and the line names that 0.
        {"NegativeDraughtOfAPlainApplianceTakenAsZero", 97430, 63, false,
         [] {
             boiler().MitGeblaese = vx::test::no();
             boiler().PW[2] = num(-5);
         }},
        {"RoundOutletWithoutSize", 50620, 68, false, [] { boiler().QS[1].QX = num(Undefiniert); }},
        {"RoundOutletOfNoSize", 98660, 68, false, [] { boiler().QS[1].QX = num(0); }},
        {"RectangularOutletWithoutSides", 50620, 68, false,
         [] {
             boiler().QS[1].QForm.Code = 2;
             boiler().QS[1].QX = num(Undefiniert);
             boiler().QS[1].QY = num(Undefiniert);
         }},
        {"AirConnectionMissing", 50632, 68, false, [] { boiler().WLAVorh.Code = 1; }},
        {"AirInletWithoutSize", 50634, 68, false, [] { boiler().QS[2].QX = num(0); }},
        {"AirInletNarrowerThanTheOutlet", 50634, 68, false,
         [] {
             boiler().WLALage = sel(1);
             boiler().QS[2].QX = num(0.12);
         }},
        {"NominalLoadBelowTheMinimalLoad", 50640, 63, false, [] { minimal_load(25, 0.005, 350); }},
        {"MassFlowBelowTheMinimalLoads", 50648, 63, false, [] { minimal_load(8, 0.02, 350); }},
        {"FlueGasTemperatureBelowTheMinimalLoads", 50650, 63, false, [] { minimal_load(8, 0.005, 450); }},
        {"HeatExchangerOutletWithoutSize", 50698, 74, false,
         [] {
             TWT& x = EDaten.WTE[1];
             x.Vorh = vx::test::yes();
             x.QS[1] = vx::test::round_section(0);
             x.QS[1].QX = x.QS[1].QY = num(Undefiniert);
         }},
        {"HeatExchangerBelowTheOutput", 50690, 74, false, [] { heat_exchanger(10, 273, 273, 380); }},
        {"HeatExchangerBelowTheFlueGasTemperature", 50692, 74, false, [] { heat_exchanger(40, 350, 273, 380); }},
        {"HeatExchangerAboveTheFlueGasTemperature", 50694, 74, false, [] { heat_exchanger(40, 273, 450, 380); }},
        {"HeatExchangerOutletNotCooler", 50696, 74, false, [] { heat_exchanger(40, 273, 273, 450); }},
        {"OpenFireplaceAmongSeveral", 50670, 61, false, [] { EDaten.WerzE[1].Kategorie.Code = 80; }, true},
        // Installation room.
        {"RoomUnderPositivePressureWithoutAirDevice", 50850, 50, false,
         [] {
             EDaten.KonzepE.Luftversorgung = sel(1);
             EDaten.KonzepE.Luftfuehrung = sel(11);
             boiler().MitGeblaese = vx::test::yes();
             boiler().PW[2] = num(-20);
         }},
        {"RoomSealedUnderPositivePressureWithoutAirDevice", 50852, 50, false,
         [] {
             EDaten.KonzepE.Luftfuehrung = sel(23);
             boiler().MitGeblaese = vx::test::yes();
             boiler().PW[2] = num(-20);
         }},
        {"SolidFuelAboveFiftyKilowattsInARoom", 60140, 50, false,
         [] {
             EDaten.KonzepE.Luftversorgung = sel(1);
             TWerzE& w = boiler();
             w.Kategorie.Code = 50;
             w.Brennstoff.Code = 80;
             w.QN[2] = num(60);
             EDaten.LvbE[1].LvbKategorie = sel(1);
         }},
        // Connecting piece.
        {"ConnectingPieceNarrowerThanAnyDiameter", 97430, 87, false, [] { connector_product().QS[1].QX = num(0.005); }},
        // A connecting piece without a diameter is sized from the outlets
        // on its own page before the check reads it (no line to walk):
        // NewcomerDesigns.TheUnopenedPiecesOfTwoAppliancesAreSizedBeforeTheCheck.
        {"ConnectingPieceLayerWithoutThickness", 50828, 91, false,
         [] { layered_wall(connector_product(), Undefiniert, 0.04, 0.001); }},
        {"ConnectingPieceLayerOfNoThickness", 97430, 91, false, [] { layered_wall(connector_product(), 0, 0.04, 0.001); }},
        {"ConnectingPieceLayerWithoutConductivity", 50830, 91, false,
         [] { layered_wall(connector_product(), 0.03, Undefiniert, 0.001); }},
        {"ConnectingPieceWithoutRoughness", 50838, 91, false,
         [] { layered_wall(connector_product(), 0.03, 0.04, Undefiniert); }},
        {"ConnectingPieceWithoutLayers", 50840, 91, false,
         [] { connector_product().Schicht(1, 1).Mat = sel(-1); }},
        {"ConnectingPieceJacketWithoutName", 50842, 91, false, [] { empty_jacket(connector_product()); }},
        {"ConnectingPieceJacketWithoutThickness", 50844, 91, false, [] { empty_jacket(connector_product()); }},
        {"ConnectingPieceJacketWithoutMaterial", 50846, 91, false, [] { empty_jacket(connector_product()); }},
        {"ConnectingPieceWithoutLength", 97430, 95, false, [] { connector_geometry().L = num(0); }},
        {"ConnectingPieceHigherThanLong", 50814, 95, false, [] { connector_geometry().H = num(2); }},
        {"ConnectingPieceWithANegativeLengthOutside", 60370, 99, false,
         [] { connector_geometry().LenFKW[1] = num(-1); }},
        {"ConnectingPieceWithANegativeLengthOutsideShownAsLength", 60370, 99, false,
         [] {
             CommonData0.AlterAKObfLenAnt = sel(1);
             connector_geometry().LenFKW[1] = num(-1);
         }},
        {"ConnectingPieceWithoutHeightFactor", 50950, 95, false,
         [] {
             CommonData2.UseAnlagenNorm[1] = vx::test::yes();
             connector_geometry().HXFak = sel(-1);
         }},
        {"ConnectingPiecesOfSeveralWithoutHeight", 50952, 95, false,
         [] {
             CommonData2.UseAnlagenNorm[1] = vx::test::yes();
             connector_geometry().HX.Value = Undefiniert;
         },
         true},
        {"ConnectingPieceFittingWithoutAngle", 50700, 96, false,
         [] { bend(connector_geometry(), Undefiniert, 0.3); }},
        // Chimney.
        {"ChimneyProductWithoutType", 50930, 103, false, [] { chimney_product().Typ.Code = 0; }},
        // A chimney without diameter whose size the heat generators give is
        // sized by the check; a diameter under 1 cm is not sized.
        {"ChimneyNarrowerThanAnyDiameter", 97430, 103, false, [] { chimney_product().QS[1].QX = num(0.005); }},
        {"ChimneyWithoutDiameter", 50800, 103, false, [] { chimney_product().QS[1].QX.Value = Undefiniert; }},
        {"ChimneyPipeInShaftWithoutDistance", 50806, 109, false,
         [] {
             CommonData0.AlterSystemKlass[2] = sel(1);
             TAKManE& p = chimney_product();
             p.Kategorie = sel(36001);
             p.QS[2] = vx::test::round_section(0.25);
             p.KlassifizFuer = sel(1);
             p.XXL = sel(-1);
         }},
        {"ChimneyPressureClassTooLow", 50826, 106, false,
         [] {
             EDaten.KonzepE.Betriebsweise = sel(2);
             chimney_product().Hersteller = sel(3);
             chimney_product().NPH = sel(10);
         }},
        {"ChimneyLayerWithoutThickness", 50828, 108, false, [] { layered_wall(chimney_product(), Undefiniert, 0.04, 0.001); }},
        {"ChimneyJacketWithoutName", 50842, 108, false, [] { empty_jacket(chimney_product()); }},
        {"ChimneyJacketWithoutNameOfItsResistanceGroup", 50842, 108, false,
         [] {
             CommonData2.UseAnlagenNorm[1] = vx::test::yes();
             CommonData3.WdwGruppenWert[2] = vx::test::code(2);
             empty_jacket(chimney_product());
         }},
        {"ChimneyWithoutHeight", 97430, 113, false, [] { chimney_geometry().H = num(0); }},
        {"ChimneyWithoutHeightLimitsOff", 50816, 113, false,
         [] {
             CommonData1.Grenzen.Code = 999999;
             chimney_geometry().H = num(0);
         }},
        {"ChimneyWithoutLength", 97430, 113, false, [] { chimney_geometry().L = num(0); }},
        {"ChimneyHigherThanLong", 50814, 113, false, [] { chimney_geometry().H = num(9); }},
        {"ChimneyFlatterThanSixtyDegrees", 50818, 113, false, [] { chimney_geometry().H = num(4); }},
        {"ChimneyOffsetWithoutFittings", 50820, 113, false, [] { chimney_geometry().H = num(7.5); }},
        {"ChimneyStraightWithFittings", 50822, 113, false, [] { bend(chimney_geometry(), 30, 0.3); }},
        {"ChimneyFittingWithoutAngle", 50700, 114, false, [] { bend(chimney_geometry(), Undefiniert, 0.3); }},
        {"ChimneyFittingSteeperThanThirtyDegrees", 50832, 114, false, [] { bend(chimney_geometry(), 45, 0.3); }},
        {"BuildingLowerThanTheChimney", 50922, 119, false,
         [] { EDaten.SBauhoehe = num(f_SchoTotalHeightExt(0) - 1); }},
        {"BuildingFarAboveTheChimney", 50924, 119, false,
         [] { EDaten.SBauhoehe = num(f_SchoTotalHeightExt(0) + 10); }},
        {"ChimneyWithANegativeLengthOutside", 60370, 119, false, [] { EDaten.SLenFKW[1] = num(-1); }},
        {"ChimneyWithANegativeLengthOutsideShownAsLength", 60370, 119, false,
         [] {
             CommonData0.AlterSObfLenAnt = sel(1);
             EDaten.SLenFKW[1] = num(-1);
         }},
        {"OutletFittingWithoutZeta", 30000, 118, false,
         [] { EDaten.KonzepE.MuendWid.Zeta.Value = Undefiniert; }},
        {"ExtensionWithoutDiameter", 97430, 103, false,
         [] {
             EDaten.KonzepE.Verlaengerung = vx::test::yes();
             vx::test::pipe_product(EDaten.AKManE[33], 0, 0.05, 0.04);
             EDaten.AKGeoE[33].H = EDaten.AKGeoE[33].L = num(1);
         }},
        {"ExtensionWithoutHeight", 97430, 113, false,
         [] {
             EDaten.KonzepE.Verlaengerung = vx::test::yes();
             vx::test::pipe_product(EDaten.AKManE[33], 0.15, 0.05, 0.04);
             EDaten.AKGeoE[33].H = num(0);
             EDaten.AKGeoE[33].L = num(1);
         }},
        // Shafts with an inner pipe whose gap is narrower than the least the
        // gap's material asks.
        {"ConnectingPieceGapNarrowerThanTheLeast", 50802, 87, false,
         [] { shaft_with_pipe(connector_product(), 31001, 530, 0.13, 0.1305); }},
        {"ConnectingPieceGapOfAnAirShaftNarrowerThanTheLeast", 50804, 87, false,
         [] { shaft_with_pipe(connector_product(), 36001, 530, 0.13, 0.1305); }},
        {"ChimneyGapNarrowerThanTheStandardAsks", 50808, 103, false,
         [] {
             CommonData2.UseAnlagenNorm[1] = vx::test::yes();
             shaft_with_pipe(chimney_product(), 31001, 500, 0.15, 0.16);
         }},
        {"ChimneyGapAgainstThePressureRule", 50910, 103, false,
         [] {
             EDaten.KonzepE.Betriebsweise = sel(2);
             EDaten.SObfGanzFrei = vx::test::code(1);
             EDaten.SHausKontakt = sel(200);
             shaft_with_pipe(chimney_product(), 31001, 501, 0.15, 0.25);
         }},
        // The walls of the outer section and the layers around the chimney.
        {"ConnectingPieceShaftLayerWithoutThickness", 50828, 92, false, [] { layered_shaft(connector_product(), Undefiniert, 0.04); }},
        {"ConnectingPieceShaftLayerWithoutConductivity", 50830, 92, false,
         [] { layered_shaft(connector_product(), 0.03, Undefiniert); }},
        {"ChimneyShaftLayerWithoutThickness", 50828, 109, false, [] { layered_shaft(chimney_product(), Undefiniert, 0.04); }},
        {"ChimneyShaftLayerWithoutConductivity", 50830, 109, false, [] { layered_shaft(chimney_product(), 0.03, Undefiniert); }},
        {"AdditionalLayerWithoutThickness", 50828, 120, false, [] { additional_layer(Undefiniert, 0.04); }},
        {"AdditionalLayerWithoutConductivity", 50830, 120, false, [] { additional_layer(0.03, Undefiniert); }},
        // The air ducts of the installation room.
        {"SealedAirDuctWithoutDiameter", 50800, 57, false, [] { air_duct(3, Undefiniert, 1, 2); }},
        {"SealedAirDuctWithoutLength", 50810, 57, false, [] { air_duct(3, 0.1, 0, Undefiniert); }},
        {"SealedAirDuctOfNoLength", 97430, 57, false, [] { air_duct(3, 0.1, 0, 0); }},
        {"SealedAirDuctHigherThanLong", 50814, 57, false, [] { air_duct(3, 0.1, 3, 2); }},
        {"SecondSealedAirDuctWithoutLength", 50810, 57, false,
         [] {
             air_duct(3, 0.1, 1, 2);
             TLvbE& lvb = EDaten.LvbE[1];
             lvb.LKSubAbs[3] = sel(2);
             lvb.LKanE(3, 2) = lvb.LKanE(3, 1);
             lvb.LKanE(3, 2).L = num(Undefiniert);
         }},
        {"SupplyAirDuctWithoutDiameter", 50800, 51, false, [] { air_duct(1, Undefiniert, 1, 2); }},
        {"SupplyAirDuctWithoutLength", 50810, 51, false, [] { air_duct(1, 0.1, 0, Undefiniert); }},
        {"SupplyAirDuctHigherThanLong", 50814, 51, false, [] { air_duct(1, 0.1, 3, 2); }},
        // Accessories placed in connecting pieces that are not there.
        {"StabiliserWithoutConnectingPieces", 50300, 47, false,
         [] {
             EDaten.VerbstVorhanden = vx::test::no();
             EDaten.KonzepE.NLVVorh = vx::test::yes();
             EDaten.KonzepE.NLV.EinbauOrt = sel(11);
         }},
        {"SilencerWithoutConnectingPieces", 50200, 46, false,
         [] {
             EDaten.VerbstVorhanden = vx::test::no();
             EDaten.KonzepE.ASDVorh = vx::test::yes();
             EDaten.KonzepE.ASD[1].EinbauOrt = sel(11);
         }},
        // After the run.
        {"ConnectingPieceNarrowerThanTheOutlet", 50894, 68, true, [] { narrow_flues(false); }},
        {"FlueNarrowerThanTheOutletOfASolidFuelAppliance", 50880, 68, true, [] { narrow_flues(true); }},
        {"FlueNarrowerThanTheOutletUnderNegativePressure", 50940, 68, true, [] { narrow_flues(true); }},
        {"ChimneyNarrowerThanThirteenCentimetresForSolidFuel", 50890, 61, true, [] { narrow_flues(true); }},
        {"FluesNarrowerThanTheOutletsOfSeveral", 50896, 68, true, [] { narrow_flues(false); }, true},
        {"FluesNarrowerThanTheOutletsOfSeveralSolidFuelAppliances", 50882, 68, true, [] { narrow_flues(true); },
         true},
        {"FluesNarrowerThanTheOutletsOfSeveralUnderNegativePressure", 50942, 68, true, [] { narrow_flues(true); },
         true},
        {"ChimneyNarrowerThanThirteenCentimetresForSeveral", 50892, 61, true, [] { narrow_flues(true); }, true},
        {"ConnectingPieceBelowTheFlueGasTemperature", 50860, 90, true,
         [] {
             connector_product().Tmax = num(353);
             planted_results(473, 0, 0);
         }},
        {"ChimneyBelowTheFlueGasTemperature", 50862, 106, true,
         [] {
             chimney_product().Tmax = num(353);
             planted_results(473, 0, 0);
         }},
        {"ConnectingPieceBelowThePositivePressure", 50874, 90, true,
         [] {
             connector_product().NPH = sel(20);
             chimney_product().NPH = sel(40);
             planted_results(300, 250, 0);
         }},
        {"ChimneyBelowThePositivePressure", 50876, 106, true,
         [] {
             chimney_product().NPH = sel(20);
             connector_product().NPH = sel(40);
             planted_results(300, 250, 0);
         }},
        {"ChimneyCorrosionClassBelowTheFuel", 50864, 106, true,
         [] {
             CommonData0.AlterSystemKlass[2] = sel(1);
             boiler().Brennstoff = sel(10);
             chimney_product().Korr = sel(1);
             chimney_product().FU = sel(1);
         }},
        {"SupplyAirNeedAboveWhatTheRoomGives", 9000, 61, true,
         [] {
             EDaten.KonzepE.Luftversorgung = sel(1);
             planted_results(300, 0, 600);
         }},
        {"SecondFanOfAnotherDiameter", 50222, 43, true,
         [] { fan_of_diameter(EDaten.KonzepE.VEVVorh, EDaten.KonzepE.VEV, 0.2); }},
        {"ChimneyTopFanOfAnotherDiameter", 50212, 43, true,
         [] { fan_of_diameter(EDaten.KonzepE.SKVVorh, EDaten.KonzepE.SKV, 0.2); }},
        {"AppliancesWithAndWithoutFanUnderTheFirstStandard", 50886, 61, true, [] { fans_mixed(112); }, true},
        {"AppliancesWithAndWithoutFanUnderTheSecondStandard", 50888, 61, true, [] { fans_mixed(212); }, true},
        {"ChimneyCorrosionClassBelowTheFuelOfSeveral", 50866, 106, true,
         [] {
             CommonData0.AlterSystemKlass[2] = sel(1);
             for (int set = 1; set <= 3; ++set) EDaten.WerzE[set].Brennstoff = sel(10);
             chimney_product().Korr = sel(1);
             chimney_product().FU = sel(1);
         },
         true},
        {"SilencerOutsideItsDiameters", 50210, 46, true,
         [] {
             TASD& a = EDaten.KonzepE.ASD[1];
             EDaten.KonzepE.ASDVorh = vx::test::yes();
             a.Hersteller = sel(5);
             a.Typ = sel(7);
             a.D = num(0.2);
             a.Dvon = num(0.18);
             a.Dbis = num(0.25);
             a.EinbauOrt = sel(2);
             planted_results(300, 0, 0);
         }},
    };
    return kinds;
}

} // namespace check_walk

using check_walk::TFindingKind;

class QtCheckWalk : public QtW84Pages, public ::testing::WithParamInterface<TFindingKind> {
protected:
    // The gas boiler that passes the input check, or the three heat
    // generators of the page tests.
    void build() override
    {
        if (GetParam().ThreeHeaters) {
            QtW84Pages::build();
            return;
        }
        vx::test::gas_boiler_20kw();
        TWerzE& w = EDaten.WerzE[1];
        w.mW[2] = vx::test::num(0.0105);
        w.QSAuto = vx::test::no();
        w.QS[1] = vx::test::round_section(0.13);
        w.UeWid.Art = vx::test::sel(-1);
    }
};

// Each kind of finding, on a project built to give it: every line of the
// kind, reached on the check page by the arrow keys and opened by Return,
// opens its page and gives the focus to the field the line names.
TEST_P(QtCheckWalk, EveryLineOfTheKindOpensItsPageOnItsField)
{
    const TFindingKind& kind = GetParam();
    if (kind.Open) GTEST_SKIP() << kind.Open;
    if (!kind.AfterRun) {
        kind.Spoil();
        f_CheckInput(true, true);
    } else {
        kind.Spoil();
        CheckList.clear();
        ErrorCount = 0;
        WarningCount = 0;
        f_CheckAfterCalculation(true);
    }
    const std::vector<std::string> lines = check_page_lines();
    int walked = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (message_of(lines[i]) != kind.Message || page_of(lines[i]) != kind.Page) continue;
        SCOPED_TRACE(lines[i]);
        open_finding(i, lines[i]);
        ++walked;
        if (kind.NoRow) {
            EXPECT_NE(f_FormActiveElement(CurrentForm), nullptr) << kind.NoRow;
            continue;
        }
        const TMV* row = row_named_by(lines[i]);
        ASSERT_NE(row, nullptr) << "page " << int(CurrentForm->PageNo) << " shows the field of the finding";
        EXPECT_EQ(f_FormActiveElement(CurrentForm), row) << "and gives it the focus";
    }
    std::string all;
    for (const std::string& line : lines) all += std::to_string(message_of(line)) + "/" + std::to_string(page_of(line)) + " ";
    EXPECT_GT(walked, 0) << "the project gives message " << kind.Message << " on page " << kind.Page
                         << "; it gave " << all;
}

INSTANTIATE_TEST_SUITE_P(FindingKinds, QtCheckWalk, ::testing::ValuesIn(check_walk::finding_kinds()),
                         [](const ::testing::TestParamInfo<TFindingKind>& info) { return info.param.Name; });

} // namespace
