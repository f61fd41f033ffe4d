// The flue-gas damper pages: the data sets with their letters (84) and one
// data set (85), over the recording backend with the synthetic text table.
#include "chimney/pages/damper_pages.h"
#include "chimney/pages/outlet_position_page.h"
#include "core/ids/page_ids.h"

#include "calc/record/calc_data.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "support/catalogue_lines.h"
#include "support/heater_page_forms.h"
#include "support/project_builder.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/widgets/input_row_state.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace vx::widgets;
using vx::test::code;
using vx::test::num;
using vx::test::sel;

namespace damper_pages_test {

// Opens the two pages over a project with three heat generators and checks how rows, callbacks and
// descriptions follow a set's presence, maker and type. project builds the data, attaches the
// recording forms, registers the pages and fills the page table, which has to happen before a page
// is opened; tests call it again for another assignment. Most tests then write the damper records
// and the globals of the chosen list line by hand, run a callback or open a page, and read the
// result back.
class DamperPages : public ::testing::Test {
protected:
    void SetUp() override { project({"1"}); }
    void TearDown() override
    {
        // gtest calls TearDown before it destroys the fixture's members, so the forms are reset
        // while the backend they were set up with still exists.
        vx::reset_forms_state();
        reset_application_state();
    }
    // Heat generators 1..3, the damper sets given by their letters.
    void project(std::initializer_list<std::string> sets)
    {
        vx::test::ProjectBuilder b;
        b.strand(3);
        // Each string lists the heat generators of one set: {"1", "23"} gives set 1 to the first
        // and set 2 to the second and third.
        b.sets(84, sets);
        b.finish();
        // Every set starts as present; otherwise page 85 would show a single row.
        for (int w = 1; w <= 30; ++w) EDaten.WAKE[w].Vorh = code(2);
        vx::test::recording_host_forms(backend);
        P_RegisterOutletPositionPages();
        P_FillPageTable(true);
        UiVisible = true;
    }
    static TWAKE& D(int w = 1) { return EDaten.WAKE[w]; }
    // Looks at the rows the page's form holds now, so the page must have been opened first, and
    // pointers from an earlier opening should not be kept.
    static TMV* row(int page, TValueRec rec) { return vx::test::page_row(*f_PageHostForm(page), rec); }
    TRecordingBackend backend;
};

TEST_F(DamperPages, OnlyAPresentDamperHasMakerTypeAndCoefficients)
{
    // Neither 0 (nothing chosen) nor 1 (no damper) counts as present; only 2 brings the other
    // rows.
    for (int present : {0, 1}) {
        D().Vorh = code(present);
        TvxForm& f = vx::test::open_page(85);
        ASSERT_EQ(f.Rows.Used, 1) << present;
        EXPECT_EQ(f.Rows[1].ValueRec, TValueRec(&D().Vorh));
    }
    D().Vorh = code(2);
    D().Hersteller = sel(5, "Generic");
    TvxForm& f = vx::test::open_page(85);
    EXPECT_NE(f.Caption().find("T46"), std::string::npos) << f.Caption();
    std::vector<TValueRec> order;
    for (int i = 1; i <= f.Rows.Used; ++i) order.push_back(f.Rows[i].ValueRec);
    // The order matters here: the coefficient with index 2 is shown before the one with index 1.
    EXPECT_EQ(order, (std::vector<TValueRec>{&D().Vorh, &D().Hersteller, &D().Typ, &D().Zeta[2], &D().Zeta[1]}));
    struct Case {
        TValueRec Rec;
        char Kind;
        std::string Layout;
        int Topic, List;
        TRowProc OnCommit;
    };
    for (const Case& c : {
             Case{&D().Vorh, 'C', "N.C", 5010, 0, P_WAKEChanged},
             Case{&D().Hersteller, 'A', "N.X1", 5020, 100000, P_WAKEManufacturerChanged},
             Case{&D().Typ, 'A', "N.X1", 5030, 300005, P_WAKETypeChanged},
             Case{&D().Zeta[2], 'R', "N.R.E", 5042, 8624, P_WAKEChanged},
             Case{&D().Zeta[1], 'R', "N.R.E", 5040, 8624, P_WAKEChanged},
         }) {
        TMV* r = row(85, c.Rec);
        ASSERT_NE(r, nullptr) << c.Topic;
        EXPECT_EQ(r->Kind, c.Kind) << c.Topic;
        EXPECT_EQ(r->LayoutCode, c.Layout) << c.Topic;
        EXPECT_EQ(r->InfoIds[1], c.Topic);
        // The presence row has no list, which the table writes as 0.
        if (c.List) {
            EXPECT_EQ(r->ListIds[1], c.List) << c.Topic;
        }
        EXPECT_EQ(r->OnCommit, c.OnCommit) << c.Topic;
    }
    EXPECT_EQ(row(85, &D().Hersteller)->ListFilter, "K");
    // The two coefficients have separate bounds: index 2 is limited to 100 with a range up to 10,
    // index 1 to 1000 with a range from 50.
    EXPECT_DOUBLE_EQ(row(85, &D().Zeta[2])->MaxValue, 100);
    EXPECT_DOUBLE_EQ(row(85, &D().Zeta[2])->RangeHigh, 10);
    EXPECT_DOUBLE_EQ(row(85, &D().Zeta[1])->MaxValue, 1000);
    EXPECT_DOUBLE_EQ(row(85, &D().Zeta[1])->RangeLow, 50);
}

TEST_F(DamperPages, ChoosingATypeFillsItsCoefficientsInOrder)
{
    D().Hersteller = sel(5, "Generic");
    // A value and State that differ from the catalogue's, so the 50 expected below must have come
    // from the chosen line.
    D().Zeta[1] = num(7);
    D().Zeta[1].State = 5;
    vx::test::open_page(85);
    TMV* type = row(85, &D().Typ);
    ASSERT_NE(type, nullptr);
    // The row hands the chosen line's values to its records in its order.
    AKFieldTable fields;
    // Copies the row's target records up to the first unset one. The index is tested before the
    // access, so the loop also ends when all 81 places are filled.
    for (int i = 0; i <= 80 && type->FillRecs[i].zahl(); ++i) fields[i] = type->FillRecs[i].zahl();
    vx::test::apply_catalogue_line(vx::test::catalogue_line("vbx_AKL.CSV", "300005", 4), 11, fields, false);
    // The line's first coefficient goes to index 2 and the second to index 1; swapped targets
    // would give 50 and 1 instead.
    EXPECT_DOUBLE_EQ(D().Zeta[2].Value, 1.0);
    EXPECT_DOUBLE_EQ(D().Zeta[1].Value, 50.0);
    // The type's note is shown, titled by maker and type.
    D().Typ = sel(4, "Thermal DN 110");
    ChosenRowInfo = "4;;00";
    ChosenRowExtraInfo = "\"!<Mind the\r\nclearance>!\"";
    vx::gTexts.MeldLog.clear();
    ResultsValid = true;
    P_WAKETypeChanged();
    ASSERT_EQ(vx::gTexts.MeldLog.size(), 1u);
    // The title joins the two record texts, so maker and type must be set before the callback
    // runs.
    EXPECT_EQ(vx::gTexts.MeldLog[0].title, "Generic Thermal DN 110");
    EXPECT_EQ(D().TypInfo.Text, "4;;00");
    // The quotes around the catalogue note are removed and its line break becomes a paragraph mark
    // before it is stored.
    EXPECT_EQ(D().TypZusInfo.Text.find('"'), std::string::npos) << D().TypZusInfo.Text;
    EXPECT_NE(D().TypZusInfo.Text.find("\\par "), std::string::npos) << D().TypZusInfo.Text;
    EXPECT_FALSE(ResultsValid);
    ChosenRowExtraInfo.clear();
    // Without a type the coefficients are the user's again.
    D().Typ = sel(0);
    // The coefficients are released when the page is refreshed, not by the assignment to the type.
    P_RefreshPage(false, nullptr);
    EXPECT_EQ(D().Zeta[1].State, 0);
    EXPECT_EQ(D().Zeta[2].State, 0);
}

TEST_F(DamperPages, MakerAndTypeCallbacks)
{
    struct Case {
        const char* Name;
        int Maker;
        int TypeBefore;
        // Maker_ and Type are the codes expected after the call; Maker and TypeBefore are those
        // set before it.
        int Maker_, Type;
        std::string MakerText, TypeText;
        std::string MakerInfo;
        void (*Callback)();
    };
    // The delete entry (-1) clears code and text, whereas maker code 0 clears the type code but
    // leaves both texts standing. A new maker clears the type, and deleting the type leaves the
    // maker and its info alone.
    for (const Case& c : {
             Case{"delete entry as maker", -1, 3, 0, 0, "", "", "", P_WAKEManufacturerChanged},
             Case{"another maker", 5, 3, 5, 0, "Generic", "", "5;;00", P_WAKEManufacturerChanged},
             Case{"no maker", 0, 3, 0, 0, "Generic", "Thermal", "", P_WAKEManufacturerChanged},
             Case{"delete entry as type", 5, -1, 5, 0, "Generic", "", "old", P_WAKETypeChanged},
         }) {
        SCOPED_TRACE(c.Name);
        D().Hersteller = sel(c.Maker, "Generic");
        D().Typ = sel(c.TypeBefore, "Thermal");
        D().HerstInfo.Text = "old";
        D().TypInfo.Text = "type info";
        // Offered in all four cases, but only the choice of a real maker may store it as the maker
        // info.
        ChosenRowInfo = "5;;00";
        ResultsValid = true;
        c.Callback();
        EXPECT_EQ(D().Hersteller.Code, c.Maker_);
        EXPECT_EQ(D().Hersteller.Text, c.MakerText);
        EXPECT_EQ(D().Typ.Code, c.Type);
        EXPECT_EQ(D().Typ.Text, c.TypeText);
        EXPECT_EQ(D().HerstInfo.Text, c.MakerInfo);
        EXPECT_EQ(D().TypInfo.Text, "");
        EXPECT_FALSE(ResultsValid);
    }
    for (void (*callback)() : {P_WAKEChanged, P_WAKESetChanged}) {
        ResultsValid = true;
        callback();
        EXPECT_FALSE(ResultsValid);
    }
}

TEST_F(DamperPages, DescriptionsOnTheAssignmentPage)
{
    project({"1", "23"});
    D(1).Vorh = code(1);
    // The description treats 0 differently from 1: set 1 reads as not stated, while set 2 still
    // lists its maker, type and coefficients. On page 85 both codes hide those rows.
    D(2).Vorh = code(0);
    D(2).Hersteller = sel(5, "Generic");
    D(2).Typ = sel(4, "Thermal DN 110");
    D(2).Zeta[2] = num(1);
    D(2).Zeta[1] = num(50);
    std::string text;
    P_WAKEDescription(1, text);
    EXPECT_EQ(text, f_TextNotStated());
    P_WAKEDescription(2, text);
    // 22 is the length of "Generic Thermal DN 110"; the coefficients follow on lines of their own.
    EXPECT_EQ(text.substr(0, 22), "Generic Thermal DN 110");
    EXPECT_NE(text.find("\r\nT2697 1"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\nT2696 50"), std::string::npos) << text;

    TvxForm& f = vx::test::open_page(84);
    std::vector<const TMV*> sets;
    for (int i = 1; i <= f.Rows.Used; ++i)
        if (f.Rows[i].Kind == 'E') sets.push_back(&f.Rows[i]);
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0]->LinkedPage, 85);
    EXPECT_EQ(sets[0]->LayoutCode, "3.8");
    EXPECT_EQ(sets[0]->OnCommit, P_WAKESetChanged);
    // Each window opens its set: the element of its first letter.
    EXPECT_EQ(sets[1]->PageArg1, f_DigitValue(EDaten.E2B.WAKES[2].Text.front()));
    // A one-line description still takes four lines.
    EXPECT_GE(sets[1]->RowTop - sets[0]->RowTop, 4 * f_LineHeight());
    // Searches all labels, because the position of the description among them depends on the page
    // layout.
    bool described = false;
    for (int i = 1; i <= f.Labels.Used; ++i) described = described || f.Labels[i].Caption() == f_TextNotStated();
    EXPECT_TRUE(described);
}

TEST_F(DamperPages, TheDataPageTakesOnlyTheSetsTheAssignmentHolds)
{
    project({"2"});
    // A later set keeps letters of an older assignment.
    EDaten.E2B.WAKES[31].Text = "1";
    P_GotoPage(page_id::Damper, false, true, {}, 0, 1);
    // No assigned set holds heat generator 1, and the leftover letter in set 31 must not be
    // followed, so the page falls back to set 1.
    EXPECT_EQ(CurrentWAKE, 1);
    project({"2", "1"});
    P_GotoPage(page_id::Damper, false, true, {}, 0, 1);
    // Now set 2 holds the letter 1, and the page must open that set rather than stay on the
    // fallback.
    EXPECT_NE(EDaten.E2B.WAKES[CurrentWAKE].Text.find('1'), std::string::npos);
}

} // namespace damper_pages_test
