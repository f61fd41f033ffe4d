/*
 * Checks the step lists that P_BuildWorkflow writes into the global Workflow, the position that
 * P_SetWorkflowPos keeps in it, and the record f_StartPageArg picks for the start page. A test
 * first calls project(), which builds a fresh project and fills the page table, then changes
 * globals such as UserCfg, Abla or PageFilterMode, and only then builds the list. The result is
 * read back through steps() as short strings, so one comparison covers page, order, release and
 * action together.
 */
#include "core/ids/page_ids.h"
#include "shell/run/run_mode.h"
#include "ui/workflow.h"

#include "chimney/product_rules.h"
#include "core/files/project_state.h"
#include "core/records/working_records.h"
#include "tests/support/project_builder.h"
#include "ui/builders/page_geometry.h"
#include "ui/page_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using vx::test::sel;

// A step written as page, "+" enabled or "-" disabled, and "/action" when it
// carries one: "24-", "125+/23".
std::string step_text(const TWorkflowStep& s)
{
    std::string t = std::to_string(s.Page) + (s.Enabled ? "+" : "-");
    if (s.Action) t += "/" + std::to_string(s.Action);
    return t;
}

std::vector<std::string> steps()
{
    // Workflow.Steps is read from slot 1 up to and including WorkflowCount, so a failing
    // comparison shows the list in workflow order.
    std::vector<std::string> out;
    for (int i = 1; i <= Workflow.WorkflowCount; ++i) out.push_back(step_text(Workflow.Steps[i]));
    return out;
}

// Builds one strand with the given number of heat generators, numbered from 1, and applies each to
// every one of them before finishing. The empty default skips that loop. Settings a test wants to
// differ, above all StartAbla, must be assigned after this call, because it ends by overwriting
// StartAbla.
void project(int heaters, const std::function<void(TWerzE&)>& each = {})
{
    vx::test::ProjectBuilder b;
    b.strand(heaters);
    if (each)
        for (int w = 1; w <= heaters; ++w) b.werz(w, each);
    b.finish();
    P_FillPageTable(true);
    UserCfg.StartAbla = sel(3); // start page 35
}

void solid_fuel(TWerzE& w) { w.Brennstoff = sel(50); }

struct InputWorkflowCase {
    const char* Name;
    // Held as a function because the cases are created when the tests are registered; the globals
    // may change only once the test body runs it.
    std::function<void()> Setup;
    std::vector<std::string> Steps;
};

class InputWorkflow : public ::testing::TestWithParam<InputWorkflowCase> {};

TEST_P(InputWorkflow, StepsAndTheirRelease)
{
    GetParam().Setup();
    P_BuildWorkflow(page_id::Heater);
    // The parameterized tests are numbered rather than named, so the case name is streamed to
    // identify a failure.
    EXPECT_EQ(steps(), GetParam().Steps) << GetParam().Name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InputWorkflow,
    ::testing::Values(
        InputWorkflowCase{"one heat generator with connecting pieces, nothing visited: 24, 85, 50 held back",
                          [] {
                              project(1);
                              // Code 2 gives the project connecting pieces; code 1, used further
                              // down, removes steps 87, 95 and 101 from the same list.
                              EDaten.VerbstVorhanden = vx::test::code(2);
                          },
                          {"24-", "35+", "31+", "61+", "85-", "50-", "87+", "95+", "103+", "113+", "101+", "119+",
                           "117+", "125+/23"}},
        InputWorkflowCase{"start page 24 releases its step; visiting 84 and 49 releases 85 and 50",
                          [] {
                              project(1);
                              EDaten.VerbstVorhanden = vx::test::code(2);
                              // Replaces the start page 35 set by project(), which is why it has
                              // to follow that call. Step 24 turns from "24-" into "24+".
                              UserCfg.StartAbla = sel(1);
                              // Visit counts of 1 here and 2 on the next line must both release a
                              // step, so the exact number does not matter between them.
                              Abla[page_id::DamperAssignment].Visits = 1;
                              Abla[page_id::InstallationRoomAssignment].Visits = 2;
                          },
                          {"24+", "35+", "31+", "61+", "85+", "50+", "87+", "95+", "103+", "113+", "101+", "119+",
                           "117+", "125+/23"}},
        InputWorkflowCase{"one heat generator without connecting pieces: no connector steps, 85 stays off",
                          [] {
                              project(1);
                              EDaten.VerbstVorhanden = vx::test::code(1);
                              // A visit to Damper must not enable 85 while the project has no
                              // connecting pieces.
                              Abla[page_id::Damper].Visits = 1;
                          },
                          {"24-", "35+", "31+", "61+", "85-", "50-", "103+", "113+", "119+", "117+", "125+/23"}},
        InputWorkflowCase{"two heat generators release 50 and 85",
                          [] { project(2); },
                          {"24-", "35+", "31+", "61+", "85+", "50+", "87+", "95+", "103+", "113+", "101+", "119+",
                           "117+", "125+/23"}},
        InputWorkflowCase{"all steps free, but 85 never for solid fuel only",
                          [] {
                              // The fuel is set on both generators. Two generators alone would
                              // release 85, as the case above shows, and code 2 in
                              // AblaBlaetterFolge frees 24 even though the start page is 35; 85
                              // still has to stay disabled.
                              project(2, solid_fuel);
                              UserCfg.AblaBlaetterFolge = sel(2);
                          },
                          {"24+", "35+", "31+", "61+", "85-", "50+", "87+", "95+", "103+", "113+", "101+", "119+",
                           "117+", "125+/23"}},
        InputWorkflowCase{"type C10 condensing appliances only: no 87 and 95",
                          [] { project(2, [](TWerzE& w) { w.Kategorie = sel(71); }); },
                          {"24-", "35+", "31+", "61+", "85+", "50+", "103+", "113+", "101+", "119+", "117+",
                           "125+/23"}},
        InputWorkflowCase{"page filter 1 keeps 35, 61, 87, 103; steps failing page and action are not appended",
                          [] {
                              // The same project without the filter yields 14 steps. Four remain,
                              // and even 125 with its action 23 is dropped.
                              project(2);
                              PageFilterMode = 1;
                          },
                          {"35+", "61+", "87+", "103+"}}));

