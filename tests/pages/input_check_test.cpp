// The input check before a calculation: a valid project passes, one fault
// per group gives exactly its findings, and the writes of the checks stay.
#include "calc/calc_service.h"
#include "calc/geometry/item_lengths.h"
#include "calc/heaters/heater_completion.h"
#include "calc/products/product_cross_sections.h"
#include "calc/record/calc_data.h"
#include "calc/record/calc_record.h"
#include "calc/record/result_index.h"
#include "calc/topology/letter_sets.h"
#include "core/notices/notices.h"
#include "core/ids/page_ids.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "exchange/automation.h"
#include "calc/run/compute_all.h"
#include "pages/after_calculation_check.h"
#include "pages/check_list.h"
#include "pages/check_page.h"
#include "modules/ceramic_liner/ceramic_liner_state.h"
#include "ui/page_history.h"
#include "pages/input_check.h"

#include "calc/run/run_projects.h"
#include "support/boiler_installations.h"

#include <gtest/gtest.h>

#include <cctype>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using vx::test::num;
using vx::test::sel;

// One finding as the tests compare it: message id, kind and page.
struct Finding {
    std::int32_t message;
    std::int32_t kind;
    std::int32_t page;
    bool operator==(const Finding&) const = default;
};

std::vector<std::string> split(const std::string& line)
{
    std::vector<std::string> f;
    std::string cur;
    for (char c : line) {
        if (c == ';') {
            f.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    f.push_back(cur);
    return f;
}

std::vector<Finding> findings()
{
    std::vector<Finding> r;
    for (const std::string& line : CheckList) {
        const auto f = split(line);
        if (f.size() < 20) continue;
        r.push_back({std::stoi(f[18]) - 1, std::stoi(f[17]), std::stoi(f[11])});
    }
    return r;
}

// A gas boiler with its outlet, connecting piece and chimney that passes the
// whole check.
void valid_project()
{
    vx::test::ProjectBuilder b;
    vx::test::single_gas_boiler(b);
    b.heater(1, 20, 400, 5);
    TWerzE& w = EDaten.WerzE[1];
    w.mW[2] = num(0.0105);
    w.Co2W[2] = num(0.09);
    w.QSAuto = vx::test::no();
    w.QS[1] = vx::test::round_section(0.13);
    w.UeWid.Art = sel(-1); // a typed outlet without a fitting to the connecting piece
}

class InputCheck : public ::testing::Test {
protected:
    void SetUp() override { valid_project(); }
};

TEST_F(InputCheck, ValidProjectPasses)
{
    EXPECT_EQ(f_CheckInput(true, true), 0);
    for (const Finding& f : findings()) EXPECT_NE(f.kind, 3) << f.message;
    // A vertical chimney without fittings gives neither 50820 nor 50822.
    for (const Finding& f : findings()) {
        EXPECT_NE(f.message, 50820);
        EXPECT_NE(f.message, 50822);
        EXPECT_NE(f.message, 50818);
    }
}

// A section in no set of its kind (a set whose letters are emptied, or a
// section merely left out, as a file written without the element
// assignment's normalisation leaves it) has no product or no geometry. The
// check names that section, leads to the assignment page of the kind and
// refuses the run, which would set the section up from nothing.
constexpr std::int32_t kWithoutProduct = 97416, kWithoutGeometry = 97418;

// "message page element kind" of each line of the two findings.
std::vector<std::string> unserved_findings()
{
    std::vector<std::string> r;
    for (const std::string& line : CheckList) {
        const auto f = split(line);
        if (f.size() < 20) continue;
        const std::int32_t m = std::stoi(f[18]) - 1;
        if (m == kWithoutProduct || m == kWithoutGeometry)
            r.push_back(std::to_string(m) + " " + f[11] + " " + f[12] + " " + f[17]);
    }
    return r;
}

// The chimney's two sections in the product sets "1" and the letters given.
void chimney_product_sets(const char* second)
{
    EDaten.E2B.SManES[1].Text = "1";
    EDaten.E2B.SManES[2].Text = second;
    EDaten.E2B.SManEN = 2;
}

TEST(InputCheckSections, ASetThatNamesNothingLeavesItsSectionNamedAndRefused)
{
    using namespace page_id;
    struct Row {
        const char* what;
        void (*spoil)();
        std::string finding; // message, page, element, kind (3: error); "" none
    };
    const Row rows[] = {
        {"as laid out", [] {}, ""},
        {"two chimney product sets", [] { chimney_product_sets("2"); }, ""},
        {"the second chimney product set names nothing", [] { chimney_product_sets(""); },
         "97416 " + std::to_string(ChimneyProductAssignment) + " 2 3"},
        {"chimney section 2 left out beside a set of section 1",
         [] {
             chimney_product_sets("");
             EDaten.E2B.SManEN = 1;
         },
         "97416 " + std::to_string(ChimneyProductAssignment) + " 2 3"},
        {"connecting section 2 left out beside a geometry set of section 1",
         [] { EDaten.E2B.VGeoES[f_VGeoSetOfLetter(2) - 33].Text = "1"; },
         "97418 " + std::to_string(ConnectorGeometryAssignment) + " 2 3"},
        {"the chimney geometry set of section 2 names nothing",
         [] { EDaten.E2B.SGeoES[f_SGeoSetOfLetter(2)].Text.clear(); },
         "97418 " + std::to_string(ChimneyGeometryAssignment) + " 2 3"},
        {"the connecting-piece product set of section 1 names nothing",
         [] { EDaten.E2B.VManES[f_VManSetOfLetter(1) - 33].Text.clear(); },
         "97416 " + std::to_string(ConnectorProductAssignment) + " 1 3"},
        {"the connecting-piece geometry set of section 1 names nothing",
         [] { EDaten.E2B.VGeoES[f_VGeoSetOfLetter(1) - 33].Text.clear(); },
         "97418 " + std::to_string(ConnectorGeometryAssignment) + " 1 3"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        vx::test::two_oil_boilers();
        ASSERT_EQ(f_SchoSectionCount(), 2);
        ASSERT_GE(f_VGeoSetOfLetter(1), 34);
        ASSERT_GE(f_SGeoSetOfLetter(2), 1);
        r.spoil();
        const std::int32_t errors = f_CheckInput(true, true);
        const std::vector<std::string> found = unserved_findings();
        if (r.finding.empty()) {
            EXPECT_TRUE(found.empty()) << found.front();
        } else {
            EXPECT_EQ(found, std::vector<std::string>{r.finding});
            EXPECT_GT(errors, 0) << "the run is refused";
        }
    }
}

TEST_F(InputCheck, OneFaultPerGroupGivesItsFindings)
{
    struct Row {
        const char* what;
        std::function<void()> spoil;
        std::vector<Finding> added; // findings beyond those of the valid project
    };
    const auto chimney = [] { return &EDaten.AKGeoE[f_SGeoSetOfLetter(1)]; };
    const Row rows[] = {
        {"site altitude missing", [] { CommonData0.HGeo.Value = Undefiniert; }, {{50636, 3, 31}}},
        {"heater without type", [] { EDaten.WerzE[1].Typ.Code = 0; }, {{50930, 3, 61}}},
        {"open fireplace alone",
         [] {
             TWerzE& w = EDaten.WerzE[1];
             w.Kategorie.Code = 80;
             w.OKBoA = num(0.8);
             w.OKBoB = num(0.5);
             w.OKOeH = num(0.6);
         },
         {{50668, 3, 35}}},
        // A present value at the bound is named with its range, not missing.
        {"flue gas too cold", [] { EDaten.WerzE[1].TW[2] = num(273); }, {{97430, 3, 63}}},
        {"flue gas temperature missing", [] { EDaten.WerzE[1].TW[2] = num(Undefiniert); }, {{50610, 3, 63}}},
        // The typed 10.5 g/s kept while the output is raised to 40 kW: the
        // data page derives the combustion air from the new output.
        {"flue-gas mass flow below the combustion air",
         [] {
             EDaten.WerzE[1].QN[2] = num(40);
             EDaten.WerzE[1].Eta[2] = num(0.93);
             P_CompleteHeaterData(1);
         },
         {{97111, 2, 63}}},
        // A round outlet's depth is its width: both findings name the one
        // row the page shows, and the list holds that line once.
        {"outlet without size", [] { EDaten.WerzE[1].QS[1].QX = num(Undefiniert); }, {{50620, 3, 68}}},
        {"outlet of no size", [] { EDaten.WerzE[1].QS[1].QX = num(0); }, {{98660, 3, 68}}},
        {"room-sealed without air connection", [] { EDaten.WerzE[1].WLAVorh.Code = 1; }, {{50632, 3, 68}}},
        {"chimney height 0.866 of its length", [=] { chimney()->H = num(0.866 * 8.0); }, {{50820, 2, 113}}},
        {"chimney without length", [=] { chimney()->L = num(0); },
         {{97430, 3, 113}, {50814, 3, 113}, {50820, 2, 113}}},
        {"chimney product without type", [] { EDaten.AKManE[f_SManSetOfLetter(1)].Typ.Code = 0; },
         {{50930, 3, 103}}},
        {"chimney layer without thickness",
         [] { EDaten.AKManE[f_SManSetOfLetter(1)].Schicht(1, 1).Dicke = num(Undefiniert); }, {{50828, 3, 108}}},
        {"chimney layer of no thickness",
         [] { EDaten.AKManE[f_SManSetOfLetter(1)].Schicht(1, 1).Dicke = num(0); }, {{97430, 3, 108}}},
        {"connecting piece without length", [] { EDaten.AKGeoE[f_VGeoSetOfLetter(1)].L = num(0); },
         {{97430, 3, 95}, {50814, 3, 95}}},
        {"stabiliser in a connecting piece without connecting pieces",
         [] {
             EDaten.VerbstVorhanden = vx::test::no();
             EDaten.KonzepE.NLVVorh = vx::test::yes();
             EDaten.KonzepE.NLV.EinbauOrt = sel(11);
         },
         {{50300, 3, 47}}},
    };
    EXPECT_EQ(f_CheckInput(true, true), 0);
    const std::vector<Finding> base = findings();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        valid_project();
        r.spoil();
        const std::int32_t errors = f_CheckInput(true, true);
        std::vector<Finding> added;
        for (const Finding& f : findings())
            if (std::find(base.begin(), base.end(), f) == base.end()) added.push_back(f);
        std::vector<Finding> expected = r.added;
        EXPECT_EQ(added.size(), expected.size());
        for (const Finding& f : expected)
            EXPECT_NE(std::find(added.begin(), added.end(), f), added.end()) << f.message;
        EXPECT_EQ(errors, std::count_if(expected.begin(), expected.end(), [](const Finding& f) { return f.kind == 3; }));
    }
}

// The warning of a flue-gas mass flow below the combustion air names both
// mass flows in one unit (a mass against a volume would compare nothing a
// reader can see), with the volume flows the data page shows beside them.
TEST_F(InputCheck, AFlueGasMassFlowBelowTheCombustionAirNamesBothFlows)
{
    EDaten.WerzE[1].QN[2] = num(40);
    EDaten.WerzE[1].Eta[2] = num(0.93);
    P_CompleteHeaterData(1);
    const auto warned = [] {
        EXPECT_EQ(f_CheckInput(true, true), 0);
        std::vector<std::string> values;
        for (const std::string& line : CheckList)
            if (const auto f = split(line); f.size() >= 20 && f[18] == "97112") values.push_back(f[16]);
        return values;
    };
    std::vector<std::string> values = warned();
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0], "10,5 g/s|19,32 g/s, 57,9 m\xB3/h");
    // Where the page takes the flue gas as a volume flow, that flow stands
    // beside its mass flow.
    CommonData1.AltermV.Code = 2;
    values = warned();
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0], "10,51 g/s, 30,2 m\xB3/h|19,34 g/s, 57,9 m\xB3/h");
}

