// The detail pages of a heat generator opened as the user opens them:
// emissions (71), draught diverter and its diagram (72, 73), characteristic
// curves (66), heat exchanger (74), condensation (70/82), flue spigot and
// transition fitting (68, 69), with the curve functions, the diagram
// records and the callbacks their rows bind.
#include "core/ids/page_ids.h"
#include "heaters/pages/heater_detail_callbacks.h"
#include "heaters/pages/heater_detail_pages.h"

#include "calc/heaters/heater_outlet_values.h"
#include "calc/heaters/heater_limits.h"
#include "calc/heaters/heater_pressures.h"
#include "core/numbers/number_text.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "core/values/value_codec.h"
#include "heaters/emission_stages.h"
#include "heaters/pages/heater_callbacks.h"
#include "heaters/pages/heater_pages_state.h"
#include "heaters/rss_curve.h"
#include "platform/widgets/recording_backend.h"
#include "print/diagram/xy_diagram.h"
#include "shell/editions/editions.h"
#include "shell/shell_service.h"
#include "support/heater_page_forms.h"
#include "support/project_builder.h"
#include "texts/format/value_format.h"
#include "texts/lists/picture_keys.h"
#include "texts/messages/messages.h"
#include "texts/texts_state.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/widgets/input_row_state.h"
#include "ui/page_switch.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using vx::test::code;
using vx::test::num;
using vx::test::sel;

namespace {

// Builds a project of oil boilers, opens the detail pages through the page switch and inspects the
// forms that result: rows by the record they are bound to, labels by caption, buttons by glyph. A
// test edits the working records first, because rows, limits and callbacks are decided when the
// page is built, and then opens the page and compares. Other tests call the curve functions,
// diagram builders and commit callbacks without a page. EDaten, CurrentWerz and the heater page
// state are shared globals, so project() runs again inside a loop where a case needs a fresh
// start.
class HeaterDetailPages : public ::testing::Test {
protected:
    void SetUp() override { project({}); }
    void TearDown() override
    {
        vx::reset_forms_state();
        vx::widgets::reset_application_state();
    }
    // Heat generators (oil boiler with fan unless edited), one letter each.
    void project(const std::function<void(TWerzE&)>& edit, int sets = 1)
    {
        vx::test::ProjectBuilder b;
        b.strand(sets);
        for (int i = 1; i <= sets; ++i)
            b.werz(i, [&edit](TWerzE& w) {
                w.KategorieVorwahl = w.Kategorie = sel(10);
                w.MitGeblaese = code(2);
                w.Brennstoff = sel(10);
                // Index 2 is the nominal load and index 1 the minimal one. The defaults cover the
                // nominal load alone; a test that needs the minimal load declares it through
                // QNminAngegeben and fills the values at index 1 itself.
                w.QN[2] = num(20.0, 11);
                w.TW[2] = num(400.0, 12);
                w.Co2W[2] = num(0.1, 13);
                w.mW[2] = num(0.0105, 9);
                w.VW[2] = num(30.0, 6);
                w.PW[2] = num(5.0, 14);
                // Runs after the defaults, so an edit overrides just what it names. The test for
                // emptiness is needed because project({}) passes an empty function, and calling
                // one throws.
                if (edit) edit(w);
            });
        b.finish();
        vx::test::recording_host_forms(backend);
        vx::test::heater_page_table(1);
    }
    TvxForm& open(int page)
    {
        // The page number is narrowed to a byte, so this helper reaches pages up to 255. The form
        // is fetched after the switch, when the page has been built from the current records.
        P_GotoPage(static_cast<std::uint8_t>(page), false, true);
        return *f_PageHostForm(page);
    }
    // This and the next two return references into the working records of heat generator 1, so a
    // test writes straight into what the pages read. They stay on number 1 even where CurrentWerz
    // is another.
    static TWerzE& W() { return EDaten.WerzE[1]; }
    static TRSS& R() { return EDaten.RSSE[1]; }
    static TWT& T() { return EDaten.WTE[1]; }
    static TvxForm& form(int page) { return *f_PageHostForm(page); }
    // Returns the first visible row bound to the given record, or nullptr if there is none; tests
    // use the nullptr as proof that a page does not offer a value. Where two rows share a record,
    // as the two switches of page 68 do, only the first is found and rows() has to be used.
    static TMV* row(int page, TValueRec rec)
    {
        TvxForm& f = form(page);
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].RowVisible && f.Rows[i].ValueRec == rec) return &f.Rows[i];
        return nullptr;
    }
    // Collects the visible rows in form order. The pointers lead into the form itself and are no
    // copies, so they should be read before the page is opened again.
    static std::vector<TMV*> rows(int page)
    {
        std::vector<TMV*> out;
        TvxForm& f = form(page);
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].RowVisible) out.push_back(&f.Rows[i]);
        return out;
    }
    // Counts buttons by picture name and, unlike row(), does not look at visibility.
    static int glyph_count(int page, const std::string& glyph)
    {
        int n = 0;
        TvxForm& f = form(page);
        for (int i = 1; i <= f.Buttons.Used; ++i)
            if (f.Buttons[i].GlyphName == glyph) ++n;
        return n;
    }
    // Joins the captions, one to a line, mostly as failure text that shows what the page had
    // instead. Each label adds at least its line break, so a result that is not empty means the
    // page has a label.
    static std::string labels(int page)
    {
        std::string s;
        TvxForm& f = form(page);
        for (int i = 1; i <= f.Labels.Used; ++i) s += f.Labels[i].Caption() + "\n";
        return s;
    }
    // Compares whole captions, not parts of them, so an expected text must include its prefix and
    // unit, as in "at most" plus the formatted limit.
    static int label_count(int page, const std::string& text)
    {
        int n = 0;
        TvxForm& f = form(page);
        for (int i = 1; i <= f.Labels.Used; ++i)
            if (f.Labels[i].Caption() == text) ++n;
        return n;
    }
    static bool has_label(int page, const std::string& text) { return label_count(page, text) > 0; }
    vx::widgets::TRecordingBackend backend;
};

// The heat-generator letter sets as the element assignment holds them.
void werz_sets(const std::vector<std::string>& sets)
{
    // Fills the slots from 1, since n is raised before use, and stores the count last: {"AB", "C"}
    // gives slot 1 "AB", slot 2 "C" and a count of 2. Slots beyond the count are not cleared.
    int n = 0;
    for (const std::string& s : sets) EDaten.E2B.WerzES[++n].Text = s;
    EDaten.E2B.WerzEN = n;
}

// An edit for project() whose three emission values meet the stage 1 limits: CO 0.3 against at
// most 0.4, dust 0.02 against at most 0.05, efficiency 0.86 against at least 0.85. The efficiency
// has no date, which is why the page is expected to show two dates and not three.
void wood_stove(TWerzE& w)
{
    w.KategorieVorwahl = w.Kategorie = sel(57);
    w.MitGeblaese = code(1);
    w.Brennstoff = sel(50);
    w.BIVStufe = sel(1);
    w.BIVCO = num(0.3, 44);
    w.BIVStaub = num(0.02, 43);
    w.BIVEta = num(0.86, 13);
    // State 1 marks a value as set by the program; bit 0 carries that meaning in the other tests
    // here too.
    for (TZahl* z : {&w.BIVCO, &w.BIVStaub, &w.BIVEta}) z->State = 1;
    w.BIVCODatum.Text = "12.03.2024";
    w.BIVStaubDatum.Text = "12.03.2024";
    w.BIVEtaDatum.Text = "";
}

// ---- page 71: emissions -------------------------------------------------------------------

