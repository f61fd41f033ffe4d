// The about page, the approval search with its list and its code expanders,
// and the topic guide: rows as tables over the recording backend, the list
// fills on fixture lists.
#include "core/ids/action_codes.h"
#include "core/ids/page_ids.h"
#include "shell/shell_service.h"
#include "texts/table/markup.h"
#include "shell/approvals/approval_search.h"
#include "shell/help/info_pages.h"
#include "shell/window/list_targets.h"
#include "shell/help/topic_guide.h"

#include "calc/predicates/heater_predicates.h"
#include "core/datafiles/data_file_table.h"
#include "ui/popups/popups.h"
#include "pages/product_search.h"
#include "core/datafiles/scrambler.h"
#include "core/environment/environment_state.h"
#include "texts/messages/messages.h"
#include "ui/forms/widgets/choice_list.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "exchange/web_pages.h"
#include "platform/system/files.h"
#include "platform/system/system.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "shell/help/help_form.h"
#include "shell/help/help_window.h"
#include "support/registered_pages.h"
#include "support/heater_page_forms.h"
#include "texts/info/field_info.h"
#include "texts/info/help_texts.h"
#include "texts/info/info_texts.h"
#include "texts/lists/selection_lists.h"
#include "shell/editions/editions.h"
#include "shell/run/run_mode.h"
#include "support/env_testing.h"
#include "support/fixtures_b98b.h"
#include "support/project_builder.h"
#include "texts/texts_state.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/widgets/input_row_state.h"
#include "ui/forms/widgets/value_commit.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Fixture for tests that build real pages without a real window: open() creates the forms over the
// recording backend and goes to one page, and labels(), rows() and glyphs() turn the built form
// into plain lists to compare. The globals a test writes, such as UserCfg, ListTarget or
// AwWorkList, are shared with the code under test, so the set-up and tear-down order below
// matters.
class InfoPages : public vx::testing::ProgramRootTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so that the language chosen next is laid over its state.
        // Language 1 is what the tests treat as German; the guide test switches to 2 and back by
        // itself.
        ProgramRootTest::SetUp();
        UserCfg.Sprache.Code = 1;
    }
    void TearDown() override
    {
        // The forms and application state go before the base class tears down, while the backend
        // member that open() registered by pointer still exists. UiVisible is cleared by hand
        // because open() sets it.
        vx::reset_forms_state();
        vx::widgets::reset_application_state();
        UiVisible = false;
        ProgramRootTest::TearDown();
    }
    // Builds the whole set of forms anew on each call and returns the host form of the page. Rows
    // and buttons taken from an earlier call belong to the earlier build, so tests that open a
    // page twice fetch them again.
    TvxForm& open(std::uint8_t page)
    {
        // The application state is reset before the backend is set, so the recording backend is
        // installed on the fresh state. Metrics and colours are initialised before the forms, and
        // the page table is filled after the info pages have registered and before the jump to the
        // page.
        vx::widgets::reset_application_state();
        vx::widgets::set_backend(&backend);
        P_InitScreen();
        P_InitColours();
        P_CreateHostForms();
        P_CreateWoFiForm();
        P_RegisterInfoPages();
        P_FillPageTable(true);
        UiVisible = true;
        P_GotoPage(page, false, true);
        TvxForm* f = f_PageHostForm(page);
        EXPECT_NE(f, nullptr);
        return *f;
    }
    // Captions of the visible labels in the order they were built. The collection counts from 1 up
    // to and including Used.
    static Lines labels(TvxForm& f)
    {
        Lines out;
        for (int i = 1; i <= f.Labels.Used; ++i)
            if (f.Labels[i].Visible()) out.push_back(f.Labels[i].Caption());
        return out;
    }
    // Returns pointers into the form's own row collection, skipping rows that are not visible.
    // They are good as long as the form is, and index 0 of the result is the first visible row,
    // not Rows[0].
    static std::vector<TMV*> rows(TvxForm& f)
    {
        std::vector<TMV*> out;
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].RowVisible) out.push_back(&f.Rows[i]);
        return out;
    }
    // Unlike labels() and rows(), this does not ask for visibility: a button that was built and
    // then hidden is still in the list. The approval page test relies on that when it expects the
    // PDF button here and checks its visibility separately.
    static Lines glyphs(TvxForm& f)
    {
        Lines out;
        for (int i = 1; i <= f.Buttons.Used; ++i) out.push_back(f.Buttons[i].GlyphName);
        return out;
    }
    // A member, so each test starts with its own backend. The application holds its address, which
    // is why TearDown resets that state before the fixture is destroyed.
    vx::widgets::TRecordingBackend backend;
};

// Compares whole captions. A label that merely contains the text does not count.
bool has(const Lines& l, const std::string& s) { return std::find(l.begin(), l.end(), s) != l.end(); }

// ---- about page ---------------------------------------------------------------------

TEST_F(InfoPages, AboutPageShowsVersionPathAndOneRowPerParameter)
{
    struct Case {
        std::string Build;
        std::int32_t Edition;
        std::int32_t Params;
        std::string Version;
        bool Maker;
    } cases[] = {
        {"17", 0, 0, "3.0.0.17", true},
        {"", 0, 2, "3.0.0", true},
        {"17", 90, 1, "3.0.0.17", false},
        {"17", 0, 20, "3.0.0.17", true}, // more counted than the table holds
    };
    for (const Case& c : cases) {
        ProgramVersion = "3.0.0";
        ProgramBuild = c.Build;
        EditionCode = c.Edition;
        // Entry 0 is the program's path. The page shows it in lower case, including the Latin-1
        // umlaut: C4 becomes E4. The parameters from entry 1 on keep their case.
        ParamTable[0] = "/Opt/Vorbex/PROG\xC4";
        for (int i = 1; i <= 15; ++i) ParamTable[i] = "/P" + std::to_string(i);
        ParamTable[1] = "/home/u/vorbex/Projekt.vbq"; // shown as it is, not as the product's title
        ParamCount = c.Params;
        TvxForm& f = open(15);
        const Lines l = labels(f);
        EXPECT_TRUE(has(l, c.Version)) << c.Build;
        EXPECT_TRUE(has(l, "/opt/vorbex/prog\xE4")) << ::testing::PrintToString(l);
        EXPECT_EQ(has(l, "T1166"), c.Maker) << c.Edition;
        EXPECT_EQ(has(l, "T753"), c.Maker) << c.Edition;
        EXPECT_EQ(has(glyphs(f), "SB_Mail"), c.Maker) << c.Edition;
        // Counts the numbered parameter captions by their prefix. The four cases give 0, 2, 1 and
        // 15 rows: a count of 20 stops at the 15 entries filled above.
        const auto paramRows = std::count_if(l.begin(), l.end(), [](const std::string& s) { return s.rfind("T1910 ", 0) == 0; });
        EXPECT_EQ(paramRows, std::min(c.Params, 15)) << c.Params;
        if (c.Params >= 2) {
            EXPECT_TRUE(has(l, "T1910 1"));
            EXPECT_TRUE(has(l, "/home/u/vorbex/Projekt.vbq"));
            EXPECT_TRUE(has(l, "/P2"));
        }
        // Entry 0 has its own place as the path and must not turn up again as a numbered
        // parameter.
        EXPECT_FALSE(has(l, "T1910 0"));
        EXPECT_TRUE(rows(f).empty());
    }
}

TEST_F(InfoPages, AboutMailButtonOpensTheContactPageOnAFreshMail)
{
    TvxForm& f = open(15);
    TDatSB* mail = nullptr;
    for (int i = 1; i <= f.Buttons.Used; ++i)
        if (f.Buttons[i].GlyphName == "SB_Mail") mail = &f.Buttons[i];
    ASSERT_NE(mail, nullptr);
    // The button hangs on the right edge: its left side lies 27 units inside the inner width, so
    // it moves with the width of the form.
    EXPECT_EQ(mail->Left(), f.TargetInnerWidth - 27);
    // Cleared first, so that finding it set afterwards proves that the call did it and not an
    // earlier step.
    vx::gWebPages.ContactFreshStart = false;
    P_AboutSupportMail();
    EXPECT_TRUE(vx::gWebPages.ContactFreshStart); // no builder of 173 registered here
}

// ---- approval list ------------------------------------------------------------------

