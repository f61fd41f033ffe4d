/*
 * Composes the context menu for input rows, edit fields, text panes and pictures, and checks which
 * items appear and what they do. A test places a control on the host form, sets it as the menu's
 * PopupComponent, lets compose build the items from the control and the global records, and then
 * compares the captions or clicks one. The effects are read from the project data, the clipboard,
 * the data clip, a recording printer or the backend's log. Because these are shared by the whole
 * program, the fixtures set them up before each test and reset much of it afterwards.
 */
#include "core/ids/page_ids.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "pages/assignment_pages.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "print/engine/print_state.h"
#include "print/print_test_support.h"
#include "ui/editor/editor_pane.h"
#include "shell/window/actions.h"
#include "texts/captions/section_titles.h"
#include "texts/table/markup.h"
#include "shell/project/current_items.h"
#include "shell/graphics/graf_image.h"
#include "support/env_testing.h"
#include "support/help_window.h"
#include "ui/context_menu.h"
#include "ui/data_clip.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_element_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/widgets/value_commit.h"
#include "ui/progress.h"
#include "ui/page_table.h"

#include <gtest/gtest.h>

#include <deque>

using namespace vx::widgets;

namespace {

// Gives each test a shown host form, a current page numbered 0 and a recording backend. The base
// class is set up first and torn down last, since the rest builds on its program state.
class ContextMenu : public vx::testing::ProgramRootTest {
protected:
    void SetUp() override
    {
        ProgramRootTest::SetUp();
        reset_application_state();
        set_backend(&backend);
        host.SetBounds(0, 0, 600, 400);
        host.Show();
        page.PageNo = 0;
        CurrentForm = &page;
    }
    void TearDown() override
    {
        // The page is a member of the fixture, so the global pointer to it is cleared before
        // anything is taken down.
        CurrentForm = nullptr;
        // The rows point to the page and the host. They go while both still exist and before the
        // state they use is reset.
        rows.clear();
        vx::reset_input_element_state();
        vx::reset_forms_state();
        reset_application_state();
        ProgramRootTest::TearDown();
    }
    // An input row of the page of the kind, bound to the record; the part a
    // click lands on.
    TMV& row(char kind, TValueRec rec = nullptr)
    {
        auto r = std::make_unique<TMV>(&page);
        r->P_SetHost(&host);
        r->P_SetKind(kind);
        r->RowKind = kind;
        r->P_BindValue(rec);
        r->P_Show(true);
        // The row is held by pointer, so the returned reference stays valid when a later row makes
        // the vector grow.
        rows.push_back(std::move(r));
        return *rows.back();
    }
    // Takes the first part the row has, in this order. For a row with an edit field that is the
    // edit field, whose menu begins with the clipboard items; tests of the row items alone ask for
    // the caption part instead.
    static TControl* part_of(TMV& e)
    {
        if (e.EditPart()) return e.EditPart();
        if (e.ListBox()) return e.ListBox();
        if (e.CaptionPart()) return e.CaptionPart();
        if (e.MemoPart()) return e.MemoPart();
        return e.ButtonPanel();
    }
    // The visible items: captions, a disabled one in brackets.
    static std::vector<std::string> menu(TControl* c)
    {
        // The menu works on PopupComponent as well as on the argument of compose, so both must
        // name the same control. When compose refuses, the result is the single entry "<closed>",
        // which differs from an empty menu.
        TKontextMenu& m = KontextMenu();
        m.PopupComponent = c;
        if (!m.compose(c)) return {"<closed>"};
        std::vector<std::string> r;
        for (const TMenuEntry& e : m.shown_entries()) r.push_back(e.Enabled ? e.Caption : "[" + e.Caption + "]");
        return r;
    }
    // Composes the menu afresh, so the click acts on the present state of the control. The caption
    // must match exactly, including a key prefix such as "F&1 - ". The items are counted from 1 to
    // 20. A failed assertion here ends this helper but not the calling test.
    static void choose(TControl* c, const std::string& caption)
    {
        TKontextMenu& m = KontextMenu();
        m.PopupComponent = c;
        ASSERT_TRUE(m.compose(c));
        for (int i = 1; i <= 20; ++i)
            if (m.MenuItems[i].Visible && m.MenuItems[i].Caption == caption) {
                m.MenuItems[i].Click();
                return;
            }
        FAIL() << "no item " << caption;
    }
    TRecordingBackend backend;
    TForm host;
    TvxForm page;
    std::vector<std::unique_ptr<TMV>> rows;
};

using Items = std::vector<std::string>;

TEST(ContextMenuRules, DataKindsMatchOnlyTheirOwnKindAndTheThreePairs)
{
    // Runs through the 15 x 15 combinations, so the pairs 4/7, 9/10 and 8/11 are tested in both
    // directions and any other mixture must fail.
    for (int a = 0; a <= 14; ++a)
        for (int b = 0; b <= 14; ++b) {
            const bool pair = (a == 4 && b == 7) || (a == 7 && b == 4) || (a == 9 && b == 10) || (a == 10 && b == 9) ||
                              (a == 8 && b == 11) || (a == 11 && b == 8);
            EXPECT_EQ(f_DataKindsMatch(std::uint8_t(a), std::uint8_t(b)), a == b || pair) << a << "/" << b;
        }
}

TEST(ContextMenuRules, TheStateWordChoosesTheLockText)
{
    // There is no fixture here, so the test brings its own state. With the synthetic texts, text
    // number n reads "Tn", which makes the text number visible in the result.
    vx::reset_all_state();
    vx::install_synthetic_texts();
    struct Case {
        std::int32_t word;
        const char* text;
    } cases[] = {
        {1, "T724"}, {5, "T724"}, {7, "T724"}, {2, "T344"}, {3, "T343"}, {4, ""}, {4 | 16, "T1904"},
        {6, "T344"}, {6 | 16, "T1904"}, {0, ""}, {16, ""}, {32 | 1, ""}, {64 | 2, ""}, {128 | 3, ""},
        {256 | 7, ""}, {512 | 6 | 16, ""}, {1024 | 1, "T724"},
    };
    // The low three bits are read as one number: 1, 5 and 7 give T724, 2 and 6 give T344, 3 gives
    // T343, and 4 gives nothing. Adding 16 turns 4 and 6 into T1904 but has no effect on 0. One of
    // the bits 32 to 512 suppresses the text, while 1024 leaves it: 1024 + 1 still gives T724.
    for (const Case& c : cases) EXPECT_EQ(f_LockStateText(c.word), c.text) << c.word;
}

TEST_F(ContextMenu, TheRowItemsFollowTheKindAndStateOfTheRow)
{
    struct Case {
        const char* what;
        char kind;
        std::int32_t word;
        double value;
        bool readOnly;
        const char* extra;
        std::int32_t code;
        Items items;
    } cases[] = {
        {"selection offering none and other", 'A', 0, 0, false, "X", 5,
         {"F&1 - T1385", "F&2 - T338", "F&5 - X", "-", "T2620", "T901", "-"}},
        {"the value set by the program", 'A', 1, 0, false, "", 5, {"F&1 - T1385", "F&2 - T338", "F&4 - T724", "-", "-"}},
        {"none chosen already", 'A', 0, 0, false, "", -1, {"F&1 - T1385", "F&2 - T338", "-", "T901", "-"}},
        {"other chosen already", 'A', 0, 0, false, "", 0, {"F&1 - T1385", "F&2 - T338", "-", "-"}},
        {"a locked number", 'R', 2, 0, true, "", 0, {"F&1 - T1385", "F&4 - T344", "-", "-"}},
        {"bit 5 hides the lock item", 'R', 32 | 3, 0, false, "", 0, {"F&1 - T1385", "F&2 - T338", "-", "-"}},
        {"display with an action", 'F', 0, 0, false, "", 0, {"F&1 - T1385", "F&2 - T2332", "-", "-"}},
        {"button", 'B', 0, 0, false, "", 0, {"F&1 - T1385", "F&2 - T2153", "-", "-"}},
        {"check box not ticked", 'C', 0, 1, false, "", 0, {"F&1 - T1385", "F&2 - T1540", "-", "-"}},
        {"check box ticked", 'C', 0, 2, false, "", 0, {"F&1 - T1385", "F&2 - T1507", "-", "-"}},
        {"list", 'L', 0, 0, false, "", 0, {"F&1 - T1385", "-", "-", "T1507", "T1400"}},
        {"locked list", 'L', 4 | 16, 0, false, "", 0, {"F&1 - T1385", "F&4 - T1904", "-", "-"}},
    };
    // Selection rows keep a pointer to their value. A deque leaves its elements in place when it
    // grows at the end; a vector could move them and leave the earlier rows pointing at nothing.
    std::deque<TAuswahl> values;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Selection rows read code and state from their record, others are
        // given theirs as a page build leaves them.
        TAuswahl& value = values.emplace_back();
        value.Code = c.code;
        value.State = c.word;
        TMV& r = row(c.kind, c.kind == 'A' ? TValueRec(&value) : TValueRec());
        r.State = c.word;
        if (c.kind != 'A') r.Value = c.value;
        // ReadOnly and the state word act separately. The number with ReadOnly set loses its F&2
        // item, while the selection with state word 1 and ReadOnly 0 shows F&2 next to the lock
        // text at F&4.
        r.ReadOnly = c.readOnly ? 1 : 0;
        r.ExtraHint = c.extra;
        // Both offers are switched on for each row, so a missing one comes from the row's kind,
        // code or state. Code 5 gets T2620 and T901, code -1 keeps T901 alone, and code 0 or a
        // state word of 1 gets neither.
        r.OffersNone = r.OffersOther = 1;
        r.Caption = "old";
        // Edit fields come with the clipboard items first; look at the caption.
        EXPECT_EQ(menu(r.CaptionPart() ? static_cast<TControl*>(r.CaptionPart()) : part_of(r)), c.items);
        // For the word 35, which is 32 + 3, composing the menu also empties the caption that was
        // set to "old" above.
        if (c.word == (32 | 3)) {
            EXPECT_EQ(r.Caption, "");
        }
    }
    // A number whose quantity has more than one unit offers the unit switch.
    TMV& number = row('R');
    number.Quantity = 1;
    // Checked first, so that a missing F&3 item below points at the menu and not at the quantity.
    ASSERT_TRUE(f_UnitSwitchable(&number));
    EXPECT_EQ(menu(number.CaptionPart() ? static_cast<TControl*>(number.CaptionPart()) : part_of(number)),
              (Items{"F&1 - T1385", "F&2 - T338", "F&3 - T1548", "-", "-"}));
}