TEST(ModuleWorkflows, ShortListsOfTheSpecialModules)
{
    project(1);
    struct Case {
        std::uint8_t Page;
        std::vector<std::string> Steps;
    };
    for (const Case& c : {Case{128, {"24+", "128+", "143+/37"}}, Case{145, {"24+", "145+", "148+/29"}},
                          Case{152, {"152+", "153+", "154+", "155+"}}}) {
        // Confirms the kind stored in the page table before building, since that kind selects the
        // list; a mismatch stops the test here instead of showing up as a confusing list
        // difference.
        ASSERT_EQ(Abla[c.Page].WorkflowKind, c.Page == page_id::CombustionAirOverview ? 2
                                             : c.Page == page_id::SootFireWallLayers  ? 3
                                                                                      : 4);
        P_BuildWorkflow(c.Page);
        // The cast makes the page print as a number; a std::uint8_t would be streamed as a
        // character.
        EXPECT_EQ(steps(), c.Steps) << int(c.Page);
    }
}

TEST(WorkflowPosition, KindsZeroAndFiveKeepTheListAndThePositionFollowsPagesInIt)
{
    project(2);
    P_BuildWorkflow(page_id::Heater);
    P_SetWorkflowPos(103);
    // 103 is the ninth entry of 24, 35, 31, 61, 85, 50, 87, 95, 103, so positions count from 1.
    EXPECT_EQ(Workflow.WorkflowPos, 9);
    const std::vector<std::string> before = steps();
    ASSERT_EQ(Abla[page_id::OutletPosition].WorkflowKind, 5);
    ASSERT_EQ(Abla[page_id::AddressOverview].WorkflowKind, 0);
    // Page 0 is tried along with the two real pages: it must leave the 14 steps built for Heater
    // untouched as well.
    for (std::uint8_t p : {156, 24, 0}) {
        P_BuildWorkflow(p);
        EXPECT_EQ(steps(), before) << int(p);
    }
    P_SetWorkflowPos(156); // not in the list
    P_SetWorkflowPos(0);
    EXPECT_EQ(Workflow.WorkflowPos, 9);
    P_SetWorkflowPos(24);
    EXPECT_EQ(Workflow.WorkflowPos, 1);
    // A rebuild for another kind leaves the position to the next page shown.
    P_BuildWorkflow(page_id::CombustionAirOverview);
    EXPECT_EQ(Workflow.WorkflowPos, 1);
    // Slot 4 held page 61 from the Heater list. The shorter list must clear it, not merely lower
    // the count.
    EXPECT_EQ(Workflow.Steps[4].Page, 0);
}

TEST(WorkflowPosition, TheEngineModeBuildsNothing)
{
    project(2);
    // Has to be set before the build. The same two-generator project gives 14 steps otherwise.
    ParameterAutomat = 7;
    P_BuildWorkflow(page_id::Heater);
    EXPECT_EQ(Workflow.WorkflowCount, 0);
}

TEST(StartPageArg, TheRowActiveOnTheStartPage)
{
    project(1);
    struct Case {
        int StartAbla;
        int Filter;
        // Built from the address of a global field, so a row states which field is expected, not
        // what it contains.
        TValueRec Want;
    };
    // Start codes 1 and 7 both lead to the project title. Code 3 leads to xAnzE, but with page
    // filter 1 it falls back to the title too.
    for (const Case& c : {Case{1, 0, &ProjectTitle}, Case{2, 0, &EDaten.ComData0.GeoOrt},
                          Case{3, 0, &EDaten.KonzepE.xAnzE}, Case{7, 0, &ProjectTitle}, Case{3, 1, &ProjectTitle}}) {
        UserCfg.StartAbla = sel(c.StartAbla);
        PageFilterMode = c.Filter;
        EXPECT_TRUE(f_StartPageArg() == c.Want) << c.StartAbla << "/" << c.Filter;
    }
}

} // namespace
