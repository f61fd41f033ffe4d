// The rows of the outlet fitting on a page of their own: which rows the
// chimney maker and the fitting kind call for, the lists and filters they
// use, the counter-current top and the notes below the picture.
#include "chimney/pages/outlet_fitting_block.h"
#include "core/ids/page_ids.h"

#include "calc/outlet/outlet_zeta.h"
#include "calc/topology/letter_sets.h"
#include "chimney/pages/accessory_rows.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "shell/editions/editions.h"
#include "support/heater_page_forms.h"
#include "support/project_builder.h"
#include "texts/texts_state.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using vx::test::num;
using vx::test::sel;

namespace {

void outlet_block_page(TvxForm& form)
{
    std::int32_t y = 8;
    P_MuendWidBlock(form, y);
}

class OutletFittingBlock : public ::testing::Test {
protected:
    void SetUp() override { project(false); }
    void TearDown() override
    {
        vx::reset_forms_state();
        vx::reset_edition_state();
        vx::widgets::reset_application_state();
    }
    // One strand with a chimney; counterFlow makes its top section an
    // air-flue product with counter-current air in the annular gap.
    void project(bool counterFlow)
    {
        vx::test::ProjectBuilder b;
        b.strand(1).chimney(1).sets(102, {vx::test::letters({1})}).finish();
        if (counterFlow) {
            TAKManE& top = EDaten.AKManE[f_SManSetOfLetter(1)];
            top.Kategorie = sel(31001);
            top.RiSpaMatE = sel(530);
        }
        EDaten.KonzepE.MuendWid.Art = sel(90);
        vx::test::recording_host_forms(backend);
        P_RegisterPageBuilder(page_id::AccessoryOutletFittings, outlet_block_page);
        P_FillPageTable(true);
        UiVisible = true;
    }
    static TKonzepE& K() { return EDaten.KonzepE; }
    static TvxForm& open() { return vx::test::open_page(41); }
    static TMV* row(TvxForm& f, TValueRec rec) { return vx::test::page_row(f, rec); }
    static std::vector<std::string> labels(TvxForm& f)
    {
        std::vector<std::string> out;
        for (int i = 1; i <= f.Labels.Used; ++i)
            if (f.Labels[i].Visible() && !f.Labels[i].Caption().empty()) {
                // A narrow test form wraps the notes: compare the words.
                std::string text = f.Labels[i].Caption();
                for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) text.erase(at, 2);
                out.push_back(text);
            }
        return out;
    }
    static bool has_label(TvxForm& f, const std::string& start)
    {
        for (const std::string& l : labels(f))
            if (l.rfind(start, 0) == 0) return true;
        return false;
    }
    vx::widgets::TRecordingBackend backend;
};

TEST_F(OutletFittingBlock, MakerRowListAndFilterFollowTheChimneyMaker)
{
    struct Case {
        int Maker, Edition;
        bool MakerRow;
        int List;
        char Letter; // the last letter of the list filter
    };
    for (const Case& c : {
             Case{0, 0, true, 4380, 'Y'},     // no maker: the outlet maker group decides
             Case{1, 0, true, 4380, 'Y'},     // a maker without a range of its own
             Case{297, 0, false, 44380, 'F'}, // a maker with its own outlet fittings
             Case{63, 0, false, 64380, 'C'},
             Case{1, 90, false, 34380, '3'},  // the edition's list wins
         }) {
        SCOPED_TRACE(c.Maker);
        project(false);
        EditionCode = c.Edition;
        EDaten.AKManE[1].Hersteller = sel(c.Maker);
        K().MuendHer = sel(4);
        TvxForm& f = open();
        TMV* maker = row(f, &K().MuendHer);
        EXPECT_EQ(maker != nullptr, c.MakerRow);
        if (maker) {
            EXPECT_EQ(maker->Kind, 'A');
            EXPECT_EQ(maker->LayoutCode, "N.X2");
            EXPECT_EQ(maker->ListIds[1], 4370);
            EXPECT_EQ(maker->OnCommit, P_ResetOutletFitting);
            EXPECT_DOUBLE_EQ(maker->MaxValue, 2147483647);
        }
        TMV* kind = row(f, &K().MuendWid.Art);
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(kind->LayoutCode, "N.X1");
        EXPECT_EQ(kind->ListIds[1], c.List);
        EXPECT_EQ(kind->OnCommit, P_OutletFittingChosen);
        // Every catalogue code may be chosen (an empty range offers nothing).
        EXPECT_DOUBLE_EQ(kind->MinValue, 1);
        EXPECT_DOUBLE_EQ(kind->MaxValue, 2147483647);
        ASSERT_FALSE(kind->ListFilter.empty());
        EXPECT_EQ(kind->ListFilter.back(), c.Letter) << kind->ListFilter;
        // A catalogue line fills the shape value and the coefficient.
        EXPECT_TRUE(kind->FillRecs[0] == TValueRec(&K().MuendWid.Win));
        EXPECT_TRUE(kind->FillRecs[1] == TValueRec(&K().MuendWid.Zeta));
    }
}

