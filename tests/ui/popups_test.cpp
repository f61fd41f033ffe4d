/*
 * Tests the small windows that open over a form: the hint window, the calendar, and the shells of
 * the tree view and the chimney info form. The fixture resets all state, sets a recording backend
 * and fills the text table, so sizes, drawing calls and captions can be compared exactly. Hints
 * are checked for size, delivery and drawing. The calendar test follows a date from the active row
 * into the calendar and, by a click, back into the row and its record, between the parsing and
 * formatting of dates and the final page rebuild.
 */
#include "core/files/project_state.h"
#include "core/ids/page_ids.h"
#include "core/state/reset_all_state.h"
#include "exchange/automation.h"
#include "platform/regional/regional.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "support/help_window.h"
#include "texts/texts_state.h"
#include "ui/forms/colours.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/screen_metrics.h"
#include "core/records/working_records.h"
#include "support/bound_rows.h"
#include "ui/popups/popups.h"

#include "support/page_refresh_probe.h"
#include "shell/run/run_mode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>

using namespace vx::widgets;

namespace {

class Popups : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::reset_all_state();
        set_backend(&backend);
        P_InitScreen();
        P_InitColours();
        // Each text names its own index, so an expected "T..." shows which entry was used. The two
        // entries set afterwards need real content: a placeholder for a line break and a bar
        // between two parts.
        for (int n = 0; n <= 2792; ++n) st[n] = "T" + std::to_string(n);
        st[545] = "Datum%%w\xE4hlen";
        st[1290] = "Kalender|Kalender";
    }
    void TearDown() override { vx::reset_all_state(); }
    TRecordingBackend backend; // 6 px a character, 13 px a line
};

TEST_F(Popups, HintSizeRules)
{
    TvxHintWindowClass& h = P_InstallHintWindow();
    // Three characters are refused and the window stays hidden, while four are shown. The
    // rectangle is given as left, top, right and bottom, so 10 to 40 makes a width of 30.
    EXPECT_FALSE(h.ActivateHint({10, 10, 30, 25}, "abc"));
    EXPECT_FALSE(h.Visible());
    EXPECT_TRUE(h.ActivateHint({10, 10, 40, 25}, "abcd"));
    EXPECT_TRUE(h.Visible());
    EXPECT_EQ(h.Left(), 10);
    EXPECT_EQ(h.Width(), 30); // as the framework laid it out

    // 300 px natural width: re-wrapped to at most 400 px at the same place.
    std::string wide;
    for (int i = 0; i < 10; ++i) wide += "wordy ";
    wide += std::string(140, 'x'); // one word of 840 px stays on its line
    EXPECT_TRUE(h.ActivateHint({100, 50, 400, 65}, wide));
    EXPECT_EQ(h.Left(), 100);
    EXPECT_EQ(h.Top(), 50);
    // One line is 13 px high, so a greater height shows that the text was wrapped.
    EXPECT_GT(h.Height(), 13);

    // "#G": 32 x 16 larger, centred on the former left edge, lifted by its
    // height + 60.
    EXPECT_TRUE(h.ActivateHint({200, 300, 300, 320}, "#G Titel"));
    // The rectangle is 100 x 20, so the window becomes 132 x 36. Its left edge is 200 - 66 = 134
    // and its top 300 - 36 - 60 = 204.
    EXPECT_EQ(h.Width(), 132);
    EXPECT_EQ(h.Height(), 36);
    EXPECT_EQ(h.Left(), 200 - 66);
    EXPECT_EQ(h.Top(), 300 - 36 - 60);
}

// A drawing call that starts and ends so (the colour stands between).
bool drawn(const std::vector<std::string>& calls, const std::string& start, const std::string& end)
{
    return std::any_of(calls.begin(), calls.end(), [&](const std::string& c) {
        return c.starts_with(start) && c.ends_with(end) && c.size() >= start.size() + end.size();
    });
}