// An approval line: fields 1..17, the number in 7, the maker in 11.
std::string approval(const std::string& code, const std::string& number, const std::string& maker,
                     const std::string& f12 = "", const std::string& f16 = "", const std::string& f17 = "Ort")
{
    // Builds a source line of 19 fields. The single letters are fillers that make a shifted column
    // visible in the expected strings; "h", "i" and "j" stand in fields 8 to 10, of which the list
    // fill overwrites 8 and 9.
    return code + ";b;c;Aw_Zul;e;f;" + number + ";h;i;j;" + maker + ";" + f12 + ";m;n;o;" + f16 + ";" + f17 +
           ";rest1;rest2";
}

// Field 7 of each result line in list order, so a comparison checks the order as well. When
// nothing was found, the one message line appears here as its text, "T1770".
Lines numbers_listed()
{
    Lines out;
    for (const std::string& l : AwWorkList) out.push_back(f_SemiField(l, 7));
    return out;
}

TEST_F(InfoPages, ApprovalListFiltersByMakerAndNumbers)
{
    ZulList = {
        approval("1", "Z-7.1-3456", "Musterwerk"),
        approval("2", "z-7.1-34", "Musterwerk"),                   // a Z number under 10 characters
        approval("3", "4711", "Musterwerk"),                       // short, but no Z number
        approval("4", "Z-7.2-1000", "Musterwerk", "", "Z-7.2-1001"), // field 16 set
        approval("5", "Z-7.1-0002", "Schr\xE4" "der"),             // withdrawn
        approval("6", "\xD6TZ-1997/148/5", "KOF"),                 // withdrawn
        approval("7", "Z-7.1-0002", "Beispiel"),
        approval("8", "Z-7.4-9999", "Beispiel", "Halle"),
        approval("9", "", "Musterwerk"),
    };
    // The maker is compared without regard to case or outer blanks. Numbers may be several, split
    // at commas; blanks match the dashes and points, so "z 7 1 3456" finds "Z-7.1-3456". Hits come
    // in the order of the source list, not of the typing, and the empty part behind "4711," must
    // not match everything. If both filters are given, a line has to satisfy both, which is why
    // "Musterwerk" with "9999" finds nothing.
    struct Case {
        std::string Maker, Numbers;
        Lines Expected;
    } cases[] = {
        {"musterwerk ", "", {"Z-7.1-3456", "4711"}},
        {"", "4711, Z-7.1-3456", {"Z-7.1-3456", "4711"}},
        {"", "z 7 1 3456", {"Z-7.1-3456"}},
        {"", "4711,", {"4711"}},
        {"", "Z-7.1-0002", {"Z-7.1-0002"}},
        {"", "1997/148", {"T1770"}},
        {"Beispiel", "9999", {"Z-7.4-9999"}},
        {"Musterwerk", "9999", {"T1770"}},
    };
    for (const Case& c : cases) {
        ApprovalMaker.Text = c.Maker;
        ApprovalNumber.Text = c.Numbers;
        P_FillApprovalList();
        EXPECT_EQ(numbers_listed(), c.Expected) << c.Maker << "|" << c.Numbers;
    }
    // Two empty filters mean that no search was asked for: the list is really empty, without the
    // message line that a search without hits leaves.
    ApprovalMaker.Text = "";
    ApprovalNumber.Text = "";
    P_FillApprovalList();
    EXPECT_TRUE(AwWorkList.empty());
}

TEST_F(InfoPages, ApprovalResultLineColumns)
{
    ZulList = {approval("8", "Z-7.4-9999", "Beispiel", "Halle", "", "Sachsen")};
    ApprovalNumber.Text = "9999";
    P_FillApprovalList();
    ASSERT_EQ(AwWorkList.size(), 1u);
    // The result has one field more in the middle: field 11 is inserted for a document's file
    // name, so the source fields 11 to 16 move to 12 to 17. Field 8 shows the maker and field 9
    // joins source fields 12 and 17 as "(Halle Sachsen)". Source field 17 then loses its own
    // place, so "rest1" is in field 18 before and after.
    EXPECT_EQ(AwWorkList[0], "8;b;c;Aw_Zul;e;f;Z-7.4-9999;Beispiel;(Halle Sachsen);j;;Beispiel;Halle;m;n;o;;rest1;rest2");
    ApprovalMaker.Text = "Beispiel";
    P_FillApprovalList();
    // With a maker in the filter each hit has the same one, so the maker column is left blank.
    EXPECT_EQ(f_SemiField(AwWorkList[0], 8), "");
    ApprovalMaker.Text = "Nobody";
    P_FillApprovalList();
    // A search without hits gives one line with the code -1 and the message in the number column.
    // The number filter "9999" is still set here; the unknown maker alone is enough to lose the
    // hit.
    EXPECT_EQ(AwWorkList, Lines{"-1;;00;Aw_Loe;;;T1770;;;"});
}

TEST_F(InfoPages, ApprovalDocumentsFoundByPrefixAndOpenedOnlyInsideTheFolder)
{
    const std::string docs = root + "/zul";
    ASSERT_TRUE(vx::sys::create_folders(docs));
    // The file name differs from the approval number in case and carries more text behind it. It
    // is still found, since the number has to match just its beginning and case does not count.
    ASSERT_TRUE(vx::sys::write_file_atomic(docs + "/z-7.1-3456 Anlage.pdf", "%PDF"));
    // A file that belongs to the second approval by its name but is no PDF. It shows the
    // difference between finding a document and being willing to open it.
    ASSERT_TRUE(vx::sys::write_file_atomic(docs + "/Z-7.2-1000.exe", "MZ"));
    UserCfg.ZulassungsOrdner.Text = docs;
    EXPECT_TRUE(f_ApprovalDocsAvailable());
    ZulList = {approval("1", "Z-7.1-3456", "Musterwerk"), approval("2", "Z-7.2-1000", "Musterwerk"),
               approval("3", "Z-7.3-1000", "Musterwerk")};
    ApprovalMaker.Text = "Musterwerk";
    P_FillApprovalList();
    ASSERT_EQ(AwWorkList.size(), 3u);
    // A found document changes the icon in field 4 and puts its bare file name, in the spelling on
    // disk, into field 11. The third approval has no file and keeps the icon of its source line.
    EXPECT_EQ(f_SemiField(AwWorkList[0], 4), "Aw_PDF");
    EXPECT_EQ(f_SemiField(AwWorkList[0], 11), "z-7.1-3456 Anlage.pdf");
    EXPECT_EQ(f_SemiField(AwWorkList[1], 11), "Z-7.2-1000.exe");
    EXPECT_EQ(f_SemiField(AwWorkList[2], 4), "Aw_Zul");

    // Code is the approval chosen from the list: 1 has a PDF, 2 an executable, 3 no file. Exactly
    // one of two things must happen each time, a launch or a message.
    struct Case {
        std::int32_t Code;
        bool Opens;
    } cases[] = {{1, true}, {2, false}, {3, false}};
    for (const Case& c : cases) {
        // Both records collect over calls, so they are cleared for each case to let the counts
        // below speak for this one call.
        vx::sys::gSystemPlatform.Launches.clear();
        vx::gTexts.MeldLog.clear();
        ApprovalChoice.Code = c.Code;
        P_OpenApprovalDocument();
        EXPECT_EQ(vx::sys::gSystemPlatform.Launches.size(), c.Opens ? 1u : 0u) << c.Code;
        EXPECT_EQ(vx::gTexts.MeldLog.size(), c.Opens ? 0u : 1u) << c.Code;
        if (!c.Opens && !vx::gTexts.MeldLog.empty()) {
            EXPECT_NE(vx::gTexts.MeldLog[0].title.find("T2745"), std::string::npos);
        }
    }
    vx::sys::gSystemPlatform.Launches.clear();
    ApprovalChoice.Code = 1;
    P_OpenApprovalDocument();
    ASSERT_EQ(vx::sys::gSystemPlatform.Launches.size(), 1u);
    // The last argument of the launch is the full path, the configured folder joined with the name
    // found there.
    EXPECT_EQ(vx::sys::gSystemPlatform.Launches[0].back(), docs + "/z-7.1-3456 Anlage.pdf");

    // A folder that does not exist counts as no documents, although a path is set.
    UserCfg.ZulassungsOrdner.Text = root + "/none";
    EXPECT_FALSE(f_ApprovalDocsAvailable());
}