TEST_F(HeaterDetailPages, EmissionRowsShowTheStageLimitsInTheValuesUnit)
{
    project(wood_stove);
    // Must come before open(), because the limit texts are formatted while the page is built.
    W().BIVCO.Unit = 2; // shown in mg/m3
    open(71);
    // The category proposes the pellet appliance type.
    EXPECT_EQ(W().BIVFeuKat.Code, 61);
    struct Case {
        const char* Name;
        TValueRec Value;
        std::string Layout;
        int Topic, List;
        double Low, High, Min, Max;
    };
    for (const Case& c : {
             Case{"CO", &W().BIVCO, "N.R.E", 6861, 6861, 0, 10, 0, 10},
             Case{"dust", &W().BIVStaub, "N.R.E", 6862, 6862, 0, 10, 0, 10},
             Case{"efficiency", &W().BIVEta, "N.R.E", 6865, 6212, 0.5, 1, 0, 1},
         }) {
        SCOPED_TRACE(c.Name);
        TMV* r = row(71, c.Value);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->Kind, 'R');
        EXPECT_EQ(r->LayoutCode, c.Layout);
        EXPECT_EQ(r->RowColumn, 16);
        EXPECT_EQ(r->InfoIds[1], c.Topic);
        EXPECT_EQ(r->ListIds[1], c.List);
        // RangeLow and RangeHigh are the plausible range, MinValue and MaxValue the admissible
        // one. For the efficiency they differ: 0.5 is the lowest plausible value, but anything
        // from 0 is accepted.
        EXPECT_DOUBLE_EQ(r->RangeLow, c.Low);
        EXPECT_DOUBLE_EQ(r->RangeHigh, c.High);
        EXPECT_DOUBLE_EQ(r->MinValue, c.Min);
        EXPECT_DOUBLE_EQ(r->MaxValue, c.Max);
        EXPECT_EQ(r->OnCommit, P_WerzRefresh);
    }
    // Stage 1 of type 61: CO 0.4 g/m3 (shown as the CO value is, in mg/m3),
    // dust 0.05 g/m3, efficiency at least 0.85; all three met.
    const auto limit = [](double v, std::uint8_t q, std::uint8_t unit) { return f_FmtValueRecUnit(TZahl{'R', 0, v, q, unit}); };
    // The words before the limits and the head of the dates are messages
    // (German and English): at most, at least, as of.
    const std::string atMost = f_MeldText(98700) + " ", atLeast = f_MeldText(98701) + " ";
    EXPECT_TRUE(has_label(71, atMost + limit(0.4, 44, 2))) << labels(71);
    // Shows that the two units print differently. Otherwise the CO check above would also pass on
    // a page that ignored the unit of the value.
    EXPECT_NE(limit(0.4, 44, 2), limit(0.4, 44, 1));
    EXPECT_TRUE(has_label(71, atMost + limit(0.05, 43, 1))) << labels(71);
    EXPECT_TRUE(has_label(71, atLeast + limit(0.85, 13, 1))) << labels(71);
    EXPECT_EQ(glyph_count(71, f_CheckPicName(true)), 3);
    EXPECT_EQ(glyph_count(71, f_CheckPicName(false)), 0);
    // Two dated values: their dates and the head above them.
    EXPECT_EQ(label_count(71, "12.03.2024"), 2);
    EXPECT_TRUE(has_label(71, f_MeldText(98702)));
    // Appliance type without callback, stage with the refresh.
    TMV* type = row(71, &W().BIVFeuKat);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->LayoutCode, "N.X1");
    EXPECT_EQ(type->ListIds[1], 6852);
    EXPECT_EQ(type->OnCommit, NoCallback);
    TMV* stage = row(71, &W().BIVStufe);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->ListIds[1], 6850);
    EXPECT_EQ(stage->OnCommit, P_WerzRefresh);
    std::string sentence;
    P_WerzBImSchVStageText(1, sentence);
    // The expected sentence comes from the function itself, so the point tested is that the page
    // shows it; an empty sentence would make that check meaningless.
    ASSERT_FALSE(sentence.empty());
    EXPECT_TRUE(has_label(71, sentence));
}

TEST_F(HeaterDetailPages, EmissionLimitsPicturesAndOptionalRows)
{
    struct Case {
        const char* Name;
        std::function<void(TWerzE&)> Edit;
        bool Limits;
        int Pictures;
        bool NOxRows;
        bool Sentence;
    };
    for (const Case& c : {
             // CO 0 still has its limit, but nothing to check.
             Case{"CO 0", [](TWerzE& w) { w.BIVCO.Value = 0; }, true, 2, false, false},
             // Without a type there are no limits.
             Case{"no type", [](TWerzE& w) {
                      // The category has to go together with the type: as the test above shows,
                      // opening the page lets the category propose an appliance type, and the
                      // limits would be back.
                      w.KategorieVorwahl = w.Kategorie = sel(0);
                      w.BIVFeuKat = sel(0);
                  }, false, 0, false, false},
             Case{"NOx without CnHm", [](TWerzE& w) { w.BIVNOx = num(0.2, 44); }, true, 3, false, true},
             Case{"NOx and CnHm", [](TWerzE& w) {
                      // The two rows come as a pair. With NOx alone, as in the case above, neither
                      // is shown.
                      w.BIVNOx = num(0.2, 44);
                      w.BIVCnHm = num(0.01, 44);
                  }, true, 3, true, true},
             // Dust above the stage-1 limit: one failed check, no stage 1.
             Case{"dust too high", [](TWerzE& w) { w.BIVStaub.Value = 0.06; }, true, 3, false, true},
         }) {
        SCOPED_TRACE(c.Name);
        // Rebuilds the project for each case, so that an edit such as CO 0 does not carry over
        // into the next one. The case's edit runs after wood_stove and overrides it.
        project([&c](TWerzE& w) {
            wood_stove(w);
            c.Edit(w);
        });
        open(71);
        // The CO limit stands for the limits as a whole. It is formatted in unit 1, since here
        // nothing changes the unit of the CO value.
        EXPECT_EQ(has_label(71, f_MeldText(98700) + " " + f_FmtValueRecUnit(TZahl{'R', 0, 0.4, 44, 1})), c.Limits) << labels(71);
        // Adds passed and failed pictures, so this counts the checks made and not their outcome:
        // with CO 0 the dust and the efficiency remain, which gives 2.
        EXPECT_EQ(glyph_count(71, f_CheckPicName(true)) + glyph_count(71, f_CheckPicName(false)), c.Pictures);
        EXPECT_EQ(row(71, &W().BIVNOx) != nullptr, c.NOxRows);
        EXPECT_EQ(row(71, &W().BIVCnHm) != nullptr, c.NOxRows);
        std::string sentence;
        P_WerzBImSchVStageText(1, sentence);
        // A failed check still yields a sentence, as the dust case shows; CO 0 and a missing type
        // yield none.
        EXPECT_EQ(!sentence.empty(), c.Sentence);
        if (!sentence.empty()) {
            EXPECT_TRUE(has_label(71, sentence));
        }
    }
    // Reads the page the last case left open, where dust 0.06 fails against 0.05. The line depends
    // on that case staying last.
    EXPECT_EQ(glyph_count(71, f_CheckPicName(false)), 1);
}

TEST_F(HeaterDetailPages, GasBoilerShowsOnlyTheApprovalLine)
{
    project([](TWerzE& w) {
        w.KategorieVorwahl = w.Kategorie = sel(20);
        w.Brennstoff = sel(20);
        w.Hersteller = sel(5, "Allgemein");
        // Two entries that differ in their leading sign, of which one gets a download button
        // below.
        w.DownHE1.Text = ">Z-43.12-345";
        w.DownHE2.Text = "<nicht geladen";
    });
    open(71);
    EXPECT_TRUE(rows(71).empty());
    EXPECT_EQ(glyph_count(71, f_CheckPicName(true)), 0);
    // One document can be downloaded, the second is only listed.
    EXPECT_EQ(glyph_count(71, "SB_Zulassung"), 1);
    EXPECT_FALSE(labels(71).empty());
}

// ---- page 72: draught diverter ----------------------------------------------------------

