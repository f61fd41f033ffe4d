// The chimney surroundings page (119) and the cladding page (120) over the
// recording backend with the synthetic text table.
#include "chimney/pages/outlet_position_page.h"
#include "chimney/pages/surroundings_pages.h"
#include "core/ids/page_ids.h"

#include "calc/record/calc_data.h"
#include "chimney/pages/page_services.h"
#include "chimney/product_rules.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "pages/check_list.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "support/calc_project.h"
#include "support/heater_page_forms.h"
#include "support/project_builder.h"
#include "texts/texts_state.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vx::widgets;
using vx::test::num;
using vx::test::sel;

namespace surroundings_pages_test {

// Values of AlterSObfLenAnt and AlterSVObfLenAnt. With 1 the page offers the zone lengths, with 2
// the zone shares of the whole length. The mode button's glyph ends in the same digit.
constexpr int kLengths = 1;
constexpr int kFractions = 2;

// SetUp builds a standard project with flue run 1 and length 9.5. A test that needs another run or
// length calls project() again, changes the records and only then opens the page, because opening
// is what derives the zone values and bounds that the tests read.
class SurroundingsPages : public ::testing::Test {
protected:
    void SetUp() override { project(1, 9.5); }
    // The forms and the application object are kept in global state, so both are put back here.
    // Otherwise the next test would find the pages and rows of this one.
    void TearDown() override
    {
        vx::reset_forms_state();
        reset_application_state();
    }
    // One chimney section of the given length on the flue run given.
    void project(int run, double length, bool extension = false)
    {
        vx::test::ProjectBuilder b;
        b.strand(1).extension(extension).chimney_geometry(1, [length](TAKGeoE& g) { g.L = num(length); });
        b.finish();
        EDaten.KonzepE.LageVerlauf = sel(run);
        CommonData0.AlterSObfLenAnt = sel(kLengths);
        CommonData0.AlterSVObfLenAnt = sel(kLengths);
        // Code 1 means not wholly in the open, so the zone rows are offered. Tests set 2 for the
        // free chimney.
        EDaten.SObfGanzFrei.Code = 1;
        // The zones start at a defined 0 and not at Undefiniert, so filling in undefined zones
        // happens only in the test that asks for it.
        for (int k = 1; k <= 3; ++k) {
            EDaten.SLenFKW[k] = num(0);
            EDaten.SAntFKW[k] = num(0);
        }
        UserCfg.Sprache.Code = 1;
        vx::test::recording_host_forms(backend);
        P_RegisterOutletPositionPages();
        P_FillPageTable(true);
        UiVisible = true;
    }
    static TvxForm& open(int page) { return vx::test::open_page(page); }
    // Finds a row by the address of the record it edits. The result is nullptr when the page shows
    // no such row, which is how the tests check that a row is absent.
    static TMV* row(int page, TValueRec rec) { return vx::test::page_row(*f_PageHostForm(page), rec); }
    static std::vector<std::string> labels(int page)
    {
        // Labels count from 1 to Used, so the loop includes Used itself. The result is a copy of
        // the captions and stays valid when the page is rebuilt.
        std::vector<std::string> v;
        TvxForm& f = *f_PageHostForm(page);
        for (int i = 1; i <= f.Labels.Used; ++i) v.push_back(f.Labels[i].Caption());
        return v;
    }
    static bool has_label_starting(int page, const std::string& start)
    {
        // rfind with start position 0 can only match at the very beginning, which makes it a
        // prefix test. The labels are compared by their text number, such as M41052, and not by
        // their whole wording.
        for (const std::string& l : labels(page))
            if (l.rfind(start, 0) == 0) return true;
        return false;
    }
    TRecordingBackend backend;
};

TEST_F(SurroundingsPages, AFreeChimneyLiesWhollyInTheOpen)
{
    // Code 2 puts the whole length into zone 1: 9.5 with share 1, and 0 for the other two. Opening
    // the page writes these values itself, since project() had left all the zones at 0. The zone
    // rows then have nothing to ask and disappear.
    EDaten.SObfGanzFrei.Code = 2;
    open(119);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(row(119, &EDaten.SLenFKW[k]), nullptr) << k;
        EXPECT_EQ(row(119, &EDaten.SAntFKW[k]), nullptr) << k;
    }
    EXPECT_DOUBLE_EQ(EDaten.SLenFKW[1].Value, 9.5);
    EXPECT_DOUBLE_EQ(EDaten.SLenFKW[2].Value, 0);
    EXPECT_DOUBLE_EQ(EDaten.SLenFKW[3].Value, 0);
    EXPECT_DOUBLE_EQ(EDaten.SAntFKW[1].Value, 1);
    EXPECT_DOUBLE_EQ(EDaten.SAntFKW[2].Value, 0);
    EXPECT_DOUBLE_EQ(EDaten.SAntFKW[3].Value, 0);
    EXPECT_EQ(row(119, &EDaten.SHausKontakt), nullptr);
}