TEST_F(InfoPages, CodeExpanders)
{
    // The same input goes through both expanders, because they know different codes. "^AL,DI^"
    // becomes two words for the material, while the product expander leaves both codes and just
    // adds the blank behind the comma. "^ALU^" is the reverse: unknown to the first, a word for
    // the second. Carets vanish in either case, and a bare "^^" or "^X^" becomes a dash.
    struct Case {
        std::string In, Material, Product;
    } cases[] = {
        {"^^", "-", "-"},
        {"^^ ^^", "-", "-"},  // only the first becomes a dash, the second goes with the carets
        {"^S^", "T2725", "T2252"},
        {"^SCHO^", "T2725", "SCHO"},
        {"^AL,DI^", "T2715, T2717", "AL, DI"},
        {" ^X^ ", "-", "-"},
        {"^ALU^", "ALU", "T205"},
        {"a^b", "ab", "ab"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(f_ExpandMaterialCodes(c.In), c.Material) << c.In;
        EXPECT_EQ(f_ExpandProductCodes(c.In), c.Product) << c.In;
    }
}

TEST_F(InfoPages, ApprovalPageRowsFollowTheFilters)
{
    TvxForm& f = open(178);
    std::vector<TMV*> r = rows(f);
    // With both filters empty there is no result row, just the two input rows. The second half of
    // the test opens the page again with a hit and gets the third one.
    ASSERT_EQ(r.size(), 2u);
    // The expected set-up of each filter row. Rec is compared as a reference to the global record,
    // so the test proves that typing into the row changes the very variable that the list fill
    // reads.
    struct RowCase {
        TValueRec Rec;
        std::int32_t Info;
        std::int32_t List;
    } expected[] = {{&ApprovalMaker, 8990, 100000}, {&ApprovalNumber, 8992, 8992}};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(r[i]->ValueRec == expected[i].Rec) << i;
        EXPECT_EQ(r[i]->RowKind, 'A') << i;
        EXPECT_EQ(r[i]->LayoutCode, "N.X1") << i;
        EXPECT_EQ(r[i]->InfoIds[1], expected[i].Info) << i;
        EXPECT_EQ(r[i]->ListIds[1], expected[i].List) << i;
        EXPECT_EQ(r[i]->LinkedPage, 0) << i;
    }
    EXPECT_EQ(r[0]->ListFilter, "Z");
    EXPECT_EQ(ApprovalNumber.Code, 0);
    // The hint stands in for the missing list. It must be gone once the page is built with a hit,
    // as checked further down.
    EXPECT_TRUE(has(labels(f), f_MeldText(42314)));
    EXPECT_EQ(glyphs(f), Lines{"SB_Search"});

    // The delete entry empties a filter.
    ApprovalMaker.Code = -1;
    ApprovalMaker.Text = "x";
    // Calls the commit handler directly instead of going through the row. Code -1 has to become 0
    // and the text has to be cleared with it, or the next search would still filter by "x".
    r[0]->OnCommit();
    EXPECT_EQ(ApprovalMaker.Code, 0);
    EXPECT_EQ(ApprovalMaker.Text, "");

    ZulList = {approval("1", "Z-7.1-3456", "Musterwerk")};
    ApprovalMaker.Text = "Musterwerk";
    // The filter is set before the page is opened, because the build itself decides whether the
    // result row and its two extra buttons exist.
    TvxForm& g = open(178);
    r = rows(g);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_TRUE(r[2]->ValueRec == TValueRec(&ApprovalChoice));
    EXPECT_EQ(r[2]->RowKind, 'L');
    EXPECT_EQ(r[2]->LayoutCode, "N.X");
    EXPECT_EQ(r[2]->InfoIds[1], 8996);
    EXPECT_EQ(r[2]->OnList, P_FillApprovalList);
    EXPECT_FALSE(has(labels(g), f_MeldText(42314)));
    EXPECT_EQ(glyphs(g), (Lines{"SB_Search", "SB_F1Hilfe", "SB_PDF"}));
    // The buttons are numbered from 1 in the order of the glyph list. The help button starts at
    // 204 - 48 = 156 and the PDF button at 204 - 75 = 129, which puts them 27 units apart.
    EXPECT_EQ(g.Buttons[2].Left(), 17 * 12 - 48);
    EXPECT_EQ(g.Buttons[3].Left(), 17 * 12 - 75);
    // The handler is called by hand next, so the test stops here if the page did not set one.
    ASSERT_NE(g.AfterBuild, nullptr);
    // Without documents the PDF button never shows, the help button only on the list.
    g.AfterBuild();
    EXPECT_FALSE(g.Buttons[3].Visible());
}

// ---- topic guide --------------------------------------------------------------------

TEST_F(InfoPages, AddTopicCombinesAlternativesAndCountsHiddenLines)
{
    AwWorkList.clear();
    // The counter runs on across calls and P_AddTopic does not start it anew, so it is set to 0
    // for the expected numbers to begin at 1.
    vx::gGuide.RunningNumber = 0;
    // The parts are lists of alternatives split at semicolons, and each combination makes a line.
    // "_" is the empty alternative, so this call gives "Eins - Zwei" and "Zwei". The next call has
    // two combinations as well but is not shown; it still uses up the numbers 3 and 4, so "Film"
    // gets 5.
    P_AddTopic("Eins;_", "Zwei", "", -1, -1, -1, 70010, true, {}, 40, "X");
    P_AddTopic("A;B", "C", "", -1, -1, -1, 70020, false, {}, 41, "X");
    P_AddTopic("Film", "", "", -1, -1, -1, -1, true, {}, 0, "demo.exe");
    P_AddTopic("Doc", "", "", -1, -1, -1, -1, true, {}, 0, "Info.PDF");
    P_AddTopic("Meld", "", "", -1, -1, -1, 72080, true, {}, 0, "MELD");
    P_AddTopic("Portal", "", "", -1, -1, -1, -1, true, {}, 0, "AKTION_1.pdf");
    // The icon follows from the action: "X" is a jump, an .exe a film, a .pdf in either case a
    // document, and "MELD" a plain message.
    struct Case {
        std::string Number, Icon, Title;
    } expected[] = {
        {"1", "Aw_WoFiGoto", "Eins - Zwei"}, {"2", "Aw_WoFiGoto", "Zwei"},   {"5", "Aw_WoFiFilm", "Film"},
        {"6", "Aw_WoFiPDF", "Doc"},          {"7", "Aw_WoFiInfo", "Meld"},   {"8", "Aw_WoFiPDF", "Portal"},
    };
    ASSERT_EQ(AwWorkList.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(f_SemiField(AwWorkList[i], 1), expected[i].Number) << i;
        EXPECT_EQ(f_SemiField(AwWorkList[i], 4), expected[i].Icon) << i;
        EXPECT_EQ(f_SemiField(AwWorkList[i], 7), expected[i].Title) << i;
    }
    // The whole layout that the later tests rely on: field 1 is the number, 4 the icon, 7 the
    // title, 11 the action, 12 the page, 13 the focus row, 14 the message, and 15 to 17 the
    // further targets. No focus record was given, hence the 0 in field 13.
    EXPECT_EQ(AwWorkList[0], "1;;00;Aw_WoFiGoto;;;Eins - Zwei;;;;X;40;0;70010;-1;-1;-1");
    // From an entry with a bar, the part behind the bar is taken; the entries are then joined with
    // the semicolon that P_AddTopic splits at.
    EXPECT_EQ(f_AltList({"a|b", "c"}), "b;c");
}

// Field 14 of each topic. std::stoi throws on a line without a number there, so a message line in
// place of topics would fail the test instead of being passed over.
std::vector<std::int32_t> messages_listed()
{
    std::vector<std::int32_t> out;
    for (const std::string& l : AwWorkList) out.push_back(std::stoi(f_SemiField(l, 14)));
    return out;
}