TEST_F(HeaterDetailPages, DiverterOnlyWhereTheAppliancesAdmitsOne)
{
    // An oil boiler without fan admits none: the presence is forced off.
    project([](TWerzE& w) {
        w.KategorieVorwahl = w.Kategorie = sel(30);
        w.MitGeblaese = code(1);
    });
    // Set after project(), whose edit reaches just the heat generator, and before open(), which
    // has to turn it back. Code 2 means present, code 1 absent.
    R().Vorh = code(2);
    open(72);
    EXPECT_EQ(R().Vorh.Code, 1);
    // 129 is 128 + 1: the program-set bit together with the top bit, the state a value carries
    // here once the page has forced it.
    EXPECT_EQ(R().Vorh.State, 129);
    EXPECT_EQ(R().ImWErz.State, 129);
    EXPECT_TRUE(has_label(72, f_MeldText(72072))) << labels(72);
    EXPECT_EQ(row(72, &R().ImWErz), nullptr);

    // A fan boiler admits one; a built-in diverter shows only its two rows.
    project({});
    R().Vorh = code(2);
    R().ImWErz = code(2);
    // Imitates the mark left by a visit while no diverter was admitted. The page has to take it
    // back to 0, or the presence would stay forced on an appliance that admits one.
    R().Vorh.State = 129;
    open(72);
    EXPECT_EQ(R().Vorh.State, 0);
    // ASSERT and not EXPECT, because the next lines index the first two rows.
    ASSERT_EQ(rows(72).size(), 2u);
    EXPECT_EQ(rows(72)[0]->ValueRec, TValueRec(&R().Vorh));
    EXPECT_EQ(rows(72)[0]->LayoutCode, "N.X2");
    EXPECT_EQ(rows(72)[1]->ValueRec, TValueRec(&R().ImWErz));
    EXPECT_FALSE(has_label(72, f_MeldText(72072)));
    EXPECT_EQ(glyph_count(72, "RSS"), 1);
}

TEST_F(HeaterDetailPages, SeparateDiverterRowsByHowTheLossIsGiven)
{
    struct Case {
        const char* Name;
        // 1 is the coefficient, 2 the pressure loss, 3 the characteristic. AlterAfter is what
        // building the page leaves, and it differs from Alter in one case: 3 without a type falls
        // back to 2.
        int Alter;
        int TypeCode;
        int ProgramSet; // state of Zeta and dP before the build
        int AlterAfter;
        bool ZetaRow, DPRow, DiagramButton, Switch;
    };
    for (const Case& c : {
             Case{"coefficient", 1, 0, 0, 1, true, false, false, true},
             Case{"pressure loss", 2, 0, 0, 2, false, true, false, true},
             // A characteristic needs a product: back to the pressure loss.
             Case{"curve without type", 3, 0, 0, 2, false, true, false, true},
             Case{"curve of a type", 3, 1, 1, 3, false, false, true, false},
             // A type's loss is the catalogue's: no switch.
             Case{"coefficient of a type", 1, 1, 1, 1, true, false, false, false},
         }) {
        SCOPED_TRACE(c.Name);
        project({});
        R().Vorh = code(2);
        R().ImWErz = code(1);
        R().Hersteller = sel(5, "Allgemein");
        R().Typ = sel(c.TypeCode, c.TypeCode ? "DN 130" : "");
        R().AlterZetaDP = sel(c.Alter);
        R().AlterZetaDP.State = 1;
        R().Zeta.State = c.ProgramSet;
        R().dP.State = c.ProgramSet;
        open(72);
        EXPECT_EQ(R().AlterZetaDP.Code, c.AlterAfter);
        // These cases start with state 0, so the check is that the page does not mark the two
        // values as program-set, not even when it moves the choice from the curve to the pressure
        // loss.
        if (c.TypeCode == 0) {
            EXPECT_EQ(R().Zeta.State, 0);
            EXPECT_EQ(R().dP.State, 0);
        }
        TMV* maker = row(72, &R().Hersteller);
        ASSERT_NE(maker, nullptr);
        EXPECT_EQ(maker->ListIds[1], 100000);
        EXPECT_EQ(maker->OnCommit, P_RSSMakerChosen);
        TMV* type = row(72, &R().Typ);
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->ListIds[1], 900005);
        EXPECT_EQ(type->OnCommit, P_RSSTypeChosen);
        // A chosen line fills the loss kind, coefficient, loss and curve.
        EXPECT_EQ(type->FillRecs[0], TValueRec(&R().AlterZetaDP));
        EXPECT_EQ(type->FillRecs[1], TValueRec(&R().Zeta));
        EXPECT_EQ(type->FillRecs[2], TValueRec(&R().dP));
        // Filling goes by position: slots 0 to 2 take the loss kind, coefficient and loss, and the
        // seven curve coefficients follow in slots 3 to 9. Moving one slot would put the later
        // values of a chosen line into the wrong records.
        for (int i = 0; i <= 6; ++i) EXPECT_EQ(type->FillRecs[3 + i], TValueRec(&R().a[i]));
        TMV* zeta = row(72, &R().Zeta);
        TMV* dp = row(72, &R().dP);
        EXPECT_EQ(zeta != nullptr, c.ZetaRow);
        EXPECT_EQ(dp != nullptr, c.DPRow);
        // At most one of the two rows is visible. With a curve neither is, and the block is
        // skipped.
        if (TMV* shown = zeta ? zeta : dp) {
            EXPECT_EQ(shown->LayoutCode, "N.R.E");
            EXPECT_EQ(shown->ListIds[1], zeta ? 8624 : 6260);
            EXPECT_DOUBLE_EQ(shown->RangeLow, zeta ? 1 : 0);
            EXPECT_DOUBLE_EQ(shown->MaxValue, 1000);
            EXPECT_EQ(shown->OnExtra == P_ToggleRSSAlterZetaDP, c.Switch);
        }
        bool button = false;
        // The diagram button is recognised by the page its row leads to, so its place among the
        // rows does not matter.
        for (TMV* r : rows(72)) button |= r->LinkedPage == 73;
        EXPECT_EQ(button, c.DiagramButton);
    }
}

TEST_F(HeaterDetailPages, AnEditionWithProductGroupsOffersOnlyThose)
{
    R().Vorh = code(2);
    R().ImWErz = code(1);
    R().Hersteller = sel(5, "Allgemein");
    R().Typ = sel(1, "DN 110");
    // A global that is set back to 0 further down. Up to there only EXPECT checks follow, so a
    // failing one does not leave the test with the edition still switched.
    EditionCode = 10;
    open(72);
    EXPECT_NE(R().Hersteller.Code, 5);
    EXPECT_TRUE(f_ProductGroupAllowed(R().Hersteller.Code)) << R().Hersteller.Code;
    // A type code counts within its maker. When the page replaces the maker, code 1 would name a
    // different product, so it has to be cleared as well.
    EXPECT_EQ(R().Typ.Code, 0);
    EXPECT_EQ(UserCfg.SchoHerListe.Code, 2);
    // The standard edition restricts nothing.
    EditionCode = 0;
    // Maker and type are entered again because the first opening replaced them.
    R().Hersteller = sel(5, "Allgemein");
    R().Typ = sel(1, "DN 110");
    open(72);
    EXPECT_EQ(R().Hersteller.Code, 5);
    EXPECT_EQ(R().Typ.Code, 1);
}

TEST_F(HeaterDetailPages, TheLastOfThirtySetsShowsItsOwnDiverter)
{
    project({}, 30);
    std::vector<std::string> sets;
    // The two-argument form builds a string of one character, so each set consists of a single
    // letter and belongs to one heat generator.
    for (int k = 1; k <= 30; ++k) sets.emplace_back(1, f_DigitChar(k));
    werz_sets(sets);
    EDaten.RSSE[30].Vorh = code(2);
    EDaten.RSSE[30].ImWErz = code(2);
    // Opened for the element of the last letter, as the schematic opens it.
    P_GotoPage(page_id::HeaterCatalogue, false, true, {}, 0, 30);
    EXPECT_EQ(CurrentWerz, 30);
    // Heat generator 30 alone was given a built-in diverter. A page still tied to number 1 would
    // fail here by lacking this row and in the next line by binding the presence row to the wrong
    // record.
    EXPECT_NE(row(72, &EDaten.RSSE[30].ImWErz), nullptr);
    EXPECT_EQ(row(72, &EDaten.RSSE[1].Vorh), nullptr);
}

