// The address pages: the overview with the recipient and the other three
// addresses, one page per address, and the services behind their buttons.
#include "exchange/address_list.h"
#include "exchange/address_pages.h"

#include "core/files/project_state.h"
#include "core/records/working_records.h"
#include "exchange/partner_interface.h"
#include "platform/system/system.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "shell/window/actions.h"
#include "shell/editions/editions.h"
#include "shell/start/startup.h"
#include "support/fixtures_e96.h"
#include "texts/texts_state.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Opens the address pages through the page switch and checks the form that results: its rows,
// buttons, caption and the records the rows are bound to. The tests steer this through program
// globals such as EDaten, UserCfg, EditionCode and InterfaceMode, so a value has to be set before
// the page is opened, and a later change shows once open() is called again. The static helpers
// turn the live form into plain strings and numbers that can be compared as a whole. The last two
// tests also call the copy, clear, rotation and web page services directly.
class AddressPages : public vx::test::AddressPagesTest {
protected:
    void SetUp() override
    {
        AddressPagesTest::SetUp();
        // Language 1 is what the expected "Termin" caption and the SB_Search button rest on; tests
        // that need language 2 set it themselves.
        UserCfg.Sprache.Code = 1;
        CommonData0.BetreiberBez.Code = 2;
        TAdresse& r = EDaten.AdrE.SubAdresse[1];
        r.Item[1].Text = "Maier Haustechnik";
        r.Item[2].Text = "Hans Maier";
        r.Item[5].Text = "70173 Stuttgart";
        // The "@" text in item 15 is what brings the SB_Mail button; "info at maier" in
        // OverviewVariants does not.
        r.Item[15].Text = "info@maier.example";
        // The comma matters: the partner interface test expects it to be replaced in one mode and
        // kept in the others.
        ProjectTitle.Text = "Neubau, Haus 2";
    }
    // Returns a reference to the program's own form, not a copy. Take row pointers afresh after
    // each call, since the rows are expected to show the new state.
    static TvxForm& open(int page)
    {
        P_GotoPage(static_cast<std::uint8_t>(page), false, true);
        TvxForm* f = f_PageHostForm(page);
        EXPECT_NE(f, nullptr);
        EXPECT_EQ(f->PageNo, page);
        return *f;
    }
    // A detached copy of what a row shows and calls. The member order must match the brace lists
    // in rows() and in the expected table.
    struct Row {
        std::int32_t Id;
        char Kind;
        std::string Layout;
        std::string Caption;
        TRowProc OnCommit, OnList, OnExtra;
        std::string ExtraGlyph;
        int LinkedPage;
        // The defaulted comparison covers every member, so a field added here is checked at once
        // and needs a value in both brace lists.
        bool operator==(const Row&) const = default;
    };
    static std::vector<Row> rows(TvxForm& f)
    {
        std::vector<Row> r;
        // Rows count from 1 and Used is the last valid index, hence the inclusive bound.
        for (int i = 1; i <= f.Rows.Used; ++i) {
            const TMV& m = f.Rows[i];
            r.push_back({m.InfoIds[1], m.Kind, m.LayoutCode, m.f_EditText(), m.OnCommit, m.OnList, m.OnExtra,
                         m.ExtraGlyph, m.LinkedPage});
        }
        return r;
    }
    // Gives the first row with this id, or nullptr when the page has none; OverviewVariants uses
    // the null result to prove that a row is absent.
    static TMV* row_with_id(TvxForm& f, std::int32_t id)
    {
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].InfoIds[1] == id) return &f.Rows[i];
        return nullptr;
    }
    // Joins glyph and action number in button order, so glyph SB_Search with action 124 reads
    // "SB_Search/124".
    static std::vector<std::string> buttons(TvxForm& f)
    {
        std::vector<std::string> b;
        for (int i = 1; i <= f.Buttons.Used; ++i)
            b.push_back(f.Buttons[i].GlyphName + "/" + std::to_string(f.Buttons[i].Action));
        return b;
    }
    // Keeps the page's order and includes rows without an id as 0.
    static std::vector<std::int32_t> ids(TvxForm& f)
    {
        std::vector<std::int32_t> v;
        for (int i = 1; i <= f.Rows.Used; ++i) v.push_back(f.Rows[i].InfoIds[1]);
        return v;
    }
};

