#pragma once
// Test support of the combustion-air page tests: the two-network project of
// AirNetworks (networks stored in reverse) on recording host forms, with
// the combustion-air pages registered in a filled page table.
#include "air/pages/room_page_services.h"
#include "air/pages/room_pages.h"
#include "core/ids/page_ids.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "support/heater_page_forms.h"
#include "tests/air/air_fixture.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <string>
#include <vector>

namespace vx::test {

class AirPages : public AirNetworks {
protected:
    void SetUp() override
    {
        AirNetworks::SetUp();
        recording_host_forms(backend);
        P_RegisterAirPages();
        P_FillPageTable(true);
        UiVisible = true;
    }
    void TearDown() override
    {
        vx::reset_forms_state();
        vx::widgets::reset_application_state();
        UiVisible = false;
        AirNetworks::TearDown();
    }
    // Network n, category c with all nine rooms named (category 3).
    static void nine_rooms(int n)
    {
        net(n).LvbKategorie = sel(3);
        for (int r = 1; r <= 9; ++r) use_room(n, r, r == 1 ? -1 : 40, r == 1 ? -1 : r - 1);
    }
    static TvxForm& form(int page) { return *FormTable[page == page_id::CombustionAirOverview ? fkDat0 : fkDat1]; }
    TvxForm& open_overview(int n)
    {
        EDaten.LvbAuswahl = sel(n);
        P_GotoPage(page_id::CombustionAirOverview, false, true);
        return form(128);
    }
    // The row of the page's form bound to the record; nullptr when none.
    static TMV* row(int page, TValueRec rec)
    {
        TvxForm& f = form(page);
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].ValueRec == rec && f.Rows[i].RowVisible) return &f.Rows[i];
        return nullptr;
    }
    // The window row of room i on page 128 that opens the page.
    static TMV* window_row(int i, int page)
    {
        TvxForm& f = form(128);
        for (int k = 1; k <= f.Rows.Used; ++k)
            if (f.Rows[k].Kind == 'F' && f.Rows[k].LinkedPage == page && f.Rows[k].PageArg3 == i) return &f.Rows[k];
        return nullptr;
    }
    // Opens page 130 (or 129) for room i of network n the way the user does:
    // from the room's row on the overview.
    TvxForm& open_room_page(int n, int i, int page)
    {
        open_overview(n);
        if (page == page_id::NetworkHeaters) {
            TMV* w = window_row(i, 130);
            EXPECT_NE(w, nullptr) << "no appliance window for room " << i;
            if (w) w->P_Execute();
        } else {
            TMV* volume = row(128, &room(n, i).RVolE);
            EXPECT_NE(volume, nullptr) << "no volume row for room " << i;
            P_ActivateElement(&form(128), volume);
            P_GotoRaumDimensions();
        }
        return form(page);
    }
    // Makes the row bound to the record the active one of its page.
    static void activate(int page, TValueRec rec)
    {
        TMV* r = row(page, rec);
        ASSERT_NE(r, nullptr);
        P_ActivateElement(&form(page), r);
    }
    static std::vector<std::string> glyphs(int page)
    {
        std::vector<std::string> g;
        TvxForm& f = form(page);
        for (int i = 1; i <= f.Buttons.Used; ++i)
            if (f.Buttons[i].Visible()) g.push_back(f.Buttons[i].GlyphName);
        return g;
    }
    static std::vector<std::string> labels(int page)
    {
        std::vector<std::string> l;
        TvxForm& f = form(page);
        for (int i = 1; i <= f.Labels.Used; ++i)
            if (f.Labels[i].Visible()) l.push_back(f.Labels[i].Caption());
        return l;
    }
    vx::widgets::TRecordingBackend backend;
};

} // namespace vx::test
