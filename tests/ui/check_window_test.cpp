// The check window's findings read whole on the recording backend: a finding
// longer than the list is wide goes on in lines below inside the list, never
// past the window's right edge, and the finding after it starts below its
// last line.
#include "core/ids/page_ids.h"
#include "pages/check_list.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "shell/start/startup.h"
#include "tests/support/project_builder.h"
#include "tests/support/registered_pages.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/screen_metrics.h"
#include "ui/forms/widgets/input_element_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "ui/ui_service.h"
#include "texts/texts_state.h"

#include "support/check_click_findings.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace vx::widgets;

namespace {

// One text the list drew: where and what.
struct CheckWindowText {
    int x = 0, y = 0;
    std::string text;
};

std::vector<CheckWindowText> check_window_texts(TControl& list)
{
    std::vector<CheckWindowText> out;
    for (const std::string& call : TRecordingBackend::paint(list)) {
        if (!call.starts_with("TextOut ")) continue;
        std::istringstream in(call.substr(8));
        CheckWindowText t;
        std::string colour;
        in >> t.x >> t.y >> colour;
        std::getline(in, t.text);
        if (!t.text.empty() && t.text.front() == ' ') t.text.erase(0, 1);
        out.push_back(t);
    }
    return out;
}

class CheckWindowFindings : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::ProjectBuilder().strand(1).finish();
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
    // The check page opened on the given errors; its findings list.
    TMV* open_with(const std::vector<std::string>& findings)
    {
        CheckList = findings;
        ErrorCount = static_cast<std::int32_t>(findings.size());
        WarningCount = 0;
        CheckShowErrors.Code = 2;
        CheckShowWarnings.Code = 1;
        P_GotoPage(page_id::Check);
        process_messages();
        TvxForm& check = *f_PageHostForm(page_id::Check);
        for (int i = 1; i <= check.Rows.Used; ++i)
            if (check.Rows[i].ValueRec == TValueRec(&CheckPageSelection)) return &check.Rows[i];
        return nullptr;
    }
    TRecordingBackend backend;
};

std::string check_window_line(int code, const std::string& place, const std::string& text)
{
    return std::to_string(code) + ";;00;Aw_Loe;;;" + place + ";" + text + ";;;;0;0;-1;-1;0;;3;30008;T;";
}

TEST_F(CheckWindowFindings, ALongFindingGoesOnInLinesInsideTheWindow)
{
    struct Finding {
        const char* place;
        std::string text;
        const char* joint; // what stands between two drawn lines of the text
    };
    const std::string aLongWord(260, 'x');
    const Finding findings[] = {
        {"Feuerst\xE4tte",
         "Der Abgasmassenstrom der Feuerst\xE4tte ist nicht angegeben. Geben Sie ihn auf der Seite der "
         "Feuerst\xE4tte an oder w\xE4hlen Sie einen Typ aus der Liste, der ihn mitbringt, denn ohne ihn l\xE4sst "
         "sich der Druck im Verbindungsst\xFC" "ck und im Schornstein nicht berechnen.",
         " "},
        {"Connecting piece 2",
         "The connecting piece is longer than the chimney is high above its inlet, so that the flue gas would "
         "have to flow downwards in part of it: shorten the connecting piece or raise the inlet of the chimney.",
         " "},
        {"W", aLongWord, ""},
        {"W", "Short.", ""},
    };
    std::vector<std::string> lines;
    for (int i = 0; i < 4; ++i) lines.push_back(check_window_line(310001 + i, findings[i].place, findings[i].text));
    TMV* list = open_with(lines);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->ListBox(), nullptr);
    ASSERT_EQ(list->Items.Count(), 4);
    TControl& box = *list->ListBox();
    const TvxForm& check = *f_PageHostForm(page_id::Check);
    EXPECT_LE(box.Left() + box.Width(), check.ClientWidth()) << "the list ends inside the window";

    const std::vector<CheckWindowText> drawn = check_window_texts(box);
    const int textX = list->f_ColumnX(1);
    for (int i = 0; i < list->Items.Count(); ++i) {
        const TvxMultiEditItem& e = list->Items.f_Item(i);
        SCOPED_TRACE(findings[i].text.substr(0, 30));
        std::string joined;
        int lineCount = 0;
        for (const CheckWindowText& t : drawn) {
            if (t.x < textX || t.y < e.Top || t.y >= e.Top + e.Height) continue;
            EXPECT_LE(t.x + text_width(box.Font(), t.text), box.Width()) << "past the right edge: " << t.text;
            joined += (lineCount++ ? findings[i].joint : "") + t.text;
        }
        EXPECT_EQ(joined, findings[i].text) << "the whole finding, in its order";
        EXPECT_EQ(lineCount > 1, text_width(box.Font(), findings[i].text) > box.Width() - textX)
            << "lines drawn: " << lineCount;
    }
}