TEST_F(ContextMenu, EditFieldsGetTheClipboardItemsAndTheyWork)
{
    TMV& r = row('S');
    TEdit& edit = *r.EditPart();
    edit.SetText("hello world");
    // Without a selection and with nothing on the clipboard, the three clipboard items are shown
    // but disabled, ahead of the row's own items.
    EXPECT_EQ(menu(&edit), (Items{"[T316]", "[T1400]", "[T723]", "-", "F&1 - T1385", "-", "-"}));
    edit.SelStart = 0;
    edit.SelLength = 5;
    // Cutting the characters 0 to 4 leaves the text with its leading blank, so pasting at position
    // 0 restores "hello world" exactly.
    choose(&edit, "T316");
    EXPECT_EQ(clipboard(), "hello");
    EXPECT_EQ(edit.Text(), " world");
    EXPECT_EQ(menu(&edit)[2], "T723"); // the clipboard holds text now
    edit.SelStart = 0;
    edit.SelLength = 0;
    choose(&edit, "T723");
    EXPECT_EQ(edit.Text(), "hello world");
    // Copy goes through a clipboard output job of the print engine.
    edit.SelStart = 6;
    edit.SelLength = 5;
    set_clipboard("");
    choose(&edit, "T1400");
    // The selected word is looked for inside the clipboard text, not compared with the whole of
    // it. The output job must also have ended its progress run, because an active run keeps the
    // menu closed.
    EXPECT_NE(clipboard().find("world"), std::string::npos);
    EXPECT_FALSE(f_ProgressActive());
}