TEST_F(SurroundingsPages, AZoneRowAcceptsWhatTheZonesAboveLeave)
{
    // Max2 is the chimney length less zone 1, and Max3 is that less zone 2. For zones 4 and 5 of
    // 9.5 this gives 5.5 and then 0.5. For a zone 1 of 12 the difference would be -2.5, and the
    // bound stays at 0.
    struct Case {
        double Zone1, Zone2;
        double Max2, Max3;
    };
    // A first zone longer than a shortened chimney leaves 0, never less.
    for (const Case& c : {Case{4, 0, 5.5, 5.5}, Case{4, 5, 5.5, 0.5}, Case{12, 0, 0, 0}}) {
        SCOPED_TRACE(c.Zone1);
        project(1, 9.5);
        EDaten.SLenFKW[1] = num(c.Zone1);
        EDaten.SLenFKW[2] = num(c.Zone2);
        open(119);
        TMV* z2 = row(119, &EDaten.SLenFKW[2]);
        TMV* z3 = row(119, &EDaten.SLenFKW[3]);
        ASSERT_NE(z2, nullptr);
        ASSERT_NE(z3, nullptr);
        EXPECT_DOUBLE_EQ(z2->MaxValue, c.Max2);
        EXPECT_DOUBLE_EQ(z3->MaxValue, c.Max3);
        EXPECT_DOUBLE_EQ(z2->MinValue, 0);
    }
    // Typed beyond the bound: the message above the range, and the bound.
    project(1, 9.5);
    EDaten.SLenFKW[1] = num(4);
    open(119);
    TMV* z2 = row(119, &EDaten.SLenFKW[2]);
    // Writes the row's own value and not the project record. The range check then puts the bound,
    // 9.5 - 4 = 5.5, into the record in place of the 6.
    z2->Value = 6;
    // Emptied first, so that the number found below can only come from this check.
    vx::gTexts.MeldRec = TMeldRec{};
    EXPECT_FALSE(f_CheckFieldRange(z2));
    EXPECT_DOUBLE_EQ(EDaten.SLenFKW[2].Value, 5.5);
    EXPECT_NE(vx::gTexts.MeldRec.text.find("96411"), std::string::npos) << vx::gTexts.MeldRec.text;
}

TEST_F(SurroundingsPages, RowsByFlueRun)
{
    // What the page shows for one flue run: how many of the three zone rows, then whether the
    // note, the free chimney box, the house contact row and the link to page 120 are there.
    struct Case {
        int Run;
        int ZoneRows;
        bool Note, FreeBox, Contact, Layers;
    };
    // Runs 2 and 3 keep a single zone row but all the other parts. Run 4 has the three zone rows
    // and none of the other parts.
    for (const Case& c : {Case{1, 3, true, true, true, true}, Case{2, 1, true, true, true, true},
                          Case{3, 1, true, true, true, true}, Case{4, 3, false, false, false, false}}) {
        SCOPED_TRACE(c.Run);
        project(c.Run, 9.5);
        TvxForm& f = open(119);
        int zones = 0;
        // Each row found adds 1, because the comparison yields a bool.
        for (int k = 1; k <= 3; ++k) zones += row(119, &EDaten.SLenFKW[k]) != nullptr;
        EXPECT_EQ(zones, c.ZoneRows);
        EXPECT_EQ(has_label_starting(119, "M41052"), c.Note);
        EXPECT_EQ(row(119, &EDaten.SObfGanzFrei) != nullptr, c.FreeBox);
        EXPECT_EQ(row(119, &EDaten.SHausKontakt) != nullptr, c.Contact);
        bool layers = false;
        // The way to the cladding page is recognised by its link target, as it is not looked up
        // through a value record like the other rows.
        for (int i = 1; i <= f.Rows.Used; ++i) layers = layers || f.Rows[i].LinkedPage == 120;
        EXPECT_EQ(layers, c.Layers);
        // Every row commits through the common input callback.
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].ValueRec) {
                EXPECT_EQ(f.Rows[i].OnCommit, P_InputChanged) << i;
            }
    }
    project(2, 9.5);
    open(119);
    EXPECT_EQ(row(119, &EDaten.SHausKontakt)->ListFilter, "A");
    EXPECT_EQ(row(119, &EDaten.SHausKontakt)->ListIds[1], 8825);
}