// One click on a finding, chosen or not, leads to the page where its value
// is entered, whatever the user set for clicks in lists; the message that
// comes with the jump begins with the finding's place and words.
TEST_F(CheckWindowFindings, OneClickOnAnyFindingLeadsToItsPage)
{
    const std::vector<std::string>& findings = vx::test::kClickFindings;
    const vx::test::TFindingClick clicks[] = {
        {0, 1, page_id::Site, "Standort: Der Ort fehlt."}, // the line chosen when the page opened
        {1, 1, page_id::Concept, "Konzept: Die Betriebsweise fehlt."},
        {0, 2, page_id::Site, "Standort: Der Ort fehlt."},
        {1, 2, page_id::Concept, "Konzept: Die Betriebsweise fehlt."},
        {0, 3, page_id::Site, "Standort: Der Ort fehlt."},
    };
    const std::int32_t keepMode = ListClickMode;
    for (const vx::test::TFindingClick& c : clicks) {
        SCOPED_TRACE("line " + std::to_string(c.line) + ", list click mode " + std::to_string(c.listClickMode));
        ListClickMode = c.listClickMode;
        TMV* list = open_with(findings);
        ASSERT_NE(list, nullptr);
        ASSERT_NE(list->ListBox(), nullptr);
        ASSERT_EQ(list->Items.Count(), 2);
        TListBox& box = *list->ListBox();
        int y = box.ItemHeight(c.line) / 2;
        for (int k = 0; k < c.line; ++k) y += box.ItemHeight(k);
        vx::gTexts.MeldRec = {};
        deliver_mouse_down(box, TMouseButton::Left, 0, 40, y);
        deliver_mouse_up(box, TMouseButton::Left, 0, 40, y);
        process_messages();
        EXPECT_EQ(f_CurrentPageNo(), c.page);
        EXPECT_TRUE(vx::gTexts.MeldRec.text.starts_with(c.words)) << vx::gTexts.MeldRec.text;
    }
    ListClickMode = keepMode;
}

// The findings of one check share their code: the window opens on the
// first of them, and Return there leads to its field, not to the last
// finding of that code.
TEST_F(CheckWindowFindings, TheWindowOpensOnTheFirstOfFindingsSharingACode)
{
    const std::vector<std::string> findings = {
        "310001;;00;Aw_Fehler;;;Standort:;Der Ort fehlt.;;;;31;-1;-1;-1;0;;3;30008;T;",
        "310001;;00;Aw_Fehler;;;Konzept:;Die Betriebsweise fehlt.;;;;35;-1;-1;-1;0;;3;30008;T;",
        "310001;;00;Aw_Fehler;;;Feuerst\xE4tte:;Der Typ fehlt.;;;;38;1;-1;-1;0;;3;30008;T;",
    };
    TMV* list = open_with(findings);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->ListBox(), nullptr);
    ASSERT_EQ(list->Items.Count(), 3);
    TListBox& box = *list->ListBox();
    EXPECT_EQ(box.ItemIndex(), 0);
    vx::gTexts.MeldRec = {};
    deliver_key_down(box, kKeyReturn, 0);
    deliver_key_press(box, '\r');
    process_messages();
    EXPECT_EQ(f_CurrentPageNo(), page_id::Site);
    EXPECT_TRUE(vx::gTexts.MeldRec.text.starts_with("Standort: Der Ort fehlt.")) << vx::gTexts.MeldRec.text;
}

} // namespace