// Prints a plain memo and a rich text pane through the menu and follows the text to the recorded
// printer calls. The print item is found by its command Id, since its caption does not matter
// here.
TEST_F(ContextMenu, PrintPutsTheTextOfAMemoOrARichPaneOnThePrintedPage)
{
    vx::printing::TRecordingPrinter printer;
    printer.Queues = {"Office"};
    vx::printing::set_printer(&printer);
    UserCfg.xAktDrucker.Code = 101;
    vx::testing::set_print_layout(UserCfg.Drucker[1]);
    UserCfg.DruDIN.Code = 2;
    TMemo memo(&host);
    memo.SetText("Schornstein erneuern\r\nZug messen");
    TEditor pane(&host);
    // The escape \'fc is the byte 0xFC of the code page, so the expected line holds "\xFC" in its
    // place.
    pane.LoadFromBytes("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Abgasweg pr\\'fcfen\\par Bemerkung zwei\\par}");
    struct Case {
        const char* name;
        TControl* control;
        std::vector<std::string> lines;
    };
    for (const Case& c : {Case{"memo", &memo, {"Schornstein erneuern", "Zug messen"}},
                          Case{"rich pane", &pane, {"Abgasweg pr\xFC" "fen", "Bemerkung zwei"}}}) {
        SCOPED_TRACE(c.name);
        // The printer serves both cases, so its records are emptied to keep the memo's output out
        // of the check of the pane.
        printer.Calls.clear();
        printer.Log.clear();
        TKontextMenu& m = KontextMenu();
        m.PopupComponent = c.control;
        ASSERT_TRUE(m.compose(c.control));
        bool chosen = false;
        for (int i = 1; i <= 20 && !chosen; ++i)
            if (m.MenuItems[i].Visible && m.MenuItems[i].Id == TMenuCommand::Print) {
                ASSERT_TRUE(m.MenuItems[i].Enabled);
                m.MenuItems[i].Click();
                chosen = true;
            }
        ASSERT_TRUE(chosen);
        ASSERT_FALSE(printer.Log.empty());
        // Searching backwards from position 0 tests for a prefix: the job title must begin with
        // the first line of the text.
        EXPECT_EQ(printer.Log.front().rfind("BeginDoc " + c.lines.front(), 0), 0u) << printer.Log.front();
        EXPECT_EQ(printer.Log.back(), "EndDoc");
        // Every line of the text stands on the page, in its order.
        std::vector<std::string> printed;
        for (const auto& call : printer.Calls)
            if (call.What == "Text" && call.Sheet == 1) printed.push_back(call.Text);
        // The printer may receive a line in several pieces, so pieces are joined with blanks until
        // the wanted line appears: "Zug" and "messen" give "Zug messen". The position never moves
        // back, so a line printed out of order is not found.
        std::size_t at = 0;
        for (const std::string& want : c.lines) {
            std::string joined;
            while (at < printed.size() && joined.find(want) == std::string::npos) joined += (joined.empty() ? "" : " ") + printed[at++];
            EXPECT_NE(joined.find(want), std::string::npos) << want;
        }
    }
    // The printer is a local object, so the global pointer to it must be taken back before the
    // test returns.
    vx::printing::set_printer(nullptr);
}