TEST_F(OutletFittingBlock, ShapeValueOnlyForPlatesAndHoods)
{
    for (int kind : {90, 91, 92, 94}) {
        SCOPED_TRACE(kind);
        project(false);
        K().MuendWid.Art = sel(kind);
        TvxForm& f = open();
        TMV* win = row(f, &K().MuendWid.Win);
        EXPECT_EQ(win != nullptr, kind == 91 || kind == 92);
        if (win) {
            EXPECT_EQ(win->Kind, 'R');
            EXPECT_EQ(win->ListIds[1], 4382);
            EXPECT_DOUBLE_EQ(win->MaxValue, 10);
            EXPECT_EQ(win->OnCommit, P_AccessoryRowChanged);
        }
        TMV* zeta = row(f, &K().MuendWid.Zeta);
        ASSERT_NE(zeta, nullptr);
        EXPECT_EQ(zeta->LayoutCode, "N.R.E");
        EXPECT_EQ(zeta->ListIds[1], 8624);
        EXPECT_DOUBLE_EQ(zeta->MinValue, 0);
        EXPECT_DOUBLE_EQ(zeta->MaxValue, 10);
        EXPECT_EQ(zeta->OnCommit, P_AccessoryRowChanged);
        // Without an inlet row the picture keeps the place it has with one,
        // so the block does not jump when the air routing changes.
        ASSERT_GE(f.Panels.Used, 1);
        EXPECT_GE(f.Panels[1].Top(), 8 + 6 * f_LineHeight());
        EXPECT_NE(f.Panels[1].Hint().find("T1660"), std::string::npos);
    }
}

TEST_F(OutletFittingBlock, CounterCurrentTopTakesItsVariantAndAsksTheInletCoefficient)
{
    project(true);
    K().MuendWid.Art = sel(999901);
    K().LuftEinWid.Zeta = num(Undefiniert);
    K().LuftEinWid.Zeta.State = 3;
    TvxForm& f = open();
    EXPECT_EQ(K().MuendWid.Art.Code, 999902);
    TMV* inlet = row(f, &K().LuftEinWid.Zeta);
    ASSERT_NE(inlet, nullptr);
    EXPECT_DOUBLE_EQ(K().LuftEinWid.Zeta.Value, f_MuendungCoefficient(999902));
    EXPECT_DOUBLE_EQ(inlet->MaxValue, 100);
    EXPECT_DOUBLE_EQ(inlet->RangeHigh, 10);
    EXPECT_EQ(inlet->ListIds[1], 8624);
    // The counter-current note explains the coefficient the program chose.
    EXPECT_TRUE(has_label(f, "M1438999902"));

    // A typed inlet coefficient stays and the note goes.
    K().LuftEinWid.Zeta = num(0.4);
    K().LuftEinWid.Zeta.State = 1;
    TvxForm& typed = open();
    EXPECT_DOUBLE_EQ(K().LuftEinWid.Zeta.Value, 0.4);
    EXPECT_FALSE(has_label(typed, "M1438999902"));

    // Without the counter-current top the variant goes back and no inlet row.
    project(false);
    K().MuendWid.Art = sel(999902);
    TvxForm& plain = open();
    EXPECT_EQ(K().MuendWid.Art.Code, 999901);
    EXPECT_EQ(row(plain, &K().LuftEinWid.Zeta), nullptr);
}

TEST_F(OutletFittingBlock, NoteShowsExpandedWithoutMarkers)
{
    EXPECT_EQ(vx::outlet_fitting_note("  !<Hinweis [M#5]>! "), "Hinweis M5 %% %%");
    EXPECT_EQ(vx::outlet_fitting_note(""), "");
    K().MuendWid.Info.Text = "!<Nur mit Gitter>!";
    TvxForm& f = open();
    EXPECT_TRUE(has_label(f, "Nur mit Gitter"));
}

TEST_F(OutletFittingBlock, WindPressureDeductionLine)
{
    struct Case {
        int Region;
        double PL;
        int Kind;
        std::string Line; // "" for none
    };
    for (const Case& c : {
             Case{1, 30, 90, "M92602"},     // the whole coefficient is taken back
             Case{1, 30, 999901, "M92600"}, // kinds whose coefficient stays
             Case{1, 0, 90, ""},            // no wind pressure
             Case{3, 30, 90, ""},           // no region rules
         }) {
        SCOPED_TRACE(c.Kind);
        project(false);
        CommonData2.NormEFB[1] = sel(211);
        K().MuendungE.Region = sel(c.Region);
        K().MuendungE.PL = num(c.PL);
        K().MuendungE.PL.State = 0;
        K().MuendWid.Art = sel(c.Kind);
        K().MuendWid.Info.Text.clear();
        TvxForm& f = open();
        bool found = false;
        for (const std::string& l : labels(f))
            if (l.rfind("M926", 0) == 0) {
                EXPECT_EQ(l.substr(0, 6), c.Line);
                found = true;
            }
        EXPECT_EQ(found, !c.Line.empty());
    }
}

} // namespace