TEST_F(InputCheck, LimitsOffMakeAZeroChimneyHeightAWarning)
{
    TAKGeoE& g = EDaten.AKGeoE[f_SGeoSetOfLetter(1)];
    g.H = num(0);
    f_CheckInput(true, true);
    auto has = [](std::int32_t m, std::int32_t kind) {
        const auto all = findings();
        return std::any_of(all.begin(), all.end(), [&](const Finding& f) { return f.message == m && f.kind == kind; });
    };
    EXPECT_TRUE(has(97430, 3));
    EXPECT_FALSE(has(50816, 2));
    CommonData1.Grenzen.Code = 999999;
    f_CheckInput(true, true);
    EXPECT_FALSE(has(97430, 3));
    EXPECT_TRUE(has(50816, 2));
}

TEST_F(InputCheck, WritesOfTheChecksPersist)
{
    TWerzE& w = EDaten.WerzE[1];
    w.QS[1].QY = num(0);
    w.QS[1].QSV = num(0);
    TAKManE& chimney = EDaten.AKManE[f_SManSetOfLetter(1)];
    chimney.Schicht(1, 2).Mat = sel(0);
    chimney.Schicht(1, 2).Dicke = num(0.2);
    f_CheckInput(true, true);
    EXPECT_DOUBLE_EQ(w.QS[1].QY.Value, 0.13);
    EXPECT_DOUBLE_EQ(w.QS[1].QSV.Value, 1);
    EXPECT_EQ(chimney.Schicht(1, 2).Mat.Code, -1);
    EXPECT_DOUBLE_EQ(chimney.Schicht(1, 2).Dicke.Value, 0);
    EXPECT_EQ(w.PWGeregelt.Code, 1);
}