TEST_F(ContextMenu, NothingOpensWhileAProgressRunIsActive)
{
    TMV& r = row('A');
    TControl* part = r.CaptionPart();
    ASSERT_TRUE(f_ProgressStart(6, 5, 0, false));
    EXPECT_EQ(menu(part), Items{"<closed>"});
    // A real right click is tried as well as compose. The backend logs an opened menu with a line
    // starting with "menu ", and no such line may exist yet.
    deliver_mouse_up(*part, TMouseButton::Right, 0, 2, 2);
    for (const std::string& line : backend.Log) EXPECT_NE(line.rfind("menu ", 0), 0u) << line;
    P_ProgressEnd(false, true);
    // A right click opens it again, and the chosen item runs.
    // The key items go to the key handling of the active row of a page.
    page.PageNo = 61;
    Abla[page_id::Heater].ActiveElement = &r;
    backend.MenuChoice = 0; // "F&1 - T1385"
    vx::test::HelpWindow help(false);
    // The backend answers the popup with its first entry, and the visible help form proves that
    // the chosen item was carried out.
    deliver_mouse_up(*part, TMouseButton::Right, 0, 2, 2);
    EXPECT_TRUE(help.form().Visible());
}

TEST_F(ContextMenu, AMenuOfMoreThanTwentyItemsShowsTheFirstTwenty)
{
    TKontextMenu& m = KontextMenu();
    m.compose(nullptr);
    int n = 0;
    for (int i = 1; i <= 25; ++i) m.P_AddMenuItem(n, true, "I" + std::to_string(i), TMenuCommand::None);
    // The counter goes on for items beyond the twentieth, so it may be larger than the number of
    // entries shown: 25 against 20.
    EXPECT_EQ(n, 25);
    const auto shown = m.shown_entries();
    ASSERT_EQ(shown.size(), 20u);
    EXPECT_EQ(shown.back().Caption, "I20");
}