TEST_F(InfoPages, GuideListsTopicsOnlyWhereOffered)
{
    // The guide depends on the project and on the settings: one heat generator, and code 2 for
    // topics with jump targets. The end of this test uses code 1 to leave the jumps out.
    EDaten.E2B.WerzEN = 1;
    UserCfg.WoFiDispGotos.Code = 2;
    P_FillGuideList();
    const std::vector<std::int32_t> german = messages_listed();
    EXPECT_FALSE(german.empty());
    // Checks that these messages are present, not that the list is complete. Other topics depend
    // on the project and are covered by the heat-generator test below.
    for (std::int32_t m : {70010, 70020, 70030, 72050, 75010, 79100, 79200})
        EXPECT_NE(std::find(german.begin(), german.end(), m), german.end()) << m;
    // Sorted case-insensitively by title, umlauts spelt out.
    for (std::size_t i = 1; i < AwWorkList.size(); ++i)
        EXPECT_LE(f_FoldUmlauts(f_SemiField(AwWorkList[i - 1], 7)), f_FoldUmlauts(f_SemiField(AwWorkList[i], 7)));

    // English: the jump topics with the English explanation of the
    // masonry-heater module; the German-titled portal examples and the
    // German web document are left out.
    UserCfg.Sprache.Code = 2;
    P_FillGuideList();
    const std::vector<std::int32_t> english = messages_listed();
    for (std::int32_t m : {70010, 70020, 70030, 72050, 75010, 79100, 79200})
        EXPECT_NE(std::find(english.begin(), english.end(), m), english.end()) << m;
    // The German and the English explanation are two messages for the same topics. Equal counts
    // show that each German entry got its English counterpart; the next check shows that no German
    // one stayed.
    EXPECT_EQ(std::count(german.begin(), german.end(), 72092), std::count(english.begin(), english.end(), 72090));
    EXPECT_EQ(std::count(english.begin(), english.end(), 72092), 0);
    // After the German files are gone, what remains in English either jumps or shows a message. An
    // action that names a file would fail here.
    for (const std::string& l : AwWorkList) {
        const std::string action = f_SemiField(l, 11);
        EXPECT_TRUE(action == "X" || action == "MELD") << l;
    }
    UserCfg.Sprache.Code = 1;
    // Edition 90 gets no topics at all, whatever the other settings say. The code is put back
    // below, or the last part of the test would see an empty list and check nothing.
    EditionCode = 90;
    P_FillGuideList();
    EXPECT_TRUE(AwWorkList.empty());
    EditionCode = 0;

    // Without jump targets only the pictogram and the portal topics remain.
    ASSERT_TRUE(vx::sys::write_file_atomic(prog + "vbx_pictos_" + std::string(LanguageCodes[1]) + ".pdf", "%PDF"));
    UserCfg.WoFiDispGotos.Code = 1;
    P_FillGuideList();
    // This restricts what may be listed and does not demand that each kind is there: portal
    // scripts, the portal document and the pictogram file.
    for (const std::string& l : AwWorkList) {
        const std::string action = f_SemiField(l, 11);
        EXPECT_TRUE(action.rfind("SCRIPT_PORTAL", 0) == 0 || action == "AKTION_1.pdf" ||
                    action.rfind("vbx_pictos_", 0) == 0)
            << l;
    }
}

TEST_F(InfoPages, GuidePageSetsTheListTargetsAndChosenTopicJumps)
{
    TvxForm& f = open(179);
    // Opening the page also brings two display settings to fixed values, which the next two lines
    // check. The topic list depends on the first of them.
    EXPECT_EQ(f.FormKind, fkGuide);
    EXPECT_EQ(UserCfg.WoFiDispGotos.Code, 2);
    EXPECT_EQ(UserCfg.WoFiDispDemos.Code, 1);
    const std::vector<TMV*> r = rows(f);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0]->RowKind, 'L');
    EXPECT_EQ(r[0]->OnList, P_FillGuideList);
    EXPECT_EQ(r[0]->OnCommit, P_GuideTopicChosen);
    // Choosing a line copies its fields into these records before the commit handler runs. Tests
    // that call the handler directly therefore have to fill the list targets themselves, as
    // happens below.
    EXPECT_TRUE(r[0]->FillRecs[0] == TValueRec(&vx::gListTargets.ListTargetText));
    EXPECT_TRUE(r[0]->FillRecs[1] == TValueRec(&ListTarget[1]));

    // A jump topic opens its page and then explains it.
    vx::gGuide.Choice.Code = 3;
    // Target 1 is the page and target 5 the focus row; 0 means that no row is to be activated.
    // With the action "X" the handler goes to page 15 and then shows message 70010, which gives
    // the one entry in the message log.
    ListTarget[1].Code = 15;
    ListTarget[5].Code = 0;
    vx::gListTargets.ListTargetMessage.Code = 70010;
    vx::gListTargets.ListTargetText.Text = "X";
    vx::gTexts.MeldLog.clear();
    P_GuideTopicChosen();
    EXPECT_EQ(f_CurrentPageNo(), 15);
    ASSERT_EQ(vx::gTexts.MeldLog.size(), 1u);
    EXPECT_FALSE(RefreshAfterCommit);

    // Files: only a ".pdf" of the program folder or a web address opens.
    ASSERT_TRUE(vx::sys::write_file_atomic(prog + "hilfe.pdf", "%PDF"));
    ASSERT_TRUE(vx::sys::write_file_atomic(prog + "tool.sh", "#!"));
    // Each refusal has its own reason: tool.sh exists but is no PDF, "../hilfe.pdf" leaves the
    // folder, fehlt.pdf is not on disk, and a file: address is not a web address even though it
    // has a scheme.
    struct Case {
        std::string Action;
        bool Opens;
    } cases[] = {{"hilfe.pdf", true},   {"tool.sh", false},          {"../hilfe.pdf", false},
                 {"fehlt.pdf", false},  {"https://example.org/a.pdf", true}, {"file:///etc/passwd", false}};
    // With page 0 there is nothing to jump to, so the action text is taken as the thing to open.
    ListTarget[1].Code = 0;
    for (const Case& c : cases) {
        vx::sys::gSystemPlatform.Launches.clear();
        vx::gListTargets.ListTargetText.Text = c.Action;
        P_GuideTopicChosen();
        EXPECT_EQ(vx::sys::gSystemPlatform.Launches.size(), c.Opens ? 1u : 0u) << c.Action;
    }
    // No topic: the list is emptied, nothing runs.
    vx::gGuide.Choice.Code = 0;
    AwWorkList = {"x"};
    P_GuideTopicChosen();
    EXPECT_TRUE(AwWorkList.empty());
}

} // namespace