TEST_F(AddressPages, OverviewRowsTopDown)
{
    TvxForm& f = open(24);
    const TRowProc none = NoCallback;
    TMV* first = row_with_id(f, 2020);
    ASSERT_NE(first, nullptr);
    const TRowProc list = first->OnList;    // runs the list action 58
    const TRowProc details = first->OnExtra; // opens page 25
    // Without these two checks the table below would also pass if the list and details callbacks
    // were both missing, because it compares against whatever the first row holds.
    EXPECT_NE(list, none);
    EXPECT_NE(details, none);
    TMV* phone = row_with_id(f, 2030);
    ASSERT_NE(phone, nullptr);
    // Taken as found: the table then proves that rows 2030 and 2031 share one commit callback, not
    // which one it is.
    const TRowProc quiet = phone->OnCommit;
    TMV* remarks = row_with_id(f, 2058);
    ASSERT_NE(remarks, nullptr);
    // The order is part of the check: 2034 stands before 2030 here, while the single address pages
    // put it after 2032. The three "F" rows differ in copy callback and linked page, 26 to 28.
    const std::vector<Row> expected{
        {2010, 'S', f_DefaultLayoutCode(), "T1969", P_RefreshMainCaption, none, none, "", 0},
        {2011, 'S', "N.14", "T582 / T581", none, none, none, "", 0},
        {2012, 'D', "0.6", "T581", none, none, none, "", 0},
        {2020, 'S', "N.X1", "T115", none, list, details, "SB_Details", 0},
        {2021, 'S', "N.X1", "T116", none, list, details, "SB_Details", 0},
        {2022, 'S', "N.X1", "T117", none, list, details, "SB_Details", 0},
        {2023, 'S', "N.X1", "T118", none, list, details, "SB_Details", 0},
        {2024, 'S', "N.X1", "T119", none, list, details, "SB_Details", 0},
        {2034, 'S', "N.X1", "T129", none, none, none, "", 0},
        {2030, 'S', "N.14", "T125", quiet, none, none, "", 0},
        {2031, 'S', "N.14", "T126", quiet, none, none, "", 0},
        {2032, 'S', "N.14", "T127", none, none, none, "", 0},
        {2052, 'F', "N.X1", "", none, none, P_CopyRecipientToSite, "SB_UeNa", 26},
        {2054, 'F', "N.X1", "", none, none, P_CopyRecipientToSweep, "SB_UeNa", 27},
        {2055, 'F', "N.X1", "", none, none, P_CopyRecipientToFirm, "SB_UeNa", 28},
        {2062, 'S', "N.X1", "T2143", P_RefreshMainCaption, none, none, "", 0},
        {2064, 'D', "N.14", "Termin", none, none, none, "", 0},
        {2058, 'B', "N.P26", "T381", none, none, none, "", 0},
    };
    const std::vector<Row> got = rows(f);
    // Must stop the test on a mismatch, as the loop below indexes both lists by the size of the
    // first.
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], expected[i]) << "row " << got[i].Id;
    // Mail beside item 15, the rotation of the operator's designation
    // (BetreiberBez 2 shows picture 1) and the sweep search.
    EXPECT_EQ(buttons(f), (std::vector<std::string>{"SB_Mail/0", "SB_F6Dreh1/33", "SB_Search/124"}));
    // The window rows show the other addresses in one line.
    EDaten.AdrE.SubAdresse[3].Item[1].Text = "Kaminfeger";
    // Only items 1 and 4 are filled here; the items between them must add no extra blank to the
    // line.
    EDaten.AdrE.SubAdresse[3].Item[4].Text = "Hauptstr. 1";
    TvxForm& again = open(24);
    EXPECT_EQ(row_with_id(again, 2054)->Text, "Kaminfeger Hauptstr. 1");
    // The appointment's fixed caption speaks the program's language.
    UserCfg.Sprache.Code = 2;
    TvxForm& english = open(24);
    EXPECT_EQ(row_with_id(english, 2064)->f_EditText(), "Appointment");
}

// Each case sets all four inputs, so none inherits a value from the case before. BetreiberBez
// stays at 2 from SetUp, which keeps the rotation button at SB_F6Dreh1.
TEST_F(AddressPages, OverviewVariants)
{
    struct Case {
        const char* Name;
        std::int32_t Edition;
        std::int32_t Language;
        std::int32_t Height;
        const char* Mail;
        bool WindowRows, Remarks;
        std::vector<std::string> Buttons;
    };
    for (const Case& c : {
             Case{"no mail address", 0, 1, 768, "info at maier", true, true, {"SB_F6Dreh1/33", "SB_Search/124"}},
             Case{"English user", 0, 2, 768, "a@b.example", true, true, {"SB_Mail/0", "SB_F6Dreh1/33"}},
             Case{"small screen", 0, 1, 600, "", true, false, {"SB_F6Dreh1/33", "SB_Search/124"}},
             Case{"OEM edition", 90, 1, 768, "", false, true, {}},
         }) {
        SCOPED_TRACE(c.Name);
        EditionCode = c.Edition;
        UserCfg.Sprache.Code = c.Language;
        LayoutHeight = c.Height;
        EDaten.AdrE.SubAdresse[1].Item[15].Text = c.Mail;
        TvxForm& f = open(24);
        // Rows 2052 and 2055, the first and last of the window rows, stand for the whole block.
        EXPECT_EQ(row_with_id(f, 2052) != nullptr, c.WindowRows);
        EXPECT_EQ(row_with_id(f, 2055) != nullptr, c.WindowRows);
        EXPECT_EQ(row_with_id(f, 2058) != nullptr, c.Remarks);
        // Compares the full list in order, so an empty expectation means that the page has no
        // button at all.
        EXPECT_EQ(buttons(f), c.Buttons);
    }
}