// Data sets: heat generators 1 and 2 in sets 1 and 2.
class ContextMenuData : public ContextMenu {
protected:
    void SetUp() override
    {
        ContextMenu::SetUp();
        // The two sets hold one heater each, named by its digit character. Their maker codes 11
        // and 22 differ, so that a copy from one to the other can be seen.
        EDaten.E2B.WerzEN = 2;
        EDaten.E2B.WerzES[1].Text = std::string(1, f_DigitChar(1));
        EDaten.E2B.WerzES[2].Text = std::string(1, f_DigitChar(2));
        EDaten.WerzE[1].Hersteller.Code = 11;
        EDaten.WerzE[2].Hersteller.Code = 22;
        for (int k = 0; k < 3; ++k) {
            pictures.push_back(std::make_unique<TGrafImage>(&host));
            // The first two pictures are of kind 13 and stand for the sets 1 and 2; the third is
            // of kind 9, which does not match 13.
            pictures.back()->Kind = k == 2 ? 9 : 13;
            pictures.back()->LetterIndex = k + 1;
        }
    }
    std::vector<std::unique_ptr<TGrafImage>> pictures;
};

TEST_F(ContextMenuData, CopiedPictureDataPastesOnlyOntoAMatchingKind)
{
    TGrafImage& heater1 = *pictures[0];
    TGrafImage& heater2 = *pictures[1];
    TGrafImage& connector = *pictures[2];
    choose(&heater1, "T1340");
    EXPECT_EQ(DataClip.Kind, 13);
    EXPECT_EQ(DataClip.Index, 1);
    // The set's section went to the clipboard, titled with its letters.
    const std::string title = f_Text2(f_WerzSectionTitle(EDaten.E2B.WerzES[1].Text, 2, ""));
    // An empty title would be found in any clipboard text, so the next check would prove nothing
    // without this one.
    EXPECT_FALSE(title.empty());
    EXPECT_NE(vx::widgets::clipboard().find(title), std::string::npos) << vx::widgets::clipboard();
    const Items onConnector = menu(&connector);
    // The paste item is still listed on a picture of another kind, third from the end, but it is
    // disabled.
    EXPECT_EQ(onConnector[onConnector.size() - 3], "[T1339]");
    const Items onHeater = menu(&heater2);
    EXPECT_NE(std::find(onHeater.begin(), onHeater.end(), "T1339"), onHeater.end());

    // Pasting onto the set itself changes nothing; onto the other set copies.
    P_PasteOnPicture(&heater1);
    EXPECT_FALSE(ProjectModified);
    choose(&heater2, "T1339");
    // The maker code of heater 2 was 22 and is now that of heater 1. A change also has to mark the
    // project as modified and no longer saved automatically.
    EXPECT_EQ(EDaten.WerzE[2].Hersteller.Code, 11);
    EXPECT_TRUE(ProjectModified);
    EXPECT_FALSE(ProjectAutoSaved);
}

TEST_F(ContextMenuData, PrintingAPicturesDataLeavesTheDataClipboardEmpty)
{
    // Set beforehand as if data had been copied, so the 0 afterwards must come from printing. With
    // the kind at 0, the paste item is disabled even on a picture of kind 13.
    DataClip.Kind = 13;
    P_PrintSection(pictures[0].get());
    EXPECT_EQ(DataClip.Kind, 0);
    const Items items = menu(pictures[1].get());
    EXPECT_NE(std::find(items.begin(), items.end(), "[T1339]"), items.end());
}

