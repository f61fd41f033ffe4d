#pragma once
// Test support of the network pages beyond the room pages: the two-network
// project of AirPages with pages 49-59 and 131-144 registered, and helpers
// that open a page the way the user reaches it.
#include "air/pages/network_pages.h"
#include "calc/topology/installation_topology.h"
#include "pages/result_invalidation.h"
#include "tests/air/room_page_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vx::test {

class NetworkPages : public AirPages {
protected:
    void SetUp() override
    {
        AirPages::SetUp();
        P_RegisterAirNetworkPages();
        P_FillPageTable(true);
    }
    static TvxForm& host(int page) { return *f_PageHostForm(page); }
    // The visible row of the page's host form bound to the record.
    static TMV* prow(int page, TValueRec rec)
    {
        TvxForm& f = host(page);
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].ValueRec == rec && f.Rows[i].RowVisible) return &f.Rows[i];
        return nullptr;
    }
    static int visible_rows(int page)
    {
        TvxForm& f = host(page);
        int n = 0;
        for (int i = 1; i <= f.Rows.Used; ++i) n += f.Rows[i].RowVisible ? 1 : 0;
        return n;
    }
    static std::vector<std::string> plabels(int page)
    {
        std::vector<std::string> l;
        TvxForm& f = host(page);
        for (int i = 1; i <= f.Labels.Used; ++i)
            if (f.Labels[i].Visible()) l.push_back(f.Labels[i].Caption());
        return l;
    }
    static bool plabel(int page, const std::string& text)
    {
        const std::vector<std::string> l = plabels(page);
        return std::any_of(l.begin(), l.end(), [&](const std::string& s) { return s.find(text) != std::string::npos; });
    }
    static std::vector<std::string> pglyphs(int page)
    {
        std::vector<std::string> g;
        TvxForm& f = host(page);
        for (int i = 1; i <= f.Buttons.Used; ++i)
            if (f.Buttons[i].Visible()) g.push_back(f.Buttons[i].GlyphName);
        return g;
    }
    static bool has_glyph(int page, const std::string& glyph)
    {
        const std::vector<std::string> g = pglyphs(page);
        return std::find(g.begin(), g.end(), glyph) != g.end();
    }
    // Opens a room page of network n from the room's row on the overview.
    TvxForm& open_from_overview(int n, int r, int page)
    {
        open_overview(n);
        TMV* w = window_row(r, page);
        EXPECT_NE(w, nullptr) << "no window row to page " << page << " for room " << r;
        if (w) w->P_Execute();
        return host(page);
    }
    // Opens page 50 of network n from its installation room's row on page 49.
    static TvxForm& open_basics(int n)
    {
        open(49);
        TMV* r = prow(49, &EDaten.E2B.WARaumES[f_WARaumRevIndex(n)]);
        EXPECT_NE(r, nullptr);
        if (r) {
            P_ActivateElement(&host(49), r);
            r->P_Execute();
        }
        EXPECT_EQ(f_CurrentLvb(), n);
        return host(50);
    }
    // Opens a page as the current one without a row to come from.
    static TvxForm& open(int page)
    {
        P_GotoPage(static_cast<std::uint8_t>(page), false, true);
        return host(page);
    }
    static void results_valid()
    {
        for (int w = 1; w <= 30; ++w) WerzResultFlags[w] = 1;
    }
};

} // namespace vx::test