TEST_F(SurroundingsPages, FractionsAndUndefinedZones)
{
    // The third zone takes what the first two leave.
    EDaten.SAntFKW[1].Value = Undefiniert;
    // Both zones count as 0 once the page is open, so zone 3 gets 1 - 0 - 0 = 1 as its share and 1
    // * 9.5 = 9.5 as its length. The lengths are kept in step even while only shares are shown.
    EDaten.SAntFKW[2].Value = Undefiniert;
    CommonData0.AlterSObfLenAnt.Code = kFractions;
    open(119);
    EXPECT_DOUBLE_EQ(EDaten.SAntFKW[1].Value, 0);
    EXPECT_DOUBLE_EQ(EDaten.SAntFKW[2].Value, 0);
    EXPECT_DOUBLE_EQ(EDaten.SAntFKW[3].Value, 1);
    EXPECT_DOUBLE_EQ(EDaten.SLenFKW[3].Value, 9.5);
    TMV* share = row(119, &EDaten.SAntFKW[1]);
    ASSERT_NE(share, nullptr);
    EXPECT_EQ(share->ListIds[1], 8710);
    EXPECT_EQ(share->InfoIds[1], 8821);
    EXPECT_DOUBLE_EQ(share->MaxValue, 1);
    EXPECT_EQ(share->ExtraGlyph, "SB_F5Alter2");
    EXPECT_EQ(share->OnExtra, P_ToggleAlterSObfLenAnt);
    EXPECT_EQ(row(119, &EDaten.SLenFKW[1]), nullptr);
    EXPECT_EQ(EDaten.SAntFKW[3].State, 129);
    // The mode button flips to lengths and rebuilds the page.
    ResultsValid = true;
    share->OnExtra();
    EXPECT_EQ(CommonData0.AlterSObfLenAnt.Code, kLengths);
    // The row is looked up anew from here on, because share belongs to the page as it was before
    // the rebuild.
    ASSERT_NE(row(119, &EDaten.SLenFKW[1]), nullptr);
    EXPECT_EQ(row(119, &EDaten.SLenFKW[1])->ExtraGlyph, "SB_F5Alter1");
    row(119, &EDaten.SLenFKW[1])->OnCommit();
    EXPECT_FALSE(ResultsValid);
}

TEST_F(SurroundingsPages, TheExtensionPieceHasZonesOfItsOwn)
{
    project(1, 9.5, true);
    // Record 33 holds the geometry of the extension piece together with its own zone lengths and
    // shares. The bound of its first zone is therefore 2 and not the 9.5 of the chimney.
    EDaten.AKGeoE[33].L = num(2);
    EDaten.SVObfGanzFrei.Code = 1;
    // A value other than 0, so that the check below shows that opening the page sets it to 0.
    EDaten.HueS = num(0.5);
    open(119);
    TMV* free = row(119, &EDaten.SVObfGanzFrei);
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(free->InfoIds[1], 8830);
    TMV* z1 = row(119, &EDaten.AKGeoE[33].LenFKW[1]);
    ASSERT_NE(z1, nullptr);
    EXPECT_DOUBLE_EQ(z1->MaxValue, 2);
    EXPECT_EQ(z1->OnExtra, P_ToggleAlterSVObfLenAnt);
    EXPECT_EQ(EDaten.AKGeoE[33].LenFKW[3].State, 129);
    EXPECT_DOUBLE_EQ(EDaten.HueS.Value, 0);
    EXPECT_TRUE(has_label_starting(119, "M41055"));
    EDaten.SVObfGanzFrei.Code = 2;
    // Refreshing the open page is enough to apply the new answer. The extension follows the same
    // rule as the chimney: its whole length of 2 goes to zone 1 with share 1, and the zone row
    // disappears.
    P_RefreshPage(false, nullptr);
    EXPECT_EQ(row(119, &EDaten.AKGeoE[33].LenFKW[1]), nullptr);
    EXPECT_DOUBLE_EQ(EDaten.AKGeoE[33].LenFKW[1].Value, 2);
    EXPECT_DOUBLE_EQ(EDaten.AKGeoE[33].AntFKW[1].Value, 1);
}

// ---- cladding page ----------------------------------------------------------

const char* const kNoteSeries2 =
    "In diesem Fall wird angenommen, dass die Verkleidung im Freien eine Luftschicht von mindestens 1 cm und "
    "maximal 5 cm ausbildet, so dass nach EN 13384-1 Abschnitt 5.8.3.3 mit dem \xE4u\xDF"
    "eren W\xE4rme\xFC"
    "bergangskoeffizienten 8 W/m\xB2K zu rechnen ist.";