TEST_F(ContextMenuData, HeatGeneratorPicturesOfferConnectionAndSwap)
{
    // Code 2 means connected and code 1 not connected, as the item "on" shows when it turns the 1
    // of heater 2 into 2.
    EDaten.WerzIstAngeschlossen[1].Code = 2;
    EDaten.WerzIstAngeschlossen[2].Code = 1;
    // The texts are replaced by short ones with the placeholder %%, which the menu fills with the
    // digit of the heater.
    st[2647] = "off %%";
    st[2648] = "on %%";
    st[2359] = "swap %%";
    const std::string l1(1, f_DigitChar(1)), l2(1, f_DigitChar(2));
    Items items = menu(pictures[0].get());
    // Only heater 1 is connected: it cannot be disconnected nor swapped.
    EXPECT_NE(std::find(items.begin(), items.end(), "[off " + l1 + "]"), items.end());
    EXPECT_NE(std::find(items.begin(), items.end(), "[swap " + l1 + "]"), items.end());
    choose(pictures[1].get(), "on " + l2);
    EXPECT_EQ(EDaten.WerzIstAngeschlossen[2].Code, 2);
    // Swapping became possible through the step before: with both heaters connected, there is a
    // partner to swap with.
    choose(pictures[1].get(), "swap " + l2);
    EXPECT_EQ(SwapChoice.Code, 201);
    EXPECT_EQ(SwapChoice.Text, l2 + " <-> " + l1);
}

TEST_F(ContextMenuData, PageDataPastesOnlyOnTheSamePage)
{
    TMV& r = row('R');
    page.PageNo = 103;
    CurrentAKItem = 40;
    choose(part_of(r), "T1340");
    // The copy remembers the page number and the current item. The same row then has the paste
    // item disabled on page 87 and enabled again back on page 103.
    EXPECT_EQ(DataClip.PageCode, 103);
    EXPECT_EQ(DataClip.Index, 40);
    page.PageNo = 87;
    Items items = menu(part_of(r));
    EXPECT_NE(std::find(items.begin(), items.end(), "[T1339]"), items.end());
    page.PageNo = 103;
    items = menu(part_of(r));
    EXPECT_NE(std::find(items.begin(), items.end(), "T1339"), items.end());
}

TEST_F(ContextMenu, AddressImportFromTheExchangeFile)
{
    TMV& r = row('S', &EDaten.AdrE.SubAdresse[1].Item[1]);
    UserCfg.AdrUeNaPfad.Text = root;
    UserCfg.AdrUeNaFile.Text = "adr.txt";
    UserCfg.AdrUeNaArt.Code = 6;
    TControl* edit = r.EditPart();
    auto import_item = [&] {
        // The blank after T140 matters: without it the copy item T1400 of the edit field would be
        // found instead.
        for (const std::string& s : menu(edit))
            if (s.find("T140 ") != std::string::npos) return s;
        return std::string();
    };
    EXPECT_EQ(import_item().front(), '['); // no file yet
    std::ofstream(root + "/adr.txt") << "x\r\nName\r\nStreet\r\nTown\r\n12345\r\nPlace\r\nPhone\r\nMail\r\n";
    EXPECT_NE(import_item().front(), '[');
    r.P_BindValue(&EDaten.AdrE.SubAdresse[2].Item[1]);
    EXPECT_EQ(import_item().front(), '['); // kind 6 only on the first address

    UserCfg.AdrUeNaArt.Code = 4;
    ASSERT_TRUE(f_ImportAddress(2, 4));
    EXPECT_EQ(EDaten.AdrE.SubAdresse[2].Item[1].Text, "Name");
    // The first line of the file is skipped, so "Name" lands in item 1. The postal code and the
    // place are two lines in the file but share item 5.
    EXPECT_EQ(EDaten.AdrE.SubAdresse[2].Item[5].Text, "12345 Place");
    EXPECT_EQ(EDaten.AdrE.SubAdresse[2].Item[12].Text, "Mail");
    std::ofstream(root + "/adr.txt") << "x\r\nName\r\nStreet\r\nTown\r\n1234567\r\nPlace\r\n";
    ASSERT_TRUE(f_ImportAddress(2, 4));
    // With the code 1234567, seven characters long, item 5 holds the code alone and the place is
    // not appended.
    EXPECT_EQ(EDaten.AdrE.SubAdresse[2].Item[5].Text, "1234567");
    EXPECT_TRUE(ProjectModified);
}