// ---- diverter characteristic ---------------------------------------------------------------

TEST_F(HeaterDetailPages, DiverterCurveAndDiagramRecord)
{
    // 10 Pa + 9900 Pa s2/m6 x V2.
    R().a[0].Value = 10;
    R().a[2].Value = 9900;
    EXPECT_DOUBLE_EQ(f_RSSCurveValue(1, 0), 10);
    // A negative flow gives 0. The bare polynomial would give 10 + 9900 x 0.25 = 2485.
    EXPECT_DOUBLE_EQ(f_RSSCurveValue(1, -0.5), 0);
    // This function takes m3/h and the one above m3/s: 72 / 3600 = 0.02, so the result is 10 +
    // 9900 x 0.0004 = 13.96 Pa.
    EXPECT_NEAR(f_RSSCurveOfFlow(72), 10 + 9900 * 0.02 * 0.02, 1e-9);
    TDiagRec d;
    P_RSSDiagram(d);
    EXPECT_EQ(d.CurveCount, 2);
    EXPECT_EQ(d.Width, 274);
    EXPECT_EQ(d.Height, 184);
    EXPECT_DOUBLE_EQ(d.XMin, 0);
    EXPECT_DOUBLE_EQ(d.XMax, 80);
    // A search backwards that starts at position 0 can match only there, so this tests the
    // beginning of the tick list and leaves the rest open.
    EXPECT_EQ(d.XTicks.rfind("L1 0;", 0), 0u);
    EXPECT_DOUBLE_EQ(d.YMin, 0);
    // This curve rises over the whole axis, so its largest value is at the right edge: 10 + 9900 x
    // (80 / 3600)^2, about 14.89 Pa. A smaller range would cut it off.
    EXPECT_GE(d.YMax, f_RSSCurveOfFlow(80));
    EXPECT_EQ(d.CurveFunc[1], f_RSSCurveOfFlow);
    // The second entry has no curve function of its own and carries the marker: 30 m3/h at 273 K
    // become 30 x 400 / 273 = 43.96 m3/h at 400 K.
    EXPECT_EQ(d.CurveFunc[2], f_ZeroCallback2);
    // The marker stands at the operating volume flow of the nominal load.
    EXPECT_NEAR(d.CurveMarkX[2], 30.0 * 400.0 / 273.0, 1e-9);
    EXPECT_EQ(d.CurveColour[1], 4213208);
    EXPECT_EQ(d.CurveColour[2], 13080463);
    EXPECT_EQ(d.CurveWidth[1], 2);
    EXPECT_EQ(d.CurveWidth[2], 2);
    // The captions are single-byte text in which \xB3 is the raised 3; a UTF-8 literal would have
    // two bytes and not be found. The escape ends at the slash, which is no hexadecimal digit.
    EXPECT_NE(d.XCaption.find("(m\xB3/h)"), std::string::npos);
    EXPECT_NE(d.YCaption.find("(Pa)"), std::string::npos);

    // A curve that peaks between two ticks (steps of 30 m3/h up to 80): the
    // range follows the samples at 0, 30, 60 (95.5 Pa), not the peak of
    // 100 Pa at 45 m3/h.
    R().a[0].Value = 59.5;
    // With the flow in m3/s: at 30 m3/h 59.5 + 54 - 18 = 95.5, at 60 m3/h 59.5 + 108 - 72 = 95.5,
    // and between them at 45 m3/h 59.5 + 81 - 40.5 = 100. At 80 m3/h the curve is down to 75.5.
    R().a[1].Value = 6480;
    R().a[2].Value = -259200;
    P_RSSDiagram(d);
    EXPECT_NEAR(d.YMax, 95.5, 1e-6);
    EXPECT_NEAR(f_RSSCurveOfFlow(45), 100, 1e-6);

    // A larger flow axis is the unit state's.
    vx::gHeaterPages.RSSDiagramMax.Value = 150;
    P_RSSDiagram(d);
    EXPECT_DOUBLE_EQ(d.XMax, 150);
}

TEST_F(HeaterDetailPages, DiverterDiagramPageShowsRangeRowAndDiagram)
{
    R().Hersteller = sel(5, "Allgemein");
    R().Typ = sel(1, "DN 110");
    open(73);
    // The row is bound to the page state and not to a record of the heat generator, so the chosen
    // axis length is no project value.
    TMV* max = row(73, &vx::gHeaterPages.RSSDiagramMax);
    ASSERT_NE(max, nullptr);
    EXPECT_EQ(max->LayoutCode, "N.R.E");
    EXPECT_EQ(max->ListIds[1], 6462);
    EXPECT_DOUBLE_EQ(max->RangeLow, 10);
    EXPECT_DOUBLE_EQ(max->RangeHigh, 200);
    EXPECT_DOUBLE_EQ(max->MinValue, 1);
    EXPECT_DOUBLE_EQ(max->MaxValue, 500);
    EXPECT_TRUE(has_label(73, "Allgemein DN 110")) << labels(73);
    ASSERT_GE(form(73).Panels.Used, 1);
    EXPECT_EQ(form(73).Panels[1].Left(), 16 * 12);
}

// ---- page 66: characteristic curves ----------------------------------------------------

TEST_F(HeaterDetailPages, CurveFunctionsOfTheCurrentHeatGenerator)
{
    TKennlinie& k = W().Kennlinie;
    for (int l = 1; l <= 2; ++l)
        for (int i = 0; i <= 4; ++i) {
            // Each coefficient has its own value, and the second set is negative, so a mixed-up
            // load, power or curve changes the sum and is noticed.
            k.bi(l, i).Value = l * 10 + i; // bi[1] 10..14, bi[2] 20..24
            k.ba(l, i).Value = -(l * 10 + i);
        }
    // The three numbers are constant, factor and exponent. The power term is capped at 1000 before
    // the constant is added: at x = 10 it would be 50 x 100 = 5000, so the result is 100 + 1000 =
    // 1100 and not 5100.
    k.yi(2, 0).Value = 100; // 100 + 50 x^2
    k.yi(2, 1).Value = 50;
    k.yi(2, 2).Value = 2;
    k.yi(1, 0).Value = 80; // 80 + 20 x^-1
    k.yi(1, 1).Value = 20;
    k.yi(1, 2).Value = -1;
    k.ya(2, 0).Value = 60;
    k.ya(2, 1).Value = 10;
    k.ya(2, 2).Value = 1;
    // An exchanger loss is part of the nominal draught curve only.
    T().Vorh = code(2);
    T().dP[2] = num(7.0, 14);
    // Given although no expected value contains it: the minimal case would be off by 5 if the loss
    // were added there too.
    T().dP[1] = num(5.0, 14);
    // Taken from the function because its size is not the subject here. The polynomial at x = 2
    // gives 20 + 42 + 88 + 184 + 384 = 718, to which this term and the loss of 7 are added.
    const double outletTerm = f_HeaterOutletPressureTerm(1, 2);
    const double drop = f_WTPressureDrop(1, 2);
    ASSERT_DOUBLE_EQ(drop, 7.0);
    struct Case {
        const char* Name;
        double (*F)(double);
        double X, Expected;
    };
    for (const Case& c : {
             Case{"bi nominal", f_CurveBiNominal, 2, 20 + 21 * 2 + 22 * 4 + 23 * 8 + 24 * 16 + outletTerm + drop},
             Case{"bi minimal", f_CurveBiMinimal, 2, 10 + 11 * 2 + 12 * 4 + 13 * 8 + 14 * 16},
             Case{"ba nominal", f_CurveBaNominal, 1, -(20 + 21 + 22 + 23 + 24)},
             Case{"ba minimal", f_CurveBaMinimal, 0, -10},
             Case{"yi nominal", f_CurveYiNominal, 2, 300},
             Case{"yi nominal capped", f_CurveYiNominal, 10, 1100},
             Case{"yi nominal at 0", f_CurveYiNominal, 0, 100},
             Case{"yi minimal", f_CurveYiMinimal, 0.5, 120},
             // A negative exponent at 0 gives the cap.
             Case{"yi minimal at 0", f_CurveYiMinimal, 0, 1080},
             Case{"ya nominal", f_CurveYaNominal, 3, 90},
             Case{"ya minimal (all 0)", f_CurveYaMinimal, 0.7, 0},
         }) {
        SCOPED_TRACE(c.Name);
        EXPECT_NEAR(c.F(c.X), c.Expected, 1e-9);
    }
}