// Mode 0 shows the designation without the copy; modes 1 and 4 bind the row to the copy, and of
// these mode 1 rewrites the comma. "Neubau, Haus 2" becomes "Neubau -  Haus 2" with two blanks:
// one from the " - " and the one that followed the comma.
TEST_F(AddressPages, DesignationUnderAPartnerInterface)
{
    struct Case {
        std::int32_t Mode;
        bool Copy;
        const char* Shown;
    };
    for (const Case c : {Case{0, false, "Neubau, Haus 2"}, Case{1, true, "Neubau -  Haus 2"},
                         Case{4, true, "Neubau, Haus 2"}}) {
        SCOPED_TRACE(c.Mode);
        InterfaceMode = c.Mode;
        TvxForm& f = open(24);
        TMV* d = row_with_id(f, 2010);
        ASSERT_NE(d, nullptr);
        // Compares which record the row is bound to, not its text: modes 0 and 4 show the same
        // text and could not be told apart otherwise.
        EXPECT_EQ(d->ValueRec == TValueRec(&vx::gAddressPages.DesignationCopy), c.Copy);
        EXPECT_EQ(d->Text, c.Shown);
        if (c.Copy) {
            EXPECT_EQ(vx::gAddressPages.DesignationCopy.State, 129);
        }
    }
    // The project's own designation is never changed by the copy.
    EXPECT_EQ(ProjectTitle.Text, "Neubau, Haus 2");
}

// Pages 25 to 28 edit addresses 1 to 4. The mail and web buttons follow the page's own address:
// address 3 has a web page, address 4 a mail address, address 2 neither.
TEST_F(AddressPages, AddressPagePerKind)
{
    EDaten.AdrE.SubAdresse[3].Item[16].Text = "www.kaminfeger.example";
    EDaten.AdrE.SubAdresse[4].Item[15].Text = "firma@bau.example";
    struct Case {
        int Page, Kind;
        std::string Title;
        std::vector<std::string> Buttons;
    };
    for (const Case& c : {
             Case{25, 1, " T135", {"SB_Mail/0"}},
             Case{26, 2, " T359", {}},
             Case{27, 3, " T519", {"SB_Search/124", "SB_Internet/0"}},
             Case{28, 4, " T290", {"SB_Mail/0"}},
         }) {
        SCOPED_TRACE(c.Page);
        // No page has address number -1, so the next check proves that opening the page sets the
        // number.
        CurrentAddressNo = -1;
        TvxForm& f = open(c.Page);
        EXPECT_EQ(CurrentAddressNo, c.Kind);
        EXPECT_EQ(f.Caption(), c.Title);
        // The closing 0 is the remark row, which carries no id and is therefore fetched below by
        // its position as the last row.
        EXPECT_EQ(ids(f), (std::vector<std::int32_t>{2020, 2021, 2022, 2023, 2024, 2030, 2031, 2032, 2034, 2035,
                                                     2028, 0}));
        for (int id : {2020, 2024, 2028}) {
            TMV* r = row_with_id(f, id);
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->OnExtra, P_TakeOverRecipient);
            EXPECT_EQ(r->ExtraGlyph, "SB_UeNa");
            // The row id gives the item number: row 2020 is bound to item 1, so 2024 belongs to
            // item 5 and 2028 to item 9.
            EXPECT_EQ(r->ValueRec, TValueRec(&EDaten.AdrE.SubAdresse[c.Kind].Item[id - kAddressItemRowBase]));
        }
        EXPECT_EQ(row_with_id(f, 2034)->LayoutCode, "N.X1");
        EXPECT_EQ(row_with_id(f, 2032)->LayoutCode, "N.14");
        // The remark takes the page's height below, less a row and a half.
        const TMV& remark = f.Rows[f.Rows.Used];
        EXPECT_EQ(remark.Kind, 'M');
        EXPECT_EQ(remark.LayoutCode, "0.X");
        EXPECT_EQ(remark.ValueRec, TValueRec(&EDaten.AdrE.SubAdresse[c.Kind].Notiz));
        // Buttons whose glyph starts with "SB_Pg" are left out here; rfind with position 0 is a
        // plain prefix test.
        std::vector<std::string> own;
        for (const std::string& b : buttons(f))
            if (b.rfind("SB_Pg", 0) != 0) own.push_back(b);
        EXPECT_EQ(own, c.Buttons);
    }
}