namespace {

// The page (field 12) of every listed topic with the message, in list order.
std::vector<std::pair<std::int32_t, std::int32_t>> topics_by_message()
{
    std::vector<std::pair<std::int32_t, std::int32_t>> out;
    for (const std::string& l : AwWorkList) out.emplace_back(std::stoi(f_SemiField(l, 14)), std::stoi(f_SemiField(l, 12)));
    return out;
}

// Message and page have to match in the same line. Looking for the message alone would accept a
// topic that leads to the wrong page.
bool listed(std::int32_t message, std::int32_t page)
{
    const auto t = topics_by_message();
    return std::find(t.begin(), t.end(), std::make_pair(message, page)) != t.end();
}

// The heat-generator topics follow the highest data set: a catalogue
// appliance, solid fuel, a masonry heater; one or two heat generators.
TEST_F(InfoPages, GuideHeatGeneratorTopicsFollowTheHeatGenerator)
{
    // Listed and Absent hold pairs of message and page. The Absent ones matter as much: a topic of
    // one kind of heat generator must make way when another kind takes its place, such as 72080
    // for one heat generator and 72082 for two.
    struct Case {
        const char* Name;
        std::int32_t Heaters, Kategorie, Fuel, Maker;
        std::vector<std::pair<std::int32_t, std::int32_t>> Listed, Absent;
    } cases[] = {
        {"gas boiler", 1, 10, 20, 0, {{72100, 61}, {72080, 0}, {78110, 61}},
         {{72010, 61}, {72102, 71}, {72096, 75}, {72082, 0}}},
        {"catalogue", 1, 10, 20, 5, {{72010, 61}}, {{72012, 61}}},
        {"wood stove", 1, 52, 50, 0, {{72102, 71}}, {{72100, 61}}},
        {"masonry heater", 1, 91, 50, 0, {{72096, 75}}, {{72094, 61}, {72092, 61}}},
        {"two heaters", 2, 10, 20, 0, {{72082, 0}}, {{72080, 0}, {78110, 61}, {78120, 103}}},
    };
    for (const Case& c : cases) {
        vx::test::ProjectBuilder b;
        b.strand(c.Heaters);
        // Each heat generator of the case gets the same data. The preselected category is set
        // along with the category so that the two agree, and a type is given just together with a
        // maker, since a catalogue appliance needs both.
        for (int w = 1; w <= c.Heaters; ++w)
            b.werz(w, [&c](TWerzE& e) {
                e.KategorieVorwahl = e.Kategorie = vx::test::sel(c.Kategorie);
                e.Brennstoff = vx::test::sel(c.Fuel);
                e.Hersteller = vx::test::sel(c.Maker, c.Maker ? "Muster" : "");
                e.Typ = vx::test::sel(c.Maker ? 3 : 0, c.Maker ? "T 20" : "");
            });
        b.finish();
        UserCfg.Sprache.Code = 1;
        UserCfg.WoFiDispGotos.Code = 2;
        P_FillGuideList();
        for (const auto& [m, p] : c.Listed) EXPECT_TRUE(listed(m, p)) << c.Name << " " << m;
        // The steam topic is listed once, for the catalogue, without steam or with it.
        const auto steam = std::count_if(AwWorkList.begin(), AwWorkList.end(), [](const std::string& l) {
            const std::string m = f_SemiField(l, 14);
            return m == "72010" || m == "72012" || m == "72020";
        });
        EXPECT_EQ(steam, 2) << c.Name; // with and without the heat generator in front
        for (const auto& [m, p] : c.Absent) EXPECT_FALSE(listed(m, p)) << c.Name << " " << m;
        // Every heat-generator topic on page 61 focuses the maker row of its set.
        for (const std::string& l : AwWorkList)
            if (f_SemiField(l, 12) == "61" && f_SemiField(l, 11) == "X") {
                // The focus in field 13 counts from 1 into FocusRecs, with 0 for none; hence the
                // check before 1 is taken off. With two heat generators the record has to be the
                // maker of WerzE[2], the last set, and std::max keeps the index at 1 when there is
                // none.
                const auto focus = std::stoi(f_SemiField(l, 13));
                ASSERT_GE(focus, 1) << l;
                EXPECT_TRUE(vx::gGuide.FocusRecs[static_cast<std::size_t>(focus - 1)] ==
                            TValueRec(&EDaten.WerzE[std::max(1, EDaten.E2B.WerzEN)].Hersteller))
                    << c.Name << " " << l;
            }
    }
}

} // namespace

namespace {

// ---- portal examples ----------------------------------------------------------------

class WithProgramData : public InfoPages {
protected:
    void SetUp() override
    {
        InfoPages::SetUp();
        // The default project: category 10, fuel 20, flue shape 1. A test that needs another one
        // calls start() again, which replaces the project and builds the forms anew.
        start(10, 20, 1);
    }
    // A project of one heat generator of the category and fuel on one
    // strand with a connecting piece and a chimney of the flue shape, shown
    // with the program's data and every page registered.
    void start(std::int32_t kategorie, std::int32_t fuel, std::int32_t flueShape)
    {
        // Puts the project together first, then the program data, then the user settings, then the
        // forms. The pages are built from all of these, so a value a test changes afterwards shows
        // up when a page is next built.
        vx::test::ProjectBuilder b;
        b.strand(1).chimney(1).connecting_pieces(true).werz(1, [&](TWerzE& w) {
            w.KategorieVorwahl = w.Kategorie = vx::test::sel(kategorie);
            w.Brennstoff = vx::test::sel(fuel);
        });
        b.chimney_product(1, [&](TAKManE& a) { a.QS[1].QForm = vx::test::sel(flueShape); });
        b.finish();
        vx::sys::gSystemPlatform.ProgramFileOverride = prog + "vorbex";
        vx::test::open_built_program_data(prog);
        // The user's own list settings, which an example switches.
        UserCfg.WerzHerListe.Code = 1;
        // Values that differ from what a portal example sets, so the tests can tell a setting that
        // was switched from one that was left alone or given back.
        UserCfg.WerzFilter.Art.Code = 3;
        UserCfg.WerzFilter.NurLieferbare.Code = 2;
        // The same order as in InfoPages::open(), with the help form added and all program pages
        // registered, because an example leaves the info pages and works on the product pages.
        vx::widgets::reset_application_state();
        vx::widgets::set_backend(&backend);
        P_InitScreen();
        P_InitColours();
        P_CreateHostForms();
        P_CreateWoFiForm();
        vx::gForms.HasUserInterface = true;
        P_CreateHilfeForm();
        vx::test::register_program_pages();
        P_FillPageTable(true);
        UiVisible = true;
        CurrentWerz = 1;
        // Cleared last, so that a later true comes from the action under test and not from
        // building the project.
        ProjectModified = false;
    }
    // Chooses the topic of the guide whose action is `script`, as the list
    // row hands it over.
    static void choose_topic(const std::string& script)
    {
        // Fills the list anew, takes the first line with this action and copies its fields 1 and
        // 11 to 14 into the records that a click would fill, then runs the handler. Targets 2 to 4
        // are not touched here. If the topic is not listed the test is marked as failed, but the
        // caller goes on.
        P_FillGuideList();
        for (const std::string& l : AwWorkList)
            if (f_SemiField(l, 11) == script) {
                vx::gGuide.Choice.Code = std::stoi(f_SemiField(l, 1));
                vx::gListTargets.ListTargetText.Text = script;
                ListTarget[1].Code = std::stoi(f_SemiField(l, 12));
                ListTarget[5].Code = std::stoi(f_SemiField(l, 13));
                vx::gListTargets.ListTargetMessage.Code = std::stoi(f_SemiField(l, 14));
                P_GuideTopicChosen();
                return;
            }
        ADD_FAILURE() << "no topic " << script;
    }
    // Joins the lines of the help window with a line break after each one, the last included. A
    // blank line in the window thus reads as two breaks in a row, which the paragraph test uses.
    static std::string help_text()
    {
        std::string all;
        for (const auto& line : vx::gHelpWindow.Form->HelpText.Lines()) all += line + "\n";
        return all;
    }
};

// Fields 2 and 3 of a line are the category and the type code, and the tests read them back to
// know what has to be entered. The second line is no portal product, so its index 1 is in no list
// of candidates.
const std::vector<std::string> kHeaterIndex = {
    vx::test::heater_portal_line(10, 1, "\xD6l-Heizkessel 18 kW"),
    vx::test::heater_portal_line(10, 2, "\xD6l-Heizkessel 22 kW", false), // no portal product
    vx::test::heater_portal_line(70, 1, "Gas-Brennwertkessel 15 kW"),
    vx::test::heater_portal_line(51, 1, "Kaminofen 5 kW"),
};

// A heat-generator example picks among the portal lines that fit its
// variant, enters category, maker and type on page 61 as choices in their
// rows, shows the product's sheet and keeps every setting but the last it
// switched.
TEST_F(WithProgramData, HeatGeneratorExampleEntersTheProductOfItsVariant)
{
    // What is already known of the heat generator narrows the choice. FEU_0 and FEU_1 may draw any
    // of the three portal lines, while FEU_2 starts from category 70 and FEU_3 from 51, which
    // leaves one line each.
    struct Case {
        const char* Script;
        std::int32_t StartCategory, StartMaker, StartType;
        std::vector<int> Candidates; // indexes into kHeaterIndex that fit
    } cases[] = {
        {"SCRIPT_PORTAL_FEU_0", 10, 0, 0, {0, 2, 3}},
        {"SCRIPT_PORTAL_FEU_1", 10, 5, 0, {0, 2, 3}}, // the maker of the heat generator
        {"SCRIPT_PORTAL_FEU_2", 70, 0, 9, {2}},       // the category of its type
        {"SCRIPT_PORTAL_FEU_3", 51, 5, 9, {3}},       // both
    };
    vx::test::write_portal_index(prog, kHeaterIndex, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Script);
        TWerzE& w = EDaten.WerzE[1];
        w.KategorieVorwahl = w.Kategorie = vx::test::sel(c.StartCategory);
        w.Hersteller = vx::test::sel(c.StartMaker, c.StartMaker ? "Allgemein" : "");
        w.Typ = vx::test::sel(c.StartType, c.StartType ? "Eigenbau" : "");
        // Set again for each case, because the case before has switched the maker list to 2 and
        // left it there.
        UserCfg.WerzFilter.NurLieferbare.Code = 2;
        UserCfg.WerzHerListe.Code = 1;
        ProjectModified = false;
        vx::gTexts.MeldLog.clear();
        vx::test::SeededPortalPick pick(11);
        // The seeded pick tells in advance which candidate will be drawn. With the candidates 0, 2
        // and 3, a draw of 1 stands for kHeaterIndex[2], so the category has to become 70.
        const std::string& line =
            kHeaterIndex[static_cast<std::size_t>(c.Candidates[pick.expected(static_cast<std::uint32_t>(c.Candidates.size()))])];
        choose_topic(c.Script);

        EXPECT_EQ(f_CurrentPageNo(), 61);
        // The expected category and type come from the drawn line itself, so the check holds
        // whichever candidate it was.
        EXPECT_EQ(w.Kategorie.Code, std::stoi(f_SemiField(line, 2)));
        EXPECT_EQ(w.Hersteller.Code, 5);
        EXPECT_EQ(w.Typ.Code, std::stoi(f_SemiField(line, 3)));
        EXPECT_FALSE(w.Typ.Text.empty());
        EXPECT_TRUE(f_WerzHasMakerType(1));
        EXPECT_TRUE(ProjectModified);
        // The catalogue maker list and no type filter stay; the choice of
        // deliverable types only is the user's again.
        EXPECT_EQ(UserCfg.WerzHerListe.Code, 2);
        EXPECT_EQ(UserCfg.WerzFilter.Art.Code, -1);
        // Back at the user's value 2, while the maker list and the type filter above keep what the
        // example set.
        EXPECT_EQ(UserCfg.WerzFilter.NurLieferbare.Code, 2);
        // The product's sheet in the help window, then the example's message.
        EXPECT_TRUE(f_HelpWindowVisible());
        EXPECT_NE(help_text().find(w.Typ.Text), std::string::npos) << help_text();
        EXPECT_EQ(help_text().find('~'), std::string::npos) << "a value the catalogue does not give\n" << help_text();
        ASSERT_FALSE(vx::gTexts.MeldLog.empty());
        // The last message is the example's own; others may have come before it while the values
        // were entered.
        const TMeldShown& m = vx::gTexts.MeldLog.back();
        EXPECT_EQ(m.title, "tolm-vorbex - Beispiel");
        EXPECT_NE(m.text.find(w.Typ.Text), std::string::npos) << m.text;
    }
}

