// Every registered page builder runs on a project with one and on one with
// two heat generators; none may ask a pool of its host form for more
// elements than the form holds (the page would lose rows, labels or
// buttons without a word).
#include "core/records/working_records.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "shell/startup.h"
#include "tests/support/project_builder.h"
#include "tests/support/registered_pages.h"
#include "ui/builders/page_builders.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <gtest/gtest.h>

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
    P_RegisterPageBuilder(25, [](TvxForm& form) {
        std::int32_t y = 0;
        for (int i = 0; i < 81; ++i) P_LabelRight(&form, y, 2, "x");
    });
    P_RegisterPageBuilder(24, [](TvxForm& form) {
        std::int32_t y = 0;
        for (int i = 0; i < 21; ++i) P_LabelRight(&form, y, 2, "x");
    });
    P_FillPageTable(true);
    // Page 25 is built with its parent, so the parent's overrun shows there
    // too.
    EXPECT_EQ(pool_overruns(), (std::vector<std::string>{"24/3 Labels", "25/3 Labels", "25/4 Labels"}));
}

} // namespace