// Page 27 would otherwise edit address 3. In edition 90 it must fall back to address 1, bind its
// rows there and offer no "SB_Pg" button.
TEST_F(AddressPages, OemEditionsBuildTheRecipientOnly)
{
    EditionCode = 90;
    TvxForm& f = open(27);
    EXPECT_EQ(CurrentAddressNo, 1);
    EXPECT_EQ(row_with_id(f, 2020)->ValueRec, TValueRec(&EDaten.AdrE.SubAdresse[1].Item[1]));
    for (const std::string& b : buttons(f)) EXPECT_NE(b.rfind("SB_Pg", 0), 0u) << b;
}

TEST_F(AddressPages, CopyClearAndTurnTheDesignation)
{
    TAdresse& r = EDaten.AdrE.SubAdresse[1];
    // Every item gets its own text, so a skipped or swapped item shows up in the copy.
    for (int i = 1; i <= 20; ++i) r.Item[i].Text = "item " + std::to_string(i);
    r.Id = {'A', 0, 4, "Maier"};
    r.Notiz.Text = "Zufahrt\r\nhinten";
    P_CopyRecipientToSite();
    // A reference, so the checks after P_ClearAddress see the cleared record without fetching it
    // again.
    const TAdresse& site = EDaten.AdrE.SubAdresse[2];
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(site.Item[i].Text, r.Item[i].Text) << i;
    EXPECT_EQ(site.Id.Code, 4);
    EXPECT_EQ(site.Id.Text, "Maier");
    EXPECT_EQ(site.Notiz.Text, r.Notiz.Text);
    // The one-line form stops after item 5 although all 20 items are filled.
    EXPECT_EQ(f_AddressOneLine(2), "item 1 item 2 item 3 item 4 item 5");

    P_ClearAddress(2);
    EXPECT_EQ(site.Id.Code, 0);
    EXPECT_EQ(site.Id.Text, "");
    EXPECT_EQ(site.Notiz.Text, "");
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(site.Item[i].Text, "") << i;
    EXPECT_EQ(f_AddressOneLine(2), "");
    // Clearing the copy must leave the recipient it came from untouched.
    EXPECT_EQ(r.Item[20].Text, "item 20");

    // The designation steps from 1 up to 5 and wraps to 1; the unset value 0 also leads to 1.
    for (const auto& [from, to] : std::vector<std::pair<int, int>>{{1, 2}, {4, 5}, {5, 1}, {0, 1}}) {
        CommonData0.BetreiberBez.Code = from;
        P_NextAddressView();
        EXPECT_EQ(CommonData0.BetreiberBez.Code, to) << from;
    }
    // The caption of the operator's page follows the designation.
    CommonData0.BetreiberBez.Code = 1;
    // The caption is kept as a string, because the page is opened again with the other designation
    // before the two are compared.
    const std::string first = open(26).Caption();
    CommonData0.BetreiberBez.Code = 2;
    EXPECT_NE(open(26).Caption(), first);
}

TEST_F(AddressPages, WebPageOpensOnlyHttpAddresses)
{
    struct Case {
        const char* Item;
        const char* Url;
    };
    for (const Case c : {Case{" www.maier.example ", "http://www.maier.example"},
                         Case{"https://maier.example/kontakt", "https://maier.example/kontakt"},
                         Case{"HTTP://www.maier.example", "HTTP://www.maier.example"},
                         Case{"http:\\\\www.maier.example", "http://www.maier.example"},
                         Case{"file:///etc/passwd", ""}, Case{"javascript:alert(1)", ""},
                         Case{"www.a.example/ x", ""}, Case{"https://", ""}, Case{"", ""}}) {
        SCOPED_TRACE(c.Item);
        EXPECT_EQ(f_AddressWebUrl(c.Item), c.Url);
        EDaten.AdrE.SubAdresse[2].Item[16].Text = c.Item;
        // Emptied for each case, so that a launch from an earlier address cannot count for this
        // one.
        vx::sys::gSystemPlatform.Launches.clear();
        P_OpenAddressWebPage(2);
        // Ties the button's service to the URL function: something is launched exactly when the
        // expected URL is not empty.
        EXPECT_EQ(vx::sys::gSystemPlatform.Launches.empty(), std::string(c.Url).empty());
    }
}

} // namespace