TEST_F(WithProgramData, WithoutAPortalProductNothingIsEnteredAndTheUserIsTold)
{
    // Four ways to end without a product: no lines, just a line outside the portal, no line of the
    // wanted category, and a script for flues while the flue part of the index is empty.
    struct Case {
        const char* What;
        std::vector<std::string> Index;
        std::int32_t Category;
        const char* Script;
    } cases[] = {
        {"empty index", {}, 10, "SCRIPT_PORTAL_FEU_0"},
        {"only products outside the portal", {kHeaterIndex[1]}, 10, "SCRIPT_PORTAL_FEU_0"},
        {"none of the category", kHeaterIndex, 91, "SCRIPT_PORTAL_FEU_2"}, // a masonry heater
        {"no flue product", kHeaterIndex, 10, "SCRIPT_PORTAL_SCH_0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        vx::test::write_portal_index(prog, c.Index, {});
        TWerzE& w = EDaten.WerzE[1];
        w.KategorieVorwahl = w.Kategorie = vx::test::sel(c.Category);
        w.Hersteller = vx::test::sel(0);
        w.Typ = vx::test::sel(9, "Eigenbau");
        UserCfg.WerzHerListe.Code = 1;
        ProjectModified = false;
        vx::gTexts.MeldLog.clear();
        vx::test::SeededPortalPick pick(3);
        choose_topic(c.Script);
        // Maker, type, maker list and the modified mark all keep their starting values: the
        // product is looked for before anything is switched or entered.
        EXPECT_EQ(w.Hersteller.Code, 0);
        EXPECT_EQ(w.Typ.Code, 9);
        EXPECT_EQ(UserCfg.WerzHerListe.Code, 1);
        EXPECT_FALSE(ProjectModified);
        ASSERT_EQ(vx::gTexts.MeldLog.size(), 1u);
        // The title has an addition that a successful example does not show, and the text is the
        // one message of the whole run.
        EXPECT_EQ(vx::gTexts.MeldLog[0].title, "tolm-vorbex - Beispiel - " + f_Text1(st[1778]));
        EXPECT_EQ(vx::gTexts.MeldLog[0].text, f_MeldText(78100));
    }
}

TEST_F(WithProgramData, FlueSystemExampleEntersTheProductOnItsItem)
{
    vx::test::write_portal_index(prog, {}, {vx::test::flue_portal_line(1, 1, "Edelstahl einwandig")});
    vx::test::SeededPortalPick pick(5);
    // The three are filled by the call. They start at 0 so that maker 5 and type 1 below can have
    // come from nowhere else.
    std::int32_t category = 0, maker = 0, type = 0;
    ASSERT_TRUE(f_ApplyPortalFlueSystem(1, category, maker, type));
    EXPECT_EQ(maker, 5);
    EXPECT_EQ(type, 1);
    EXPECT_EQ(f_CurrentPageNo(), 103);
    // The product has to be in the project's own record of the first item, not just in the
    // returned values.
    const TAKManE& a = EDaten.AKManE[1];
    EXPECT_EQ(a.Hersteller.Code, 5);
    EXPECT_EQ(a.Typ.Code, 1);
    EXPECT_EQ(UserCfg.SchoHerListe.Code, 2);
    EXPECT_TRUE(f_HelpWindowVisible());
}

} // namespace