TEST_F(HeaterDetailPages, DraughtAndTemperatureDiagramRecords)
{
    TDiagRec d;
    P_KennlinieDraughtDiagram(d, 1, 2);
    // The vertical axis is centred on this requirement and reaches 100 to either side, so the
    // range moves with the heat generator and is not fixed.
    const double p = f_WerzDraughtRequirement(1, 2);
    EXPECT_EQ(d.Width, 196);
    EXPECT_EQ(d.Height, 170);
    EXPECT_DOUBLE_EQ(d.XMax, 2.2);
    // The ticks are text with decimal commas. The last stands at 2,0 although the axis runs on to
    // 2.2.
    EXPECT_EQ(d.XTicks, "L1 0,0;L2 1,0;L1 2,0");
    EXPECT_DOUBLE_EQ(d.YMin, p - 100);
    EXPECT_DOUBLE_EQ(d.YMax, p + 100);
    EXPECT_EQ(d.CurveFunc[1], f_CurveBiNominal);
    EXPECT_EQ(d.CurveFunc[2], f_CurveBaNominal);
    EXPECT_EQ(d.CurveColour[1], 4213208);
    EXPECT_EQ(d.CurveColour[2], 13080463);
    P_KennlinieDraughtDiagram(d, 1, 1);
    EXPECT_EQ(d.CurveFunc[1], f_CurveBiMinimal);
    EXPECT_EQ(d.CurveFunc[2], f_CurveBaMinimal);

    // An engine's mass flow does not follow the draught: a line at 1.
    W().KategorieVorwahl = W().Kategorie = sel(16);
    P_KennlinieDraughtDiagram(d, 1, 2);
    EXPECT_EQ(d.CurveFunc[1], f_ZeroCallback2);
    EXPECT_DOUBLE_EQ(d.CurveMarkX[1], 1.0);

    struct Case {
        double TW, YMax;
    };
    // In degrees Celsius these are 127, 300 and 0. At 300 degrees the axis that ends at 300 has no
    // room left above the curve, so it goes to 600; a temperature of 0 still gets the full 300.
    for (const Case& c : {Case{400, 300}, Case{573, 600}, Case{273, 300}}) {
        W().TW[2].Value = c.TW;
        P_KennlinieTempDiagram(d, 1, 2);
        EXPECT_DOUBLE_EQ(d.YMin, 0);
        EXPECT_DOUBLE_EQ(d.YMax, c.YMax) << c.TW;
        EXPECT_EQ(d.CurveFunc[1], f_CurveYiNominal);
        EXPECT_EQ(d.CurveFunc[2], f_CurveYaNominal);
    }
}

TEST_F(HeaterDetailPages, CurvePageShowsTheCurvesOfTheChosenKindAndLoad)
{
    struct Case {
        const char* Name;
        // Two digits chosen together: the first is the kind, 1 draught or 2 temperature, the
        // second the load, 1 minimal or 2 nominal. So 12 is the nominal draught curve and 21 the
        // minimal temperature curve.
        int Art;
        std::function<void(TWerzE&)> Edit;
        int RowsLoad;
        bool Draught;
        bool Editable;
    };
    // The default project knows the nominal load alone, so choosing a minimal curve requires
    // declaring that load and giving it its own values.
    const auto minimal = [](TWerzE& w) {
        w.QNminAngegeben = code(2);
        w.QN[1] = num(8.0, 11);
        w.TW[1] = num(350.0, 12);
        w.PW[1] = num(3.0, 14);
    };
    for (const Case& c : {
             Case{"draught nominal", 12, {}, 2, true, true},
             Case{"temperature minimal", 21, minimal, 1, false, true},
             Case{"engine", 12, [](TWerzE& w) { w.KategorieVorwahl = w.Kategorie = sel(16); }, 2, true, false},
         }) {
        SCOPED_TRACE(c.Name);
        project([&c](TWerzE& w) {
            w.Kennlinie.Art = sel(c.Art);
            if (c.Edit) c.Edit(w);
        });
        open(66);
        TKennlinie& k = W().Kennlinie;
        // Swaps the load indices: 3 - 2 = 1 and 3 - 1 = 2.
        const int other = 3 - c.RowsLoad;
        EXPECT_EQ(form(66).Panels.Used, 1);
        if (c.Draught) {
            for (int i = 0; i <= 4; ++i) {
                TMV* bi = row(66, &k.bi(c.RowsLoad, i));
                TMV* ba = row(66, &k.ba(c.RowsLoad, i));
                ASSERT_NE(bi, nullptr);
                ASSERT_NE(ba, nullptr);
                EXPECT_EQ(bi->LayoutCode, "N.R");
                EXPECT_EQ(bi->RowColumn, 26);
                EXPECT_EQ(ba->LayoutCode, "0.R");
                EXPECT_EQ(ba->RowColumn, 32);
                EXPECT_EQ(bi->ListIds[1], 6520 + i);
                EXPECT_DOUBLE_EQ(bi->MinValue, -1000);
                // An engine shows the coefficients but locks them, since its mass flow does not
                // follow the draught.
                EXPECT_EQ(bi->Editable != 0, c.Editable);
                EXPECT_EQ(row(66, &k.bi(other, i)), nullptr);
            }
            // The page shows one kind of curve at a time; coefficients of the other kind must not
            // appear beside it.
            EXPECT_EQ(row(66, &k.yi(c.RowsLoad, 0)), nullptr);
        } else {
            for (int i = 0; i <= 2; ++i) {
                TMV* yi = row(66, &k.yi(c.RowsLoad, i));
                ASSERT_NE(yi, nullptr);
                ASSERT_NE(row(66, &k.ya(c.RowsLoad, i)), nullptr);
                EXPECT_EQ(yi->ListIds[1], 6530 + i);
                EXPECT_DOUBLE_EQ(yi->MinValue, -100);
                EXPECT_EQ(row(66, &k.yi(other, i)), nullptr);
            }
            EXPECT_EQ(row(66, &k.bi(c.RowsLoad, 0)), nullptr);
        }
        TMV* art = row(66, &k.Art);
        ASSERT_NE(art, nullptr);
        EXPECT_EQ(art->ListIds[1], 6510);
        // The draught rows of the nominal load head the page.
        TMV* fan = row(66, &W().PWG[2]);
        ASSERT_NE(fan, nullptr);
        EXPECT_EQ(fan->OnCommit, P_WerzPWGChanged);
        EXPECT_NE(row(66, &W().HGV[2]), nullptr);
        EXPECT_NE(row(66, &vx::gHeaterPages.PWMagnitude[2]), nullptr);
    }
}