// The literals are broken after some hex escapes because such an escape takes in every hex digit
// that follows. Written in one piece, \xF6 followed by "chstens" would swallow the c. \xE4 before
// a u needs no break.
const char* const kNoteSeries1 =
    "In diesem Fall wird angenommen, dass die Verkleidung im Freien eine Luftschicht von mindestens 1 cm und "
    "h\xF6"
    "chstens 5 cm aufweist, so dass nach DIN 4705-1 Abschnitt 8.2.2 mit dem \xE4u\xDF"
    "eren W\xE4rme\xFC"
    "bergangskoeffizienten 8 W/m\xB2K gerechnet werden darf.";

// Looks only at the material row of the zone's first layer and takes it as the sign for all layer
// rows of that zone.
bool has_layer_rows(int zone)
{
    return vx::test::page_row(*f_PageHostForm(page_id::ChimneyOuterLayers), &EDaten.SZusSchicht(zone, 1).Mat) !=
           nullptr;
}

TEST_F(SurroundingsPages, CladdingZonesByFlueRun)
{
    project(2, 9.5);
    // All three zones are answered yes on purpose. This run offers only zone 1, and opening the
    // page must set the answers of zones 2 and 3 back to 1.
    for (int z = 1; z <= 3; ++z) EDaten.xSZusSchichtVorh[z].Code = 2;
    EDaten.SZusSchichtImFreienBekannt.Code = 2;
    // With the first follow-up answered 2 and this one 1, zone 1 still asks for its layers. Only
    // when both are 2 do its layer rows go, as the second half shows.
    EDaten.SZusSchichtImFreienWDW01.Code = 1;
    open(120);
    EXPECT_EQ(EDaten.xSZusSchichtVorh[2].Code, 1);
    EXPECT_EQ(EDaten.xSZusSchichtVorh[3].Code, 1);
    ASSERT_NE(row(120, &EDaten.xSZusSchichtVorh[1]), nullptr);
    EXPECT_EQ(row(120, &EDaten.xSZusSchichtVorh[2]), nullptr);
    EXPECT_EQ(row(120, &EDaten.xSZusSchichtVorh[1])->InfoIds[1], 8911);
    EXPECT_TRUE(has_layer_rows(1));

    // Run code 1: zone 2 as well; both follow-up answers yes leave zone 1
    // without layer rows.
    project(1, 9.5);
    for (int z = 1; z <= 2; ++z) EDaten.xSZusSchichtVorh[z].Code = 2;
    EDaten.SZusSchichtImFreienBekannt.Code = 2;
    EDaten.SZusSchichtImFreienWDW01.Code = 2;
    open(120);
    EXPECT_FALSE(has_layer_rows(1));
    EXPECT_TRUE(has_layer_rows(2));
    ASSERT_NE(row(120, &EDaten.SZusSchichtImFreienWDW01), nullptr);
    EXPECT_EQ(row(120, &EDaten.SZusSchichtImFreienWDW01)->LayoutCode, "0.X1");
    EXPECT_EQ(row(120, &EDaten.xSZusSchichtVorh[2])->InfoIds[1], 8912);
}

TEST_F(SurroundingsPages, UnknownCladdingNotesByNormSeriesAndLanguage)
{
    struct Case {
        int Series, Language;
        const char* Note; // nullptr: none
    };
    for (const Case& c : {Case{2, 1, kNoteSeries2}, Case{1, 1, kNoteSeries1}, Case{2, 2, nullptr}}) {
        // Series and language form one number for the trace: series 2 in language 1 reads 21.
        SCOPED_TRACE(c.Series * 10 + c.Language);
        project(1, 9.5);
        vx::test::set_norm_series(c.Series);
        // Must come after project(), which sets the language back to 1.
        UserCfg.Sprache.Code = c.Language;
        EDaten.xSZusSchichtVorh[1].Code = 2;
        EDaten.SZusSchichtImFreienBekannt.Code = 1;
        open(120);
        EXPECT_FALSE(has_layer_rows(1));
        EXPECT_EQ(row(120, &EDaten.SZusSchichtImFreienWDW01), nullptr);
        // shown asks for the exact wording, any for the mere word. Together they also catch a note
        // of the other series, or one shown in a language that has none.
        bool shown = false, any = false;
        // Taken by copy, because the line breaks are cut out of it before comparing.
        for (std::string l : labels(120)) {
            // The label breaks the note after a blank at the page's width.
            for (std::size_t at; (at = l.find("\r\n")) != std::string::npos;) l.erase(at, 2);
            if (c.Note && l == c.Note) shown = true;
            if (l.find("Verkleidung") != std::string::npos) any = true;
        }
        EXPECT_EQ(shown, c.Note != nullptr) << ::testing::PrintToString(labels(120));
        EXPECT_EQ(any, c.Note != nullptr);
    }
}

} // namespace surroundings_pages_test