namespace {

// ---- the bundled approvals list -----------------------------------------------------

// True when no text of a list row runs into the next column of its line.
bool columns_apart(const TMV& row)
{
    // Items and columns count from 0. Each of the first two columns is compared with the one to
    // its right, and an empty right neighbour cannot be run into. Touching counts as a collision:
    // a text that starts at 10 and is 50 wide ends at 60, which fails if the next column starts at
    // 60.
    for (int i = 0; i < row.Items.Count(); ++i)
        for (int c = 0; c <= 1; ++c) {
            const std::string next = f_ColumnText(row.Items.f_Item(i), c + 1);
            if (next.empty()) continue;
            const int end = row.f_ColumnX(c) + vx::widgets::text_width(row.EditFont, f_ColumnText(row.Items.f_Item(i), c));
            if (end >= row.f_ColumnX(c + 1)) return false;
        }
    return true;
}

// Lowers A to Z and leaves other bytes alone. Latin-1 umlauts stay as they are, and the result
// does not depend on the locale.
std::string ascii_lower(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// The data lines of the shipped source, fields split at ";".
std::vector<std::vector<std::string>> bundled_approvals()
{
    std::vector<std::vector<std::string>> out;
    // Reads the list from the source tree, independently of the program's own reader, so the two
    // can be compared.
    std::string all = vx::testing::slurp(std::string(VX_SOURCE_DIR) + "/data/lists/vbx_ZUL.TXT");
    std::size_t start = 0;
    while (start < all.size()) {
        std::size_t end = all.find("\r\n", start);
        // The last line may lack its line end; it then runs to the end of the text, and the new
        // start lies behind the end, which stops the loop.
        if (end == std::string::npos) end = all.size();
        const std::string line = all.substr(start, end - start);
        start = end + 2;
        if (line.empty() || line.front() == '#') continue;
        // The empty first element shifts the fields so that f[7] is field 7, the numbering of
        // f_SemiField. Empty fields are kept: "a;;b" gives "", "a", "", "b".
        std::vector<std::string> f{""}; // 1-based
        std::size_t from = 0;
        while (true) {
            const std::size_t semi = line.find(';', from);
            f.push_back(line.substr(from, semi == std::string::npos ? std::string::npos : semi - from));
            if (semi == std::string::npos) break;
            from = semi + 1;
        }
        out.push_back(std::move(f));
    }
    return out;
}

// The search on the list the program ships, read as the start-up reads it:
// a maker lists exactly its approvals that are still in force, a number is
// found however it is typed, and the details of a chosen approval show its
// coded columns as words.
TEST_F(WithProgramData, ApprovalSearchOnTheBundledList)
{
    const auto source = bundled_approvals();
    ASSERT_GE(source.size(), 2000u);
    // The program keeps the head line of the block in ZulList, while bundled_approvals() leaves it
    // out. Any other difference means that a line was lost or added on the way.
    ASSERT_EQ(ZulList.size(), source.size() + 1); // and the block head
    // Every maker of the list is an invented one of a few words; the most
    // frequent one is searched.
    std::map<std::string, int> perMaker;
    for (const auto& f : source) {
        // 24 elements are the empty first one and at least 23 fields, the highest field read
        // below.
        ASSERT_GE(f.size(), 24u) << f[1];
        ++perMaker[f[11]];
    }
    // On equal counts the map order decides, so the choice of the maker is the same on each run.
    const std::string maker =
        std::max_element(perMaker.begin(), perMaker.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    Lines expected;
    // Applies just the rule of field 16. The chosen maker therefore must not have lines that the
    // search drops for another reason, such as a short Z number, or the two lists would differ.
    for (const auto& f : source)
        if (f[11] == maker && f[16].empty()) expected.push_back(f[7]);

    ApprovalNumber.Text = "";
    ApprovalMaker.Text = ascii_lower(maker);
    P_FillApprovalList();
    EXPECT_EQ(numbers_listed(), expected);
    for (const std::string& l : AwWorkList) EXPECT_EQ(f_SemiField(l, 8), "") << l;

    // One number as stored, one typed with blanks instead of the dashes, a
    // superseded one, and an Austrian one.
    const auto first_with = [&source](auto&& test) {
        return *std::find_if(source.begin(), source.end(), test);
    };
    const auto& plain = first_with([](const auto& f) { return f[7][0] == 'Z' && f[16].empty(); });
    const auto& superseded = first_with([](const auto& f) { return !f[16].empty(); });
    const auto& austrian = first_with([](const auto& f) { return f[7][0] != 'Z' && f[16].empty(); });
    std::string typed = plain[7];
    std::replace(typed.begin(), typed.end(), '-', ' ');
    // The last case adds a second, very short number behind the comma, which must not keep the
    // first one from being found. The superseded number is typed in full and still gives nothing
    // but the message line.
    struct Case {
        std::string Numbers;
        std::string Number;
        bool Listed;
    } cases[] = {
        {plain[7], plain[7], true},
        {ascii_lower(typed), plain[7], true},
        {superseded[7], superseded[7], false},
        {austrian[7] + ", Z-0", austrian[7], true},
    };
    ApprovalMaker.Text = "";
    for (const Case& c : cases) {
        ApprovalNumber.Text = c.Numbers;
        P_FillApprovalList();
        const Lines l = numbers_listed();
        EXPECT_EQ(std::find(l.begin(), l.end(), c.Number) != l.end(), c.Listed) << c.Numbers;
        if (!c.Listed) {
            EXPECT_EQ(l, Lines{f_Text1(st[1770])}) << c.Numbers;
        }
        for (const std::string& n : l) EXPECT_FALSE(n.empty()) << c.Numbers;
    }

    // Chosen on the page: the details in the help window, the coded
    // columns as words.
    // Typed into the page and committed: the search belongs to the user,
    // not to the project.
    ApprovalNumber.Text = "";
    open(178);
    ProjectModified = false;
    {
        // The guide's titles begin beside their icons.
        TvxForm& guide = open(179);
        const TMV* topics = vx::test::page_row(guide, &vx::gGuide.Choice);
        ASSERT_NE(topics, nullptr);
        EXPECT_LT(topics->f_ColumnX(0), 40);
        open(178);
    }
    TMV* number = vx::test::page_row(*f_PageHostForm(page_id::ApprovalSearch), &ApprovalNumber);
    ASSERT_NE(number, nullptr);
    P_ActivateElement(f_PageHostForm(page_id::ApprovalSearch), number);
    // Goes the way of real typing, through the active row and its commit, rather than setting
    // ApprovalNumber directly. That is the only way to see whether the commit marks the project as
    // modified.
    number->P_SetText(plain[7]);
    P_CommitActiveElement(true);
    EXPECT_EQ(ApprovalNumber.Text, plain[7]);
    EXPECT_FALSE(ProjectModified);
    TvxForm& f = *f_PageHostForm(page_id::ApprovalSearch);
    // Fetched after the commit, because the result row is there just when the search has hits.
    TMV* list = vx::test::page_row(f, &ApprovalChoice);
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->Items.Count(), 1);
    EXPECT_TRUE(columns_apart(*list));
    P_ActivateElement(&f, list);
    // Help before a line is marked: what the list is for.
    P_ShowContextHelp(false, true);
    EXPECT_NE(help_text().find("Markieren Sie eine Zulassung"), std::string::npos) << help_text();
    // A click on the first line: it is marked, then chosen.
    auto* box = list->ListBox();
    ASSERT_NE(box, nullptr);
    // Repeats what a click does, step by step: the line is selected and highlighted before it is
    // chosen. The help text is made from the highlighted line, so choosing without it would not
    // show this approval.
    box->SetItemIndex(0);
    box->SetSelected(0, true);
    box->P_HighlightLine(0);
    box->P_ChooseLine(0);
    ASSERT_TRUE(f_HelpWindowVisible());
    const std::string help = help_text();
    // The plain fields have to appear word for word. The coded fields 20 and 21 are checked
    // further down by expanding them with the same functions that the CodeExpanders test covers.
    for (const std::string& shown : {plain[22], plain[23], plain[11], plain[12], plain[14]})
        EXPECT_NE(help.find(shown), std::string::npos) << shown << "\n" << help;
    // A caret left over would mean that a coded column was shown raw, and "((" that a text already
    // in brackets was put into brackets once more.
    EXPECT_EQ(help.find('^'), std::string::npos) << help;
    EXPECT_EQ(help.find("(("), std::string::npos) << help;
    EXPECT_NE(help.find(f_ExpandProductCodes(plain[20])), std::string::npos) << help;
    EXPECT_NE(help.find(f_ExpandMaterialCodes(plain[21])), std::string::npos) << help;
}

// The coded columns read as the user's words in the details sheet, whatever
// the family of the product.
TEST_F(WithProgramData, ApprovalDetailsExpandTheCodedColumns)
{
    // Several codes in one column are expanded one by one and joined with commas. The last two
    // rows are the edges: "^X^" gives no word to look for, and empty columns must still give a
    // sheet with text in it.
    struct Case {
        std::string Materials, Components;
        std::vector<std::string> Words;
    } cases[] = {
        {"^ES^", "^SYS-A,DI,FS^", {"Edelstahl", "System au\xDF" "en, Dichtung, Formst\xFC" "ck"}},
        {"^ST,LB^", "^MON-S^", {"Steinzeug, Leichtbeton", "Montage im Schacht"}},
        {"^X^", "^Z_1856^", {"Zertifiziert nach EN 1856"}},
        {"", "", {}},
    };
    for (const Case& c : cases) {
        // Builds the highlighted line directly instead of searching for it. The record is replaced
        // as a whole, so nothing of the case before remains.
        HighlightedEntry = TAuswRec{};
        HighlightedEntry.Line = "1;;00;;;;Z-7.2-0001;;;Abgasanlage;;Musterstadt;;;;;;;;" + c.Materials + ";" +
                                c.Components + ";Allgemeine bauaufsichtliche Zulassung;Abgasanlage";
        std::string out;
        f_FieldInfoDynamicText(8996, false, "", out);
        ASSERT_FALSE(out.empty());
        EXPECT_EQ(out.find('^'), std::string::npos) << out;
        // The sheet is RTF, in which umlauts are written as escapes. The expected word has to be
        // encoded in the same way or "Formstück" would not be found.
        for (const std::string& w : c.Words) EXPECT_NE(out.find(vx::rtf_value(w)), std::string::npos) << w << "\n" << out;
    }
}

} // namespace

namespace {

// ---- guide jumps --------------------------------------------------------------------

// Every jump topic of the guide opens its page with the row of its subject
// active, on installations that list different topics.
TEST_F(WithProgramData, EveryJumpTopicActivatesTheRowOfItsSubject)
{
    // The last two values are 0 unless a case gives them; a region above 0 switches on the
    // outlet-zone set-up below and with it the expectation that its topic is listed.
    struct Case {
        const char* Name;
        std::int32_t Kategorie, Fuel, FlueShape;
        std::int32_t OutletRegion = 0, ZoneInput = 0; // the outlet-zone rules of the second norm series
    } cases[] = {
        {"gas boiler, round flue", 10, 20, 1},
        {"wood stove", 52, 50, 1},
        {"masonry heater", 91, 50, 1},
        {"two flues", 10, 20, 20001},
        {"outlet zone by answers", 10, 20, 1, 1, 1},
        {"outlet zone by dimensions", 10, 20, 1, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        start(c.Kategorie, c.Fuel, c.FlueShape);
        if (c.OutletRegion > 0) {
            // Set after start(), which builds a new project and would overwrite them, and before
            // the guide is filled, which reads them.
            CommonData2.NormEFB[1].Code = 211;
            EDaten.KonzepE.MuendungE.Region = vx::test::sel(c.OutletRegion);
            CommonData0.StaubereichEingabe.Code = c.ZoneInput;
        }
        UserCfg.WoFiDispGotos.Code = 2;
        P_FillGuideList();
        // A copy, because choosing a topic may change AwWorkList while the loop is still running
        // over its lines.
        const Lines topics = AwWorkList;
        int jumps = 0;
        bool zone = false;
        for (const std::string& l : topics) {
            const std::int32_t page = std::stoi(f_SemiField(l, 12));
            // Skips messages, documents and scripts. A line counts as a jump if it has a page and
            // the action "X".
            if (page == 0 || f_SemiField(l, 11) != "X") continue;
            ++jumps;
            const std::int32_t focus = std::stoi(f_SemiField(l, 13));
            ASSERT_GE(focus, 1) << l;
            // Taken by value before the jump. The focus counts from 1, so focus 1 is FocusRecs[0].
            const TValueRec rec = vx::gGuide.FocusRecs[static_cast<std::size_t>(focus - 1)];
            vx::gGuide.Choice.Code = std::stoi(f_SemiField(l, 1));
            vx::gListTargets.ListTargetText.Text = "X";
            ListTarget[1].Code = page;
            ListTarget[5].Code = focus;
            // Unlike choose_topic(), this fills all five targets: fields 15 to 17 go to targets 2
            // to 4, which some jumps need to reach the right item before the row can be activated.
            ListTarget[2].Code = std::stoi(f_SemiField(l, 15));
            ListTarget[3].Code = std::stoi(f_SemiField(l, 16));
            ListTarget[4].Code = std::stoi(f_SemiField(l, 17));
            vx::gListTargets.ListTargetMessage.Code = std::stoi(f_SemiField(l, 14));
            P_GuideTopicChosen();
            EXPECT_EQ(f_CurrentPageNo(), page) << l;
            const TMV* active = f_ActiveElement();
            // The row is recognised by the record it edits and not by its position, so the check
            // survives a change in the order of a page's rows.
            EXPECT_TRUE(active != nullptr && active->ValueRec == rec) << l;
            if (page == page_id::ChimneyFittings) zone = true;
        }
        // A lower bound that keeps the test from passing on a list with hardly any jumps. The
        // topic on the chimney fittings page has to appear exactly in the two cases with
        // outlet-zone rules.
        EXPECT_GE(jumps, 20);
        EXPECT_EQ(zone, c.OutletRegion > 0);
    }
}

} // namespace

namespace {

// ---- the heat-generator pop-up ------------------------------------------------------

// Pointing at a hit of the heat-generator search shows its values with the
// program's decimal separator, though the search list stores them with a
// point.
TEST_F(WithProgramData, HeatGeneratorPopUpShowsNumbersAsTheProgramWritesThem)
{
    // Appends the technical values to the index line in the scrambled form in which the list
    // stores them. They are written with a point here, and the pop-up has to show them with a
    // comma.
    vx::test::write_portal_index(
        prog, {vx::test::heater_portal_line(70, 1, "Gas-Brennwertkessel 15 kW") +
               f_ScrambleText("15;4.8;97.5;11.6;2.4;65.5;35;80;-45")},
        {});
    // The search is narrowed to maker 5 before the page opens, since the build of the page fills
    // the list. The single index line is then its one hit.
    UserCfg.WerzSuchHer[1].Code = 5;
    P_GotoPage(page_id::HeaterProductSearch, false, true);
    TvxForm* f = f_PageHostForm(page_id::HeaterProductSearch);
    ASSERT_NE(f, nullptr);
    TMV* list = vx::test::page_row(*f, &vx::gProductSearch.WerzChosenTyp);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Items.Count(), 1);
    P_ActivateElement(f, list);
    // Highlighting the item is what pointing at it does, and it brings up the pop-up.
    list->P_Highlight(list->Items.f_Item(0));
    ASSERT_NE(vx::gPopups.WerzInfoForm, nullptr);
    TWerzInfoForm& info = *vx::gPopups.WerzInfoForm;
    EXPECT_TRUE(info.Visible());
    // Column 3 shows the unit with the value, column 1 the bare number: 4.8 becomes "4,8 kW" and
    // 97.5 becomes "97,5". The cells do not follow the stored order; -45, the last value, stands
    // in row 6 above the 80.
    struct Cell {
        int Column, Row;
        std::string Caption;
    } cells[] = {
        {1, 2, "15"}, {3, 2, "4,8 kW"}, {1, 3, "97,5"}, {1, 4, "11,6"}, {3, 4, "2,4 g/s"},
        {1, 5, "65,5"}, {1, 6, "-45"},  {1, 7, "80"},
    };
    for (const Cell& c : cells) EXPECT_EQ(info.Cell(c.Column, c.Row).Caption(), c.Caption) << c.Column << "/" << c.Row;
}

} // namespace

// The main window's button for the operating mode's hints: each hint stands
// as a paragraph of its own under the window's heading; the title line
// carries none of them and no separator marks or placeholders show.
TEST_F(WithProgramData, OperatingModeHintsStandAsParagraphsUnderTheirHeading)
{
    // A heat generator of category 100 brings the single-occupancy hint,
    // and every list of hints ends with the closing one.
    EDaten.WerzE[1].Kategorie.Code = 100;
    P_AktiviereAktion(action_code::OperatingModeHints);
    ASSERT_TRUE(vx::gHelpWindow.Form->Visible());
    const std::string text = help_text();
    EXPECT_NE(text.find("Hinweise zur Betriebsweise"), std::string::npos) << text;
    std::vector<std::string> hints;
    // The two hints that this heat generator must bring, in the order in which they have to
    // appear.
    for (const long long id : {100106LL, 100999LL}) {
        // The hint's wording up to its first value.
        std::string hint = f_MeldText(id);
        // Values are filled in from the first placeholder on, so just the fixed wording before it
        // can be compared. Without a placeholder the whole hint stays. It is then normalised and
        // stripped of trailing blanks, and its first 20 characters serve as the search text.
        hint = hint.substr(0, hint.find("%%"));
        P_NormalizeText(hint, 1);
        while (!hint.empty() && hint.back() == ' ') hint.pop_back();
        hints.push_back(hint.substr(0, 20));
    }
    // Each hint on a line of its own, in their order, a blank line between.
    const std::size_t first = text.find("\n" + hints[0]), second = text.find("\n\n" + hints[1]);
    EXPECT_NE(first, std::string::npos) << hints[0] << " missing in\n" << text;
    EXPECT_NE(second, std::string::npos) << hints[1] << " missing in\n" << text;
    EXPECT_LT(first, second) << text;
    EXPECT_EQ(text.find("//"), std::string::npos) << text;
    EXPECT_EQ(text.find("%%"), std::string::npos) << text;
    // The generic text for a missing help entry would also fill the window, so its absence is
    // checked on its own.
    EXPECT_EQ(text.find(f_Text2(st[1386])), std::string::npos) << "no text for the button\n" << text;
    // The title is a separate label that help_text() does not include, so the separator marks have
    // to be looked for there as well.
    EXPECT_EQ(vx::gHelpWindow.Form->TitleLabel.Caption().find("//"), std::string::npos);
}