TEST_F(InputCheck, EngineJobCollectsLikeAnInteractiveRunAndRestoresTheFlag)
{
    AutomatRunning = 1;
    JobEngineMode = true;
    EDaten.WerzE[1].TW[2] = num(273);
    EXPECT_EQ(f_CheckInput(true, true), 1);
    EXPECT_EQ(AutomatRunning, 1);
    ASSERT_FALSE(CheckList.empty());
    EXPECT_EQ(AutomatCheckList.size(), 1u);
    EXPECT_EQ(AutomatCheckList[0].substr(0, 11), "F4_1;TW_0;M");

    // An automation run without engine output drops the warnings.
    JobEngineMode = false;
    EDaten.AKGeoE[f_SGeoSetOfLetter(1)].H = num(0.866 * 8.0);
    f_CheckInput(true, true);
    EXPECT_EQ(WarningCount, 0);
    EXPECT_TRUE(CheckList.empty());
    EXPECT_EQ(AutomatRunning, 1);
}

TEST_F(InputCheck, WithoutFullOnlyTheCountersAreReset)
{
    EDaten.WerzE[1].TW[2] = num(273);
    EXPECT_EQ(f_CheckInput(true, true), 1);
    const auto lines = CheckList;
    EXPECT_EQ(f_CheckInput(false, false), 0);
    EXPECT_EQ(ErrorCount, 0);
    EXPECT_EQ(CheckList, lines);
}

} // namespace