TEST_F(ContextMenu, AddressItemsFollowTheAddressLineTheRowEdits)
{
    // Lines 1..5 of an address carry its name: copy and import as well as
    // the address commands; later lines only the address commands.
    struct Case {
        int address, line;
        bool nameItems, addressItems;
    } cases[] = {{1, 1, true, true}, {4, 5, true, true}, {2, 6, false, true}, {3, 20, false, true}};
    // Looks for a part of the caption, so an item is found with a key prefix or in the brackets of
    // a disabled one.
    auto has = [](const Items& items, const std::string& text) {
        return std::any_of(items.begin(), items.end(), [&](const std::string& s) { return s.find(text) != s.npos; });
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.address) + "/" + std::to_string(c.line));
        TMV& r = row('S', &EDaten.AdrE.SubAdresse[c.address].Item[c.line]);
        const Items items = menu(r.CaptionPart());
        EXPECT_EQ(has(items, "T141"), c.nameItems);
        EXPECT_EQ(has(items, "T142"), c.addressItems);
    }
    // This text belongs to no address, so its row must not offer the address commands.
    TString other;
    EXPECT_FALSE(has(menu(row('S', &other).CaptionPart()), "T142"));
}

TEST_F(ContextMenu, AddressImportFromTheClipboard)
{
    set_clipboard("");
    // An empty clipboard is refused, and the result tells the caller that nothing was imported.
    EXPECT_FALSE(f_ImportAddress(1, 1));
    set_clipboard("Company\r\nName\r\nStreet\r\nTown\r\nZip\r\nPhone\r\nFax\r\nMail");
    // These old values sit in fields the clipboard text does not fill, so they vanish only if the
    // address is really emptied.
    EDaten.AdrE.SubAdresse[1].Item[14].Text = "old";
    EDaten.AdrE.SubAdresse[1].Id = {'A', 0, 7, "Old name"};
    EDaten.AdrE.SubAdresse[1].Notiz.Text = "old remark";
    ASSERT_TRUE(f_ImportAddress(1, 1));
    const auto& a = EDaten.AdrE.SubAdresse[1];
    // Unlike the file of kind 4, the first line counts here: the first five lines fill the items
    // from 1 to 5. The phone goes to item 11 and the mail to item 15.
    EXPECT_EQ(a.Item[1].Text, "Company");
    EXPECT_EQ(a.Item[5].Text, "Zip");
    EXPECT_EQ(a.Item[11].Text, "Phone");
    EXPECT_EQ(a.Item[14].Text, "");
    EXPECT_EQ(a.Item[15].Text, "Mail");
    // The address was emptied before the import: name and remark are gone.
    EXPECT_EQ(a.Id.Code, 0);
    EXPECT_EQ(a.Id.Text, "");
    EXPECT_EQ(a.Notiz.Text, "");
}

TEST_F(ContextMenu, DoorShiftsOfTheRoomsOfTheCurrentNetwork)
{
    // Element 0 of this pointer is room 1 of the network, so the rooms 3 and 4 have the indices 2
    // and 3 below.
    TRaumE* rooms = &EDaten.LvbE[1].RaumE[1];
    // Four door codes and one other connection; rooms 3 and 4 have no room number.
    const int codes[5] = {12, 17, 23, 28, 50};
    for (int r = 0; r < 5; ++r) {
        rooms[r].RVerbArtE.Code = codes[r];
        rooms[r].RVerbZuE.Code = (r == 2 || r == 3) ? -1 : 1;
    }
    TMV& r = row('A', &rooms[0].RVerbArtE);
    TControl* part = r.CaptionPart();
    const Items items = menu(part);
    EXPECT_EQ(Items(items.end() - 4, items.end()), (Items{"T621", "-", "T174", "T175"}));
    choose(part, "T174");
    const auto now = [&] {
        std::vector<int> c;
        for (int i = 0; i < 5; ++i) c.push_back(rooms[i].RVerbArtE.Code);
        return c;
    };
    // Raising moves a door code up by 5 within its pair, 12 to 17 or 23 to 28. Room 1 changes,
    // room 2 is already at the upper code, room 3 stays at 23 for lack of a number, and the 50 is
    // no door.
    EXPECT_EQ(now(), (std::vector<int>{17, 17, 23, 28, 50})); // raising skips rooms without number
    choose(part, "T175");
    // Lowering turns 17 into 12 and 28 into 23. Room 4 changes although it has no room number.
    EXPECT_EQ(now(), (std::vector<int>{12, 12, 23, 23, 50})); // lowering tests no room number
    EXPECT_TRUE(ProjectModified);
    choose(part, "T621");
    EXPECT_EQ(rooms[0].RVerbArtE.Code, 17);
    // T621 has raised the door of the row itself to 17, and from then on the same place in the
    // menu offers T622.
    EXPECT_EQ(menu(part)[menu(part).size() - 4], "T622");
}

} // namespace