TEST_F(Popups, ApplicationHintsComeToTheHintWindow)
{
    TForm form;
    TLabel label(&form);
    label.SetHint("Abgastemperatur");
    TLabel bare(&form);
    EXPECT_FALSE(deliver_hint(label, {50, 60})) << "no hint window installed yet";
    TvxHintWindowClass& h = P_InstallHintWindow();
    // A control without a hint text is refused even with the window installed.
    EXPECT_FALSE(deliver_hint(bare, {50, 60}));
    ASSERT_TRUE(deliver_hint(label, {50, 60}));
    EXPECT_TRUE(h.Visible());
    EXPECT_EQ(h.Caption(), "Abgastemperatur");
    // The window opens 20 px below the given point, at the same x.
    EXPECT_EQ(std::pair(h.Left(), h.Top()), std::pair(50, 80));
    deliver_hint_hide();
    EXPECT_FALSE(h.Visible());
}

TEST_F(Popups, HintPrefixesDrawing)
{
    TvxHintWindowClass& h = P_InstallHintWindow();
    ASSERT_TRUE(h.ActivateHint({0, 0, 150, 40}, "#Babcdef"));
    auto calls = TRecordingBackend::paint(h);
    // The two prefix characters and the letter after them are replaced by three blanks, so the
    // rest of the text keeps its place.
    EXPECT_TRUE(drawn(calls, "TextOut 2 2 ", " " "   bcdef"));
    ASSERT_TRUE(h.ActivateHint({0, 0, 150, 40}, "#Txyz1"));
    calls = TRecordingBackend::paint(h);
    EXPECT_TRUE(drawn(calls, "TextOut 2 2 ", " " "   yz1"));
    ASSERT_TRUE(h.ActivateHint({200, 300, 300, 320}, "#G Titel"));
    calls = TRecordingBackend::paint(h);
    // Text 3 px lower; the line at 1.5 x the height of "H" (13) below it.
    EXPECT_TRUE(drawn(calls, "TextOut 2 5 ", " Titel"));
    // The text starts at 5 and 1.5 x 13 is 19 in whole pixels, so the line is at 24. It ends at
    // 131, the last pixel of the 132 px window.
    const std::string line = "Line 0 24 131 24 " + color_text(rgb(158, 186, 143));
    EXPECT_NE(std::find(calls.begin(), calls.end(), line), calls.end());
}