namespace {

bool has_finding(std::int32_t message)
{
    const auto all = findings();
    return std::any_of(all.begin(), all.end(), [&](const Finding& f) { return f.message == message; });
}

TEST_F(InputCheck, PlausibilityWarningsAfterTheCalculation)
{
    // A connecting piece narrower than the boiler's outlet: one heat
    // generator gives the singular messages.
    EDaten.AKManE[f_VManSetOfLetter(1)].QS[1] = vx::test::round_section(0.11);
    ASSERT_TRUE(f_ComputeAll(false, ""));
    const std::int32_t warnings = f_CheckAfterCalculation(true);
    EXPECT_EQ(warnings, WarningCount);
    EXPECT_TRUE(has_finding(50894));
    EXPECT_FALSE(has_finding(50940)); // the negative-pressure list only stands alone
    EXPECT_FALSE(has_finding(50896));
    EXPECT_FALSE(has_finding(50942));
    EXPECT_FALSE(has_finding(50880));

    // Products of 400 K and more are never compared with the flue gas.
    const struct {
        double tmax;
        bool warns;
    } rows[] = {{280.0, true}, {400.0, false}, {450.0, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.tmax);
        valid_project();
        EDaten.WerzE[1].TW[2] = num(700);
        EDaten.AKManE[f_SManSetOfLetter(1)].Tmax = num(r.tmax);
        ASSERT_TRUE(f_ComputeAll(false, ""));
        f_CheckAfterCalculation(true);
        EXPECT_EQ(has_finding(50862), r.warns);
    }
}

} // namespace

