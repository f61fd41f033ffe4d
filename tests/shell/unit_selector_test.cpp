// The unit selector of the main window on a real input page: its list
// offers the unit of the active number row in the four unit systems, a
// choice shows the row in that unit and leaves it active; any other row
// leaves the list alone.
#include "core/ids/page_ids.h"
#include "shell/window/main_buttons.h"

#include "core/records/working_records.h"
#include "core/units/units.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "shell/window/main_window.h"
#include "support/env_testing.h"
#include "support/project_builder.h"
#include "ui/forms/colours.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The rows of page 31 in this file's tests: kind and record.
struct TUnitSelectorRow {
    char Kind;
    TValueRec Rec;
};
std::vector<TUnitSelectorRow> gUnitSelectorRows;

void unit_selector_page(TvxForm& form)
{
    int top = 0;
    for (const TUnitSelectorRow& r : gUnitSelectorRows) {
        TMV* row = form.Rows.take();
        row->P_SetKind(r.Kind);
        row->RowKind = r.Kind;
        row->P_BindValue(r.Rec);
        row->RowVisible = row->NameShown = 1;
        row->RowTop = top;
        top += 24;
    }
}

class UnitSelector : public vx::testing::ProgramRootTest {
protected:
    vx::widgets::TRecordingBackend backend;

    void SetUp() override
    {
        ProgramRootTest::SetUp();
        vx::test::ProjectBuilder b;
        b.strand(1).finish();
        vx::widgets::set_backend(&backend);
        P_InitScreen();
        P_InitColours();
        UiVisible = true;
        P_CreateHostForms();
        P_RegisterPageBuilder(page_id::Site, unit_selector_page);
        P_FillPageTable(true);
        P_CreateMainForm();
        gUnitSelectorRows.clear();
    }
    void TearDown() override
    {
        gUnitSelectorRows.clear();
        vx::reset_all_state();
        vx::widgets::set_backend(nullptr);
        ProgramRootTest::TearDown();
    }
    TEinheitComboBox& selector() { return *vx::gMainButtons.UnitSelector; }
    // Opens page 31; its first row is the active one.
    TMV& open()
    {
        P_GotoPage(page_id::Site, false, true);
        return FormTable[fkDat0]->Rows[1];
    }
    static std::vector<std::string> length_units()
    {
        std::vector<std::string> r;
        for (std::uint8_t s = 1; s <= 4; ++s) {
            const std::string name = f_UnitName(vx::qLength, s);
            r.push_back(name.empty() ? name : " " + name);
        }
        return r;
    }
};

TEST_F(UnitSelector, TheListOffersTheQuantityInEachSystemAndAChoiceSwitchesTheRow)
{
    TZahl z;
    z.Value = 0.25;
    z.Quantity = vx::qLength;
    z.Unit = 1;
    gUnitSelectorRows = {{'R', &z}};
    TMV& row = open();
    ASSERT_EQ(f_ActiveElement(), &row);
    const std::vector<std::string> units = length_units();
    ASSERT_NE(units[1], units[0]) << "the length has a second unit to switch to";

    backend.ListChoice = 1;
    vx::widgets::deliver_mouse_down(selector(), vx::widgets::TMouseButton::Left, 0, 3, 3);
    EXPECT_EQ(selector().Items(), units);
    // The list opened with the row's unit selected, then took the choice.
    const std::string listed = "list " + units[0] + "|" + units[1] + "|" + units[2] + "|" + units[3];
    EXPECT_NE(std::find(backend.Log.begin(), backend.Log.end(), listed), backend.Log.end());
    EXPECT_EQ(z.Unit, 2);
    EXPECT_EQ(f_ActiveElement(), &row) << "the row is active again";
    EXPECT_EQ(row.UnitIndex, 2);
    // The next update of the workflow row shows the new unit.
    P_UpdateHauptButtons(5);
    EXPECT_EQ(selector().Text(), units[1]);

    // Opened again, the list stands on the row's unit; closing it without a
    // choice changes nothing.
    vx::widgets::deliver_mouse_down(selector(), vx::widgets::TMouseButton::Left, 0, 3, 3);
    EXPECT_EQ(selector().ItemIndex(), 1);
    EXPECT_EQ(z.Unit, 2);
}

TEST_F(UnitSelector, AnyOtherRowLeavesTheListAsItWas)
{
    TZahl z;
    z.Value = 1;
    z.Quantity = vx::qLength;
    z.Unit = 1;
    TString text{};
    gUnitSelectorRows = {{'S', &text}, {'R', &z}};
    open();
    selector().AddItem(" earlier");
    selector().SetItemIndex(0);
    P_FillUnitList();
    EXPECT_EQ(selector().Items(), (std::vector<std::string>{" earlier"}));
    // A choice made meanwhile is applied to no row.
    selector().AddItem(" other");
    selector().SetItemIndex(1);
    P_ApplyUnitChoice();
    EXPECT_EQ(z.Unit, 1);
}

} // namespace