// The format gives the order of the parts and the separator. Days that do not exist are refused,
// such as 29 February in 2026, which is no leap year, and so is a date with a part missing.
TEST_F(Popups, DatesInTheShortFormat)
{
    struct Case {
        const char* text;
        const char* format;
        bool ok;
        int y, m, d;
    } cases[] = {
        {"24.12.2026", "DD.MM.YYYY", true, 2026, 12, 24}, {"1.2.99", "DD.MM.YYYY", true, 1999, 2, 1},
        {"12/24/2026", "M/D/YYYY", true, 2026, 12, 24},   {"2026-02-29", "YYYY-MM-DD", false, 0, 0, 0},
        {"2024-02-29", "YYYY-MM-DD", true, 2024, 2, 29},  {"morgen", "DD.MM.YYYY", false, 0, 0, 0},
        {"31.04.2026", "DD.MM.YYYY", false, 0, 0, 0},     {"1.2", "DD.MM.YYYY", false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        int y = 0, m = 0, d = 0;
        // The parts are compared only after a success, so this test sets no rule for their content
        // after a failure.
        EXPECT_EQ(vx::parse_date(c.text, c.format, y, m, d), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(std::tuple(y, m, d), std::tuple(c.y, c.m, c.d)) << c.text;
        }
    }
    EXPECT_EQ(vx::format_date(2026, 3, 7, "DD.MM.YYYY"), "07.03.2026");
    // Single letters write no leading zero, and YY writes the last two digits of the year.
    EXPECT_EQ(vx::format_date(2026, 3, 7, "M/D/YY"), "3/7/26");
}

TEST_F(Popups, CalendarPicksTheDateOfTheActiveDateRow)
{
    vx::set_short_date_format("DD.MM.YYYY");
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    // Row 0 is bound to the project date and row 1 to an address field. The calendar works on
    // whichever row is active.
    vx::test::BoundRows rows({{&EDaten.AdrE.Tagesdatum, 'D'}, {&EDaten.AdrE.SubAdresse[1].Item[1], 'S'}}, false);

    // A row that holds no project date: today, and a click changes nothing.
    TMV& street = rows.activate(1);
    // The text is a valid date on purpose: the calendar must ignore it because of the row it
    // stands in, not because it cannot be read.
    street.P_SetText("01.01.2020");
    P_ShowCalendar();
    TKalForm& f = *vx::gPopups.KalForm;
    EXPECT_EQ(FormTable[fkCalendar], &f);
    EXPECT_EQ(f.Caption(), "Kalender");
    EXPECT_EQ(f.Kalender.Hint(), "Datum\nw\xE4hlen");
    // std::tm counts years from 1900 and months from 0.
    EXPECT_EQ(std::tuple(f.Kalender.Year, f.Kalender.Month, f.Kalender.Day),
              std::tuple(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday));
    // Cleared just before the click, so a wrong write would show.
    ProjectModified = false;
    f.Kalender.Click();
    EXPECT_FALSE(ProjectModified);
    EXPECT_EQ(street.Text, "01.01.2020");

    // The date row holding text that is no date: today again.
    TMV& date = rows.activate(0);
    // The same form f is used again from here on, so showing the calendar a second time must set
    // its date anew.
    date.P_SetText("bald");
    P_ShowCalendar();
    EXPECT_EQ(f.Kalender.Month, t.tm_mon + 1);

    // A date: the calendar opens on it; a click on a day writes that day
    // into the row and its record.
    date.P_SetText("03.02.2025");
    P_ShowCalendar();
    EXPECT_EQ(std::tuple(f.Kalender.Year, f.Kalender.Month, f.Kalender.Day), std::tuple(2025, 2, 3));
    // The click carries no position, so the mouse press inside the rectangle of day 14 must come
    // first to choose the day.
    const TRect r = f.Kalender.DayRect(14);
    deliver_mouse_down(f.Kalender, TMouseButton::Left, 0, r.Left + 2, r.Top + 2);
    deliver_click(f.Kalender);
    EXPECT_EQ(date.Text, "14.02.2025");
    EXPECT_EQ(EDaten.AdrE.Tagesdatum.Text, "14.02.2025");
    EXPECT_TRUE(ProjectModified);
    EXPECT_FALSE(ProjectAutoSaved);

    // F1 shows the calendar's info text; Esc closes and the page is rebuilt,
    // the row showing the stored date.
    vx::test::HelpWindow help(false);
    int key = kKeyF1;
    f.Kalender.KeyDown(key, 0);
    EXPECT_TRUE(help.form().Visible());
    EXPECT_EQ(help.form().TitleLabel.Caption(), "   " + st[1290]);
    // The visit count of the page is the evidence of the rebuild: closing must raise it by exactly
    // one.
    const int visits = Abla[page_id::Site].Visits;
    key = kKeyEscape;
    f.Kalender.KeyDown(key, 0);
    EXPECT_FALSE(f.Visible());
    EXPECT_FALSE(help.form().Visible());
    EXPECT_EQ(Abla[page_id::Site].Visits, visits + 1);
    // Read through CurrentForm, since the rebuild may have replaced the row that date refers to.
    EXPECT_EQ(CurrentForm->Rows[1].Text, "14.02.2025");
}

TEST_F(Popups, TreeViewAndChimneyInfoShells)
{
    TForm graf;
    graf.SetBounds(0, 0, 300, 200);
    ParameterAutomat = 7; // the calculation engine: no tree view
    EXPECT_EQ(P_CreateGrafTreeView(graf), nullptr);
    // A refused tree view must not leave a child behind on the form either.
    EXPECT_TRUE(graf.Children().empty());
    ParameterAutomat = 0;
    TGrafTreeView* tree = P_CreateGrafTreeView(graf);
    ASSERT_NE(tree, nullptr);
    EXPECT_FALSE(tree->Visible());
    EXPECT_TRUE(tree->Items.empty());
    EXPECT_FALSE(f_GrafTreeRefresh(*tree));
    EXPECT_EQ(tree->Width(), 300);

    TSchoInfoForm& info = P_CreateSchoInfoForm();
    EXPECT_FALSE(info.Visible());
    EXPECT_TRUE(info.Memo.ReadOnly);
    EXPECT_EQ(info.Memo.Width(), 100);
    EXPECT_TRUE(info.Memo.Lines().empty());
    int labels = 0;
    // An entry of Labels may be null, so it is tested before use. Only labels with the right width
    // and height count, and exactly 8 must.
    for (const auto& l : info.Labels) labels += l && l->Width() == 100 && l->Height() == f_LineHeight() - 2;
    EXPECT_EQ(labels, 8);
}

} // namespace