namespace {

TEST_F(InputCheck, PressureClassOfProductsWithoutCatalogueType)
{
    // Positive pressure: a product with maker and type must carry a class
    // tight for positive pressure; one typed by hand with a negative-
    // pressure class takes class 20 with a notice. The connecting piece is
    // checked only in an engine job, the chimney in every interactive run.
    struct Row {
        const char* what;
        bool engineJob;
        bool chimney; // the chimney product is the one under test, else the connecting piece
        bool catalogue;
        std::int32_t nph, expectedNph, error; // error 0: none
        bool notice;
    };
    const Row rows[] = {
        {"connecting piece by hand, engine job", true, false, false, 10, 20, 0, true},
        {"connecting piece from the catalogue, engine job", true, false, true, 10, 10, 50824, false},
        {"connecting piece by hand, interactive", false, false, false, 10, 10, 0, false},
        {"chimney by hand", false, true, false, 11, 20, 0, true},
        {"chimney from the catalogue", false, true, true, 10, 10, 50826, false},
        {"chimney from the catalogue, tight class", false, true, true, 20, 20, 0, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        valid_project();
        vx::reset_notices_state();
        EDaten.KonzepE.Betriebsweise = sel(2);
        TAKManE& verb = EDaten.AKManE[f_VManSetOfLetter(1)];
        TAKManE& chimney = EDaten.AKManE[f_SManSetOfLetter(1)];
        verb.NPH = sel(20);
        chimney.NPH = sel(20);
        TAKManE& p = r.chimney ? chimney : verb;
        p.NPH = sel(r.nph);
        if (r.catalogue) p.Hersteller = sel(3);
        JobEngineMode = r.engineJob;
        f_CheckInput(true, true);
        JobEngineMode = false;
        EXPECT_EQ(p.NPH.Code, r.expectedNph);
        // An engine job writes its findings in its own line form: the
        // message text is looked for.
        auto listed = [](std::int32_t m) {
            const std::string text = "M" + std::to_string(m);
            return std::any_of(CheckList.begin(), CheckList.end(), [&](const std::string& l) {
                const std::size_t at = l.find(text);
                return at != std::string::npos && (at + text.size() == l.size() || !std::isdigit(
                                                       static_cast<unsigned char>(l[at + text.size()])));
            });
        };
        EXPECT_EQ(listed(50824), r.error == 50824);
        EXPECT_EQ(listed(50826), r.error == 50826);
        bool notice = false;
        for (int k = 1; k <= HinweisListen[0].Count; ++k) notice = notice || HinweisListen[0].Numbers[k] == 92460;
        EXPECT_EQ(notice, r.notice);
    }
}

// The building height against the chimney's total height T: lower than T is
// an error, six metres or more above T a warning; a height never given (0)
// is not compared, and an automation run skips the step.
TEST_F(InputCheck, BuildingHeightAgainstTheChimney)
{
    const double T = f_SchoTotalHeightExt(0);
    ASSERT_GT(T, 1.0);
    struct Row {
        const char* what;
        double height;
        bool automation;
        bool error, warning;
    };
    const Row rows[] = {
        {"not given", 0.0, false, false, false},
        {"below T", T - 0.01, false, true, false},
        {"at T", T, false, false, false},
        {"just below T + 6", T + 5.99, false, false, false},
        {"at T + 6", T + 6, false, false, true},
        {"above T + 6", T + 20, false, false, true},
        {"below T in an automation run", T - 1, true, false, false},
        {"above T + 6 in an automation run", T + 20, true, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        valid_project();
        EDaten.SBauhoehe = num(r.height);
        AutomatRunning = r.automation ? 1 : 0;
        f_CheckInput(true, true);
        AutomatRunning = 0;
        EXPECT_EQ(has_finding(50922), r.error);
        EXPECT_EQ(has_finding(50924), r.warning);
        for (const Finding& f : findings()) {
            if (f.message == 50922) {
                EXPECT_EQ(f, (Finding{50922, 3, 119}));
                // It names the height the building must reach.
                EXPECT_TRUE(std::any_of(CheckList.begin(), CheckList.end(), [](const std::string& l) {
                    return l.find("M50922") != std::string::npos && l.find("M97311") != std::string::npos;
                }));
            } else if (f.message == 50924) {
                EXPECT_EQ(f, (Finding{50924, 2, 119}));
            }
        }
    }
}

} // namespace

namespace {

TEST_F(InputCheck, AccessoryDiametersAgainstTheFlueWhereTheySit)
{
    // The check compares with the flue diameters of case 0; they are set
    // here as a calculation leaves them.
    const std::int32_t top = f_TopSchoSection();
    BDaten.Ber[0].Item[top].Dh = 0.15;
    TKonzepE& k = EDaten.KonzepE;
    k.SKVVorh = vx::test::yes();
    k.SKV.Hersteller = sel(5);
    k.SKV.Typ = sel(7);
    k.SKV.DCheck = vx::test::yes();
    const struct {
        double d;
        bool warns;
    } rows[] = {{0.15, false}, {0.164, false}, {0.17, true}, {0.13, true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.d);
        CheckList.clear();
        k.SKV.D = num(r.d);
        f_CheckAfterCalculation(true);
        EXPECT_EQ(has_finding(50212), r.warns);
    }
    // Without the diameter check nothing is compared.
    k.SKV.DCheck = vx::test::no();
    CheckList.clear();
    f_CheckAfterCalculation(true);
    EXPECT_FALSE(has_finding(50212));
}

} // namespace

namespace {

TEST_F(InputCheck, CheckAndCalculateWithoutTheCeramicLinerModule)
{
    // Mode 1: the module does not apply, so it is marked finished and the
    // project is computed; the page stays where it was on success.
    P_HistoryRecord(7, nullptr); // the page shown
    EXPECT_TRUE(f_CheckBeforeCalculation(1));
    EXPECT_TRUE(BDaten.Ber[0].Berechnet);
    EXPECT_EQ(vx::gPageHistory.Entries[0].Page, 7);
    EXPECT_EQ(CheckShowErrors.Code, 2);
    EXPECT_EQ(CheckShowWarnings.Code, 1);

    // Mode 6 opens the result page in every case; an input error fails the
    // run and the calculation is not valid.
    valid_project();
    EDaten.WerzE[1].TW[2] = num(273);
    EXPECT_FALSE(f_CheckBeforeCalculation(6));
    EXPECT_FALSE(ResultsValid);
    EXPECT_EQ(vx::gPageHistory.Entries[0].Page, 125);
    EXPECT_GE(ErrorCount, 1);
}

} // namespace

namespace {

TEST_F(InputCheck, PositivePressureAboveThePressureClass)
{
    // The results of a calculation as the check reads them: the heat
    // generator's balance and the chimney's pressure in every case.
    const std::int32_t chimney = f_SManSetOfLetter(1);
    EDaten.AKManE[chimney].NPH = sel(20); // 200 Pa
    auto results = [&](double heaterPositive, double itemPositive) {
        for (int c = 0; c <= 15; ++c) {
            BDaten.Ber[c].WerzErg[1].ZugBilanz = -heaterPositive;
            BDaten.Ber[c].ItemErg[result_index::ConnectorPressure][1] = itemPositive;
        }
    };
    const struct {
        double heater, item;
        bool warns;
    } rows[] = {{150, 100, false}, {250, 100, true}, {50, 250, true}, {0, 900, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.heater);
        CheckList.clear();
        results(r.heater, r.item);
        f_CheckAfterCalculation(true);
        EXPECT_EQ(has_finding(50876), r.warns) << (CheckList.empty() ? "" : CheckList.front());
        EXPECT_FALSE(has_finding(50872));
    }
}

// Condensing appliances of type C10 bring their own air-flue connecting
// piece: the check gives the connecting-piece products the appliance's flue
// size, an annular gap around it that is at least the minimum gap on each
// side, the thin-walled shells and the lengths of a piece that is only a
// socket; the appliance gets its air connection at the connecting piece.
TEST_F(InputCheck, CondensingC10AppliancesSetTheirConnectingPieceDefaults)
{
    EDaten.WerzE[1].Kategorie.Code = 71;
    f_CheckInput(true, true);
    const TWerzE& w = EDaten.WerzE[1];
    EXPECT_EQ(w.WLAVorh.Code, 2);
    EXPECT_EQ(w.WLALage.Code, 1);
    const int item = 34;
    const std::int32_t ps = f_AKManIndexOfItem(item);
    ASSERT_GE(ps, 34);
    const TAKManE& p = EDaten.AKManE[ps];
    EXPECT_EQ(p.Kategorie.Code, 31001);
    EXPECT_EQ(p.MArt[1].Code, 2);
    EXPECT_EQ(p.MArt[2].Code, 2);
    EXPECT_DOUBLE_EQ(p.Mantel[1].Dicke.Value, 0.001);
    EXPECT_EQ(p.Schicht(1, 1).Mat.Code, 200);
    EXPECT_EQ(p.Schicht(2, 1).Mat.Code, 210);
    EXPECT_DOUBLE_EQ(p.QS[1].QX.Value, w.QS[1].QX.Value);
    const double gap = f_AKManMinAnnularGap(ps);
    EXPECT_GE(p.QS[2].QX.Value + 1e-9, p.QS[1].QX.Value + 4 * gap);
    const std::int32_t gs = f_AKGeoIndexOfItem(item);
    ASSERT_GE(gs, 0);
    EXPECT_DOUBLE_EQ(EDaten.AKGeoE[gs].H.Value, 0.0005);
    EXPECT_DOUBLE_EQ(EDaten.AKGeoE[gs].L.Value, 0.001);
}

TEST_F(InputCheck, OtherAppliancesKeepTheirConnectingPieces)
{
    const TAKManE before = EDaten.AKManE[f_AKManIndexOfItem(34)];
    f_CheckInput(true, true);
    const TAKManE& after = EDaten.AKManE[f_AKManIndexOfItem(34)];
    EXPECT_EQ(after.Kategorie.Code, before.Kategorie.Code);
    EXPECT_EQ(after.MArt[1].Code, before.MArt[1].Code);
}

} // namespace

namespace {

// An installation that the calculation cannot take is refused by the check,
// with the strand, the heat generator or the count named, and is never
// computed: no throw, no valid results.
TEST(InstallationCheck, ImpossibleInstallationsAreRefusedAndNamed)
{
    struct Row {
        const char* what;
        int strands, heaters;
        std::function<void()> spoil;
        std::int32_t message;
        std::int32_t page;
        std::string named; // the value the message names
    };
    const Row rows[] = {
        {"36 heat generators", 6, 6, [] {}, 50612, 35, "36"},
        {"strand 2 without heat generator", 3, 2, [] { EDaten.KonzepE.AnzWiE[2].Code -= 2; }, 50614, 35, "2"},
        {"heat generator 3 not connected", 2, 2, [] { EDaten.WerzIstAngeschlossen[3].Code = 1; }, 50616, 61, "3"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        vx::test::gas_boiler_strands(row.strands, row.heaters, 0.3, 3.0);
        row.spoil();
        vx::reset_run_state();
        bool computed = true;
        ASSERT_NO_THROW(computed = f_ComputeAll(false, ""));
        EXPECT_FALSE(computed);
        EXPECT_FALSE(ResultsValid);
        int found = 0;
        for (const std::string& line : CheckList) {
            const auto f = split(line);
            if (f.size() < 20 || std::stoi(f[18]) - 1 != row.message) continue;
            ++found;
            EXPECT_EQ(std::stoi(f[17]), 3);
            EXPECT_EQ(std::stoi(f[11]), row.page);
            EXPECT_EQ(f[16], row.named) << line; // the message's value
        }
        EXPECT_EQ(found, 1);
        vx::test::reset_engine_project();
    }
}

} // namespace