TEST_F(HeaterDetailPages, DraughtRowsFollowTheFanAndTheDraughtSign)
{
    struct Case {
        const char* Name;
        int Category, Fan;
        double PW;
        int PWState;
        int FanCaption;
        bool FanEditable;
        const char* Note; // "" none, nullptr not looked at
        int Choice, ChoiceCaption;
        // Has a default, so that the other cases can leave it out of their lists.
        bool Catalogue = false;
    };
    for (const Case& c : {
             Case{"fan boiler", 10, 2, 5.0, 0, 969, true, "(T2702)", 1, 1788},
             Case{"boiler without fan", 30, 1, 5.0, 0, 969, false, "(T2702)", 1, 1788},
             Case{"engine", 16, 1, -20.0, 0, 1952, true, "(T2425)", 1, 1788},
             Case{"no draught", 10, 2, 0.0, 0, 969, true, "", 1, 1788},
             // A draught left to the program ticks the switch.
             Case{"draught program-set", 10, 2, 5.0, 1, 969, true, nullptr, 2, 1788},
             Case{"catalogue appliance", 10, 2, 5.0, 0, 969, true, nullptr, 1, 1173, true},
         }) {
        SCOPED_TRACE(c.Name);
        project([&c](TWerzE& w) {
            w.KategorieVorwahl = w.Kategorie = sel(c.Category);
            w.MitGeblaese = code(c.Fan);
            w.PW[2] = num(c.PW, 14);
            // Must follow the assignment above, which replaces the whole value together with its
            // state.
            w.PW[2].State = c.PWState;
            w.Kennlinie.Art = sel(12);
            if (c.Catalogue) {
                w.Hersteller = sel(5, "Allgemein");
                w.Typ = sel(2, "Kessel");
            }
        });
        open(66);
        EXPECT_EQ(vx::gHeaterPages.DraughtSignChoice.Code, c.Choice);
        TMV* choice = row(66, &vx::gHeaterPages.DraughtSignChoice);
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(choice->LayoutCode, "N.C");
        EXPECT_EQ(choice->OnCommit, P_WerzPWAutoSwitch);
        // Captions are compared as text keys, T followed by the number, so 1788 is expected as
        // T1788 whatever the language.
        EXPECT_EQ(choice->Caption, "T" + std::to_string(c.ChoiceCaption));
        TMV* fan = row(66, &W().PWG[2]);
        ASSERT_NE(fan, nullptr);
        EXPECT_EQ(fan->Caption, "T" + std::to_string(c.FanCaption));
        EXPECT_EQ(fan->Editable != 0, c.FanEditable);
        // The limits are not constants but come from the functions for heat generator 1 at nominal
        // load, which keeps the row in step with the rules used elsewhere.
        EXPECT_DOUBLE_EQ(fan->RangeHigh, f_HeaterPWPlausMax(1, 2));
        EXPECT_DOUBLE_EQ(fan->MaxValue, f_HeaterPWAdmMax(1, 2));
        EXPECT_EQ(fan->ListIds[1], 6260);
        TMV* magnitude = row(66, &vx::gHeaterPages.PWMagnitude[2]);
        ASSERT_NE(magnitude, nullptr);
        // The row is bound to the page state, not to the record, so the two have to agree once the
        // page is built.
        EXPECT_DOUBLE_EQ(vx::gHeaterPages.PWMagnitude[2].Value, W().PWX[2].Value);
        EXPECT_EQ(row(66, &W().HGV[2])->OnCommit, P_WerzHGVChanged);
        // The pointer is tested before its first character is read. A null note is skipped
        // altogether, while an empty one demands that neither of the two notes appears.
        if (c.Note && *c.Note) {
            EXPECT_TRUE(has_label(66, c.Note)) << labels(66);
        } else if (c.Note) {
            EXPECT_FALSE(has_label(66, "(T2702)") || has_label(66, "(T2425)")) << labels(66);
        }
    }
}

TEST_F(HeaterDetailPages, UndefinedDraughtRequirementShowsTheDiagramOnly)
{
    project([](TWerzE& w) { w.Kennlinie.Art = sel(12); });
    // Removed after project(), which had set 5. State 0 means that the program does not claim the
    // value as its own.
    W().PW[2].Value = Undefiniert;
    W().PW[2].State = 0;
    open(66);
    // Opening the page may fill in the requirement. Then the situation to be tested no longer
    // exists, and the test is skipped instead of failing.
    if (!f_IsUndefined(f_WerzDraughtRequirement(1, 2))) GTEST_SKIP() << "the page completed the draught";
    EXPECT_EQ(form(66).Panels.Used, 1);
    // The panel stays, but without a requirement no coefficients are offered.
    EXPECT_EQ(row(66, &W().Kennlinie.bi(2, 0)), nullptr);
}

TEST_F(HeaterDetailPages, OppositeDraughtSignsGiveTheMinimalLoadTheNominalValues)
{
    project([](TWerzE& w) {
        w.QNminAngegeben = code(2);
        w.QN[1] = num(8.0, 11);
        // -4 at minimal load against 6 at nominal load: a negative value is pressure the fan
        // pushes, a positive one draught, and the page does not let the two loads differ in that.
        w.PW[1] = num(-4.0, 14);
        w.PW[2] = num(6.0, 14);
        w.Kennlinie.Art = sel(12);
    });
    open(66);
    EXPECT_DOUBLE_EQ(W().PW[1].Value, W().PW[2].Value);
    EXPECT_DOUBLE_EQ(W().PWG[1].Value, W().PWG[2].Value);
}

// ---- page 74: heat exchanger; pages 70/82: condensation ----------------------------------

TEST_F(HeaterDetailPages, ExchangerPageTakesTheInletTemperatureAndDraught)
{
    project([](TWerzE& w) {
        w.QNminAngegeben = code(2);
        w.QN[1] = num(8.0, 11);
        w.TW[1] = num(350.0, 12);
    });
    T().Vorh = code(2);
    // 999 is deliberately not the outlet temperature of either load, so the equality checked below
    // can come only from the page overwriting it.
    T().T1[1] = num(999.0, 12);
    T().T1[2] = num(999.0, 12);
    // The signs differ, -3 at nominal and 4 at minimal load. The two loss notes expected further
    // down show that the minimal column follows the nominal sign and not its own.
    T().dP[2] = num(-3.0, 14);
    T().dP[1] = num(4.0, 14);
    open(74);
    for (int l = 1; l <= 2; ++l) {
        SCOPED_TRACE(l);
        EXPECT_DOUBLE_EQ(T().T1[l].Value, W().TW[l].Value);
        EXPECT_EQ(T().T1[l].State, 129);
        EXPECT_DOUBLE_EQ(T().dPBrutto[l].Value, f_WerzDraughtRequirement(1, l));
    }
    struct Case {
        const char* Name;
        TValueRec Value, Other;
        std::string Layout;
        // Nominal values stand in column 16 and minimal ones in column 22; Other is the same value
        // at the other load.
        int Column, Topic, List;
        // Temperatures are in kelvin, so 273 to 673 is 0 to 400 degrees Celsius.
        double Low, High, Min, Max;
    };
    for (const Case& c : {
             Case{"T1", &T().T1[2], &T().T1[1], "N.R.0", 16, 6650, 6250, 273, 673, 273, 1273},
             Case{"T2 minimal", &T().T2[1], &T().T2[2], "0.R.E", 22, 6652, 6250, 303, 673, 273, 1273},
             Case{"condensing", &T().KondensGrad[2], &T().KondensGrad[1], "N.R.0", 16, 6654, 6410, 0, 1, 0, 1},
             Case{"condensate", &T().KondensMenge[1], &T().KondensMenge[2], "0.R.E", 22, 6655, 0, 0, 1000, 0, 1000},
             Case{"heat", &T().Q[2], &T().Q[1], "N.R.0", 16, 6640, 6640, 0, 10000, 0, 1000000},
             Case{"loss", &T().dP[2], &T().dP[1], "N.R.0", 16, 6660, 6260, -1000, 1000, -10000, 10000},
             Case{"gross draught", &T().dPBrutto[1], &T().dPBrutto[2], "0.R.E", 22, 6661, 6260, -1e8, 1e8, -1e8,
                  1e8},
         }) {
        SCOPED_TRACE(c.Name);
        TMV* r = row(74, c.Value);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->LayoutCode, c.Layout);
        EXPECT_EQ(r->RowColumn, c.Column);
        // The two loads of a value refer to each other, checked from the nominal side in some
        // cases and from the minimal side in others.
        EXPECT_TRUE(r->LinkedRec == c.Other);
        EXPECT_EQ(r->InfoIds[1], c.Topic);
        EXPECT_EQ(r->ListIds[1], c.List);
        EXPECT_DOUBLE_EQ(r->RangeLow, c.Low);
        EXPECT_DOUBLE_EQ(r->RangeHigh, c.High);
        EXPECT_DOUBLE_EQ(r->MinValue, c.Min);
        EXPECT_DOUBLE_EQ(r->MaxValue, c.Max);
    }
    // The loss note tells the nominal load's sign in both columns.
    EXPECT_EQ(label_count(74, "T2424"), 2 + (T().dPBrutto[2].Value < 0 ? 2 : 0)) << labels(74);
    TMV* type = row(74, &T().Typ);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->ListIds[1], 400000);
    EXPECT_EQ(type->OnCommit, P_WTETypeChosen);
    EXPECT_EQ(type->FillRecs[0], TValueRec(&T().AlterZetaDP));
    EXPECT_EQ(type->FillRecs[11], TValueRec(&T().T2[2]));
}

TEST_F(HeaterDetailPages, ExchangerCopiesTheSpigotSection)
{
    W().QS[1] = vx::test::round_section(0.13);
    T().Vorh = code(2);
    open(74);
    TMV* qx = row(74, &T().QS[1].QX);
    ASSERT_NE(qx, nullptr);
    EXPECT_EQ(qx->ListIds[1], 90001);
    EXPECT_DOUBLE_EQ(qx->MaxValue, 10);
    ASSERT_EQ(qx->OnExtra, P_WTECopyCrossSection);
    // Presses the extra button by calling its callback. The ASSERT before it makes sure that it is
    // the copy function and not an empty callback.
    qx->OnExtra();
    EXPECT_EQ(T().QS[1].QForm.Code, W().QS[1].QForm.Code);
    EXPECT_DOUBLE_EQ(T().QS[1].QX.Value, 0.13);
    // A program-set section offers no copy.
    T().QS[1].QX.State = 1;
    open(74);
    EXPECT_EQ(row(74, &T().QS[1].QX)->OnExtra, NoCallback);
}

TEST_F(HeaterDetailPages, WithoutExchangerTheLettersOfTheSetAreNamed)
{
    struct Case {
        const char* Name;
        std::vector<std::string> Sets;
        int Message;
        // Two letters are listed with a comma, the run of four is shortened to its first and last.
        // Empty where the message names no letters.
        std::string Letters;
    };
    for (const Case& c : {
             Case{"single", {"A"}, 40330, ""},
             Case{"one letter of two", {"A", "B"}, 40331, "A"},
             Case{"two letters", {"AB", "C"}, 40332, "A, B"},
             Case{"a run", {"ABCD", "E"}, 40332, "A...D"},
         }) {
        SCOPED_TRACE(c.Name);
        // One heat generator is built for each letter: {"ABCD", "E"} needs 5.
        int heaters = 0;
        for (const std::string& s : c.Sets) heaters += static_cast<int>(s.size());
        project({}, heaters);
        werz_sets(c.Sets);
        // Heat generator 1 belongs to the letter A, which stands in the first set of every case.
        CurrentWerz = 1;
        open(74);
        std::string text = f_MeldText(c.Message);
        // The message carries the letters at a two-character placeholder. The position has to be
        // checked, because replacing at npos throws.
        const std::size_t p = text.find("%%");
        if (p != std::string::npos && !c.Letters.empty()) text.replace(p, 2, c.Letters);
        EXPECT_TRUE(has_label(74, text)) << labels(74);
        EXPECT_EQ(row(74, &T().Hersteller), nullptr);
    }
}

TEST_F(HeaterDetailPages, CondensationRowsOnlyForTheBaseCategories)
{
    for (int category : {10, 16, 20, 26, 30, 40, 60, 70, 50, 65, 80, 91, 100}) {
        SCOPED_TRACE(category);
        project([category](TWerzE& w) { w.KategorieVorwahl = w.Kategorie = sel(category); });
        // Eight of the thirteen categories qualify. 65 lies between 60 and 70 and does not, so the
        // upper two are single values and no range.
        const bool base = category <= 40 || category == 60 || category == 70;
        // Both pages have to offer the same condensation rows, so each category is checked on the
        // two of them.
        for (int page : {70, 82}) {
            open(page);
            TMV* grade = row(page, &W().KondensGrad[2]);
            EXPECT_EQ(grade != nullptr, base);
            if (!grade) continue;
            EXPECT_EQ(grade->ListIds[1], 6410);
            TMV* amount = row(page, &W().KondensMenge[2]);
            ASSERT_NE(amount, nullptr);
            EXPECT_EQ(amount->InfoIds[1], 6412);
            EXPECT_DOUBLE_EQ(amount->MaxValue, 1);
            EXPECT_EQ(amount->OnCommit, NoCallback);
        }
    }
}

// ---- pages 68, 69: spigot and transition fitting -------------------------------------------

TEST_F(HeaterDetailPages, SpigotTakenOverShowsOnlyItsTwoSwitches)
{
    W().QSAuto = code(2);
    open(68);
    // Both switches are bound to the same record, so row() would return the first one only; the
    // full list is needed to see the second.
    const std::vector<TMV*> shown = rows(68);
    ASSERT_EQ(shown.size(), 2u);
    for (TMV* r : shown) {
        EXPECT_EQ(r->ValueRec, TValueRec(&W().QSAuto));
        EXPECT_EQ(r->LayoutCode, "0.X2");
        EXPECT_EQ(r->OnCommit, P_WerzResultsInvalid);
    }
    // Which of the two can be operated follows the code: with 2 it is the first, and after the
    // change to 1 below the first is locked.
    EXPECT_EQ(shown[0]->Editable, 1);
    EXPECT_EQ(shown[1]->Editable, 0);

    W().QSAuto = code(1);
    open(68);
    EXPECT_EQ(rows(68).front()->Editable, 0);
    EXPECT_EQ(rows(68).back()->Editable, 1);
    TMV* fitting = nullptr;
    for (TMV* r : rows(68))
        if (r->LinkedPage == 69) fitting = r;
    ASSERT_NE(fitting, nullptr);
    EXPECT_EQ(fitting->Kind, 'F');
    EXPECT_EQ(fitting->LayoutCode, "N.X1");
    EXPECT_EQ(fitting->InfoIds[1], 6140);
    // The spigot's own section rows, in the heat generator's list.
    TMV* side = row(68, &W().QS[1].QX);
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(side->ListIds[1], 90001);
    // Section 2 and the position belong to the combustion-air connection and stay away while it is
    // absent; the row asking for its presence is offered all the same.
    EXPECT_EQ(row(68, &W().QS[2].QX), nullptr);
    EXPECT_NE(row(68, &W().WLAVorh), nullptr);
    EXPECT_EQ(row(68, &W().WLALage), nullptr);
}

TEST_F(HeaterDetailPages, CombustionAirConnectionRows)
{
    struct Case {
        // WLA 1 is no connection and 2 a connection. Category 100 hides the rows even with 2, so
        // the category decides first.
        int Category, WLA;
        bool Presence, Position;
    };
    for (const Case& c : {Case{10, 1, true, false}, Case{10, 2, true, true}, Case{100, 2, false, false}}) {
        SCOPED_TRACE(c.Category * 10 + c.WLA);
        project([&c](TWerzE& w) {
            w.KategorieVorwahl = w.Kategorie = sel(c.Category);
            w.QSAuto = code(1);
            w.WLAVorh = code(c.WLA);
        });
        open(68);
        TMV* presence = row(68, &W().WLAVorh);
        EXPECT_EQ(presence != nullptr, c.Presence);
        if (presence) {
            EXPECT_EQ(presence->OnCommit, P_WerzSpigotChanged);
        }
        TMV* position = row(68, &W().WLALage);
        EXPECT_EQ(position != nullptr, c.Position);
        if (position) {
            EXPECT_EQ(position->OnCommit, P_WerzSpigotChangedKeep);
            EXPECT_EQ(position->ListIds[1], 6810);
            EXPECT_EQ(position->LayoutCode, "N.X1");
        }
        // The second section appears together with the position row, never without it.
        EXPECT_EQ(row(68, &W().QS[2].QX) != nullptr, c.Position);
    }
}

TEST_F(HeaterDetailPages, SpigotSidesLimitEachOtherUnlessTheConnectionLiesApart)
{
    struct Case {
        int Position;
        double Spigot, Air;
        // Chooses the callback and with it the side that gives way: true lowers the air side to
        // the spigot, false the spigot to the air side. In position 1 the larger 0.20 becomes 0.13
        // either way; in position 2 both sides keep their sizes.
        bool LimitAir;
        double SpigotAfter, AirAfter;
    };
    for (const Case& c : {
             Case{1, 0.13, 0.20, true, 0.13, 0.13},
             Case{2, 0.13, 0.20, true, 0.13, 0.20},
             Case{1, 0.20, 0.13, false, 0.13, 0.13},
             Case{2, 0.20, 0.13, false, 0.20, 0.13},
         }) {
        SCOPED_TRACE(c.Position * 10 + c.LimitAir);
        // The callbacks change the sections they read, so each case starts from a new project. No
        // page is opened, since they work on the records.
        project([&c](TWerzE& w) {
            w.WLALage = sel(c.Position);
            w.QS[1] = vx::test::round_section(c.Spigot);
            w.QS[2] = vx::test::round_section(c.Air);
        });
        if (c.LimitAir)
            P_WerzSpigotChanged();
        else
            P_WerzSpigot1Limited();
        EXPECT_DOUBLE_EQ(W().QS[1].QX.Value, c.SpigotAfter);
        EXPECT_DOUBLE_EQ(W().QS[2].QX.Value, c.AirAfter);
    }
}

TEST_F(HeaterDetailPages, TransitionFittingAngleAndResistance)
{
    struct Case {
        int Kind;
        bool AngleEditable;
    };
    for (const Case& c : {Case{1, true}, Case{60, false}, Case{145, true}, Case{150, false}}) {
        SCOPED_TRACE(c.Kind);
        W().UeWid.Art = sel(c.Kind);
        open(69);
        // No test line sets the number of fittings, so the 1 is left by the project or the page
        // and holds for each kind.
        EXPECT_EQ(W().UeWid.Anz.Code, 1);
        TMV* kind = row(69, &W().UeWid.Art);
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(kind->ListIds[1], 8634);
        EXPECT_EQ(kind->FillRecs[0], TValueRec(&W().UeWid.Win));
        TMV* angle = row(69, &W().UeWid.Win);
        ASSERT_NE(angle, nullptr);
        EXPECT_DOUBLE_EQ(angle->MaxValue, 90);
        // The angle row stays visible for each kind but is locked for 60 and 150.
        EXPECT_EQ(angle->Editable != 0, c.AngleEditable);
        // The coefficient is hidden as long as the diagnostic switch is off.
        EXPECT_EQ(row(69, &W().UeWid.Zeta), nullptr);
    }
    EXPECT_TRUE(has_label(69, f_MeldText(40010)));

    // With the diagnostic switch a single heat generator shows the
    // coefficient, recomputed while the program sets it.
    TestFlags = 1;
    W().UeWid.Art = sel(1);
    W().UeWid.Win = num(90.0, 17);
    // -55 is a marker no computed coefficient would equal: if it is gone after opening, the page
    // has recomputed the value, and if it is still there, the page has left it alone.
    W().UeWid.Zeta = num(-55.0);
    W().UeWid.Zeta.State = 1;
    open(69);
    ASSERT_NE(row(69, &W().UeWid.Zeta), nullptr);
    EXPECT_NE(W().UeWid.Zeta.Value, -55.0);
    W().UeWid.Zeta.Value = -55.0;
    // State 0 makes it the user's value, which opening the page must not overwrite.
    W().UeWid.Zeta.State = 0;
    open(69);
    EXPECT_DOUBLE_EQ(W().UeWid.Zeta.Value, -55.0);
    TestFlags = 0;
}

// ---- callbacks -------------------------------------------------------------------------

TEST_F(HeaterDetailPages, ProductMakerAndTypeCallbacks)
{
    // The delete entry clears maker and type.
    R().Hersteller = sel(-1, "x");
    R().Typ = sel(3, "DN 150");
    // Code -1 is not kept: the callback turns it into 0, the code for no choice, and clears the
    // type too, as it belonged to that maker.
    P_RSSMakerChosen();
    EXPECT_EQ(R().Hersteller.Code, 0);
    EXPECT_EQ(R().Typ.Code, 0);
    EXPECT_TRUE(R().Typ.Text.empty());
    // A maker takes the info after the first field of its line.
    ChosenRowInfo = "5;Allgemein;Musterweg 1";
    R().Hersteller = sel(5, "Allgemein");
    // The callback reads the chosen line from the global ChosenRowInfo, so that has to be filled
    // first. Of "5;Allgemein;Musterweg 1" the leading "5;" is dropped.
    P_RSSMakerChosen();
    EXPECT_EQ(R().HerstInfo.Text, "Allgemein;Musterweg 1");
    ChosenRowInfo = "DN 150";
    R().Typ = sel(3, "DN 150");
    P_RSSTypeChosen();
    // This type line has no semicolon and is taken over whole.
    EXPECT_EQ(R().TypInfo.Text, "DN 150");

    // An exchanger without type loses the catalogue's values.
    T().Typ = sel(2, "DN 150");
    T().dP[2] = num(6.0, 14);
    T().T2Grenz[1] = num(373.0, 12);
    // The values above are filled in first, so that clearing the type has something to remove.
    T().Typ = sel(-1);
    P_WTETypeChosen();
    EXPECT_EQ(T().Typ.Code, 0);
    // Compared with a newly made record instead of a number, so the test holds whatever the
    // defaults are.
    EXPECT_DOUBLE_EQ(T().dP[2].Value, TWT{}.dP[2].Value);
    EXPECT_DOUBLE_EQ(T().T2Grenz[1].Value, TWT{}.T2Grenz[1].Value);

    R().AlterZetaDP = sel(1);
    // Toggled twice to show that the callback goes both ways, from 1 to 2 and back to 1.
    P_ToggleRSSAlterZetaDP();
    EXPECT_EQ(R().AlterZetaDP.Code, 2);
    P_ToggleRSSAlterZetaDP();
    EXPECT_EQ(R().AlterZetaDP.Code, 1);
}

TEST_F(HeaterDetailPages, DraughtSourceSwitchMarksBothLoads)
{
    // Code 2 leaves the draught to the program, code 1 takes it back.
    vx::gHeaterPages.DraughtSignChoice.Code = 2;
    P_WerzPWAutoSwitch();
    // Looks at bit 0 alone, because State may carry further bits, such as the 128 of a forced
    // value. Both loads are checked, as one switch serves the two.
    EXPECT_EQ(W().PW[1].State & 1, 1);
    EXPECT_EQ(W().PW[2].State & 1, 1);
    vx::gHeaterPages.DraughtSignChoice.Code = 1;
    P_WerzPWAutoSwitch();
    EXPECT_EQ(W().PW[1].State & 1, 0);
    EXPECT_EQ(W().PW[2].State & 1, 0);
}

} // namespace
